/*
 * Computes a SHA-256 digest of bytes held in memory and spells it as hexadecimal text, whose
 * beginning serves as a short fingerprint. Sha256 passes the message to Compress in blocks of 64
 * bytes, and each call updates the same eight hash words, so the blocks must go in message order.
 * The padded tail comes last, after which the words are written out as bytes. Nothing is kept
 * between calls.
 */
#include "report/Fingerprint.h"

namespace orvenna {
namespace {

// The first 32 bits of the fractional parts of the cube roots of the first 64 primes.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// The first 32 bits of the fractional parts of the square roots of the first 8 primes.
constexpr std::array<std::uint32_t, 8> kInitialHash = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

constexpr std::size_t kBlockBytes = 64;

// `bits` must lie in 1..31, since shifting a 32-bit value by 32 is undefined; the amounts used
// here run from 2 to 25.
constexpr std::uint32_t RotateRight(std::uint32_t value, int bits) {
    return (value >> bits) | (value << (32 - bits));
}

using Block = std::array<std::uint8_t, kBlockBytes>;

void Compress(std::array<std::uint32_t, 8>& hash, const Block& block) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t t = 0; t < 16; ++t) {
        // The message is read as big-endian words whatever the processor's order.
        w[t] = std::uint32_t{block[4 * t]} << 24 | std::uint32_t{block[4 * t + 1]} << 16 |
               std::uint32_t{block[4 * t + 2]} << 8 | std::uint32_t{block[4 * t + 3]};
    }
    // The block's 16 words are stretched to one for each of the 64 rounds. Each new word draws on
    // those 2, 7, 15 and 16 places back, so t has to ascend. The sums wrap modulo 2^32, as the
    // algorithm requires.
    for (std::size_t t = 16; t < 64; ++t) {
        const std::uint32_t s0 =
            RotateRight(w[t - 15], 7) ^ RotateRight(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const std::uint32_t s1 =
            RotateRight(w[t - 2], 17) ^ RotateRight(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    std::uint32_t a = hash[0], b = hash[1], c = hash[2], d = hash[3];
    std::uint32_t e = hash[4], f = hash[5], g = hash[6], h = hash[7];
    for (std::size_t t = 0; t < 64; ++t) {
        const std::uint32_t sum1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t first = h + sum1 + choice + kRoundConstants[t] + w[t];
        const std::uint32_t sum0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t second = sum0 + majority;
        // The words move down one place from h upwards, so that each takes its neighbour's old
        // value before that is overwritten; `first` and `second` were computed beforehand for the
        // same reason.
        h = g;
        g = f;
        f = e;
        e = d + first;
        d = c;
        c = b;
        b = a;
        a = first + second;
    }
    // The round results are added to the words the block started from, not stored over them, which
    // chains each block to those before it.
    hash[0] += a;
    hash[1] += b;
    hash[2] += c;
    hash[3] += d;
    hash[4] += e;
    hash[5] += f;
    hash[6] += g;
    hash[7] += h;
}

} // namespace

Sha256Digest Sha256(std::string_view bytes) {
    std::array<std::uint32_t, 8> hash = kInitialHash;
    Block block{};
    // A message of 150 bytes has 128 in whole blocks and leaves 22 for the padded tail.
    const std::size_t whole = bytes.size() - bytes.size() % kBlockBytes;
    for (std::size_t at = 0; at < whole; at += kBlockBytes) {
        for (std::size_t i = 0; i < kBlockBytes; ++i) {
            block[i] = static_cast<std::uint8_t>(bytes[at + i]);
        }
        Compress(hash, block);
    }
    // The rest, the bit 1, zeros, and the length in bits as 64 big-endian bits: one block, or
    // two when the rest leaves no room for the length.
    block.fill(0);
    const std::size_t rest = bytes.size() - whole;
    for (std::size_t i = 0; i < rest; ++i) {
        block[i] = static_cast<std::uint8_t>(bytes[whole + i]);
    }
    // `rest` is at most 63, so the marker byte always fits. An empty message has rest 0 and still
    // gets one padded block.
    block[rest] = 0x80;
    // With 55 bytes left the marker fills byte 56 and the length just fits; with 56 left, 57 > 56
    // sends this block off and a zeroed one carries the length.
    if (rest + 1 > kBlockBytes - 8) {
        Compress(hash, block);
        block.fill(0);
    }
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (std::size_t i = 0; i < 8; ++i) {
        // The lowest byte of the length lands at index 63 and the highest at 56.
        block[kBlockBytes - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    Compress(hash, block);

    Sha256Digest digest{};
    for (std::size_t i = 0; i < hash.size(); ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            // The shift runs 24, 16, 8, 0, so each word's highest byte comes first on any
            // processor.
            digest[4 * i + j] = static_cast<std::uint8_t>(hash[i] >> (24 - 8 * j));
        }
    }
    return digest;
}

std::string Sha256Hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : Sha256(bytes)) {
        // The high half of the byte goes first: 0xA7 becomes "a7".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

std::string ReportFingerprint(std::string_view reportBytes) {
    return Sha256Hex(reportBytes).substr(0, kFingerprintDigits);
}

} // namespace orvenna
