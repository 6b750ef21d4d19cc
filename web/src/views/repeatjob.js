// A repeat of the experiment on an instance of the core of its own, made in slices of about a
// given time: the worker makes it in long slices, the page's own thread (where there is no
// worker) in short ones between its other work. Both make the same runs in the same order.

// A slice calls the core several times, each call a few runs: the number of runs per call
// follows how long the last call took, so that a slice ends close to its time whether a run is
// of N = 1 or of N = 100000.
const CALLS_PER_SLICE = 4;

export class RepeatJob {
  // `request` is what the page asked for: runs, m, n, autoCheck, the generator's place, the text
  // of a and the decimal separator.
  constructor(core, request, clock) {
    this.core = core;
    this.clock = clock;
    this.runsPerCall = 1;
    // The test's power is made in the same slices: its runs are drawn at M' and leave nothing
    // to take back into the page's session.
    this.power = request.kind === 'power';
    this.request = request;
    core.open(`?m=${request.m}&n=${request.n}`, 0, request.separator);
    if (!(this.power ? core.powerBegin(request) : core.repeatBegin(request))) {
      throw new Error('the repeat was given no generator to go on from');
    }
  }

  // Makes runs for about `milliseconds`, at least one; gives whether all are made and the
  // progress.
  slice(milliseconds) {
    const end = this.clock.now() + milliseconds;
    const perCall = milliseconds / CALLS_PER_SLICE;
    for (;;) {
      const began = this.clock.now();
      const step = this.power
        ? this.core.powerAdvance(this.runsPerCall)
        : this.core.repeatAdvance(this.runsPerCall);
      const took = this.clock.now() - began;
      if (took < perCall / 2) {
        this.runsPerCall *= 2;
      } else if (took > perCall * 2 && this.runsPerCall > 1) {
        this.runsPerCall = Math.max(1, Math.floor(this.runsPerCall / 2));
      }
      if (step.finished || this.clock.now() >= end) {
        return step;
      }
    }
  }

  // What the page takes from a finished repeat: its view and where its last run began; from the
  // power, its view.
  result() {
    if (this.power) {
      return { view: this.core.powerView(this.request.m) };
    }
    return { view: this.core.repeatView(), lastStart: this.core.repeatLastStart() };
  }
}
