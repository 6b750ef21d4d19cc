#include "app/views/BackgroundPower.h"

namespace orvenna {

BackgroundPower::BackgroundPower(const BulkMt19937& start, const PowerRequest& request)
    : study_(start, request), total_(study_.Total()), thread_([this] { Work(); }) {}

BackgroundPower::~BackgroundPower() {
    cancelled_.store(true, std::memory_order_relaxed);
    thread_.join();
}

void BackgroundPower::Work() {
    // One run at a time, so that a cancel waits for one run at most.
    while (!cancelled_.load(std::memory_order_relaxed)) {
        const bool all = study_.Advance(1);
        done_.store(study_.Done(), std::memory_order_relaxed);
        if (all) {
            finished_.store(true, std::memory_order_release);
            return;
        }
    }
}

} // namespace orvenna
