#pragma once

#include "lab/session/ChartMode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvenna {

// As many draws as a link may ask the generator to pass over before its run: a thousand runs at
// the largest N, more than a student makes in a lab, and passed over in well under a second when
// the page opens (every word is still regenerated, only not tempered).
inline constexpr std::uint64_t kMaxDrawsBefore = 100'000'000ull;

// What the page's address may ask for. A teacher's link sets the generator's seed, M and N in
// their controls (nothing run) and gives the student's name for the report's file; a link to an
// experiment also sets the text of a, the chart's mode, auto-check and the language, and makes
// one run: the generator passes over the draws that came before it, then the run button is
// pressed, the check following when the run had one. A value the lab would refuse is left out,
// as if not asked for; a run whose draws before it were refused is not made.
struct PageAddress {
    std::optional<std::uint32_t> seed;
    std::optional<std::int32_t> mCount;
    std::optional<std::int32_t> testCount;
    std::optional<std::string> rejectText;
    std::optional<ChartMode> chartMode;
    std::optional<bool> autoCheck;
    std::optional<std::string> language; // "ru" or "en"
    std::optional<std::uint64_t> drawsBefore;
    bool run = false;
    bool check = false;
    std::optional<std::string> name;

    bool operator==(const PageAddress&) const = default;
};

// Reads the query of an address ("?seed=5&m=30&n=1000&name=%D0%98..."), with or without its
// "?"; "+" stands for a blank and %HH for a byte, as forms and links write them.
PageAddress ReadPageAddress(std::string_view query);

// The link to `page` that asks for what `address` holds, in the order seed, m, n, a, mode,
// auto, lang, draws, run, check, name; texts are percent-encoded as UTF-8 bytes but for
// letters, digits and "-._~".
std::string PageLink(std::string_view page, const PageAddress& address);

} // namespace orvenna
