/*
 * Checks that a page address is read from a query string and written back as a link without loss.
 * The table of cases covers reading: a value that is refused is left empty and the others still
 * count. The last test covers writing, by making a link, reading its query and comparing the two
 * addresses whole.
 */
#include "lab/session/PageAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace orvenna {
namespace {

struct AddressCase {
    const char* name;
    const char* query;
    PageAddress expected;
};

// GoogleTest finds this by the type's namespace and prints the case name on failure.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

class PageAddressTest : public testing::TestWithParam<AddressCase> {};

// Fields are compared one by one, so a failure tells which one was read wrongly.
TEST_P(PageAddressTest, ReadsWhatTheLinkAsksFor) {
    const AddressCase& c = GetParam();
    const PageAddress address = ReadPageAddress(c.query);
    EXPECT_EQ(address.seed, c.expected.seed);
    EXPECT_EQ(address.mCount, c.expected.mCount);
    EXPECT_EQ(address.testCount, c.expected.testCount);
    EXPECT_EQ(address.rejectText, c.expected.rejectText);
    EXPECT_EQ(address.chartMode, c.expected.chartMode);
    EXPECT_EQ(address.autoCheck, c.expected.autoCheck);
    EXPECT_EQ(address.language, c.expected.language);
    EXPECT_EQ(address.drawsBefore, c.expected.drawsBefore);
    EXPECT_EQ(address.run, c.expected.run);
    EXPECT_EQ(address.check, c.expected.check);
    EXPECT_EQ(address.name, c.expected.name);
}

// An empty optional means that the link does not ask for the value or that it was refused; the
// reader gives the same result for both.
PageAddress Variant(std::optional<std::uint32_t> seed, std::optional<std::int32_t> m,
                    std::optional<std::int32_t> n, std::optional<std::string> name = {}) {
    PageAddress address;
    address.seed = seed;
    address.mCount = m;
    address.testCount = n;
    address.name = std::move(name);
    return address;
}

// The fixed values mirror the queries of the experiment cases: seed=5, m=30, n=1000, a=0,05,
// mode=functions, auto=0 and lang=en. The arguments are the parts that depend on each other:
// without accepted draws there is no run, and without a run no check.
PageAddress Experiment(std::optional<std::uint64_t> draws, bool run, bool check) {
    PageAddress address = Variant(5u, 30, 1000);
    address.rejectText = "0,05";
    address.chartMode = ChartMode::DistributionFunctions;
    address.autoCheck = false;
    address.language = "en";
    address.drawsBefore = draws;
    address.run = run;
    address.check = check;
    return address;
}

// The limits are tried from both sides: seed 4294967295 is the largest 32-bit value and is read,
// while 4294967296 is refused. A number must be readable to its end, so "1e1" is refused and "007"
// is 7. In "50%25+%G1%" the escape %25 gives a percent sign and the plus a blank, while %G1 and
// the last % stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageAddressTest,
    testing::Values(
        AddressCase{"Nothing", "", {}},
        AddressCase{"ATeachersLink", "?seed=12&m=30&n=1000&name=%D0%98%D0%B2%D0%B0%D0%BD+P",
                    Variant(12u, 30, 1000, "Иван P")},
        AddressCase{"WithoutTheQuestionMark", "seed=4294967295",
                    Variant(4294967295u, std::nullopt, std::nullopt)},
        // What the lab refuses is left out, as if not asked for.
        AddressCase{"OutOfRange", "?seed=4294967296&m=96&n=-1", {}},
        AddressCase{"NotNumbers", "?seed=x&m=1e1&n=007", Variant(std::nullopt, std::nullopt, 7)},
        AddressCase{"TheFirstOfTwo", "?m=5&m=6&name=a&name=b",
                    Variant(std::nullopt, 5, std::nullopt, "a")},
        AddressCase{"ABrokenEscapeStandsForItself", "?name=50%25+%G1%",
                    Variant(std::nullopt, std::nullopt, std::nullopt, "50% %G1%")},
        AddressCase{"AnEmptyNameIsNone", "?name=&n=0", Variant(std::nullopt, std::nullopt, 0)},
        AddressCase{"AnExperiment",
                    "?seed=5&m=30&n=1000&a=0%2C05&mode=functions&auto=0&lang=en&draws=123456&run="
                    "1&check=1",
                    Experiment(123456u, true, true)},
        AddressCase{"ARunUnchecked",
                    "?seed=5&m=30&n=1000&a=0,05&mode=functions&auto=0&lang=en&draws=0&run=1",
                    Experiment(0u, true, false)},
        // A run from another place than the one named would be another run.
        AddressCase{"DrawsRefusedTakeTheRunAway",
                    "?seed=5&m=30&n=1000&a=0,05&mode=functions&auto=0&lang=en&draws=10000000001&"
                    "run=1&check=1",
                    Experiment(std::nullopt, false, false)},
        AddressCase{"DrawsThatAreNoNumber",
                    "?seed=5&m=30&n=1000&a=0,05&mode=functions&auto=0&lang=en&draws=-5&run=1",
                    Experiment(std::nullopt, false, false)},
        AddressCase{"ACheckWithoutItsRun",
                    "?seed=5&m=30&n=1000&a=0,05&mode=functions&auto=0&lang=en&check=1",
                    Experiment(std::nullopt, false, false)},
        AddressCase{"UnknownWordsAreLeftOut", "?mode=bars&auto=yes&lang=de&run=2&a=", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A link reads back as it was made, whatever the texts hold, and holds nothing a link may not.
TEST(PageAddressTest, ALinkReadsBackAsItWasMade) {
    // The texts hold letters outside ASCII and the characters that have a meaning in a query. An
    // ampersand left as it is would end the name early, and a plus would come back as a blank.
    for (const std::string text : {"Иванов Пётр", "Smith, John & Co", "a+b=c?d#e", "~-._"}) {
        for (const bool experiment : {false, true}) {
            // Values at the edge of what is accepted: the greatest number of earlier draws, M =
            // 95, where 96 is refused, and N = 0, which must be written and not taken for absent.
            PageAddress address =
                experiment ? Experiment(kMaxDrawsBefore, true, true) : Variant(3570525885u, 95, 0);
            address.name = text;
            if (experiment) {
                address.rejectText = text;
            }
            const std::string link = PageLink("orvenna.html", address);
            ASSERT_EQ(link.rfind("orvenna.html?seed=", 0), 0u) << link;
            // The search starts at the question mark, so it covers the query and not the page
            // name.
            EXPECT_EQ(link.find_first_of(" ,#", link.find('?')), std::string::npos) << link;
            EXPECT_EQ(ReadPageAddress(link.substr(link.find('?'))), address) << link;
        }
    }
    // An address that asks for nothing adds no query, not even the question mark.
    EXPECT_EQ(PageLink("p.html", {}), "p.html");
}

} // namespace
} // namespace orvenna
