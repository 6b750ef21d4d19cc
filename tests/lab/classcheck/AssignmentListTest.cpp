/*
 * Checks how the text of an assignment list becomes Assignment records and how a record is matched
 * to a report's path. ReadAssignmentList returns a variant, so the accepted lists and the refused
 * ones run as two parameterized suites, each asserting which alternative is held before reading
 * it. The last test builds records directly and passes them to Names, without going through the
 * parser.
 */
#include "lab/classcheck/AssignmentList.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orvenna {
namespace {

struct ListCase {
    std::string name;
    std::string bytes;
    std::vector<Assignment> list;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of ListCase.
std::ostream& operator<<(std::ostream& out, const ListCase& c) {
    return out << c.name;
}

class ListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListTest, ReadsWhatEachStudentWasGiven) {
    const auto read = ReadAssignmentList(GetParam().bytes);
    // A fatal assertion, because the std::get below would throw on the other alternative. The
    // message is evaluated just on failure, when the error is there to be read.
    ASSERT_TRUE(std::holds_alternative<std::vector<Assignment>>(read))
        << "refused at line " << std::get<AssignmentListError>(read).line;
    EXPECT_EQ(std::get<std::vector<Assignment>>(read), GetParam().list);
}

// The lambda at the end makes each case's name part of the test's name, so names must be unique
// within the suite and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListTest,
    ::testing::Values(
        ListCase{"Plain",
                 "file,M,N\nanna,7,100\nboris.ORV,12,5000\n",
                 {{"anna", 7, 100, 2}, {"boris.ORV", 12, 5000, 3}}},
        ListCase{"WithoutN", "file,M\r\nanna,7\r\n", {{"anna", 7, std::nullopt, 2}}},
        // As a spreadsheet saves it where the comma is the decimal separator.
        ListCase{"SemicolonsAndByteOrderMark",
                 "\xEF\xBB\xBF"
                 "M;N;File\r\n7;100;anna\r\n",
                 {{"anna", 7, 100, 2}}},
        ListCase{"OtherColumnsAndBlanks",
                 "student, file , m ,group\nAnna K., anna , 7 ,3\n\n\n",
                 {{"anna", 7, std::nullopt, 2}}},
        ListCase{
            "QuotedNames",
            "file,M\n\"Ivanov, Ivan.ORV\",7\n\"say \"\"hi\"\"\",8\n\"two\nlines\",9\nlast,10\n",
            {{"Ivanov, Ivan.ORV", 7, std::nullopt, 2},
             {"say \"hi\"", 8, std::nullopt, 3},
             {"two\nlines", 9, std::nullopt, 4},
             {"last", 10, std::nullopt, 6}}},
        ListCase{"BlankNLeavesItFree", "file,M,N\nanna,7,\n", {{"anna", 7, std::nullopt, 2}}},
        ListCase{"NoFinalLineEnd", "file,M\nanna,95", {{"anna", 95, std::nullopt, 2}}},
        ListCase{"HeaderOnly", "file,M\n", {}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

struct FaultCase {
    std::string name;
    std::string bytes;
    AssignmentListError error;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << c.name;
}

class ListFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ListFaultTest, RefusesWithTheLineAtFault) {
    const auto read = ReadAssignmentList(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<AssignmentListError>(read));
    EXPECT_EQ(std::get<AssignmentListError>(read), GetParam().error);
}

using F = AssignmentFault;

// Binary passes the length 15 (7 bytes of header, 6 of "anna,7", the NUL and the line end), since
// without it the string would stop at the NUL. TooLarge is one byte over the limit and has no
// valid header either, so it also pins that size is reported first. MTooLarge uses 96, next to the
// 95 that NoFinalLineEnd accepts.
INSTANTIATE_TEST_SUITE_P(
    Faults, ListFaultTest,
    ::testing::Values(
        FaultCase{"Empty", "", {F::Empty, 0}}, FaultCase{"OnlyBlankLines", "\n\r\n", {F::Empty, 0}},
        FaultCase{"TooLarge", std::string(kMaxAssignmentListBytes + 1, 'a'), {F::TooLarge, 0}},
        FaultCase{"Binary", std::string("file,M\nanna,7\0\n", 15), {F::NotText, 0}},
        FaultCase{"NotUtf8", "file,M\nanna\xff,7\n", {F::NotText, 0}},
        FaultCase{"NoFileColumn", "\nname,M\nanna,7\n", {F::NoFileColumn, 2}},
        FaultCase{"NoMColumn", "file,N\nanna,7\n", {F::NoMColumn, 1}},
        FaultCase{"UnclosedQuote", "file,M\nanna,7\n\"boris,8\n", {F::UnclosedQuote, 3}},
        FaultCase{"MissingField", "file,M,N\nanna,7,100\nboris,8\n", {F::MissingField, 3}},
        FaultCase{"NoFileName", "file,M\n,7\n", {F::NoFileName, 2}},
        FaultCase{"MZero", "file,M\nanna,0\n", {F::MOutOfRange, 2}},
        FaultCase{"MTooLarge", "file,M\nanna,96\n", {F::MOutOfRange, 2}},
        FaultCase{"MNotANumber", "file,M\nanna,seven\n", {F::MOutOfRange, 2}},
        FaultCase{"MHuge", "file,M\nanna,99999999999999999999\n", {F::MOutOfRange, 2}},
        FaultCase{"NTooLarge", "file,M,N\nanna,7,100001\n", {F::NOutOfRange, 2}},
        FaultCase{"NNegative", "file,M,N\nanna,7,-1\n", {F::NOutOfRange, 2}},
        FaultCase{"ListedTwiceInAnotherCase", "file,M\nanna,7\nANNA,8\n", {F::FileListedTwice, 3}},
        FaultCase{"ListedTwiceInCyrillicCapitals",
                  "file,M\nПетрова,7\nПЕТРОВА,8\n",
                  {F::FileListedTwice, 3}},
        FaultCase{"ListedTwiceWithYoAndYe", "file,M\nПётр,7\nПетр,8\n", {F::FileListedTwice, 3}}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// The list's name against a report's path: with or without the extension and folders; and as
// typed on other computers, in other letter case, in letters and marks (as some systems keep
// file names), with е for ё; but й is no и.
TEST(AssignmentListTest, NamesAReportHoweverItsNameIsSpelled) {
    // A listed name without an extension fits a path with or without one, but a listed "anna.ORV"
    // does not fit a bare "anna". Folders are cut at both slashes, so "anna/other.ORV" is compared
    // by its last part and fails.
    const struct {
        const char* listed;
        const char* path;
        bool names;
    } kCases[] = {
        {"Anna", "anna.ORV", true},
        {"Anna", "class/7b/ANNA.orv", true},
        {"Anna", "C:\\class\\anna.ORV", true},
        {"Anna", "anna", true},
        {"Anna", "annabel.ORV", false},
        {"Anna", "anna/other.ORV", false},
        {"anna.ORV", "x/anna.orv", true},
        {"anna.ORV", "anna", false},
        {"Иванов Пётр", "Иванов Пётр.ORV", true},
        {"Иванов Пётр", "class/ИВАНОВ ПЁТР.orv", true},
        {"Иванов Пётр", "Иванов Пе\u0308тр.orv", true},
        {"Иванов Пётр", "C:\\7б\\иванов петр", true},
        {"Иванов Пётр", "Иванов Пётр Сергеевич.orv", false},
        {"петрова", "ПЕТРОВА.orv", true},
        {"петрова", "петров.orv", false},
        {"Майя.ORV", "МАИ\u0306Я.orv", true},
        {"Майя.ORV", "Маия.ORV", false},
    };
    for (const auto& c : kCases) {
        // The numbers are the same in every case, so the outcome turns on the two spellings. A
        // mismatch prints both, as these cases have no names, and the loop goes on.
        EXPECT_EQ(Names(Assignment{c.listed, 7, std::nullopt, 2}, c.path), c.names)
            << c.listed << " / " << c.path;
    }
}

} // namespace
} // namespace orvenna
