// Opening saved reports in the window: the round trip through a file, edited files, files
// that are no report, and the three ways in (Ctrl+O, a dropped file, the open call itself).

#include "app/dialogs/ReportDialogs.h"
#include "lab/session/LabSession.h"
#include "tests/app/WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>
#include <ostream>

namespace orvenna {
namespace {

using testing_support::kTestSeed;
using testing_support::ReadAll;
using testing_support::RecordDialogsOf;
using testing_support::RecordingDialogs;
using testing_support::WindowTest;
using testing_support::WriteAll;

// Everything a user can see of the experiment in a window, by control name.
std::map<QString, QString> Shown(const QWidget& window) {
    // Keyed by control name, so two windows compare equal only if they have the same controls with
    // the same contents, and a failure names the control that differs.
    std::map<QString, QString> shown;
    for (const auto* edit : window.findChildren<QLineEdit*>()) {
        // Leaves out Qt's own inner edits, such as the one inside a spin box, which have names
        // starting with qt_ or none. The spin box's text is added by its own name further down.
        if (!edit->objectName().isEmpty() && !edit->objectName().startsWith(QLatin1String("qt_"))) {
            shown[edit->objectName()] = edit->text();
        }
    }
    for (const auto* grid : window.findChildren<QTableWidget*>()) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                // The key puts the column before the row, so strgExpRes(1,3) is column 1 of row 3,
                // the same order CellText takes.
                shown[QStringLiteral("%1(%2,%3)").arg(grid->objectName()).arg(column).arg(row)] =
                    CellText(grid, column, row);
            }
        }
    }
    const auto* decision = window.findChild<QLabel*>(QStringLiteral("labDecision"));
    shown[QStringLiteral("labDecision")] = decision->text();
    // Colours get keys of their own, because a window could show the right word or value in the
    // wrong colour. The space keeps such a key apart from the control names used here.
    shown[QStringLiteral("labDecision colour")] =
        decision->palette().color(QPalette::WindowText).name();
    const auto* gauge = window.findChild<QProgressBar*>(QStringLiteral("cGaugeP0"));
    shown[QStringLiteral("cGaugeP0")] = QString::number(gauge->value());
    shown[QStringLiteral("cGaugeP0 colour")] = gauge->palette().color(QPalette::Highlight).name();
    shown[QStringLiteral("tbMCount")] =
        QString::number(window.findChild<QSlider*>(QStringLiteral("tbMCount"))->value());
    // The text and not the value: a spin box can show a text that its value does not reveal.
    shown[QStringLiteral("spedTestCount")] =
        window.findChild<QSpinBox*>(QStringLiteral("spedTestCount"))->text();
    // The legends change with the chart mode, so the map also tells which of the two charts is
    // chosen.
    for (const QString& label : {QStringLiteral("labTheor"), QStringLiteral("labExper")}) {
        shown[label] = window.findChild<QLabel*>(label)->text();
    }
    return shown;
}

// The chart's points and title, as text.
QString Chart(const TMainForm& window) {
    // The title comes first, then the theoretical and the empirical points, each series opened by
    // a bar. An empty chart therefore still gives its title and two bars, and points cannot slip
    // from one series to the other unnoticed.
    QString text = window.Graphs().Title();
    for (const QLineSeries* series : {window.Graphs().Theoretical(), window.Graphs().Empirical()}) {
        text += QLatin1Char('|');
        for (const QPointF& point : series->points()) {
            // Seventeen significant digits identify a double exactly, so equal texts mean equal
            // coordinates and not merely close ones.
            text += QStringLiteral("(%1,%2)").arg(point.x(), 0, 'g', 17).arg(point.y(), 0, 'g', 17);
        }
    }
    return text;
}

// One saved run and what it should lead to. m and n go into the slider and the spin box,
// functionChart picks the chart before the run, and rejected matters only where check is true.
struct RoundTripCase {
    const char* name;
    QLocale locale;
    int m;
    int n;
    bool check;
    std::optional<QString> rejectText; // none: the layout's default
    bool functionChart;
    bool rejected; // the check does not accept the hypothesis
};

// GoogleTest finds this by argument type and prints the case's name in failure messages; without
// it the parameter would appear as raw bytes. It has to stay in the namespace of the type.
void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds a temporary folder and a scripted open dialog to the window fixture. Asking for a file name
// returns openName_ and counts the question, so tests can tell an opening through the dialog from
// one that bypasses it.
class OpenReportTest : public WindowTest {
protected:
    // The default argument lets plain TEST_F tests, whose fixture is built without arguments, run
    // under the Russian locale, while derived fixtures pass another one.
    explicit OpenReportTest(const QLocale& locale = QLocale(QLocale::Russian, QLocale::Russia))
        : WindowTest(locale) {
        // An EXPECT because the fatal ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(folder_.isValid());
        // The callback reads openName_ when it is called, not when it is set here, so a test may
        // choose the name at any time before it opens.
        dialogs_.reportOpenName = [this] {
            ++openDialogs_;
            return openName_;
        };
    }

    // Only builds the name; the file need not exist, which the case of the missing file relies on.
    QString PathIn(const QString& name) const { return folder_.filePath(name); }

    // Opens through Ctrl+O, the way a user does.
    void OpenByKey(const QString& path) {
        // Set before the key press, because keyClick delivers the event at once and the dialog
        // callback runs inside that call. An empty path plays the part of a cancelled dialog.
        openName_ = path;
        QTest::keyClick(&window_, Qt::Key_O, Qt::ControlModifier);
    }

    // `dialogs` has to be the recorder attached to `window`, since the button asks that window's
    // own dialogs for the name.
    void SaveFrom(RecordingDialogs& dialogs, TMainForm& window, const QString& path) {
        // Captures the path by value: the callback stays in the recorder after this function has
        // returned.
        dialogs.reportSaveName = [path] { return path; };
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("spbtnSavDat")),
                          Qt::LeftButton);
    }

    // A run in a window of its own, checked or not, saved to `path`.
    void RunAndSave(RecordingDialogs& dialogs, TMainForm& window, const RoundTripCase& c,
                    const QString& path) {
        // The controls are set before the run button is clicked, because the run is what reads
        // them into the state.
        window.findChild<QSlider*>(QStringLiteral("tbMCount"))->setValue(c.m);
        window.findChild<QSpinBox*>(QStringLiteral("spedTestCount"))->setValue(c.n);
        // Switches off the check that would follow the run by itself, so that c.check alone
        // decides whether the saved report contains one.
        window.findChild<QCheckBox*>(QStringLiteral("chbAutoCheckD"))->setChecked(false);
        if (c.rejectText) {
            window.findChild<QLineEdit*>(QStringLiteral("edRejectProb"))->setText(*c.rejectText);
        }
        // Chosen before the run, when it changes only the legends; the run then draws this chart
        // directly.
        if (c.functionChart) {
            window.findChild<QRadioButton*>(QStringLiteral("rbtnFuncDistr"))->click();
        }
        QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("spbtnExpRun")),
                          Qt::LeftButton);
        // The check works on the results of a run, so it comes after the run and before saving.
        if (c.check) {
            QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("spbtnChkDistr")),
                              Qt::LeftButton);
        }
        SaveFrom(dialogs, window, path);
    }

    // The folder and the files in it are removed when the fixture is destroyed, so tests cannot
    // see each other's reports.
    QTemporaryDir folder_;
    QString openName_;
    int openDialogs_ = 0;
};

class RoundTripTest : public OpenReportTest, public testing::WithParamInterface<RoundTripCase> {
protected:
    // The base class builds the window, so the locale has to be known before this class's body
    // starts. GetParam is static and can already be called here.
    RoundTripTest() : OpenReportTest(GetParam().locale) {}
};

// Follows one report from the window that made it, through a file, into the fixture's window and
// out to a second file. Controls, chart, messages and bytes have to agree at each stage.
TEST_P(RoundTripTest, OpenedReportShowsWhatWasSavedAndSavesTheSameBytes) {
    const RoundTripCase& c = GetParam();
    // The report comes from another window with another seed, so nothing but the file links
    // the two.
    TMainForm saver(nullptr, kTestSeed + 7);
    RecordingDialogs& saverDialogs = RecordDialogsOf(saver);
    // A reference, so it also shows the messages that are recorded later, during the run and the
    // check.
    const QStringList& saverMessages = saverDialogs.messages;
    const QString first = PathIn(QStringLiteral("first.ORV"));
    RunAndSave(saverDialogs, saver, c, first);
    ASSERT_TRUE(QFile::exists(first));
    // Confirms that the case reached the decision it claims: no text without a check, otherwise
    // accepted or rejected. A case with wrong flags would otherwise compare two windows without
    // testing what its name says.
    ASSERT_EQ(saver.findChild<QLabel*>(QStringLiteral("labDecision"))->text(),
              !c.check     ? QString()
              : c.rejected ? QStringLiteral("НЕ ПРИНЯТО")
                           : QStringLiteral("ПРИНЯТО"));

    // The chart mode is chosen by hand in the opening window, since otherwise the legends and the
    // chart of the two windows would belong to different modes.
    if (c.functionChart) {
        Find<QRadioButton>("rbtnFuncDistr")->click();
    }
    OpenByKey(first);
    EXPECT_EQ(openDialogs_, 1);
    // A message about a comes again, as the check shows it; nothing else is said.
    EXPECT_EQ(messages_, saverMessages);
    EXPECT_EQ(Shown(window_), Shown(saver));
    EXPECT_EQ(Chart(window_), Chart(saver));
    EXPECT_EQ(window_.State().ChkDone, c.check);

    const QString second = PathIn(QStringLiteral("second.ORV"));
    SaveFrom(dialogs_, window_, second);
    // Comparing bytes also covers what the controls do not show, such as line ends and spacing.
    EXPECT_EQ(ReadAll(second), ReadAll(first));

    // From here the window goes on as after the run: a check and a switch of the chart agree
    // with the window that made the run.
    for (TMainForm* window : {&saver, &window_}) {
        QTest::mouseClick(window->findChild<QToolButton*>(QStringLiteral("spbtnChkDistr")),
                          Qt::LeftButton);
        window
            ->findChild<QRadioButton*>(c.functionChart ? QStringLiteral("rbtnPolyDistr")
                                                       : QStringLiteral("rbtnFuncDistr"))
            ->click();
    }
    EXPECT_EQ(Shown(window_), Shown(saver));
    EXPECT_EQ(Chart(window_), Chart(saver));
}

const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// M covers both of its ends, 1 and 95, and N goes down to 0. The case with abc as reject text
// still expects an accepted hypothesis, while 0,9999999999 expects a rejected one. The case names
// become part of the test names, so they consist of letters only.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTripTest,
    testing::Values(
        RoundTripCase{"CommaChecked", kRussian, 7, 100, true, std::nullopt, false, false},
        RoundTripCase{"PointChecked", kEnglish, 50, 1000, true, std::nullopt, true, false},
        RoundTripCase{"CommaNoDraws", kRussian, 1, 0, false, std::nullopt, false, false},
        RoundTripCase{"PointUnchecked", kEnglish, 95, 5000, false, std::nullopt, true, false},
        RoundTripCase{"WrongRejectText", kRussian, 20, 300, true, QStringLiteral("abc"), false,
                      false},
        RoundTripCase{"Rejected", kRussian, 30, 2000, true, QStringLiteral("0,9999999999"), false,
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

// The report of the library's own run, as orvenna-report writes it.
std::string LibraryReport(int m, int n, const std::string& separator, bool check) {
    // The seed is fixed, so the same arguments give the same report each time.
    LabSession session(kTestSeed);
    session.Run(m, n, separator);
    // Written with the report's own separator, so a report with a point holds 0.05 and one with a
    // comma 0,05.
    const std::string rejectText = "0" + separator + "05";
    if (check) {
        session.CheckHypothesis(rejectText);
    }
    // Reading the result directly relies on the run made above; the report exists as a consequence
    // of it.
    return *session.ReportBytes();
}

// A report written with a point, opened where the locale writes a comma: the window keeps the
// report's point until its next run.
TEST_F(OpenReportTest, ReportKeepsItsSeparatorUntilTheNextRun) {
    const QString path = PathIn(QStringLiteral("point.ORV"));
    const std::string report = LibraryReport(12, 400, ".", true);
    ASSERT_TRUE(WriteAll(path, QByteArray::fromStdString(report)));
    ASSERT_TRUE(window_.OpenReport(path));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Find<QLineEdit>("edRejectProb")->text(), QStringLiteral("0.05"));
    // The window's locale writes a comma, so a point in this cell can only have come from the
    // report.
    EXPECT_TRUE(Cell("strgExpRes", 1, 2).contains(QLatin1Char('.')));
    const QString r0 = Find<QLineEdit>("edExpR0")->text();
    // Repeating the check has to read 0.05 as it stands in the box. Had the window gone back to
    // the comma, the text would be no number and a message would appear.
    Click("spbtnChkDistr");
    EXPECT_TRUE(messages_.isEmpty()) << "a = 0.05 is read with the report's point";
    EXPECT_EQ(Find<QLineEdit>("edExpR0")->text(), r0);
    const QString again = PathIn(QStringLiteral("again.ORV"));
    SaveFrom(dialogs_, window_, again);
    // The window has another default separator and has repeated the check, yet the file has to
    // come out byte for byte as the library wrote it.
    EXPECT_EQ(ReadAll(again).toStdString(), report);

    // A new run ends the report's influence: its texts are written with the locale's comma again.
    Click("spbtnExpRun");
    EXPECT_TRUE(Cell("strgExpRes", 1, 2).contains(QLatin1Char(',')));
}

// `edit` receives the worked report's bytes and returns the file to open; `remark` is the message
// expected for it. An empty string within remark stands for the blank line between two separate
// remarks.
struct EditCase {
    const char* name;
    std::function<QByteArray(QByteArray)> edit;
    QStringList remark; // what the message says, line by line; empty: no message
};

void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds only the parameter, so these tests use the base's default locale, whose comma matches the
// worked report.
class EditedReportTest : public OpenReportTest, public testing::WithParamInterface<EditCase> {};

// The report of seed 33 at M = 7, N = 100, checked at a = 0,1 (ПРИНЯТО).
QByteArray WorkedReport() {
    // The folder comes from a macro set by the build and is joined to the file name as one literal
    // at compile time.
    QFile file(QStringLiteral(ORVENNA_REPORT_FIXTURES "/worked_report_full.ORV"));
    // A file that cannot be read gives empty bytes, and the tests then fail because there is no
    // report to open.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_P(EditedReportTest, ShowsTheReportItsNumbersMakeAndNamesTheFirstDifference) {
    const QString path = PathIn(QStringLiteral("edited.ORV"));
    ASSERT_TRUE(WriteAll(path, GetParam().edit(WorkedReport())));
    // An edited report still counts as opened: the call returns true, and the difference is told
    // in a message.
    ASSERT_TRUE(window_.OpenReport(path));
    const QString remark = GetParam().remark.join(QLatin1Char('\n'));
    // Either no message or exactly one with the remarks joined, so a second message box would fail
    // the test too.
    EXPECT_EQ(messages_, remark.isEmpty() ? QStringList() : QStringList{remark});
    // Whatever the file says, the window shows the numbers the counts make.
    EXPECT_EQ(Find<QLineEdit>("edMCount")->text(), QStringLiteral("7"));
    EXPECT_EQ(Cell("strgExpRes", 1, 1), QStringLiteral("68"));
    EXPECT_EQ(Find<QLineEdit>("edProbRecv")->text(), QStringLiteral("0,985073075"));
    EXPECT_EQ(Find<QLabel>("labDecision")->text(), QStringLiteral("ПРИНЯТО"));
    // P0 = 0,985073075 is 98,5073075 percent, and the gauge shows 98: the fraction is cut off, as
    // rounding to the nearest would give 99.
    EXPECT_EQ(Find<QProgressBar>("cGaugeP0")->value(), 98);
}

// Takes the bytes by value, so the caller's report stays as it was, and replaces each occurrence.
// If `from` does not occur the bytes come back unchanged, and a case that expects a message then
// fails.
QByteArray Replaced(QByteArray bytes, const char* from, const char* to) {
    return bytes.replace(from, to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditedReportTest,
    testing::Values(
        EditCase{"Unchanged", [](QByteArray bytes) { return bytes; }, {}},
        // The decision edited alone is the one line that differs, said once.
        EditCase{"Decision",
                 [](QByteArray bytes) { return Replaced(bytes, "RECEIVED", "REJECTED"); },
                 {QStringLiteral("Отчёт изменён: строка 33 не совпадает с вычисленной."),
                  QStringLiteral("В файле: «CONCLUSION: Hypothesis is REJECTED;»"),
                  QStringLiteral("Должно быть: «CONCLUSION: Hypothesis is RECEIVED;»")}},
        EditCase{"Gauge",
                 [](QByteArray bytes) { return Replaced(bytes, "(98%)", "(100%)"); },
                 {QStringLiteral("Отчёт изменён: строка 32 не совпадает с вычисленной."),
                  QStringLiteral("В файле: «Hypothesis Recive Probability ------- P0 = "
                                 "0,985073075 (100%);»"),
                  QStringLiteral("Должно быть: «Hypothesis Recive Probability ------- P0 = "
                                 "0,985073075 (98%);»")}},
        EditCase{"ExtraLine",
                 [](QByteArray bytes) { return bytes + "PS\r\n"; },
                 {QStringLiteral("Отчёт изменён: строка 35 не совпадает с вычисленной."),
                  QStringLiteral("В файле: «PS»"), QStringLiteral("Должно быть: конец отчёта")}},
        EditCase{"LfLineEnds",
                 [](QByteArray bytes) { return Replaced(bytes, "\r\n", "\n"); },
                 {QStringLiteral("Строки файла заканчиваются символом LF, а не CR LF; это не "
                                 "изменение отчёта.")}},
        EditCase{"LfAndDecision",
                 [](QByteArray bytes) {
                     // Two changes at once: the difference in content is told first and the line
                     // ends after it, separated by a blank line.
                     return Replaced(Replaced(bytes, "\r\n", "\n"), "RECEIVED", "REJECTED");
                 },
                 {QStringLiteral("Отчёт изменён: строка 33 не совпадает с вычисленной."),
                  QStringLiteral("В файле: «CONCLUSION: Hypothesis is REJECTED;»"),
                  QStringLiteral("Должно быть: «CONCLUSION: Hypothesis is RECEIVED;»"), QString(),
                  QStringLiteral("Строки файла заканчиваются символом LF, а не CR LF; это не "
                                 "изменение отчёта.")}},
        // What an editor adds or takes away unasked is said, and the report opens.
        EditCase{"ByteOrderMarkAndNoLastLineEnd",
                 [](QByteArray bytes) {
                     // Removes the final CR LF, which is two bytes; the three bytes put in front
                     // below are the UTF-8 byte order mark. Both remarks are expected, in the
                     // order in which they occur in the file.
                     bytes.chop(2);
                     return QByteArray("\xEF\xBB\xBF") + bytes;
                 },
                 {QStringLiteral("Файл начинается с метки порядка байтов; это не изменение "
                                 "отчёта."),
                  QString(),
                  QStringLiteral("В конце файла нет последнего конца строки; это не изменение "
                                 "отчёта.")}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that must be refused, with the whole message expected for it. The %1 in the last case is
// filled in by the test with the system's reason.
struct NotAReportCase {
    const char* name;
    std::function<QByteArray()> bytes; // none written: the file does not exist
    QString message;
};

void PrintTo(const NotAReportCase& c, std::ostream* out) {
    *out << c.name;
}

class NotAReportWindowTest : public OpenReportTest,
                             public testing::WithParamInterface<NotAReportCase> {};

// The window first gets a run with settings other than the initial ones, 40 and 250, and the
// function chart. A refused file that reset or partly overwrote anything would then show in the
// comparison.
TEST_P(NotAReportWindowTest, SaysWhyAndLeavesTheWindowAsItWas) {
    Find<QSlider>("tbMCount")->setValue(40);
    Find<QSpinBox>("spedTestCount")->setValue(250);
    Click("spbtnExpRun");
    Find<QRadioButton>("rbtnFuncDistr")->click();
    const auto before = Shown(window_);
    const QString chartBefore = Chart(window_);
    // Drops whatever the run itself may have said, so that only messages from opening are
    // compared.
    messages_.clear();

    const QString path = PathIn(QStringLiteral("bad.ORV"));
    // A case built with nullptr has no function to call; nothing is written and the path leads to
    // no file.
    if (GetParam().bytes) {
        ASSERT_TRUE(WriteAll(path, GetParam().bytes()));
    }
    OpenByKey(path);
    // Translated in the same context Qt uses for its own file errors, so the expectation holds
    // whether or not a translation is installed.
    const QString reason = QCoreApplication::translate("QIODevice", "No such file or directory");
    // Replaces %1 in a copy, since the parameter is constant. Messages without the placeholder
    // pass through unchanged.
    EXPECT_EQ(messages_,
              QStringList{QString(GetParam().message).replace(QStringLiteral("%1"), reason)});
    EXPECT_EQ(Shown(window_), before);
    EXPECT_EQ(Chart(window_), chartBefore);
    // The state is checked beside the controls, because it can differ from the slider: the slider
    // moves alone until a run takes its value over.
    EXPECT_EQ(window_.State().MCount, 40);
}

// Most cases change the worked report in one place. Turning 68 into 98 raises the sum of the
// counts from 100 to 130 and keeps the cell's width, so only the number is wrong. M = 0 and N =
// 100001 each lie one step outside their range. The added 300 * 1024 = 307200 spaces alone exceed
// the limit of 262144 bytes, and the expected message names the size and not the surplus text.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotAReportWindowTest,
    testing::Values(
        NotAReportCase{"Empty", [] { return QByteArray(); },
                       QStringLiteral("Файл «bad.ORV» не является отчётом: файл пуст.")},
        NotAReportCase{"Binary", [] { return WorkedReport() + QByteArray(1, '\0'); },
                       QStringLiteral("Файл «bad.ORV» не является отчётом: в файле есть байты, "
                                      "которые не являются текстом.")},
        NotAReportCase{
            "Truncated", [] { return WorkedReport().left(300); },
            QStringLiteral("Файл «bad.ORV» не является отчётом: файл обрывается перед строкой 8.")},
        NotAReportCase{
            "TooLarge", [] { return WorkedReport() + QByteArray(300 * 1024, ' '); },
            QStringLiteral("Файл «bad.ORV» не является отчётом: файл больше 262144 байт.")},
        // Counts above N are an edit the window cannot show: it says so, as a class's check does.
        NotAReportCase{"CountsAboveN",
                       [] { return Replaced(WorkedReport(), "| 68       |", "| 98       |"); },
                       QStringLiteral("Отчёт «bad.ORV» изменён и не может быть открыт. Изменена "
                                      "строка 8: сумма частот n(i), 130, больше числа испытаний "
                                      "N = 100.")},
        NotAReportCase{"MOutOfRange",
                       [] { return Replaced(WorkedReport(), "count: 7 of", "count: 0 of"); },
                       QStringLiteral("Файл «bad.ORV» не является отчётом: число выигрышных "
                                      "билетов в строке 2 вне пределов от 1 до 95.")},
        NotAReportCase{"NOutOfRange",
                       [] { return Replaced(WorkedReport(), "tests: 100;", "tests: 100001;"); },
                       QStringLiteral("Файл «bad.ORV» не является отчётом: число испытаний в "
                                      "строке 3 вне пределов от 0 до 100000.")},
        NotAReportCase{
            "OtherText", [] { return QByteArray("hello\n"); },
            QStringLiteral("Файл «bad.ORV» не является отчётом: в строке 1 нет заголовка отчёта.")},
        // The system's reason, in the words of the language Qt speaks in the window.
        NotAReportCase{"Missing", nullptr,
                       QStringLiteral("Не удалось прочитать файл «bad.ORV»: %1")}),
    [](const auto& info) { return std::string(info.param.name); });

// Drags `data` onto the middle of `target` and drops it there; true when both were taken.
bool DragAndDrop(QWidget* target, const QMimeData& data) {
    // The point is in the target's own coordinates, as the drag events expect.
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent handles the event before it returns and does not take ownership. The events can
    // therefore live on the stack and be asked afterwards whether they were accepted.
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted() && drop.isAccepted();
}

TEST_F(OpenReportTest, CancelledOpenChangesNothing) {
    Click("spbtnExpRun");
    const auto before = Shown(window_);
    // An empty name is what the dialog gives when it is dismissed.
    OpenByKey(QString());
    // The dialog was really asked for, so the unchanged window is the result of cancelling and not
    // of a key press that went nowhere.
    EXPECT_EQ(openDialogs_, 1);
    EXPECT_EQ(Shown(window_), before);
    EXPECT_TRUE(messages_.isEmpty());
}

// Dropped over a box that takes text drops of its own, the file is opened and the box keeps
// its text.
TEST_F(OpenReportTest, DroppedFileIsOpened) {
    const QString path = PathIn(QStringLiteral("dropped.ORV"));
    ASSERT_TRUE(WriteAll(path, WorkedReport()));
    auto* target = Find<QLineEdit>("edRejectProb");
    QMimeData data;
    // The data carries the file both as a URL and as text. If the box handled the drop itself, the
    // path would end up in it, which the last expectation of this test would show.
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);
    EXPECT_TRUE(DragAndDrop(target, data));
    // The name came with the drop, so the open dialog must not be asked for one.
    EXPECT_EQ(openDialogs_, 0);
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(Find<QLineEdit>("edMCount")->text(), QStringLiteral("7"));
    EXPECT_EQ(Cell("strgExpRes", 1, 1), QStringLiteral("68"));
    EXPECT_EQ(target->text(), QStringLiteral("0,1"));
}

// Text dragged onto the box is the box's own business, as without reports.
TEST_F(OpenReportTest, DraggedTextGoesToTheBoxItself) {
    auto* target = Find<QLineEdit>("edRejectProb");
    // Emptied first, so that the text compared below consists of the dropped characters alone.
    target->clear();
    QMimeData data;
    // No URL is set, and that is what tells this drag from a dropped file.
    data.setText(QStringLiteral("0,2"));
    EXPECT_TRUE(DragAndDrop(target, data));
    EXPECT_EQ(target->text(), QStringLiteral("0,2"));
    // Nothing was opened or run by the drop; the state still says that no experiment has been
    // made.
    EXPECT_FALSE(window_.State().ExpDone);
    EXPECT_TRUE(messages_.isEmpty());
}

// The real dialog: the report filter, and the folder the save dialog starts in.
TEST_F(OpenReportTest, OpenDialogFiltersReportsAndStartsWhereSavingDoes) {
    // Takes the place of the scripted answer for this test. The callback below holds it by
    // reference, so it may be called only while this test's body is running.
    ReportDialogs real(&window_);
    dialogs_.reportOpenName = [&real] { return real.AskReportOpenName(); };
    QStringList filters;
    QString folder;
    // Has to be set up before the key press, because the dialog blocks there in an event loop of
    // its own. The timer fires inside that loop, reads the dialog and closes it.
    QTimer::singleShot(0, &window_, [&] {
        // Gives null if the active modal widget is no file dialog or there is none. The filters
        // and the folder then stay empty and the expectations below fail.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr) {
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
            // Ends the dialog's loop as a cancel would, so keyClick can return and no report is
            // opened.
            dialog->reject();
        }
    });
    QTest::keyClick(&window_, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(filters, QStringList{QStringLiteral("Orvenna (*.ORV)")});
    // Both sides are made absolute before they are compared, so a relative report folder would
    // match as well.
    EXPECT_EQ(folder, QDir(ReportFolder()).absolutePath());
    EXPECT_TRUE(messages_.isEmpty());
}

} // namespace
} // namespace orvenna
