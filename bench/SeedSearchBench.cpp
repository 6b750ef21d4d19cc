// Looking for a class's reports in the draws of the seeds the students were given: 30 reports
// at N = 100000, each searched through the windows after 0 to 10^7 draws, the longest a search
// takes, as for reports that did not come from their seed; the slowest search per draw; and a
// report found after a hundred presses.

#include "lab/classcheck/SeedSearch.h"
#include "lab/session/LabSession.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kStudents = 30;
constexpr std::int32_t kTestCount = 100000;
constexpr std::int32_t kSmallTestCount = 100;

struct Assigned {
    std::uint32_t seed;
    std::int32_t m;
    orvenna::AbsFreq counts;
};

// Every student at an M of their own; each report made from a seed other than the one given,
// so that the search runs to its end but where another seed's counts turn up by accident.
std::vector<Assigned> MakeClass() {
    std::vector<Assigned> students;
    for (int i = 0; i < kStudents; ++i) {
        const auto seed = static_cast<std::uint32_t>(1000 + i);
        const std::int32_t m = 1 + (i * 37) % 95;
        orvenna::LabSession session(seed + 500);
        session.Run(m, kTestCount, ",");
        students.push_back({seed, m, session.Counts()});
    }
    return students;
}

void BM_SearchClass(benchmark::State& state) {
    const std::vector<Assigned> students = MakeClass();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const Assigned& student : students) {
            // Not const: the const-reference DoNotOptimize is deprecated for a result this size.
            orvenna::SeedSearchResult result =
                orvenna::SearchSeed(student.seed, student.m, kTestCount, student.counts);
            found += result.found ? 1 : 0;
            benchmark::DoNotOptimize(result);
        }
    }
    const double draws = static_cast<double>(kStudents) *
                         static_cast<double>(orvenna::kSeedSearchDraws + kTestCount) *
                         static_cast<double>(state.iterations());
    state.counters["found"] = static_cast<double>(found);
    state.counters["draws"] = benchmark::Counter(draws, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SearchClass)->Unit(benchmark::kMillisecond);

// The slowest search per draw: at N = 100 counts near what M = 7 gives, but with four draws of
// four winning tickets, which hardly ever come within 100 draws of each other. The window never
// comes far from the counts, so it slides a draw at a time all the way.
void BM_SearchNearMiss(benchmark::State& state) {
    const orvenna::AbsFreq counts = {65, 27, 4, 0, 4, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvenna::SearchSeed(1, 7, kSmallTestCount, counts));
    }
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(orvenna::kSeedSearchDraws + kSmallTestCount) *
                               static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchNearMiss)->Unit(benchmark::kMillisecond);

// One report found where its run began after a hundred presses at N = 100000: the search
// stops there.
void BM_SearchFoundLate(benchmark::State& state) {
    orvenna::LabSession session(42);
    for (int press = 0; press < 100; ++press) {
        session.Run(7, kTestCount, ",");
    }
    const orvenna::AbsFreq counts = session.Counts();
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvenna::SearchSeed(42, 7, kTestCount, counts));
    }
}
BENCHMARK(BM_SearchFoundLate)->Unit(benchmark::kMillisecond);

} // namespace
