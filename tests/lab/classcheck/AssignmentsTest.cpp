/*
 * Takes a roster's CSV text through to the variants handed out and back again. ReadRoster gives
 * rows or an error, HandOut fills from a seed what the rows leave open, and the list that
 * HandedOutCsv writes must give ReadAssignmentList the same values. The tests share only the
 * Roster helper and no state.
 */
#include "lab/classcheck/Assignments.h"
#include "lab/classcheck/AssignmentList.h"
#include "lab/session/PageAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace orvenna {
namespace {

std::vector<StudentRow> Roster(const std::string& csv) {
    auto read = ReadRoster(csv);
    EXPECT_TRUE(std::holds_alternative<std::vector<StudentRow>>(read));
    // A refused roster has failed the check above; the empty vector keeps std::get from throwing
    // on the error it would then hold.
    return std::holds_alternative<std::vector<StudentRow>>(read)
               ? std::get<std::vector<StudentRow>>(read)
               : std::vector<StudentRow>{};
}

// What the roster gives is kept; what it leaves out is drawn, M so that no two neighbours share
// one, and the same roster and seed give the same list.
TEST(AssignmentsTest, KeepsWhatTheRosterGivesAndDrawsTheRest) {
    std::string csv = "Name;M;N;Seed\r\nanna;;;\r\nboris;7;;\r\nvera;;250;\r\ngleb;;;99\r\n";
    // With the four named rows these make 44, and their blank fields leave a long run of
    // neighbours whose M must all be drawn.
    for (int i = 0; i < 40; ++i) {
        csv += "s" + std::to_string(i) + ";;;\r\n";
    }
    const std::vector<StudentRow> roster = Roster(csv);
    ASSERT_EQ(roster.size(), 44u);
    const std::vector<HandedOut> list = HandOut(roster, 2024);
    ASSERT_EQ(list.size(), roster.size());
    EXPECT_EQ(list[1].mCount, 7);
    EXPECT_EQ(list[2].testCount, 250);
    EXPECT_EQ(list[3].seed, 99u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].file, roster[i].name + ".ORV");
        if (i != 2) {
            EXPECT_EQ(list[i].testCount, kAssignedTestCount) << i;
        }
        // The 7 of boris comes from the roster, so the range for drawn values is not asked of it.
        if (i != 1) {
            EXPECT_GE(list[i].mCount, kAssignedMLow) << i;
            EXPECT_LE(list[i].mCount, kAssignedMHigh) << i;
        }
        // Given values count too: at i = 1 and i = 2 the M of anna and vera are each held against
        // the 7 of boris.
        if (i > 0) {
            EXPECT_NE(list[i].mCount, list[i - 1].mCount) << i;
        }
    }
    const std::vector<HandedOut> again = HandOut(roster, 2024);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(again[i].seed, list[i].seed);
        EXPECT_EQ(again[i].mCount, list[i].mCount);
    }
    // Row 0 gives no seed, so its seed is drawn and must change with the seed of the whole list.
    EXPECT_NE(HandOut(roster, 2025)[0].seed, list[0].seed);
}

// The list written is the one the class check reads back, and each link and command asks for
// the student's own variant.
TEST(AssignmentsTest, TheListReadsBackAndTheLinksAskForTheVariant) {
    // A name quoted with a blank at its start keeps it, as the CSV's field must then be quoted.
    const std::vector<HandedOut> list =
        HandOut(Roster("name,seed\n\"Smith, John\",\nИванов Пётр,12\n\" Zoe\",\n"), 7);
    // The comma in "Smith, John" would split the name into two fields if it were written without
    // quotes.
    const auto read = ReadAssignmentList(HandedOutCsv(list));
    ASSERT_TRUE(std::holds_alternative<std::vector<Assignment>>(read));
    const auto& assignments = std::get<std::vector<Assignment>>(read);
    ASSERT_EQ(assignments.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(assignments[i].file, list[i].file);
        EXPECT_EQ(assignments[i].mCount, list[i].mCount);
        EXPECT_EQ(assignments[i].testCount, list[i].testCount);
        EXPECT_EQ(assignments[i].seed, list[i].seed);
        // The query starts at the question mark; a link without one makes substr throw, which
        // fails the test.
        const PageAddress asked = ReadPageAddress(list[i].link.substr(list[i].link.find('?')));
        EXPECT_EQ(asked.seed, list[i].seed);
        EXPECT_EQ(asked.mCount, list[i].mCount);
        EXPECT_EQ(asked.testCount, list[i].testCount);
        EXPECT_EQ(asked.name.value_or("") + ".ORV", list[i].file);
        EXPECT_EQ(list[i].command, "orvenna --seed " + std::to_string(list[i].seed) + " --mcount " +
                                       std::to_string(list[i].mCount) + " --tests " +
                                       std::to_string(list[i].testCount));
    }
    EXPECT_EQ(list[1].seed, 12u);
    EXPECT_EQ(assignments[2].file, " Zoe.ORV");
}

TEST(AssignmentsTest, ARosterThatCannotBeUsedIsRefusedWithItsLine) {
    const struct {
        const char* csv;
        AssignmentListError error;
    } kCases[] = {
        {"file,M\nanna,7\n", {AssignmentFault::NoNameColumn, 1}},
        {"name,M\nanna,96\n", {AssignmentFault::MOutOfRange, 2}},
        {"name,N\nanna,\nboris,100001\n", {AssignmentFault::NOutOfRange, 3}},
        {"name,seed\nanna,-1\n", {AssignmentFault::SeedOutOfRange, 2}},
        {"name\nПетрова\nпетрова\n", {AssignmentFault::FileListedTwice, 3}},
        {"name\n\"anna\n", {AssignmentFault::UnclosedQuote, 2}},
        {"", {AssignmentFault::Empty, 0}},
    };
    for (const auto& c : kCases) {
        const auto read = ReadRoster(c.csv);
        // ASSERT stops here because std::get below would throw if the roster had been accepted.
        ASSERT_TRUE(std::holds_alternative<AssignmentListError>(read)) << c.csv;
        EXPECT_EQ(std::get<AssignmentListError>(read), c.error) << c.csv;
    }
}

} // namespace
} // namespace orvenna
