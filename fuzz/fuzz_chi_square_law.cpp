// Feeds the chi-square law degrees of freedom from 1 to 5 and arbitrary doubles, and holds it
// to what any input must give: the survival within [0, 1] and never rising with x, the density
// never negative, the survival at the critical value equal to alpha up to what rounding can
// move it, and the x87's long double and SoftExtended giving every result to the same bit.
// Builds only where long double is the x87 format.
//
// The input, read from the front (missing bytes are 0), so that seeds are easy to write:
//   byte 0          r - 1, modulo 5
//   byte 1          how x is read: 0 its 64 bits as they are, 1 a fraction of 60, 2 of 2000
//   bytes 2..9      x (little-endian)
//   bytes 10..13    how many doubles above x the second point lies, modulo 2^20, plus 1
//   byte 14         how alpha is read: even its 64 bits (taken only inside (0, 1)), odd a
//                   fraction of 1
//   bytes 15..22    alpha

#include "fuzz/InputBytes.h"
#include "model/chisquare/ChiSquareLawIn.h"

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static_assert(ORVENNA_X87_LONG_DOUBLE, "the reference is the x87's long double");

namespace {

using Hardware = orvenna::ChiSquareLawIn<long double>;
using Software = orvenna::ChiSquareLawIn<orvenna::SoftExtended>;

using Input = orvenna::fuzzing::InputBytes;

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

// A double in [0, 1) from the top 53 of 64 bits.
double Fraction(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

[[noreturn]] void Fail(const char* what, int r, double input, double result) {
    std::fprintf(stderr, "%s: r = %d, input %a (bits %016" PRIx64 "), result %a\n", what, r, input,
                 BitsOf(input), result);
    std::abort();
}

// Both types' results must be one double, bit for bit; that double is returned.
template <typename Function>
double Same(const char* what, Function hardware, Function software, int r, double input) {
    const double x87 = hardware(r, input);
    const double soft = software(r, input);
    if (BitsOf(x87) != BitsOf(soft)) {
        std::fprintf(stderr, "%s: x87 %a, software %a\n", what, x87, soft);
        Fail(what, r, input, x87);
    }
    return x87;
}

double Survival(int r, double x) {
    return Same("survival", Hardware::Survival, Software::Survival, r, x);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const int r = static_cast<int>(input.Take(1) % 5) + 1;
    const auto xMode = input.Take(1) % 3;
    const std::uint64_t xBits = input.Take(8);
    const double x = xMode == 0 ? FromBits(xBits) : Fraction(xBits) * (xMode == 1 ? 60 : 2000);
    const auto ulpsAbove = static_cast<std::int64_t>(input.Take(4) % (1u << 20)) + 1;
    const bool alphaAsFraction = input.Take(1) % 2 != 0;
    const std::uint64_t alphaBits = input.Take(8);

    const double survival = Survival(r, x);
    if (std::isnan(x) != std::isnan(survival) || survival < 0 || survival > 1) {
        Fail("survival outside [0, 1]", r, x, survival);
    }
    const double density = Same("density", Hardware::Density, Software::Density, r, x);
    if (std::isnan(x) != std::isnan(density) || density < 0) {
        Fail("density negative", r, x, density);
    }
    if (x >= 0 && x < DBL_MAX) {
        const double further = std::fmin(FromBits(BitsOf(x) + ulpsAbove), DBL_MAX);
        const double survivalFurther = Survival(r, further);
        if (survivalFurther > survival) {
            std::fprintf(stderr, "the survival rises from %a at %a\n", survival, x);
            Fail("survival rising", r, further, survivalFurther);
        }
    }

    const double rawAlpha = FromBits(alphaBits);
    const double alpha = alphaAsFraction                ? Fraction(alphaBits)
                         : rawAlpha > 0 && rawAlpha < 1 ? rawAlpha
                                                        : 0.05;
    if (alpha <= 0) {
        return 0;
    }
    const double critical = Same("critical", Hardware::Critical, Software::Critical, r, alpha);
    if (!(critical >= 0 && critical < DBL_MAX)) {
        Fail("critical value not finite", r, alpha, critical);
    }
    // Rounding the critical value to a double moves the survival by up to the density times
    // half its last place; the survival itself may be off by a last place of alpha.
    const double back = Survival(r, critical);
    const double allowed =
        alpha * 0x1p-51 + Hardware::Density(r, critical) * critical * 0x1p-52 + 2 * DBL_TRUE_MIN;
    if (std::fabs(back - alpha) > allowed) {
        std::fprintf(stderr, "the survival at the critical value %a is %a\n", critical, back);
        Fail("critical value off", r, alpha, critical);
    }
    return 0;
}
