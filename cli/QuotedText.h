#pragma once

#include <string>
#include <string_view>

namespace orvenna {

// The text between single quotes, with control characters spelled out (\r, \n, \t, \xHH) so
// that a message about it stays on one line.
std::string Quoted(std::string_view text);

} // namespace orvenna
