/*
 * Checks the option parser by giving it argument lists and comparing the whole result, either the
 * options or the error. Three parameterised suites cover accepted lists, refused lists and
 * requests for help; plain tests cover the version request and the usage text. Accepted cases
 * start from an options object with default values and set only what the arguments should change,
 * so a field set by mistake also fails the comparison. The refused cases come from a shared table.
 */
#include "cli/ReportOptions.h"

#include "tests/cli/BadArguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

// googletest finds this printer through the namespace of its argument, so it has to stand in
// orvenna itself and not in the unnamed namespace below.
void PrintTo(const ReportOptions& o, std::ostream* os) {
    // The quotes keep an option given as empty text, shown as '', apart from one that was not
    // given, shown as none.
    const auto text = [](const auto& value) {
        return value ? "'" + std::string(*value) + "'" : std::string("none");
    };
    *os << "{m " << o.mCount << ", n " << o.testCount << ", seed "
        << (o.seed ? std::to_string(*o.seed) : "none") << ", alpha " << text(o.rejectText)
        << ", check " << o.check << ", separator " << text(o.separator) << ", output "
        << text(o.outputPath) << ", help " << o.help << "}";
}

void PrintTo(const OptionsError& e, std::ostream* os) {
    *os << "error '" << e.message << "'";
}

namespace {

// The views borrow the characters of args, so the strings must outlive the call. No program name
// is put in front.
ParsedOptions Parse(const std::vector<std::string>& args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    return ParseReportOptions(views);
}

// Sets the two numbers a run requires and leaves the other fields at their defaults.
ReportOptions Options(std::int32_t m, std::int32_t n) {
    ReportOptions options;
    options.mCount = m;
    options.testCount = n;
    return options;
}

struct GoodArguments {
    const char* name;
    std::vector<std::string> args;
    ReportOptions expected;
};

// Without this printer googletest would show the raw bytes of the struct beside the test name.
void PrintTo(const GoodArguments& c, std::ostream* os) {
    *os << c.name;
}

// push_back stores a copy of the options, so an object can be changed and used again for the next
// case without touching those already in the list.
std::vector<GoodArguments> AllGoodArguments() {
    std::vector<GoodArguments> cases;
    cases.push_back({"OnlyTheRequired", {"--mcount", "7", "--tests", "100"}, Options(7, 100)});
    cases.push_back({"RequiredInAnyOrder", {"--tests", "100", "--mcount", "7"}, Options(7, 100)});

    // M and the seed stand at their largest accepted values, while N stands at its smallest, 0.
    ReportOptions every = Options(95, 0);
    every.seed = 4294967295u;
    every.rejectText = "0,05";
    every.check = false;
    every.separator = ".";
    every.outputPath = "out.ORV";
    cases.push_back({"EveryOptionAtItsUpperEnd",
                     {"--mcount", "95", "--tests", "0", "--seed", "4294967295", "--alpha", "0,05",
                      "--no-check", "--separator", ".", "--output", "out.ORV"},
                     every});

    // The opposite ends: M at 1, N at 100000, the seed at 0. Text after the equals sign is the
    // value even when it starts with dashes, as in --5 and --report.
    ReportOptions equals = Options(1, 100000);
    equals.seed = 0;
    equals.rejectText = "--5";
    equals.separator = ",";
    equals.outputPath = "--report";
    cases.push_back({"ValuesAfterEquals",
                     {"--mcount=1", "--tests=100000", "--seed=0", "--alpha=--5", "--separator=,",
                      "--output=--report"},
                     equals});

    // Numbers are read as decimal despite leading zeros: 0010 is 10, where an octal reading would
    // give 8.
    ReportOptions zeros = Options(7, 10);
    zeros.seed = 42;
    cases.push_back(
        {"LeadingZeros", {"--mcount", "007", "--tests", "0010", "--seed", "00042"}, zeros});

    // The box of a may be empty or hold anything; the check answers it with a message.
    ReportOptions emptyAlpha = Options(7, 100);
    emptyAlpha.rejectText = "";
    cases.push_back({"EmptyAlpha", {"--mcount", "7", "--tests", "100", "--alpha", ""}, emptyAlpha});
    ReportOptions negativeAlpha = Options(7, 100);
    negativeAlpha.rejectText = "-0,5";
    cases.push_back(
        {"NegativeAlpha", {"--mcount", "7", "--tests", "100", "--alpha", "-0,5"}, negativeAlpha});

    // The separator is two bytes long but one character, so a length check in bytes would wrongly
    // refuse it.
    ReportOptions arabic = Options(7, 100);
    arabic.separator = "\xD9\xAB"; // U+066B, the Arabic decimal separator
    cases.push_back({"SeparatorOutsideAscii",
                     {"--mcount", "7", "--tests", "100", "--separator", "\xD9\xAB"},
                     arabic});

    ReportOptions dash = Options(7, 100);
    dash.outputPath = "-";
    cases.push_back(
        {"OutputNamedDash", {"--mcount", "7", "--tests", "100", "--output", "-"}, dash});

    // Only the first equals sign after an option name splits it from its value: --alpha=a=b gives
    // a=b. A value in an argument of its own is not split at all.
    ReportOptions equalsInValue = Options(7, 100);
    equalsInValue.rejectText = "a=b";
    cases.push_back({"EqualsInASeparateValue",
                     {"--mcount", "7", "--tests", "100", "--alpha", "a=b"},
                     equalsInValue});
    cases.push_back({"EqualsInAValueAfterEquals",
                     {"--mcount", "7", "--tests", "100", "--alpha=a=b"},
                     equalsInValue});

    // Starts from plain defaults, because --verify needs neither --mcount nor --tests. The names
    // keep their order, whether they stand before or after the option.
    ReportOptions verify;
    verify.verify = true;
    verify.files = {"a.ORV", "b.orv"};
    cases.push_back({"VerifyTwoFiles", {"--verify", "a.ORV", "b.orv"}, verify});
    cases.push_back({"VerifyAfterTheFiles", {"a.ORV", "--verify", "b.orv"}, verify});
    // After the double dash, --mcount and - are file names, and the double dash itself is not kept
    // as one.
    ReportOptions dashed = verify;
    dashed.files = {"a.ORV", "--mcount", "-"};
    cases.push_back(
        {"VerifyNamesAfterDoubleDash", {"--verify", "--", "a.ORV", "--mcount", "-"}, dashed});
    ReportOptions table = verify;
    table.expectPath = "class.csv";
    table.format = VerdictFormat::Json;
    cases.push_back({"VerifyWithAListAsJson",
                     {"--verify", "a.ORV", "--expect", "class.csv", "--format=json", "b.orv"},
                     table});
    table.format = VerdictFormat::Tsv;
    cases.push_back({"VerifyAsTsv",
                     {"--format", "tsv", "--verify", "--expect=class.csv", "a.ORV", "b.orv"},
                     table});
    // Naming lines gives the same options as naming no format, which fixes lines as the default.
    cases.push_back({"VerifyAsLines", {"--verify", "--format", "lines", "a.ORV", "b.orv"}, verify});

    ReportOptions sheet = Options(7, 100);
    sheet.sheetPath = "sheet.pdf";
    cases.push_back(
        {"SheetAlone", {"--mcount", "7", "--tests", "100", "--sheet", "sheet.pdf"}, sheet});
    // The name is UTF-8 text with a blank and a hyphen and must come through unchanged. An empty
    // group is accepted, while an empty file name for --sheet is refused.
    sheet.studentName = "Иванова Анна-Мария";
    sheet.studentGroup = "";
    sheet.sheetLanguage = "en";
    // The argument is LETTER in capitals, so the paper name is matched without regard to case.
    sheet.paper = Paper::Letter;
    // 2024 is a leap year, so 29 February is a real day here; the same day in 2026 is among the
    // refused arguments.
    sheet.sheetDate = SheetDate{2024, 2, 29};
    cases.push_back(
        {"SheetWithEverythingOnIt",
         {"--date", "2024-02-29", "--sheet=sheet.pdf", "--mcount", "7", "--tests", "100", "--name",
          "Иванова Анна-Мария", "--group=", "--lang", "en", "--paper", "LETTER"},
         sheet});

    // Like --verify, --assign stands without --mcount and --tests.
    ReportOptions assign;
    assign.rosterPath = "roster.csv";
    cases.push_back({"AssignToStandardOutput", {"--assign", "roster.csv"}, assign});
    assign.seed = 5;
    assign.outputPath = "list.csv";
    cases.push_back({"AssignFromASeedToAFile",
                     {"--output", "list.csv", "--assign=roster.csv", "--seed", "5"},
                     assign});
    return cases;
}

class GoodArgumentsTest : public testing::TestWithParam<GoodArguments> {};

TEST_P(GoodArgumentsTest, GiveTheirOptions) {
    const ParsedOptions parsed = Parse(GetParam().args);
    // The assertion has to stop the test, since std::get below would throw if the parser had
    // returned an error. The error text is read only when the assertion fails.
    ASSERT_TRUE(std::holds_alternative<ReportOptions>(parsed))
        << std::get<OptionsError>(parsed).message;
    EXPECT_EQ(std::get<ReportOptions>(parsed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoodArgumentsTest, testing::ValuesIn(AllGoodArguments()),
                         [](const auto& info) { return std::string(info.param.name); });

using testing_support::BadArguments;

class BadArgumentsTest : public testing::TestWithParam<BadArguments> {};

TEST_P(BadArgumentsTest, AreRefusedWithTheirMessage) {
    const ParsedOptions parsed = Parse(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<OptionsError>(parsed));
    const std::string& message = std::get<OptionsError>(parsed).message;
    EXPECT_EQ(message, GetParam().message);
    // Applies to the table too: an expected message with a raw line end in it would pass the
    // comparison above but fail here.
    EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos) << "one line only";
}

INSTANTIATE_TEST_SUITE_P(Cases, BadArgumentsTest,
                         testing::ValuesIn(testing_support::AllBadArguments()),
                         [](const auto& info) { return std::string(info.param.name); });

struct HelpArguments {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const HelpArguments& c, std::ostream* os) {
    *os << c.name;
}

class HelpTest : public testing::TestWithParam<HelpArguments> {};

// The result must equal defaults with help set, so even the good values --mcount 7 and --tests 1
// are dropped. A bad value or an unknown option beside --help raises no error.
TEST_P(HelpTest, AsksForTheUsageOnly) {
    ReportOptions help;
    help.help = true;
    const ParsedOptions parsed = Parse(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<ReportOptions>(parsed))
        << std::get<OptionsError>(parsed).message;
    EXPECT_EQ(std::get<ReportOptions>(parsed), help);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpTest,
    testing::Values(HelpArguments{"Alone", {"--help"}}, HelpArguments{"Short", {"-h"}},
                    HelpArguments{"Twice", {"--help", "-h", "--help"}},
                    HelpArguments{"WithGoodOptions", {"--mcount", "7", "--tests", "1", "--help"}},
                    HelpArguments{"OverBadOptions", {"--mcount", "0", "--colour", "--help"}},
                    HelpArguments{"WithVerify", {"--verify", "a.ORV", "--help"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionTest, AsksForTheVersionOnly) {
    ReportOptions version;
    version.version = true;
    // The first list names its type so that the element type of the loop can be deduced; the bare
    // braces after it then convert to it. The last list shows that --version, like --help, wins
    // over a bad value.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"-v"}, {"--mcount", "0", "--version"}}) {
        const ParsedOptions parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<ReportOptions>(parsed)) << args.front();
        EXPECT_EQ(std::get<ReportOptions>(parsed), version) << args.front();
    }
}

TEST(ReportUsageTest, NamesEveryOptionAndEndsWithALineEnd) {
    const std::string usage = ReportUsage();
    // The placeholders are part of the searched text, so renaming one in the usage fails the test
    // as well.
    for (const char* option :
         {"--mcount <M>", "--tests <N>", "--seed <S>", "--alpha <TEXT>", "--no-check",
          "--separator <C>", "--output <FILE>", "--help", "--version", "--verify", "[FILE...]"}) {
        EXPECT_NE(usage.find(option), std::string_view::npos) << option;
    }
    EXPECT_TRUE(usage.starts_with("Usage: orvenna-report ")) << usage;
    EXPECT_TRUE(usage.ends_with("\n"));
}

} // namespace
} // namespace orvenna
