// The page's language: its texts are written in Russian, and the translation built into the
// page (the same files the desktop window is translated from) gives their English.

const LANGUAGES = ['ru', 'en'];

// Texts that the page's HTML states in Russian: captions and labels, the task, and the hints
// and names for screen readers.
const TEXTS = '.caption, span.label, label.label, .choice > span, #memTaskText, .views-open';
const ATTRIBUTES = ['title', 'aria-label'];

// ?lang=ru|en, otherwise the first of them among the browser's languages, otherwise Russian.
export function chosenLanguage(search, browserLanguages) {
  const asked = new URLSearchParams(search).get('lang');
  if (LANGUAGES.includes(asked)) {
    return asked;
  }
  for (const wanted of browserLanguages) {
    const language = LANGUAGES.find((name) => wanted.toLowerCase().startsWith(name));
    if (language) {
      return language;
    }
  }
  return 'ru';
}

export class PageLanguage {
  constructor(document, translations = {}) {
    this.document = document;
    this.translations = translations;
    this.current = 'ru';
    this.listeners = [];
    // The Russian of every translatable text and attribute, read once from the HTML.
    this.texts = [...document.querySelectorAll(TEXTS)].map((element) => ({
      element, source: element.tagName === 'TEXTAREA' ? element.value : element.textContent,
    }));
    this.attributes = ATTRIBUTES.flatMap((name) => [...document.querySelectorAll(`[${name}]`)]
      .map((element) => ({ element, name, source: element.getAttribute(name) })));
  }

  // The text in the page's language: the translation of that context, or of any other, or the
  // Russian itself when the translation has none.
  translate(source, context) {
    if (this.current === 'ru') {
      return source;
    }
    const contexts = this.translations[this.current] ?? {};
    const inContext = contexts[context]?.[source];
    if (inContext !== undefined) {
      return inContext;
    }
    for (const texts of Object.values(contexts)) {
      if (texts[source] !== undefined) {
        return texts[source];
      }
    }
    return source;
  }

  // The translations, once unpacked; until then every text is its Russian.
  useTranslations(translations) {
    this.translations = translations;
  }

  // Calls `listener` after every change of the language, for the texts the page writes itself.
  onChange(listener) {
    this.listeners.push(listener);
  }

  set(language) {
    this.current = language;
    this.document.documentElement.lang = language;
    for (const { element, source } of this.texts) {
      const text = this.translate(source, 'TMainForm');
      if (element.tagName === 'TEXTAREA') {
        // Its default text too, which a reset or a screen reader's reading may fall back to.
        element.textContent = text;
        element.value = text;
      } else if (element.textContent !== text) {
        element.textContent = text;
      }
    }
    for (const { element, name, source } of this.attributes) {
      element.setAttribute(name, this.translate(source, 'Lab'));
    }
    for (const button of this.document.querySelectorAll('#langSwitch button')) {
      button.setAttribute('aria-pressed', String(button.lang === language));
    }
    this.listeners.forEach((listener) => listener(language));
  }
}
