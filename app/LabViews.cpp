/*
 * Builds a separate window with two scrolled tabs, the details of the check and the help text. The
 * help is filled once, at construction, while the details change with each call of Follow. Open
 * may be called at any time to bring the window forward at a given tab.
 */
#include "LabViews.h"

#include "DetailsPanel.h"
#include "DetailsView.h"
#include "ShownText.h"

#include <QKeySequence>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvenna {
namespace {

// The scroll area takes ownership of the content and keeps it as wide as the view, so wrapped text
// breaks anew when the window is resized.
QScrollArea* Scrolled(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

QWidget* NewHelp() {
    auto* help = new QLabel;
    help->setObjectName(QStringLiteral("labHelp"));
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    help->setMargin(8);
    help->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    help->setFocusPolicy(Qt::StrongFocus);
    QStringList paragraphs;
    for (const LabText& paragraph : HelpParagraphs()) {
        paragraphs.append(Shown(paragraph));
    }
    help->setText(paragraphs.join(QStringLiteral("\n\n")));
    help->setAccessibleName(Shown(HelpTitle()));
    return help;
}

} // namespace

// Qt::Window makes this a window of its own even with a parent, which still deletes it.
LabViews::LabViews(QWidget* parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget(this)), details_(new DetailsPanel) {
    setObjectName(QStringLiteral("LabViews"));
    setWindowTitle(QStringLiteral("Orvenna - ") + Shown(DetailsTitle()));
    tabs_->setObjectName(QStringLiteral("tabsLabViews"));
    tabs_->addTab(Scrolled(details_), Shown(DetailsTitle()));
    tabs_->addTab(Scrolled(NewHelp()), Shown(HelpTitle()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs_);
    resize(760, 640);
    // The keys of the main window that open the tabs work here too.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { Open(Tab::Help); });
    auto* details = new QShortcut(QKeySequence(Qt::Key_F7), this);
    connect(details, &QShortcut::activated, this, [this] { Open(Tab::Details); });
}

void LabViews::Open(Tab tab) {
    // The indexes follow the order of the addTab calls: details first, help second.
    tabs_->setCurrentIndex(tab == Tab::Help ? 1 : 0);
    show();
    raise();
    activateWindow();
}

void LabViews::Follow(const LabSession& session) {
    details_->Follow(session);
}

} // namespace orvenna
