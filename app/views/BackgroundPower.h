#pragma once

#include "lab/power/PowerExperiment.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace orvenna {

// A power calculation made on a thread of its own, so that the window goes on taking input. It
// touches nothing of the window's session. Destroying it cancels it after the run under way.
class BackgroundPower {
public:
    BackgroundPower(const BulkMt19937& start, const PowerRequest& request);
    ~BackgroundPower();
    BackgroundPower(const BackgroundPower&) = delete;
    BackgroundPower& operator=(const BackgroundPower&) = delete;

    std::int64_t Done() const { return done_.load(std::memory_order_relaxed); }
    std::int64_t Total() const { return total_; }
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Only once finished.
    PowerStudyResult Result() const { return study_.Result(); }

private:
    void Work();

    PowerStudy study_;
    std::int64_t total_;
    std::atomic<std::int64_t> done_{0};
    std::atomic<bool> finished_{false};
    std::atomic<bool> cancelled_{false};
    std::thread thread_;
};

} // namespace orvenna
