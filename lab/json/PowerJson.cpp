/*
 * Writes a power study as one object: the settings, the rejection counts, a rate with its interval
 * for each of three tests, and two curves. The curves are stored by column, so entry i of each
 * array in a curve belongs to the same point.
 */
#include "lab/json/PowerJson.h"

#include "lab/json/Json.h"
#include "model/chisquare/FitTests.h"

#include <string_view>

namespace orvenna {
namespace {

void WriteRate(JsonWriter& json, std::string_view test, std::int32_t rejected,
               std::int32_t tested) {
    const Proportion rate = WilsonInterval(rejected, tested);
    json.Key(std::string("power_").append(test));
    // With no run tested there is no rate, so it is null; the interval is still written.
    tested > 0 ? json.Number(rate.share) : json.Null();
    json.Key(std::string("interval_").append(test)).BeginArray();
    json.Number(rate.low).Number(rate.high).EndArray();
}

template <typename Value>
void WriteColumn(JsonWriter& json, std::string_view key, const std::vector<PowerCounts>& curve,
                 Value value) {
    json.Key(key).BeginArray();
    for (const PowerCounts& point : curve) {
        json.Integer(value(point));
    }
    json.EndArray();
}

void WriteCurve(JsonWriter& json, std::string_view key, std::string_view axis,
                const std::vector<PowerCounts>& curve) {
    json.Key(key).BeginObject();
    WriteColumn(json, axis, curve,
                [axis](const PowerCounts& point) { return axis == "n" ? point.n : point.trueM; });
    WriteColumn(json, "rejected_table", curve,
                [](const PowerCounts& point) { return point.rejectedTable; });
    WriteColumn(json, "rejected_exact", curve,
                [](const PowerCounts& point) { return point.rejectedExact; });
    WriteColumn(json, "rejected_merged", curve,
                [](const PowerCounts& point) { return point.rejectedMerged; });
    WriteColumn(json, "merged_untested", curve,
                [](const PowerCounts& point) { return point.mergedUntested; });
    json.EndObject();
}

} // namespace

void WritePower(JsonWriter& json, const PowerStudyResult& power) {
    const PowerCounts& point = power.point;
    json.BeginObject();
    json.Key("m").Integer(point.m);
    json.Key("true_m").Integer(point.trueM);
    json.Key("n").Integer(point.n);
    json.Key("runs").Integer(point.runs);
    json.Key("a").Number(point.a);
    WriteRejections(json, point);
    WriteRate(json, "table", point.rejectedTable, point.runs);
    WriteRate(json, "exact", point.rejectedExact, point.runs);
    // Runs the merged test could not test are left out of its denominator: 100 runs with 20
    // untested give a rate over 80. The other two tests count all runs.
    WriteRate(json, "merged", point.rejectedMerged, point.runs - point.mergedUntested);
    WriteCurve(json, "curve_true_m", "true_m", power.overTrueM);
    WriteCurve(json, "curve_n", "n", power.overTestCount);
    json.EndObject();
}

} // namespace orvenna
