// Fuzzes the reading of the page's address with queries of any bytes: what it takes is within
// the lab's limits, and a link made of what it took reads back the same.

#include "lab/session/PageAddress.h"
#include "model/experiment/ExperimentLimits.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_page_address: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    const orvenna::PageAddress address = orvenna::ReadPageAddress(query);
    if ((address.mCount &&
         (*address.mCount < orvenna::kMinMCount || *address.mCount > orvenna::kMaxMCount)) ||
        (address.testCount && (*address.testCount < orvenna::kMinTestCount ||
                               *address.testCount > orvenna::kMaxTestCount))) {
        Fail("a value outside the lab's limits was taken");
    }
    if (address.name && address.name->empty()) {
        Fail("an empty name was taken");
    }
    if (!address.seed || !address.mCount || !address.testCount) {
        return 0;
    }
    const std::string link = orvenna::PageLink("page.html", *address.seed, *address.mCount,
                                               *address.testCount, address.name.value_or("x"));
    const orvenna::PageAddress again = orvenna::ReadPageAddress(link.substr(link.find('?')));
    if (again.seed != address.seed || again.mCount != address.mCount ||
        again.testCount != address.testCount || again.name != address.name.value_or("x")) {
        Fail("a link made of what was read reads back to something else");
    }
    return 0;
}
