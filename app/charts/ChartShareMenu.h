#pragma once

#include "app/dialogs/Dialogs.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QChartView;
class QMenu;
class QPoint;

namespace orvenna {

// The chart's context menu: copy the chart as a picture, save it as PNG or as SVG. The pictures
// are drawn at the screen's scale. The menu is made when it is first asked for, so start-up
// pays only for this object.
class ChartShareMenu : public QObject {
    Q_OBJECT

public:
    // The dialogs of the window the chart is in, as they are at the moment of asking.
    using WindowDialogs = std::function<Dialogs&()>;

    ChartShareMenu(QChartView* view, WindowDialogs dialogs);

    QMenu* Menu();
    // An item of the lab's own, after a separator below the chart's items.
    void AddItem(QAction* item);
    void CopyPicture();
    void SavePng();
    void SaveSvg();

private:
    void ShowMenu(const QPoint& place);
    qreal ScreenRatio() const;

    QChartView* view_;
    QAction* copy_;
    QMenu* menu_ = nullptr;
    QList<QAction*> items_;
    WindowDialogs dialogs_;
};

} // namespace orvenna
