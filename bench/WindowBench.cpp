#include "ErrorDisplay.h"
#include "Main_Form.h"
#include "WindowFonts.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSpinBox>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

// From the run button's click to the end of its handler: the run, the tables, the chart and
// the automatic check, at the largest N.
void BM_RunClick_N100000(benchmark::State& bench) {
    TMainForm window(nullptr, [] { return 20040301u; });
    window.SetMessageSeam([](const QString&) {});
    window.show();
    window.findChild<QSpinBox*>(QStringLiteral("spedTestCount"))->setValue(100000);
    auto* run = window.findChild<QToolButton*>(QStringLiteral("spbtnExpRun"));
    for (auto _ : bench) {
        run->click();
    }
}
BENCHMARK(BM_RunClick_N100000)->Unit(benchmark::kMillisecond);

// Process start to window shown, for Orvenna and for a bare window of the same size.
void StartProcess(benchmark::State& bench, const char* kind) {
    const QString probe =
        QCoreApplication::applicationDirPath() + QStringLiteral("/orvenna_start_probe");
    for (auto _ : bench) {
        QProcess process;
        process.start(probe, {QString::fromLatin1(kind)});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            bench.SkipWithError("the start probe failed");
            return;
        }
    }
}
void BM_Start_Orvenna(benchmark::State& bench) {
    StartProcess(bench, "orvenna");
}
void BM_Start_BareWindow(benchmark::State& bench) {
    StartProcess(bench, "bare");
}
void BM_Start_BareWindowWithCaption(benchmark::State& bench) {
    StartProcess(bench, "bare-text");
}
BENCHMARK(BM_Start_Orvenna)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Start_BareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Start_BareWindowWithCaption)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvenna::ErrorReportingApplication application(argc, argv);
    orvenna::InstallWindowFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
