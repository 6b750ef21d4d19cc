// A repeat of the experiment, its power or the check in detail's slow tests, away from the
// page's session: in a worker made from the script built into the page, on its own instance of
// the page's compiled core, or where the browser has no worker, in short slices on the page's
// thread with the page's other work between them. Either way the page's own session is not
// touched until it takes the last run in.

import { OrvennaCore } from '../core.js';
import { jobFor } from './jobs.js';

// Short enough that a click or a key waits for no more than this, long enough that the runs
// take little longer than in a worker.
const PAGE_SLICE_MS = 8;

let workerAddress = null;

// The worker's script, kept in the page as text, made into an address once.
function workerScript(document) {
  if (workerAddress === null) {
    const source = document.getElementById('orvenna-worker').textContent;
    workerAddress = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
  }
  return workerAddress;
}

function inWorker(address, module, request, onProgress, onFailure) {
  const worker = new Worker(address);
  let heard = false;
  const result = new Promise((resolve, reject) => {
    worker.addEventListener('message', ({ data }) => {
      heard = true;
      if (data.progress) {
        onProgress(data.progress);
        return;
      }
      worker.terminate();
      if (data.result) {
        resolve(data.result);
      } else {
        reject(new Error(data.error));
      }
    });
    // A worker that cannot even start (a browser that refuses its script) leaves the repeat to
    // the page's thread.
    worker.addEventListener('error', (event) => {
      event.preventDefault();
      worker.terminate();
      if (heard) {
        reject(new Error(event.message));
      } else {
        resolve(onFailure());
      }
    });
  });
  // The compiled module goes across as it is: the worker needs no second compile.
  try {
    worker.postMessage({ module, request });
  } catch (error) {
    worker.terminate();
    throw error;
  }
  return { result, cancel: () => worker.terminate() };
}

function onPageThread(module, request, onProgress) {
  let cancelled = false;
  const result = (async () => {
    const core = new OrvennaCore(module, await OrvennaCore.instantiate(module));
    const job = jobFor(core, request, performance);
    while (!cancelled) {
      const { finished, progress } = job.slice(PAGE_SLICE_MS);
      onProgress(progress);
      if (finished) {
        return job.result();
      }
      await new Promise((resolve) => {
        setTimeout(resolve, 0);
      });
    }
    return null;
  })();
  return { result, cancel: () => { cancelled = true; } };
}

// Starts the job; `result` gives what it made (a finished repeat's view and where its last run
// began). `cancel` stops it: what a cancelled job leaves, if anything, is of no use.
export function startJob(document, module, request, onProgress) {
  let fallback = null;
  let started = null;
  try {
    started = inWorker(workerScript(document), module, request, onProgress, () => {
      fallback = onPageThread(module, request, onProgress);
      return fallback.result;
    });
  } catch {
    // No worker at all, or none that takes the compiled module.
    return onPageThread(module, request, onProgress);
  }
  return {
    result: started.result,
    cancel: () => {
      started.cancel();
      fallback?.cancel();
    },
  };
}

// Starts a panel's work (a repeat's or the power's) and waits for it: while it runs it is the
// panel's `running`, its progress shown as it comes. Gives its result; null when it was
// cancelled, or failed with a message the panel's host has shown.
export async function runForPanel(panel, request) {
  const running = startJob(panel.document, panel.core.module, request, (progress) => {
    if (panel.running === running) {
      panel.showProgress(progress);
    }
  });
  panel.running = running;
  panel.progress = null;
  panel.showRunning();
  let result = null;
  try {
    result = await running.result;
  } catch (error) {
    if (panel.running === running) {
      panel.stop();
      await panel.host.showMessage(String(error?.message ?? error));
    }
    return null;
  }
  if (panel.running !== running || result === null) {
    return null;
  }
  panel.stop();
  return result;
}
