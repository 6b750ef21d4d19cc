#pragma once

#include <string>

namespace orvenna {

// The text of a double as JavaScript's String(value) writes it, for texts that JSON or a
// script reads: the fewest digits that read back as exactly the value (see ShortestDigits),
// written plainly from 1e-6 up to below 1e21 ("0.000001", "0.30000000000000004",
// "123456789012345680000") and with an exponent beyond ("1e-7", "1.5e+21", "-2e+300"), with no
// zeros after the last digit. Both zeros give "0", since JSON has no -0. A NaN or an infinity
// gives "null", JSON's text for a number that has none. The same bytes on every processor,
// and no tables of powers of ten.
std::string ShortestText(double value);

} // namespace orvenna
