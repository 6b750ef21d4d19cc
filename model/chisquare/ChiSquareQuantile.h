#pragma once

#include "model/chisquare/ChiSquareTails.h"

namespace orvenna {

// The x at which a tail of chi^2(r) takes a given value, in an extended type: Newton's method
// on the logarithm of the tail, which in the far tail is nearly a straight line in x, so that
// alpha = 1e-300 takes as few steps as alpha = 0.05. Every step is kept inside a bracket that
// holds the root; a step that would leave it is replaced by halving the bracket.
template <typename Number> class ChiSquareQuantile {
    using Math = ExtendedMath<Number>;
    using Law = ChiSquareTails<Number>;

public:
    // The x with P(chi^2(r) > x) = alpha, for 1 <= r <= 100 and 0 < alpha < 1. The smaller tail
    // is solved for: the upper one for alpha <= 1/2, else the lower one for 1 - alpha, which is
    // exact in double and, unlike 1 minus the upper tail, keeps its digits near x = 0.
    static Number Critical(int r, double alpha) {
        return alpha <= 0.5 ? FromUpperTail(r, alpha) : FromLowerTail(r, 1 - alpha);
    }

private:
    static constexpr int kStepLimit = 100;

    // A step below 2^-58 of x (thirty times below a double's last place) ends the search: the
    // next would be smaller still by Newton's squaring of the error, down to the tails' noise.
    // It is taken even where that noise puts it just outside the bracket: near the root, the
    // bracket's far end may still be where the search began, and halving back from there would
    // take fifty steps to return.
    static bool Settled(const Number& next, const Number& x) {
        const Number step = next - x;
        const Number bound = x * Math::PowerOfTwo(-58);
        return step <= bound && -step <= bound;
    }

    static Number FromUpperTail(int r, double alphaDouble) {
        const Number alpha = alphaDouble;
        const Number target = Math::Log(alpha);
        // The median lies below the mean r, so P(chi^2 > r) < 1/2: doubling from there brackets
        // every alpha up to 1/2 (a dozen doublings reach the root for the smallest double).
        Number low = 0;
        Number high = r;
        for (int doubling = 0; doubling < 64 && Law::At(r, high).upper > alpha; ++doubling) {
            low = high;
            high = high * 2;
        }
        // From above: there ln P(chi^2 > x) is concave for r >= 2, and Newton's steps approach
        // the root from that side without passing it.
        Number x = high;
        for (int step = 0; step < kStepLimit; ++step) {
            const Number upper = Law::At(r, x).upper;
            if (upper == alpha) {
                return x;
            }
            (upper > alpha ? low : high) = x;
            const Number density = Law::DensityAt(r, x);
            // d ln P(chi^2 > x) / dx = -density / upper. A step that cannot be taken (nothing
            // to divide by) lands outside the bracket.
            Number next = upper > 0 && density > 0
                              ? x + (Math::Log(upper) - target) * upper / density
                              : Number(-1);
            if (!Settled(next, x) && !(next > low && next < high)) {
                next = (low + high) / 2;
            }
            if (Settled(next, x)) {
                return next;
            }
            x = next;
        }
        return x;
    }

    static Number FromLowerTail(int r, double pDouble) {
        const Number p = pDouble;
        const Number target = Math::Log(p);
        // P(chi^2 <= r) > 1/2 > p, again because the median lies below the mean.
        Number low = 0;
        Number high = r;
        // P(chi^2 <= x) <= y^a / Gamma(a + 1) for y = x/2, a = r/2 (as e^-t <= 1 under the
        // integral), so the y at which that bound equals p lies at or below the root, and close
        // to it when p is small: there the bound is the tail's leading term.
        const Number shape = Number(r) / 2;
        Number x = 2 * Math::Exp((target + Math::Log(GammaOfShapePlusOne(r))) / shape);
        if (!(x < high)) {
            x = high / 2;
        }
        for (int step = 0; step < kStepLimit; ++step) {
            const Number lower = Law::At(r, x).lower;
            if (lower == p) {
                return x;
            }
            (lower < p ? low : high) = x;
            const Number density = Law::DensityAt(r, x);
            // Newton in ln x, where ln P(chi^2 <= x) is nearly a straight line of slope a near
            // 0: d ln P(chi^2 <= x) / d ln x = x density / lower. A step that cannot be taken
            // (nothing to divide by, or out of Exp's range) lands outside the bracket.
            Number next = lower > 0 && density > 0
                              ? x * Math::Exp((target - Math::Log(lower)) * lower / (x * density))
                              : Number(-1);
            if (!Settled(next, x) && !(next > low && next < high)) {
                next = low > 0 ? Math::Sqrt(low * high) : high / 2;
            }
            if (Settled(next, x)) {
                return next;
            }
            x = next;
        }
        return x;
    }

    // Gamma(r/2 + 1): k! for r = 2k, sqrt(pi) (1/2)(3/2)...(k + 1/2) for r = 2k + 1.
    static Number GammaOfShapePlusOne(int r) {
        if (r % 2 == 0) {
            Number gamma = 1;
            for (int j = 2; j <= r / 2; ++j) {
                gamma = gamma * j;
            }
            return gamma;
        }
        Number gamma = 1 / Math::InverseSqrtPi();
        for (int j = 0; j <= r / 2; ++j) {
            gamma = gamma * (j + 0.5);
        }
        return gamma;
    }
};

} // namespace orvenna
