// Fuzzes the reading of the page's address with queries of any bytes: what it takes is within
// the lab's limits, and a link made of what it took reads back the same.

#include "lab/session/PageAddress.h"
#include "model/experiment/ExperimentLimits.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_page_address: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input goes in as raw bytes with an explicit length: it has no ending zero and may hold
    // zeros inside.
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    const orvenna::PageAddress address = orvenna::ReadPageAddress(query);
    // Limits apply only to values that are present; a value left out of the address is allowed.
    if ((address.mCount &&
         (*address.mCount < orvenna::kMinMCount || *address.mCount > orvenna::kMaxMCount)) ||
        (address.testCount && (*address.testCount < orvenna::kMinTestCount ||
                               *address.testCount > orvenna::kMaxTestCount))) {
        Fail("a value outside the lab's limits was taken");
    }
    if (address.name && address.name->empty()) {
        Fail("an empty name was taken");
    }
    if (address.drawsBefore && *address.drawsBefore > orvenna::kMaxDrawsBefore) {
        Fail("more draws before the run than a link may ask for were taken");
    }
    if (address.check && !address.run) {
        Fail("a check was taken without its run");
    }
    if ((address.rejectText && address.rejectText->empty()) ||
        (address.language && *address.language != "ru" && *address.language != "en")) {
        Fail("an empty a or an unknown language was taken");
    }
    const std::string link = orvenna::PageLink("page.html", address);
    const std::size_t linkQuery = link.find('?');
    // The query keeps its leading '?'. A link without one asks for nothing, and the empty query
    // must then read back as the same address.
    const std::string asked = linkQuery == std::string::npos ? "" : link.substr(linkQuery);
    // In a link a '#' would start the fragment and cut off the rest of the query.
    if (asked.find_first_of(" #") != std::string::npos) {
        Fail("a link holds a blank or a '#'");
    }
    const orvenna::PageAddress again = orvenna::ReadPageAddress(asked);
    // Two read addresses are compared, not the link with the input, because the input may hold
    // bytes that were not taken.
    if (again != address) {
        Fail("a link made of what was read reads back to something else");
    }
    return 0;
}
