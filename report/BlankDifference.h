#pragma once

#include <string_view>

namespace orvenna {

// How two lines differ when nothing but blanks tells them apart, which no reader sees on the
// screen: an editor that strips trailing blanks, or one that turns blanks into tabs.
struct BlankDifference {
    enum class Kind {
        None,            // they differ in more than blanks, or not at all
        TrailingMissing, // the file lacks `count` blanks at the end
        TrailingExtra,   // the file has `count` blanks too many at the end
        Tabs,            // the file has tabs where the report has blanks
        Blanks,          // other blanks differ: more or fewer between the words
    };
    Kind kind = Kind::None;
    int count = 0;
};

BlankDifference BlankDifferenceOf(std::string_view found, std::string_view expected);

} // namespace orvenna
