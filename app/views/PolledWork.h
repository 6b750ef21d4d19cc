#pragma once

#include "app/views/PanelParts.h"

#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace orvenna {

// Work a panel of the second window has made on a thread of its own (a repeat, the power): while
// it runs, its fields are locked, Cancel has the focus and the bar shows how far it is; once
// finished it goes to the panel. `Work` gives Done(), Total() and Finished(), and destroying it
// cancels it.
template <typename Work> class PolledWork {
public:
    using ProgressText = std::function<QString(const Work& running)>;
    using OnFinished = std::function<void(const Work& finished)>;

    PolledWork(BackgroundControls controls, ProgressText progressText, OnFinished onFinished)
        : controls_(std::move(controls)), progressText_(std::move(progressText)),
          onFinished_(std::move(onFinished)) {
        timer_.setInterval(kPollMs);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
        controls_.ShowRunning(false);
    }
    PolledWork(const PolledWork&) = delete;
    PolledWork& operator=(const PolledWork&) = delete;

    bool Running() const { return work_ != nullptr; }

    // Starts the work made of `args`, unless some is under way.
    template <typename... Args> void Start(Args&&... args) {
        if (work_) {
            return;
        }
        work_ = std::make_unique<Work>(std::forward<Args>(args)...);
        controls_.ShowRunning(true);
        timer_.start();
        Poll();
    }

    // Gives up the work under way: whatever it made is dropped.
    void Cancel() {
        if (!work_) {
            return;
        }
        timer_.stop();
        work_.reset();
        controls_.ShowRunning(false);
    }

private:
    // Often enough for the bar to move smoothly, seldom enough to cost the window nothing.
    static constexpr int kPollMs = 50;

    void Poll() {
        if (!work_) {
            return;
        }
        controls_.ShowProgress(work_->Done(), work_->Total(), progressText_(*work_));
        if (!work_->Finished()) {
            return;
        }
        timer_.stop();
        const std::unique_ptr<Work> finished = std::move(work_);
        controls_.ShowRunning(false);
        onFinished_(*finished);
    }

    BackgroundControls controls_;
    ProgressText progressText_;
    OnFinished onFinished_;
    std::unique_ptr<Work> work_;
    QTimer timer_;
};

} // namespace orvenna
