// The chi-square law gives the same bits in every build: the fixture holds what the x86-64 build
// computes with the x87's long double on a fixed grid (ChiSquareBitsGenerator.cpp made it; it
// is no reference of accuracy). Here the build's own Extended must give each bit again, and
// where the x87 is at hand, SoftExtended too, so that the debug build alone already compares
// the two types.

#include "model/chisquare/ChiSquareLaw.h"
#include "model/chisquare/ChiSquareLawIn.h"
#include "tests/model/FixtureTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace orvenna {
namespace {

using testing_support::FixtureRow;
using testing_support::ParseHexBits;
using testing_support::ReadFixtureRows;

double FromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint64_t BitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

using LawFunction = double (*)(int, double);

struct LawFunctions {
    LawFunction survival;
    LawFunction density;
    LawFunction critical;
};

// Compares every row's result bits; stops reporting after a few, as one fault shows in many.
void ExpectTheFixturesBits(const char* type, const LawFunctions& law) {
    const auto rows = ReadFixtureRows(std::string(ORVENNA_MODEL_FIXTURES) + "/chi_square_bits.tsv");
    ASSERT_GT(rows.size(), 2000u) << "the fixture is missing or cut short";
    int differences = 0;
    for (const FixtureRow& row : rows) {
        ASSERT_GE(row.fields.size(), 4u) << "line " << row.line;
        const std::string& name = row.fields[0];
        const LawFunction function = name == "survival"   ? law.survival
                                     : name == "density"  ? law.density
                                     : name == "critical" ? law.critical
                                                          : nullptr;
        ASSERT_NE(function, nullptr) << "line " << row.line << ": no function '" << name << "'";
        const int r = std::stoi(row.fields[1]);
        const double input = FromBits(ParseHexBits(row.fields[2]));
        const std::uint64_t expected = ParseHexBits(row.fields[3]);
        const std::uint64_t actual = BitsOf(function(r, input));
        if (actual != expected && ++differences <= 20) {
            ADD_FAILURE() << type << ", line " << row.line << ": " << name << "(" << r << ", "
                          << row.fields[4] << ") has bits " << std::hex << actual << ", the x87 "
                          << expected;
        }
    }
    EXPECT_EQ(differences, 0) << type << ": rows whose bits differ";
}

TEST(ChiSquareLawBitsTest, ThisBuildsExtendedGivesTheX87sBits) {
    ExpectTheFixturesBits("Extended", {ChiSquareSurvival, ChiSquareDensity, ChiSquareCritical});
}

#if ORVENNA_X87_LONG_DOUBLE
TEST(ChiSquareLawBitsTest, SoftExtendedGivesTheX87sBits) {
    using Soft = ChiSquareLawIn<SoftExtended>;
    ExpectTheFixturesBits("SoftExtended", {Soft::Survival, Soft::Density, Soft::Critical});
}
#endif

} // namespace
} // namespace orvenna
