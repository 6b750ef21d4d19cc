#pragma once

#include "lab/session/ChartDrawing.h"
#include "lab/session/ChartMode.h"
#include "lab/session/CheckDetails.h"
#include "model/chisquare/HypothesisCheck.h"
#include "model/draws/LotteryGenerator.h"
#include "model/experiment/ExperimentLimits.h"
#include "model/experiment/ExperimentRun.h"
#include "model/experiment/ExperimentState.h"
#include "report/CompareReport.h"
#include "report/ReadReport.h"
#include "report/ReportEdit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvenna {

// A saved report taken into a session: what it says, and how its file compares with the report
// its own numbers make.
struct OpenedReport {
    ReportContents contents;
    std::optional<LineDifference> difference; // empty: consistent to the last byte
    // The one line the differences follow from, when they all do.
    std::optional<EditedLine> edit;
    bool lfLineEnds = false; // some lines end in LF alone; no edit
    // What editors add or take away unasked, and no edit either: a byte-order mark before the
    // first line, line ends missing after the last.
    bool byteOrderMark = false;
    bool finalLineEndMissing = false;
    // The text of a was no probability, so the check used this instead; the report keeps the
    // text as typed, as the window does.
    std::optional<std::string> rejectUsed;
};

using ReportVerdict = std::variant<OpenedReport, NotAReport>;

// What a press of the run button reads from the controls: M, N, the text of a as typed, and
// whether the check follows the run; and the separator the texts are written with.
struct RunPress {
    std::int32_t m = kStartMCount;
    std::int32_t n = kStartTestCount;
    std::string rejectText;
    std::string separator = ",";
    bool autoCheck = true;
};

// One experiment as a user drives it, the same behind every face: the window, orvenna-report and
// the page each hold one session, hand it what the user did and show the texts it returns.
// It keeps what the window knows: the state, the generator seeded once, the texts of the last
// run and check, and the decimal separator those texts were written with.
class LabSession {
public:
    // The window's creation: the one seeding of the generator, and M and N as its controls
    // hold them; no run has been made. What is shown before the first run (the empty chart's
    // axes) is written with `separator`, the face's own.
    explicit LabSession(std::uint32_t seed, std::int32_t m = kStartMCount,
                        std::int32_t n = kStartTestCount, std::string_view separator = ",");

    const ExperimentState& State() const { return state_; }
    // The seed the generator was made with.
    std::uint32_t Seed() const { return seed_; }
    // n(i) of the last run.
    const AbsFreq& Counts() const { return counts_; }
    // The texts of the last run's result cells; empty before the first run.
    const RunTexts& Texts() const { return texts_; }
    // The last check since the last run, if one was made.
    const std::optional<CheckOutcome>& Check() const { return check_; }
    // The separator of the texts shown: the one of the last run, or of an opened report.
    const std::string& Separator() const { return separator_; }
    // The generator where the last run began, to draw it again; nothing before a run, or when
    // the results shown came from an opened report, whose draws are unknown.
    const std::optional<LotteryGenerator>& RunStart() const { return runStart_; }
    // How many draws the generator has made since its seeding; the next run begins there.
    std::uint64_t Drawn() const { return generator_.Drawn(); }
    // Moves the generator on by `count` draws, as runs of that many purchases in all would.
    void SkipDraws(std::uint64_t count) { generator_.Skip(count); }
    // The generator's place, to be carried to another instance of the core and taken back.
    BulkMt19937::SavedState SavedGenerator() const { return generator_.Engine().Saved(); }
    void RestoreGenerator(const BulkMt19937::SavedState& saved) {
        generator_ = LotteryGenerator(BulkMt19937::FromSaved(saved));
    }

    // The run button: N purchases at M continuing the generator, every result and its text
    // with `separator`. The check's outputs are emptied; the check itself is the face's next
    // step when its auto-check is on.
    const RunTexts& Run(std::int32_t m, std::int32_t n, std::string_view separator);

    // The check button, at the rejection probability typed as `rejectText`: nothing before the
    // first run. A message about a is part of the outcome; the face shows it.
    const CheckOutcome* CheckHypothesis(std::string_view rejectText);

    // The run button as every face presses it: the run, then the check when auto-check is on.
    // The check's outcome, or nothing when none was made.
    const CheckOutcome* PressRun(const RunPress& press);

    // The last check taken apart; nothing until a check follows the last run.
    std::optional<CheckDetails> Details() const;
    // The same with the tests beside Pearson's (WithOtherTests), for where they are shown.
    std::optional<CheckDetails> FullDetails() const;

    // What the chart shows in a mode, from the last run (empty before it).
    ChartDrawing Chart(ChartMode mode) const;

    // The bytes the save button writes: the texts shown, with the rejection probability the
    // last check read (a text typed into the box since has decided nothing, so it is not
    // written above that check's decision); nothing before the first run.
    std::optional<std::string> ReportBytes() const;

    // Reads a saved report and, when it is one, takes it in as if its run and check had just
    // been made here: its M, N and counts, its separator, its a. The report is made again from
    // those and compared with the file. A file that is no report leaves the session as it was.
    ReportVerdict OpenReport(std::string_view bytes);

private:
    // The run and check a report describes, as if made here.
    void TakeIn(const ReportContents& contents);
    // Every run ends here, whether its counts were drawn or read from a report.
    void Tabulate(const AbsFreq& counts);

    ExperimentState state_;
    std::uint32_t seed_;
    LotteryGenerator generator_;
    std::optional<LotteryGenerator> runStart_;
    AbsFreq counts_{};
    RunTexts texts_;
    std::optional<CheckOutcome> check_;
    std::string separator_ = ",";
};

} // namespace orvenna
