/*
 * Tests the command line at three depths: ParseWindowOptions called directly, the built program
 * started as a process, and a window that is given a seed and has its saved report compared byte
 * for byte. A parse gives either WindowOptions or WindowOptionsError, so the tests assert which
 * one it holds before they read it. WindowProgram starts its process on construction, and a test
 * waits for the end before reading exit code and output. The seed tests fix the locale, make the
 * window, then click run and save in that order.
 */
#include "app/startup/WindowOptions.h"
#include "lab/session/LabSession.h"

#include "tests/app/WindowFixture.h"
#include "tests/report/ReportTestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace orvenna {
namespace {

using testing_support::ReadAll;
using testing_support::RecordDialogsOf;

// One command line, without the program's name, and what it must give. With error set, seed and
// file are not looked at. Without it, an empty seed or file is itself an expectation: the parse
// must leave that option unset.
struct OptionsCase {
    const char* name;
    QStringList arguments;
    std::optional<std::uint32_t> seed;
    std::optional<QString> file;
    std::optional<QString> error;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure, instead of
// the bytes of the struct.
void PrintTo(const OptionsCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowOptionsTest : public testing::TestWithParam<OptionsCase> {};

TEST_P(WindowOptionsTest, ReadTheArguments) {
    const OptionsCase& c = GetParam();
    // The parser expects the program's name first, as in QCoreApplication::arguments().
    QStringList arguments = {QStringLiteral("orvenna")};
    arguments.append(c.arguments);
    const auto parsed = ParseWindowOptions(arguments);
    if (c.error) {
        ASSERT_TRUE(std::holds_alternative<WindowOptionsError>(parsed));
        // Two messages are Qt's own and may be translated, so they are looked up in the same way
        // as Qt does it. For these the text in the table only selects the branch by its first
        // word: "Unknown option '%1'." becomes "Unknown option 'colour'." in English. The option
        // names are fixed here, so a case with another unknown option needs its name passed in.
        QString expected = *c.error;
        if (expected.startsWith(QLatin1String("Missing"))) {
            expected =
                QCoreApplication::translate("QCommandLineParser", "Missing value after '%1'.")
                    .arg(QStringLiteral("--seed"));
        } else if (expected.startsWith(QLatin1String("Unknown"))) {
            expected = QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.")
                           .arg(QStringLiteral("colour"));
        }
        EXPECT_EQ(std::get<WindowOptionsError>(parsed).message, expected);
        return;
    }
    // The streamed part is evaluated only when the assertion fails, and then the variant does hold
    // the error. On success std::get would throw.
    ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed))
        << std::get<WindowOptionsError>(parsed).message.toStdString();
    const WindowOptions& options = std::get<WindowOptions>(parsed);
    EXPECT_EQ(options.seed, c.seed);
    EXPECT_EQ(options.file, c.file);
    EXPECT_FALSE(options.help);
    EXPECT_FALSE(options.version);
}

// The cases append the refused value in quotes. The upper limit is 2^32 - 1, the largest
// std::uint32_t.
const QString kSeedRange =
    QStringLiteral("--seed must be a whole number from 0 to 4294967295, not ");

// The seed is tried on both sides of its upper limit: 4294967295 is taken, 4294967296 refused.
// Seed 0 must arrive as 0 and not as "no seed". After "--" nothing is an option any more, so
// "--seed" there is a file name. The function at the end turns each case's name into a part of the
// test's name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowOptionsTest,
    testing::Values(OptionsCase{"Nothing", {}, std::nullopt, std::nullopt, std::nullopt},
                    OptionsCase{"Seed",
                                {QStringLiteral("--seed"), QStringLiteral("33")},
                                33u,
                                std::nullopt,
                                std::nullopt},
                    OptionsCase{"SeedAfterEquals",
                                {QStringLiteral("--seed=4294967295")},
                                4294967295u,
                                std::nullopt,
                                std::nullopt},
                    OptionsCase{"ReportFile",
                                {QStringLiteral("lab.ORV")},
                                std::nullopt,
                                QStringLiteral("lab.ORV"),
                                std::nullopt},
                    OptionsCase{
                        "SeedAndFile",
                        {QStringLiteral("a.ORV"), QStringLiteral("--seed"), QStringLiteral("0")},
                        0u,
                        QStringLiteral("a.ORV"),
                        std::nullopt},
                    OptionsCase{"FileNamedLikeAnOption",
                                {QStringLiteral("--"), QStringLiteral("--seed")},
                                std::nullopt,
                                QStringLiteral("--seed"),
                                std::nullopt},
                    OptionsCase{"SeedAboveRange",
                                {QStringLiteral("--seed"), QStringLiteral("4294967296")},
                                std::nullopt,
                                std::nullopt,
                                kSeedRange + QStringLiteral("'4294967296'")},
                    OptionsCase{"SeedNotANumber",
                                {QStringLiteral("--seed=abc")},
                                std::nullopt,
                                std::nullopt,
                                kSeedRange + QStringLiteral("'abc'")},
                    OptionsCase{"SeedWithoutValue",
                                {QStringLiteral("--seed")},
                                std::nullopt,
                                std::nullopt,
                                QStringLiteral("Missing value after '--seed'.")},
                    OptionsCase{"SeedTwice",
                                {QStringLiteral("--seed=1"), QStringLiteral("--seed=2")},
                                std::nullopt,
                                std::nullopt,
                                QStringLiteral("option --seed is given more than once")},
                    OptionsCase{"TwoFiles",
                                {QStringLiteral("a.ORV"), QStringLiteral("b.ORV")},
                                std::nullopt,
                                std::nullopt,
                                QStringLiteral("unexpected argument 'b.ORV'")},
                    OptionsCase{"UnknownOption",
                                {QStringLiteral("--colour")},
                                std::nullopt,
                                std::nullopt,
                                QStringLiteral("Unknown option '%1'.")}),
    [](const auto& info) { return std::string(info.param.name); });

// "--seed=x" would be refused on its own. Beside a request for help or the version it must not
// turn the result into an error.
TEST(WindowOptionsHelpTest, HelpAndVersionWinOverTheRest) {
    for (const char* option : {"--help", "-h", "--version", "-v"}) {
        const auto parsed = ParseWindowOptions(
            {QStringLiteral("orvenna"), QStringLiteral("--seed=x"), QString::fromLatin1(option)});
        ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed)) << option;
        // Tells help from version by the letter after one or two dashes. For "-v" index 2 is the
        // closing zero of the string, so the read stays within it.
        const bool help = option[1] == 'h' || option[2] == 'h';
        EXPECT_EQ(std::get<WindowOptions>(parsed).help, help) << option;
        EXPECT_EQ(std::get<WindowOptions>(parsed).version, !help) << option;
    }
    for (const char* option : {"--seed <S>", "[FILE]", "--version"}) {
        EXPECT_TRUE(WindowUsage().contains(QString::fromLatin1(option))) << option;
    }
}

// The program as a user starts it, with a runtime folder of its own so that Qt has nothing
// to say about the environment; with `display` false, as from a terminal with no display at
// all, where Qt could open no window.
class WindowProgram : public QProcess {
public:
    // The folder is a member and so exists before this body puts its path into the environment.
    // start() does not wait, so the caller must call waitForFinished().
    explicit WindowProgram(const QStringList& arguments, bool display = true) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        if (!display) {
            // Naming the X11 platform keeps Qt from choosing one that needs no display. With both
            // display variables removed as well, it has nothing to connect to.
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        setProcessEnvironment(environment);
        start(QStringLiteral(ORVENNA_WINDOW_PROGRAM), arguments);
    }

private:
    // Removed together with this object, so let the process end before the object goes out of
    // scope.
    QTemporaryDir runtime_;
};

// Ends in a newline because it is compared with the whole of standard error. The table further
// down trims it and adds the newline itself.
const QString kRefusedSeed =
    QStringLiteral("orvenna: --seed must be a whole number from 0 to 4294967295, not '-1'\n");

// The program itself: --version and --help answer on standard output without a window, with
// or without a display; a refused option on standard error.
TEST(WindowProgramTest, VersionAndHelpPrintAndEnd) {
    // The version text includes its newline, so nothing may follow the number on that line. For
    // help only the beginning is compared.
    const struct {
        const char* option;
        QString starts;
    } kCases[] = {{"--version", QStringLiteral("orvenna " ORVENNA_VERSION "\n")},
                  {"--help", QStringLiteral("Usage: ")}};
    for (const bool display : {true, false}) {
        for (const auto& c : kCases) {
            WindowProgram program({QString::fromLatin1(c.option)}, display);
            // False after 30 seconds without an end, so a program that opened a window and stayed
            // would fail here and not hang the tests.
            ASSERT_TRUE(program.waitForFinished(30000)) << c.option << display;
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.option << display;
            EXPECT_EQ(program.exitCode(), 0) << c.option << display;
            EXPECT_TRUE(
                QString::fromLocal8Bit(program.readAllStandardOutput()).startsWith(c.starts))
                << c.option << display;
            EXPECT_EQ(program.readAllStandardError(), QByteArray()) << c.option << display;
        }
    }
    WindowProgram refused({QStringLiteral("--seed=-1")});
    ASSERT_TRUE(refused.waitForFinished(30000));
    EXPECT_EQ(refused.exitCode(), 2);
    EXPECT_EQ(QString::fromLocal8Bit(refused.readAllStandardError()), kRefusedSeed);
}

// Where there is no display at all, a refused option is still one line and exit status 2: it
// is judged before the window's application is made, Qt's own options left out.
TEST(WindowProgramTest, RefusedWithoutADisplayInOneLine) {
    // In the last case "-style fusion" and "--reverse" belong to Qt. Were "fusion" taken for a
    // file or "--reverse" for an unknown option, the line could be a different one from the
    // seed's.
    const struct {
        QStringList arguments;
        QString line;
    } kCases[] = {
        {{QStringLiteral("--seed"), QStringLiteral("x")},
         QStringLiteral("orvenna: --seed must be a whole number from 0 to 4294967295, not 'x'")},
        {{QStringLiteral("--lang"), QStringLiteral("de")},
         QStringLiteral("orvenna: --lang must be ru or en, not 'de'")},
        {{QStringLiteral("--colour")}, QStringLiteral("orvenna: Unknown option 'colour'.")},
        {{QStringLiteral("--help-all")}, QStringLiteral("orvenna: Unknown option 'help-all'.")},
        {{QStringLiteral("a.ORV"), QStringLiteral("b.ORV")},
         QStringLiteral("orvenna: unexpected argument 'b.ORV'")},
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--reverse"),
          QStringLiteral("--seed=-1")},
         kRefusedSeed.trimmed()},
    };
    for (const auto& c : kCases) {
        const std::string name = c.arguments.join(u' ').toStdString();
        WindowProgram program(c.arguments, false);
        ASSERT_TRUE(program.waitForFinished(30000)) << name;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(program.exitCode(), 2) << name;
        // Compared whole, so a warning from Qt about the missing display would fail the test too.
        EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()), c.line + u'\n') << name;
        EXPECT_EQ(program.readAllStandardOutput(), QByteArray()) << name;
    }
}

// Qt's own options are Qt's, not refused: the window's options are read without them.
TEST(WindowProgramTest, QtsOwnOptionsAreLeftToQt) {
    // The bad seed makes the program end by itself, and its message shows that reading got past
    // "-platform offscreen" without complaint.
    WindowProgram program(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--seed=-1")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(QString::fromLocal8Bit(program.readAllStandardError()), kRefusedSeed);
}

// A teacher hands out a seed: the window's first run with it is the run orvenna-report makes
// with that seed. Seed 33 gives the worked report, checked by hand.
TEST(WindowSeedTest, FirstRunOfASeedIsTheWorkedRunOfThatSeed) {
    // The report is compared byte for byte, so the locale, with its decimal comma, is set before
    // the window is made.
    const testing_support::ScopedLocale comma(QLocale(QLocale::Russian, QLocale::Russia));
    TMainForm window(nullptr, 33u);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("seed33.ORV"));
    // Answers the question for a file name in place of a dialog. It holds path by reference, so
    // path must live as long as the save button may be clicked.
    RecordDialogsOf(window).reportSaveName = [&path] { return path; };
    window.show();
    for (const char* button : {"spbtnExpRun", "spbtnSavDat"}) {
        window.findChild<QToolButton*>(QString::fromLatin1(button))->click();
    }
    EXPECT_EQ(ReadAll(path).toStdString(), testing_support::ReadFixture("worked_report_full.ORV"));
}

// The variant a teacher hands out as a command: the window's first run of it is the run
// orvenna-report makes of the same seed, M and N, and the report the same bytes.
TEST(WindowSeedTest, TheCommandOfAnAssignmentMakesItsRun) {
    // Both ways of giving a value are used, "--mcount 30" and "--tests=1000".
    const auto parsed = ParseWindowOptions({QStringLiteral("orvenna"), QStringLiteral("--seed"),
                                            QStringLiteral("12"), QStringLiteral("--mcount"),
                                            QStringLiteral("30"), QStringLiteral("--tests=1000")});
    ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed));
    const WindowOptions& options = std::get<WindowOptions>(parsed);
    EXPECT_EQ(options.mCount, 30);
    EXPECT_EQ(options.testCount, 1000);

    const testing_support::ScopedLocale comma(QLocale(QLocale::Russian, QLocale::Russia));
    TMainForm window(nullptr, options.seed);
    // Set before the first click on run, so that this very run uses M = 30 and N = 1000.
    window.SetVariant(options.mCount, options.testCount);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("assigned.ORV"));
    RecordDialogsOf(window).reportSaveName = [&path] { return path; };
    window.show();
    for (const char* button : {"spbtnExpRun", "spbtnSavDat"}) {
        window.findChild<QToolButton*>(QString::fromLatin1(button))->click();
    }
    // The same run made without a window. Seed, M and N are repeated here by hand and must change
    // together with the command line above.
    LabSession session(12);
    session.PressRun({30, 1000, "0,1", ",", true});
    EXPECT_EQ(ReadAll(path).toStdString(), *session.ReportBytes());
}

// Each value lies one step outside its range: 0 below 1 for M, 100001 above 100000 for N.
TEST(WindowOptionsVariantTest, RefusesMAndNOutsideTheLabsRange) {
    for (const auto& [argument, message] :
         {std::pair{"--mcount=0", "--mcount must be a whole number from 1 to 95, not '0'"},
          std::pair{"--tests=100001",
                    "--tests must be a whole number from 0 to 100000, not '100001'"}}) {
        const auto parsed =
            ParseWindowOptions({QStringLiteral("orvenna"), QString::fromLatin1(argument)});
        ASSERT_TRUE(std::holds_alternative<WindowOptionsError>(parsed)) << argument;
        EXPECT_EQ(std::get<WindowOptionsError>(parsed).message, QString::fromLatin1(message));
    }
}

} // namespace
} // namespace orvenna
