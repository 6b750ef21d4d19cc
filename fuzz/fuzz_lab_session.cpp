// Drives a lab session with any M, N, seed, text of a and separator, as a user could through
// any face, and holds what --json prints to its word:
// - the JSON always parses, strictly;
// - the contributions, added as R0 adds its terms, give R0 as the window shows it;
// - the merged classes hold 0..5, each once and in order, and their counts add up to the run's.

#include "fuzz/JsonValue.h"
#include "lab/json/ResultJson.h"
#include "lab/session/CommandValues.h"
#include "lab/session/LabSession.h"
#include "model/chisquare/ChiSquare.h"
#include "model/text/FixedText.h"
#include "model/text/Utf8.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& json) {
    std::fprintf(stderr, "fuzz_lab_session: %s\n%s\n", what, json.c_str());
    std::abort();
}

// Large enough for every kind of class to be sparse or not, small enough to stay quick.
constexpr std::int32_t kLargestN = 5000;

void CheckMerged(const orvenna::fuzzing::JsonValue& check, std::int64_t drawnTotal,
                 const std::string& json) {
    if (!check.Has("merged")) {
        Fail("no merged test and no word why", json);
    }
    if (std::holds_alternative<std::nullptr_t>(check["merged"].value)) {
        if (!check.Has("merged_reason")) {
            Fail("no merged test and no word why", json);
        }
        return;
    }
    const auto& merged = check["merged"];
    int next = 0;
    for (const auto& values : merged["classes"].AsArray()) {
        if (values.AsArray().empty()) {
            Fail("an empty merged class", json);
        }
        for (const auto& value : values.AsArray()) {
            if (value.AsNumber() != next++) {
                Fail("the merged classes do not hold 0..5 in order", json);
            }
        }
    }
    if (next != orvenna::kValueCount || merged["classes"].AsArray().size() < 2) {
        Fail("the merged classes do not hold 0..5, or fewer than two are tested", json);
    }
    double observed = 0;
    for (const auto& count : merged["observed"].AsArray()) {
        observed += count.AsNumber();
    }
    if (observed != static_cast<double>(drawnTotal)) {
        Fail("the merged counts do not add up to the run's", json);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto m =
        input.ConsumeIntegralInRange<std::int32_t>(orvenna::kMinMCount, orvenna::kMaxMCount);
    const auto n = input.ConsumeIntegralInRange<std::int32_t>(0, kLargestN);
    const auto seed = input.ConsumeIntegral<std::uint32_t>();
    const bool check = input.ConsumeBool();
    std::string separator = input.ConsumeRandomLengthString(4);
    // A face takes only a separator that keeps numbers readable.
    if (std::holds_alternative<orvenna::ValueError>(
            orvenna::ReadSeparatorOption("separator", separator))) {
        separator = ",";
    }
    const std::string rejectText = input.ConsumeRemainingBytesAsString();

    orvenna::LabSession session(seed);
    session.Run(m, n, separator);
    if (check) {
        session.CheckHypothesis(rejectText);
    }
    const std::string json = orvenna::ResultJson(session, rejectText);
    if (!orvenna::IsUtf8(json)) {
        Fail("the JSON is not UTF-8", json);
    }
    const auto parsed = orvenna::fuzzing::ParseJson(json);
    if (!parsed) {
        Fail("the JSON does not parse", json);
    }
    if (!check) {
        if (parsed->Has("check")) {
            Fail("a check without one", json);
        }
        return 0;
    }
    const auto& details = (*parsed)["check"];
    std::vector<double> contributions;
    for (const auto& contribution : details["contributions"].AsArray()) {
        contributions.push_back(contribution.AsNumber());
    }
    const std::string shown = session.Check()->r0Text;
    if (orvenna::FixedText(orvenna::SumAsR0(contributions), 10, 9, separator) != shown) {
        Fail("the contributions do not add up to R0 as shown", json);
    }
    std::int64_t drawnTotal = 0;
    for (const std::int32_t count : session.Counts()) {
        drawnTotal += count;
    }
    CheckMerged(details, drawnTotal, json);
    return 0;
}
