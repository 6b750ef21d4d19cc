#pragma once

#include <QWidget>

class QTabWidget;

namespace orvenna {

class DetailsPanel;
class LabSession;

// The lab's second window, beside the main one whose layout it leaves as it is: the check in
// detail and the help, each on a tab of its own.
class LabViews : public QWidget {
    Q_OBJECT

public:
    enum class Tab { Details, Help };

    explicit LabViews(QWidget* parent = nullptr);

    // Shows the window, raised, at the tab.
    void Open(Tab tab);
    // The views follow every run, check and opened report of the session.
    void Follow(const LabSession& session);

private:
    QTabWidget* tabs_;
    DetailsPanel* details_;
};

} // namespace orvenna
