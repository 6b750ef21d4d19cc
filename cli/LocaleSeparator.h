#pragma once

#include <string>

namespace orvenna {

// The decimal separator of the user's locale, as the window shows numbers with it: Qt's system
// locale, which follows LC_ALL, then LC_NUMERIC, then LANG, and knows the separator of every
// locale even where the C library has not been given that locale's data.
std::string LocaleDecimalSeparator();

} // namespace orvenna
