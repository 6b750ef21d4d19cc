/*
 * Saves reports through the window's button into a temporary folder and reads the files back. The
 * fixture answers the save dialog with chosenName_ and counts the questions in asked_, so a test
 * can tell a save that never asked from one that was cancelled. Contents are compared with a
 * LabSession run from the same seed or handed to the report program for verification. The failure
 * cases each build a path that cannot be saved to, and one shared test checks the message, the old
 * content and the next save.
 */
#include "lab/session/LabSession.h"
#include "model/chisquare/HypothesisCheck.h"
#include "tests/app/ReportProgram.h"
#include "tests/app/WindowFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <unistd.h>

namespace orvenna {
namespace {

using testing_support::ReadAll;
using testing_support::WindowTest;
using testing_support::WriteAll;

const QString kSaveFailed = QStringLiteral("Error redirecting stdout!");

QList<QByteArray> Lines(const QByteArray& report) {
    // Splitting at LF leaves a CR at the end of each line and an empty piece after the final line
    // break: two lines "a" and "b" give "a" with CR, "b" with CR, and an empty third piece. An
    // empty report ends up with no lines at all.
    QList<QByteArray> lines = report.split('\n');
    lines.removeLast(); // after the last CR LF
    return lines;
}

class SaveWindowTest : public WindowTest {
protected:
    SaveWindowTest() {
        EXPECT_TRUE(folder_.isValid());
        dialogs_.reportSaveName = [this] {
            ++asked_;
            return chosenName_;
        };
    }

    QString PathIn(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    void SaveAs(const QString& path) {
        chosenName_ = path;
        Click("spbtnSavDat");
    }

    QTemporaryDir folder_;
    QString chosenName_;
    int asked_ = 0;
};

TEST_F(SaveWindowTest, SaveBeforeAnyRunOpensNoDialog) {
    SaveAs(PathIn("early.ORV"));
    EXPECT_EQ(asked_, 0);
    EXPECT_FALSE(QFile::exists(PathIn("early.ORV")));
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(SaveWindowTest, CancelledDialogWritesNothing) {
    Click("spbtnExpRun");
    SaveAs(QString());
    EXPECT_EQ(asked_, 1);
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(SaveWindowTest, SavedBytesAreTheReportOfWhatTheWindowShows) {
    Click("spbtnExpRun");
    SaveAs(PathIn("report")); // no extension is added
    ASSERT_TRUE(messages_.isEmpty());

    // The same run and check through the lab alone, as orvenna-report makes them.
    LabSession session(testing_support::kTestSeed);
    // The test changes no control before the run, so 7, 100 and the a of 0,1 have to be what the
    // window starts with. The seed must be the window's too, or the draws would differ.
    session.Run(7, 100, ",");
    session.CheckHypothesis("0,1");
    const std::string expected = *session.ReportBytes();

    EXPECT_EQ(ReadAll(PathIn("report")).toStdString(), expected);
    EXPECT_EQ(Lines(ReadAll(PathIn("report"))).size(), 34);
}

// An a typed after the check has decided nothing: the report keeps the a of its decision, so
// that orvenna-report finds the untouched file consistent.
TEST_F(SaveWindowTest, ReportFollowsTheFlagsAndTheAOfTheCheck) {
    auto* reject = Find<QLineEdit>("edRejectProb");
    Click("spbtnExpRun");
    reject->setText(QStringLiteral("0,9ж%d")); // typed after the check, never read
    SaveAs(PathIn("checked.ORV"));
    const QList<QByteArray> checked = Lines(ReadAll(PathIn("checked.ORV")));
    ASSERT_EQ(checked.size(), 34);
    EXPECT_EQ(checked[28], QByteArray("Probability of Rejecting Hypothesis - a = 0,1;\r"));
    EXPECT_EQ(reject->text(), QStringLiteral("0,9ж%d")) << "the box keeps what was typed";
    const QByteArray verdict =
        testing_support::ReportProgramOutput({QStringLiteral("--verify"), PathIn("checked.ORV")});
    EXPECT_TRUE(verdict.contains("checked.ORV: The report is consistent."))
        << verdict.toStdString();

    Find<QCheckBox>("chbAutoCheckD")->setChecked(false);
    Click("spbtnExpRun"); // a run clears the last check: no test section
    SaveAs(PathIn("unchecked.ORV"));
    const QList<QByteArray> unchecked = Lines(ReadAll(PathIn("unchecked.ORV")));
    EXPECT_EQ(unchecked.size(), 27);
    for (const QByteArray& line : unchecked) {
        EXPECT_TRUE(line.endsWith('\r'));
    }
    EXPECT_EQ(asked_, 2);
}

struct FailureCase {
    // Becomes the end of the gtest test name, which allows only letters, digits and underscores
    // and must be unique.
    const char* name;
    // Makes the path to save to inside `folder`; empty when the case cannot be built here.
    QString (*prepare)(const QString& folder);
};

QString MissingFolder(const QString& folder) {
    return folder + QStringLiteral("/no/such/folder/r.ORV");
}

QString DirectoryAsName(const QString& folder) {
    QDir(folder).mkdir(QStringLiteral("dir.ORV"));
    return folder + QStringLiteral("/dir.ORV");
}

QString UnderARegularFile(const QString& folder) {
    WriteAll(folder + QStringLiteral("/plain"), "x");
    return folder + QStringLiteral("/plain/r.ORV");
}

QString DeviceThatIsFull(const QString&) {
    // On Linux /dev/full can be opened, but each write to it fails as on a full disk.
    return QFile::exists(QStringLiteral("/dev/full")) ? QStringLiteral("/dev/full") : QString();
}

QString ReadOnlyFolder(const QString& folder) {
    const QString locked = folder + QStringLiteral("/locked");
    QDir(folder).mkdir(QStringLiteral("locked"));
    WriteAll(locked + QStringLiteral("/old.ORV"), "old bytes\r\n");
    // The old file must be written before the folder is locked. The file itself stays writable and
    // only the folder takes no new names, so a save that wrote straight into old.ORV would succeed
    // and the test would notice.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // Root writes into any folder: there the case shows nothing.
    return ::access(locked.toLocal8Bit().constData(), W_OK) == 0
               ? QString()
               : locked + QStringLiteral("/old.ORV");
}

class SaveFailureTest : public SaveWindowTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailureTest, ShowsTheMessageAndLosesNothing) {
    const QString path = GetParam().prepare(folder_.path());
    if (path.isEmpty()) {
        GTEST_SKIP() << "this machine cannot make the case (root, or no /dev/full)";
    }
    const QFileInfo before(path);
    // QFileInfo keeps what it first read, so isFile below still speaks of the time before the
    // save. It is false for /dev/full, which would be read without end.
    const QByteArray oldBytes = before.isFile() ? ReadAll(path) : QByteArray();
    Click("spbtnExpRun");
    SaveAs(path);
    EXPECT_EQ(messages_, QStringList{kSaveFailed});
    if (before.isFile()) {
        EXPECT_EQ(ReadAll(path), oldBytes);
    }
    if (before.isDir()) {
        EXPECT_TRUE(QFileInfo(path).isDir());
    }
    // The window stays as it was: the next save works normally.
    messages_.clear();
    // No new run is made: the results and their check must have outlived the failed save to give
    // 34 lines.
    SaveAs(PathIn("next.ORV"));
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(Lines(ReadAll(PathIn("next.ORV"))).size(), 34);
    // Gives the folder its write permission back so that QTemporaryDir can delete its content. In
    // the other cases there is no such folder and the call changes nothing.
    QFile::setPermissions(folder_.path() + QStringLiteral("/locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFailureTest,
                         testing::Values(FailureCase{"MissingFolder", MissingFolder},
                                         FailureCase{"DirectoryAsName", DirectoryAsName},
                                         FailureCase{"UnderARegularFile", UnderARegularFile},
                                         FailureCase{"DiskFull", DeviceThatIsFull},
                                         FailureCase{"ReadOnlyFolder", ReadOnlyFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveWindowTest, ExistingFileIsReplacedWhole) {
    const QString path = PathIn("old.ORV");
    // No z belongs in a report, so one found afterwards would be left from the old content.
    ASSERT_TRUE(WriteAll(path, QByteArray(5000, 'z')));
    Click("spbtnExpRun");
    SaveAs(path);
    const QByteArray saved = ReadAll(path);
    EXPECT_FALSE(saved.contains('z'));
    EXPECT_EQ(Lines(saved).size(), 34);
}

} // namespace
} // namespace orvenna
