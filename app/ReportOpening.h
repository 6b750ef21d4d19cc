#pragma once

#include "ReadReport.h"
#include "VerifyReport.h"

#include <QFileDialog>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace orvenna {

// Where reports are saved and opened at first: ~/Saved when the user keeps one (the program
// never creates it), otherwise the home folder.
QString ReportFolder();

// A file dialog for reports, named `name`, with the "Orvenna (*.ORV)" filter, starting in
// ReportFolder(): the save dialog and the open dialog differ only in their modes.
QFileDialog* NewReportDialog(QWidget* parent, const QString& name,
                             QFileDialog::AcceptMode acceptMode, QFileDialog::FileMode fileMode);

// What the window says, after showing an opened report, when its file differs from the
// report its numbers make or has other line ends; empty when there is nothing to say.
QString OpenedReportRemark(const VerifiedReport& report);

// Why the file `path` was not opened: it is no report, or it could not be read.
QString NotAReportMessage(const QString& path, const NotAReport& fault);
QString UnreadableFileMessage(const QString& path, const QString& reason);

// Takes a file dropped anywhere on a window, over whichever control it lands, and hands its
// name on; drags of anything else pass by untouched.
class ReportDropCatcher : public QObject {
    Q_OBJECT

public:
    using OpenFile = std::function<void(const QString& path)>;

    // Watches `window` and every control in it that takes drops of its own.
    ReportDropCatcher(QWidget* window, OpenFile open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OpenFile open_;
};

} // namespace orvenna
