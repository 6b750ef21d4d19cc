#pragma once

#include "app/views/ClassCheckPanel.h"
#include "app/views/SheetPanel.h"

#include <QWidget>

class QTabWidget;

namespace orvenna {

class ConvergencePanel;
class DetailsPanel;
class PowerPanel;
class LabSession;
class RepeatHost;
class RepeatPanel;
class ReplayPanel;

// The lab's second window, beside the main one whose layout it leaves as it is: the check in
// detail, the repeated experiment, the test's power, the convergence within a run, the draws one at
// a time, the check of a class's reports, the lab sheet to hand in and the help, each on a tab of
// its own.
class LabViews : public QWidget {
    Q_OBJECT

public:
    enum class Tab { Details, Repeat, Power, Convergence, Replay, Classes, Sheet, Help };

    LabViews(RepeatHost& host, ClassCheckHost classHost, SheetHost sheetHost,
             QWidget* parent = nullptr);

    // Shows the window, raised, at the tab.
    void Open(Tab tab);
    // The views follow every run, check and opened report of the session.
    void Follow(const LabSession& session);
    // A repeat or a power calculation under way is given up; the main window's session stays
    // as it was.
    void CancelRepeat();
    // The lab sheet's tab, which keeps the name and group typed for it.
    SheetPanel& Sheet() { return *sheet_; }

private:
    QTabWidget* tabs_;
    DetailsPanel* details_;
    RepeatPanel* repeat_;
    PowerPanel* power_;
    ConvergencePanel* convergence_;
    ReplayPanel* replay_;
    ClassCheckPanel* classes_;
    SheetPanel* sheet_;
    QWidget* help_;
};

} // namespace orvenna
