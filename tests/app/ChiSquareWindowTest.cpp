/*
 * Drives the hypothesis check through the real window: text is typed into the box for a, buttons
 * are clicked, and the result widgets, the messages and the window's state are read back. Expected
 * decisions mostly come from running the model on a copy of that state after the click, so the
 * tests need not know the run's counts. The first fixture works with a decimal comma and the last
 * one with a point.
 */
#include "model/chisquare/HypothesisCheck.h"
#include "tests/app/WindowFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace orvenna {
namespace {

using testing_support::WindowTest;

// Both messages are compared whole. They write the default as 0.1 with a point even though the box
// in these tests takes a comma.
const QString kInvalidText = QStringLiteral(
    "Вероятность отвержения гипотезы введена неверно! Принято значение по умолчанию - 0.1");
const QString kOutOfRange = QStringLiteral("Вероятность отвержения гипотезы должна лежать в "
                                           "интервале (0,1)! Принято значение по умолчанию - 0.1");

// Names the check's widgets once for the tests below. The getters look the widget up on each call,
// so they give what it shows at that moment.
class CheckWindowTest : public WindowTest {
protected:
    QLineEdit* RejectBox() { return Find<QLineEdit>("edRejectProb"); }
    QString R0() { return Find<QLineEdit>("edExpR0")->text(); }
    QString P0() { return Find<QLineEdit>("edProbRecv")->text(); }
    QString Decision() { return Find<QLabel>("labDecision")->text(); }
    int Gauge() { return Find<QProgressBar>("cGaugeP0")->value(); }
    QColor DecisionColour() {
        return Find<QLabel>("labDecision")->palette().color(QPalette::WindowText);
    }
    QColor GaugeColour() {
        return Find<QProgressBar>("cGaugeP0")->palette().color(QPalette::Highlight);
    }

    // Goes through key events as a user would. The Delete is needed for an empty text, for which
    // keyClicks sends nothing and the old text would stay. A failed ASSERT here leaves only this
    // helper; the calling test goes on.
    void TypeRejectText(const QString& text) {
        RejectBox()->selectAll();
        QTest::keyClick(RejectBox(), Qt::Key_Delete);
        QTest::keyClicks(RejectBox(), text);
        ASSERT_EQ(RejectBox()->text(), text);
    }

    // What the model alone decides for the window's own run, from a copy of its state.
    CheckOutcome ExpectedOutcome(const char* rejectText) {
        // Working on a copy keeps whatever the check writes to its state out of the window under
        // test. The outcome is dereferenced without a look, so the copy is marked as having a
        // finished run first. The comma passed below ties this helper to windows that use one.
        ExperimentState copy = window_.State();
        copy.ExpDone = true;
        return *CheckHypothesis(copy, rejectText, ",");
    }
};

TEST_F(CheckWindowTest, LayoutDefaultUsesTheLocaleSeparator) {
    EXPECT_EQ(RejectBox()->text(), QStringLiteral("0,1"));
    EXPECT_EQ(Find<QLineEdit>("edFreeR")->text(), QStringLiteral("5"));
}

// After a run "abc" brings up a message, so the empty message list shows that without a run the
// text is not even judged.
TEST_F(CheckWindowTest, CheckBeforeAnyRunDoesNothingAtAll) {
    TypeRejectText(QStringLiteral("abc"));
    Click("spbtnChkDistr");
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(R0(), QString());
    EXPECT_EQ(P0(), QString());
    EXPECT_EQ(Decision().trimmed(), QString());
    EXPECT_EQ(Gauge(), 0);
    EXPECT_FALSE(window_.State().ChkDone);
    EXPECT_FALSE(window_.State().HypReceived);
}

// The box is left alone, so the automatic check uses the default "0,1". Either decision may come
// out; text, colours and state have to agree with the one the model reaches.
TEST_F(CheckWindowTest, RunWithAutoCheckShowsTheModelsDecision) {
    Click("spbtnExpRun");
    const CheckOutcome expected = ExpectedOutcome("0,1");
    EXPECT_EQ(R0().toStdString(), expected.r0Text);
    EXPECT_EQ(P0().toStdString(), expected.p0Text);
    EXPECT_EQ(Gauge(), expected.gauge);
    EXPECT_EQ(Decision(),
              expected.accepted ? QStringLiteral("ПРИНЯТО") : QStringLiteral("НЕ ПРИНЯТО"));
    EXPECT_EQ(DecisionColour(), expected.accepted ? QColor(0, 128, 0) : QColor(255, 0, 0));
    EXPECT_EQ(GaugeColour(), expected.accepted ? QColor(0, 0, 255) : QColor(255, 0, 0));
    EXPECT_TRUE(window_.State().ChkDone);
    EXPECT_EQ(window_.State().HypReceived, expected.accepted);
    EXPECT_TRUE(messages_.isEmpty());
}

// The two values of a lie close to the ends of (0, 1), so that P0 falls between them: with a P0 of
// 0.4, 0.00001 accepts and 0.99999 rejects. R0 and P0 must stay as the run's own check left them.
TEST_F(CheckWindowTest, RepeatedChecksKeepR0AndP0AndOnlyAChangesTheDecision) {
    Click("spbtnExpRun");
    const QString r0 = R0();
    const QString p0 = P0();

    TypeRejectText(QStringLiteral("0,00001"));
    Click("spbtnChkDistr");
    EXPECT_EQ(Decision(), QStringLiteral("ПРИНЯТО"));
    EXPECT_TRUE(window_.State().HypReceived);

    TypeRejectText(QStringLiteral("0,99999"));
    Click("spbtnChkDistr");
    EXPECT_EQ(Decision(), QStringLiteral("НЕ ПРИНЯТО"));
    EXPECT_EQ(DecisionColour(), QColor(255, 0, 0));
    EXPECT_EQ(GaugeColour(), QColor(255, 0, 0));
    EXPECT_FALSE(window_.State().HypReceived);

    EXPECT_EQ(R0(), r0);
    EXPECT_EQ(P0(), p0);
    EXPECT_TRUE(messages_.isEmpty());
}

// The name becomes the test's suffix, so it must be unique and made of letters and digits. The
// text is UTF-8, typed as it stands.
struct RejectTextCase {
    const char* name;
    const char* text;
    int message; // 0 none, 1 not a number, 2 outside (0, 1)
};

class RejectTextWindowTest : public CheckWindowTest,
                             public testing::WithParamInterface<RejectTextCase> {};

TEST_P(RejectTextWindowTest, MessageShowsOverTheNewTextsAndTheBoxKeepsWhatWasTyped) {
    Click("spbtnExpRun");
    QString r0AtMessage;
    // Set only after the run, so it hears just the check of the typed text. R0 is read while the
    // message is up, which a look after the click could not tell.
    dialogs_.onMessage = [&](const QString&) { r0AtMessage = R0(); };
    const QString typed = QString::fromUtf8(GetParam().text);
    TypeRejectText(typed);
    Click("spbtnChkDistr");

    const QStringList expected = GetParam().message == 0   ? QStringList()
                                 : GetParam().message == 1 ? QStringList{kInvalidText}
                                                           : QStringList{kOutOfRange};
    EXPECT_EQ(messages_, expected);
    if (!messages_.isEmpty()) {
        EXPECT_FALSE(r0AtMessage.isEmpty());
    }
    EXPECT_EQ(RejectBox()->text(), typed);
    // The model gets the same text as the box, so a refused one such as "1,5" falls back to the
    // default on both sides and the decisions still have to match.
    EXPECT_EQ(Decision(), ExpectedOutcome(GetParam().text).accepted ? QStringLiteral("ПРИНЯТО")
                                                                    : QStringLiteral("НЕ ПРИНЯТО"));
}

// The interval is open, so 0 and 1 themselves are refused. 1E400 overflows a double yet counts as
// out of range, not as invalid. Blanks around a number and an exponent are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectTextWindowTest,
    testing::Values(RejectTextCase{"LayoutDefault", "0,1", 0},
                    RejectTextCase{"PointInCommaLocale", "0.1", 1},
                    RejectTextCase{"Letters", "abc", 1}, RejectTextCase{"Empty", "", 1},
                    RejectTextCase{"Zero", "0", 2}, RejectTextCase{"One", "1", 2},
                    RejectTextCase{"Negative", "-0,5", 2}, RejectTextCase{"AboveOne", "1,5", 2},
                    RejectTextCase{"TooLargeForADouble", "1E400", 2},
                    RejectTextCase{"Blanks", " 0,05 ", 0}, RejectTextCase{"Exponent", "5E-2", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The rejection comes first so that both colours are red; only then can the second run show that
// it leaves them alone. That run clears ChkDone but not HypReceived, so HypReceived by itself does
// not tell whether the latest run was checked.
TEST_F(CheckWindowTest, RunWithAutoCheckOffEmptiesTheOutputsAndKeepsTheColours) {
    TypeRejectText(QStringLiteral("0,99999"));
    Click("spbtnExpRun"); // auto-check: rejected, red
    ASSERT_EQ(Decision(), QStringLiteral("НЕ ПРИНЯТО"));
    const bool lastDecision = window_.State().HypReceived;

    Find<QCheckBox>("chbAutoCheckD")->setChecked(false);
    Click("spbtnExpRun");
    EXPECT_EQ(R0(), QString());
    EXPECT_EQ(P0(), QString());
    EXPECT_EQ(Decision(), QString());
    EXPECT_EQ(Gauge(), 0);
    EXPECT_EQ(GaugeColour(), QColor(255, 0, 0));
    EXPECT_EQ(DecisionColour(), QColor(255, 0, 0));
    EXPECT_FALSE(window_.State().ChkDone);
    EXPECT_EQ(window_.State().HypReceived, lastDecision);
}

// The C locale makes the window use a decimal point. CheckWindowTest's helpers are not available
// here.
class PointLocaleCheckTest : public WindowTest {
protected:
    PointLocaleCheckTest() : WindowTest(QLocale::c()) {}
};

// "0.1", refused as no number in the comma window, is the default here and must pass without a
// message.
TEST_F(PointLocaleCheckTest, DefaultIsAcceptedAndTextsUseThePoint) {
    EXPECT_EQ(Find<QLineEdit>("edRejectProb")->text(), QStringLiteral("0.1"));
    Click("spbtnExpRun");
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_TRUE(Find<QLineEdit>("edExpR0")->text().contains(QLatin1Char('.')));
    EXPECT_TRUE(Cell("strgExpRes", 1, 3).startsWith(QStringLiteral("0.690304")));
}

} // namespace
} // namespace orvenna
