// The texts the core hands the page: a plain one is a string; a translatable one is its source
// with the texts that go into its places %1, %2, ... The page's language translates them.

let language = null;

export function useLanguage(pageLanguage) {
  language = pageLanguage;
}

// Puts the arguments into a pattern; arguments are not searched for places themselves.
function fillIn(pattern, args) {
  return pattern.replace(/%([1-9])/g, (place, digit) => {
    const index = Number(digit) - 1;
    return index < args.length ? args[index] : place;
  });
}

export function shown(text, context = 'Lab') {
  if (typeof text === 'string') {
    return text;
  }
  const pattern = language ? language.translate(text.source, context) : text.source;
  return fillIn(pattern, text.arguments.map((argument) => shown(argument)));
}
