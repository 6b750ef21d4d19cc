/*
 * Gives a window its ways into the second window: two keys, an item in the check group's context
 * menu and one in the chart's menu, which all end in Open. The second window is made at the first
 * Open and then kept. Follow and CancelRepeat do nothing until it exists.
 */
#include "LabViewsAccess.h"

#include "ChartShareMenu.h"
#include "DetailsView.h"
#include "RepeatHost.h"
#include "ShownText.h"

#include <QAction>
#include <QShortcut>

namespace orvenna {

LabViewsAccess::LabViewsAccess(QWidget* window, QWidget* checkGroup, ChartShareMenu* chartMenu,
                               RepeatHost& host)
    : QObject(window), window_(window), host_(host) {
    setObjectName(QStringLiteral("labViewsAccess"));
    const auto openDetails = [this] { Open(LabViews::Tab::Details); };
    auto* details = new QShortcut(QKeySequence(Qt::Key_F7), window);
    connect(details, &QShortcut::activated, this, openDetails);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    connect(help, &QShortcut::activated, this, [this] { Open(LabViews::Tab::Help); });

    // The menus name the key beside the item, as menus do.
    const QString item = Shown(DetailsTitle()) + QStringLiteral("...");
    auto* fromGroup = new QAction(item, checkGroup);
    fromGroup->setObjectName(QStringLiteral("actOpenDetails"));
    fromGroup->setShortcut(QKeySequence(Qt::Key_F7));
    // With widget scope the action shows F7 but leaves the key to the window's shortcut above; two
    // window-wide owners of one key would be ambiguous to Qt, and neither would act.
    fromGroup->setShortcutContext(Qt::WidgetShortcut);
    connect(fromGroup, &QAction::triggered, this, openDetails);
    checkGroup->addAction(fromGroup);
    // With this policy Qt builds the group's context menu from the actions added to it.
    checkGroup->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* fromChart = new QAction(item, chartMenu);
    fromChart->setShortcut(QKeySequence(Qt::Key_F7));
    fromChart->setShortcutContext(Qt::WidgetShortcut);
    connect(fromChart, &QAction::triggered, this, openDetails);
    chartMenu->AddItem(fromChart);
}

void LabViewsAccess::Open(LabViews::Tab tab) {
    if (views_ == nullptr) {
        views_ = new LabViews(host_, window_);
        // Calls of Follow made before the window existed were skipped, so it catches up with the
        // session here.
        views_->Follow(host_.Session());
    }
    views_->Open(tab);
}

void LabViewsAccess::Follow() {
    if (views_ != nullptr) {
        views_->Follow(host_.Session());
    }
}

void LabViewsAccess::CancelRepeat() {
    if (views_ != nullptr) {
        views_->CancelRepeat();
    }
}

} // namespace orvenna
