/*
 * Checks which SIMD paths the processor offers, how their names read back, and how the active path
 * is set, refused and handed to new engines and tallies. The active path is shared state, so the
 * tests either change it through a scoped guard or confirm that a refusal left it alone.
 */
#include "model/draws/ActiveSimdPath.h"
#include "model/draws/BulkMt19937.h"
#include "model/draws/DrawCounting.h"

#include "tests/model/draws/SimdPathsUnderTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvenna {
namespace {

constexpr SimdPath kEveryPath[] = {SimdPath::kScalar, SimdPath::kSse2, SimdPath::kAvx2,
                                   SimdPath::kNeon, SimdPath::kSimd128};

// What this processor must offer, so that no path's tests are skipped unnoticed.
TEST(SimdPathTest, EveryPathThisProcessorRunsIsAvailable) {
    EXPECT_TRUE(IsAvailable(SimdPath::kScalar));
#if defined(__x86_64__)
    EXPECT_TRUE(IsAvailable(SimdPath::kSse2));
    // SSE2 belongs to the x86-64 baseline but AVX2 is optional, so this is compared with what the
    // processor reports instead of being required.
    EXPECT_EQ(IsAvailable(SimdPath::kAvx2), __builtin_cpu_supports("avx2") != 0);
    EXPECT_FALSE(IsAvailable(SimdPath::kNeon));
#endif
#if defined(__aarch64__)
    EXPECT_TRUE(IsAvailable(SimdPath::kNeon));
    EXPECT_FALSE(IsAvailable(SimdPath::kSse2));
    EXPECT_FALSE(IsAvailable(SimdPath::kAvx2));
#endif
    EXPECT_FALSE(IsAvailable(SimdPath::kSimd128));
    const std::vector<SimdPath> available = AvailableSimdPaths();
    ASSERT_FALSE(available.empty());
    EXPECT_EQ(available.front(), SimdPath::kScalar);
    EXPECT_TRUE(IsAvailable(BestSimdPath()));
}

TEST(SimdPathTest, NamesReadBack) {
    for (const SimdPath path : kEveryPath) {
        EXPECT_EQ(SimdPathNamed(NameOf(path)), path) << NameOf(path);
    }
    // Names are matched by case: only the spelling NameOf gives, such as avx2, reads back.
    EXPECT_EQ(SimdPathNamed("AVX2"), std::nullopt);
    EXPECT_EQ(SimdPathNamed(""), std::nullopt);
}

TEST(SimdPathTest, AnUnavailablePathIsRefusedAndFallsBackToScalar) {
    for (const SimdPath path : kEveryPath) {
        if (IsAvailable(path)) {
            continue;
        }
        const SimdPath before = ActiveSimdPath();
        EXPECT_FALSE(SetActiveSimdPath(path)) << NameOf(path);
        EXPECT_EQ(ActiveSimdPath(), before);
        // Naming an unavailable path does not fail construction; the engine or tally is built and
        // reports the scalar path instead.
        EXPECT_EQ(BulkMt19937(1u, path).Path(), SimdPath::kScalar) << NameOf(path);
        EXPECT_EQ(DrawTally(DrawClassifier({}), path).Path(), SimdPath::kScalar) << NameOf(path);
    }
}

TEST(SimdPathTest, NewEnginesTakeTheActivePath) {
    for (const SimdPath path : AvailableSimdPaths()) {
        // Declared inside the loop so that the earlier path is restored before the next one is
        // set.
        const testing_support::ScopedActivePath use(path);
        EXPECT_EQ(ActiveSimdPath(), path);
        EXPECT_EQ(BulkMt19937(1u).Path(), path);
        EXPECT_EQ(DrawTally(DrawClassifier({})).Path(), path);
    }
}

// Run by ctest in a process of its own with ORVENNA_SIMD set (tests/model/CMakeLists.txt): the
// variable is read once, when a path is first asked for.
TEST(SimdPathEnvironmentTest, TheNamedPathIsActive) {
    const char* name = std::getenv("ORVENNA_SIMD");
    if (name == nullptr) {
        GTEST_SKIP() << "ORVENNA_SIMD is not set";
    }
    const std::optional<SimdPath> named = SimdPathNamed(name);
    // Stops the test on an unknown name, because the next check dereferences the optional.
    ASSERT_TRUE(named.has_value()) << name;
    EXPECT_EQ(ActiveSimdPath(), *named);
}

} // namespace
} // namespace orvenna
