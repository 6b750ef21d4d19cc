#pragma once

#include "lab/session/RepeatedExperiment.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace orvenna {

// A repeat made on a thread of its own, on a copy of the session, so that the window goes on
// taking input. Destroying it cancels it: the thread stops after the run it is making, and
// nothing of the window's session has changed.
class BackgroundRepeat {
public:
    BackgroundRepeat(const LabSession& session, RepeatRequest request);
    ~BackgroundRepeat();
    BackgroundRepeat(const BackgroundRepeat&) = delete;
    BackgroundRepeat& operator=(const BackgroundRepeat&) = delete;

    std::int32_t Done() const { return done_.load(std::memory_order_relaxed); }
    std::int32_t Total() const { return total_; }
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Only once finished.
    const RepeatedExperiment& Result() const { return repeat_; }

private:
    void Work();

    RepeatedExperiment repeat_;
    std::int32_t total_;
    std::atomic<std::int32_t> done_{0};
    std::atomic<bool> finished_{false};
    std::atomic<bool> cancelled_{false};
    std::thread thread_;
};

} // namespace orvenna
