#include "app/Main_Form.h"
#include "app/dialogs/PrintedDialogs.h"
#include "app/startup/ErrorDisplay.h"
#include "app/startup/WindowFonts.h"
#include "app/views/LabViews.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// From the run button's click to the end of its handler: the run, the tables, the chart and
// the automatic check, at the largest N.
void BM_RunClick_N100000(benchmark::State& bench) {
    TMainForm window(nullptr, 20040301u);
    window.SetDialogs(std::make_unique<orvenna::PrintedDialogs>());
    window.show();
    window.findChild<QSpinBox*>(QStringLiteral("spedTestCount"))->setValue(100000);
    auto* run = window.findChild<QToolButton*>(QStringLiteral("spbtnExpRun"));
    for (auto _ : bench) {
        run->click();
    }
}
BENCHMARK(BM_RunClick_N100000)->Unit(benchmark::kMillisecond);

// Process start to window shown, for Orvenna and for a bare window of the same size: the
// probe says "shown" on its output once its window is shown, before Qt paints it, then
// "painted" once it has painted it whole, and ends. A program's start is felt until its window
// is up, so all three times are taken. With a core given, the probe runs on that core alone.
struct StartTimes {
    double shownMs;
    double paintedMs;
    double endedMs;
};

std::optional<StartTimes> StartProbe(const char* kind, std::optional<int> core = std::nullopt) {
    const QString probe =
        QCoreApplication::applicationDirPath() + QStringLiteral("/orvenna_start_probe");
    QProcess process;
    if (core) {
        process.setChildProcessModifier([core] {
            cpu_set_t cores;
            CPU_ZERO(&cores);
            CPU_SET(core.value_or(0), &cores);
            sched_setaffinity(0, sizeof cores, &cores);
        });
    }
    using Clock = std::chrono::steady_clock;
    const auto since = [start = Clock::now()] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    process.start(probe, {QString::fromLatin1(kind)});
    // The time of the line `line`, once the output has it.
    QByteArray said;
    const auto timeOf = [&](const char* line) -> std::optional<double> {
        while (!said.contains(line)) {
            if (!process.waitForReadyRead(30000)) {
                return std::nullopt;
            }
            said += process.readAllStandardOutput();
        }
        return since();
    };
    const std::optional<double> shown = timeOf("shown\n");
    const std::optional<double> painted = shown ? timeOf("painted\n") : std::nullopt;
    if (!painted || !process.waitForFinished(30000) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    return StartTimes{*shown, *painted, since()};
}

void StartProcess(benchmark::State& bench, const char* kind) {
    for (auto _ : bench) {
        if (!StartProbe(kind).has_value()) {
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

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// How long input waits while a repeat of K = 1000 runs at N = 100000 goes on: every 10 ms a
// key press is posted to the N box, and the time from posting it to the box receiving it is
// taken. The repeat's own wall time is its counter too.
class InputLatency : public QObject {
public:
    void Post(QWidget* target) {
        sent_.start();
        QCoreApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
    }
    std::vector<double> waits;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && sent_.isValid()) {
            waits.push_back(static_cast<double>(sent_.nsecsElapsed()) * 1e-6);
            sent_.invalidate();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer sent_;
};

void BM_InputWhileRepeating_K1000_N100000(benchmark::State& bench) {
    TMainForm window(nullptr, 20040301u);
    window.SetDialogs(std::make_unique<orvenna::PrintedDialogs>());
    window.show();
    auto* box = window.findChild<QSpinBox*>(QStringLiteral("spedTestCount"));
    box->setValue(100000);
    window.Views().Open(orvenna::LabViews::Tab::Repeat);
    orvenna::LabViews* views = window.Views().Views();
    auto* count = views->findChild<QLineEdit*>(QStringLiteral("edRepeatCount"));
    auto* start = views->findChild<QPushButton*>(QStringLiteral("btnRepeatStart"));
    auto* progress = views->findChild<QProgressBar*>(QStringLiteral("pbRepeat"));
    InputLatency latency;
    box->installEventFilter(&latency);
    std::vector<double> repeats;
    for (auto _ : bench) {
        count->setText(QStringLiteral("1000"));
        QElapsedTimer repeat;
        repeat.start();
        start->click();
        QEventLoop loop;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
            if (!progress->isVisibleTo(views)) {
                loop.quit();
                return;
            }
            latency.Post(box);
        });
        ticks.start(10);
        loop.exec();
        repeats.push_back(static_cast<double>(repeat.elapsed()));
    }
    std::vector<double> waits = latency.waits;
    if (waits.empty()) {
        bench.SkipWithError("no input reached the window during the repeat");
        return;
    }
    bench.counters["repeat_ms"] = Median(repeats);
    bench.counters["input_wait_median_ms"] = Median(waits);
    bench.counters["input_wait_max_ms"] = *std::max_element(waits.begin(), waits.end());
    bench.counters["inputs"] = static_cast<double>(waits.size());
}

// The start-up ratio itself, to the window shown, and to its first paint and both processes'
// ends as further figures. On a shared machine the cores need not run at the same speed (here
// one ran every start a third slower than the other), and the load changes, so the two
// windows are compared in pairs, in turns, each going first every other time. Each ratio is
// the median of the pairs' ratios. With `oneCore` both windows of a pair start on the same
// single core; otherwise each has every core, as a program started from the desktop has, and
// Orvenna reads the font configuration on a second core while Qt sets itself up.
void StartRatios(benchmark::State& bench, bool oneCore) {
    std::vector<StartTimes> orvenna;
    std::vector<StartTimes> bare;
    const auto timed = [](const char* kind, std::optional<int> core,
                          std::vector<StartTimes>& times) {
        const std::optional<StartTimes> started = StartProbe(kind, core);
        if (started) {
            times.push_back(*started);
        }
        return started.has_value();
    };
    for (auto _ : bench) {
        const std::optional<int> core = oneCore ? std::optional<int>(sched_getcpu()) : std::nullopt;
        const bool orvennaFirst = orvenna.size() % 2 == 0;
        const bool started = orvennaFirst
                                 ? timed("orvenna", core, orvenna) && timed("bare", core, bare)
                                 : timed("bare", core, bare) && timed("orvenna", core, orvenna);
        if (!started) {
            bench.SkipWithError("the start probe failed");
            return;
        }
    }
    const auto count = [&](const char* name, auto timeOf) {
        std::vector<double> orvennaTimes;
        std::vector<double> bareTimes;
        std::vector<double> ratios;
        for (std::size_t pair = 0; pair < orvenna.size(); ++pair) {
            orvennaTimes.push_back(timeOf(orvenna[pair]));
            bareTimes.push_back(timeOf(bare[pair]));
            ratios.push_back(timeOf(orvenna[pair]) / timeOf(bare[pair]));
        }
        const std::string suffix = name;
        bench.counters["orvenna" + suffix + "_ms"] = Median(orvennaTimes);
        bench.counters["bare" + suffix + "_ms"] = Median(bareTimes);
        bench.counters["ratio" + suffix] = Median(ratios);
    };
    count("", [](const StartTimes& times) { return times.shownMs; });
    count("_painted", [](const StartTimes& times) { return times.paintedMs; });
    count("_to_end", [](const StartTimes& times) { return times.endedMs; });
}
BENCHMARK(BM_InputWhileRepeating_K1000_N100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(StartRatios, OrvennaOverBare_OneCore, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(30);
BENCHMARK_CAPTURE(StartRatios, OrvennaOverBare_AllCores, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(30);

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
