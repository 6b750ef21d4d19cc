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

    // Whether this replays the session's last run: a new run, a repeat taken in or an opened
    // report makes it the replay of a run no longer shown.
    bool IsOfLastRun(const LabSession& session) const;

    std::int32_t Total() const { return total_; }
    std::int64_t Done() const { return done_; }
    const AbsFreq& Counts() const { return counts_; }
    // The next draw; none once the run's N are replayed.
    std::optional<ReplayedDraw> Next();
    // Up to `count` more draws, the last of them given (none if none was left).
    std::optional<ReplayedDraw> Advance(std::int32_t count);
    // The draw made last; none before the first.
    const std::optional<ReplayedDraw>& Last() const { return last_; }
    bool Finished() const { return done_ >= total_; }

private:
    DrawReplay(const LabSession& session, LotteryGenerator start);

    BulkMt19937::SavedState start_;
    LotteryGenerator generator_;
    DrawClassifier classifier_;
    std::int32_t total_;
    std::int64_t done_ = 0;
    AbsFreq counts_{};
    std::optional<ReplayedDraw> last_;
};

// The one rule by which every face's replay follows the session: the replay under way while it
// is of the last run, otherwise the last run's from its first draw (none without a run to
// replay). True when it started again.
bool FollowLastRun(std::optional<DrawReplay>& replay, const LabSession& session);

// The first `count` draws of the last run as tab-separated lines "t r x y": x with the
// separator and five decimals, y empty for a draw in no interval.
std::string DrawLines(const LabSession& session, std::int32_t count);

} // namespace orvenna
