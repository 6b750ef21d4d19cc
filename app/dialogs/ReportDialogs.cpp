/*
 * Asks the user for file names through Qt's dialogs and returns the answer, empty when the user
 * cancels. The dialogs for saving and for opening a single report are built on first use and kept,
 * so the last saved name and the save dialog's folder carry over from one call to the next. The
 * other questions use a dialog for one call and start again in the report folder. A call returns
 * only when its dialog is closed.
 */
#include "app/dialogs/ReportDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace orvenna {

// Looked up afresh at each call, so a Saved folder made while the program runs is found by the
// next dialog that is built. The two kept dialogs have read it only once.
QString ReportFolder() {
    const QDir home = QDir::home();
    return home.exists(QStringLiteral("Saved")) ? home.filePath(QStringLiteral("Saved"))
                                                : home.path();
}

ReportDialogs::ReportDialogs(QWidget* window) : window_(window) {}

void ReportDialogs::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    window_);
    box.exec();
}

QFileDialog* ReportDialogs::NewReportDialog(const QString& name, QFileDialog::AcceptMode acceptMode,
                                            QFileDialog::FileMode fileMode) {
    // The window owns the dialog and deletes it with itself; the QPointer that holds it then turns
    // null instead of dangling.
    auto* dialog = new QFileDialog(window_);
    // The name tells the two kept dialogs apart for a findChild() on the window.
    dialog->setObjectName(name);
    dialog->setAcceptMode(acceptMode);
    dialog->setFileMode(fileMode);
    dialog->setNameFilter(QStringLiteral("Orvenna (*.ORV)"));
    dialog->setDirectory(ReportFolder());
    return dialog;
}

QString ReportDialogs::AskReportSaveName() {
    if (saveDialog_ == nullptr) {
        saveDialog_ = NewReportDialog(QStringLiteral("SaveDialog"), QFileDialog::AcceptSave,
                                      QFileDialog::AnyFile);
    } else if (!lastSavedName_.isEmpty()) {
        // Reached from the second call on, once a name has been accepted. If the first call was
        // cancelled, the name is still empty and the dialog opens as it was left.
        saveDialog_->selectFile(lastSavedName_);
    }
    // The list is checked too, because constFirst() on an empty list is undefined. Returning here
    // leaves the last accepted name as it was.
    if (saveDialog_->exec() != QDialog::Accepted || saveDialog_->selectedFiles().isEmpty()) {
        return {};
    }
    // Remembered when chosen, whether or not the caller then manages to write the file.
    lastSavedName_ = saveDialog_->selectedFiles().constFirst();
    return lastSavedName_;
}

QString ReportDialogs::AskReportOpenName() {
    if (openDialog_ == nullptr) {
        openDialog_ = NewReportDialog(QStringLiteral("OpenDialog"), QFileDialog::AcceptOpen,
                                      QFileDialog::ExistingFile);
    }
    // Once a save dialog exists, its folder replaces wherever the open dialog was left. Until then
    // the open dialog keeps its own folder between calls.
    if (saveDialog_ != nullptr) {
        openDialog_->setDirectory(saveDialog_->directory());
    }
    if (openDialog_->exec() != QDialog::Accepted || openDialog_->selectedFiles().isEmpty()) {
        return {};
    }
    return openDialog_->selectedFiles().constFirst();
}

QString ReportDialogs::AskPictureSaveName(PictureKind kind) {
    // Pictures start where reports do.
    const QString filter =
        kind == PictureKind::Png ? QStringLiteral("PNG (*.png)") : QStringLiteral("SVG (*.svg)");
    return QFileDialog::getSaveFileName(
        window_, QCoreApplication::translate("ReportDialogs", "Сохранить график"), ReportFolder(),
        filter);
}

// A class's reports may come from any system, whose names' letter case differs.
QStringList ReportDialogs::AskReportOpenNames() {
    return QFileDialog::getOpenFileNames(
        window_, QCoreApplication::translate("ReportDialogs", "Выбрать отчёты"), ReportFolder(),
        QStringLiteral("Orvenna (*.ORV *.orv)"));
}

QString ReportDialogs::AskReportFolderName() {
    return QFileDialog::getExistingDirectory(
        window_, QCoreApplication::translate("ReportDialogs", "Выбрать папку с отчётами"),
        ReportFolder());
}

QString ReportDialogs::AskAssignmentListName() {
    // Both spellings are listed because a filter may match letter case exactly, and a list can
    // come from a system that writes .CSV.
    return QFileDialog::getOpenFileName(
        window_, QCoreApplication::translate("ReportDialogs", "Список заданий"), ReportFolder(),
        QStringLiteral("CSV (*.csv *.CSV)"));
}

namespace {

// A CSV file saved beside the reports under a suggested name, and a .csv added to a name typed
// without it, so that a spreadsheet knows the file.
QString AskCsvSaveName(QWidget* window, const QString& title, const QString& suggested,
                       const QString& folder) {
    // The path gives both the starting folder and the preselected name: "marks" in /home/u/Saved
    // opens that folder with marks.csv filled in.
    QFileDialog dialog(window, title, QDir(folder).filePath(suggested + QStringLiteral(".csv")),
                       QStringLiteral("CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added only to a name without a suffix: "marks" becomes marks.csv, while marks.txt stays as
    // typed.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // value(0) yields an empty string for an empty list, so no separate check is needed.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString ReportDialogs::AskTableSaveName() {
    // The suggested name is translated as well, so the file's name follows the window's language.
    return AskCsvSaveName(window_, QCoreApplication::translate("ReportDialogs", "Экспорт в CSV"),
                          QCoreApplication::translate("ReportDialogs", "Проверка отчётов"),
                          ReportFolder());
}

QString ReportDialogs::AskRosterName() {
    return QFileDialog::getOpenFileName(
        window_, QCoreApplication::translate("ReportDialogs", "Список класса"), ReportFolder(),
        QStringLiteral("CSV (*.csv *.CSV)"));
}

QString ReportDialogs::AskHandOutSaveName() {
    return AskCsvSaveName(
        window_, QCoreApplication::translate("ReportDialogs", "Сохранить список заданий"),
        QCoreApplication::translate("ReportDialogs", "Список заданий"), ReportFolder());
}

QString ReportDialogs::AskSheetSaveName(const QString& suggested) {
    // The sheet is handed in beside the report, so it is saved where reports are.
    QFileDialog dialog(window_,
                       QCoreApplication::translate("ReportDialogs", "Сохранить лист как PDF"),
                       QDir(ReportFolder()).filePath(suggested + QStringLiteral(".pdf")),
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The default suffix is why a dialog object is built here: the static getSaveFileName() has no
    // way to set one.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void ReportDialogs::PrintWithPreview(QPrinter& printer,
                                     const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog dialog(&printer, window_);
    // The preview asks for painting when it opens, again when the page setup changes, and for the
    // printing itself. So paint may run several times in one call and has to draw the whole
    // document each time.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

} // namespace orvenna
