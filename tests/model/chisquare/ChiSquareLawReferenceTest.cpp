// The chi-square law against mpmath's values at 60 digits
// (tests/model/reference/chi_square_reference.py writes the fixtures): relative error below
// 1e-12 wherever the true value is above 1e-300, and below that an absolute error under 1e-312,
// that is, a gradual underflow rather than a wrong small number.

#include "model/chisquare/ChiSquareLaw.h"
#include "tests/model/FixtureTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <map>
#include <string>

namespace orvenna {
namespace {

using testing_support::FixtureRow;
using testing_support::ParseDouble;
using testing_support::ReadFixtureRows;

constexpr double kRelativeTolerance = 1e-12;
constexpr double kSmallestChecked = 1e-300;
constexpr double kUnderflowTolerance = 1e-312;

const std::string kFixtures = ORVENNA_MODEL_FIXTURES;

// The largest relative error seen for each r, printed at the end of a test to show the margin.
class WorstErrors {
public:
    explicit WorstErrors(std::string what) : what_(std::move(what)) {}
    void Note(int r, double error) { worst_[r] = std::max(worst_[r], error); }
    ~WorstErrors() {
        for (const auto& [r, error] : worst_) {
            std::printf("%s, r = %d: largest relative error %.3g\n", what_.c_str(), r, error);
        }
    }

private:
    std::string what_;
    std::map<int, double> worst_;
};

// Checks one value against the reference and returns its relative error (0 where the value is
// checked absolutely).
double ExpectClose(const char* what, const FixtureRow& row, double actual, double expected) {
    const std::string where = std::string(what) + " on line " + std::to_string(row.line) +
                              ": r = " + row.fields[0] + ", at " + row.fields[1];
    if (std::isinf(expected)) {
        EXPECT_EQ(actual, expected) << where;
        return 0;
    }
    if (expected <= kSmallestChecked) {
        EXPECT_LE(std::fabs(actual - expected), kUnderflowTolerance)
            << where << ": got " << actual << ", mpmath " << expected;
        EXPECT_GE(actual, 0.0) << where;
        return 0;
    }
    const double error = std::fabs(actual - expected) / expected;
    EXPECT_LE(error, kRelativeTolerance)
        << where << std::setprecision(17) << ": got " << actual << ", mpmath " << expected;
    return error;
}

TEST(ChiSquareLawReferenceTest, SurvivalAndDensityAgreeWithMpmath) {
    const auto rows = ReadFixtureRows(kFixtures + "/chi_square_reference.tsv");
    ASSERT_GT(rows.size(), 3000u) << "the fixture is missing or cut short";
    WorstErrors survivalErrors("survival");
    WorstErrors densityErrors("density");
    for (const FixtureRow& row : rows) {
        ASSERT_EQ(row.fields.size(), 4u) << "line " << row.line;
        const int r = std::stoi(row.fields[0]);
        const double x = ParseDouble(row.fields[1]);
        survivalErrors.Note(
            r, ExpectClose("survival", row, ChiSquareSurvival(r, x), ParseDouble(row.fields[2])));
        densityErrors.Note(
            r, ExpectClose("density", row, ChiSquareDensity(r, x), ParseDouble(row.fields[3])));
    }
}

TEST(ChiSquareLawReferenceTest, CriticalValuesAgreeWithMpmath) {
    const auto rows = ReadFixtureRows(kFixtures + "/chi_square_critical_reference.tsv");
    ASSERT_GT(rows.size(), 300u) << "the fixture is missing or cut short";
    WorstErrors errors("critical value");
    for (const FixtureRow& row : rows) {
        ASSERT_EQ(row.fields.size(), 3u) << "line " << row.line;
        const int r = std::stoi(row.fields[0]);
        const double alpha = ParseDouble(row.fields[1]);
        errors.Note(r, ExpectClose("critical value", row, ChiSquareCritical(r, alpha),
                                   ParseDouble(row.fields[2])));
    }
}

} // namespace
} // namespace orvenna
