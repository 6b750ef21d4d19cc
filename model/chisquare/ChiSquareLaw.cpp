/*
 * Binds the chi-square law template to Extended, so callers pass and receive only doubles.
 */
#include "model/chisquare/ChiSquareLaw.h"

#include "model/chisquare/ChiSquareLawIn.h"
#include "model/extended/Extended.h"

namespace orvenna {

double ChiSquareSurvival(int r, double x) {
    return ChiSquareLawIn<Extended>::Survival(r, x);
}

double ChiSquareDensity(int r, double x) {
    return ChiSquareLawIn<Extended>::Density(r, x);
}

// With r = 2 the upper tail is e^(-x/2), so alpha = 0.5 gives 2 ln 2, about 1.386.
double ChiSquareCritical(int r, double alpha) {
    return ChiSquareLawIn<Extended>::Critical(r, alpha);
}

} // namespace orvenna
