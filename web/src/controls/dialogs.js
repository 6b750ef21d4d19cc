// The message box: a modal dialog with the message's text and one OK button. It takes the
// focus, closes with the button, Enter, Space or Escape, and gives the focus back where it was.

export class MessageBox {
  constructor(dialog) {
    this.dialog = dialog;
    this.text = dialog.querySelector('p');
    this.ok = dialog.querySelector('button');
    // A click on the text or beside the button moves the focus off it, and Tab may take it out
    // of the box: Enter and Space close the box wherever the focus is. The button answers them
    // itself; the key's default is kept from reaching the control the focus goes back to.
    dialog.ownerDocument.addEventListener('keydown', (event) => {
      // The key that opened the box (Enter in the repeat's K field) is not one that closes it.
      if (this.dialog.open && event.timeStamp >= this.shownAt && event.target !== this.ok
        && (event.key === 'Enter' || event.key === ' ')) {
        event.preventDefault();
        this.dialog.close();
      }
    });
  }

  get isOpen() {
    return this.dialog.open;
  }

  // Resolves when the box now open is closed.
  closed() {
    return new Promise((resolve) => {
      this.dialog.addEventListener('close', resolve, { once: true });
    });
  }

  // Resolves when the user has closed the box.
  show(text) {
    const returnFocusTo = document.activeElement;
    this.shownAt = performance.now();
    this.text.textContent = text;
    return new Promise((resolve) => {
      this.dialog.addEventListener('close', () => {
        returnFocusTo?.focus?.();
        resolve();
      }, { once: true });
      this.dialog.showModal();
      this.ok.focus();
    });
  }
}
