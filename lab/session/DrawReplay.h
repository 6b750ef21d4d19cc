#pragma once

#include "model/draws/DrawClassifier.h"
#include "model/draws/LotteryGenerator.h"
#include "model/experiment/ExperimentRun.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

class LabSession;

// One draw of a run as the lab makes it: the generator's 31-bit value, its remainder r by
// 100001, the grid point x = r * 10^-5 and the y whose interval of F holds x (or none).
struct ReplayedDraw {
    std::int64_t t = 0; // from 1
    std::uint32_t draw = 0;
    std::uint32_t r = 0;
    double x = 0; // the grid point, exact to its five decimals as a double
    int y = -1;   // -1: in no interval
};

// The last run again, draw by draw, from the generator as it stood when the run began: the
// session's own generator is not touched. The counts grow as the replay goes.
class DrawReplay {
public:
    // Nothing to replay before a run, or when the results came from an opened report.
    static std::optional<DrawReplay> OfLastRun(const LabSession& session);

    std::int32_t Total() const { return total_; }
    std::int64_t Done() const { return done_; }
    const AbsFreq& Counts() const { return counts_; }
    // The next draw; none once the run's N are replayed.
    std::optional<ReplayedDraw> Next();
    // Up to `count` more draws, the last of them given (none if none was left).
    std::optional<ReplayedDraw> Advance(std::int32_t count);
    bool Finished() const { return done_ >= total_; }

private:
    DrawReplay(const LabSession& session, LotteryGenerator start);

    LotteryGenerator generator_;
    DrawClassifier classifier_;
    std::int32_t total_;
    std::int64_t done_ = 0;
    AbsFreq counts_{};
};

// The first `count` draws of the last run as tab-separated lines "t r x y": x with the
// separator and five decimals, y empty for a draw in no interval.
std::string DrawLines(const LabSession& session, std::int32_t count);

} // namespace orvenna
