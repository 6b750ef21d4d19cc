/*
 * Checks how the texts of a run and a check are joined into one string of fields and read back
 * from it. Helpers fill a run with marker texts and build extra fields, and the tests then look at
 * field order, the round trip, refusal of a wrong shape, empty fields and the fields of a check.
 * The last test plays a real experiment and compares the report made from the joined texts with
 * the one made directly from the run.
 */
#include "PageTexts.h"

#include "ExperimentRun.h"
#include "ExperimentState.h"
#include "FormatReport.h"
#include "HypothesisCheck.h"
#include "LotteryGenerator.h"
#include "ReportOfRun.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using orvenna::kFieldEnd;

// A letter and the cell's numbers. Built by appending: GCC 12 warns falsely (-Wrestrict) on
// "literal" + std::string when it inlines it at -O3.
std::string CellName(char letter, std::size_t first, std::optional<std::size_t> second = {}) {
    // The count-and-character constructor gives a one-letter string. The indexes follow with
    // nothing between them, so 'e', 3, 5 gives "e35" and 's', 4 gives "s4"; names stay distinct
    // because each index used here is a single digit.
    std::string name(1, letter);
    name += std::to_string(first);
    if (second) {
        name += std::to_string(*second);
    }
    return name;
}

// Every cell a text of its own, so that a field in the wrong place shows.
orvenna::RunTexts DistinctRunTexts() {
    orvenna::RunTexts texts;
    for (std::size_t row = 0; row < texts.expRes.size(); ++row) {
        for (std::size_t i = 0; i < texts.expRes[row].size(); ++i) {
            texts.expRes[row][i] = CellName('e', row, i);
        }
    }
    for (std::size_t row = 0; row < texts.distrRes.size(); ++row) {
        for (std::size_t k = 0; k < texts.distrRes[row].size(); ++k) {
            texts.distrRes[row][k] = CellName('d', row, k);
        }
    }
    for (std::size_t column = 0; column < texts.statVals.size(); ++column) {
        texts.statVals[column] = CellName('s', column);
    }
    // A capital without digits cannot equal a cell name, so these two single values also show when
    // they are misplaced.
    texts.maxFreqDif = "A";
    texts.maxDistrDif = "B";
    return texts;
}

// Puts the end mark after each field, the last one included, so an empty text still counts as a
// field and the result can be appended to other joined fields.
std::string Fields(const std::vector<std::string>& fields) {
    std::string joined;
    for (const std::string& field : fields) {
        joined += field;
        joined += kFieldEnd;
    }
    return joined;
}

TEST(PageTexts, RunTextsComeInThePagesReadingOrder) {
    const std::vector<std::string> fields =
        orvenna::SplitFields(orvenna::JoinRunTexts(DistinctRunTexts()));
    // 4 rows of 6, 3 rows of 7, 6 statistics and 2 maxima make 24 + 21 + 6 + 2 = 53. The assertion
    // stops the test before the places below index a shorter list.
    ASSERT_EQ(fields.size(), 53u);
    const struct {
        std::size_t index;
        const char* text;
    } kPlaces[] = {{0, "e00"},  {5, "e05"}, {6, "e10"}, {23, "e35"}, {24, "d00"}, {31, "d10"},
                   {44, "d26"}, {45, "s0"}, {50, "s5"}, {51, "A"},   {52, "B"}};
    // The places are the first and last cell of each block and some row starts: "e10" at 6 shows
    // that rows are joined whole, and "d10" at 31 is 24 + 7.
    for (const auto& place : kPlaces) {
        EXPECT_EQ(fields[place.index], place.text) << "field " << place.index;
    }
}

TEST(PageTexts, ShownTextsReadBackWhatWasJoined) {
    const orvenna::RunTexts run = DistinctRunTexts();
    // The three boxes follow the run's 53 fields, which makes 56; the gauge comes as a number of
    // its own and not as a field.
    const std::optional<orvenna::ReportTexts> shown = orvenna::ShownReportTexts(
        orvenna::JoinRunTexts(run) + Fields({"0,1", "0,285409793", "0,985073068"}), 98);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->run.expRes, run.expRes);
    EXPECT_EQ(shown->run.distrRes, run.distrRes);
    EXPECT_EQ(shown->run.statVals, run.statVals);
    EXPECT_EQ(shown->run.maxFreqDif, "A");
    EXPECT_EQ(shown->run.maxDistrDif, "B");
    EXPECT_EQ(shown->rejectProb, "0,1");
    EXPECT_EQ(shown->expR0, "0,285409793");
    EXPECT_EQ(shown->probRecv, "0,985073068");
    EXPECT_EQ(shown->gaugeProgress, 98);
}

TEST(PageTexts, ShownTextsOfTheWrongShapeAreRefused) {
    const std::string run = orvenna::JoinRunTexts(DistinctRunTexts());
    const struct {
        const char* name;
        std::string joined;
    } kCases[] = {
        {"nothing", ""},
        {"the run's texts alone", run},
        {"one box missing", run + Fields({"0,1", "R0"})},
        {"one field too many", run + Fields({"0,1", "R0", "P0", "extra"})},
        {"the last field unended", run + Fields({"0,1", "R0"}) + "P0"},
    };
    // The cases hold too few fields (53 or 55), too many (57), or 56 texts whose last has no end
    // mark, which must not pass for a complete field.
    for (const auto& c : kCases) {
        EXPECT_FALSE(orvenna::ShownReportTexts(c.joined, 0)) << c.name;
    }
}

TEST(PageTexts, EmptyTextsAreFieldsToo) {
    // After a run without a check the R0 and P0 boxes are empty, and a may be.
    const std::optional<orvenna::ReportTexts> shown = orvenna::ShownReportTexts(
        orvenna::JoinRunTexts(DistinctRunTexts()) + Fields({"", "", ""}), 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rejectProb, "");
    EXPECT_EQ(shown->expR0, "");
    EXPECT_EQ(shown->probRecv, "");
}

TEST(PageTexts, CheckOutcomeFields) {
    const struct {
        orvenna::CheckOutcome outcome;
        std::vector<std::string> fields;
    } kCases[] = {
        {{"0,285409793", "0,985073068", "", 98, true, 0.1},
         {"0,285409793", "0,985073068", "", "98", "1"}},
        {{"105,246039900", "0,000000000", "message", 0, false, 0.1},
         {"105,246039900", "0,000000000", "message", "0", "0"}},
        {{"0,000000000", "1,000000000", "", 100, true, 0.05},
         {"0,000000000", "1,000000000", "", "100", "1"}},
    };
    // The outcome's last number has no field: six values give five texts, with the gauge in
    // decimal and the flag as "1" or "0".
    for (const auto& c : kCases) {
        EXPECT_EQ(orvenna::SplitFields(orvenna::JoinCheckOutcome(c.outcome)), c.fields);
    }
}

// The page gathers its report from the texts it shows; for a run and a check those are the
// core's own texts, so its report must be the one orvenna-report writes from them.
TEST(PageTexts, ReportFromShownTextsIsTheProgramsReport) {
    for (const bool check : {true, false}) {
        // State and generator are made anew in each pass, so both passes draw the same run from
        // seed 33.
        orvenna::ExperimentState state;
        orvenna::LotteryGenerator generator(33);
        const orvenna::RunTexts run = orvenna::RunExperiment(state, 7, 100, generator, ",");
        std::optional<orvenna::CheckOutcome> outcome;
        if (check) {
            outcome = orvenna::CheckHypothesis(state, "0,1", ",");
        }
        const std::string program =
            orvenna::FormatReport(state, orvenna::ReportOfRun(run, outcome, "0,1"));

        // Without a check the box for a keeps its text while the other two are empty and the gauge
        // is 0, which must match what ReportOfRun makes of an empty outcome.
        const std::string boxes =
            outcome ? Fields({"0,1", outcome->r0Text, outcome->p0Text}) : Fields({"0,1", "", ""});
        const std::optional<orvenna::ReportTexts> shown = orvenna::ShownReportTexts(
            orvenna::JoinRunTexts(run) + boxes, outcome ? outcome->gauge : 0);
        ASSERT_TRUE(shown);
        EXPECT_EQ(orvenna::FormatReport(state, *shown), program) << "check " << check;
    }
}

} // namespace
