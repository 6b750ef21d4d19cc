/*
 * Makes the draws of a session's last run again from a copy of the generator saved at the run's
 * start. Each step draws, reduces, classifies and counts one value, and the batch step and the
 * text lines are built on that step. The saved start state also serves to tell whether the session
 * still shows the same run.
 */
#include "lab/session/DrawReplay.h"

#include "lab/session/LabSession.h"
#include "model/text/FixedText.h"

namespace orvenna {

std::optional<DrawReplay> DrawReplay::OfLastRun(const LabSession& session) {
    if (!session.RunStart()) {
        return std::nullopt;
    }
    return DrawReplay(session, *session.RunStart());
}

// start_ is declared before generator_ and so is initialised first: it must read the engine's
// state before start is moved away.
DrawReplay::DrawReplay(const LabSession& session, LotteryGenerator start)
    : start_(start.Engine().Saved()), generator_(std::move(start)),
      classifier_(session.State().DistrTheor), total_(session.State().TestCount) {}

// The same start state with another N is another run, so both are compared.
bool DrawReplay::IsOfLastRun(const LabSession& session) const {
    return session.RunStart() && session.RunStart()->Engine().Saved() == start_ &&
           session.State().TestCount == total_;
}

bool FollowLastRun(std::optional<DrawReplay>& replay, const LabSession& session) {
    if (replay && replay->IsOfLastRun(session)) {
        return false;
    }
    replay = DrawReplay::OfLastRun(session);
    return true;
}

std::optional<ReplayedDraw> DrawReplay::Next() {
    if (done_ >= total_) {
        return std::nullopt;
    }
    ReplayedDraw replayed;
    replayed.t = ++done_;
    replayed.draw = generator_();
    replayed.r = ReducedDraw(replayed.draw);
    replayed.x = ToDouble(GridPoint(replayed.r));
    replayed.y = classifier_.ValueOf(replayed.r);
    // A draw in no interval still counts as done, so the counts can add up to less than Done().
    if (replayed.y >= 0) {
        ++counts_[static_cast<std::size_t>(replayed.y)];
    }
    last_ = replayed;
    return replayed;
}

// A count of 0 or less draws nothing and gives none, even if earlier draws were made; Last() keeps
// those.
std::optional<ReplayedDraw> DrawReplay::Advance(std::int32_t count) {
    std::optional<ReplayedDraw> last;
    for (std::int32_t i = 0; i < count && !Finished(); ++i) {
        last = Next();
    }
    return last;
}

std::string DrawLines(const LabSession& session, std::int32_t count) {
    std::string lines;
    std::optional<DrawReplay> replay = DrawReplay::OfLastRun(session);
    // Without a run to replay the loop does not start and the text stays empty.
    for (std::int32_t i = 0; replay && i < count; ++i) {
        const std::optional<ReplayedDraw> draw = replay->Next();
        if (!draw) {
            break;
        }
        lines.append(std::to_string(draw->t)).append("\t").append(std::to_string(draw->r));
        // x = r * 10^-5 has five decimals at most: the sixth significant digit is the last.
        lines.append("\t").append(FixedText(GridPoint(draw->r), 6, 5, session.Separator()));
        lines.append("\t").append(draw->y >= 0 ? std::to_string(draw->y) : std::string());
        lines.append("\n");
    }
    return lines;
}

} // namespace orvenna
