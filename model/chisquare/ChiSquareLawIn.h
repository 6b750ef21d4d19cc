#pragma once

#include "model/chisquare/ChiSquareLaw.h"
#include "model/chisquare/ChiSquareQuantile.h"
#include "model/chisquare/ChiSquareTails.h"

#include <cmath>
#include <limits>

namespace orvenna {

// The chi-square law's functions for doubles as ChiSquareLaw.h describes them, computed in the
// extended type Number: ChiSquareLaw.cpp uses orvenna::Extended, and the fuzz target and the
// tests put the x87's long double and SoftExtended side by side to see the same bits.
template <typename Number> struct ChiSquareLawIn {
    static double Survival(int r, double x) {
        if (!ValidDegrees(r) || std::isnan(x)) {
            return kNaN;
        }
        if (x <= 0) {
            return 1;
        }
        if (std::isinf(x)) {
            return 0;
        }
        return ExtendedAccess<Number>::ToDouble(ChiSquareTails<Number>::At(r, x).upper);
    }

    static double Density(int r, double x) {
        if (!ValidDegrees(r) || std::isnan(x)) {
            return kNaN;
        }
        if (x < 0 || std::isinf(x)) {
            return 0;
        }
        if (x == 0) {
            return r == 1 ? std::numeric_limits<double>::infinity() : r == 2 ? 0.5 : 0.0;
        }
        return ExtendedAccess<Number>::ToDouble(ChiSquareTails<Number>::DensityAt(r, x));
    }

    static double Critical(int r, double alpha) {
        if (!ValidDegrees(r) || !(alpha >= 0 && alpha <= 1)) {
            return kNaN;
        }
        if (alpha == 0) {
            return std::numeric_limits<double>::infinity();
        }
        if (alpha == 1) {
            return 0;
        }
        return ExtendedAccess<Number>::ToDouble(ChiSquareQuantile<Number>::Critical(r, alpha));
    }

private:
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

    static bool ValidDegrees(int r) { return r >= 1 && r <= kChiSquareMaxDegrees; }
};

} // namespace orvenna
