#pragma once

#include "lab/session/LabSession.h"

#include <atomic>
#include <optional>
#include <thread>

namespace orvenna {

// The check in detail with the tests beside Pearson's, made on a thread of its own from a copy
// of the session, so that the window goes on taking input while the enumeration or the
// simulations run.
class BackgroundDetails {
public:
    explicit BackgroundDetails(const LabSession& session);
    ~BackgroundDetails();
    BackgroundDetails(const BackgroundDetails&) = delete;
    BackgroundDetails& operator=(const BackgroundDetails&) = delete;

    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Only once finished.
    const std::optional<CheckDetails>& Result() const { return details_; }
    const std::string& Separator() const { return session_.Separator(); }

private:
    LabSession session_;
    std::optional<CheckDetails> details_;
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

} // namespace orvenna
