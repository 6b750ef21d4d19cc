#include "app/views/BackgroundRepeat.h"

#include <utility>

namespace orvenna {

BackgroundRepeat::BackgroundRepeat(const LabSession& session, RepeatRequest request)
    : repeat_(session, std::move(request)), total_(repeat_.Total()), thread_([this] { Work(); }) {}

BackgroundRepeat::~BackgroundRepeat() {
    cancelled_.store(true, std::memory_order_relaxed);
    thread_.join();
}

void BackgroundRepeat::Work() {
    // One run at a time, so that a cancel waits for one run at most.
    while (!cancelled_.load(std::memory_order_relaxed)) {
        const bool all = repeat_.Advance(1);
        done_.store(repeat_.Done(), std::memory_order_relaxed);
        if (all) {
            finished_.store(true, std::memory_order_release);
            return;
        }
    }
}

} // namespace orvenna
