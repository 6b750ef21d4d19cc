#pragma once

#include "model/extended/ExtendedMath.h"

namespace orvenna {

// Both tails and the density of chi^2(r) at x > 0, in an extended type. With y = x/2 and
// a = r/2 the tails are the regularized incomplete gamma functions of shape a at y, which for a
// whole or half-whole a have closed forms:
//   r = 2k:      P(chi^2 > x) = e^-y (1 + y + y^2/2! + ... + y^(k-1)/(k-1)!)
//   r = 2k + 1:  P(chi^2 > x) = erfc(sqrt y) + c (s_0 + ... + s_(k-1)),
//                c = 2/sqrt(pi) e^-y sqrt(y),  s_j = (2y)^j / (1 * 3 * ... * (2j + 1)),
// and the same sums carried on without end give P(chi^2 <= x) (with erf(sqrt y) = c * sum of
// all s_j). Every sum has positive terms; the tail below 1/2 or so, which the other would give
// only as 1 minus itself, is always the one summed, so no digits are lost to cancellation.
template <typename Number> class ChiSquareTails {
    using Math = ExtendedMath<Number>;

public:
    struct Tails {
        Number upper; // P(chi^2 > x)
        Number lower; // P(chi^2 <= x)
    };

    // Beyond this y = x/2 the upper tail and the density are below 10^-4000 for every r up to
    // 100: 0 (and 1 for the lower tail) are then what any double would hold.
    static constexpr int kNegligibleFrom = 10000;

    // For 1 <= r <= 100 and finite x > 0.
    static Tails At(int r, const Number& x) {
        const Number y = x / 2;
        if (y > kNegligibleFrom) {
            return {0, 1};
        }
        const Number shape = Number(r) / 2;
        const Number decay = Math::Exp(-y);
        const int k = r / 2;
        Number head = 0;
        Number term = 1;
        if (r % 2 == 0) {
            for (int j = 0; j < k; ++j) {
                head += term;
                term = term * y / (j + 1);
            }
            if (y < shape) {
                const Number lower = decay * EvenTermsFrom(k, term, y);
                return {1 - lower, lower};
            }
            const Number upper = decay * head;
            return {upper, 1 - upper};
        }
        for (int j = 0; j < k; ++j) {
            head += term;
            term = term * (y + y) / (2 * j + 3);
        }
        const Number root = Math::Sqrt(y);
        const Number front = 2 * Math::InverseSqrtPi() * decay * root;
        if (y < shape) {
            const Number lower = front * OddTermsFrom(k, term, y);
            return {1 - lower, lower};
        }
        // erfc(sqrt y): from the series while it is above erfc(sqrt 3) = 0.014 (erf loses no
        // more than seven bits to the subtraction), from the continued fraction beyond.
        const Number complement = y < kContinuedFractionFrom
                                      ? 1 - front * (head + OddTermsFrom(k, term, y))
                                      : decay * root * Math::InverseSqrtPi() / ContinuedFraction(y);
        const Number upper = front * head + complement;
        return {upper, 1 - upper};
    }

    // The density (1/2) y^(a-1) e^-y / Gamma(a), for 1 <= r <= 100 and finite x > 0.
    static Number DensityAt(int r, const Number& x) {
        const Number y = x / 2;
        if (y > kNegligibleFrom) {
            return 0;
        }
        const Number decay = Math::Exp(-y);
        const int k = r / 2;
        if (r % 2 == 0) {
            Number density = decay / 2;
            for (int j = 1; j < k; ++j) {
                density = density * y / j;
            }
            return density;
        }
        // Gamma(k + 1/2) = sqrt(pi) (1 * 3 * ... * (2k - 1)) / 2^k.
        Number density = decay * Math::InverseSqrtPi() / (2 * Math::Sqrt(y));
        for (int j = 1; j <= k; ++j) {
            density = density * (y + y) / (2 * j - 1);
        }
        return density;
    }

private:
    static constexpr int kContinuedFractionFrom = 3;
    // Depth of the continued fraction: at y = 3 it is then within 1e-22 of erfc.
    static constexpr int kFractionDepth = 64;
    // A sum stops once a term is below 2^-70 of it; the terms then fall at least geometrically,
    // so what is left out stays below the last place. The limit only bounds the loop.
    static constexpr int kTermLimit = 4000;

    static bool Negligible(const Number& term, const Number& sum) {
        return term <= sum * Math::PowerOfTwo(-70);
    }

    // t_k + t_(k+1) + ..., t_j = y^j / j!, from t_k = first.
    static Number EvenTermsFrom(int k, Number term, const Number& y) {
        Number sum = term;
        for (int j = k; j < k + kTermLimit && !Negligible(term, sum); ++j) {
            term = term * y / (j + 1);
            sum += term;
        }
        return sum;
    }

    // s_k + s_(k+1) + ..., s_j = (2y)^j / (1 * 3 * ... * (2j + 1)), from s_k = first.
    static Number OddTermsFrom(int k, Number term, const Number& y) {
        Number sum = term;
        for (int j = k; j < k + kTermLimit && !Negligible(term, sum); ++j) {
            term = term * (y + y) / (2 * j + 3);
            sum += term;
        }
        return sum;
    }

    // Legendre's continued fraction for Gamma(1/2, y) = e^-y sqrt(y) / F, evaluated from its
    // far end: F = y + 1/2 - (1 * 1/2) / (y + 5/2 - (2 * 3/2) / (y + 9/2 - ...)). Every
    // coefficient is a whole number or a half, exact in any binary format.
    static Number ContinuedFraction(const Number& y) {
        Number fraction = y + (2 * kFractionDepth + 0.5);
        for (int n = kFractionDepth; n >= 1; --n) {
            fraction = (y + (2 * n - 1.5)) - Number(n) * (n - 0.5) / fraction;
        }
        return fraction;
    }
};

} // namespace orvenna
