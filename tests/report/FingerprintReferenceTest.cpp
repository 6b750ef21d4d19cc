#include "report/Fingerprint.h"

#include "tests/report/ReportTestSupport.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orvenna {
namespace {

std::string QtsDigest(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Every length up to five blocks, so that the rest before the padding takes every size and the
// length falls on both sides of each block's last eight bytes, against Qt's own SHA-256.
TEST(Sha256ReferenceTest, EveryLengthAgainstQt) {
    std::string bytes;
    std::uint32_t state = 2463534242u;
    for (int length = 0; length <= 320; ++length) {
        EXPECT_EQ(Sha256Hex(bytes), QtsDigest(bytes)) << length << " bytes";
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes += static_cast<char>(state & 0xFF);
    }
}

TEST(Sha256ReferenceTest, ReportsAgainstQt) {
    for (const char* name : {"worked_report_full.ORV", "worked_report_short.ORV"}) {
        const std::string report = testing_support::ReadFixture(name);
        EXPECT_EQ(Sha256Hex(report), QtsDigest(report)) << name;
    }
}

} // namespace
} // namespace orvenna
