#pragma once

#include <limits>

namespace orvenna {

// The 80-bit extended format of the x87 unit: the distribution functions, A and B and every
// intermediate sum are held in it, and which values are rounded to double decides some texts.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must have a 64-bit significand (x87 80-bit long double)");

// Rounding to double happens only where a value is stored in, or passed as, a double.
inline double ToDouble(Extended value) {
    return static_cast<double>(value);
}

} // namespace orvenna
