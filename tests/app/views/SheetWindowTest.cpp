#include "app/views/LabViews.h"
#include "lab/texts/LabCaptions.h"
#include "tests/app/WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

namespace orvenna {
namespace {

using testing_support::Lab;
using testing_support::ReadAll;
using testing_support::WindowTest;

// A file's text as a reader's tool takes it from the PDF, every run of blanks and line ends one
// blank: a text wrapped over lines on the sheet is found whole.
QString PdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-raw"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) did not run";
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// A text of the window's own, as the window shows it in the language the tests run in.
QString Window(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

QString PdfInfo(const QString& path, const QStringList& options = {}) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), options + QStringList{path});
    EXPECT_TRUE(pdfinfo.waitForFinished(20000));
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

// A caption as the window shows it, without the colon and dashed arrow that lead to its box.
QString CaptionWords(const QString& caption) {
    QString words = caption;
    words.remove(QRegularExpression(QStringLiteral("[:\\s-]*>?\\s*$")));
    return words.simplified();
}

// The lab sheet from the window: made after the worked run and its check, named in the second
// window, saved as PDF and printed, with the report saved beside it.
class SheetWindowTest : public WindowTest {
protected:
    SheetWindowTest() {
        dialogs_.reportSaveName = [this] { return folder_.filePath(QStringLiteral("r.ORV")); };
        dialogs_.sheetSaveName = folder_.filePath(QStringLiteral("sheet.pdf"));
    }

    // The second window's sheet tab, made and shown as the user opens it.
    void OpenSheetTab() {
        window_.Views().Open(LabViews::Tab::Sheet);
        views_ = window_.Views().Views();
        ASSERT_NE(views_, nullptr);
    }

    template <typename Widget> Widget* InViews(const char* name) {
        auto* widget = views_->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << "no control " << name;
        return widget;
    }

    QAction* GroupItem(const char* name) {
        return Find<QGroupBox>("gbPiterson")->findChild<QAction*>(QString::fromLatin1(name));
    }

    // Every text the window shows after the run and check: its grids' cells and headings, its
    // boxes, the decision and the gauge, the chart's title and legend, the task and every
    // caption beside a control the sheet fills.
    QStringList ShownTexts() {
        QStringList texts;
        for (const char* grid : {"strgExpRes", "strgDistrRes", "strgStatVals"}) {
            auto* table = Find<QTableWidget>(grid);
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    texts.append(Cell(grid, column, row));
                }
            }
        }
        for (const char* box : {"edMaxFreqDif", "edMaxDistrDif", "edRejectProb", "edFreeR",
                                "edExpR0", "edProbRecv", "edMCount"}) {
            texts.append(Find<QLineEdit>(box)->text());
        }
        texts.append(QString::number(Find<QSpinBox>("spedTestCount")->value()));
        texts.append(Find<QLabel>("labDecision")->text());
        texts.append(QString::number(Find<QProgressBar>("cGaugeP0")->value()) +
                     QStringLiteral("%"));
        texts.append(window_.Graphs().Title());
        for (const char* label : {"labTheor", "labExper", "labMCount", "labExpCount", "Label8",
                                  "Label5", "Label6", "Label4", "Label7"}) {
            texts.append(CaptionWords(Find<QLabel>(label)->text()));
        }
        for (const char* group : {"gbTaskText", "gbParametrs", "gbPiterson", "gbIndicate"}) {
            texts.append(CaptionWords(Find<QGroupBox>(group)->title()));
        }
        texts.append(Find<QPlainTextEdit>("memTaskText")->toPlainText().simplified());
        texts.removeAll(QString());
        return texts;
    }

    QTemporaryDir folder_;
    LabViews* views_ = nullptr;
};

TEST_F(SheetWindowTest, PdfHoldsEveryTextTheWindowShowsAndTheReportsFingerprint) {
    Click("spbtnExpRun");
    OpenSheetTab();
    InViews<QLineEdit>("edStudentName")->setText(QStringLiteral("Иванова Анна-Мария"));
    InViews<QLineEdit>("edStudentGroup")->setText(QStringLiteral("ПМ-21"));
    QTest::mouseClick(InViews<QPushButton>("btnSheetPdf"), Qt::LeftButton);
    ASSERT_EQ(dialogs_.sheetNamesSuggested, QStringList{QStringLiteral("Иванова Анна-Мария")});
    Click("spbtnSavDat");
    const QString pdf = folder_.filePath(QStringLiteral("sheet.pdf"));
    const QString text = PdfText(pdf);
    ASSERT_FALSE(text.isEmpty());
    for (const QString& shown : ShownTexts()) {
        EXPECT_TRUE(text.contains(shown.simplified())) << shown.toStdString();
    }
    for (const char* typed : {"Иванова Анна-Мария", "ПМ-21"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(typed))) << typed;
    }
    const QByteArray report = ReadAll(folder_.filePath(QStringLiteral("r.ORV")));
    ASSERT_FALSE(report.isEmpty());
    const QString fingerprint = QString::fromLatin1(
        QCryptographicHash::hash(report, QCryptographicHash::Sha256).toHex().left(12));
    EXPECT_TRUE(text.contains(fingerprint)) << fingerprint.toStdString();
    // One page of the window's paper, titled and signed for the document's readers.
    const QString info = PdfInfo(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(Lab("Лабораторная работа по теории вероятностей")))
        << info.toStdString();
    EXPECT_TRUE(PdfInfo(pdf, {QStringLiteral("-meta")})
                    .contains(QStringLiteral("<rdf:li>Иванова Анна-Мария</rdf:li>")));
}

// Ctrl+P in either window and the item of either menu print through the preview, which draws
// the same sheet the PDF holds.
TEST_F(SheetWindowTest, PrintsThroughThePreviewFromEveryWayIn) {
    Click("spbtnExpRun");
    dialogs_.printedPdf = folder_.filePath(QStringLiteral("printed.pdf"));
    QTest::keyClick(&window_, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(dialogs_.printsAsked, 1);
    const QString printed = PdfText(dialogs_.printedPdf);
    GroupItem("actSaveSheetPdf")->trigger();
    EXPECT_EQ(printed, PdfText(folder_.filePath(QStringLiteral("sheet.pdf"))));
    EXPECT_TRUE(printed.contains(Cell("strgExpRes", 1, 2)));
    GroupItem("actPrintSheet")->trigger();
    EXPECT_EQ(dialogs_.printsAsked, 2);
    OpenSheetTab();
    QTest::keyClick(views_, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs_.printsAsked, 3);
    QTest::mouseClick(InViews<QPushButton>("btnSheetPrint"), Qt::LeftButton);
    EXPECT_EQ(dialogs_.printsAsked, 4);
    EXPECT_EQ(GroupItem("actPrintSheet")->shortcut(), QKeySequence(QKeySequence::Print));
    EXPECT_EQ(GroupItem("actPrintSheet")->text(),
              Window("orvenna::LabViewsAccess", "Печать листа..."));
}

// Before the first run there is no sheet: nothing is printed or asked, and the tab says why.
TEST_F(SheetWindowTest, NothingBeforeTheFirstRun) {
    QTest::keyClick(&window_, Qt::Key_P, Qt::ControlModifier);
    GroupItem("actSaveSheetPdf")->trigger();
    EXPECT_EQ(dialogs_.printsAsked, 0);
    EXPECT_TRUE(dialogs_.sheetNamesSuggested.isEmpty());
    OpenSheetTab();
    EXPECT_FALSE(InViews<QPushButton>("btnSheetPrint")->isEnabled());
    EXPECT_FALSE(InViews<QPushButton>("btnSheetPdf")->isEnabled());
    auto* status = InViews<QLabel>("labSheetStatus");
    EXPECT_TRUE(status->isVisibleTo(views_));
    EXPECT_EQ(status->text(), Lab("Листа работы ещё нет: сначала проведите эксперименты (F5)."));
    auto* tabs = views_->findChild<QTabWidget*>(QStringLiteral("tabsLabViews"));
    EXPECT_EQ(tabs->tabText(static_cast<int>(LabViews::Tab::Sheet)), Lab("Лист работы"));
    // The first run makes it.
    Click("spbtnExpRun");
    EXPECT_TRUE(InViews<QPushButton>("btnSheetPrint")->isEnabled());
    EXPECT_FALSE(status->isVisibleTo(views_));
}

// The chart in the mode the radio buttons choose; a file that cannot be written is said so.
TEST_F(SheetWindowTest, ChartModeAndAFileNotWritten) {
    Click("spbtnExpRun");
    QTest::mouseClick(Find<QRadioButton>("rbtnFuncDistr"), Qt::LeftButton);
    GroupItem("actSaveSheetPdf")->trigger();
    const QString text = PdfText(folder_.filePath(QStringLiteral("sheet.pdf")));
    EXPECT_TRUE(text.contains(window_.Graphs().Title())) << window_.Graphs().Title().toStdString();
    EXPECT_TRUE(text.contains(Find<QLabel>("labTheor")->text().simplified()));
    dialogs_.sheetSaveName = folder_.filePath(QStringLiteral("no such folder/sheet.pdf"));
    GroupItem("actSaveSheetPdf")->trigger();
    EXPECT_EQ(dialogs_.messages,
              QStringList{Window("orvenna::SheetPanel", "Не удалось сохранить лист.")});
}

} // namespace
} // namespace orvenna
