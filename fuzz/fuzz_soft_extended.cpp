// Feeds the software extended type and the x87 the same operands, as raw 80-bit encodings,
// and compares every bit of the sum, difference, product and quotient, of the conversion to
// double and from double and integers, of floor and abs, and the answers of the comparisons.
// Builds only where long double is the x87 format.

#include "model/extended/SoftExtended.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64, "the reference is the x87's long double");

namespace {

using orvenna::SoftExtended;

struct Operand {
    SoftExtended soft;
    long double x87;
};

Operand MakeOperand(FuzzedDataProvider& input) {
    const auto significand = input.ConsumeIntegral<std::uint64_t>();
    const auto signExponent = input.ConsumeIntegral<std::uint16_t>();
    Operand operand{SoftExtended::FromBits(signExponent, significand), 0};
    std::memcpy(&operand.x87, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&operand.x87) + 8, &signExponent, 2);
    return operand;
}

// The operands of the input being run, printed with a failure.
SoftExtended currentA;
SoftExtended currentB;

[[noreturn]] void Fail() {
    std::fprintf(stderr, "operands {%04x %016llx} and {%04x %016llx}\n", currentA.SignExponent(),
                 static_cast<unsigned long long>(currentA.Significand()), currentB.SignExponent(),
                 static_cast<unsigned long long>(currentB.Significand()));
    std::abort();
}

void ExpectSame(const char* what, const SoftExtended& soft, long double x87) {
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, &x87, 8);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x87) + 8, 2);
    if (soft.Significand() != significand || soft.SignExponent() != signExponent) {
        std::fprintf(stderr, "%s: software {%04x %016llx}, x87 {%04x %016llx}\n", what,
                     soft.SignExponent(), static_cast<unsigned long long>(soft.Significand()),
                     signExponent, static_cast<unsigned long long>(significand));
        Fail();
    }
}

void ExpectSameAnswer(const char* what, bool soft, bool x87) {
    if (soft != x87) {
        std::fprintf(stderr, "%s: software %d, x87 %d\n", what, soft, x87);
        Fail();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Operand a = MakeOperand(input);
    const Operand b = MakeOperand(input);
    currentA = a.soft;
    currentB = b.soft;
    ExpectSame("sum", a.soft + b.soft, a.x87 + b.x87);
    ExpectSame("difference", a.soft - b.soft, a.x87 - b.x87);
    ExpectSame("product", a.soft * b.soft, a.x87 * b.x87);
    ExpectSame("quotient", a.soft / b.soft, a.x87 / b.x87);
    ExpectSameAnswer("a < b", a.soft < b.soft, a.x87 < b.x87);
    ExpectSameAnswer("a == b", a.soft == b.soft, a.x87 == b.x87);
    ExpectSameAnswer("a <= b", a.soft <= b.soft, a.x87 <= b.x87);
    ExpectSame("abs", Abs(a.soft), std::fabs(a.x87));
    // The C library's floor need not keep a NaN's bits; it must keep it a NaN.
    if (a.soft.IsNaN()) {
        ExpectSameAnswer("floor of a NaN", Floor(a.soft).IsNaN(), std::isnan(std::floor(a.x87)));
    } else {
        ExpectSame("floor", Floor(a.soft), std::floor(a.x87));
    }
    const double softDouble = a.soft.ToDouble();
    const double x87Double = static_cast<double>(a.x87);
    if (std::memcmp(&softDouble, &x87Double, sizeof softDouble) != 0) {
        std::fprintf(stderr, "to double: software %a, x87 %a\n", softDouble, x87Double);
        Fail();
    }
    const auto integer = input.ConsumeIntegral<long long>();
    ExpectSame("from integer", SoftExtended(integer), static_cast<long double>(integer));
    const auto doubleBits = input.ConsumeIntegral<std::uint64_t>();
    double fromBits = 0;
    std::memcpy(&fromBits, &doubleBits, sizeof fromBits);
    ExpectSame("from double", SoftExtended(fromBits), static_cast<long double>(fromBits));
    return 0;
}
