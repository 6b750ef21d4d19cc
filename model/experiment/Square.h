#pragma once

namespace orvenna {

// d^2 as one correctly rounded double multiplication. The program once squared with
// pow(d, 2.0); glibc's pow on x86-64 gives exactly this product for every double tried (10^8
// random ones and every exact tie), but other C libraries need not, and aarch64's glibc takes
// another path, so the plain product keeps the last bit the same everywhere.
inline double Square(double d) {
    return d * d;
}

} // namespace orvenna
