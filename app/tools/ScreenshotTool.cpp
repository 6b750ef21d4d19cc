// Renders the window after one run into a PNG file, for the README and the docs and for looking
// at changes without a display: orvenna_screenshot FILE.png [SEED [LANG [VIEW]]] (QT_SCALE_FACTOR=2
// for a high-DPI picture). The seed, 33 unless given, makes the same picture every time; the
// language is ru or en, by default the desktop's as the program chooses it. VIEW pictures the
// second window at a tab instead of the main one: "details", "repeat" (200 runs at M = 10 and
// N = 100000, where the window's check rejects too often), "convergence" and "replay" (the
// run at M = 10 and N = 100000, five draws replayed), "class" (a small class's reports checked
// against a list), "sheet" (the lab sheet's tab, a student's name and group typed) or "help".
#include "app/Main_Form.h"
#include "app/dialogs/PrintedDialogs.h"
#include "app/startup/ErrorDisplay.h"
#include "app/startup/WindowFonts.h"
#include "app/startup/WindowLanguage.h"
#include "lab/session/CommandValues.h"
#include "lab/session/LabSession.h"

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <array>
#include <utility>

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

using orvenna::LabViews;

constexpr std::array<std::pair<std::string_view, LabViews::Tab>, 8> kViews = {{
    {"details", LabViews::Tab::Details},
    {"repeat", LabViews::Tab::Repeat},
    {"power", LabViews::Tab::Power},
    {"convergence", LabViews::Tab::Convergence},
    {"replay", LabViews::Tab::Replay},
    {"class", LabViews::Tab::Classes},
    {"sheet", LabViews::Tab::Sheet},
    {"help", LabViews::Tab::Help},
}};

std::optional<LabViews::Tab> TabNamed(std::string_view name) {
    for (const auto& [viewName, tab] : kViews) {
        if (viewName == name) {
            return tab;
        }
    }
    return std::nullopt;
}

// The dialogs of the class's tab answer with the folder of a small class and its list.
class ClassDialogs : public orvenna::PrintedDialogs {
public:
    explicit ClassDialogs(QString folder) : folder_(std::move(folder)) {}
    QString AskReportFolderName() override { return folder_; }
    QString AskAssignmentListName() override { return folder_ + QStringLiteral("/list.csv"); }

private:
    QString folder_;
};

bool WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// Three reports saved by the lab, one of them with a count edited, a file that is no report,
// and a list that gives one student another M and names one who handed nothing in.
bool WriteClass(const QString& folder) {
    const auto report = [](std::uint32_t seed, int m, int n) {
        orvenna::LabSession session(seed, m, n);
        session.Run(m, n, ",");
        session.CheckHypothesis("0,1");
        return session.ReportBytes().value_or(std::string());
    };
    std::string edited = report(3, 7, 100);
    const std::string n = "A Number of tests: 100;";
    edited.replace(edited.find(n), n.size(), "A Number of tests: 120;");
    return WriteFile(folder + QStringLiteral("/anna.ORV"), report(1, 12, 100)) &&
           WriteFile(folder + QStringLiteral("/boris.ORV"), report(2, 5, 1000)) &&
           WriteFile(folder + QStringLiteral("/clara.ORV"), edited) &&
           WriteFile(folder + QStringLiteral("/dmitri.ORV"), "notes for the lesson\r\n") &&
           WriteFile(folder + QStringLiteral("/list.csv"),
                     "file,M,N\nanna,12,100\nboris,6,1000\nclara,7,100\nelena,9,100\n");
}

template <typename Widget> Widget* Find(QWidget* window, const char* name) {
    return window->findChild<Widget*>(QString::fromLatin1(name));
}

} // namespace

int main(int argc, char* argv[]) {
    const auto seed = orvenna::ReadSeedOption("SEED", argc >= 3 ? argv[2] : "33");
    const std::optional<orvenna::Language> asked =
        argc >= 4 ? orvenna::LanguageNamed(QString::fromLocal8Bit(argv[3])) : std::nullopt;
    const std::string_view view = argc >= 5 ? argv[4] : "main";
    const std::optional<LabViews::Tab> tab = TabNamed(view);
    if (argc < 2 || argc > 5 || std::holds_alternative<orvenna::ValueError>(seed) ||
        (argc >= 4 && !asked) || (view != "main" && !tab)) {
        std::fprintf(stderr, "usage: orvenna_screenshot FILE.png [SEED [ru|en "
                             "[main|details|repeat|power|convergence|replay|class|sheet|help]]]\n");
        return 2;
    }
    orvenna::ErrorReportingApplication application(argc, argv);
    orvenna::InstallWindowFonts();
    const orvenna::WindowLanguage language(
        asked.value_or(orvenna::PreferredLanguage(QLocale::system().uiLanguages())));
    TMainForm window(nullptr, std::get<std::uint32_t>(seed));
    QTemporaryDir classFolder;
    if (tab == LabViews::Tab::Classes) {
        if (!WriteClass(classFolder.path())) {
            std::fprintf(stderr, "cannot write the class's files\n");
            return 1;
        }
        window.SetDialogs(std::make_unique<ClassDialogs>(classFolder.path()));
    } else {
        window.SetDialogs(std::make_unique<orvenna::PrintedDialogs>());
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    const bool lawAtWork = tab == LabViews::Tab::Repeat || tab == LabViews::Tab::Convergence ||
                           tab == LabViews::Tab::Replay;
    if (lawAtWork) {
        Find<QSlider>(&window, "tbMCount")->setValue(10);
        Find<QSpinBox>(&window, "spedTestCount")->setValue(100000);
    }
    Find<QToolButton>(&window, "spbtnExpRun")->click();
    QWidget* pictured = &window;
    if (tab) {
        window.Views().Open(*tab);
        pictured = window.Views().Views();
        if (tab == LabViews::Tab::Repeat) {
            Find<QLineEdit>(pictured, "edRepeatCount")->setText(QStringLiteral("200"));
            Find<QPushButton>(pictured, "btnRepeatStart")->click();
            while (!Find<QPushButton>(pictured, "btnRepeatStart")->isEnabled()) {
                QTest::qWait(50);
            }
        }
        if (tab == LabViews::Tab::Power) {
            Find<QPushButton>(pictured, "btnPowerStart")->click();
            while (!Find<QPushButton>(pictured, "btnPowerStart")->isEnabled()) {
                QTest::qWait(50);
            }
        }
        if (tab == LabViews::Tab::Classes) {
            Find<QPushButton>(pictured, "btnClassFolder")->click();
            Find<QPushButton>(pictured, "btnClassList")->click();
        }
        if (tab == LabViews::Tab::Sheet) {
            Find<QLineEdit>(pictured, "edStudentName")
                ->setText(QStringLiteral("Иванова Анна-Мария"));
            Find<QLineEdit>(pictured, "edStudentGroup")->setText(QStringLiteral("ПМ-21"));
        }
        if (tab == LabViews::Tab::Replay) {
            for (int draw = 0; draw < 5; ++draw) {
                Find<QPushButton>(pictured, "btnReplayStep")->click();
            }
        }
        // Tall enough for the whole of the check in detail, chart included, and of the power's
        // two charts.
        pictured->resize(pictured->width(), tab == LabViews::Tab::Power ? 1260 : 1180);
        if (!QTest::qWaitForWindowExposed(pictured)) {
            std::fprintf(stderr, "the second window was not shown\n");
            return 1;
        }
    }
    QTest::qWait(50);
    if (!pictured->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
