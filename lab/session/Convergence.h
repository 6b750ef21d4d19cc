#pragma once

#include "model/experiment/ExperimentState.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orvenna {

class LabSession;

// The last run after its first n draws: the frequencies P*(i) and B = max |F - F*|, each as the
// run would have given them with N = n.
struct ConvergencePoint {
    std::int32_t n = 0;
    std::array<double, kValueCount> pStar{};
    double b = 0;
};

// The run at n = 1, 2, 5, 10, 20, 50, ... (1, 2 and 5 times each power of ten) up to N, and at
// N itself, drawn again from where the run began; nothing for N = 0, before a run, or for an
// opened report, whose draws are unknown. At n = N it is the run's own P* and B.
std::vector<ConvergencePoint> ConvergenceOf(const LabSession& session);

// The checkpoints for N draws.
std::vector<std::int32_t> Checkpoints(std::int32_t n);

} // namespace orvenna
