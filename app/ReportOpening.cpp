// Opening a saved report: Ctrl+O, a file dropped on the window, or a name on the command
// line. The report is made again from its own M, N, counts and a, and the window shows it as
// after that run and check.

#include "ReportOpening.h"

#include "ErrorDisplay.h"
#include "Main_Form.h"
#include "ReportFile.h"
#include "ui_Main_Form.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>

namespace orvenna {
namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The one local file a drag carries, or nothing.
QString DraggedFile(const QMimeData* data) {
    // Exactly one URL is wanted: a drag of two files gives the empty string, just as a drag of
    // plain text does, and eventFilter takes an empty string as "not ours".
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// The phrases stand in the genitive because Reason puts them after «нет», as in «в строке 3 нет
// числа испытаний»; a new one must fit that sentence. ReportLine::None falls through to the
// general wording at the end.
QString LineContents(ReportLine line) {
    switch (line) {
    case ReportLine::Heading:
        return QStringLiteral("заголовка отчёта");
    case ReportLine::MCount:
        return QStringLiteral("числа выигрышных билетов");
    case ReportLine::TestCount:
        return QStringLiteral("числа испытаний");
    case ReportLine::Counts:
        return QStringLiteral("шести частот n(i)");
    case ReportLine::Probabilities:
        return QStringLiteral("шести вероятностей P(i)");
    case ReportLine::LastOfRun:
        return QStringLiteral("значения B");
    case ReportLine::CheckHeading:
        return QStringLiteral("заголовка проверки гипотезы");
    case ReportLine::RejectProb:
        return QStringLiteral("вероятности отвержения гипотезы");
    case ReportLine::None:
        break;
    }
    return QStringLiteral("нужных данных");
}

// Each text completes the sentence in NotAReportMessage after the colon, so it starts in lower
// case and has no full stop. The switch has no default, which lets a compiler warn when a new
// reason is left without a text.
QString Reason(const NotAReport& fault) {
    switch (fault.reason) {
    case NotReportReason::Empty:
        return QStringLiteral("файл пуст");
    case NotReportReason::TooLarge:
        return QStringLiteral("файл больше %1 байт").arg(kMaxReportBytes);
    case NotReportReason::Binary:
        return QStringLiteral("в файле есть байты, которые не являются текстом");
    case NotReportReason::Truncated:
        return QStringLiteral("файл обрывается перед строкой %1").arg(fault.line);
    case NotReportReason::Unreadable:
        return QStringLiteral("в строке %1 нет %2").arg(fault.line).arg(LineContents(fault.what));
    case NotReportReason::MOutOfRange:
        // The limits here and in the next case are written into the text, so they have to be
        // changed together with the check that yields these reasons.
        return QStringLiteral("число выигрышных билетов в строке %1 вне пределов от 1 до 95")
            .arg(fault.line);
    case NotReportReason::NOutOfRange:
        return QStringLiteral("число испытаний в строке %1 вне пределов от 0 до 100000")
            .arg(fault.line);
    case NotReportReason::CountsAboveN:
        return QStringLiteral("сумма частот n(i) в строке %1 больше числа испытаний")
            .arg(fault.line);
    }
    return {};
}

QString FileName(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

QString ReportFolder() {
    const QDir home = QDir::home();
    return home.exists(QStringLiteral("Saved")) ? home.filePath(QStringLiteral("Saved"))
                                                : home.path();
}

// The dialog belongs to `parent`, which deletes it; the caller only keeps a pointer. It isn't
// shown here, so the caller can still change its folder before running it.
QFileDialog* NewReportDialog(QWidget* parent, const QString& name,
                             QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(name);
    dialog->setAcceptMode(acceptMode);
    dialog->setFileMode(fileMode);
    dialog->setNameFilter(QStringLiteral("Orvenna (*.ORV)"));
    dialog->setDirectory(ReportFolder());
    return dialog;
}

// The two remarks are independent and can both appear, with an empty line between them. With
// neither, joining the empty list gives an empty string, and OpenReport then shows no message.
QString OpenedReportRemark(const VerifiedReport& report) {
    QStringList parts;
    if (const auto& difference = report.difference) {
        QString text = QStringLiteral("Отчёт изменён: строка %1 не совпадает с вычисленной.\n"
                                      "В файле: «%2»\n")
                           .arg(difference->number)
                           .arg(Utf8(difference->found));
        // Without an expected line the file goes on after the report's last line, so the end of
        // the report is named instead.
        text += difference->expected
                    ? QStringLiteral("Должно быть: «%1»").arg(Utf8(*difference->expected))
                    : QStringLiteral("Должно быть: конец отчёта");
        parts.append(text);
    }
    if (report.lfLineEnds) {
        parts.append(QStringLiteral("Строки файла заканчиваются символом LF, а не CR LF; "
                                    "это не изменение отчёта."));
    }
    return parts.join(QStringLiteral("\n\n"));
}

QString NotAReportMessage(const QString& path, const NotAReport& fault) {
    // Both values go in with one arg() call, so a file name that contains "%2" isn't taken for a
    // marker.
    return QStringLiteral("Файл «%1» не является отчётом: %2.").arg(FileName(path), Reason(fault));
}

QString UnreadableFileMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Не удалось прочитать файл «%1»: %2").arg(FileName(path), reason);
}

// The window becomes the parent and so owns the catcher, which needs no other owner.
ReportDropCatcher::ReportDropCatcher(QWidget* window, OpenFile open)
    : QObject(window), open_(std::move(open)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    // Qt offers a drag to the innermost widget that accepts drops, so such a control would take a
    // file before the window saw it. The search runs once, over all descendants: a control added
    // later, or one that starts accepting drops later, isn't watched.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->acceptDrops()) {
            control->installEventFilter(this);
        }
    }
}

// Returning true keeps the event from the watched widget; returning false lets the widget handle
// it as usual, so text can still be dragged into an edit that accepts it.
bool ReportDropCatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DraggedFile(drag->mimeData()).isEmpty()) {
            return false;
        }
        // The action is set to copy whatever the source proposes, so that a source offering a move
        // isn't told to remove its file.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DraggedFile(drop->mimeData());
        if (path.isEmpty()) {
            return false;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        open_(path);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace orvenna

// Call this once the controls exist, because the catcher looks for them in its constructor. The
// shortcut and the catcher are both children of the window and go with it.
void TMainForm::AddReportOpening() {
    auto* openKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(openKey, &QShortcut::activated, this,
            [this] { orvenna::RunShowingErrors([this] { OpenReportClick(); }); });
    new orvenna::ReportDropCatcher(this, [this](const QString& path) {
        orvenna::RunShowingErrors([this, &path] { OpenReport(path); });
    });
}

void TMainForm::SetOpenFileNameSeam(FileNameSeam seam) {
    // An empty seam brings back the real dialog, so askOpenName_ can be called after this without
    // a test.
    askOpenName_ = seam ? std::move(seam) : [this] { return AskOpenFileName(); };
}

void TMainForm::OpenReportClick() {
    const QString path = askOpenName_();
    if (!path.isEmpty()) {
        OpenReport(path);
    }
}

// Reading and verifying both come before the first change to the window, so either failure can
// return at once. A file that differs from its report is still shown and still gives true; the
// remark follows, when the numbers it speaks of are already in place.
bool TMainForm::OpenReport(const QString& path) {
    const auto read = orvenna::ReadReportFile(path);
    if (const auto* error = std::get_if<orvenna::FileReadError>(&read)) {
        showMessage_(orvenna::UnreadableFileMessage(path, error->message));
        return false;
    }
    const orvenna::ReportVerdict verdict = orvenna::VerifyReport(std::get<std::string>(read));
    if (const auto* fault = std::get_if<orvenna::NotAReport>(&verdict)) {
        // Nothing in the window has changed yet.
        showMessage_(orvenna::NotAReportMessage(path, *fault));
        return false;
    }
    const auto& report = std::get<orvenna::VerifiedReport>(verdict);
    ShowOpenedReport(report);
    if (const QString remark = orvenna::OpenedReportRemark(report); !remark.isEmpty()) {
        showMessage_(remark);
    }
    return true;
}

void TMainForm::ShowOpenedReport(const orvenna::VerifiedReport& report) {
    const orvenna::ReportContents& contents = report.contents;
    const orvenna::RecomputedReport& made = report.recomputed;
    // The report's numbers keep its separator until the next run, so that a check or a save
    // from here agrees with the file.
    reportSeparator_ = contents.separator;
    // setValue signals a change when the number differs, so handlers connected to it run here,
    // before the old check is cleared and the new state stored.
    ui_->tbMCount->setValue(contents.mCount);
    ui_->spedTestCount->setValue(contents.testCount);
    ClearCheckOutputs();
    // The state has to be in place before DrawGraphs, which draws from the last run.
    state_ = made.state;
    ShowRunTexts(made.run);
    if (ui_->rbtnPolyDistr->isChecked()) {
        DrawGraphs(0);
    }
    if (ui_->rbtnFuncDistr->isChecked()) {
        DrawGraphs(1);
    }
    // A report saved without a check stops here with the check outputs cleared. Otherwise the
    // probability is shown as the file writes it, not formatted again from a number.
    if (made.check && contents.rejectText) {
        ui_->edRejectProb->setText(QString::fromStdString(*contents.rejectText));
        ShowCheckOutcome(*made.check);
    }
}

// The dialog is made on first use and then kept. An empty result means the user cancelled, and
// OpenReportClick then does nothing.
QString TMainForm::AskOpenFileName() {
    if (openDialog_ == nullptr) {
        openDialog_ = orvenna::NewReportDialog(this, QStringLiteral("OpenDialog"),
                                               QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    }
    // It starts where the save dialog stands once that has been used.
    if (saveDialog_ != nullptr) {
        openDialog_->setDirectory(saveDialog_->directory());
    }
    if (openDialog_->exec() != QDialog::Accepted || openDialog_->selectedFiles().isEmpty()) {
        return {};
    }
    return openDialog_->selectedFiles().constFirst();
}
