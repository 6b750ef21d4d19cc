/*
 * Saves reports with WriteReportFile into temporary folders and checks both outcomes: on success
 * the file holds exactly the given bytes, on failure the call returns false and the folder is as
 * it was. The failure tests set up their scene, take a Snapshot, try to save and compare with a
 * second Snapshot, so the scene must be complete before the first one. Failures are provoked by
 * unsuitable paths, a lowered file size limit, a full device and a folder without write
 * permission.
 */
#include "report/ReportFile.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvenna {
namespace {

// Uses EXPECT because ASSERT can only return from a void function. If the file does not open, the
// failure is recorded and the result is empty.
std::string ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    return bytes.toStdString();
}

// The bytes are certain to be flushed only when the QFile is destroyed at the end, so callers can
// rely on the file once this returns. A failed ASSERT leaves only this helper and not the calling
// test.
void WriteAll(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

// Every entry under `root` with its kind and, for regular files, its bytes: comparing two
// snapshots shows whether a failed save created, removed or changed anything.
std::map<std::string, std::string> Snapshot(const QString& root) {
    std::map<std::string, std::string> entries;
    // Hidden brings in names that start with a dot, as temporary files may have, and System brings
    // in pipes. Without them, such leftovers or losses would go unnoticed.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        std::string state;
        if (info.isDir()) {
            state = "dir";
        } else if (info.isFile()) {
            // Only regular files are read, since opening a pipe that has no writer would block.
            state = "file:" + ReadAll(path);
        } else {
            state = "other";
        }
        // Relative names in a sorted map make two snapshots comparable whatever order the
        // directory is listed in.
        entries[QDir(root).relativeFilePath(path).toStdString()] = state;
    }
    return entries;
}

const std::string kReport = "Task and Experemental Parametrs:\r\n  * Win tickets count: 7 of 100; "
                            "\r\n\r\n%d%s%n (98%);\r\n";

class ReportFileTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(ReportFileTest, WritesEveryByteUnchanged) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes.push_back(static_cast<char>(b)); // NUL, a lone CR and LF, and 8-bit bytes too
    }
    bytes += "\r\n";
    const QString path = Path(QStringLiteral("report.ORV"));
    ASSERT_TRUE(WriteReportFile(path, bytes));
    EXPECT_EQ(ReadAll(path), bytes);
}

TEST_F(ReportFileTest, NameWithoutExtensionIsKept) {
    const QString path = Path(QStringLiteral("report"));
    ASSERT_TRUE(WriteReportFile(path, kReport));
    EXPECT_EQ(ReadAll(path), kReport);
    EXPECT_EQ(Snapshot(dir_.path()).size(), 1u) << "no temporary file is left behind";
}

// The old file is longer than kReport, so a save that overwrote it without cutting it off would
// leave a tail of "x".
TEST_F(ReportFileTest, ReplacesALongerFileCompletely) {
    const QString path = Path(QStringLiteral("report.ORV"));
    WriteAll(path, std::string(5000, 'x'));
    ASSERT_TRUE(WriteReportFile(path, kReport));
    EXPECT_EQ(ReadAll(path), kReport);
    EXPECT_EQ(Snapshot(dir_.path()).size(), 1u) << "no temporary file is left behind";
}

// A failing save: `prepare` builds the scene in the temporary folder and returns the name to
// save under. Nothing under the folder may change.
struct FailureCase {
    const char* name;
    std::function<QString(const QDir&)> prepare;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportFileFailureTest : public testing::TestWithParam<FailureCase> {};

// The snapshot is taken after prepare, so that what prepare creates counts as the state to be
// kept.
TEST_P(ReportFileFailureTest, ReturnsFalseAndChangesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = GetParam().prepare(QDir(dir.path()));
    ASSERT_FALSE(path.isEmpty());
    const auto before = Snapshot(dir.path());
    EXPECT_FALSE(WriteReportFile(path, kReport));
    EXPECT_EQ(Snapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportFileFailureTest,
    testing::Values(FailureCase{"MissingFolder",
                                [](const QDir& dir) {
                                    return dir.filePath(QStringLiteral("missing/report.ORV"));
                                }},
                    FailureCase{"DirectoryAsName",
                                [](const QDir& dir) {
                                    dir.mkdir(QStringLiteral("report.ORV"));
                                    return dir.filePath(QStringLiteral("report.ORV"));
                                }},
                    FailureCase{"PathUnderRegularFile",
                                [](const QDir& dir) {
                                    WriteAll(dir.filePath(QStringLiteral("file")),
                                             "old report\r\n");
                                    return dir.filePath(QStringLiteral("file/report.ORV"));
                                }},
                    FailureCase{"NamedPipe",
                                [](const QDir& dir) {
                                    // A pipe must stay a pipe, not be replaced by a regular file.
                                    const QString path = dir.filePath(QStringLiteral("report.ORV"));
                                    // Nobody reads from this pipe, so an ordinary blocking open
                                    // for writing would hang here instead of failing.
                                    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666),
                                              0);
                                    return path;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// While it lives, writes past `bytes` into any regular file fail with EFBIG instead of raising
// SIGXFSZ: a full disk in miniature that binds root too. Nothing may print meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The signal is ignored before the limit is lowered, so there is no moment when a write
        // past the limit could end the process.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        // Only the soft limit is lowered. The hard limit stays, which allows the destructor to
        // raise the soft one again without privileges.
        limited.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // Undoes the constructor in reverse: the limit is lifted before the old signal handling
    // returns.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit and the handler a second time, possibly while the original
    // still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
    bool active_ = false;
};

struct WriteErrorCase {
    const char* name;
    std::size_t reportSize;
};

void PrintTo(const WriteErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportFileWriteErrorTest : public testing::TestWithParam<WriteErrorCase> {};

// The old file and the snapshot are made before the limit applies, and the checks run after it is
// lifted, because a failure message may itself go to a regular file.
TEST_P(ReportFileWriteErrorTest, OldFileStaysWhenTheDiskFills) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("report.ORV"));
    WriteAll(path, "old report\r\n");
    const auto before = Snapshot(dir.path());
    const std::string report(GetParam().reportSize, 'r');

    bool limited = false;
    // Starts as true so that a save that never ran cannot pass for one that failed.
    bool written = true;
    {
        const FileSizeLimit limit(100);
        limited = limit.active();
        if (limited) {
            written = WriteReportFile(path, report);
        }
    }
    ASSERT_TRUE(limited) << "could not set a file size limit";
    EXPECT_FALSE(written);
    EXPECT_EQ(Snapshot(dir.path()), before);
}

// Both sizes exceed the limit of 100 bytes. A small report may fit in a write buffer, so that its
// error shows only when the buffer is flushed, while a large one can fail during the write itself.
INSTANTIATE_TEST_SUITE_P(Cases, ReportFileWriteErrorTest,
                         testing::Values(WriteErrorCase{"ReportSized", 1769},
                                         WriteErrorCase{"LargerThanAWriteBuffer", 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

// On Linux every write to /dev/full fails with "no space left". A save that put a new file in
// place of the name would destroy the device, so its type and device number are compared
// afterwards.
TEST(ReportFileDeviceTest, FullDeviceFailsAndStaysADevice) {
    const QString path = QStringLiteral("/dev/full");
    struct stat before = {};
    if (::stat("/dev/full", &before) != 0 || !S_ISCHR(before.st_mode)) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    EXPECT_FALSE(WriteReportFile(path, kReport));
    struct stat after = {};
    ASSERT_EQ(::stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode)) << "the device was replaced";
    EXPECT_EQ(after.st_rdev, before.st_rdev);
}

TEST_F(ReportFileTest, ReadOnlyFolderKeepsItsFile) {
    const QString folder = Path(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/report.ORV");
    WriteAll(path, "old report\r\n");
    // The execute bits stay because the folder must still be entered, and the read bits because
    // Snapshot lists it.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    // Let QTemporaryDir remove the folder's content again whatever happens below.
    struct RestoreWrite {
        QString folder;
        ~RestoreWrite() {
            QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::WriteOwner);
        }
    } restore{folder};

    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0) {
        GTEST_SKIP() << "the folder stays writable for this user (root ignores permission bits)";
    }
    const auto before = Snapshot(folder);
    // Only the folder's permissions were changed, not the file's, so the save must not fall back
    // to writing into the existing file.
    EXPECT_FALSE(WriteReportFile(path, kReport));
    EXPECT_EQ(Snapshot(folder), before);
}

} // namespace
} // namespace orvenna
