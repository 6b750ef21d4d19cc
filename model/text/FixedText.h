#pragma once

#include "model/extended/Extended.h"

#include <string>
#include <string_view>

namespace orvenna {

// The text of every fractional number the window shows: the value taken to 18 significant
// digits, then rounded half up to at most `precision` significant digits and at most `digits`
// decimals, written with exactly `digits` decimals after `separator`, no thousands separators.
std::string FixedText(Extended value, int precision, int digits, std::string_view separator);

} // namespace orvenna
