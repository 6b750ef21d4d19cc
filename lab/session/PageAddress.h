#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvenna {

// What the page's address may ask for, as a teacher's link gives it: the generator's seed, M
// and N set in their controls (nothing run), and the student's name for the report's file.
// A value the lab would refuse is left out, as if not asked for.
struct PageAddress {
    std::optional<std::uint32_t> seed;
    std::optional<std::int32_t> mCount;
    std::optional<std::int32_t> testCount;
    std::optional<std::string> name;
};

// Reads the query of an address ("?seed=5&m=30&n=1000&name=%D0%98..."), with or without its
// "?"; "+" stands for a blank and %HH for a byte, as forms and links write them.
PageAddress ReadPageAddress(std::string_view query);

// The link to `page` that asks for the seed, M, N and name; the name's UTF-8 bytes are
// percent-encoded but for letters, digits and "-._~".
std::string PageLink(std::string_view page, std::uint32_t seed, std::int32_t m, std::int32_t n,
                     std::string_view name);

} // namespace orvenna
