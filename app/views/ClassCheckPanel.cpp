/*
 * Builds a teacher's tab and checks a class's reports against an optional assignment list. The
 * buttons change one of two inputs, the reports as read or the list, and Recheck then makes the
 * table and summary anew from both, so either may be chosen first. Handing out variants saves a
 * list and takes it as the class's own. Export and opening a row work from the filled table, not
 * from the inputs. Dialogs and the opening of a report come from the host's callbacks.
 */
#include "app/views/ClassCheckPanel.h"

#include "app/dialogs/Dialogs.h"
#include "app/views/ClassTable.h"
#include "app/views/PanelParts.h"
#include "lab/classcheck/Assignments.h"
#include "lab/classcheck/ClassCheckTexts.h"
#include "lab/classcheck/ClassTable.h"
#include "lab/qt/ClassFiles.h"
#include "lab/qt/ShownText.h"
#include "lab/texts/OpeningMessages.h"
#include "report/ReportFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

namespace orvenna {
namespace {

// The object name is how code outside finds a button: the screenshot tool looks up btnClassFolder
// and btnClassList by it, so a rename here has to be made there too.
QPushButton* NewButton(QWidget* parent, const QString& objectName, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    return button;
}

} // namespace

// A free function has no tr of its own, so it borrows the panel's and its text stays in the same
// translation context.
QString ClassCheckTitle() {
    return ClassCheckPanel::tr("Проверка отчётов");
}

ClassCheckPanel::ClassCheckPanel(ClassCheckHost host, QWidget* parent)
    : QWidget(parent), host_(std::move(host)), table_(NewClassTable(this)),
      list_(NewPanelText(this, QStringLiteral("labClassList"))),
      summary_(NewPanelText(this, QStringLiteral("labClassSummary"))) {
    auto* reports = NewButton(this, QStringLiteral("btnClassReports"), tr("Выбрать отчёты..."));
    auto* folder = NewButton(this, QStringLiteral("btnClassFolder"), tr("Выбрать папку..."));
    auto* list = NewButton(this, QStringLiteral("btnClassList"), tr("Список заданий..."));
    auto* handOut = NewButton(this, QStringLiteral("btnClassHandOut"), tr("Раздать варианты..."));
    auto* exported = NewButton(this, QStringLiteral("btnClassExport"), tr("Экспорт в CSV..."));
    table_->setAccessibleName(ClassCheckTitle());
    list_->setAccessibleName(tr("Список заданий"));
    summary_->setAccessibleName(tr("Итог проверки"));
    list_->setText(tr("Список заданий не выбран."));
    table_->setMinimumHeight(240);

    auto* buttons = new QHBoxLayout;
    // This order is the one on screen, and it differs from the order of creation above.
    for (QPushButton* button : {handOut, reports, folder, list, exported}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(list_);
    // The stretch of 1 gives the table the spare height.
    layout->addWidget(table_, 1);
    layout->addWidget(summary_);

    connect(reports, &QPushButton::clicked, this, &ClassCheckPanel::ChooseReports);
    connect(folder, &QPushButton::clicked, this, &ClassCheckPanel::ChooseFolder);
    connect(list, &QPushButton::clicked, this, &ClassCheckPanel::ChooseList);
    connect(handOut, &QPushButton::clicked, this, &ClassCheckPanel::HandOutVariants);
    connect(exported, &QPushButton::clicked, this, &ClassCheckPanel::Export);
    // A double click and Enter both activate a row.
    connect(table_, &QTableWidget::activated, this, &ClassCheckPanel::OpenRow);
}

void ClassCheckPanel::ChooseReports() {
    const QStringList paths = host_.dialogs().AskReportOpenNames();
    if (!paths.isEmpty()) {
        TakeReports(paths);
    }
}

// A cancelled dialog keeps the class in hand, but a chosen folder without reports passes on an
// empty list, which replaces it.
void ClassCheckPanel::ChooseFolder() {
    const QString folder = host_.dialogs().AskReportFolderName();
    if (!folder.isEmpty()) {
        TakeReports(ReportsInFolder(folder));
    }
}

// Files are read only here. A later change of list checks the contents already in memory, so a
// report edited on disk counts once it is chosen again. Both members are replaced together because
// Recheck passes them on side by side.
void ClassCheckPanel::TakeReports(const QStringList& paths) {
    paths_ = paths;
    handedIn_ = HandInFiles(paths);
    Recheck();
}

void ClassCheckPanel::ChooseList() {
    const QString path = host_.dialogs().AskAssignmentListName();
    if (path.isEmpty()) {
        return;
    }
    // A list that cannot be used leaves the class checked without one, and says why.
    assignments_.reset();
    const std::string fileName = QFileInfo(path).fileName().toStdString();
    const auto read = ReadFileUpTo(path, kMaxAssignmentListBytes);
    if (const auto* error = std::get_if<FileReadError>(&read)) {
        list_->setText(Shown(UnreadableFileMessage(fileName, error->message.toStdString())));
    } else {
        auto list = ReadAssignmentList(std::get<std::string>(read));
        if (const auto* refused = std::get_if<AssignmentListError>(&list)) {
            list_->setText(Shown(AssignmentListMessage(fileName, *refused)));
        } else {
            assignments_ = std::move(std::get<std::vector<Assignment>>(list));
            list_->setText(tr("Список заданий: %1").arg(QFileInfo(path).fileName()));
        }
    }
    // Reached after a refused list too, so that no verdict from the earlier list stays in the
    // table.
    Recheck();
}

// Each early return comes before assignments_ is touched, so a cancel, a bad roster or a failed
// write leaves the earlier list in force, unlike in ChooseList.
void ClassCheckPanel::HandOutVariants() {
    const QString rosterPath = host_.dialogs().AskRosterName();
    if (rosterPath.isEmpty()) {
        return;
    }
    const std::string rosterName = QFileInfo(rosterPath).fileName().toStdString();
    const auto read = ReadFileUpTo(rosterPath, kMaxAssignmentListBytes);
    if (const auto* error = std::get_if<FileReadError>(&read)) {
        host_.dialogs().ShowMessage(
            Shown(UnreadableFileMessage(rosterName, error->message.toStdString())));
        return;
    }
    const auto roster = ReadRoster(std::get<std::string>(read));
    if (const auto* refused = std::get_if<AssignmentListError>(&roster)) {
        host_.dialogs().ShowMessage(Shown(AssignmentListMessage(rosterName, *refused)));
        return;
    }
    const QString listPath = host_.dialogs().AskHandOutSaveName();
    if (listPath.isEmpty()) {
        return;
    }
    // What the roster leaves out is drawn from the clock, so that each class gets its own.
    const std::string csv =
        HandedOutCsv(HandOut(std::get<std::vector<StudentRow>>(roster),
                             static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch())));
    // A file for a spreadsheet says it is UTF-8, as spreadsheets expect to be told.
    if (!WriteReportFile(listPath, "\xEF\xBB\xBF" + csv)) {
        host_.dialogs().ShowMessage(tr("Не удалось записать файл %1.").arg(listPath));
        return;
    }
    // Read back from the text without its byte order mark. std::get throws if the list is refused,
    // so what HandedOutCsv writes has to stay acceptable to ReadAssignmentList.
    assignments_ = std::get<std::vector<Assignment>>(ReadAssignmentList(csv));
    list_->setText(tr("Список заданий: %1").arg(QFileInfo(listPath).fileName()));
    Recheck();
}

void ClassCheckPanel::Recheck() {
    // Both must be missing to clear the view: with a list and no reports the check still runs.
    if (handedIn_.empty() && !assignments_) {
        table_->setRowCount(0);
        summary_->clear();
        return;
    }
    const ClassCheck check = CheckClass(handedIn_, assignments_);
    FillClassTable(table_, check, paths_);
    summary_->setText(Shown(ClassSummaryText(check.summary)));
}

void ClassCheckPanel::Export() {
    if (table_->rowCount() == 0) {
        return;
    }
    const QString path = host_.dialogs().AskTableSaveName();
    if (path.isEmpty()) {
        return;
    }
    // The separator follows the decimal point of the default locale, not of the reports.
    const char listSeparator = ListSeparatorFor(QLocale().decimalPoint().toStdString());
    if (!WriteReportFile(path, ClassTableCsv(ShownClassTable(table_), listSeparator))) {
        host_.dialogs().ShowMessage(tr("Не удалось записать файл %1.").arg(path));
    }
}

// Whichever column was activated, the path is taken from the row's first cell rather than from
// paths_ by row number, so rows need not match the order of the files. A row without a path does
// nothing.
void ClassCheckPanel::OpenRow(const QModelIndex& index) {
    const QTableWidgetItem* file = table_->item(index.row(), 0);
    const QString path = file != nullptr ? file->data(kReportPathRole).toString() : QString();
    if (!path.isEmpty()) {
        host_.openReport(path);
    }
}

} // namespace orvenna
