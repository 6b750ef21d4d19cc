#pragma once

#include "lab/session/ChartMode.h"
#include "lab/sheet/LabSheet.h"

#include <QKeySequence>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvenna {

class Dialogs;
class LabSession;
class SheetPreview;

// What the lab sheet needs of the main window: its session, the chart mode its radio buttons
// choose, and its dialogs.
struct SheetHost {
    std::function<const LabSession&()> session;
    std::function<ChartMode()> chartMode;
    std::function<Dialogs&()> dialogs;
};

// The key that prints the sheet from either window: the desktop's printing key, named by its
// keys because a standard key is looked up in a platform that does not exist yet when this is
// made.
inline const QKeySequence kPrintSheetKey(Qt::CTRL | Qt::Key_P);

// The lab sheet a student hands in: the name and group typed for it, the sheet as it will
// print, and its printing (through Qt's preview) and saving as PDF. It draws what the lab
// gives and computes nothing.
class SheetPanel : public QWidget {
    Q_OBJECT

public:
    explicit SheetPanel(SheetHost host, QWidget* parent = nullptr);

    // The session's last run, or that there is none yet.
    void Follow();
    void Print();
    void SavePdf();

    // The sheet as the next print would make it: nothing before the first run.
    std::optional<LabSheet> Sheet() const;

private:
    SheetHost host_;
    QLineEdit* name_;
    QLineEdit* group_;
    QPushButton* print_;
    QPushButton* pdf_;
    QLabel* status_;
    SheetPreview* preview_;
};

} // namespace orvenna
