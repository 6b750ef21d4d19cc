#pragma once

namespace orvenna {

// orvenna-report speaks English: the lab's texts in the English translation built into the
// program, the same one the window shows in English. Needs the program's QCoreApplication and
// stays installed for its life; false when the translation could not be loaded.
bool InstallEnglishTranslation();

} // namespace orvenna
