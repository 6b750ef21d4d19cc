#!/usr/bin/python3
"""Reference values of the chi-square law for tests/model/ChiSquareLawTest.cpp.

Writes, next to this folder, fixtures/chi_square_reference.tsv (r, x, P(chi^2 > x), density)
and fixtures/chi_square_critical_reference.tsv (r, alpha, critical value). Every value is
computed by mpmath at 60 significant digits from the regularized incomplete gamma function and
checked there against the law's closed forms for whole and half-whole shapes, so that no value
rests on one formula; SciPy (Debian's python3-scipy) is compared with it and the largest
disagreement in each range is printed, to show where double-precision libraries stop being
reference quality. The x and alpha are doubles written so that they read back exactly.

Run with Debian's Python:  /usr/bin/python3 tests/model/reference/chi_square_reference.py
"""

import math
import pathlib
import random
import sys

import mpmath as mp
from scipy import stats

mp.mp.dps = 60

# The lab's check uses r = 5; the law is offered for r up to 100.
FULL_DEGREES = [1, 2, 3, 4, 5]
SPARSE_DEGREES = [6, 7, 10, 11, 30, 31, 99, 100]

FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "fixtures"


def survival(r, x):
    if x == 0:
        return mp.mpf(1)
    if mp.isinf(x):
        return mp.mpf(0)
    return mp.gammainc(mp.mpf(r) / 2, mp.mpf(x) / 2, mp.inf, regularized=True)


def density(r, x):
    a = mp.mpf(r) / 2
    if x == 0:
        return mp.inf if r == 1 else (mp.mpf(1) / 2 if r == 2 else mp.mpf(0))
    if mp.isinf(x):
        return mp.mpf(0)
    y = mp.mpf(x) / 2
    return mp.exp((a - 1) * mp.log(y) - y - mp.loggamma(a)) / 2


def closed_form_survival(r, x):
    """The same tail from its closed form: a finite sum, plus erfc for odd r."""
    y = mp.mpf(x) / 2
    if r % 2 == 0:
        return mp.exp(-y) * mp.fsum(y**j / mp.factorial(j) for j in range(r // 2))
    terms = mp.fsum(y ** (j + mp.mpf(1) / 2) / mp.gamma(j + mp.mpf(3) / 2) for j in range(r // 2))
    return mp.erfc(mp.sqrt(y)) + mp.exp(-y) * terms


def critical(r, alpha):
    """x with P(chi^2(r) > x) = alpha, by bisection in 60 digits on the logarithm of the tail."""
    target = mp.log(alpha)
    low, high = mp.mpf(0), mp.mpf(r)
    while mp.log(survival(r, high)) > target:
        low, high = high, high * 2
    if alpha > 0.5:  # the root is near 0: bisect in ln x from far below
        low = mp.mpf(10) ** -400
        for _ in range(400):
            middle = mp.sqrt(low * high)
            below = 1 - survival(r, middle)
            if below < 1 - mp.mpf(alpha):
                low = middle
            else:
                high = middle
            if high - low < high * mp.mpf(10) ** -40:
                break
        return (low + high) / 2
    return mp.findroot(lambda x: mp.log(survival(r, x)) - target, (low, high), solver="anderson")


def x_grid(r, full):
    xs = {0.0, 5e-324, 1e-310, 1e-300, 1e-200, 1e-100, 1e-50, 1e-20, 1e-10, 1e-5, 0.001, 0.01,
          0.1, 0.3, 0.5, 1.0, 2.0, 3.0, 5.0, 10.0, 20.0, 30.0, 50.0, 100.0, 200.0, 500.0, 1000.0,
          1e4, 1e6, 1e300, sys.float_info.max, math.inf}
    # The mode, the mean, x = 6 (where erfc(sqrt(x/2)) is about 0.014) and their neighbours.
    for centre in (float(r - 2), float(r), 6.0):
        if centre > 0:
            xs.update({centre, math.nextafter(centre, 0), math.nextafter(centre, math.inf),
                       centre * (1 - 1e-9), centre * (1 + 1e-9)})
    # Where the tail passes 1e-300.
    crossing = critical(r, mp.mpf("1e-300")) if full else None
    if crossing is not None:
        for factor in (0.99, 0.999, 1.0, 1.001, 1.01, 1.05):
            xs.add(float(crossing * factor))
    step_near_zero = 1 if full else 4
    xs.update(2.0 ** (k / 2) for k in range(-80, 0, step_near_zero))
    bulk_step = 0.25 if full else 1.0
    xs.update(bulk_step * j for j in range(1, int(60 / bulk_step) + 1))
    tail_step = 20 if full else 50
    xs.update(float(x) for x in range(60, 1801, tail_step))
    rng = random.Random(20240611 + r)
    count = 80 if full else 20
    xs.update(math.exp(rng.uniform(math.log(1e-6), math.log(2000))) for _ in range(count))
    return sorted(xs)


ALPHAS = [0.1, 0.05, 0.01, 0.001, 0.5, 0.25, 0.75, 0.9, 0.95, 0.99, 0.999, 0.123456789,
          0.0271828, 0.31415926535, 0.777, 1e-5, 1e-10, 1e-20, 1e-50, 1e-100, 1e-200, 1e-300,
          sys.float_info.min, 5e-324, 1 - 1e-6, 1 - 1e-10, 1 - 2.0**-53,
          math.nextafter(0.5, 1), math.nextafter(0.5, 0)]


def text(value):
    """21 digits; values far below the smallest double (their exponents run to hundreds of
    digits when x is huge) are written as 0, which is what a double holds of them."""
    if mp.isinf(value):
        return "inf"
    if value < mp.mpf(10) ** -400:
        return "0"
    return mp.nstr(value, 21, min_fixed=-4, max_fixed=6)


def relative(a, b):
    if b == 0:
        return 0.0 if a == 0 else math.inf
    return float(abs((mp.mpf(a) - b) / b))


def main():
    FIXTURES.mkdir(exist_ok=True)
    scipy_worst = {}

    def note(name, error):
        scipy_worst[name] = max(scipy_worst.get(name, 0.0), error)

    with open(FIXTURES / "chi_square_reference.tsv", "w") as out:
        out.write("# P(chi^2(r) > x) and the density at x, by mpmath at 60 digits "
                  "(tests/model/reference/chi_square_reference.py)\n")
        out.write("# r\tx\tsurvival\tdensity\n")
        for r in FULL_DEGREES + SPARSE_DEGREES:
            for x in x_grid(r, r in FULL_DEGREES):
                s = survival(r, x)
                d = density(r, x)
                if 0 < x < 1e6:
                    check = closed_form_survival(r, x)
                    assert relative(check, s) < 1e-40 or abs(check - s) < mp.mpf(10) ** -400, (r, x)
                if s > 1e-300 and 0 < x < math.inf:
                    band = "bulk" if s > 1e-100 else "tail"
                    note(f"survival {band}", relative(stats.chi2.sf(x, r), s))
                if d > 1e-300 and 0 < x < math.inf:
                    note("density", relative(stats.chi2.pdf(x, r), d))
                out.write(f"{r}\t{x!r}\t{text(s)}\t{text(d)}\n")

    with open(FIXTURES / "chi_square_critical_reference.tsv", "w") as out:
        out.write("# x with P(chi^2(r) > x) = alpha, by mpmath at 60 digits "
                  "(tests/model/reference/chi_square_reference.py)\n")
        out.write("# r\talpha\tcritical\n")
        for r in FULL_DEGREES + SPARSE_DEGREES:
            for alpha in ALPHAS:
                x = critical(r, mp.mpf(alpha))
                assert relative(survival(r, x), mp.mpf(alpha)) < 1e-30, (r, alpha)
                note("critical", relative(stats.chi2.isf(alpha, r), x))
                out.write(f"{r}\t{alpha!r}\t{text(x)}\n")

    for name, error in sorted(scipy_worst.items()):
        print(f"SciPy against mpmath, largest relative difference, {name}: {error:.3g}")


if __name__ == "__main__":
    main()
