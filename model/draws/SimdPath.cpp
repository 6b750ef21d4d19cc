/*
 * Converts instruction-set paths to and from their text names by scanning one shared table, so
 * both directions agree on every listed path.
 */
#include "model/draws/SimdPath.h"

#include <array>
#include <utility>

namespace orvenna {
namespace {

constexpr std::array<std::pair<SimdPath, std::string_view>, 5> kNames{{
    {SimdPath::kScalar, "scalar"},
    {SimdPath::kSse2, "sse2"},
    {SimdPath::kAvx2, "avx2"},
    {SimdPath::kNeon, "neon"},
    {SimdPath::kSimd128, "simd128"},
}};

} // namespace

std::string_view NameOf(SimdPath path) {
    for (const auto& [named, name] : kNames) {
        if (named == path) {
            return name;
        }
    }
    return "unknown";
}

std::optional<SimdPath> SimdPathNamed(std::string_view name) {
    for (const auto& [path, named] : kNames) {
        // The match is exact and case-sensitive: "AVX2", an empty string and NameOf's "unknown"
        // all give nullopt.
        if (named == name) {
            return path;
        }
    }
    return std::nullopt;
}

} // namespace orvenna
