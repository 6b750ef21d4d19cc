// A text written only when it differs from the one shown: the same text written again would
// still be laid out anew, and a caption outside a contained box lays out the whole window.
// Says whether the text changed.
export function writeText(element, text) {
  if (element.textContent === text) {
    return false;
  }
  element.textContent = text;
  return true;
}
