#pragma once

#include "lab/session/ChartMode.h"
#include "lab/session/LabSession.h"
#include "lab/session/PageAddress.h"
#include "lab/texts/LabText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvenna {

// What a face shows beside its session, for a link to what it shows: its controls, its
// language and the name it saves the report under (when a teacher's link gave one).
struct ShownControls {
    std::int32_t m = kStartMCount;
    std::int32_t n = kStartTestCount;
    std::string rejectText;
    std::optional<ChartMode> chartMode;
    bool autoCheck = true;
    std::string language;
    std::optional<std::string> name;
};

// The address that brings a fresh page back to what this one shows. With a run drawn here on
// show, that run: the seed, the draws before it, its M and N, and its check at the a that check
// read, so that the page opened from the link saves the same report byte for byte. Otherwise
// (before the first run, or with an opened report on show, whose draws are unknown) the
// controls and the generator's place, with no run.
PageAddress AddressOf(const LabSession& session, const ShownControls& controls);

// The link to `page` for what this page shows, and the message that hands it over: copied to
// the clipboard or, where the browser would not, to be copied by hand.
struct ExperimentLink {
    std::string link;
    LabText message;
};
ExperimentLink LinkOf(std::string_view page, const LabSession& session,
                      const ShownControls& controls, bool copied);

// The page as its address opens it: the generator seeded with the asked seed (the clock's
// seconds where none is asked) and moved on by the draws before the run, M and N as asked, and
// the run asked for pressed at the asked a, checked when the link says so. The texts are
// written with `separator`, the face's own.
LabSession SessionAt(const PageAddress& address, std::uint32_t clockSeconds,
                     std::string_view separator);

// The caption of the button that makes the link.
std::string_view CopyLinkCaption();

} // namespace orvenna
