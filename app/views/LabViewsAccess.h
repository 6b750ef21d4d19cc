#pragma once

#include "app/views/LabViews.h"

#include <QObject>

#include <memory>

class QAction;
class QKeySequence;
class QWidget;

namespace orvenna {

class ChartShareMenu;
class LabSession;
class RepeatHost;

// The ways from the main window to its second one, none of which moves anything in it: F7, F1
// and Ctrl+Shift+O, and items in the context menus of the chi-square group and of the chart.
// The second window is made when first opened and then follows the session.
class LabViewsAccess : public QObject {
    Q_OBJECT

public:
    LabViewsAccess(QWidget* window, QWidget* checkGroup, ChartShareMenu* chartMenu,
                   RepeatHost& host, ClassCheckHost classHost);

    void Open(LabViews::Tab tab);
    // After a run, a check or an opened report: the second window shows it, if it is open.
    void Follow();
    // Before a run or an opened report: a repeat under way is given up, as it would otherwise
    // replace what the user has just done.
    void CancelRepeat();

    LabViews* Views() const { return views_; }

private:
    // An item in both menus that opens the tab, naming its key as menus do.
    void AddMenuItems(const QString& caption, const QKeySequence& key, LabViews::Tab tab,
                      const QString& objectName);

    QWidget* window_;
    QWidget* checkGroup_;
    ChartShareMenu* chartMenu_;
    RepeatHost& host_;
    ClassCheckHost classHost_;
    LabViews* views_ = nullptr;
};

} // namespace orvenna
