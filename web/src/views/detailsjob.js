// The check in detail with the tests beside Pearson's, made away from the page's session: the
// exact P-value's enumeration and the Monte-Carlo simulations take up to a second, which the page
// does not wait for. It is one step, made in the first slice.

export class DetailsJob {
  // `request.report` is the report's bytes: the run and the check the details are made of.
  constructor(core, request) {
    this.core = core;
    this.request = request;
    this.view = null;
  }

  slice() {
    this.view = this.core.fullDetails(this.request.report);
    return { finished: true, progress: { done: 1, total: 1, text: '' } };
  }

  result() {
    return { view: this.view };
  }
}
