/*
 * Does a whole lab with the keyboard alone and compares the saved report, byte for byte, with one
 * made by widget calls and mouse clicks in a second window with the same seed. A second test walks
 * the result grids with the arrows and checks what a screen reader says for the current cell.
 * TabTo brings the focus to a control, then Press and Type send keys to whatever has it, so a
 * break in the focus order fails the test instead of being bypassed.
 */
#include "app/controls/AccessibleNames.h"
#include "tests/app/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>

namespace orvenna {
namespace {

using testing_support::kTestSeed;
using testing_support::ReadAll;
using testing_support::RecordDialogsOf;
using testing_support::WindowTest;

// A whole lab done with keys only: every key goes to the control that has the focus, as a
// keyboard's would.
class KeyboardWalkTest : public WindowTest {
protected:
    KeyboardWalkTest() {
        // Answers the save dialog with a name in this test's own folder, apart from the folder of
        // the mouse run.
        dialogs_.reportSaveName = [this] { return folder_.filePath(QStringLiteral("keys.ORV")); };
    }

    // Looks up the focused widget at each press, since the press before may have moved the focus.
    // Sending the key straight to a known control would hide a control that Tab cannot reach.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
    }

    static void Type(const QString& text) {
        // Each character goes out as a Latin-1 key, so the text has to stay within that set. The
        // digits and the comma used here do.
        for (const QChar character : text) {
            QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
        }
    }

    // Tab until the control has the focus; fails when a whole round of Tab never reaches it.
    void TabTo(const char* name) {
        QWidget* control = Find<QWidget>(name);
        // Stops when the focus is on the control or on a widget inside it, as with the spin field,
        // whose inner box takes the focus. The bound of 40 presses ends the search for a control
        // that Tab does not reach.
        for (int press = 0; press < 40 && !control->isAncestorOf(QApplication::focusWidget()) &&
                            QApplication::focusWidget() != control;
             ++press) {
            Press(Qt::Key_Tab);
        }
        ASSERT_TRUE(QApplication::focusWidget() == control ||
                    control->isAncestorOf(QApplication::focusWidget()))
            << name;
    }

    QTemporaryDir folder_;
};

TEST_F(KeyboardWalkTest, WholeLabByKeysSavesTheSameReportAsByMouse) {
    // The same lab by mouse, in a window with the same seed.
    QTemporaryDir mouseFolder;
    const QString mousePath = mouseFolder.filePath(QStringLiteral("mouse.ORV"));
    {
        // The same seed gives both windows the same draws, which the final comparison depends on.
        // The block ends the twin's life before the keyboard part starts, so it cannot hold the
        // focus then.
        TMainForm twin(nullptr, kTestSeed);
        // The twin has dialogs of its own, so they are answered separately from those of window_.
        RecordDialogsOf(twin).reportSaveName = [&] { return mousePath; };
        twin.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&twin));
        twin.findChild<QSlider*>(QStringLiteral("tbMCount"))->setValue(10);
        twin.findChild<QSpinBox*>(QStringLiteral("spedTestCount"))->setValue(250);
        twin.findChild<QLineEdit*>(QStringLiteral("edRejectProb"))->setText(QStringLiteral("0,05"));
        // Experiment first, then the check, in the same order as F5 and F6 below.
        for (const char* button : {"spbtnExpRun", "spbtnChkDistr"}) {
            QTest::mouseClick(twin.findChild<QToolButton*>(QString::fromLatin1(button)),
                              Qt::LeftButton);
        }
        QTest::mouseClick(twin.findChild<QRadioButton*>(QStringLiteral("rbtnFuncDistr")),
                          Qt::LeftButton);
        QTest::mouseClick(twin.findChild<QToolButton*>(QStringLiteral("spbtnSavDat")),
                          Qt::LeftButton);
    }
    const QByteArray byMouse = ReadAll(mousePath);
    // Two empty reports would also be equal, so the comparison needs a real one to start from.
    ASSERT_FALSE(byMouse.isEmpty());

    // The twin was shown after window_ and may have taken the activation. Without an active window
    // there is no focus widget to send keys to.
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    ASSERT_NE(QApplication::focusWidget(), nullptr);

    TabTo("tbMCount");
    // The slider starts at 7, and three steps of one bring it to the twin's 10.
    for (int step = 0; step < 3; ++step) {
        Press(Qt::Key_Right);
    }
    EXPECT_EQ(Find<QLineEdit>("edMCount")->text(), QStringLiteral("10"));

    TabTo("spedTestCount");
    // Selects the old number so that the typed one replaces it instead of being added to it.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("250"));

    TabTo("edRejectProb");
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("0,05"));
    EXPECT_EQ(Find<QLineEdit>("edRejectProb")->text(), QStringLiteral("0,05"));

    // The focus is still in the edit field, so this also shows that the shortcut works from inside
    // a text control.
    Press(Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_.State().ExpDone; }));
    EXPECT_EQ(window_.State().MCount, 10);
    EXPECT_EQ(window_.State().TestCount, 250);
    Press(Qt::Key_F6);
    ASSERT_TRUE(window_.State().ChkDone);

    // The arrow keys move the check from one chart mode to the other.
    TabTo("rbtnPolyDistr");
    Press(Qt::Key_Down);
    EXPECT_TRUE(Find<QRadioButton>("rbtnFuncDistr")->isChecked());
    EXPECT_EQ(window_.Graphs().Title(), testing_support::Lab("Графики Функций Распределения"));

    Press(Qt::Key_S, Qt::ControlModifier);
    const QString keysPath = folder_.filePath(QStringLiteral("keys.ORV"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(keysPath); }));
    const QByteArray byKeys = ReadAll(keysPath);
    // Shows that the typed probability reached the report, so the equality below is not between
    // two reports that both ignored it.
    EXPECT_TRUE(byKeys.contains("0,05"));
    EXPECT_EQ(byKeys, byMouse);
}

TEST_F(KeyboardWalkTest, ResultsAreReadCellByCellWithTheArrows) {
    Press(Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_.State().ExpDone; }));
    // The last target also decides where the focus stands for the Tab check after the loop.
    const struct {
        const char* grid;
        int column;
        int row;
    } targets[] = {{"strgExpRes", 3, 2}, {"strgDistrRes", 7, 3}, {"strgStatVals", 4, 1}};
    for (const auto& target : targets) {
        SCOPED_TRACE(target.grid);
        TabTo(target.grid);
        auto* grid = Find<QTableWidget>(target.grid);
        // From wherever the current cell is, the arrows reach every cell.
        for (int press = 0; press < 8; ++press) {
            // At the edge a further press leaves the current cell where it is, so the surplus
            // presses do no harm. From the corner the moves can then be counted: column 7, row 3
            // takes three presses of Down and seven of Right.
            Press(Qt::Key_Up);
            Press(Qt::Key_Left);
        }
        for (int down = 0; down < target.row; ++down) {
            Press(Qt::Key_Down);
        }
        for (int right = 0; right < target.column; ++right) {
            Press(Qt::Key_Right);
        }
        ASSERT_EQ(grid->currentRow(), target.row);
        ASSERT_EQ(grid->currentColumn(), target.column);
        // What a screen reader says for the cell that has the focus.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        ASSERT_NE(table, nullptr);
        // The child with the focus is the grid's current cell, so it is reached here through the
        // focus, as an assistive tool would, and not by its position.
        QAccessibleInterface* focused = table->focusChild();
        ASSERT_NE(focused, nullptr);
        const QString text = Cell(target.grid, target.column, target.row);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(focused->text(QAccessible::Name),
                  CellNameWithHeadings(grid, target.column, target.row));
        // The check before this one compares with the naming function itself and would pass if
        // both gave the bare text. This one requires something to be read ahead of the text, up to
        // the colon.
        EXPECT_TRUE(focused->text(QAccessible::Name).endsWith(QStringLiteral(": ") + text));
    }
    // Tab leaves the last grid for the next control instead of walking its cells.
    Press(Qt::Key_Tab);
    // If the grid used Tab for moving between cells, the focus would still be on it here.
    EXPECT_NE(QApplication::focusWidget(), Find<QWidget>("strgStatVals"));
}

} // namespace
} // namespace orvenna
