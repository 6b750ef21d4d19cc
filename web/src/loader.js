// The page's script comes packed, as the core does: this small module unpacks it and runs it as
// soon as the page is parsed. A browser that cannot unpack it could not run the core either, and
// is told so in the page's message box, in the page's own Russian (its translations are packed
// too).

import { NO_CORE, packedBytes } from './corebytes.js';

try {
  const script = document.createElement('script');
  script.textContent = new TextDecoder().decode(await packedBytes(document, 'orvenna-script'));
  document.head.append(script);
} catch (error) {
  document.documentElement.dataset.started = 'true';
  document.getElementById('messageBox-text').textContent = `${NO_CORE} ${error?.message ?? error}`;
  document.getElementById('messageBox').showModal();
}
