#pragma once

#include "lab/session/ChartMode.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

// The texts the lab writes into the window as the user works it. Each is the Russian source of
// a translatable text (scope "Lab"), except the grid headings, which are mathematical notation
// and the same in every language.

// The task as the window states it, in three lines.
std::string_view TaskText();

// The chart's title and the legend's two lines for a mode.
struct ChartCaptions {
    std::string_view title;
    std::string_view theoretical; // beside the red swatch
    std::string_view empirical;   // beside the blue swatch
};
ChartCaptions CaptionsOf(ChartMode mode);

// The decision of a check: accepted or not.
std::string_view DecisionCaption(bool accepted);

// The rejection probability the window holds when it opens: "0,1" where the separator is a comma.
std::string DefaultRejectText(std::string_view separator);

// One heading cell of a result grid, at (column, row) counted from 0 with the headings included.
struct GridHeading {
    int column;
    int row;
    std::string text;
};
std::vector<GridHeading> ExpResHeadings();   // strgExpRes: y(i) and the rows n, P*, P, |P-P*|
std::vector<GridHeading> DistrResHeadings(); // strgDistrRes: the seven intervals and F, F*, |F-F*|
std::vector<GridHeading> StatValsHeadings(); // strgStatVals: M, M*, |M-M*|, D, D*, |D-D*|

} // namespace orvenna
