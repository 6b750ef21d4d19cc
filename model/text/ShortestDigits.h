#pragma once

#include <string>

namespace orvenna {

// A positive number as 0.d1 d2 ... dk x 10^exponent, d1 not zero.
struct DecimalForm {
    std::string digits; // d1 .. dk, at most 17 for a double
    int exponent = 0;
};

// The fewest decimal digits that read back as exactly `magnitude` when rounded to the nearest
// double (ties to the even significand, as every IEEE reader rounds), and among the strings of
// that length the one nearest to the exact value of `magnitude`; of two equally near, the one
// with the even last digit. For finite magnitude > 0 only. Worked out with integers alone, so
// it is the same on every processor and compiler.
DecimalForm ShortestDigits(double magnitude);

} // namespace orvenna
