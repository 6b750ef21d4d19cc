#pragma once

namespace orvenna {

// The chi-square law with r degrees of freedom as the mathematics has it, beside the check's own
// table (ChiSquare.h). Every result is computed in orvenna::Extended from + - * /, comparisons,
// conversions and the double square root only, which no C library may round differently, and
// rounded once to double: the same bits on every processor, within a unit in the last place of
// the true value (nearly always the correctly rounded double) wherever that is above 1e-300.

// r from 1 to this; any other r gives NaN.
inline constexpr int kChiSquareMaxDegrees = 100;

// P(chi^2(r) > x). 1 for x <= 0 (the law lives on x >= 0), 0 for x = +infinity, NaN for a NaN
// x. Below 1e-300 (from x = 1400 or so for r = 5) it underflows gradually to 0.
double ChiSquareSurvival(int r, double x);

// The density of chi^2(r) at x: 0 for x < 0 and x = +infinity, NaN for a NaN x. At x = 0 it is
// the limit from the right: +infinity for r = 1, 1/2 for r = 2, 0 for r >= 3.
double ChiSquareDensity(int r, double x);

// The critical value: the x with P(chi^2(r) > x) = alpha, the quantile at 1 - alpha. 0 for
// alpha = 1, +infinity for alpha = 0, NaN for alpha outside [0, 1] or NaN.
double ChiSquareCritical(int r, double alpha);

} // namespace orvenna
