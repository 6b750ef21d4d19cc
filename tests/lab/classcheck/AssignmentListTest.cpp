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

std::ostream& operator<<(std::ostream& out, const ListCase& c) {
    return out << c.name;
}

class ListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListTest, ReadsWhatEachStudentWasGiven) {
    const auto read = ReadAssignmentList(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<std::vector<Assignment>>(read))
        << "refused at line " << std::get<AssignmentListError>(read).line;
    EXPECT_EQ(std::get<std::vector<Assignment>>(read), GetParam().list);
}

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

TEST(AssignmentListTest, NamesAReportWithOrWithoutItsExtensionAndFolders) {
    const Assignment anna{"Anna", 7, std::nullopt, 2};
    EXPECT_TRUE(Names(anna, "anna.ORV"));
    EXPECT_TRUE(Names(anna, "class/7b/ANNA.orv"));
    EXPECT_TRUE(Names(anna, "C:\\class\\anna.ORV"));
    EXPECT_TRUE(Names(anna, "anna"));
    EXPECT_FALSE(Names(anna, "annabel.ORV"));
    EXPECT_FALSE(Names(anna, "anna/other.ORV"));
    const Assignment withExtension{"anna.ORV", 7, std::nullopt, 2};
    EXPECT_TRUE(Names(withExtension, "x/anna.orv"));
    EXPECT_FALSE(Names(withExtension, "anna"));
}

// Names typed on other computers: in other letter case, in letters and marks (as some systems
// keep file names), with е for ё; but й is no и.
TEST(AssignmentListTest, NamesAReportAsPeopleSpellTheName) {
    const Assignment ivanov{"Иванов Пётр", 7, std::nullopt, 2};
    EXPECT_TRUE(Names(ivanov, "Иванов Пётр.ORV"));
    EXPECT_TRUE(Names(ivanov, "class/ИВАНОВ ПЁТР.orv"));
    EXPECT_TRUE(Names(ivanov, "Иванов Пе\u0308тр.orv"));
    EXPECT_TRUE(Names(ivanov, "C:\\7б\\иванов петр"));
    EXPECT_FALSE(Names(ivanov, "Иванов Пётр Сергеевич.orv"));
    const Assignment petrova{"петрова", 7, std::nullopt, 3};
    EXPECT_TRUE(Names(petrova, "ПЕТРОВА.orv"));
    EXPECT_FALSE(Names(petrova, "петров.orv"));
    const Assignment maya{"Майя.ORV", 7, std::nullopt, 4};
    EXPECT_TRUE(Names(maya, "МАИ\u0306Я.orv"));
    EXPECT_FALSE(Names(maya, "Маия.ORV"));
}

} // namespace
} // namespace orvenna
