/*
 * Gives a chart view its copy and save commands. The keyboard shortcut and the menu share one copy
 * action, and a context-menu request on the view leads through ShowMenu to Menu(), which builds
 * the menu once. Each save asks the dialogs for a name, writes the picture and shows a message if
 * writing fails.
 */
#include "app/charts/ChartShareMenu.h"

#include "app/charts/ChartPicture.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>

namespace orvenna {
namespace {

// A name typed without an ending gets the one of the chosen kind.
QString WithSuffix(const QString& path, PictureKind kind) {
    const QString suffix = kind == PictureKind::Png ? QStringLiteral("png") : QStringLiteral("svg");
    // "chart" becomes "chart.png" for a PNG, while a name that already has an ending is kept as
    // typed.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

} // namespace

// The view is the parent and destroys this object with itself, so view_ does not dangle while the
// menu is in use.
ChartShareMenu::ChartShareMenu(QChartView* view, WindowDialogs dialogs)
    : QObject(view), view_(view), dialogs_(std::move(dialogs)) {
    setObjectName(QStringLiteral("chartShareMenu"));
    // Ctrl+C copies the chart while it has the focus; the menu shows the same action.
    copy_ = new QAction(tr("Копировать график"), view);
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WidgetShortcut);
    // Having the view as parent does not make the shortcut work: the action must also be added to
    // the widget.
    view->addAction(copy_);
    connect(copy_, &QAction::triggered, this, &ChartShareMenu::CopyPicture);
    // The view emits customContextMenuRequested only under this policy.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &ChartShareMenu::ShowMenu);
}

QMenu* ChartShareMenu::Menu() {
    if (menu_ == nullptr) {
        menu_ = new QMenu(view_);
        menu_->setObjectName(QStringLiteral("chartMenu"));
        menu_->addAction(copy_);
        menu_->addAction(tr("Сохранить график как PNG..."), this, &ChartShareMenu::SavePng);
        menu_->addAction(tr("Сохранить график как SVG..."), this, &ChartShareMenu::SaveSvg);
        // Items that AddItem collected before the menu existed are placed here; once it exists,
        // AddItem appends to it directly.
        if (!items_.isEmpty()) {
            menu_->addSeparator();
            menu_->addActions(items_);
        }
    }
    return menu_;
}

void ChartShareMenu::AddItem(QAction* item) {
    items_.append(item);
    if (menu_ != nullptr) {
        menu_->addAction(item);
    }
}

void ChartShareMenu::ShowMenu(const QPoint& place) {
    Menu()->popup(view_->mapToGlobal(place));
}

qreal ChartShareMenu::ScreenRatio() const {
    // Read at each copy or save, so a window moved to another screen gets that screen's scale.
    return view_->devicePixelRatioF();
}

void ChartShareMenu::CopyPicture() {
    QApplication::clipboard()->setImage(ChartPicture(view_, ScreenRatio()));
}

void ChartShareMenu::SavePng() {
    const QString path = dialogs_().AskPictureSaveName(PictureKind::Png);
    // An empty path means no name was given: nothing is written and no message appears.
    if (!path.isEmpty() &&
        !WriteChartPng(view_, ScreenRatio(), WithSuffix(path, PictureKind::Png))) {
        dialogs_().ShowMessage(tr("Не удалось сохранить график."));
    }
}

void ChartShareMenu::SaveSvg() {
    const QString path = dialogs_().AskPictureSaveName(PictureKind::Svg);
    if (!path.isEmpty() &&
        !WriteChartSvg(view_, view_->chart()->title(), WithSuffix(path, PictureKind::Svg))) {
        dialogs_().ShowMessage(tr("Не удалось сохранить график."));
    }
}

} // namespace orvenna
