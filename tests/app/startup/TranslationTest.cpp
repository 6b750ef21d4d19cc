/*
 * Checks the language of what the user reads, on three levels: the window's texts, the buttons of
 * Qt's save dialog, and the choice of a language from a list of wanted ones. The first two tests
 * work on the fixture's window and depend on TestLanguage(): the scan for Cyrillic is skipped
 * unless the window is English, while the dialog test picks its expected words by it. In the scan,
 * TextsOf gathers what a widget carries itself, the test adds texts held by tables, tabs, charts
 * and menus, and HasCyrillic then judges each string.
 */
#include "app/charts/ChartShareMenu.h"
#include "app/dialogs/ReportDialogs.h"
#include "app/startup/WindowLanguage.h"
#include "app/views/LabViews.h"
#include "tests/app/WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace orvenna {
namespace {

using testing_support::TestLanguage;
using testing_support::WindowTest;

// One Cyrillic letter is enough. Digits, spaces and punctuation belong to other scripts, so a text
// such as "N = 500" passes, and so does an empty one.
bool HasCyrillic(const QString& text) {
    for (const QChar character : text) {
        if (character.script() == QChar::Script_Cyrillic) {
            return true;
        }
    }
    return false;
}

// Every text a widget shows or says: its caption, hint, names for screen readers and actions.
QStringList TextsOf(const QWidget* widget) {
    // Texts that were not set come back empty and pass the check, so they need no filter here.
    QStringList texts = {widget->toolTip(), widget->accessibleName(),
                         widget->accessibleDescription(), widget->windowTitle()};
    // None of these four classes derives from another, so a widget matches one branch at most and
    // their order does not matter.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        texts.append(label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        texts.append(button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        texts.append(group->title());
    } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
        texts.append(memo->toPlainText());
    }
    for (const QAction* action : widget->actions()) {
        texts.append(action->text());
    }
    return texts;
}

class TranslationTest : public WindowTest {};

// The window in English says nothing in Russian: not in its layout, not in what a run, a
// check with a message and a switch of the chart write, not in its menus.
TEST_F(TranslationTest, EveryTextIsInTheWindowsLanguage) {
    if (TestLanguage() != Language::English) {
        GTEST_SKIP() << "the Russian window is written in the texts' own language";
    }
    // "abc" is no number, so the run ends in a message. The assertion below makes sure that this
    // message is among the texts scanned.
    Find<QLineEdit>("edRejectProb")->setText(QStringLiteral("abc"));
    Click("spbtnExpRun");
    ASSERT_EQ(messages_.size(), 1);
    QTest::mouseClick(Find<QRadioButton>("rbtnFuncDistr"), Qt::LeftButton);
    window_.findChild<ChartShareMenu*>()->Menu(); // made when first asked for
    window_.Views().Open(LabViews::Tab::Details); // the check in detail, and its help tab
    QStringList texts = messages_;
    texts.append(window_.Graphs().Title());
    for (const QWidget* widget : window_.findChildren<QWidget*>()) {
        texts.append(TextsOf(widget));
    }
    // Header items are no widgets, so the search above does not reach them. Each column must have
    // an item set, as horizontalHeaderItem() gives null otherwise.
    for (const QTableWidget* table : window_.Views().Views()->findChildren<QTableWidget*>()) {
        for (int column = 0; column < table->columnCount(); ++column) {
            texts.append(table->horizontalHeaderItem(column)->text());
        }
    }
    for (const QTabWidget* tabs : window_.Views().Views()->findChildren<QTabWidget*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            texts.append(tabs->tabText(tab));
        }
    }
    // A chart's title is drawn in a graphics scene and is not a child widget either.
    for (const QChartView* chart : window_.Views().Views()->findChildren<QChartView*>()) {
        texts.append(chart->chart()->title());
    }
    for (const QMenu* menu : window_.findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            texts.append(action->text());
        }
    }
    // EXPECT rather than ASSERT, so one run reports every text left in Russian.
    for (const QString& text : texts) {
        EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
    }
}

// Qt's own texts follow the window's language: the save dialog's buttons are Russian in the
// Russian window and English in the English one.
TEST_F(TranslationTest, QtsOwnDialogsSpeakTheWindowsLanguage) {
    ReportDialogs dialogs(&window_);
    QStringList buttons;
    // The save dialog blocks in an event loop of its own, so the look at its buttons is queued
    // before it opens and runs from inside that loop.
    QTimer::singleShot(0, &window_, [&buttons] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
            for (const QAbstractButton* button : box->buttons()) {
                // The ampersand marks the shortcut letter: "&Save" is compared as "Save".
                buttons.append(button->text().remove(QLatin1Char('&')));
            }
        }
        // Ends the dialog's loop, so that AskReportSaveName returns, with an empty name.
        dialog->reject();
    });
    EXPECT_TRUE(dialogs.AskReportSaveName().isEmpty());
    const QStringList expected =
        TestLanguage() == Language::English
            ? QStringList{QStringLiteral("Save"), QStringLiteral("Cancel")}
            : QStringList{QStringLiteral("Сохранить"), QStringLiteral("Отмена")};
    EXPECT_EQ(buttons, expected);
}

// The first entry that is English or Russian decides and other languages are passed over: de-DE,
// en-US gives English. With neither in the list, as in de-DE, fr-FR, or with no list at all, the
// answer is Russian.
TEST(PreferredLanguageTest, EnglishOnlyWhenItComesBeforeRussian) {
    const struct {
        QStringList wanted;
        Language language;
    } kCases[] = {
        {{QStringLiteral("ru-RU")}, Language::Russian},
        {{QStringLiteral("en-US")}, Language::English},
        {{QStringLiteral("en-GB"), QStringLiteral("ru-RU")}, Language::English},
        {{QStringLiteral("ru"), QStringLiteral("en")}, Language::Russian},
        {{QStringLiteral("de-DE"), QStringLiteral("en-US")}, Language::English},
        {{QStringLiteral("de-DE"), QStringLiteral("fr-FR")}, Language::Russian},
        {{}, Language::Russian},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(PreferredLanguage(c.wanted), c.language) << c.wanted.join(u',').toStdString();
    }
}

} // namespace
} // namespace orvenna
