#pragma once

#include <string>
#include <string_view>

namespace orvenna {

// The rejection probability a for one check, and the message to show for the text it came from
// (empty when the text was accepted as typed). The message is the Russian source of a text that
// each face shows in its own language; it lives as long as the program.
struct RejectProb {
    double a;
    std::string_view message;
};

// Reads a from the text of its box: optional blanks, an optional sign, digits with an optional
// fractional part after `separator` (digits on at least one side of it), an optional exponent
// (E or e, an optional sign, digits), optional blanks, and nothing else. A text that is no such
// number, and a number not strictly between 0 and 1, give the default 0.1 with a message; a
// number beyond the range of a double, or one that rounds to 0 in it, counts as outside (0, 1).
RejectProb ReadRejectProb(std::string_view text, std::string_view separator);

} // namespace orvenna
