/*
 * Plays the session's last run again draw by draw, by hand or on a timer. Follow remembers the
 * session and builds a replay when there is a new run; Step advances it, whether called by the
 * step button or by the timer, and Show then redraws everything from the session and the replay
 * together. Pause is the one place that stops the timer and resets the play button's caption, so
 * the two stay in agreement. The session is held by pointer and has to outlive its use here.
 */
#include "app/views/ReplayPanel.h"

#include "app/charts/ReplayChartView.h"
#include "app/views/PanelParts.h"
#include "lab/qt/ShownText.h"
#include "lab/session/LabSession.h"
#include "lab/views/ReplayView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace orvenna {

ReplayPanel::ReplayPanel(QWidget* parent)
    : QWidget(parent), timer_(new QTimer(this)),
      step_(new QPushButton(Shown(ReplayStepCaption()), this)),
      play_(new QPushButton(Shown(ReplayPlayCaption()), this)),
      restart_(new QPushButton(Shown(ReplayRestartCaption()), this)), speed_(new QComboBox(this)),
      status_(NewPanelText(this, QStringLiteral("labReplayStatus"))),
      progress_(NewPanelText(this, QStringLiteral("labReplayProgress"))),
      counts_(NewPanelTable(this, QStringLiteral("tblReplayCounts"), Shown(ReplayTitle()))),
      chart_(new ReplayChartView(this)) {
    step_->setObjectName(QStringLiteral("btnReplayStep"));
    play_->setObjectName(QStringLiteral("btnReplayPlay"));
    restart_->setObjectName(QStringLiteral("btnReplayRestart"));
    speed_->setObjectName(QStringLiteral("cbReplaySpeed"));
    chart_->setObjectName(QStringLiteral("chartReplay"));
    chart_->setAccessibleName(Shown(ReplayTitle()));
    chart_->setMinimumHeight(320);
    auto* speedLabel = new QLabel(Shown(ReplaySpeedCaption()), this);
    speedLabel->setBuddy(speed_);
    speed_->setAccessibleName(speedLabel->text());
    // Items go in the order of ReplaySpeeds(), so an item's index is also the index UseSpeed looks
    // up. Sorting or filtering the box would break that link.
    for (const ReplaySpeed& speed : ReplaySpeeds()) {
        speed_->addItem(Shown(speed.caption));
    }

    auto* controls = new QHBoxLayout;
    for (QWidget* control : {static_cast<QWidget*>(step_), static_cast<QWidget*>(play_),
                             static_cast<QWidget*>(restart_), static_cast<QWidget*>(speedLabel),
                             static_cast<QWidget*>(speed_)}) {
        controls->addWidget(control);
    }
    controls->addStretch();
    auto* table = new QHBoxLayout;
    table->addWidget(counts_, 0, Qt::AlignTop);
    table->addWidget(chart_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(progress_);
    layout->addWidget(status_);
    layout->addLayout(table);
    layout->addStretch();

    // Playing stops first, so that a press moves the replay by exactly one draw and no tick
    // follows it.
    connect(step_, &QPushButton::clicked, this, [this] {
        Pause();
        Step(1);
    });
    connect(play_, &QPushButton::clicked, this, &ReplayPanel::PlayOrPause);
    connect(restart_, &QPushButton::clicked, this, &ReplayPanel::Restart);
    connect(speed_, &QComboBox::currentIndexChanged, this, &ReplayPanel::UseSpeed);
    // drawsPerTick_ is read at each tick, so a new speed takes effect without connecting the timer
    // again.
    connect(timer_, &QTimer::timeout, this, [this] { Step(drawsPerTick_); });
    speed_->setCurrentIndex(static_cast<int>(kDefaultReplaySpeed));
    // Called directly because setCurrentIndex sends no signal when the index is already the
    // current one, as it would be if the default were the first item. Otherwise this sets the same
    // values a second time.
    UseSpeed(speed_->currentIndex());
}

// The pointer is refreshed on each call, but the replay is redrawn and paused only when
// FollowLastRun reports a change, so playing goes on undisturbed otherwise.
void ReplayPanel::Follow(const LabSession& session) {
    session_ = &session;
    if (FollowLastRun(replay_, session)) {
        Pause();
        Show();
    }
}

void ReplayPanel::Restart() {
    Pause();
    // An existing replay of the same run would be kept by FollowLastRun; emptying it first makes
    // it build one from the beginning.
    replay_.reset();
    if (session_ != nullptr) {
        FollowLastRun(replay_, *session_);
    }
    Show();
}

// Pausing at the end comes before Show, so the timer is already stopped when the finished state is
// drawn. Without a replay the call does nothing.
void ReplayPanel::Step(std::int32_t draws) {
    if (!replay_) {
        return;
    }
    replay_->Advance(draws);
    if (replay_->Finished()) {
        Pause();
    }
    Show();
}

// The timer's state decides: active means pause. Otherwise playing starts only if there is a
// replay with draws left, so the caption cannot change to pause with nothing to play.
void ReplayPanel::PlayOrPause() {
    if (timer_->isActive()) {
        Pause();
        return;
    }
    if (replay_ && !replay_->Finished()) {
        timer_->start();
        play_->setText(Shown(ReplayPauseCaption()));
    }
}

// May be called when nothing is playing; stopping an idle timer has no effect.
void ReplayPanel::Pause() {
    timer_->stop();
    play_->setText(Shown(ReplayPlayCaption()));
}

void ReplayPanel::UseSpeed(int index) {
    const std::vector<ReplaySpeed>& speeds = ReplaySpeeds();
    // A combo box gives -1 when nothing is selected. Such an index leaves the present speed in
    // force.
    if (index < 0 || static_cast<std::size_t>(index) >= speeds.size()) {
        return;
    }
    const ReplaySpeed& speed = speeds[static_cast<std::size_t>(index)];
    timer_->setInterval(speed.intervalMs);
    drawsPerTick_ = speed.drawsPerTick;
}

// The whole panel is brought in line from replay_ and session_; both are needed, as the view is
// made from the two.
void ReplayPanel::Show() {
    const bool shown = replay_.has_value() && session_ != nullptr;
    // All the controls are switched together first, and step and play are then narrowed below. At
    // the end of a replay those two are off while restart and speed stay usable.
    for (QWidget* part : {static_cast<QWidget*>(step_), static_cast<QWidget*>(play_),
                          static_cast<QWidget*>(restart_), static_cast<QWidget*>(speed_),
                          static_cast<QWidget*>(progress_), static_cast<QWidget*>(counts_)}) {
        part->setEnabled(shown);
    }
    counts_->setVisible(shown);
    chart_->setVisible(shown);
    if (!shown) {
        status_->setText(Shown(NoReplayYet()));
        progress_->clear();
        chart_->Clear();
        return;
    }
    const ReplayView view = ReplayViewOf(*session_, *replay_);
    status_->setText(Shown(view.status));
    progress_->setText(Shown(view.progress));
    step_->setEnabled(!view.finished);
    play_->setEnabled(!view.finished);
    FillPanelTable(counts_, view.counts);
    chart_->Show(view.chart);
}

} // namespace orvenna
