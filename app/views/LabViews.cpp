/*
 * Gathers the lab's panels in one tabbed window and passes the session's events on to them. The
 * constructor makes every panel up front, most of them inside a scroll area, and the tab widget
 * then owns them, so the members are plain pointers. The order in which tabs are added is tied to
 * the Tab enumeration, as Open turns its value straight into an index. Follow and CancelRepeat
 * hold no state of their own and only forward to the panels concerned.
 */
#include "app/views/LabViews.h"

#include "app/views/ConvergencePanel.h"
#include "app/views/DetailsPanel.h"
#include "app/views/PowerPanel.h"
#include "app/views/RepeatPanel.h"
#include "app/views/ReplayPanel.h"
#include "lab/qt/ShownText.h"
#include "lab/sheet/LabSheet.h"
#include "lab/views/ConvergenceView.h"
#include "lab/views/DetailsView.h"
#include "lab/views/PowerView.h"
#include "lab/views/RepeatView.h"
#include "lab/views/ReplayView.h"

#include <QKeySequence>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orvenna {
namespace {

// The area takes ownership of the content. Being resizable, it lets the content follow the width
// of the view, so that wrapped text wraps there.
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
    // Text selectable by keyboard and the strong focus below let the help be reached with Tab and
    // read without a mouse.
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

// Qt::Window makes this a window of its own although it has a parent, which still owns it. The
// panels are made without a parent and get one when they are added to the tabs or to a scroll
// area.
LabViews::LabViews(RepeatHost& host, ClassCheckHost classHost, SheetHost sheetHost, QWidget* parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget(this)), details_(new DetailsPanel),
      repeat_(new RepeatPanel(host)), power_(new PowerPanel(host)),
      convergence_(new ConvergencePanel), replay_(new ReplayPanel),
      classes_(new ClassCheckPanel(std::move(classHost))),
      sheet_(new SheetPanel(std::move(sheetHost))), help_(Scrolled(NewHelp())) {
    setObjectName(QStringLiteral("LabViews"));
    tabs_->setObjectName(QStringLiteral("tabsLabViews"));
    // The calls from here to the help's must keep the order of Tab: Tab::Classes, for example, is
    // 5 and has to be the sixth tab added.
    tabs_->addTab(Scrolled(details_), Shown(DetailsTitle()));
    tabs_->addTab(Scrolled(repeat_), Shown(RepeatTitle()));
    tabs_->addTab(Scrolled(power_), Shown(PowerTitle()));
    tabs_->addTab(Scrolled(convergence_), Shown(ConvergenceTitle()));
    tabs_->addTab(Scrolled(replay_), Shown(ReplayTitle()));
    // The table scrolls by itself.
    tabs_->addTab(classes_, ClassCheckTitle());
    tabs_->addTab(Scrolled(sheet_), Shown(SheetTabTitle()));
    tabs_->addTab(help_, Shown(HelpTitle()));
    // The window is named after the tab it shows.
    const auto name = [this](int index) {
        setWindowTitle(QStringLiteral("Orvenna - ") + tabs_->tabText(index));
    };
    connect(tabs_, &QTabWidget::currentChanged, this, name);
    // The first tab became current before the signal was connected, so the title has to be set
    // once by hand.
    name(0);
    connect(repeat_, &RepeatPanel::reasonAsked, this, [this] { Open(Tab::Details); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs_);
    // Wide enough for every tab's caption side by side, so that none hides behind the tab bar's
    // arrows (the English captions are the longer).
    constexpr int kFrame = 24;
    // A tab bar asking for 900 gives a width of 924; one asking for 700 gives 724, so the minimum
    // of 820 is used.
    resize(std::max(820, tabs_->tabBar()->sizeHint().width() + kFrame), 700);
    // The keys of the main window that open the tabs work here too.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { Open(Tab::Help); });
    auto* details = new QShortcut(QKeySequence(Qt::Key_F7), this);
    connect(details, &QShortcut::activated, this, [this] { Open(Tab::Details); });
    auto* classes = new QShortcut(kClassCheckKey, this);
    connect(classes, &QShortcut::activated, this, [this] { Open(Tab::Classes); });
    auto* print = new QShortcut(kPrintSheetKey, this);
    // Goes straight to the sheet's panel, without Open, so the current tab stays as it is.
    connect(print, &QShortcut::activated, sheet_, &SheetPanel::Print);
}

// The tab is chosen before the window is shown, so it appears on the right one. Raising and
// activating matter when it is already open behind another window, where show() changes nothing.
void LabViews::Open(Tab tab) {
    tabs_->setCurrentIndex(static_cast<int>(tab));
    show();
    raise();
    activateWindow();
}

// The repeat and class check panels are not told, and the sheet's panel is only notified, without
// being handed the session.
void LabViews::Follow(const LabSession& session) {
    details_->Follow(session);
    power_->Follow(session);
    convergence_->Follow(session);
    replay_->Follow(session);
    sheet_->Follow();
}

void LabViews::CancelRepeat() {
    repeat_->Cancel();
    power_->Cancel();
}

} // namespace orvenna
