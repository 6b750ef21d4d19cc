// The second window's "copy link" button: the core makes the link that brings a fresh page back
// to what this one shows; it is copied where the browser lets the page write to the clipboard,
// and shown either way, so that it can be copied by hand.

import { shown } from '../texts.js';

export async function copyExperimentLink(window, core, shownControls, messages) {
  const page = window.location.href.split(/[?#]/)[0];
  const made = core.link(page, shownControls, true);
  let copied = true;
  try {
    await window.navigator.clipboard.writeText(made.link);
  } catch {
    copied = false;
  }
  const message = copied ? made.message : core.link(page, shownControls, false).message;
  await messages.show(shown(message));
}
