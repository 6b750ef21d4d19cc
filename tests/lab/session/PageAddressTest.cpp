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
    std::optional<std::uint32_t> seed;
    std::optional<std::int32_t> m;
    std::optional<std::int32_t> n;
    std::optional<std::string> student;
};

void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

class PageAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(PageAddressTest, ReadsWhatTheLinkAsksFor) {
    const AddressCase& c = GetParam();
    const PageAddress address = ReadPageAddress(c.query);
    EXPECT_EQ(address.seed, c.seed);
    EXPECT_EQ(address.mCount, c.m);
    EXPECT_EQ(address.testCount, c.n);
    EXPECT_EQ(address.name, c.student);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageAddressTest,
    testing::Values(
        AddressCase{"Nothing", "", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        AddressCase{"ATeachersLink", "?seed=12&m=30&n=1000&name=%D0%98%D0%B2%D0%B0%D0%BD+P", 12u,
                    30, 1000, "Иван P"},
        AddressCase{"WithoutTheQuestionMark", "seed=4294967295&lang=en", 4294967295u, std::nullopt,
                    std::nullopt, std::nullopt},
        // What the lab refuses is left out, as if not asked for.
        AddressCase{"OutOfRange", "?seed=4294967296&m=96&n=-1", std::nullopt, std::nullopt,
                    std::nullopt, std::nullopt},
        AddressCase{"NotNumbers", "?seed=x&m=1e1&n=007", std::nullopt, std::nullopt, 7,
                    std::nullopt},
        AddressCase{"TheFirstOfTwo", "?m=5&m=6&name=a&name=b", std::nullopt, 5, std::nullopt, "a"},
        AddressCase{"ABrokenEscapeStandsForItself", "?name=50%25+%G1%", std::nullopt, std::nullopt,
                    std::nullopt, "50% %G1%"},
        AddressCase{"AnEmptyNameIsNone", "?name=&n=0", std::nullopt, std::nullopt, 0,
                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A link made for a student reads back as made, whatever the name holds.
TEST(PageAddressTest, ALinkReadsBackAsItWasMade) {
    for (const std::string name : {"Иванов Пётр", "Smith, John & Co", "a+b=c?d#e", "~-._"}) {
        const std::string link = PageLink("orvenna.html", 3570525885u, 95, 0, name);
        ASSERT_EQ(link.rfind("orvenna.html?", 0), 0u) << link;
        EXPECT_EQ(link.find_first_of(" ,&#", link.find("name=")), std::string::npos) << link;
        const PageAddress address = ReadPageAddress(link.substr(link.find('?')));
        EXPECT_EQ(address.seed, 3570525885u);
        EXPECT_EQ(address.mCount, 95);
        EXPECT_EQ(address.testCount, 0);
        EXPECT_EQ(address.name, name);
    }
}

} // namespace
} // namespace orvenna
