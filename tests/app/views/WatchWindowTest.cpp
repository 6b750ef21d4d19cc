/*
 * Tests the repeat, power, convergence and replay tabs against two references: a second main
 * window with the same seed whose run button is pressed by hand, and the output of orvenna-report
 * for the same M, N and seed. A test usually makes a run, opens a tab, starts its work and reads
 * the widgets by name. Repeats and power go on while the event loop turns, so tests poll with
 * WaitUntil before they read results. Snapshots of the main window's texts, report and generator
 * show whether a tab has disturbed the session.
 */
#include "app/views/LabViews.h"
#include "tests/app/ReportProgram.h"
#include "tests/app/WindowFixture.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace orvenna {
namespace {

using testing_support::kTestSeed;
using testing_support::Lab;
using testing_support::ReadAll;
using testing_support::ReportProgramOutput;
using testing_support::WindowTest;

// M and N go both to the windows and to the program's arguments; the comparisons hold only while
// both sides get the same values.
constexpr int kM = 10;
constexpr int kN = 300;

// Everything the main window shows of a run: its grids and the check's boxes.
QStringList MainTexts(const QWidget& window) {
    // The texts come in a fixed order, so two lists compare cell by cell, whether they are from
    // two windows or from one window at two moments.
    QStringList texts;
    for (const char* grid : {"strgExpRes", "strgDistrRes", "strgStatVals"}) {
        const auto* table = window.findChild<QTableWidget*>(QString::fromLatin1(grid));
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                texts.append(CellText(table, column, row));
            }
        }
    }
    for (const char* box : {"edFreeR", "edProbRecv", "edMaxDistrDif", "edMaxFreqDif"}) {
        texts.append(window.findChild<QLineEdit*>(QString::fromLatin1(box))->text());
    }
    texts.append(window.findChild<QLabel*>(QStringLiteral("labDecision"))->text());
    return texts;
}

void SetExperiment(QWidget& window, int m, int n) {
    // setValue clamps to the control's range without a word, so a value beyond it would give a
    // different experiment from the one asked for.
    window.findChild<QAbstractSlider*>(QStringLiteral("tbMCount"))->setValue(m);
    window.findChild<QSpinBox*>(QStringLiteral("spedTestCount"))->setValue(n);
}

void PressRun(QWidget& window) {
    // Looks in the window it is given, because some tests press the button in a second main window
    // of their own.
    window.findChild<QToolButton*>(QStringLiteral("spbtnExpRun"))->click();
}

// Polls until the condition holds, and gives false once timeoutMs has passed. A condition already
// true returns at once, and the time is looked at only between polls.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 120000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        // qWait runs the event loop, which timers and queued results need to arrive; a plain sleep
        // would hold up the very work waited for.
        QTest::qWait(10);
    }
    return true;
}

// The numbers of a text in the order it shows them, read with the window's separator.
QList<double> NumbersIn(const QString& text) {
    // A comma counts as decimal only between digits: "3, 50,5" gives 3 and 50.5. A minus sign is
    // not read, so -2 would come out as 2.
    static const QRegularExpression number(QStringLiteral("\\d+(?:,\\d+)?"));
    QList<double> numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
        numbers.append(match.captured().replace(u',', u'.').toDouble());
    }
    return numbers;
}

// A number as the window shows it is the program's to the digits it has.
void ExpectShownAs(const QString& shown, double value, const std::string& what) {
    const qsizetype comma = shown.indexOf(u',');
    // The digits after the comma set the tolerance: "0,123" has 5 - 1 - 1 = 3 of them, so the
    // value may be off by 0.0005, half the last digit. Without a comma it is 0.5.
    const int digits = comma < 0 ? 0 : static_cast<int>(shown.size() - comma - 1);
    // A text with no number yields -1, so an empty cell fails against a value of 0 or more.
    EXPECT_NEAR(NumbersIn(shown).value(0, -1), value, 0.5 * std::pow(10.0, -digits) + 1e-12)
        << what << ": " << shown.toStdString();
}

class WatchWindowTest : public WindowTest {
protected:
    // Only sets the controls; no run is made, so a test that needs one presses the button itself.
    WatchWindowTest() { SetExperiment(window_, kM, kN); }

    LabViews* Open(LabViews::Tab tab) {
        window_.Views().Open(tab);
        LabViews* views = window_.Views().Views();
        EXPECT_NE(views, nullptr);
        return views;
    }

    template <typename Widget> Widget* InViews(const char* name) {
        // Searches from the second window, so a tab has to be opened before the first call.
        auto* widget = window_.Views().Views()->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << "no control " << name;
        return widget;
    }

    void StartRepeat(const QString& runs) {
        Open(LabViews::Tab::Repeat);
        // setText puts in text as it is, refused counts included. The function returns right after
        // the click, and the caller waits for the result if it wants one.
        InViews<QLineEdit>("edRepeatCount")->setText(runs);
        InViews<QPushButton>("btnRepeatStart")->click();
    }

    // isVisibleTo goes by which widgets are hidden, not by what is painted on the screen. The page
    // of a tab that is not current is hidden, so both questions are asked with the repeat tab
    // open.
    bool RepeatShown() { return InViews<QLabel>("labRepeatHeading")->isVisibleTo(&window_); }
    bool RepeatRunning() { return InViews<QProgressBar>("pbRepeat")->isVisibleTo(&window_); }

    QJsonObject ProgramsJson(const QStringList& more) {
        QStringList arguments = {
            QStringLiteral("--mcount"),    QString::number(kM),      QStringLiteral("--tests"),
            QString::number(kN),           QStringLiteral("--seed"), QString::number(kTestSeed),
            QStringLiteral("--separator"), QStringLiteral(","),      QStringLiteral("--json")};
        arguments.append(more);
        // Output that is no JSON gives an empty object, and a missing key then reads as 0 or an
        // empty array, not as an error.
        return QJsonDocument::fromJson(ReportProgramOutput(arguments)).object();
    }
};

// A repeat of K leaves the window as K presses of the run button would, report included, and
// its rates are the program's.
TEST_F(WatchWindowTest, RepeatOfKIsKPressesOfTheRunButton) {
    constexpr int kRuns = 6;
    // The same seed as the fixture's window, so both generators start from the same state.
    TMainForm pressed(nullptr, kTestSeed);
    SetExperiment(pressed, kM, kN);
    for (int press = 0; press < kRuns; ++press) {
        PressRun(pressed);
    }

    StartRepeat(QString::number(kRuns));
    ASSERT_TRUE(WaitUntil([this] { return RepeatShown(); }));
    EXPECT_FALSE(RepeatRunning());
    EXPECT_EQ(MainTexts(window_), MainTexts(pressed));
    // The grids show the last run alone; equal report bytes compare the saved form as well.
    EXPECT_EQ(window_.Session().ReportBytes(), pressed.Session().ReportBytes());
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'\n').toStdString();

    const QJsonObject repeat = ProgramsJson({QStringLiteral("--repeat"), QString::number(kRuns)});
    const char* keys[] = {"rejected_table", "rejected_exact", "rejected_merged"};
    for (int i = 0; i < 3; ++i) {
        // The text after the first colon is taken, so that digits in the caption before it are not
        // read as the rate. The temporary name lives until the whole expression ends, long enough
        // for the lookup.
        const QString rate =
            InViews<QLabel>(QStringLiteral("labRepeatRate%1").arg(i).toLatin1().constData())
                ->text()
                .section(u':', 1);
        const QList<double> numbers = NumbersIn(rate);
        ASSERT_GE(numbers.size(), 2) << rate.toStdString();
        EXPECT_EQ(numbers[0], repeat[QLatin1String(keys[i])].toInt()) << keys[i];
        // The merged test may be impossible for some runs, and these leave its total: with 6 runs
        // and 1 untested it is 5, while the other two rates stay out of 6.
        const int tested = kRuns - (i == 2 ? repeat[u"merged_untested"].toInt() : 0);
        EXPECT_EQ(numbers[1], tested) << keys[i];
    }
}

// Cancelled, a repeat leaves nothing behind: not a run, not a draw of the generator.
TEST_F(WatchWindowTest, CancelLeavesTheSessionAsItWas) {
    // A large N with 10000 runs keeps the repeat busy long enough to be cancelled midway.
    SetExperiment(window_, kM, 100000);
    PressRun(window_);
    const QStringList before = MainTexts(window_);
    const auto generator = window_.Session().SavedGenerator();

    StartRepeat(QStringLiteral("10000"));
    ASSERT_TRUE(RepeatRunning());
    // Waits for some progress, so that there are finished runs which the cancel has to leave out
    // of the session.
    ASSERT_TRUE(WaitUntil([this] { return InViews<QProgressBar>("pbRepeat")->value() > 0; }));
    InViews<QPushButton>("btnRepeatCancel")->click();

    EXPECT_FALSE(RepeatRunning());
    EXPECT_TRUE(InViews<QPushButton>("btnRepeatStart")->isEnabled());
    EXPECT_FALSE(RepeatShown());
    // Compared straight after the click, with no wait: the cancel has to be complete when it
    // returns.
    EXPECT_EQ(MainTexts(window_), before);
    EXPECT_TRUE(window_.Session().SavedGenerator() == generator);
}

// A press of the run button gives up the repeat under way and is the next run of the window's
// own generator, as if no repeat had started.
TEST_F(WatchWindowTest, RunPressedDuringARepeatIsTheNextPress) {
    TMainForm pressed(nullptr, kTestSeed);
    SetExperiment(pressed, kM, kN);
    PressRun(pressed);

    // No run comes before the repeat, so the press below must give the first run of the seed, the
    // one the other window holds. Draws taken from the window's own generator by the repeat would
    // change it.
    StartRepeat(QStringLiteral("10000"));
    ASSERT_TRUE(RepeatRunning());
    Click("spbtnExpRun");
    EXPECT_FALSE(RepeatRunning());
    EXPECT_EQ(MainTexts(window_), MainTexts(pressed));
}

// K must be a whole number from 1 to 10000: anything else is refused with the window's message
// and starts nothing.
TEST_F(WatchWindowTest, RefusedCountSaysSoAndStartsNothing) {
    PressRun(window_);
    const QStringList before = MainTexts(window_);
    // 0 and 10001 lie just outside the two ends, and "1e3" would be 1000, within the range, but is
    // not written as a whole number.
    for (const char* runs : {"0", "10001", "", "abc", "2,5", "-3", "1e3"}) {
        // Cleared for each case, so that the count of one belongs to this press.
        messages_.clear();
        StartRepeat(QString::fromLatin1(runs));
        EXPECT_FALSE(RepeatRunning()) << runs;
        ASSERT_EQ(messages_.size(), 1) << runs;
        EXPECT_TRUE(messages_.constFirst().contains(u"10000"))
            << messages_.constFirst().toStdString();
    }
    EXPECT_EQ(MainTexts(window_), before);
    EXPECT_FALSE(RepeatShown());
}

// The power tab's rates are orvenna-report's power for the same seed, M' and K, and the main
// window, its report and its generator stay as the run left them.
TEST_F(WatchWindowTest, PowerIsTheProgramsAndLeavesTheWindowAlone) {
    constexpr int kRuns = 8;
    // Differs from the 11 the tab suggests for M = 10, so a typed value that was ignored would not
    // pass for this one.
    constexpr int kTrueM = 13;
    PressRun(window_);
    const QStringList before = MainTexts(window_);
    const auto report = window_.Session().ReportBytes();
    const auto generator = window_.Session().SavedGenerator();

    Open(LabViews::Tab::Power);
    EXPECT_EQ(InViews<QLineEdit>("edTrueMCount")->text(), QString::number(kM + 1));
    InViews<QLineEdit>("edTrueMCount")->setText(QString::number(kTrueM));
    InViews<QLineEdit>("edPowerCount")->setText(QString::number(kRuns));
    InViews<QPushButton>("btnPowerStart")->click();
    ASSERT_TRUE(
        WaitUntil([this] { return InViews<QLabel>("labPowerHeading")->isVisibleTo(&window_); }));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'\n').toStdString();
    EXPECT_EQ(MainTexts(window_), before);
    EXPECT_EQ(window_.Session().ReportBytes(), report);
    EXPECT_TRUE(window_.Session().SavedGenerator() == generator);

    const QJsonObject power =
        ProgramsJson({QStringLiteral("--repeat"), QString::number(kRuns),
                      QStringLiteral("--true-mcount"), QString::number(kTrueM)})[u"power"]
            .toObject();
    // Without this, a missing power object would read as zeros and could agree with rates that
    // happen to be 0.
    ASSERT_FALSE(power.isEmpty());
    const char* keys[] = {"rejected_table", "rejected_exact", "rejected_merged"};
    for (int i = 0; i < 3; ++i) {
        const QString rate =
            InViews<QLabel>(QStringLiteral("labPowerRate%1").arg(i).toLatin1().constData())
                ->text()
                .section(u':', 1);
        const QList<double> numbers = NumbersIn(rate);
        ASSERT_GE(numbers.size(), 2) << rate.toStdString();
        EXPECT_EQ(numbers[0], power[QLatin1String(keys[i])].toInt()) << keys[i];
        // As in the repeat, runs the merged test could not judge are taken off its total alone.
        const int tested = kRuns - (i == 2 ? power[u"merged_untested"].toInt() : 0);
        EXPECT_EQ(numbers[1], tested) << keys[i];
    }
    for (const char* chart : {"chartPowerTrueM", "chartPowerN"}) {
        EXPECT_TRUE(InViews<QWidget>(chart)->isVisibleTo(&window_)) << chart;
    }
}

// M' follows the run's M as M + 1 until the user types one; a refused M' says so with the
// range and starts nothing.
TEST_F(WatchWindowTest, TrueMFollowsMAndRefusedOnesSaySo) {
    PressRun(window_);
    Open(LabViews::Tab::Power);
    QLineEdit* trueM = InViews<QLineEdit>("edTrueMCount");
    // At M = 95 the next value, 96, is past the range, so the suggestion steps down to 94. The tab
    // is already open and has to follow the run.
    SetExperiment(window_, 95, kN);
    PressRun(window_);
    EXPECT_EQ(trueM->text(), QStringLiteral("94"));
    for (const char* typed : {"0", "96", "", "abc", "7,5", "-3"}) {
        messages_.clear();
        trueM->setText(QString::fromLatin1(typed));
        InViews<QPushButton>("btnPowerStart")->click();
        EXPECT_FALSE(InViews<QProgressBar>("pbPower")->isVisibleTo(&window_)) << typed;
        ASSERT_EQ(messages_.size(), 1) << typed;
        EXPECT_TRUE(messages_.constFirst().contains(u"95")) << messages_.constFirst().toStdString();
    }
    EXPECT_FALSE(InViews<QLabel>("labPowerHeading")->isVisibleTo(&window_));
    // Typed by the user, M' stays through the next run.
    trueM->clear();
    QTest::keyClicks(trueM, QStringLiteral("30"));
    PressRun(window_);
    // M is still 95, so a suggestion would have put 94 back.
    EXPECT_EQ(trueM->text(), QStringLiteral("30"));
}

// The convergence table is the program's, and its last row is the run's P* and B.
TEST_F(WatchWindowTest, ConvergenceShowsTheProgramsNumbersEndingAtTheRun) {
    PressRun(window_);
    Open(LabViews::Tab::Convergence);
    const auto* table = InViews<QTableWidget>("tblConvergence");
    const QJsonObject json = ProgramsJson({});
    const QJsonObject convergence = json[u"convergence"].toObject();
    const QJsonArray checkpoints = convergence[u"n"].toArray();
    // Equal counts first, as the loop goes by the table's rows and would miss checkpoints the
    // table lacks.
    ASSERT_EQ(table->rowCount(), checkpoints.size());
    for (int row = 0; row < table->rowCount(); ++row) {
        EXPECT_EQ(table->item(row, 0)->text(), QString::number(checkpoints[row].toInt()));
        const QJsonArray pStar = convergence[u"p_star"].toArray()[row].toArray();
        // Column 0 is the number of tests, 1 to 6 are the P* of the six values, and 7 is B.
        for (int i = 0; i < 6; ++i) {
            ExpectShownAs(table->item(row, 1 + i)->text(), pStar[i].toDouble(), "P*");
        }
        ExpectShownAs(table->item(row, 7)->text(), convergence[u"b"].toArray()[row].toDouble(),
                      "B");
    }
    const int last = table->rowCount() - 1;
    // The last checkpoint is the whole run of 300 tests, so its row must also match the run's own
    // p_star and b_max, which stand outside the convergence object.
    EXPECT_EQ(table->item(last, 0)->text(), QString::number(kN));
    for (int i = 0; i < 6; ++i) {
        ExpectShownAs(table->item(last, 1 + i)->text(), json[u"p_star"].toArray()[i].toDouble(),
                      "the run's P*");
    }
    ExpectShownAs(table->item(last, 7)->text(), json[u"b_max"].toDouble(), "the run's B");
}

// The replay shows each draw as `orvenna-report --draws` prints it, and played to its end its
// counts are the run's.
TEST_F(WatchWindowTest, ReplayFollowsTheProgramsDrawsToTheRunsCounts) {
    constexpr int kSteps = 7;
    PressRun(window_);
    Open(LabViews::Tab::Replay);
    QTemporaryDir folder;
    const QByteArray draws = ReportProgramOutput(
        {QStringLiteral("--mcount"), QString::number(kM), QStringLiteral("--tests"),
         QString::number(kN), QStringLiteral("--seed"), QString::number(kTestSeed),
         QStringLiteral("--separator"), QStringLiteral(","), QStringLiteral("--draws"),
         QString::number(kSteps), QStringLiteral("--output"),
         folder.filePath(QStringLiteral("r"))});
    const QList<QByteArray> lines = draws.trimmed().split('\n');
    ASSERT_EQ(lines.size(), kSteps);

    auto* step = InViews<QPushButton>("btnReplayStep");
    auto* table = InViews<QTableWidget>("tblReplayCounts");
    // The counts built up from the program's lines, one for each y from 0 to 5.
    int soFar[6] = {};
    for (const QByteArray& line : lines) {
        step->click();
        const QList<QByteArray> fields = line.split('\t');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        const QString status = InViews<QLabel>("labReplayStatus")->text();
        EXPECT_TRUE(status.contains(QString::fromLatin1(fields[2])) &&
                    status.contains(QStringLiteral("= ") + QString::fromLatin1(fields[1])))
            << status.toStdString() << " / " << line.toStdString();
        // An empty last field is a draw that adds to no count; a field of "3" raises soFar[3] by
        // one.
        if (!fields[3].isEmpty()) {
            ++soFar[fields[3].toInt()];
        }
        // All six are compared after each step, so a count raised in the wrong row shows at the
        // very draw where it happens.
        for (int y = 0; y < 6; ++y) {
            EXPECT_EQ(table->item(y, 1)->text(), QString::number(soFar[y])) << "y = " << y;
        }
    }

    auto* speed = InViews<QComboBox>("cbReplaySpeed");
    speed->setCurrentIndex(speed->count() - 1);
    // Play goes on from the draws already stepped through, and the step button is disabled once
    // none are left, which marks the end.
    InViews<QPushButton>("btnReplayPlay")->click();
    ASSERT_TRUE(WaitUntil([step] { return !step->isEnabled(); }, 30000));
    const QJsonArray counts = ProgramsJson({})[u"counts"].toArray();
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(table->item(y, 1)->text(), QString::number(counts[y].toInt())) << "y = " << y;
        // Column 2 holds the counts of the whole run, which the replayed ones in column 1 reach
        // only at the end.
        EXPECT_EQ(table->item(y, 2)->text(), table->item(y, 1)->text()) << "y = " << y;
    }
    // A new run starts the replay again from its first draw.
    PressRun(window_);
    EXPECT_TRUE(step->isEnabled());
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("0"));
}

} // namespace
} // namespace orvenna
