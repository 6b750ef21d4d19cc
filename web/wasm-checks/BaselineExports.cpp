// The same exports as ShortestTextExports.cpp with a trivial text in place of ShortestText:
// what the module weighs without it, so that the difference is what ShortestText adds.

#include <string>

#define ORV_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

std::string& Text() {
    static std::string text;
    return text;
}

} // namespace

ORV_EXPORT(orv_shortest_text) const char* ShortestTextExport(double value) {
    Text() = value < 0 ? "-" : "+";
    return Text().c_str();
}

ORV_EXPORT(orv_text_size) int TextSizeExport() {
    return static_cast<int>(Text().size());
}
