/*
 * Checks the axes that AxesFor lays around a list of chart points: the ends of x and y and the
 * labels along them. A table pairs points and a decimal separator with the expected axes and feeds
 * one parameterized test. Its cases include an empty list, values that are zero or too small to
 * label, and maxima that need one more step or more decimals. Values below zero have a test of
 * their own, because the table's test expects y to start at 0.
 */
#include "lab/session/ChartDrawing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using orvenna::AxesFor;
using orvenna::ChartPoint;

// All curves of a chart share one list of points, so x may repeat or go back, as in the polygon
// case. There is no field for the low end of y: a case with a negative value does not fit this
// table.
struct AxesCase {
    const char* name;
    std::vector<ChartPoint> points;
    const char* separator;
    double xLow, xHigh;
    std::vector<std::string> xLabels;
    double yHigh;
    std::vector<std::string> yLabels;
};

// Hand-worked: the y range 0..max is rounded to 1, 2 or 5 times a power of ten, a fifth of it
// rounded up the same way is the step, and the top is the next whole step above the maximum.
const std::vector<AxesCase> kCases = {
    {"no points: the empty chart's axes",
     {},
     ",",
     0,
     5,
     {"0", "1", "2", "3", "4", "5"},
     1.0,
     {"0,00", "0,20", "0,40", "0,60", "0,80", "1,00"}},
    {"polygons with P(0) = 0.69: step 0.1 up to 0.7",
     {{0, 0.690304}, {1, 0.271468}, {5, 0.0}, {0, 0.68}, {5, 0.0}},
     ",",
     0,
     5,
     {"0", "1", "2", "3", "4", "5"},
     0.7,
     {"0,00", "0,10", "0,20", "0,30", "0,40", "0,50", "0,60", "0,70"}},
    {"staircases up to 1 from x = -1 to 6, with a point",
     {{-1, 0}, {0, 0}, {0, 0.69}, {6, 1.0}},
     ".",
     -1,
     6,
     {"-1", "0", "1", "2", "3", "4", "5", "6"},
     1.0,
     {"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}},
    {"F above 1 (M = 1) takes one more step",
     {{-1, 0}, {6, 1.0011}},
     ",",
     -1,
     6,
     {"-1", "0", "1", "2", "3", "4", "5", "6"},
     1.2,
     {"0,00", "0,20", "0,40", "0,60", "0,80", "1,00", "1,20"}},
    {"all values 0: a unit range",
     {{0, 0}, {5, 0}},
     ",",
     0,
     5,
     {"0", "1", "2", "3", "4", "5"},
     1.0,
     {"0,00", "0,20", "0,40", "0,60", "0,80", "1,00"}},
    {"values too small to label (a density far from its peak): a unit range",
     {{0, 0}, {1, 2.1639357710666782e-138}, {5, 0}},
     ",",
     0,
     5,
     {"0", "1", "2", "3", "4", "5"},
     1.0,
     {"0,00", "0,20", "0,40", "0,60", "0,80", "1,00"}},
    {"a small maximum: step 0.002 with three decimals",
     {{0, 0.0095}, {5, 0.001}},
     ",",
     0,
     5,
     {"0", "1", "2", "3", "4", "5"},
     0.01,
     {"0,000", "0,002", "0,004", "0,006", "0,008", "0,010"}},
};

class ChartAxesTest : public ::testing::TestWithParam<AxesCase> {};

TEST_P(ChartAxesTest, FollowThePoints) {
    const AxesCase& c = GetParam();
    const orvenna::ChartAxes axes = AxesFor(c.points, c.separator);
    EXPECT_EQ(axes.x.low, c.xLow);
    EXPECT_EQ(axes.x.high, c.xHigh);
    EXPECT_EQ(axes.x.labels, c.xLabels);
    EXPECT_EQ(axes.y.low, 0.0);
    // A whole number of steps need not equal the decimal literal in binary: 7 * 0.1 is not the
    // double written 0.7. Hence the tolerance.
    EXPECT_NEAR(axes.y.high, c.yHigh, 1e-12);
    EXPECT_EQ(axes.y.labels, c.yLabels);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartAxesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AxesCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique, so two case names must not differ in
                             // punctuation alone.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // isalnum is undefined for a negative char, hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// From -0.3 to 0.5 the span is 0.8, which gives a step of 0.2. Each end then moves outwards to a
// whole step: -0.3 to -0.4 and 0.5 to 0.6.
TEST(ChartDrawing, NegativeValuesExtendTheAxisBelowZero) {
    const orvenna::ChartAxes axes = AxesFor({{0, -0.3}, {1, 0.5}}, ",");
    EXPECT_NEAR(axes.y.low, -0.4, 1e-12);
    EXPECT_NEAR(axes.y.high, 0.6, 1e-12);
    EXPECT_EQ(axes.y.labels.front(), "-0,40");
    EXPECT_EQ(axes.y.labels.back(), "0,60");
}

} // namespace
