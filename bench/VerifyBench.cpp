// Checking saved reports: the check of 1000 reports in memory, and one call of
// `orvenna-report --verify` on 1000 report files, the way a teacher checks a course's reports.

#include "bench/ProgramCalls.h"
#include "lab/classcheck/ClassCheck.h"
#include "lab/session/LabSession.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kReports = 1000;

// Reports of many variants: every M, N up to 100000, both separators, with and without a check.
std::vector<std::string> MakeReports() {
    std::vector<std::string> reports;
    for (int i = 0; i < kReports; ++i) {
        const std::int32_t m = 1 + i % 95;
        const std::int32_t n = (i * 7919) % 100001;
        const std::string separator = i % 2 == 0 ? "," : ".";
        orvenna::LabSession session(static_cast<std::uint32_t>(i));
        session.Run(m, n, separator);
        const std::string rejectText = "0" + separator + "05";
        if (i % 4 != 0) {
            session.CheckHypothesis(rejectText);
        }
        reports.push_back(*session.ReportBytes());
    }
    return reports;
}

const std::vector<std::string>& Reports() {
    static const std::vector<std::string> reports = MakeReports();
    return reports;
}

// A class as a teacher may get it: every third report edited in its M, which the check must
// then trace back to that line from the probabilities that follow from the old M.
bool EditedAt(int i) {
    return i % 3 == 1;
}

std::vector<std::string> MakeClass() {
    std::vector<std::string> reports = Reports();
    for (int i = 0; i < kReports; ++i) {
        if (!EditedAt(i)) {
            continue;
        }
        std::string& report = reports[static_cast<std::size_t>(i)];
        const std::int32_t m = 1 + i % 95;
        const std::string from = "count: " + std::to_string(m) + " of";
        const std::string to = "count: " + std::to_string(m == 95 ? 94 : m + 1) + " of";
        report.replace(report.find(from), from.size(), to);
    }
    return reports;
}

const std::vector<std::string>& Class() {
    static const std::vector<std::string> reports = MakeClass();
    return reports;
}

int EditedCount() {
    int edited = 0;
    for (int i = 0; i < kReports; ++i) {
        edited += EditedAt(i) ? 1 : 0;
    }
    return edited;
}

void BM_Verify_1000_InMemory(benchmark::State& bench) {
    const auto& reports = Reports();
    for (auto _ : bench) {
        int consistent = 0;
        for (const std::string& report : reports) {
            orvenna::LabSession session(0);
            const auto verdict = session.OpenReport(report);
            const auto* verified = std::get_if<orvenna::OpenedReport>(&verdict);
            consistent += verified != nullptr && !verified->difference;
        }
        if (consistent != kReports) {
            bench.SkipWithError("a report made by the library is not consistent");
            return;
        }
    }
    bench.SetItemsProcessed(bench.iterations() * kReports);
}
BENCHMARK(BM_Verify_1000_InMemory)->Unit(benchmark::kMillisecond);

// The class checked together: each report, the edits traced, the duplicates and the summary.
void BM_CheckClass_1000_AThirdEdited(benchmark::State& bench) {
    std::vector<orvenna::HandedIn> reports;
    for (int i = 0; i < kReports; ++i) {
        reports.push_back(
            {"report" + std::to_string(i) + ".ORV", Class()[static_cast<std::size_t>(i)], {}});
    }
    for (auto _ : bench) {
        const orvenna::ClassCheck check = orvenna::CheckClass(reports);
        int edited = 0;
        for (const orvenna::ClassRow& row : check.rows) {
            edited += row.verdict == orvenna::ClassVerdict::Edited ? 1 : 0;
        }
        if (edited != EditedCount() || check.summary.differing != edited) {
            bench.SkipWithError("an edit of M was not traced to its line");
            return;
        }
    }
    bench.SetItemsProcessed(bench.iterations() * kReports);
}
BENCHMARK(BM_CheckClass_1000_AThirdEdited)->Unit(benchmark::kMillisecond);

// The 1000 reports as files in a folder of their own, removed at the end.
class ReportFolder {
public:
    explicit ReportFolder(const std::vector<std::string>& reports) {
        std::string pattern = (fs::temp_directory_path() / "orvenna-verify-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        path_ = pattern;
        for (int i = 0; i < kReports; ++i) {
            const fs::path file = path_ / ("report" + std::to_string(i) + ".ORV");
            std::ofstream(file, std::ios::binary) << reports[static_cast<std::size_t>(i)];
            files_.push_back(file.string());
        }
    }
    ~ReportFolder() {
        std::error_code ignored;
        if (!path_.empty()) {
            fs::remove_all(path_, ignored);
        }
    }
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

    const std::vector<std::string>& Files() const { return files_; }

private:
    fs::path path_;
    std::vector<std::string> files_;
};

// The program's whole call: start, reading and checking every file, one line each and the
// summary (or the JSON table), exit with the status `expected`.
void VerifyProgram(benchmark::State& bench, const std::vector<std::string>& reports,
                   std::vector<std::string> args, int expected) {
    const ReportFolder folder(reports);
    if (folder.Files().size() != kReports) {
        bench.SkipWithError("cannot write the reports");
        return;
    }
    args.insert(args.end(), folder.Files().begin(), folder.Files().end());
    orvenna::benchmarks::TimeProgramCalls(
        bench, std::move(args), expected,
        "orvenna-report --verify did not give the class's status");
    bench.SetItemsProcessed(bench.iterations() * kReports);
}

void BM_VerifyProgram_1000_Files(benchmark::State& bench) {
    VerifyProgram(bench, Reports(), {"--verify"}, 0);
}
BENCHMARK(BM_VerifyProgram_1000_Files)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VerifyProgram_1000_Files_AThirdEdited_Json(benchmark::State& bench) {
    VerifyProgram(bench, Class(), {"--verify", "--format", "json"}, 1);
}
BENCHMARK(BM_VerifyProgram_1000_Files_AThirdEdited_Json)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
