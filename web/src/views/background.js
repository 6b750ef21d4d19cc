// A repeat of the experiment, its power or the check in detail's slow tests, away from the
// page's session: in a worker made from the script built into the page, on its own instance of
// the page's compiled core, or where the browser has no worker, in short slices on the page's
// thread with the page's other work between them. Either way the page's own session is not
// touched until it takes the last run in.

import { OrvennaCore } from '../core.js';
import { jobFor } from './jobs.js';
import { showProgress, showRunning } from './viewparts.js';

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

// The work a panel of the second window makes in the background (a repeat, the power): while
// it runs, its controls say so and its progress moves. `controls` are the panel's fields, its
// start and cancel buttons, and its progress line, bar and text.
export class PanelWork {
  constructor(document, core, host, controls) {
    this.document = document;
    this.core = core;
    this.host = host;
    this.controls = controls;
    this.running = null;
    this.progress = null;
  }

  get isRunning() {
    return this.running !== null;
  }

  // Starts the work and waits for it. Gives its result; null when it was cancelled, or failed
  // with a message the host has shown.
  async run(request) {
    const running = startJob(this.document, this.core.module, request, (progress) => {
      if (this.running === running) {
        this.showProgress(progress);
      }
    });
    this.running = running;
    this.progress = null;
    this.showRunning();
    let result = null;
    try {
      result = await running.result;
    } catch (error) {
      if (this.running === running) {
        this.stop();
        await this.host.showMessage(String(error?.message ?? error));
      }
      return null;
    }
    if (this.running !== running || result === null) {
      return null;
    }
    this.stop();
    return result;
  }

  // Ends the work under way: what it made, if anything, is dropped.
  cancel() {
    if (this.running) {
      this.running.cancel();
      this.stop();
    }
  }

  stop() {
    this.running = null;
    this.progress = null;
    this.showRunning();
  }

  showRunning() {
    showRunning(this.controls, this.isRunning);
    if (this.isRunning) {
      this.showProgress(this.progress);
    }
  }

  // The progress's text again, after a change of language.
  refresh() {
    if (this.isRunning) {
      this.showProgress(this.progress);
    }
  }

  showProgress(progress) {
    this.progress = progress;
    showProgress(this.controls, progress);
  }
}
