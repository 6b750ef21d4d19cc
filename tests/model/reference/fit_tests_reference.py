#!/usr/bin/python3
"""Reference values of the tests beside Pearson's for tests/model/chisquare/FitTestsTest.cpp.

Writes, next to this folder, fixtures/fit_tests_reference.tsv: for a table of cases (M, N and
the six counts) Pearson's statistic and the G statistic from SciPy's power_divergence, the G
test's P-value, the effect size, the standardized residuals, and the exact P-value by an
enumeration of its own; and fixtures/wilson_reference.tsv: 95 % Wilson intervals from SciPy's
binomtest. Needs Debian's python3-scipy and python3-mpmath (only to write the fixtures; the
tests read them).

The lab's P(i) are made as the lab makes them: each product and quotient rounded to the x87's
64-bit significand and then to double, emulated here with exact fractions. The enumeration
decides which outcomes have a statistic at least the observed one with exact fractions (so
ties are ties), less the same relative 1e-12 the lab allows for rounding, and adds their
probabilities under the multinomial law of the P(i) divided by their sum with math.fsum.

Run with Debian's Python:  /usr/bin/python3 tests/model/reference/fit_tests_reference.py
"""

import math
import pathlib
import random
from fractions import Fraction

import mpmath as mp
from scipy import stats

mp.mp.dps = 40
FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "fixtures"
TICKETS, BOUGHT, CLASSES = 100, 5, 6
MAX_OUTCOMES = 1_000_000
TIE = Fraction(1e-12)


def round_bits(value, bits):
    """A positive fraction rounded to `bits` significant bits, to nearest, ties to even."""
    if value == 0:
        return Fraction(0)
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    while Fraction(2) ** exponent > value:
        exponent -= 1
    while Fraction(2) ** (exponent + 1) <= value:
        exponent += 1
    scale = Fraction(2) ** (bits - 1 - exponent)
    scaled = value * scale
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return whole / scale


def to_double(value):
    """Rounded to the extended type, then to double: the lab's ToDouble of an extended result."""
    return round_bits(round_bits(value, 64), 53)


def range_product(a, b):
    result = Fraction(1)
    if b <= 0 or a <= 0 or b < a:
        return result
    for j in range(a, b + 1):
        result = to_double(j * result)
    return result


def combinations(n, k):
    if n < 0 or k < 0:
        return Fraction(1)
    return to_double(round_bits(range_product(n - k + 1, n) / range_product(1, k), 64))


def lab_p(m):
    total = combinations(TICKETS, BOUGHT)
    p = []
    for i in range(CLASSES):
        favourable = round_bits(combinations(TICKETS - m, BOUGHT - i) * combinations(m, i), 64)
        p.append(to_double(round_bits(favourable / total, 64)))
    return p


def term(k, e):
    """Pearson's term; with N = 0 nothing is expected nor drawn, and it is 0."""
    return (k - e) ** 2 / e if e != 0 else Fraction(0)


def statistic(expected, counts):
    return sum((term(k, e) for k, e in zip(counts, expected)), Fraction(0))


def exact_p_value(p, counts, n):
    if math.comb(n + 5, 5) > MAX_OUTCOMES:
        return None
    expected = [n * q for q in p]
    threshold = statistic(expected, counts) * (1 - TIE)
    share = [q / sum(p) for q in p]
    # Each class's term as a fraction and as a float: the float decides all but the outcomes
    # near the threshold, which the fractions decide exactly.
    terms = [[term(k, e) for k in range(n + 1)] for e in expected]
    float_terms = [[float(t) for t in row] for row in terms]
    float_threshold = float(threshold)
    shares = [mp.mpf(q.numerator) / q.denominator for q in share]
    probabilities = []
    for outcome in compositions(n, CLASSES):
        approximate = math.fsum(float_terms[i][k] for i, k in enumerate(outcome))
        if abs(approximate - float_threshold) <= 1e-9 * max(1.0, float_threshold):
            counted = sum((terms[i][k] for i, k in enumerate(outcome)), Fraction(0)) >= threshold
        else:
            counted = approximate >= float_threshold
        if counted:
            # The multinomial coefficient as an exact whole number, the powers in mpmath.
            coefficient = math.factorial(n)
            for k in outcome:
                coefficient //= math.factorial(k)
            probabilities.append(mp.mpf(coefficient) * mp.fprod(q**k for q, k in zip(shares, outcome)))
    return mp.fsum(probabilities)


def compositions(n, parts):
    """Every way of writing n as `parts` whole numbers >= 0, in order."""
    if parts == 1:
        yield (n,)
        return
    for first in range(n + 1):
        for rest in compositions(n - first, parts - 1):
            yield (first,) + rest


def g_reference(p, counts, n):
    total = mp.mpf(0)
    for q, k in zip(p, counts):
        if k > 0:
            total += k * mp.log(mp.mpf(k) / (n * mp.mpf(q.numerator) / q.denominator))
    return 2 * total


def survival5(x):
    if x <= 0:
        return mp.mpf(1)
    return mp.gammainc(mp.mpf(5) / 2, x / 2, mp.inf, regularized=True)


def draw_counts(rng, p, n):
    share = [float(q / sum(p)) for q in p]
    counts = [0] * CLASSES
    for _ in range(n):
        counts[rng.choices(range(CLASSES), weights=share)[0]] += 1
    return counts


def cases():
    rng = random.Random(45)
    fixed = [
        # the check's own edge cases: no draws, one draw, every draw in one class
        (7, 0, [0, 0, 0, 0, 0, 0]),
        (7, 1, [0, 1, 0, 0, 0, 0]),
        (50, 1, [0, 0, 0, 0, 0, 1]),
        (10, 20, [20, 0, 0, 0, 0, 0]),
        # M < 5: the lab's P(i) above 0 beyond M, never drawn
        (1, 30, [29, 1, 0, 0, 0, 0]),
        (3, 37, [35, 2, 0, 0, 0, 0]),
        (3, 38, [30, 7, 1, 0, 0, 0]),
        # a class far beyond its expectation
        (7, 25, [12, 8, 3, 1, 1, 0]),
        # the largest N the enumeration takes
        (20, 38, [9, 15, 10, 3, 1, 0]),
        # beyond it: no enumeration
        (20, 39, [10, 15, 10, 3, 1, 0]),
        (7, 1000, [650, 290, 55, 4, 1, 0]),
    ]
    drawn = []
    for m, n in [(5, 12), (7, 15), (12, 18), (25, 10), (40, 22), (60, 16), (95, 14), (2, 26),
                 (33, 30)]:
        drawn.append((m, n, draw_counts(rng, lab_p(m), n)))
    return fixed + drawn


def number(value):
    return repr(float(value))


def main():
    FIXTURES.mkdir(exist_ok=True)
    rows = ["# m\tn\tc0..c5\tpearson\tg\tg_p\teffect_w\texact_p\tresiduals r0..r5"]
    worst = 0.0
    for m, n, counts in cases():
        p = lab_p(m)
        expected_float = [float(n * q) for q in p]
        g = g_reference(p, counts, n)
        pearson = statistic([n * q for q in p], counts)
        if m >= 5 and n > 0:
            # SciPy's own statistics, where its check that the sums agree lets it compute them.
            scipy_pearson, _ = stats.power_divergence(counts, expected_float, lambda_="pearson")
            scipy_g, scipy_g_p = stats.power_divergence(counts, expected_float,
                                                        lambda_="log-likelihood")
            worst = max(worst, abs(scipy_pearson - float(pearson)) / max(1.0, float(pearson)),
                        abs(scipy_g - float(g)) / max(1.0, abs(float(g))),
                        abs(scipy_g_p - float(survival5(g))))
        effect = mp.sqrt(mp.mpf(pearson.numerator) / pearson.denominator / n) if n > 0 else 0
        residuals = [(k - e) / mp.sqrt(e) if n > 0 else 0 for k, e in
                     zip(counts, (n * mp.mpf(q.numerator) / q.denominator for q in p))]
        exact = exact_p_value(p, counts, n)
        rows.append("\t".join(
            [str(m), str(n)] + [str(c) for c in counts]
            + [number(pearson), number(g), number(survival5(g)), number(effect),
               "-" if exact is None else number(exact)]
            + [number(r) for r in residuals]))
        print(m, n, counts, "exact", exact)
    (FIXTURES / "fit_tests_reference.tsv").write_text("\n".join(rows) + "\n")
    print("largest disagreement of SciPy with the reference:", worst)

    wilson = ["# k\tn\tlow\thigh (95 %, SciPy's binomtest, method wilson)"]
    for k, n in [(0, 1), (1, 1), (0, 100), (3, 100), (50, 100), (100, 100), (11, 200), (132, 200),
                 (199, 200), (1, 10000), (523, 10000), (9999, 10000), (7, 1000), (480, 1000)]:
        interval = stats.binomtest(k, n).proportion_ci(confidence_level=0.95, method="wilson")
        wilson.append(f"{k}\t{n}\t{interval.low!r}\t{interval.high!r}")
    (FIXTURES / "wilson_reference.tsv").write_text("\n".join(wilson) + "\n")


if __name__ == "__main__":
    main()
