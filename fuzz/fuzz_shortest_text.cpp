// Fuzzes ShortestText with any 8-byte pattern as a double (shorter inputs padded with zero
// bytes, longer ones cut): the text must have the shape JavaScript gives a number, the digits
// and exponent of std::to_chars's shortest, and std::from_chars must read it back as the same
// bits; NaNs and infinities must give "null" and both zeros "0".

#include "model/text/ShortestText.h"
#include "tests/model/text/ShortestTextCheck.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, std::min<std::size_t>(size, sizeof bits));
    const auto value = std::bit_cast<double>(bits);
    const std::string fault =
        orvenna::testing_support::ShortestTextFault(value, orvenna::ShortestText(value));
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz_shortest_text: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
