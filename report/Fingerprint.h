#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvenna {

// SHA-256 as FIPS 180-4 defines it, written here because the page's core has no library to
// take it from and every face must print the same digits. Not made for speed: a report is a
// couple of kilobytes.
using Sha256Digest = std::array<std::uint8_t, 32>;
Sha256Digest Sha256(std::string_view bytes);

// The digest in 64 lower-case hexadecimal digits, as sha256sum prints it.
std::string Sha256Hex(std::string_view bytes);

// How many hexadecimal digits of the digest a report's fingerprint keeps: enough that two
// reports of a class share one by chance with a probability near 2^-48, few enough to be
// read aloud and compared at a glance.
inline constexpr std::size_t kFingerprintDigits = 12;

// The fingerprint a lab sheet and the class's table show for a report file's bytes: the first
// kFingerprintDigits digits of Sha256Hex.
std::string ReportFingerprint(std::string_view reportBytes);

} // namespace orvenna
