/*
 * Checks the window's shortcuts and the copying of grid cells. The keyboard tests press F5, F6 and
 * Ctrl+S in the order of a lab and compare the state, the fields and the saved file, then look at
 * the icon buttons' texts and the slider's steps. The copy tests select a block of cells, copy it
 * by key or by menu, and compare the clipboard with the cells themselves. Because of the press
 * animation, the effect of a shortcut is waited for.
 */
#include "app/controls/GridCopy.h"
#include "tests/app/WindowFixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTemporaryDir>

namespace orvenna {
namespace {

using testing_support::WindowTest;
using KeyboardTest = WindowTest;

TEST_F(KeyboardTest, KeysDoWhatTheIconButtonsDo) {
    // With automatic checking off, F5 leaves the check undone, so the effect of F6 can be seen
    // separately.
    Find<QCheckBox>("chbAutoCheckD")->setChecked(false);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("keys.ORV"));
    int dialogs = 0;
    // Stands in for the save dialog and counts how often it is asked, which is also the sign that
    // Ctrl+S got through.
    dialogs_.reportSaveName = [&] {
        ++dialogs;
        return path;
    };

    // A key presses its button as a click would, with the button's short press animation.
    QTest::keyClick(&window_, Qt::Key_F5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.State().ExpDone; }));
    EXPECT_FALSE(window_.State().ChkDone);
    EXPECT_FALSE(Cell("strgExpRes", 1, 1).isEmpty());
    EXPECT_EQ(Find<QLineEdit>("edExpR0")->text(), QString());

    QTest::keyClick(&window_, Qt::Key_F6);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_.State().ChkDone; }));
    EXPECT_FALSE(Find<QLineEdit>("edExpR0")->text().isEmpty());

    QTest::keyClick(&window_, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs == 1; }));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so the carriage returns are kept and the line ends
    // can be counted as pairs.
    EXPECT_EQ(saved.readAll().count("\r\n"), 34);
}

TEST_F(KeyboardTest, IconButtonsKeepTheirHintsAndNameThemForAssistiveTools) {
    const struct {
        const char* name;
        const char* hint;
        const char* key;
    } buttons[] = {
        {"spbtnExpRun", "Провести Эксперименты", "F5"},
        {"spbtnChkDistr", "Проверить гипотезу о виде распределения по критерию Хи-квадрат", "F6"},
        {"spbtnSavDat", "Сохранить Данные Экспериментов", "Ctrl+S"},
    };
    for (const auto& expected : buttons) {
        auto* button = Find<QToolButton>(expected.name);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(expected.hint));
        EXPECT_EQ(button->accessibleName(), QString::fromUtf8(expected.hint));
        EXPECT_EQ(button->accessibleDescription(), QString::fromUtf8(expected.key));
        // The buttons never take the focus, so a click leaves it in the field where the user was
        // working.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
    auto* gauge = Find<QProgressBar>("cGaugeP0");
    EXPECT_EQ(gauge->accessibleName(), gauge->toolTip());
    EXPECT_FALSE(gauge->accessibleName().isEmpty());
}

TEST_F(KeyboardTest, SliderMovesByOneWithArrowsAndTwoWithPageKeys) {
    auto* slider = Find<QSlider>("tbMCount");
    slider->setFocus();
    // Each step starts from the result of the one before. The slider begins at 7, so Right gives
    // 8, Up 9, Left 8, Down 7, PageUp 9 and PageDown 7.
    const struct {
        Qt::Key key;
        int expected;
    } steps[] = {{Qt::Key_Right, 8}, {Qt::Key_Up, 9},     {Qt::Key_Left, 8},
                 {Qt::Key_Down, 7},  {Qt::Key_PageUp, 9}, {Qt::Key_PageDown, 7}};
    for (const auto& step : steps) {
        QTest::keyClick(slider, step.key);
        EXPECT_EQ(slider->value(), step.expected) << step.key;
        EXPECT_EQ(Find<QLineEdit>("edMCount")->text(), QString::number(step.expected));
    }
}

using CopyTest = WindowTest;

TEST_F(CopyTest, CtrlCCopiesTheSelectedBlockAsTabSeparatedText) {
    Click("spbtnExpRun");
    auto* grid = Find<QTableWidget>("strgDistrRes");
    grid->setFocus();
    // The range is top, left, bottom, right: rows 1 to 2 and columns 2 to 4. Cell takes the column
    // first, so the expected text starts with Cell(grid, 2, 1).
    grid->setRangeSelected(QTableWidgetSelectionRange(1, 2, 2, 4), true);
    QGuiApplication::clipboard()->clear();

    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);

    // Tabs stand between cells and a line feed between rows, with none after the last row.
    const QString expected =
        Cell("strgDistrRes", 2, 1) + QStringLiteral("\t") + Cell("strgDistrRes", 3, 1) +
        QStringLiteral("\t") + Cell("strgDistrRes", 4, 1) + QStringLiteral("\n") +
        Cell("strgDistrRes", 2, 2) + QStringLiteral("\t") + Cell("strgDistrRes", 3, 2) +
        QStringLiteral("\t") + Cell("strgDistrRes", 4, 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    // F row of M = 7: (0,1], (1,2], (2,3]
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("0,6903\t0,9618\t0,9980\n")));
}

TEST_F(CopyTest, ContextMenuOffersTheSameCopy) {
    Click("spbtnExpRun");
    auto* grid = Find<QTableWidget>("strgStatVals");
    EXPECT_EQ(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
    // With this policy Qt builds the context menu from the grid's own actions, so triggering the
    // only one is the same as choosing it there.
    ASSERT_EQ(grid->actions().size(), 1);
    // A single cell, row 1 and column 0, is copied as its bare text, with no tab or line end.
    grid->setRangeSelected(QTableWidgetSelectionRange(1, 0, 1, 0), true);
    grid->actions().constFirst()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0,3500000"));
}

TEST_F(CopyTest, NothingSelectedCopiesNothing) {
    auto* grid = Find<QTableWidget>("strgExpRes");
    grid->clearSelection();
    EXPECT_EQ(SelectedCellsText(grid), QString());
}

} // namespace
} // namespace orvenna
