/*
 * Holds the generator to std::mt19937 with the lowest bit of each output dropped, first through
 * single calls and then, on each available SIMD path, through fills mixed with single calls. The
 * reference engine advances in step with the generator, so one lost or repeated draw shifts the
 * comparisons after it.
 */
#include "model/draws/LotteryGenerator.h"

#include "tests/model/draws/SimdPathsUnderTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace orvenna {
namespace {

TEST(LotteryGeneratorTest, DrawsAreTheEngineOutputLessItsLowestBit) {
    // The standard fixes the 10000th output of a default-seeded mt19937: 4123659995.
    LotteryGenerator generator(5489u);
    std::uint32_t draw = 0;
    for (int i = 0; i < 10000; ++i) {
        draw = generator();
        ASSERT_LE(draw, LotteryGenerator::kMaxDraw);
    }
    EXPECT_EQ(draw, 4123659995u >> 1);
}

class LotteryGeneratorFillTest : public testing::TestWithParam<SimdPath> {};

// Fills and single draws in turn, against the standard engine one draw at a time.
TEST_P(LotteryGeneratorFillTest, FillsGiveTheDrawsCallsWould) {
    const testing_support::ScopedActivePath use(GetParam());
    LotteryGenerator generator(4294967295u);
    std::mt19937 reference(4294967295u);
    std::size_t position = 0;
    // The fill of 0 must consume nothing. 623 is one short of the engine's 624-word state and 1250
    // is two past twice that, so fills start and end inside a block.
    for (const std::size_t count : {0u, 1u, 4096u, 623u, 5u, 1250u, 100000u}) {
        std::vector<std::uint32_t> draws(count);
        generator.Fill(draws);
        for (const std::uint32_t draw : draws) {
            ASSERT_EQ(draw, reference() >> 1) << "draw " << position;
            ++position;
        }
        ASSERT_EQ(generator(), reference() >> 1) << "draw " << position;
        ++position;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, LotteryGeneratorFillTest, testing::ValuesIn(AvailableSimdPaths()),
                         testing_support::PathName);

} // namespace
} // namespace orvenna
