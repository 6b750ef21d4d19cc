/*
 * Drives the class check tab through its buttons and the fixture's scripted dialogs, and holds the
 * table, labels and saved files against what the core functions return for the same input. The
 * fixture writes three files and a list into a temporary folder and opens the tab by key; a test
 * then puts a path into dialogs_ before it presses the button that asks for it. The bytes written
 * to disk are kept in memory too, so CheckClass can judge beside the window what the window reads
 * from the folder.
 */
#include "app/views/LabViews.h"
#include "lab/classcheck/ClassCheckTexts.h"
#include "lab/classcheck/ClassTable.h"
#include "lab/session/LabSession.h"
#include "tests/app/WindowFixture.h"
#include "tests/lab/classcheck/ClassFixture.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace orvenna {
namespace {

using testing_support::ReadAll;
using testing_support::WindowTest;
using testing_support::WriteAll;

// A report as the window saves it after a run and a check at M and N.
std::string SavedReport(std::uint32_t seed, int m, int n) {
    LabSession session(seed, m, n);
    session.Run(m, n, ",");
    // The comma given to Run is also the decimal separator of this level, so "0,1" stands for 0.1.
    // The check has to come before ReportBytes for the report to hold it.
    session.CheckHypothesis("0,1");
    return session.ReportBytes().value();
}

// A class in a folder: a consistent report, one with its N edited, a file that is no report;
// and a list that gives the edited one another M and names a report no one handed in.
class ClassCheckWindowTest : public WindowTest {
protected:
    // Failures here are EXPECTs because an ASSERT returns from its function, which a constructor
    // does not allow.
    ClassCheckWindowTest() {
        std::string edited = SavedReport(2, 7, 100);
        const std::string n = "A Number of tests: 100;";
        // The new text has the same length as the old, so only one digit of the report changes.
        // Were the line worded otherwise, find would give npos and replace would throw, so the
        // edit cannot be skipped unnoticed.
        edited.replace(edited.find(n), n.size(), "A Number of tests: 101;");
        const std::pair<const char*, std::string> files[] = {
            {"anna.ORV", SavedReport(1, 12, 100)},
            {"boris.ORV", edited},
            {"clara.ORV", "no report at all\r\n"},
        };
        for (const auto& [name, bytes] : files) {
            const QString path = folder_.filePath(QString::fromLatin1(name));
            paths_.append(path);
            handedIn_.push_back({name, bytes, {}});
            EXPECT_TRUE(WriteAll(path, QByteArray::fromStdString(bytes)));
        }
        listPath_ = folder_.filePath(QStringLiteral("list.csv"));
        // The list names files without their extension: anna agrees with its report (12, 100),
        // boris is given 9 where the report was made with 7, and dmitri has no file. With clara,
        // which the list leaves out, that makes four rows.
        EXPECT_TRUE(WriteAll(listPath_, "file,M,N\nanna,12,100\nboris,9,100\ndmitri,5,10\n"));
        // The key press comes before the lookups below, as both pointers are taken from the window
        // it opens.
        QTest::keyClick(&window_, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        views_ = window_.Views().Views();
        EXPECT_NE(views_, nullptr);
        table_ = views_->findChild<QTableWidget*>(QStringLiteral("tblClassCheck"));
    }

    void Press(const char* button) {
        views_->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    void HandInWithList() {
        // Each dialog answer is set before the press that asks for it, because the click runs the
        // whole action before it returns.
        dialogs_.reportOpenNames = paths_;
        Press("btnClassReports");
        dialogs_.assignmentListName = listPath_;
        Press("btnClassList");
    }

    // The core's rows for the class, as the window shows them, by file.
    std::map<QString, QStringList> CoresRows() const {
        const auto list = ReadAssignmentList(ReadAll(listPath_).toStdString());
        // std::get throws if the list was refused, so this helper fits only lists the core
        // accepts.
        const ClassCheck check = CheckClass(handedIn_, std::get<std::vector<Assignment>>(list));
        std::map<QString, QStringList> rows;
        for (const ClassRow& row : check.rows) {
            QStringList cells;
            for (const ClassCell& cell : ClassRowCells(row)) {
                QStringList parts;
                for (const LabText& part : cell.texts) {
                    parts.append(Shown(part));
                }
                cells.append(parts.join(u' '));
            }
            // Keyed by the first cell, the file, because the table's order depends on its sorting.
            // Two rows of one name would fall together here, which is why the caller also checks
            // the size of the map.
            rows[cells.constFirst()] = cells;
        }
        return rows;
    }

    QStringList RowShown(int row) const {
        QStringList cells;
        for (int column = 0; column < table_->columnCount(); ++column) {
            // Every column needs an item, even where the cell is empty, since item() gives null
            // for a cell never filled.
            cells.append(table_->item(row, column)->text());
        }
        return cells;
    }

    // Finds a row by its file, as sorting moves rows about; -1 means no such row. The name must
    // match whole: a handed-in report has its extension, a missing one only the list's name.
    int RowOf(const QString& file) const {
        for (int row = 0; row < table_->rowCount(); ++row) {
            if (table_->item(row, 0)->text() == file) {
                return row;
            }
        }
        return -1;
    }

    QTemporaryDir folder_;
    QStringList paths_;
    // The same names and bytes as the files at paths_, for running the core beside the window.
    std::vector<HandedIn> handedIn_;
    QString listPath_;
    LabViews* views_ = nullptr;
    QTableWidget* table_ = nullptr;
};

TEST_F(ClassCheckWindowTest, OpensAtItsTabByKeyAndMenu) {
    auto* tabs = views_->findChild<QTabWidget*>(QStringLiteral("tabsLabViews"));
    const int classes = static_cast<int>(LabViews::Tab::Classes);
    EXPECT_EQ(tabs->currentIndex(), classes);
    EXPECT_EQ(tabs->tabText(classes), ClassCheckTitle());
    // The key has already opened the class tab, so another is chosen first; otherwise the menu
    // item could do nothing and the last check would still pass.
    tabs->setCurrentIndex(0);
    auto* item =
        Find<QGroupBox>("gbPiterson")->findChild<QAction*>(QStringLiteral("actOpenClassCheck"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), ClassCheckTitle() + QStringLiteral("..."));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    item->trigger();
    EXPECT_EQ(tabs->currentIndex(), classes);
}

// The variants handed out from a roster: the list saved for a spreadsheet, readable by the
// class check, and taken as the class's list at once; a roster that cannot be used is said so
// and nothing is saved.
TEST_F(ClassCheckWindowTest, HandsOutTheVariantsOfARoster) {
    const QString roster = folder_.filePath(QStringLiteral("roster.csv"));
    // The first student has no M and has to be dealt one, while anna's 12 must come through
    // unchanged.
    ASSERT_TRUE(WriteAll(roster, "name,M\nИванов Пётр,\nanna,12\n"));
    dialogs_.rosterName = roster;
    dialogs_.handOutSaveName = folder_.filePath(QStringLiteral("variants.csv"));
    Press("btnClassHandOut");
    const QByteArray saved = ReadAll(dialogs_.handOutSaveName);
    ASSERT_TRUE(saved.startsWith("\xEF\xBB\xBF")) << "a spreadsheet is told it is UTF-8";
    // The bytes go in with their byte order mark, so the reader has to accept the very file the
    // window saves.
    const auto list = ReadAssignmentList(saved.toStdString());
    ASSERT_TRUE(std::holds_alternative<std::vector<Assignment>>(list));
    const auto& students = std::get<std::vector<Assignment>>(list);
    ASSERT_EQ(students.size(), 2u);
    EXPECT_EQ(students[0].file, "Иванов Пётр.ORV");
    EXPECT_EQ(students[1].mCount, 12);
    EXPECT_TRUE(students[0].seed.has_value());
    // Taken as the class's list: both students are named, neither has handed anything in.
    EXPECT_EQ(table_->rowCount(), 2);
    EXPECT_TRUE(messages_.isEmpty());

    // A class list's heading in place of the roster's "name,M" makes this roster unusable.
    ASSERT_TRUE(WriteAll(roster, "file,M\nanna,12\n"));
    // A fresh name, because variants.csv is there from the first half and would spoil the check
    // that nothing was saved.
    dialogs_.handOutSaveName = folder_.filePath(QStringLiteral("other.csv"));
    Press("btnClassHandOut");
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_FALSE(QFile::exists(dialogs_.handOutSaveName));
}

// The class made for the test, handed in from its folder with its list: every report's row
// shows the verdict the core gives it, which says what was written down for it.
TEST_F(ClassCheckWindowTest, AClassOfEveryVerdict) {
    const std::filesystem::path folder = testing_support::ClassFolder();
    QStringList paths;
    for (const HandedIn& report : testing_support::ClassReports()) {
        paths.append(QString::fromStdString((folder / report.name).string()));
    }
    dialogs_.reportOpenNames = paths;
    Press("btnClassReports");
    dialogs_.assignmentListName = QString::fromStdString((folder / "class.csv").string());
    Press("btnClassList");
    const ClassCheck check =
        CheckClass(testing_support::ClassReports(), testing_support::ClassList());
    const std::vector<testing_support::ExpectedVerdict> expected = testing_support::ClassVerdicts();
    // The loop below walks the core's rows and would not notice an extra one in the table, so the
    // count is settled first.
    ASSERT_EQ(table_->rowCount(), int(expected.size()));
    for (const ClassRow& row : check.rows) {
        SCOPED_TRACE(row.file);
        const testing_support::ExpectedVerdict* verdict =
            testing_support::ExpectedFor(expected, row.file);
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(ClassKindName(row.verdict), verdict->kind);
        const int shown = RowOf(QString::fromStdString(row.file));
        ASSERT_NE(shown, -1);
        EXPECT_EQ(table_->item(shown, 1)->text(), Shown(ClassVerdictText(row)));
        // A verdict without a line, marked by 0, must leave the cell empty and not show "0".
        EXPECT_EQ(table_->item(shown, 2)->text(),
                  verdict->line > 0 ? QString::number(verdict->line) : QString());
    }
}

TEST_F(ClassCheckWindowTest, ShowsTheCoresRowForEveryFileAndTheMissingOne) {
    HandInWithList();
    const auto expected = CoresRows();
    // Three files handed in and one that only the list names.
    ASSERT_EQ(table_->rowCount(), 4);
    ASSERT_EQ(expected.size(), 4u);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QStringList shown = RowShown(row);
        ASSERT_TRUE(expected.contains(shown.constFirst())) << shown.constFirst().toStdString();
        EXPECT_EQ(shown, expected.at(shown.constFirst()));
        EXPECT_EQ(table_->item(row, 9)->toolTip(), shown.at(9)) << "the remarks kept whole";
    }
    EXPECT_NE(RowOf(QStringLiteral("dmitri")), -1) << "the missing report has its row";
    const auto list = ReadAssignmentList(ReadAll(listPath_).toStdString());
    const ClassCheck check = CheckClass(handedIn_, std::get<std::vector<Assignment>>(list));
    EXPECT_EQ(views_->findChild<QLabel*>(QStringLiteral("labClassSummary"))->text(),
              Shown(ClassSummaryText(check.summary)));
}

TEST_F(ClassCheckWindowTest, SortsByHeadingsNumbersAsNumbers) {
    HandInWithList();
    // Column 0 is the file, 3 is M: 7 before 12, though "12" comes before "7" as text.
    const struct {
        int column;
        Qt::SortOrder order;
        std::vector<const char*> files; // "" for any of the files without an M
    } kCases[] = {
        {0, Qt::AscendingOrder, {"anna.ORV", "boris.ORV", "clara.ORV", "dmitri"}},
        {0, Qt::DescendingOrder, {"dmitri", "clara.ORV", "boris.ORV", "anna.ORV"}},
        {3, Qt::DescendingOrder, {"anna.ORV", "boris.ORV"}},
        {3, Qt::AscendingOrder, {"", "", "boris.ORV", "anna.ORV"}},
    };
    for (const auto& sorted : kCases) {
        // Moving the sort indicator sorts a table with sorting enabled just as a click on the
        // heading does.
        table_->horizontalHeader()->setSortIndicator(sorted.column, sorted.order);
        for (int row = 0; row < int(sorted.files.size()); ++row) {
            // An empty name skips the row: the order among rows with equal keys is not part of the
            // test.
            if (*sorted.files.at(std::size_t(row)) != '\0') {
                EXPECT_EQ(table_->item(row, 0)->text(),
                          QLatin1String(sorted.files.at(std::size_t(row))))
                    << "column " << sorted.column << ", row " << row;
            }
        }
    }
}

TEST_F(ClassCheckWindowTest, DoubleClickOpensTheReportInTheMainWindow) {
    HandInWithList();
    const int row = RowOf(QStringLiteral("anna.ORV"));
    ASSERT_NE(row, -1);
    // A double click is a click and then the second press.
    const QPoint cell = table_->visualItemRect(table_->item(row, 0)).center();
    QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(table_->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(Find<QSlider>("tbMCount")->value(), 12);
    EXPECT_EQ(Find<QSpinBox>("spedTestCount")->value(), 100);
    // A file that is no report opens nothing.
    const int notReport = RowOf(QStringLiteral("clara.ORV"));
    QTest::mouseDClick(table_->viewport(), Qt::LeftButton, {},
                       table_->visualItemRect(table_->item(notReport, 0)).center());
    // Still anna's 12 from the first double click, so clara's left the main window alone.
    EXPECT_EQ(Find<QSlider>("tbMCount")->value(), 12);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(ClassCheckWindowTest, ExportsTheCoresCsvOfWhatIsShown) {
    HandInWithList();
    // Descending order puts dmitri first, so an export that kept the order of handing in would
    // differ from what is shown.
    table_->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    std::vector<std::vector<std::string>> shown(1);
    for (int column = 0; column < table_->columnCount(); ++column) {
        shown.front().push_back(table_->horizontalHeaderItem(column)->text().toStdString());
    }
    for (int row = 0; row < table_->rowCount(); ++row) {
        // The reference holds only until the next emplace_back, which may move the rows; it is
        // used within this one pass.
        std::vector<std::string>& cells = shown.emplace_back();
        for (const QString& cell : RowShown(row)) {
            cells.push_back(cell.toStdString());
        }
    }
    EXPECT_EQ(shown.at(1).front(), "dmitri");
    dialogs_.tableSaveName = folder_.filePath(QStringLiteral("class.csv"));
    Press("btnClassExport");
    // The window's locale writes a decimal comma, so a spreadsheet there parts fields by
    // semicolons.
    EXPECT_EQ(ReadAll(dialogs_.tableSaveName).toStdString(), ClassTableCsv(shown, ';'));
    // A folder that does not exist is said so, and nothing is written.
    dialogs_.tableSaveName = folder_.filePath(QStringLiteral("none/class.csv"));
    Press("btnClassExport");
    // The one message also shows that the first export, which succeeded, said nothing.
    EXPECT_EQ(messages_.size(), 1);
}

TEST_F(ClassCheckWindowTest, FolderGivesItsReportsByName) {
    dialogs_.reportFolderName = folder_.path();
    Press("btnClassFolder");
    // clara.ORV counts although its content is no report: the folder is searched by file name, and
    // the check of the content comes later.
    ASSERT_EQ(table_->rowCount(), 3) << "the list and the CSV are no reports";
    // Sorted first, so that the test does not depend on the order in which the folder is read.
    table_->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(table_->item(0, 0)->text(), QStringLiteral("anna.ORV"));
}

TEST_F(ClassCheckWindowTest, RefusedListShowsTheCoresMessageAndIsNotUsed) {
    // A heading that belongs to a roster, an M out of range and an empty file.
    const struct {
        const char* bytes;
    } kLists[] = {{"name,M\nanna,12\n"}, {"file,M\nanna,96\n"}, {""}};
    dialogs_.reportOpenNames = paths_;
    Press("btnClassReports");
    auto* label = views_->findChild<QLabel*>(QStringLiteral("labClassList"));
    for (const auto& list : kLists) {
        ASSERT_TRUE(WriteAll(listPath_, list.bytes));
        dialogs_.assignmentListName = listPath_;
        Press("btnClassList");
        // Throws if the core accepts the list, so a case that stopped being an error fails the
        // test.
        const auto refused = std::get<AssignmentListError>(ReadAssignmentList(list.bytes));
        // The message names the file alone, without its folder.
        EXPECT_EQ(label->text(), Shown(AssignmentListMessage("list.csv", refused)));
        EXPECT_EQ(table_->rowCount(), 3) << "no missing rows from a refused list";
    }
}

} // namespace
} // namespace orvenna
