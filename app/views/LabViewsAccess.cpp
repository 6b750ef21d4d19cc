/*
 * Connects the main window's keys and context menus to the second window. Everything that needs
 * that window goes through Made, which creates it on first use and brings it up to date, while
 * Follow and CancelRepeat do nothing before then. The work is done by window-wide shortcuts and by
 * pairs of menu actions, which carry the same keys but do not compete for them.
 */
#include "app/views/LabViewsAccess.h"

#include "app/charts/ChartShareMenu.h"
#include "app/views/RepeatHost.h"
#include "lab/qt/ShownText.h"
#include "lab/views/DetailsView.h"

#include <QAction>
#include <QShortcut>

namespace orvenna {

LabViewsAccess::LabViewsAccess(QWidget* window, QWidget* checkGroup, ChartShareMenu* chartMenu,
                               RepeatHost& host, ClassCheckHost classHost, SheetHost sheetHost)
    : QObject(window), window_(window), checkGroup_(checkGroup), chartMenu_(chartMenu), host_(host),
      classHost_(std::move(classHost)), sheetHost_(std::move(sheetHost)) {
    setObjectName(QStringLiteral("labViewsAccess"));
    const struct {
        QKeySequence key;
        LabViews::Tab tab;
    } keys[] = {{QKeySequence(Qt::Key_F7), LabViews::Tab::Details},
                {QKeySequence(Qt::Key_F1), LabViews::Tab::Help},
                {kClassCheckKey, LabViews::Tab::Classes}};
    // Capturing the tab by value is needed, as the array is gone when the key is pressed.
    for (const auto& [key, tab] : keys) {
        auto* shortcut = new QShortcut(key, window);
        connect(shortcut, &QShortcut::activated, this, [this, tab] { Open(tab); });
    }
    AddMenuItems(Shown(DetailsTitle()), QKeySequence(Qt::Key_F7), LabViews::Tab::Details,
                 QStringLiteral("actOpenDetails"));
    AddMenuItems(ClassCheckTitle(), kClassCheckKey, LabViews::Tab::Classes,
                 QStringLiteral("actOpenClassCheck"));
    auto* print = new QShortcut(kPrintSheetKey, window);
    connect(print, &QShortcut::activated, this, &LabViewsAccess::PrintSheet);
    AddMenuItems(tr("Печать листа..."), kPrintSheetKey, QStringLiteral("actPrintSheet"),
                 [this] { PrintSheet(); });
    // An empty sequence leaves the item without a key.
    AddMenuItems(tr("Сохранить лист как PDF..."), QKeySequence(), QStringLiteral("actSaveSheetPdf"),
                 [this] { SaveSheetPdf(); });
    // Makes the group show the actions added to it as its context menu, in the order they were
    // added.
    checkGroup->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The hosts are passed as copies kept by this object, and the main window becomes the parent and
// owner of the new one. Following at once is needed because the runs and checks made before this
// moment were not forwarded to it.
LabViews& LabViewsAccess::Made() {
    if (views_ == nullptr) {
        views_ = new LabViews(host_, classHost_, sheetHost_, window_);
        views_->Follow(host_.Session());
    }
    return *views_;
}

void LabViewsAccess::PrintSheet() {
    Made().Sheet().Print();
}

void LabViewsAccess::SaveSheetPdf() {
    Made().Sheet().SavePdf();
}

void LabViewsAccess::AddMenuItems(const QString& caption, const QKeySequence& key,
                                  LabViews::Tab tab, const QString& objectName) {
    // The dots say the item opens a window.
    AddMenuItems(caption + QStringLiteral("..."), key, objectName, [this, tab] { Open(tab); });
}

// Makes one action for each menu, each owned by the widget it belongs to. Only the group's has the
// object name, so a search by name finds a single action.
void LabViewsAccess::AddMenuItems(const QString& item, const QKeySequence& key,
                                  const QString& objectName, const std::function<void()>& act) {
    auto* fromGroup = new QAction(item, checkGroup_);
    fromGroup->setObjectName(objectName);
    auto* fromChart = new QAction(item, chartMenu_);
    for (QAction* action : {fromGroup, fromChart}) {
        action->setShortcut(key);
        // The key is here mainly to be shown in the menu. With a window-wide context it would
        // clash with the QShortcut for the same key, and Qt would then treat the key press as
        // ambiguous and trigger neither.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, act);
    }
    checkGroup_->addAction(fromGroup);
    chartMenu_->AddItem(fromChart);
}

void LabViewsAccess::Open(LabViews::Tab tab) {
    Made().Open(tab);
}

// Nothing is lost when there is no window yet, as Made reads the session when it creates one.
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
