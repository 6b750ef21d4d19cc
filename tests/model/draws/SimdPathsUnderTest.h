#pragma once

#include "model/draws/ActiveSimdPath.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvenna {

// A failing case names its path rather than the enum's bytes.
inline void PrintTo(SimdPath path, std::ostream* out) {
    *out << NameOf(path);
}

} // namespace orvenna

namespace orvenna::testing_support {

// Names a parameterised test after its path: .../avx2.
inline std::string PathName(const testing::TestParamInfo<SimdPath>& info) {
    return std::string(NameOf(info.param));
}

// Makes `path` the one runs take, and restores the earlier one at the end of the scope.
class ScopedActivePath {
public:
    explicit ScopedActivePath(SimdPath path) : earlier_(ActiveSimdPath()) {
        EXPECT_TRUE(SetActiveSimdPath(path)) << NameOf(path);
    }
    ~ScopedActivePath() { SetActiveSimdPath(earlier_); }
    ScopedActivePath(const ScopedActivePath&) = delete;
    ScopedActivePath& operator=(const ScopedActivePath&) = delete;

private:
    SimdPath earlier_;
};

} // namespace orvenna::testing_support
