#include "app/views/LabViewsAccess.h"

#include "app/charts/ChartShareMenu.h"
#include "app/views/RepeatHost.h"
#include "lab/qt/ShownText.h"
#include "lab/views/DetailsView.h"

#include <QAction>
#include <QShortcut>

namespace orvenna {

LabViewsAccess::LabViewsAccess(QWidget* window, QWidget* checkGroup, ChartShareMenu* chartMenu,
                               RepeatHost& host, ClassCheckHost classHost)
    : QObject(window), window_(window), checkGroup_(checkGroup), chartMenu_(chartMenu), host_(host),
      classHost_(std::move(classHost)) {
    setObjectName(QStringLiteral("labViewsAccess"));
    const struct {
        QKeySequence key;
        LabViews::Tab tab;
    } keys[] = {{QKeySequence(Qt::Key_F7), LabViews::Tab::Details},
                {QKeySequence(Qt::Key_F1), LabViews::Tab::Help},
                {kClassCheckKey, LabViews::Tab::Classes}};
    for (const auto& [key, tab] : keys) {
        auto* shortcut = new QShortcut(key, window);
        connect(shortcut, &QShortcut::activated, this, [this, tab] { Open(tab); });
    }
    AddMenuItems(Shown(DetailsTitle()), QKeySequence(Qt::Key_F7), LabViews::Tab::Details,
                 QStringLiteral("actOpenDetails"));
    AddMenuItems(ClassCheckTitle(), kClassCheckKey, LabViews::Tab::Classes,
                 QStringLiteral("actOpenClassCheck"));
    checkGroup->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void LabViewsAccess::AddMenuItems(const QString& caption, const QKeySequence& key,
                                  LabViews::Tab tab, const QString& objectName) {
    // The dots say the item opens a window.
    const QString item = caption + QStringLiteral("...");
    auto* fromGroup = new QAction(item, checkGroup_);
    fromGroup->setObjectName(objectName);
    auto* fromChart = new QAction(item, chartMenu_);
    for (QAction* action : {fromGroup, fromChart}) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, tab] { Open(tab); });
    }
    checkGroup_->addAction(fromGroup);
    chartMenu_->AddItem(fromChart);
}

void LabViewsAccess::Open(LabViews::Tab tab) {
    if (views_ == nullptr) {
        views_ = new LabViews(host_, classHost_, window_);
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
