// ShortestText alone in a WebAssembly module, so that Node can hold its texts against
// JavaScript's own: orv_shortest_text(x) writes the text of x and returns where it starts,
// orv_text_size() says how many bytes it has.

#include "model/text/ShortestText.h"

#include <string>

#define ORV_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

std::string& Text() {
    static std::string text;
    return text;
}

} // namespace

ORV_EXPORT(orv_shortest_text) const char* ShortestTextExport(double value) {
    Text() = orvenna::ShortestText(value);
    return Text().c_str();
}

ORV_EXPORT(orv_text_size) int TextSizeExport() {
    return static_cast<int>(Text().size());
}
