#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

// Operands for comparing two implementations of the extended format bit for bit.
namespace orvenna::testing_support {

struct ExtendedBits {
    std::uint16_t signExponent;
    std::uint64_t significand;
    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const ExtendedBits& bits) {
    const auto flags = out.flags();
    out << std::hex << "{0x" << bits.signExponent << ", 0x" << bits.significand << '}';
    out.flags(flags);
    return out;
}

inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

enum class OperandKind {
    ProgramRange, // what a run meets: probabilities, their sums, counts, factorial products
    WholeFormat,  // any finite encoding the x87 accepts, subnormals included
};

// A valid encoding: the integer bit is set exactly when the exponent is not 0.
inline ExtendedBits Encoded(bool negative, int biasedExponent, std::uint64_t significand) {
    significand = biasedExponent == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent), significand};
}

inline ExtendedBits RandomOperand(std::mt19937_64& random, OperandKind kind) {
    const std::uint64_t bits = random();
    const bool negative = (bits & 1) != 0;
    if (kind == OperandKind::WholeFormat) {
        return Encoded(negative, static_cast<int>((bits >> 1) % 0x7fff), random());
    }
    switch ((bits >> 1) % 4) {
    case 0: { // a double in [0, 1), as the probabilities are
        const std::uint64_t fraction = random() >> 11;
        const int exponent = 0x3fff - 1 - static_cast<int>((bits >> 3) % 40);
        return Encoded(false, exponent, fraction << 11);
    }
    case 1: { // a whole number up to 2^31, as counts and grid indices are
        const std::uint64_t whole = (random() >> 33) | 1;
        int top = 63;
        while ((whole >> top) == 0) {
            --top;
        }
        return Encoded(negative, 0x3fff + top, whole << (63 - top));
    }
    default: // any extended value from 2^-80 to 2^40: sums, quotients, products
        return Encoded(negative, 0x3fff - 80 + static_cast<int>((bits >> 3) % 121), random());
    }
}

// A pair of operands; one pair in four is two values close together, so that differences
// cancel and sums meet ties and carries.
inline std::pair<ExtendedBits, ExtendedBits> RandomPair(std::mt19937_64& random, OperandKind kind) {
    const ExtendedBits a = RandomOperand(random, kind);
    if (random() % 4 != 0) {
        return {a, RandomOperand(random, kind)};
    }
    const std::uint64_t change = random();
    const int lowBits = static_cast<int>(change % 64);
    const std::uint64_t mask = lowBits == 0 ? 0 : ~std::uint64_t{0} >> (64 - lowBits);
    ExtendedBits b = a;
    b.significand ^= (change >> 6) & mask;
    const int shift = static_cast<int>((change >> 62) % 3) - 1; // one binade down, same or up
    const int exponent = (a.signExponent & 0x7fff) + shift;
    if (exponent > 0 && exponent < 0x7fff) {
        b.signExponent = static_cast<std::uint16_t>((a.signExponent & 0x8000) | exponent);
    }
    return {a, Encoded((b.signExponent & 0x8000) != 0, b.signExponent & 0x7fff, b.significand)};
}

// The values at the edges of the format: zeros, the smallest subnormal and normal values, the
// largest finite one, values next to 1 and 2, infinities and NaNs.
inline std::vector<ExtendedBits> EdgeOperands() {
    std::vector<ExtendedBits> edges;
    for (const std::uint16_t sign : {std::uint16_t{0}, std::uint16_t{0x8000}}) {
        const auto add = [&](int exponent, std::uint64_t significand) {
            edges.push_back({static_cast<std::uint16_t>(sign | exponent), significand});
        };
        add(0, 0);
        add(0, 1);
        add(0, kIntegerBit - 1);
        add(1, kIntegerBit);
        add(1, ~std::uint64_t{0});
        add(0x7ffe, ~std::uint64_t{0});
        add(0x7ffe, kIntegerBit);
        add(0x3fff, kIntegerBit);
        add(0x3fff, kIntegerBit | 1);
        add(0x3ffe, ~std::uint64_t{0});
        add(0x4000, kIntegerBit);
        add(0x3fff - 64, kIntegerBit);
        add(0x3fff - 65, kIntegerBit | 1);
        add(0x7fff, kIntegerBit);                      // infinity
        add(0x7fff, kIntegerBit | (kIntegerBit >> 1)); // quiet NaN
        add(0x7fff, kIntegerBit | 0x1234);             // signalling NaN
        add(0x7fff, kIntegerBit | (kIntegerBit >> 1) | 7);
    }
    return edges;
}

} // namespace orvenna::testing_support
