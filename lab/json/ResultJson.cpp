/*
 * Writes the last run of a session as one JSON object with numbers at full precision, meant for
 * scripts. WriteResult builds it from the session's state and adds the members "check",
 * "convergence" and "power" only when there is something to put in them. The check is put together
 * from WriteCheck, WriteMerged and WriteOtherTests, which add keys to the same open object.
 * ResultJson wraps one such object, and RepeatJson nests one under "last" beside the totals of the
 * repeat.
 */
#include "lab/json/ResultJson.h"

#include "lab/json/Json.h"
#include "lab/json/PowerJson.h"
#include "lab/session/Convergence.h"

#include <array>

namespace orvenna {
namespace {

template <typename Values> std::array<double, kIntervalCount> Doubles(const Values& values) {
    std::array<double, kIntervalCount> doubles{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        doubles[i] = ToDouble(values[i]);
    }
    return doubles;
}

// Keeps whole numbers on the Integer path, so they do not pass through a double as they would in
// Numbers.
template <typename Values> void WriteIntegers(JsonWriter& json, const Values& values) {
    json.BeginArray();
    for (const auto value : values) {
        json.Integer(value);
    }
    json.EndArray();
}

void WriteMerged(JsonWriter& json, const CheckDetails& details) {
    // Without a merged test "merged" is null and "merged_reason" says why. The reason is present
    // only in this case.
    if (!details.merged) {
        json.Key("merged").Null();
        json.Key("merged_reason")
            .String("the expected counts of all classes add up to less than 5, so every class "
                    "had to be merged into one and no test is left");
        return;
    }
    const MergedTest& merged = *details.merged;
    json.Key("merged").BeginObject();
    // The three arrays run in parallel: entry i of "classes", "observed" and "expected" describes
    // the same merged class. An entry of "classes" is itself an array, as a class can join several
    // values; one holding 4 and 5 is written [4,5].
    json.Key("classes").BeginArray();
    for (const MergedClass& merged_class : merged.classes) {
        WriteIntegers(json, merged_class.values);
    }
    json.EndArray();
    json.Key("observed").BeginArray();
    for (const MergedClass& merged_class : merged.classes) {
        json.Integer(merged_class.observed);
    }
    json.EndArray();
    json.Key("expected").BeginArray();
    for (const MergedClass& merged_class : merged.classes) {
        json.Number(merged_class.expected);
    }
    json.EndArray();
    json.Key("r0").Number(merged.r0);
    json.Key("r").Integer(merged.r);
    json.Key("p0_exact").Number(merged.p0);
    json.Key("accepted").Bool(merged.accepted);
    json.EndObject();
}

std::string_view ReportedKey(ReportedTest test) {
    // The switch has no default, so a compiler can warn when a new enumerator is not handled.
    // ExactP0 leaves the switch and gets its key from the last return, which also ensures that a
    // string comes back for any value.
    switch (test) {
    case ReportedTest::Enumerated:
        return "enumerated";
    case ReportedTest::Merged:
        return "merged";
    case ReportedTest::ExactP0:
        break;
    }
    return "p0_exact";
}

// The tests beside Pearson's, the lab's own model (P(i) above 0 beyond M for M < 5) and which
// result to report.
void WriteOtherTests(JsonWriter& json, const CheckDetails& details) {
    json.Key("probability_sum").Number(details.probabilitySum);
    json.Key("beyond_m");
    WriteIntegers(json, details.beyondM);
    json.Key("beyond_m_contribution").Number(details.beyondMContribution);
    // Without the other tests the members from "g" to "reported" are left out altogether, not
    // written as null. The three keys above are there in both cases.
    if (!details.others) {
        return;
    }
    const OtherTests& others = *details.others;
    json.Key("g").Number(others.g.g);
    json.Key("g_p").Number(others.g.p);
    json.Key("residuals").Numbers(others.residuals);
    json.Key("effect_w").Number(others.effectSize);
    json.Key("outcomes").Number(others.outcomes);
    json.Key("p_enumerated");
    // Null means that no enumerated p is held; the other tests in this object are still written.
    others.exactP ? json.Number(*others.exactP) : json.Null();
    json.Key("monte_carlo");
    if (others.monteCarlo) {
        const Proportion& p = *others.monteCarlo;
        json.BeginObject();
        json.Key("runs").Integer(p.trials);
        json.Key("at_least").Integer(p.count);
        json.Key("p").Number(p.share);
        json.Key("interval").BeginArray().Number(p.low).Number(p.high).EndArray();
        // The seed is a constant, not the seed of the experiment, which WriteResult writes
        // separately under "seed" of the outer object.
        json.Key("seed").Integer(kMonteCarloSeed);
        json.EndObject();
    } else {
        json.Null();
    }
    json.Key("disagree_exact").Bool(TableAndExactDisagree(details));
    json.Key("disagree_merged").Bool(TableAndMergedDisagree(details));
    json.Key("reported").String(ReportedKey(ReportedTestOf(details)));
}

void WriteCheck(JsonWriter& json, const CheckDetails& details, std::string_view rejectText) {
    json.Key("check").BeginObject();
    // The text of a is kept as typed beside the number the check used, so a reader can see both.
    json.Key("a_text").String(rejectText);
    json.Key("a").Number(details.a);
    json.Key("r").Integer(details.r);
    json.Key("r0").Number(details.r0);
    json.Key("p0_table").Number(details.p0Table);
    json.Key("p0_exact").Number(details.p0Exact);
    json.Key("accepted").Bool(details.accepted);
    // Writes one field of every class as an array. Each call walks the same classes in the same
    // order, so the four arrays below have equal length and matching positions.
    const auto column = [&](std::string_view key, auto value) {
        json.Key(key).BeginArray();
        for (const ClassDetail& detail : details.classes) {
            json.Number(value(detail));
        }
        json.EndArray();
    };
    column("expected", [](const ClassDetail& c) { return c.expected; });
    column("deviations", [](const ClassDetail& c) { return c.deviation; });
    column("contributions", [](const ClassDetail& c) { return c.contribution; });
    column("grid_p", [](const ClassDetail& c) { return c.gridProbability; });
    json.Key("sparse");
    WriteIntegers(json, details.sparse);
    json.Key("critical").BeginObject();
    // The keys are tied to the array by index, so the order of details.critical must stay 0.1,
    // 0.05, 0.01. The "a" below is the critical value at the chosen level, not the level itself,
    // which is "a" of the check.
    json.Key("0.1").Number(details.critical[0]);
    json.Key("0.05").Number(details.critical[1]);
    json.Key("0.01").Number(details.critical[2]);
    json.Key("a").Number(details.criticalAtA);
    json.EndObject();
    WriteMerged(json, details);
    WriteOtherTests(json, details);
    json.EndObject();
}

} // namespace

void WriteResult(JsonWriter& json, const LabSession& session, std::string_view rejectText,
                 const PowerStudyResult* power) {
    const ExperimentState& state = session.State();
    json.BeginObject();
    json.Key("m").Integer(state.MCount);
    json.Key("n").Integer(state.TestCount);
    json.Key("seed").Integer(session.Seed());
    json.Key("counts");
    WriteIntegers(json, session.Counts());
    json.Key("p").Numbers(state.ProbTheor);
    json.Key("p_star").Numbers(state.ProbExp);
    json.Key("f").Numbers(Doubles(state.DistrTheor));
    json.Key("f_star").Numbers(Doubles(state.DistrExp));
    json.Key("a_max").Number(ToDouble(state.MaxFreqDif));
    json.Key("b_max").Number(ToDouble(state.MaxDistrDif));
    json.Key("mean").Number(state.MatWaitTheor);
    json.Key("mean_star").Number(state.MatWaitExp);
    json.Key("variance").Number(state.DispTheor);
    json.Key("variance_star").Number(state.DispExp);
    // With no check the member is missing, unlike in the page's JSON, where it is null. Scripts
    // have to test for the key.
    if (const std::optional<CheckDetails> details = session.FullDetails()) {
        WriteCheck(json, *details, rejectText);
    }
    const std::vector<ConvergencePoint> convergence = ConvergenceOf(session);
    // An empty list leaves the member out. Otherwise the points are written by column, and
    // "p_star" holds one inner array per point, in step with "n" and "b".
    if (!convergence.empty()) {
        json.Key("convergence").BeginObject().Key("n").BeginArray();
        for (const ConvergencePoint& point : convergence) {
            json.Integer(point.n);
        }
        json.EndArray().Key("p_star").BeginArray();
        for (const ConvergencePoint& point : convergence) {
            json.Numbers(point.pStar);
        }
        json.EndArray().Key("b").BeginArray();
        for (const ConvergencePoint& point : convergence) {
            json.Number(point.b);
        }
        json.EndArray().EndObject();
    }
    if (power != nullptr) {
        json.Key("power");
        WritePower(json, *power);
    }
    json.EndObject();
}

std::string RepeatJson(const RepeatSummary& summary, const LabSession& last,
                       std::string_view rejectText, const PowerStudyResult* power) {
    JsonWriter json;
    json.BeginObject();
    json.Key("runs").Integer(summary.runs);
    json.Key("a").Number(summary.a);
    json.Key("r0").Numbers(summary.r0);
    WriteRejections(json, summary);
    json.Key("last");
    // The power is not passed on here, so "last" has no "power" member; it appears once, on the
    // outer object.
    WriteResult(json, last, rejectText);
    if (power != nullptr) {
        json.Key("power");
        WritePower(json, *power);
    }
    json.EndObject();
    // The line break after the object ends the output as a line of text; it is not part of the
    // JSON value.
    return json.Take() + "\n";
}

std::string ResultJson(const LabSession& session, std::string_view rejectText,
                       const PowerStudyResult* power) {
    JsonWriter json;
    WriteResult(json, session, rejectText, power);
    return json.Take() + "\n";
}

} // namespace orvenna
