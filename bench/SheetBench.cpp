// The lab sheet: made from a session and drawn into a PDF document in memory, in each language,
// with the document's size as a counter; and one call of `orvenna-report --sheet`, from its
// start to the file written, the way a teacher prepares a class's answer sheets.

#include "bench/ProgramCalls.h"
#include "lab/qt/LabTranslation.h"
#include "lab/qt/ShownText.h"
#include "lab/session/LabSession.h"
#include "lab/sheet/LabSheet.h"
#include "print/SheetPdf.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The largest N, whose cells have the most digits, and a check whose merged test is made.
orvenna::LabSheet Sheet() {
    orvenna::LabSession session(33);
    session.PressRun({7, 100000, "0,1", ",", true});
    return *orvenna::SheetOf(session, {"Иванова Анна-Мария",
                                       "ПМ-21",
                                       {2026, 3, 7},
                                       orvenna::ChartMode::Polygons,
                                       orvenna::Paper::A4});
}

void SheetPdf(benchmark::State& bench, const orvenna::SheetWords& words) {
    const orvenna::LabSheet sheet = Sheet();
    qsizetype bytes = 0;
    for (auto _ : bench) {
        const QByteArray pdf = orvenna::SheetPdf(sheet, words);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    if (bytes == 0) {
        bench.SkipWithError("no PDF was made");
    }
    bench.counters["bytes"] = static_cast<double>(bytes);
}

void BM_SheetPdf_Russian(benchmark::State& bench) {
    SheetPdf(bench,
             [](const orvenna::LabText& text) { return orvenna::Utf8(orvenna::SourceText(text)); });
}
BENCHMARK(BM_SheetPdf_Russian)->Unit(benchmark::kMillisecond);

void BM_SheetPdf_English(benchmark::State& bench) {
    SheetPdf(bench, [](const orvenna::LabText& text) { return orvenna::Shown(text); });
}
BENCHMARK(BM_SheetPdf_English)->Unit(benchmark::kMillisecond);

// The sheet's description alone, the report's fingerprint included: what the page's core makes
// before its print.
void BM_SheetOf(benchmark::State& bench) {
    orvenna::LabSession session(33);
    session.PressRun({7, 100000, "0,1", ",", true});
    const orvenna::SheetInput input{"Иванова Анна-Мария",
                                    "ПМ-21",
                                    {2026, 3, 7},
                                    orvenna::ChartMode::Polygons,
                                    orvenna::Paper::A4};
    for (auto _ : bench) {
        benchmark::DoNotOptimize(orvenna::SheetOf(session, input));
    }
}
BENCHMARK(BM_SheetOf)->Unit(benchmark::kMicrosecond);

// The program's whole call at N = 100000: its start with Qt Gui on the offscreen platform, the
// run and check, the report to standard output and the sheet to a file.
void BM_SheetProgram_N100000(benchmark::State& bench) {
    const fs::path pdf =
        fs::temp_directory_path() / ("orvenna-sheet-" + std::to_string(::getpid()) + ".pdf");
    orvenna::benchmarks::TimeProgramCalls(bench,
                                          {"--mcount", "7", "--tests", "100000", "--seed", "33",
                                           "--sheet", pdf.string(), "--lang", "ru", "--name",
                                           "Иванова Анна-Мария"},
                                          0, "orvenna-report --sheet did not write the sheet");
    std::error_code ignored;
    bench.counters["bytes"] = static_cast<double>(fs::file_size(pdf, ignored));
    fs::remove(pdf, ignored);
}
BENCHMARK(BM_SheetProgram_N100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Qt Gui draws the sheet's text, on the offscreen platform as orvenna-report does.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int guiArgc = 1;
    QGuiApplication application(guiArgc, argv);
    orvenna::InstallEnglishTranslation();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
