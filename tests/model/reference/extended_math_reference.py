#!/usr/bin/python3
"""The table of tests/model/ExtendedMathTest.cpp: e^v, ln v and sqrt(v) for chosen doubles v,
rounded to the x87's 64-bit significand (nearest, ties to even) from mpmath at 300 bits, and
printed as C++ initializers {v as a hexadecimal double, {sign and exponent, significand}}.

Run with Debian's Python:  /usr/bin/python3 tests/model/reference/extended_math_reference.py
"""

import mpmath as mp

mp.mp.prec = 300

BIAS = 16383


def extended_bits(value):
    """The biased exponent and the significand of value > 0 rounded to 64 bits."""
    value = mp.mpf(value)
    mantissa, exponent = mp.frexp(value)  # value = mantissa * 2^exponent, mantissa in [1/2, 1)
    scaled = mantissa * 2**64
    whole = int(mp.floor(scaled))
    rest = scaled - whole
    if rest > 0.5 or (rest == 0.5 and whole % 2 == 1):
        whole += 1
    if whole == 2**64:
        whole //= 2
        exponent += 1
    return exponent - 1 + BIAS, whole


CASES = {
    "Exp": [0.0, -2.0**-40, -0.25, -0.3465, -0.34658, 0.5, -1.0, -2.5, -10.25, -100.0, -700.5,
            -1e4, -11000.0, 5.5, 300.0],
    "Log": [2.0**-1074, 1e-300, 1e-10, 0.1, 0.70703125, 0.75, 1.0 - 2.0**-53, 1.0 + 2.0**-52,
            1.4140625, 1.41407, 2.0, 3.0, 10.0, 1e10, 1e300],
    "Sqrt": [2.0**-1074, 1e-300, 0.5, 2.0, 3.0, 10.0, 1.0 + 2.0**-52, 4.0 - 2.0**-51, 1e300],
}

FUNCTIONS = {"Exp": mp.exp, "Log": mp.log, "Sqrt": mp.sqrt}

for name, inputs in CASES.items():
    print(f"// {name}")
    for v in inputs:
        result = FUNCTIONS[name](mp.mpf(v))
        sign = 0x8000 if result < 0 else 0
        if result == 0:
            bits = "{0x0, 0x0}"
        else:
            exponent, significand = extended_bits(abs(result))
            bits = f"{{0x{sign | exponent:04x}, 0x{significand:016x}}}"
        print(f"    {{{v.hex()}, {bits}}},")
