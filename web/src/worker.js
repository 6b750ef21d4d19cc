// The worker that repeats the experiment (or makes its power, or the check in detail's slow tests)
// away from the page's thread, on its own instance of the page's compiled core. It is told the request once, reports its progress after every slice and
// the result at the end; the page cancels it by ending it.

import { OrvennaCore } from './core.js';
import { jobFor } from './views/jobs.js';

// Long enough to cost the repeat nothing, short enough for the progress bar to move smoothly.
const SLICE_MS = 50;

self.addEventListener('message', async ({ data: { module, request } }) => {
  try {
    const core = new OrvennaCore(module, await OrvennaCore.instantiate(module));
    const job = jobFor(core, request, self.performance);
    for (;;) {
      const { finished, progress } = job.slice(SLICE_MS);
      self.postMessage({ progress });
      if (finished) {
        break;
      }
    }
    self.postMessage({ result: job.result() });
  } catch (error) {
    self.postMessage({ error: String(error?.message ?? error) });
  }
}, { once: true });
