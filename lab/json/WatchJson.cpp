/*
 * Turns the repeat, convergence, replay and power views, and the progress of the repeat and power
 * calculations, into JSON strings. Each exported function fills one object through its own
 * JsonWriter, where a key has to be followed by its value before the next key, and takes the
 * string once the object is closed. The view functions first write the captions and messages,
 * which do not depend on the view, and then put the results under one last key, null while there
 * is no view. The charts with several lines share one helper, so the convergence and power charts
 * have the same shape.
 */
#include "lab/json/WatchJson.h"

#include "lab/json/LabJson.h"

namespace orvenna {
namespace {

// Adds the chart as a member called `name` to the object the caller has open, and closes only what
// it opened itself, so calls for several charts can follow one another.
void WriteLogChart(JsonWriter& json, std::string_view name, const LogChart& chart) {
    json.Key(name).BeginObject().Key("title");
    WriteText(json, chart.title);
    json.Key("lines").BeginArray();
    for (const ChartLine& line : chart.lines) {
        json.BeginObject().Key("name");
        WriteText(json, line.name);
        WritePoints(json, "points", line.points);
        json.Key("dashed").Bool(line.dashed).Key("colour");
        WriteColour(json, line.colour);
        // The object is closed separately because WriteColour stands between it and the chained
        // calls.
        json.EndObject();
    }
    json.EndArray();
    WriteAxis(json, "x", chart.x);
    WriteAxis(json, "y", chart.y);
    json.EndObject();
}

} // namespace

std::string RepeatViewJson(const std::optional<RepeatView>& view) {
    JsonWriter json;
    json.BeginObject().Key("title");
    // The braces make a text of a bare caption; messages such as RepeatCountRefused are passed as
    // they come.
    WriteText(json, {RepeatTitle()});
    json.Key("countLabel");
    WriteText(json, {RepeatCountCaption()});
    json.Key("start");
    WriteText(json, {RepeatStartCaption()});
    json.Key("cancel");
    WriteText(json, {RepeatCancelCaption()});
    json.Key("reasonLink");
    WriteText(json, {ReasonLinkCaption()});
    json.Key("refused");
    WriteText(json, RepeatCountRefused());
    json.Key("status");
    WriteText(json, NoRepeatYet());
    json.Key("repeat");
    // Only this key depends on the view, so the controls have their captions before the first
    // repeat too.
    if (!view) {
        json.Null();
    } else {
        json.BeginObject().Key("heading");
        WriteText(json, view->heading);
        json.Key("rates").BeginArray();
        for (const RejectionRate& rate : view->rates) {
            json.BeginObject().Key("text");
            WriteText(json, rate.text);
            json.Key("marked").Bool(rate.marked).EndObject();
        }
        json.EndArray();
        WriteTexts(json, "findings", view->findings);
        json.Key("reasonShown").Bool(view->reasonShown);
        // WriteDensityChart is given no key: it writes its members straight into the object opened
        // here, and "bars" joins them before that object is closed.
        json.Key("chart").BeginObject();
        WriteDensityChart(json, view->chart.density);
        json.Key("bars").BeginArray();
        for (const HistogramBar& bar : view->chart.bars) {
            // A bar is a bare array, so its meaning lies in the order low, high, height; the
            // reader of the JSON depends on it.
            json.BeginArray().Number(bar.low).Number(bar.high).Number(bar.height).EndArray();
        }
        json.EndArray();
        // The first call closes "chart", the second "repeat".
        json.EndObject().EndObject();
    }
    json.EndObject();
    return json.Take();
}

std::string ConvergenceViewJson(const std::optional<ConvergenceView>& view) {
    JsonWriter json;
    json.BeginObject().Key("title");
    WriteText(json, {ConvergenceTitle()});
    json.Key("status");
    WriteText(json, NoConvergenceYet());
    json.Key("convergence");
    if (!view) {
        json.Null();
    } else {
        json.BeginObject().Key("heading");
        WriteText(json, view->heading);
        // Both charts and the table become members of the "convergence" object opened above, next
        // to its heading.
        WriteLogChart(json, "frequencies", view->frequencies);
        WriteLogChart(json, "deviation", view->deviation);
        WriteTable(json, "table", view->table);
        json.EndObject();
    }
    json.EndObject();
    return json.Take();
}

// The flag `restarted` is passed beside the view and written even when the view is absent.
std::string ReplayViewJson(const std::optional<ReplayView>& view, bool restarted) {
    JsonWriter json;
    json.BeginObject().Key("restarted").Bool(restarted).Key("title");
    WriteText(json, {ReplayTitle()});
    // Every pair must have the same type for the braced list to be deduced, so a caption of
    // another type cannot simply be added here.
    for (const auto& [key, caption] :
         {std::pair{"step", ReplayStepCaption()}, std::pair{"play", ReplayPlayCaption()},
          std::pair{"pause", ReplayPauseCaption()}, std::pair{"restart", ReplayRestartCaption()},
          std::pair{"speed", ReplaySpeedCaption()}}) {
        json.Key(key);
        WriteText(json, {caption});
    }
    json.Key("speeds").BeginArray();
    for (const ReplaySpeed& speed : ReplaySpeeds()) {
        json.BeginObject().Key("caption");
        WriteText(json, speed.caption);
        // The speed goes out as two whole numbers, the interval in milliseconds and the draws made
        // at each tick.
        json.Key("intervalMs").Integer(speed.intervalMs);
        json.Key("drawsPerTick").Integer(speed.drawsPerTick).EndObject();
    }
    json.EndArray();
    json.Key("defaultSpeed").Integer(static_cast<long long>(kDefaultReplaySpeed));
    json.Key("status");
    WriteText(json, NoReplayYet());
    json.Key("replay");
    if (!view) {
        json.Null();
    } else {
        // This "status" lies inside "replay" and tells of the replay in progress; the outer one
        // above holds the message for when there is none.
        json.BeginObject().Key("status");
        WriteText(json, view->status);
        json.Key("progress");
        WriteText(json, view->progress);
        WriteTable(json, "counts", view->counts);
        json.Key("finished").Bool(view->finished);
        const ReplayChart& chart = view->chart;
        json.Key("chart").BeginObject().Key("title");
        WriteText(json, chart.title);
        WritePoints(json, "staircase", chart.staircase);
        WritePoints(json, "path", chart.path);
        json.Key("value");
        // The test is for presence, not for zero: a value of 0 is written as 0, and null means
        // that there is no value.
        if (chart.value) {
            json.Integer(*chart.value);
        } else {
            json.Null();
        }
        WriteAxis(json, "x", chart.x);
        WriteAxis(json, "y", chart.y);
        json.EndObject().EndObject();
    }
    json.EndObject();
    return json.Take();
}

std::string RepeatProgressJson(std::int32_t done, std::int32_t total) {
    JsonWriter json;
    json.BeginObject().Key("done").Integer(done).Key("total").Integer(total).Key("text");
    WriteText(json, RepeatProgress(done, total));
    json.EndObject();
    return json.Take();
}

std::string PowerViewJson(const std::optional<PowerView>& view, std::int32_t m) {
    JsonWriter json;
    json.BeginObject().Key("title");
    WriteText(json, {PowerTitle()});
    for (const auto& [key, caption] :
         {std::pair{"trueMLabel", TrueMCaption()}, std::pair{"countLabel", RepeatCountCaption()},
          std::pair{"start", PowerStartCaption()}, std::pair{"cancel", RepeatCancelCaption()}}) {
        json.Key(key);
        WriteText(json, {caption});
    }
    json.Key("trueMRefused");
    WriteText(json, TrueMRefused());
    json.Key("countRefused");
    WriteText(json, RepeatCountRefused());
    // M comes as a parameter because this default is needed even when there is no view to take it
    // from.
    json.Key("defaultTrueM").Integer(DefaultTrueM(m));
    json.Key("status");
    WriteText(json, NoPowerYet());
    json.Key("power");
    if (!view) {
        json.Null();
    } else {
        json.BeginObject().Key("heading");
        WriteText(json, view->heading);
        WriteTexts(json, "rates", view->rates);
        WriteTexts(json, "findings", view->findings);
        WriteLogChart(json, "overTrueM", view->overTrueM);
        WriteLogChart(json, "overTestCount", view->overTestCount);
        json.EndObject();
    }
    json.EndObject();
    return json.Take();
}

// The counts are 64 bits wide, unlike those of RepeatProgressJson, to match PowerStudy, which adds
// up the runs of all its experiments.
std::string PowerProgressJson(std::int64_t done, std::int64_t total) {
    JsonWriter json;
    json.BeginObject().Key("done").Integer(done).Key("total").Integer(total).Key("text");
    WriteText(json, PowerProgress(done, total));
    json.EndObject();
    return json.Take();
}

} // namespace orvenna
