// The work the page hands to a worker, by the request's kind: a repeat or the test's power (made
// in many slices), or the check in detail with the tests beside Pearson's (in one).

import { DetailsJob } from './detailsjob.js';
import { RepeatJob } from './repeatjob.js';

export function jobFor(core, request, clock) {
  return request.kind === 'details' ? new DetailsJob(core, request) : new RepeatJob(core, request, clock);
}
