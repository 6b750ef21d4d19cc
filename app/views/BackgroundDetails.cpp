/*
 * Computes the full check on a thread started last, once the session's copy exists, and joined on
 * destruction.
 */
#include "app/views/BackgroundDetails.h"

namespace orvenna {

BackgroundDetails::BackgroundDetails(const LabSession& session)
    : session_(session), thread_([this] {
          details_ = session_.FullDetails();
          finished_.store(true, std::memory_order_release);
      }) {}

BackgroundDetails::~BackgroundDetails() {
    thread_.join();
}

} // namespace orvenna
