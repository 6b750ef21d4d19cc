#include "report/Fingerprint.h"

#include "tests/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace orvenna {
namespace {

struct KnownDigest {
    std::string message;
    std::string hex;
};

// The examples FIPS 180-2 works through and the NIST test vectors: the empty message, one
// block, a message whose padding needs a second block (56 bytes), two whole blocks' worth, and
// a million bytes.
TEST(Sha256Test, KnownVectors) {
    const KnownDigest vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrl"
         "m"
         "nopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const KnownDigest& known : vectors) {
        EXPECT_EQ(Sha256Hex(known.message), known.hex) << known.message.size() << " bytes";
    }
}

// Bytes above 0x7F are no characters to the hash: a char that is signed must not spread its
// sign into the message words.
TEST(Sha256Test, HighBytesAreBytes) {
    EXPECT_EQ(Sha256Hex("\xFF"),
              "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89");
    EXPECT_EQ(Sha256Hex(std::string("\x80\x00\xC3", 3)),
              "707c11ffef31ebd024fb325cd2e7f563bbe380a942eed0a3b1a16ca08c3cf54d");
}

TEST(Sha256Test, DigestAndHexAgree) {
    const std::string message = "Task and Experemental Parametrs:\r\n";
    const Sha256Digest digest = Sha256(message);
    const std::string hex = Sha256Hex(message);
    ASSERT_EQ(hex.size(), 64u);
    for (std::size_t i = 0; i < digest.size(); ++i) {
        EXPECT_EQ(std::stoi(hex.substr(2 * i, 2), nullptr, 16), digest[i]) << i;
    }
}

TEST(ReportFingerprintTest, IsTheDigestsBeginning) {
    const std::string report = testing_support::FullReport();
    const std::string fingerprint = ReportFingerprint(report);
    EXPECT_EQ(fingerprint.size(), kFingerprintDigits);
    EXPECT_EQ(fingerprint, Sha256Hex(report).substr(0, kFingerprintDigits));
    // One byte more or one changed gives another fingerprint.
    EXPECT_NE(ReportFingerprint(report + "\r\n"), fingerprint);
    std::string edited = report;
    edited[edited.size() / 2] ^= 1;
    EXPECT_NE(ReportFingerprint(edited), fingerprint);
}

} // namespace
} // namespace orvenna
