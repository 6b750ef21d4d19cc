/*
 * Presses the real window's controls in a pseudo-random but repeatable order and compares the
 * window, after each action, with a small model kept next to it. Run, Check and Save click a
 * button and bring the expected flags, texts or file contents up to date; CheckInvariants then
 * reads the window back. The other actions change a control and leave the model alone, so the
 * flags and the last run's grids must survive them. A window run has to be matched by exactly one
 * replayed run, in the same order, because both sides draw from generators started with the same
 * seed.
 */
#include "model/experiment/ExperimentRun.h"
#include "tests/app/WindowFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>

#include <random>

namespace orvenna {
namespace {

using testing_support::WindowTest;

constexpr int kActions = 6000;
constexpr std::uint32_t kScriptSeed = 4u;

// Texts a user might type for a: numbers in every form, wrong separators, letters, blanks.
QString RandomRejectText(std::mt19937& random) {
    // Repeated characters are drawn more often: the comma fills 3 of the 22 places, the dot 2.
    static const QString alphabet = QStringLiteral("0123456789,,,..eE+- xж");
    const int length = static_cast<int>(random() % 9);
    QString text;
    for (int i = 0; i < length; ++i) {
        text.append(alphabet.at(static_cast<qsizetype>(random() % alphabet.size())));
    }
    return text;
}

class RandomUseTest : public WindowTest {
protected:
    RandomUseTest() {
        EXPECT_TRUE(folder_.isValid());
        // Opening for writing creates an ordinary file, so a path below it, such as
        // not-a-folder/r.ORV, cannot be created.
        QFile blocker(folder_.filePath(QStringLiteral("not-a-folder")));
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        // saveTo_ is read when the window asks, so Save must set it before the click.
        dialogs_.reportSaveName = [this] { return saveTo_; };
    }

    // After every action: the flags, the grids against a replay of the same runs through the
    // model, the chart's points, and what the last save wrote.
    void CheckInvariants(int action, const char* what) {
        SCOPED_TRACE(testing::Message() << "action " << action << ": " << what);
        const ExperimentState& state = window_.State();
        ASSERT_EQ(state.ExpDone, expected_.ExpDone);
        ASSERT_EQ(state.ChkDone, expected_.ChkDone);
        if (state.ChkDone) {
            ASSERT_EQ(state.HypReceived,
                      Find<QLabel>("labDecision")->text() == QStringLiteral("ПРИНЯТО"));
        }
        const qsizetype points = window_.Graphs().Theoretical()->count();
        ASSERT_EQ(points, window_.Graphs().Empirical()->count());
        // Before the first run both series must be empty, and there is no lastRun_ to compare the
        // grids with.
        if (!state.ExpDone) {
            ASSERT_EQ(points, 0);
            return;
        }
        ASSERT_EQ(points, Find<QRadioButton>("rbtnPolyDistr")->isChecked() ? 6 : 14);
        // Results start at column 1 and row 1 of the grid, and the inner index is the column:
        // expRes[0][2] is expected in column 3, row 1.
        for (std::size_t row = 0; row < lastRun_.expRes.size(); ++row) {
            for (std::size_t i = 0; i < lastRun_.expRes[row].size(); ++i) {
                ASSERT_EQ(Cell("strgExpRes", int(i) + 1, int(row) + 1).toStdString(),
                          lastRun_.expRes[row][i]);
            }
        }
        for (std::size_t row = 0; row < lastRun_.distrRes.size(); ++row) {
            for (std::size_t k = 0; k < lastRun_.distrRes[row].size(); ++k) {
                ASSERT_EQ(Cell("strgDistrRes", int(k) + 1, int(row) + 1).toStdString(),
                          lastRun_.distrRes[row][k]);
            }
        }
        // Here the column is not shifted: statVals[0] belongs in column 0, row 1.
        for (std::size_t column = 0; column < lastRun_.statVals.size(); ++column) {
            ASSERT_EQ(Cell("strgStatVals", int(column), 1).toStdString(),
                      lastRun_.statVals[column]);
        }
    }

    void Run() {
        Click("spbtnExpRun");
        const ExperimentState& state = window_.State();
        // The counts are read after the click, so the replay uses what the window made of an empty
        // or zero field. The comma is the decimal separator of the fixture's Russian locale.
        lastRun_ = RunExperiment(replay_, state.MCount, state.TestCount, replayDraws_, ",");
        expected_.ExpDone = true;
        // A run with auto-check off drops an earlier check, so the flag is assigned and not
        // combined with its old value.
        expected_.ChkDone = Find<QCheckBox>("chbAutoCheckD")->isChecked();
    }

    void Check() {
        Click("spbtnChkDistr");
        expected_.ChkDone = expected_.ChkDone || expected_.ExpDone;
    }

    void Save(bool writable) {
        const int messagesBefore = int(messages_.size());
        // A fresh name for each writable save (r1.ORV, r2.ORV) ties the file tests below to this
        // click. saves_ grows even when there is no run to save.
        saveTo_ = writable ? folder_.filePath(QStringLiteral("r%1.ORV").arg(++saves_))
                           : folder_.filePath(QStringLiteral("not-a-folder/r.ORV"));
        Click("spbtnSavDat");
        if (!expected_.ExpDone) {
            ASSERT_FALSE(QFile::exists(saveTo_));
            return;
        }
        if (!writable) {
            ASSERT_EQ(messages_.size(), messagesBefore + 1);
            ASSERT_EQ(messages_.constLast(), QStringLiteral("Error redirecting stdout!"));
            return;
        }
        QFile saved(saveTo_);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The check adds 7 lines to the 27 of a run.
        ASSERT_EQ(bytes.count("\r\n"), expected_.ChkDone ? 34 : 27);
        ASSERT_TRUE(bytes.endsWith("\r\n\r\n"));
        saved.remove();
    }

    QTemporaryDir folder_;
    QString saveTo_;
    int saves_ = 0;
    ExperimentState expected_; // only the flags are followed
    ExperimentState replay_;
    LotteryGenerator replayDraws_{testing_support::kTestSeed};
    RunTexts lastRun_;
};

TEST_F(RandomUseTest, ThousandsOfActionsKeepEveryInvariant) {
    // The script uses plain remainders of mt19937, whose sequence the C++ standard fixes, so the
    // same seed gives the same choices with any standard library.
    std::mt19937 random(kScriptSeed);
    auto* slider = Find<QSlider>("tbMCount");
    auto* spin = Find<QSpinBox>("spedTestCount");
    auto* reject = Find<QLineEdit>("edRejectProb");
    auto* autoCheck = Find<QCheckBox>("chbAutoCheckD");
    for (int action = 0; action < kActions; ++action) {
        const char* what = "";
        switch (random() % 11) {
        case 0:
            what = "slider";
            slider->setValue(1 + int(random() % 95));
            break;
        case 1:
            what = "spin field";
            // Mostly small N, now and then the largest, a text that is no number, or N = 0.
            switch (random() % 8) {
            case 0:
                spin->setValue(100000);
                break;
            case 1:
                spin->clear();
                break;
            case 2:
                spin->setValue(0);
                break;
            default:
                spin->setValue(1 + int(random() % 3000));
                break;
            }
            break;
        case 2:
            what = "typing a";
            reject->setText(RandomRejectText(random));
            break;
        case 3:
        case 4:
            what = "run";
            Run();
            break;
        case 5:
            what = "check";
            Check();
            break;
        case 6:
            what = "polygons";
            QTest::mouseClick(Find<QRadioButton>("rbtnPolyDistr"), Qt::LeftButton);
            break;
        case 7:
            what = "distribution functions";
            QTest::mouseClick(Find<QRadioButton>("rbtnFuncDistr"), Qt::LeftButton);
            break;
        case 8:
            what = "auto-check";
            autoCheck->setChecked(!autoCheck->isChecked());
            break;
        case 9:
            what = "save";
            Save(true);
            break;
        default:
            what = "save where nothing can be written";
            Save(false);
            break;
        }
        // An ASSERT in Save returns only from Save, so the loop has to stop here itself.
        if (HasFatalFailure()) {
            FAIL() << "at action " << action << ": " << what;
        }
        CheckInvariants(action, what);
        if (HasFatalFailure()) {
            return;
        }
    }
    std::printf("random use: %d actions, %d saves\n", kActions, saves_);
}

} // namespace
} // namespace orvenna
