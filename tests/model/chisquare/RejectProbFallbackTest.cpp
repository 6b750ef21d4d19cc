#include "model/chisquare/RejectProb.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace orvenna {
namespace {

// The window sets the C locale from the system's, so the C library's decimal point may be a
// comma while the text uses a point, or the other way round. The reader must not depend on it.
class CommaLocaleTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = std::setlocale(LC_NUMERIC, nullptr);
        if (std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") == nullptr) {
            GTEST_SKIP() << "no ru_RU.UTF-8 locale here";
        }
        ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_F(CommaLocaleTest, ReadsEitherSeparatorWhateverTheCLibrarysPoint) {
    const struct {
        const char* text;
        const char* separator;
        double a;
    } cases[] = {
        {"0.25", ".", 0.25},     {"0,25", ",", 0.25},
        {"1,5e-1", ",", 0.15},   {"0.1000000000000000055511151231257827", ".", 0.1},
        {"1E-310", ",", 1e-310},
    };
    for (const auto& c : cases) {
        const RejectProb result = ReadRejectProb(c.text, c.separator);
        EXPECT_EQ(result.a, c.a) << c.text;
        EXPECT_EQ(result.message, "") << c.text;
    }
}

} // namespace
} // namespace orvenna
