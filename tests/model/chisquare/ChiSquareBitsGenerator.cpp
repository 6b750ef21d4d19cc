// Writes tests/model/fixtures/chi_square_bits.tsv: the bits of the chi-square law's results on
// a fixed grid of inputs, as the x86-64 build computes them with the x87's long double. The
// file is no reference of accuracy (chi_square_reference.tsv is); it pins the bits, so that the
// soft, aarch64 and WebAssembly builds are seen to give the very same ones. Run it again only
// when a change to the law's arithmetic is meant to change them:
//
//   build/<preset>/tests/model/chi_square_bits_generator > tests/model/fixtures/chi_square_bits.tsv

#include "model/chisquare/ChiSquareLaw.h"
#include "model/extended/Extended.h"

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

static_assert(ORVENNA_HARDWARE_EXTENDED, "the fixture is made with the x87's long double");

namespace {

std::uint64_t BitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void Row(const char* function, int r, double input, double result) {
    std::printf("%s\t%d\t%016" PRIx64 "\t%016" PRIx64 "\t%.17g\t%.17g\n", function, r,
                BitsOf(input), BitsOf(result), input, result);
}

// The doubles in [0, 1) from the generator's 53 top bits: the grid's own, fixed by the seed
// and the shift, whatever the standard library's distributions do.
double Unit(std::mt19937_64& random) {
    return static_cast<double>(random() >> 11) * 0x1p-53;
}

std::vector<double> XGrid(int r, std::mt19937_64& random) {
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {0.0,    -0.0,     -1.0,  -infinity, DBL_TRUE_MIN, 1e-310,
                              1e-300, 1e-10,    0.5,   1.0,       2.0,          3.0,
                              10.0,   30.0,     100.0, 1000.0,    1400.0,       1500.0,
                              2e4,    2.0001e4, 1e300, DBL_MAX,   infinity,     std::nan("")};
    // Where the formulas change: y = x/2 at r/2, at 3 (erfc by its continued fraction) and at
    // 10000 (everything negligible).
    for (const double border : {static_cast<double>(r), 6.0, 2e4}) {
        xs.insert(xs.end(), {std::nextafter(border, 0.0), border, std::nextafter(border, 1e9)});
    }
    for (int k = -200; k <= 88; k += 6) {
        xs.push_back(std::exp2(k / 8.0));
    }
    for (int i = 0; i < 40; ++i) {
        xs.push_back(60 * Unit(random));
        xs.push_back(1600 * Unit(random));
    }
    return xs;
}

std::vector<double> AlphaGrid(std::mt19937_64& random) {
    std::vector<double> alphas = {
        0.1, 0.05,  0.01,        0.001,  0.0271828, 0.5,          std::nextafter(0.5, 1.0),
        0.9, 0.999, 1 - 0x1p-53, 1e-300, DBL_MIN,   DBL_TRUE_MIN, 0.0,
        1.0, -0.1,  std::nan("")};
    for (int i = 0; i < 30; ++i) {
        alphas.push_back(Unit(random));
        alphas.push_back(std::exp2(-1074 * Unit(random)));
    }
    return alphas;
}

} // namespace

int main() {
    std::puts("# The chi-square law's results, bit for bit, as the x86-64 build computes them with "
              "the x87's long double:");
    std::puts("# a fixture of sameness across builds, not of accuracy (chi_square_reference.tsv "
              "is that).");
    std::puts("# Made by tests/model/ChiSquareBitsGenerator.cpp:");
    std::puts("#   build/<preset>/tests/model/chi_square_bits_generator > "
              "tests/model/fixtures/chi_square_bits.tsv");
    std::puts("# function\tr\tinput bits\tresult bits\tinput\tresult (the last two for reading)");
    std::mt19937_64 random(20240611u);
    for (const int r : {1, 2, 3, 4, 5, 10, 31, 100}) {
        for (const double x : XGrid(r, random)) {
            Row("survival", r, x, orvenna::ChiSquareSurvival(r, x));
            Row("density", r, x, orvenna::ChiSquareDensity(r, x));
        }
        for (const double alpha : AlphaGrid(random)) {
            Row("critical", r, alpha, orvenna::ChiSquareCritical(r, alpha));
        }
    }
    // Degrees of freedom outside 1..100.
    for (const int r : {0, -1, 101}) {
        Row("survival", r, 2.0, orvenna::ChiSquareSurvival(r, 2.0));
        Row("density", r, 2.0, orvenna::ChiSquareDensity(r, 2.0));
        Row("critical", r, 0.05, orvenna::ChiSquareCritical(r, 0.05));
    }
    return 0;
}
