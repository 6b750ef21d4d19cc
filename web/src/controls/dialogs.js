// The message box: a modal dialog with the message's text and one OK button. It takes the
// focus, closes with the button, Enter or Escape, and gives the focus back where it was.

export class MessageBox {
  constructor(dialog) {
    this.dialog = dialog;
    this.text = dialog.querySelector('p');
    this.ok = dialog.querySelector('button');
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
