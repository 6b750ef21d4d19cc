/*
 * Lets the user take a chart out of the window, to the clipboard or to a PNG or SVG file. The
 * constructor hooks the copy action and the context-menu request onto the view; a request builds
 * the menu once and pops it up. Both save methods run the same way: ask for a name, stop on an
 * empty one, complete its ending, write, and show a message if writing fails. The asking and the
 * message go through two replaceable functions, so saving can run without the real dialogs.
 */
#include "ChartShareMenu.h"

#include "ChartPicture.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace orvenna {
namespace {

struct FileKindTexts {
    const char* filter;
    const char* suffix;
};

FileKindTexts TextsOf(ChartFileKind kind) {
    return kind == ChartFileKind::Png ? FileKindTexts{"PNG (*.png)", "png"}
                                      : FileKindTexts{"SVG (*.svg)", "svg"};
}

// A name typed without an ending gets the one of the chosen kind.
QString WithSuffix(const QString& path, ChartFileKind kind) {
    const QString suffix = QString::fromLatin1(TextsOf(kind).suffix);
    // "chart" saved as PNG becomes "chart.png", while "chart.v2" already has the suffix "v2" and
    // stays as typed.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

} // namespace

ChartShareMenu::ChartShareMenu(QChartView* view) : QObject(view), view_(view) {
    setObjectName(QStringLiteral("chartShareMenu"));
    // An empty function installs the built-in dialog, so both functions can be called from here
    // on.
    SetFileNameSeam({});
    SetMessageSeam({});
    // Ctrl+C copies the chart while it has the focus; the menu shows the same action.
    copy_ = new QAction(QStringLiteral("Копировать график"), view);
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WidgetShortcut);
    // A shortcut works only through a widget that holds its action, and the menu does not exist
    // until it is first asked for, so the view must hold it.
    view->addAction(copy_);
    connect(copy_, &QAction::triggered, this, &ChartShareMenu::CopyPicture);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &ChartShareMenu::ShowMenu);
}

void ChartShareMenu::SetFileNameSeam(FileNameSeam seam) {
    askFileName_ =
        seam ? std::move(seam) : [this](ChartFileKind kind) { return AskFileName(kind); };
}

void ChartShareMenu::SetMessageSeam(MessageSeam seam) {
    showMessage_ = seam ? std::move(seam) : [this](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                        view_->window());
        box.exec();
    };
}

QMenu* ChartShareMenu::Menu() {
    if (menu_ == nullptr) {
        // The view is the menu's parent and deletes it; later calls return this same menu.
        menu_ = new QMenu(view_);
        menu_->setObjectName(QStringLiteral("chartMenu"));
        menu_->addAction(copy_);
        menu_->addAction(QStringLiteral("Сохранить график как PNG..."), this,
                         &ChartShareMenu::SavePng);
        menu_->addAction(QStringLiteral("Сохранить график как SVG..."), this,
                         &ChartShareMenu::SaveSvg);
    }
    return menu_;
}

void ChartShareMenu::ShowMenu(const QPoint& place) {
    // popup returns at once; the item chosen later calls its own slot.
    Menu()->popup(view_->mapToGlobal(place));
}

qreal ChartShareMenu::ScreenRatio() const {
    return view_->devicePixelRatioF();
}

void ChartShareMenu::CopyPicture() {
    QApplication::clipboard()->setImage(ChartPicture(view_, ScreenRatio()));
}

void ChartShareMenu::SavePng() {
    const QString path = askFileName_(ChartFileKind::Png);
    // Cancelling gives an empty path, which skips the write and with it the message.
    if (!path.isEmpty() &&
        !WriteChartPng(view_, ScreenRatio(), WithSuffix(path, ChartFileKind::Png))) {
        showMessage_(QStringLiteral("Не удалось сохранить график."));
    }
}

void ChartShareMenu::SaveSvg() {
    const QString path = askFileName_(ChartFileKind::Svg);
    if (!path.isEmpty() &&
        !WriteChartSvg(view_, view_->chart()->title(), WithSuffix(path, ChartFileKind::Svg))) {
        showMessage_(QStringLiteral("Не удалось сохранить график."));
    }
}

QString ChartShareMenu::AskFileName(ChartFileKind kind) {
    // Pictures start where reports do: ~/Saved when the user keeps one.
    const QDir home = QDir::home();
    const QString folder =
        home.exists(QStringLiteral("Saved")) ? home.filePath(QStringLiteral("Saved")) : home.path();
    return QFileDialog::getSaveFileName(view_->window(), QStringLiteral("Сохранить график"), folder,
                                        QString::fromLatin1(TextsOf(kind).filter));
}

} // namespace orvenna
