#pragma once

#include "lab/session/LabSession.h"
#include "lab/session/RepeatedExperiment.h"

#include <QString>

#include <cstdint>

namespace orvenna {

// What a repeat needs from the main window: the experiment as its controls stand, its session
// to start from, its way of showing a message, and the place the finished repeat goes.
class RepeatHost {
public:
    virtual ~RepeatHost() = default;

    // K runs at M, N, a, the separator and auto-check as the window holds them now.
    virtual RepeatRequest RequestOf(std::int32_t runs) = 0;
    virtual const LabSession& Session() const = 0;
    virtual void ShowMessage(const QString& message) = 0;
    // The session after the K runs, shown as the K-th press of the run button would show it.
    virtual void TakeRepeat(const LabSession& finished) = 0;
};

} // namespace orvenna
