#pragma once

#include "app/views/LabViews.h"

#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QKeySequence;
class QWidget;

namespace orvenna {

class ChartShareMenu;
class LabSession;
class RepeatHost;

// The ways from the main window to its second one, none of which moves anything in it: F7, F1
// and Ctrl+Shift+O, and items in the context menus of the chi-square group and of the chart;
// and the lab sheet's printing (Ctrl+P) and saving as PDF from the same menus. The second
// window is made when first needed and then follows the session.
class LabViewsAccess : public QObject {
    Q_OBJECT

public:
    LabViewsAccess(QWidget* window, QWidget* checkGroup, ChartShareMenu* chartMenu,
                   RepeatHost& host, ClassCheckHost classHost, SheetHost sheetHost);

    void Open(LabViews::Tab tab);
    // The sheet with the name and group typed in the second window, which is made for it,
    // unseen, when it is not there yet.
    void PrintSheet();
    void SaveSheetPdf();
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
    // An item in both menus that does `act`.
    void AddMenuItems(const QString& item, const QKeySequence& key, const QString& objectName,
                      const std::function<void()>& act);
    // The second window, made when first needed.
    LabViews& Made();

    QWidget* window_;
    QWidget* checkGroup_;
    ChartShareMenu* chartMenu_;
    RepeatHost& host_;
    ClassCheckHost classHost_;
    SheetHost sheetHost_;
    LabViews* views_ = nullptr;
};

} // namespace orvenna
