// Runs the built orvenna-report as a separate process and looks at its exit status, its two
// output streams and the files it leaves behind.

#include "cli/ReportOptions.h"
#include "fuzz/JsonValue.h"
#include "lab/session/LabSession.h"
#include "tests/cli/BadArguments.h"

#include "lab/classcheck/AssignmentList.h"
#include "tests/lab/classcheck/ClassFixture.h"
#include "tests/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Spawns the report program with chosen arguments, environment and working folder, waits for it to
// end, and compares what it leaves with a reference. RunProgram is the path into the program, and
// a ProgramResult brings back its status and captured text. The reference is a stored fixture, a
// second run with other options, a text written out here, or the lab library driven in this
// process by ReportThroughTheLibrary. Temporary folders keep the tests apart, and snapshots taken
// before and after a run show which files it touched. The tests of the verifying mode also hold
// its plain lines, TSV and JSON against one another.
extern char** environ;

namespace orvenna {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as it stands, which matters because reports are compared byte for byte.
// EXPECT is used because ASSERT needs a function returning void; a file that cannot be opened
// therefore records a failure and gives an empty string, and the caller goes on.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ASSERT leaves this function alone, not the test that called it: the failure is recorded and the
// test carries on with its next statement.
void WriteFile(const fs::path& path, const std::string& bytes) {
    // Lets a case name a file in a subfolder, such as "class/a.ORV", without making the folder
    // first.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

using testing_support::ReadFixture;
using testing_support::SplitLines;

// A fresh empty folder, removed with everything in it at the end.
class TempDir {
public:
    // mkdtemp overwrites the six X in place, so the pattern must be a writable string and is
    // copied to path_ afterwards. On failure path_ stays empty, which is what valid() reports; a
    // test has to assert valid() before it uses the folder.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "orvenna-cli-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    // Both calls take an error code because an exception leaving a destructor would end the whole
    // test process. A folder that could not be made has an empty path and is passed over.
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) {
            // Removing entries needs write and search permission on the folder, so the owner's
            // rights are put back before the removal.
            fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
            fs::remove_all(path_, ignored);
        }
    }
    // A copy would name the same folder, and whichever object died first would delete it under the
    // other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    bool valid() const { return !path_.empty(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Every entry under `root` with its kind and, for regular files, its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> entries;
    // The map sorts by path, so two snapshots compare equal whatever order the file system lists
    // its entries in.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Stays for anything that is neither a folder nor a regular file, such as a device, whose
        // bytes are not read.
        std::string state = "other";
        if (entry.is_directory()) {
            state = "dir";
        } else if (entry.is_regular_file()) {
            // The prefix keeps the kinds apart: a file holding the text "dir" becomes "file:dir"
            // and cannot be taken for a folder.
            state = "file:" + ReadFile(entry.path());
        }
        // Paths relative to the root make the keys independent of the random name of a temporary
        // folder.
        entries[fs::relative(entry.path(), root).string()] = state;
    }
    return entries;
}

// When RunProgram cannot start or await the program it returns this with status still -1, so a
// test expecting 0, 1 or 2 fails as well. `out` stays empty when Start sends standard output to a
// path of its own.
struct ProgramResult {
    int status = -1; // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// How one start of the program is set up.
struct Start {
    // Left empty, the program inherits the folder the tests themselves run in.
    fs::path workDir;             // its working folder
    std::vector<std::string> env; // locale variables, on top of an environment without any
    std::string stdoutPath;       // where standard output goes; empty: captured
};

// The environment of the test run without any locale variable, so that each test chooses them.
std::vector<std::string> EnvironmentWithoutLocale() {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        // With no '=' in the entry, find gives npos and substr takes the whole entry as the name.
        const std::string name = variable.substr(0, variable.find('='));
        // The prefix takes in LC_ALL and LC_NUMERIC, which LocaleSeparatorTest sets, along with
        // the other LC_ categories. Left in, a variable from the developer's shell could change
        // the separator or the sheet's language.
        if (name != "LANG" && name != "LANGUAGE" && !name.starts_with("LC_")) {
            env.push_back(variable);
        }
    }
    return env;
}

// Builds the argument and environment arrays, redirects the three standard streams to files,
// spawns, waits, and reads the files back. Setup failures go through ADD_FAILURE and not ASSERT,
// because the function returns a value.
ProgramResult RunProgram(const std::vector<std::string>& args, const Start& start) {
    ProgramResult result;
    // Lives until the function returns, so the stream files are still there when they are read at
    // the end and vanish with it.
    TempDir capture;
    if (!capture.valid()) {
        ADD_FAILURE() << "no folder for the output streams";
        return result;
    }
    // Files and not pipes: this process does nothing but wait while the program runs, and a
    // program filling a pipe nobody reads would never finish.
    const std::string outPath =
        start.stdoutPath.empty() ? (capture.path() / "stdout").string() : start.stdoutPath;
    const std::string errPath = (capture.path() / "stderr").string();

    // By convention the first argument is the program's own path; the macro for it has to expand
    // to a string. The arguments under test follow it.
    std::vector<std::string> argStrings = {ORVENNA_REPORT_PROGRAM};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    // These pointers lead into the strings of argStrings, so that vector must neither change nor
    // go away before posix_spawn has returned. The same holds for envp and envStrings.
    std::vector<char*> argv;
    for (std::string& arg : argStrings) {
        argv.push_back(arg.data());
    }
    // posix_spawn finds the end of the array by its null pointer, here and in envp below.
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = EnvironmentWithoutLocale();
    // The base has lost its locale variables, so a case's "LANG=de_DE.UTF-8" meets no older LANG
    // in the same environment.
    envStrings.insert(envStrings.end(), start.env.begin(), start.env.end());
    std::vector<char*> envp;
    for (std::string& variable : envStrings) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that read its input would see the end at once instead of waiting on the terminal
    // of the test run.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions take effect in the order they were added. With the change of folder last, a
    // relative stdoutPath would still be opened from the test's own folder.
    if (!start.workDir.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, start.workDir.c_str());
    }
    // The program starts with every signal as a shell would leave it, whatever this test
    // ignores meanwhile.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    // Signals with a handler return to their default at exec anyway, but ignored ones stay
    // ignored. FileSizeLimitForChildren ignores SIGXFSZ in this process, and without this the
    // program would inherit that.
    sigfillset(&defaults);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The set of signals has no effect until this flag is set.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // posix_spawn returns the error number itself and does not promise to set errno, so the
    // message below prints the returned value.
    const int spawned =
        ::posix_spawn(&pid, argStrings[0].c_str(), &actions, &attributes, argv.data(), envp.data());
    // Released before the result is looked at, so the failing path frees them too.
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argStrings[0] << ": error " << spawned;
        return result;
    }
    int wstatus = 0;
    if (::waitpid(pid, &wstatus, 0) != pid) {
        ADD_FAILURE() << "lost the program";
        return result;
    }
    // A program ended by a signal has no exit status: the field keeps its -1 and cannot be
    // mistaken for a real status, which lies between 0 and 255.
    if (WIFEXITED(wstatus)) {
        result.status = WEXITSTATUS(wstatus);
    }
    // A path given by the caller is not read back. For /dev/full that reading would never end,
    // since the device yields zero bytes without limit.
    if (start.stdoutPath.empty()) {
        result.out = ReadFile(outPath);
    }
    result.err = ReadFile(errPath);
    return result;
}

// The default Start captures standard output, keeps the current folder and sets no locale
// variable, so a run without --separator writes "0.1" with a point, as the NoLocaleSet case below
// shows.
ProgramResult RunProgram(const std::vector<std::string>& args) {
    return RunProgram(args, Start{});
}

// One run of the window's path through the lab session: the run, the check unless left out,
// and the report of what the window would then show.
struct LibraryReport {
    std::string report;
    // Empty when the check was left out, and also when the check had nothing to say about the text
    // of a.
    std::string message;
};

// The order matters: the run gives the check something to judge, and the report is taken last so
// that it holds the check's lines. The session is new for each call, so the result depends on the
// arguments alone.
LibraryReport ReportThroughTheLibrary(std::int32_t m, std::int32_t n, std::uint32_t seed,
                                      const std::string& rejectText, const std::string& separator,
                                      bool check) {
    LabSession session(seed);
    session.Run(m, n, separator);
    // Null means no check was asked for; the report is then the short one, as with --no-check.
    const CheckOutcome* outcome = check ? session.CheckHypothesis(rejectText) : nullptr;
    LibraryReport result;
    result.report = *session.ReportBytes();
    if (outcome != nullptr) {
        // Copied into a string of its own, because the session ends with this function.
        result.message = outcome->message;
    }
    return result;
}

// Mersenne Twister's sequence is fixed by the C++ standard, so a seed gives the same draws on
// every machine. Seed 33 happens to give the worked counts 68, 28, 4, 0, 0, 0 for M = 7.
constexpr std::uint32_t kWorkedSeed = 33;

// Compares whole reports with stored fixtures, so a change of a single byte, a line end included,
// shows here. No --alpha is given, so the full report also fixes the default a for a decimal
// comma.
TEST(ReportProgramTest, WorkedSeedGivesTheWorkedReport) {
    const ProgramResult full =
        RunProgram({"--mcount", "7", "--tests", "100", "--seed", "33", "--separator", ","});
    EXPECT_EQ(full.status, 0);
    EXPECT_EQ(full.err, "");
    EXPECT_EQ(full.out, ReadFixture("worked_report_full.ORV"));

    const ProgramResult unchecked = RunProgram(
        {"--mcount", "7", "--tests", "100", "--seed", "33", "--separator", ",", "--no-check"});
    EXPECT_EQ(unchecked.status, 0);
    EXPECT_EQ(unchecked.err, "");
    EXPECT_EQ(unchecked.out, ReadFixture("worked_report_short.ORV"));
}

// One run described by its parameters. The name becomes the last part of the test's name, where
// GoogleTest takes letters, digits and underscores, no blanks.
struct SeededCase {
    const char* name;
    std::int32_t m;
    std::int32_t n;
    std::uint32_t seed;
    std::optional<std::string> alpha; // none: the default, "0" + separator + "1"
    std::string separator;
    bool check;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of a
// dump of the struct's bytes. The other case types have one for the same reason.
void PrintTo(const SeededCase& c, std::ostream* os) {
    *os << c.name;
}

class SeededReportTest : public testing::TestWithParam<SeededCase> {};

// The window's messages, in the English every word of the program is in.
const std::string kNotANumber =
    "The rejection probability is typed wrongly! The default value 0.1 is taken.";
// Differs from the message above in what went wrong: there the text could not be read as a number,
// here it was read but is not strictly between 0 and 1. In both cases the check goes on with 0.1.
const std::string kOutside =
    "The rejection probability must lie in the interval (0,1)! The default value 0.1 is taken.";

// Both sides rest on the same lab code, so what this shows is that the program hands its options
// on unchanged. Whether the numbers themselves are right is left to the fixtures.
TEST_P(SeededReportTest, EqualsTheWindowsPathThroughTheLibrary) {
    const SeededCase& c = GetParam();
    std::vector<std::string> args = {
        "--mcount", std::to_string(c.m),    "--tests",     std::to_string(c.n),
        "--seed",   std::to_string(c.seed), "--separator", c.separator};
    // Without an alpha the option is left out altogether, so the program has to build its own
    // default. For the separator "," the library side is given "0,1" to match it.
    if (c.alpha) {
        args.insert(args.end(), {"--alpha", *c.alpha});
    }
    if (!c.check) {
        args.push_back("--no-check");
    }
    const ProgramResult result = RunProgram(args);
    const LibraryReport expected = ReportThroughTheLibrary(
        c.m, c.n, c.seed, c.alpha.value_or("0" + c.separator + "1"), c.separator, c.check);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, expected.report);
    // The only message of these runs is that a is no number, in English.
    EXPECT_EQ(result.err, expected.message.empty() ? "" : kNotANumber + "\n");
    // The check adds seven lines to the 27 of the short report. This holds for each case, even the
    // one with N = 0.
    EXPECT_EQ(SplitLines(result.out).size(), c.check ? 34u : 27u);
}

// The cases sit at the edges of the ranges: M = 95, the highest the program takes; 4294967295, the
// largest 32-bit seed; seed 0; one draw; no draws. The last separator is two bytes long, so code
// that treated it as a single char would fail there. The case without the check also passes an a,
// which must leave no trace on standard error.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeededReportTest,
    testing::Values(
        SeededCase{"WorkedSizeWithComma", 7, 100, kWorkedSeed, std::nullopt, ",", true},
        SeededCase{"LargestOfEverything", 95, 100000, 4294967295u, std::nullopt, ".", true},
        SeededCase{"OneWinningTicket", 1, 1000, 0, std::nullopt, ",", true},
        SeededCase{"HalfWinningOneDraw", 50, 1, 123456789, "0.05", ".", true},
        SeededCase{"NoDraws", 50, 0, 2024, std::nullopt, ".", true},
        SeededCase{"UnreadableAlpha", 7, 1000, 99, "abc", ",", true},
        SeededCase{"WithoutTheCheck", 30, 5000, 77, "0,2", ",", false},
        SeededCase{"SeparatorOutsideAscii", 12, 300, 5, std::nullopt, "\xD9\xAB", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportProgramTest, SameSeedSameBytesOtherSeedOtherBytes) {
    const std::vector<std::string> args = {"--mcount", "50", "--tests", "1000", "--separator", "."};
    // Works on a copy of the shared arguments; appending to `args` itself would pile up one --seed
    // after another.
    const auto withSeed = [&args](const char* seed) {
        std::vector<std::string> seeded = args;
        seeded.insert(seeded.end(), {"--seed", seed});
        return RunProgram(seeded);
    };
    const ProgramResult first = withSeed("7");
    const ProgramResult second = withSeed("7");
    const ProgramResult other = withSeed("8");
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(other.status, 0);
    EXPECT_EQ(first.out, second.out);
    // Guards against a program that ignores the seed: such a program would pass the comparison
    // above, but not this one.
    EXPECT_NE(first.out, other.out);
}

// The seed is not printed to standard error or asked for, so the test finds it by trial: it reads
// the clock before and after the run and makes the library's report for each second between the
// two.
TEST(ReportProgramTest, WithoutASeedTheClockSeedsTheRun) {
    const std::vector<std::string> args = {"--mcount", "50", "--tests", "1000", "--separator", "."};
    const auto before = static_cast<std::uint32_t>(std::time(nullptr));
    const ProgramResult result = RunProgram(args);
    const auto after = static_cast<std::uint32_t>(std::time(nullptr));
    ASSERT_EQ(result.status, 0);
    bool matched = false;
    // Both ends count. If the clock reads 500 before and 502 after, the seeds 500, 501 and 502 are
    // tried until one gives the same bytes. Usually there are one or two.
    for (std::uint32_t seed = before; seed <= after && !matched; ++seed) {
        // The alpha "0.1" is the program's default written out for the separator ".", since the
        // library has to be given a text.
        matched = result.out == ReportThroughTheLibrary(50, 1000, seed, "0.1", ".", true).report;
    }
    EXPECT_TRUE(matched) << "no second from " << before << " to " << after
                         << " seeds this report:\n"
                         << result.out;
}

// The a given here is no number and would bring a message if a check were made; silence on
// standard error shows that the option leaves the check out and does not merely hide its lines.
TEST(ReportProgramTest, NoCheckGivesTheFirst27Lines) {
    const ProgramResult result = RunProgram(
        {"--mcount", "7", "--tests", "100", "--seed", "5", "--no-check", "--alpha", "abc"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "") << "no check, so nothing judged the text of a";
    const std::vector<std::string> lines = SplitLines(result.out);
    ASSERT_EQ(lines.size(), 27u);
    // Index 25 is the 26th line, the last with text; the 27th is empty. The start alone is
    // compared because the value depends on the draws.
    EXPECT_TRUE(lines[25].starts_with("B = max |F(y)-F*(y)| = ")) << lines[25];
    EXPECT_EQ(lines[26], "");
}

// The text of a as typed, the message the window would show for it, and what the a line of
// the report says.
struct AlphaCase {
    const char* name;
    std::string alpha;
    // Empty for a text that is accepted, and then standard error has to be empty too.
    std::string message;
};

void PrintTo(const AlphaCase& c, std::ostream* os) {
    *os << c.name;
}

class AlphaMessageTest : public testing::TestWithParam<AlphaCase> {};

// A bad a is a message and not an error: the status is 0 and the report complete. With --output
// the report goes to the file, so standard output must stay empty.
TEST_P(AlphaMessageTest, GoesToStandardErrorAndTheReportIsStillWritten) {
    const AlphaCase& c = GetParam();
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    const fs::path output = dir.path() / "report.ORV";
    const ProgramResult result =
        RunProgram({"--mcount", "7", "--tests", "100", "--seed", "1", "--separator", ",", "--alpha",
                    c.alpha, "--output", output.string()});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.message.empty() ? "" : c.message + "\n");
    const std::vector<std::string> lines = SplitLines(ReadFile(output));
    ASSERT_EQ(lines.size(), 34u);
    // The report repeats the text exactly as typed, even when the check used 0.1 instead. For
    // "abc" the line ends in "a = abc;", and for " 0,05 " the blanks are kept.
    EXPECT_EQ(lines[28], "Probability of Rejecting Hypothesis - a = " + c.alpha + ";");
}

// These runs use a decimal comma, so "0.1" is no number while "1,5" is one, though outside the
// interval. Zero is refused because the interval is open. Blanks around the number and an exponent
// are accepted: "5E-2" is 0.05.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlphaMessageTest,
    testing::Values(AlphaCase{"Letters", "abc", kNotANumber},
                    AlphaCase{"PointWhereCommaIsTheSeparator", "0.1", kNotANumber},
                    AlphaCase{"Empty", "", kNotANumber}, AlphaCase{"Zero", "0", kOutside},
                    AlphaCase{"AboveOne", "1,5", kOutside},
                    AlphaCase{"NegativeHalf", "-0,5", kOutside},
                    AlphaCase{"BlanksAround", " 0,05 ", ""}, AlphaCase{"Exponent", "5E-2", ""}),
    [](const auto& info) { return std::string(info.param.name); });

using testing_support::BadArguments;

class BadArgumentsProgramTest : public testing::TestWithParam<BadArguments> {};

// Bad arguments have a status of their own, 2, apart from the 1 of a report that could not be
// written. The message carries the program's name in front.
TEST_P(BadArgumentsProgramTest, ExitWithStatus2AndWriteNothing) {
    TempDir work;
    ASSERT_TRUE(work.valid());
    // The braces fill Start in the order of its fields: folder, environment, path for standard
    // output. The run happens in an empty folder, so any file it made by a relative name would
    // show up in the snapshot.
    const ProgramResult result = RunProgram(GetParam().args, Start{work.path(), {}, {}});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "orvenna-report: " + GetParam().message + "\n");
    EXPECT_TRUE(Snapshot(work.path()).empty()) << "a file was created";
}

INSTANTIATE_TEST_SUITE_P(Cases, BadArgumentsProgramTest,
                         testing::ValuesIn(testing_support::AllBadArguments()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportProgramTest, HelpPrintsTheUsage) {
    const ProgramResult result = RunProgram({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, ReportUsage());
    // ReportUsage is called in this process, so the comparison above would hold for any text, an
    // empty one too. This pins the first line independently.
    EXPECT_TRUE(result.out.starts_with("Usage: orvenna-report [options] [FILE...]\n"));
    EXPECT_EQ(result.err, "");
}

// The --mcount before the option shows that asking for the version wins over a run: the output is
// the version line and no report.
TEST(ReportProgramTest, VersionPrintsTheProgramsVersion) {
    for (const char* option : {"--version", "-v"}) {
        const ProgramResult result = RunProgram({"--mcount", "7", option});
        EXPECT_EQ(result.status, 0) << option;
        // Adjacent string literals are joined by the compiler, so ORVENNA_VERSION has to be
        // defined as a quoted string.
        EXPECT_EQ(result.out, "orvenna-report " ORVENNA_VERSION "\n") << option;
        EXPECT_EQ(result.err, "") << option;
    }
}

// Shows that --output changes where the report goes and nothing in it: the file must equal what
// the same arguments print on standard output.
TEST(ReportProgramTest, OutputWritesTheFileAndNothingElse) {
    TempDir work;
    ASSERT_TRUE(work.valid());
    const fs::path output = work.path() / "report.ORV";
    WriteFile(output, std::string(5000, 'x')); // an older, longer file is replaced whole
    const std::vector<std::string> args = {"--mcount", "7", "--tests", "100", "--seed", "11"};
    std::vector<std::string> toFile = args;
    toFile.insert(toFile.end(), {"--output", "report.ORV"}); // relative to the working folder
    const ProgramResult written = RunProgram(toFile, Start{work.path(), {}, {}});
    EXPECT_EQ(written.status, 0);
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(written.err, "");
    // The seed is fixed, and neither run has locale variables, so the two runs must agree in every
    // byte.
    EXPECT_EQ(ReadFile(output), RunProgram(args).out);
    EXPECT_EQ(Snapshot(work.path()).size(), 1u) << "no temporary file is left behind";
}

// Run k of a repeat is the k-th press from the seed: the report is the K-th one's, as K presses
// of the run button in one session leave it, and run 1 is the single run.
TEST(ReportProgramTest, RepeatReportsTheLastOfKPresses) {
    // One run checks that --repeat 1 is the same as no repeat; three check that the later runs go
    // on from where the earlier ones stopped.
    for (const int runs : {1, 3}) {
        const ProgramResult repeated =
            RunProgram({"--mcount", "10", "--tests", "2000", "--seed", "8", "--separator", ",",
                        "--alpha", "0,5", "--repeat", std::to_string(runs)});
        // One session for all presses. A new one in each round would start from seed 8 again and
        // give the first run's report three times.
        LabSession session(8);
        const CheckOutcome* check = nullptr;
        for (int press = 0; press < runs; ++press) {
            session.Run(10, 2000, ",");
            // Overwritten with each press, so the message compared below is the last one's. The
            // loop runs at least once, so the pointer has been set by then.
            check = session.CheckHypothesis("0,5");
        }
        EXPECT_EQ(repeated.status, 0);
        EXPECT_EQ(repeated.out, *session.ReportBytes()) << runs << " runs";
        EXPECT_EQ(repeated.err, check->message.empty() ? "" : std::string(check->message) + "\n");
    }
}

// --true-mcount adds the power to the JSON and changes nothing else: the run, its check and
// the repeat's counts are those without it. At M' = M the power's counts are the repeat's
// rejections, since its runs are those K presses; at M' far from M every run is rejected.
TEST(ReportProgramTest, TrueMCountAddsThePowerAndNothingElse) {
    // Shared by all runs of this test, which differ in --true-mcount alone. The separator is a
    // comma, so "0,2" is read as 0.2, the value the JSON is held to below.
    const std::vector<std::string> run = {"--mcount", "10",          "--tests", "300",     "--seed",
                                          "8",        "--separator", ",",       "--alpha", "0,2",
                                          "--repeat", "30",          "--json"};
    const ProgramResult alone = RunProgram(run);
    ASSERT_EQ(alone.status, 0) << alone.err;
    const auto parsedAlone = fuzzing::ParseJson(alone.out);
    ASSERT_TRUE(parsedAlone.has_value()) << alone.out;
    // M is 10: the first value makes the true M equal to it, the second lies far off. The expected
    // rejections differ accordingly.
    for (const int trueM : {10, 40}) {
        std::vector<std::string> args = run;
        args.insert(args.end(), {"--true-mcount", std::to_string(trueM)});
        const ProgramResult withPower = RunProgram(args);
        ASSERT_EQ(withPower.status, 0) << withPower.err;
        const auto parsed = fuzzing::ParseJson(withPower.out);
        ASSERT_TRUE(parsed.has_value()) << withPower.out;
        // The same bytes up to the power, which comes last.
        const std::size_t body = alone.out.size() - 2; // without "}\n"
        // The plain JSON ends in a closing brace and LF. With those two bytes cut off, the longer
        // output must begin with the same text.
        EXPECT_EQ(withPower.out.substr(0, body), alone.out.substr(0, body)) << "M' = " << trueM;
        // The nine characters are the comma, the seven of the quoted key and the colon. They show
        // that the power directly follows the old members.
        EXPECT_EQ(withPower.out.substr(body, 9), ",\"power\":") << "M' = " << trueM;
        const fuzzing::JsonValue& power = (*parsed)["power"];
        EXPECT_EQ(power["m"].AsNumber(), 10);
        EXPECT_EQ(power["true_m"].AsNumber(), trueM);
        EXPECT_EQ(power["runs"].AsNumber(), 30);
        EXPECT_EQ(power["a"].AsNumber(), 0.2);
        // The same three names end the keys for the count, the share and the interval, both in the
        // power and, for the count, at the top of the JSON.
        for (const std::string test : {"table", "exact", "merged"}) {
            const double rejected = power["rejected_" + test].AsNumber();
            if (trueM == 10) {
                // The count is taken from the run without the option, so the power is compared
                // with something it cannot have influenced.
                EXPECT_EQ(rejected, (*parsedAlone)["rejected_" + test].AsNumber()) << test;
            } else {
                EXPECT_EQ(rejected, 30) << test;
            }
            // Exact equality is meant: both sides are the same whole number divided by 30, as 30 /
            // 30 = 1 for the far M'.
            EXPECT_EQ(power["power_" + test].AsNumber(), rejected / 30) << test;
            const auto& interval = power["interval_" + test].AsArray();
            // ASSERT, because the two elements are read by index right after it.
            ASSERT_EQ(interval.size(), 2u);
            // The bounds may touch the share itself: with 30 of 30 rejected the share is 1, which
            // no upper bound of a probability can exceed.
            EXPECT_LE(interval[0].AsNumber(), rejected / 30) << test;
            EXPECT_GE(interval[1].AsNumber(), rejected / 30) << test;
        }
        // The curve over M' holds M itself, with the repeat's counts again.
        const auto& curve = power["curve_true_m"];
        const auto& values = curve["true_m"].AsArray();
        // Also protects the reading at index 9 below. Starting at 1, that index holds 1 + 9 = 10,
        // which is M.
        ASSERT_EQ(values.size(), 21u);
        EXPECT_EQ(values[9].AsNumber(), 10); // the 21 values around M = 10 start at 1
        EXPECT_EQ(curve["rejected_table"].AsArray()[9].AsNumber(),
                  (*parsedAlone)["rejected_table"].AsNumber());
        EXPECT_EQ(power["curve_n"]["n"].AsArray().size(), 21u);
    }
}

// The draws come first on standard output, then the report; with --output only the draws.
TEST(ReportProgramTest, DrawsPrintedBeforeTheReport) {
    // Uses the worked seed again, so the draws can be counted and compared with known figures.
    const std::vector<std::string> args = {"--mcount", "7",  "--tests",     "100",
                                           "--seed",   "33", "--separator", ","};
    std::vector<std::string> withDraws = args;
    withDraws.insert(withDraws.end(), {"--draws", "100"});
    const ProgramResult both = RunProgram(withDraws);
    const ProgramResult report = RunProgram(args);
    ASSERT_EQ(both.status, 0);
    // Lines of their own, ended by LF, before the report's CR LF lines.
    std::istringstream draws(both.out);
    // Keyed by the text of the field, so the comparison below also fails if a number were printed
    // in another form, such as "00".
    std::map<std::string, int> counts;
    // Each line begins with the number of its draw, counted from 1, and ends with the count that
    // draw gave; whatever stands between the first and the last tab is not looked at. Reading
    // exactly 100 lines leaves the report unread.
    for (int t = 1; t <= 100; ++t) {
        std::string line;
        ASSERT_TRUE(std::getline(draws, line));
        ASSERT_EQ(line.substr(0, line.find('\t')), std::to_string(t));
        // rfind gives the last tab, and the text after it is the result of the draw.
        ++counts[line.substr(line.rfind('\t') + 1)];
    }
    // The worked counts of seed 33: 68, 28, 4 and nothing above.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"0", 68}, {"1", 28}, {"2", 4}}));
    // The tail as long as the plain report must be that report. What stands before it is compared
    // again below, as the output of the run with --output.
    EXPECT_EQ(both.out.substr(both.out.size() - report.out.size()), report.out);

    TempDir work;
    ASSERT_TRUE(work.valid());
    // Extends the same arguments, so this run differs from the first one by its --output and
    // nothing else.
    withDraws.insert(withDraws.end(), {"--output", "report.ORV"});
    const ProgramResult toFile = RunProgram(withDraws, Start{work.path(), {}, {}});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, both.out.substr(0, both.out.size() - report.out.size()));
    EXPECT_EQ(ReadFile(work.path() / "report.ORV"), report.out);
}

// While it lives, this process and the programs it starts may write files up to `bytes` long:
// a full disk in miniature. This process ignores SIGXFSZ meanwhile; the programs start with
// its default action and must see to it themselves.
class FileSizeLimitForChildren {
public:
    // Lowers the limit on file size; children started while the object lives inherit it.
    explicit FileSizeLimitForChildren(rlim_t bytes) {
        // Comes before the limit. By default SIGXFSZ ends a process that writes past the limit,
        // and here that would be the test program itself; ignored, the write fails with an error
        // instead.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Only the soft limit is changed. The hard limit stays as it was, and so an unprivileged
        // process may raise the soft one again in the destructor.
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // Undoes the constructor in reverse: the old limit returns first, so there is no moment with
    // the low limit and the signal's old action together.
    ~FileSizeLimitForChildren() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit and the signal a second time, possibly while the first object
    // still needs them.
    FileSizeLimitForChildren(const FileSizeLimitForChildren&) = delete;
    FileSizeLimitForChildren& operator=(const FileSizeLimitForChildren&) = delete;
    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
    // Stays false when the limit could not be set. A test must ask, since the program would then
    // simply succeed in writing.
    bool active_ = false;
};

// A report that cannot be written: `prepare` sets the scene in the folder and names the file.
struct WriteFailureCase {
    const char* name;
    // Is given the test's empty folder and returns the path for --output. It may create things
    // there, which then belong to the state that must not change.
    std::function<fs::path(const fs::path&)> prepare;
    bool diskFull = false;
};

void PrintTo(const WriteFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteFailureTest : public testing::TestWithParam<WriteFailureCase> {};

// Each case fails for another cause, yet the status, the message and the untouched folder must be
// the same for all.
TEST_P(WriteFailureTest, ExitsWithStatus1AndChangesNothing) {
    TempDir dir;
    ASSERT_TRUE(dir.valid());
    const fs::path path = GetParam().prepare(dir.path());
    // Taken after prepare, so the folder or the old report made there counts as the state to be
    // kept.
    const auto before = Snapshot(dir.path());
    const std::vector<std::string> args = {"--mcount", "7",  "--tests",  "100",
                                           "--seed",   "33", "--output", path.string()};
    ProgramResult result;
    // The limit lives within this branch, around the one run. By the time the results are compared
    // and failures printed, this process can write without it again.
    if (GetParam().diskFull) {
        // Room for the message on standard error, not for the report.
        const FileSizeLimitForChildren limit(1000);
        ASSERT_TRUE(limit.active()) << "could not set a file size limit";
        result = RunProgram(args);
    } else {
        result = RunProgram(args);
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Error redirecting stdout! " + path.string() + "\n");
    // For the full disk this means two things: the old report still has its bytes, and no
    // half-written file lies beside it.
    EXPECT_EQ(Snapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteFailureTest,
                         testing::Values(WriteFailureCase{"MissingFolder",
                                                          [](const fs::path& dir) {
                                                              // The folder "missing" is deliberately not made, so
                                                              // the file cannot be created in it.
                                                              return dir / "missing" / "report.ORV";
                                                          }},
                                         WriteFailureCase{"FolderAsName",
                                                          [](const fs::path& dir) {
                                                              // A folder already holds the very name asked for, so
                                                              // no file can take its place.
                                                              fs::create_directory(dir /
                                                                                   "report.ORV");
                                                              return dir / "report.ORV";
                                                          }},
                                         WriteFailureCase{"ExistingFileOnAFullDisk",
                                                          [](const fs::path& dir) {
                                                              // The old content has to outlive the failed attempt.
                                                              // A program that emptied the file before writing
                                                              // would lose it and fail the snapshot.
                                                              WriteFile(dir / "report.ORV",
                                                                        "old report\r\n");
                                                              return dir / "report.ORV";
                                                          },
                                                          true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fills `device` as a side effect, and the caller compares it later. The test for a character
// device keeps an ordinary file of that name from passing.
bool HasFullDevice(struct stat& device) {
    return ::stat("/dev/full", &device) == 0 && S_ISCHR(device.st_mode);
}

// Each write to /dev/full fails for want of space. A program that writes a new file and moves it
// over the old name could put a regular file in the device's place, so the test looks at the
// device again afterwards.
TEST(ReportProgramTest, FullDeviceAsOutputFailsAndStaysADevice) {
    struct stat before = {};
    if (!HasFullDevice(before)) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    const ProgramResult result =
        RunProgram({"--mcount", "7", "--tests", "100", "--output", "/dev/full"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Error redirecting stdout! /dev/full\n");
    struct stat after = {};
    ASSERT_TRUE(HasFullDevice(after)) << "the device was replaced";
    // st_rdev is the number of the device the name stands for; the same number means the same
    // device, not another one created under that name.
    EXPECT_EQ(after.st_rdev, before.st_rdev);
}

// Standard output has no name, so the message puts "(standard output)" where a path would stand.
// `out` is not checked because RunProgram does not read a path given by the caller.
TEST(ReportProgramTest, FullStandardOutputFails) {
    struct stat device = {};
    if (!HasFullDevice(device)) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    const ProgramResult result =
        RunProgram({"--mcount", "7", "--tests", "100"}, Start{{}, {}, "/dev/full"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Error redirecting stdout! (standard output)\n");
}

// What a tool prints for a file, its run of blanks and line ends each one blank: a text wrapped
// over lines on the sheet is then found whole.
std::string ToolOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // fread gives 0 at the end of the output, or on an error, and that ends the loop.
        // Appending by length keeps any zero bytes.
        for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            text.append(buffer, read);
        }
        // The result carries the exit status of the command. A tool that is not installed makes
        // the shell end with a status other than 0, so it shows up here as a failure.
        EXPECT_EQ(::pclose(pipe), 0) << command;
    } else {
        ADD_FAILURE() << "cannot run " << command;
    }
    std::string simple;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (!blank) {
            simple += c;
        } else if (!simple.empty() && simple.back() != ' ') {
            // A blank is added after a character that is not one, so "Pages:   1\nEncrypted"
            // becomes "Pages: 1 Encrypted". Blanks at the start are dropped; a run at the end
            // leaves one.
            simple += ' ';
        }
    }
    return simple;
}

// The sheet written for each language and paper, with the report of the same run on standard
// output: its PDF holds every number of that report, the student and the day in the language's
// words, and the report's fingerprint, which sha256sum finds for the bytes printed.
struct SheetCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    // Looked for in the text of the PDF as they stand, so each must match the sheet's wording, the
    // form of its date included.
    std::vector<std::string> words; // besides the report's numbers
    const char* paper;              // as pdfinfo names the page's size
};

void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

class SheetProgramTest : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetProgramTest, HoldsTheReportsNumbersAndFingerprint) {
    TempDir work;
    ASSERT_TRUE(work.valid());
    // A name outside ASCII, so the path is tested along with the sheet.
    const fs::path pdf = work.path() / "лист.pdf";
    std::vector<std::string> args = {
        "--mcount", "7",       "--tests",    "100",       "--seed",
        "33",       "--sheet", pdf.string(), "--name",    "Иванова Анна-Мария",
        "--group",  "ПМ-21",   "--date",     "2026-03-07"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    // The folder is left alone and standard output captured; only the locale variables come from
    // the case.
    const ProgramResult result = RunProgram(args, Start{{}, GetParam().env, {}});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The printed bytes are saved unchanged so that sha256sum can work on exactly what the program
    // put out.
    WriteFile(work.path() / "report.ORV", result.out);
    // The final "-" sends the text to standard output, where the pipe picks it up. The quotes keep
    // the shell from splitting the path.
    const std::string text = ToolOutput("pdftotext -raw '" + pdf.string() + "' -");
    ASSERT_FALSE(text.empty());
    // Every number of the report: the counts, the cells, A, B, a, r, R0, P0.
    const std::regex number("[0-9]+([.,][0-9]+)?");
    int numbers = 0;
    // Goes over the numbers in the report, not those in the sheet, so the sheet may hold more.
    // "0,1" is looked for as one text and not as 0 and 1, and thus with the separator of the
    // report.
    for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), number);
         it != std::sregex_iterator(); ++it, ++numbers) {
        EXPECT_NE(text.find(it->str()), std::string::npos) << it->str();
    }
    // If the pattern found nothing, the loop would pass without checking anything; this rules that
    // out.
    EXPECT_GT(numbers, 80);
    for (const std::string& word : GetParam().words) {
        EXPECT_NE(text.find(word), std::string::npos) << word;
    }
    for (const char* typed : {"Иванова Анна-Мария", "ПМ-21"}) {
        EXPECT_NE(text.find(typed), std::string::npos) << typed;
    }
    const std::string digest =
        ToolOutput("sha256sum '" + (work.path() / "report.ORV").string() + "'");
    // sha256sum prints 64 hexadecimal digits and then the file's name. The length is asserted
    // before the first 12 digits are cut off, since those are what the sheet shows.
    ASSERT_GE(digest.size(), 64u);
    EXPECT_NE(text.find(digest.substr(0, 12)), std::string::npos) << digest.substr(0, 12);
    const std::string info = ToolOutput("pdfinfo '" + pdf.string() + "'");
    // The blank after the 1 belongs to the test: without it, 10 or 12 pages would match as well.
    EXPECT_NE(info.find("Pages: 1 "), std::string::npos) << info;
    EXPECT_NE(info.find(GetParam().paper), std::string::npos) << info;
}

// The sheet writes the same day in two ways: the typed 2026-03-07 stays so in English and becomes
// 07.03.2026 in Russian. The first case names no paper and has no locale, and gets A4.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetProgramTest,
    testing::Values(SheetCase{"Russian",
                              {"--lang", "ru", "--separator", ","},
                              {},
                              {"Лабораторная работа по теории вероятностей", "07.03.2026",
                               "ПРИНЯТО", "Зерно генератора 33"},
                              "(A4)"},
                    SheetCase{"English",
                              {"--lang", "en", "--paper", "letter"},
                              {},
                              {"Lab Work in Probability Theory", "2026-03-07", "ACCEPTED",
                               "Generator seed 33"},
                              "(letter)"},
                    // Without --lang and --paper the locale chooses both, as the window would.
                    SheetCase{"FromTheLocale",
                              {},
                              {"LANG=en_US.UTF-8"},
                              {"Lab Work in Probability Theory", "2026-03-07"},
                              "(letter)"},
                    SheetCase{"FromARussianLocale",
                              {},
                              {"LANG=ru_RU.UTF-8"},
                              {"Лабораторная работа по теории вероятностей", "07.03.2026"},
                              "(A4)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A sheet that cannot be written leaves the report unwritten too, and says which file failed.
TEST(ReportProgramTest, ASheetNotWrittenWritesNothing) {
    // The report is sent to a file in the same folder, so it would appear in the snapshot if it
    // were written despite the failure.
    TempDir work;
    ASSERT_TRUE(work.valid());
    // The folder is not created, which is what makes the writing of the sheet fail.
    const fs::path sheet = work.path() / "missing" / "sheet.pdf";
    const ProgramResult result =
        RunProgram({"--mcount", "7", "--tests", "100", "--sheet", sheet.string(), "--output",
                    (work.path() / "report.ORV").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "orvenna-report: the lab sheet could not be written to " + sheet.string() + "\n");
    EXPECT_TRUE(Snapshot(work.path()).empty());
}

// Locale variables of the program's environment, and the separator its numbers then use.
struct LocaleCase {
    const char* name;
    std::vector<std::string> env;
    std::string separator;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class LocaleSeparatorTest : public testing::TestWithParam<LocaleCase> {};

// Two runs must give the same bytes: one takes the separator from its locale variables, the other
// has no such variables and is told it by --separator.
TEST_P(LocaleSeparatorTest, IsTheDefaultSeparator) {
    const std::vector<std::string> args = {"--mcount", "7", "--tests", "100", "--seed", "3"};
    const ProgramResult fromLocale = RunProgram(args, Start{{}, GetParam().env, {}});
    std::vector<std::string> explicitArgs = args;
    explicitArgs.insert(explicitArgs.end(), {"--separator", GetParam().separator});
    const ProgramResult chosen = RunProgram(explicitArgs);
    EXPECT_EQ(fromLocale.status, 0);
    EXPECT_EQ(fromLocale.err, "") << "the default a reads back with the locale's separator";
    EXPECT_EQ(fromLocale.out, chosen.out);
    const std::vector<std::string> lines = SplitLines(fromLocale.out);
    ASSERT_EQ(lines.size(), 34u);
    // The default a follows the separator as well, giving "a = 0,1;" for a German locale.
    EXPECT_EQ(lines[28],
              "Probability of Rejecting Hypothesis - a = 0" + GetParam().separator + "1;");
}

// The last three cases set two variables that disagree, which fixes their rank: LC_ALL before
// LC_NUMERIC before LANG. With LANG=en_US and LC_NUMERIC=de_DE the result is a comma.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleSeparatorTest,
    testing::Values(
        LocaleCase{"NoLocaleSet", {}, "."}, LocaleCase{"GermanInLang", {"LANG=de_DE.UTF-8"}, ","},
        LocaleCase{"RussianInLang", {"LANG=ru_RU.UTF-8"}, ","},
        LocaleCase{"EnglishInLang", {"LANG=en_US.UTF-8"}, "."},
        LocaleCase{"CInLang", {"LANG=C"}, "."},
        LocaleCase{"NumericBeforeLang", {"LANG=en_US.UTF-8", "LC_NUMERIC=de_DE.UTF-8"}, ","},
        LocaleCase{"AllBeforeNumeric", {"LC_NUMERIC=de_DE.UTF-8", "LC_ALL=en_GB.UTF-8"}, "."},
        LocaleCase{"AllBeforeLang", {"LANG=C", "LC_ALL=fr_FR.UTF-8"}, ","}),
    [](const auto& info) { return std::string(info.param.name); });

// Files to check, by name, and what --verify answers for them.
struct VerifyCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files; // name, bytes
    std::vector<std::string> args;                          // the names, as given
    // 0 when all reports are consistent, 1 when one differs, 2 when a file is no report or cannot
    // be read. The worst of them decides for the whole call.
    int status;
    std::string out;
};

void PrintTo(const VerifyCase& c, std::ostream* os) {
    *os << c.name;
}

// Derives its files from the two worked reports by small edits, so each expected answer follows
// from one known change.
std::vector<VerifyCase> AllVerifyCases() {
    const std::string full = ReadFixture("worked_report_full.ORV");
    const std::string unchecked = ReadFixture("worked_report_short.ORV");
    std::string lf = full;
    // Erasing the CR leaves the LF at the same index, and the search goes on from there; each CR
    // LF pair becomes a single LF.
    for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) {
        lf.erase(at, 1);
    }
    std::string rejected = full;
    // Both words have eight letters, so the length of the line does not change and the word is the
    // sole difference.
    rejected.replace(rejected.find("RECEIVED"), 8, "REJECTED");
    // The decision alone edited is the one line that differs, and so the line named.
    const std::string edited =
        "Line 33 was edited: the file has “CONCLUSION: Hypothesis is REJECTED;”, it should be "
        "“CONCLUSION: Hypothesis is RECEIVED;”.";
    // Builds the closing line. The counts for a wrong variant and for the assigned seed are fixed
    // at 0 because none of these cases gives a list with --expect.
    const auto summary = [](int files, int consistent, int edited, int notReports, int remarks) {
        return "Files: " + std::to_string(files) + "; consistent: " + std::to_string(consistent) +
               ", wrong variant: 0, not from the assigned seed: 0, edited: " +
               std::to_string(edited) + ", not reports: " + std::to_string(notReports) +
               "; remarks: " + std::to_string(remarks) + ".\n";
    };
    // The remarks in the summary add up over the files. In the first case the full and the short
    // report have one each and the LF copy two, for its line ends and for its equal counts, which
    // makes 4. An unreadable file is counted with those that are no reports.
    return {
        {"AllConsistent",
         {{"full.ORV", full}, {"short.orv", unchecked}, {"lf.ORV", lf}},
         {"full.ORV", "short.orv", "lf.ORV"},
         0,
         "full.ORV: The report is consistent. (The same M, N and counts as in “short.orv”.)\n"
         "short.orv: The report is consistent. (The same M, N and counts as in “full.ORV”.)\n"
         "lf.ORV: The report is consistent. (Lines end in LF, not CR LF. The same M, N and "
         "counts as in “full.ORV”.)\n" +
             summary(3, 3, 0, 0, 4)},
        {"OneDiffers",
         {{"full.ORV", full}, {"edited.ORV", rejected}},
         {"edited.ORV", "full.ORV"},
         1,
         "edited.ORV: " + edited + " (The same M, N and counts as in “full.ORV”.)\n" +
             "full.ORV: The report is consistent. (The same M, N and counts as in "
             "“edited.ORV”.)\n" +
             summary(2, 1, 1, 0, 2)},
        {"NotAReportOutweighsADifference",
         {{"empty.ORV", ""}, {"edited.ORV", rejected}, {"cut.ORV", full.substr(0, 300)}},
         {"empty.ORV", "edited.ORV", "cut.ORV"},
         2,
         "empty.ORV: Not a report: the file is empty.\nedited.ORV: " + edited +
             "\ncut.ORV: Not a report: the file ends before line 8.\n" + summary(3, 0, 1, 2, 0)},
        {"ExtraBytesAfterTheEnd",
         {{"extra.ORV", full + "PS\r\n"}},
         {"extra.ORV"},
         1,
         "extra.ORV: Line 35 is extra: the file has “PS” after the end of the report.\n" +
             summary(1, 0, 1, 0, 0)},
        {"MissingFile",
         {{"full.ORV", full}},
         {"full.ORV", "missing.ORV"},
         2,
         "full.ORV: The report is consistent.\nmissing.ORV: Could not be read: No such file or "
         "directory\n" +
             summary(2, 1, 0, 1, 0)},
        // A folder stands for the reports in it, by name, whatever the letter case of .ORV.
        {"Folder",
         {{"class/a.ORV", full}, {"class/b.orv", rejected}, {"class/notes.txt", "notes"}},
         {"class"},
         1,
         "class/a.ORV: The report is consistent. (The same M, N and counts as in "
         "“class/b.orv”.)\n"
         "class/b.orv: " +
             edited + " (The same M, N and counts as in “class/a.ORV”.)\n" +
             summary(2, 1, 1, 0, 2)},
    };
}

class VerifyProgramTest : public testing::TestWithParam<VerifyCase> {};

// The output is compared as a whole, so the order of the answers, which is the order of the
// arguments, is part of what is tested.
TEST_P(VerifyProgramTest, OneLinePerFileAndTheWorstStatus) {
    TempDir work;
    ASSERT_TRUE(work.valid());
    for (const auto& [name, bytes] : GetParam().files) {
        WriteFile(work.path() / name, bytes);
    }
    std::vector<std::string> args = {"--verify"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    // Taken once the case's files are in place, so that any difference afterwards comes from the
    // program.
    const auto before = Snapshot(work.path());
    const ProgramResult result = RunProgram(args, Start{work.path(), {}, {}});
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(Snapshot(work.path()), before) << "checking changes no file";
}

INSTANTIATE_TEST_SUITE_P(Cases, VerifyProgramTest, testing::ValuesIn(AllVerifyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The text after the last separator is always added, even when it is empty: "a\nb\n" gives "a",
// "b" and "". Callers count on that extra part, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(at); end != std::string::npos; end = text.find(at, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string UnescapedTsv(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const char next = field[++i];
        // Turns \t, \n and \r back into the characters they stand for. Any other character after a
        // backslash stands for itself, so two backslashes give one.
        text += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return text;
}

// A class as a teacher gets it, with an assignment list: the lines, the TSV and the JSON must
// say the same of every file, and the summary must count what the rows say.
TEST(ReportProgramTest, TheClassTablesAgreeWithTheLines) {
    TempDir work;
    ASSERT_TRUE(work.valid());
    const std::string full = ReadFixture("worked_report_full.ORV");
    std::string editedM = full;
    // Old and new text are both 11 characters long, so M changes and nothing moves. The other
    // lines still belong to M = 7, which is how the edit is found out.
    editedM.replace(editedM.find("count: 7 of"), 11, "count: 9 of");
    std::string tabbed = full;
    // The 14 characters are "y(i):", eight blanks and the bar. One tab takes the place of the
    // blanks, a change hard to see on a screen.
    tabbed.replace(tabbed.find("y(i):        |"), 14, "y(i):\t|");
    // The order here is the order of the arguments, and so of the answers; the indices into `said`
    // further down depend on it.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"anna.ORV", full},
        {"boris.ORV", editedM},
        {"vera.ORV", "\xEF\xBB\xBF" + full},
        {"gleb.ORV", tabbed},
        {"notes.txt", "not a report\n"},
        {"dmitri.ORV", ReportThroughTheLibrary(30, 2000, 4, "abc", ",", true).report},
    };
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) {
        WriteFile(work.path() / name, bytes);
        names.push_back(name);
    }
    // The list names files with and without .ORV and leaves one N empty. vera is given another M
    // than her report has, notes.txt is not listed, and zoya has no file.
    WriteFile(work.path() / "class.csv", "file;M;N\r\nanna;7;100\r\nboris;7;100\r\nvera;8;\r\n"
                                         "gleb.ORV;7;100\r\ndmitri;30;2000\r\nzoya;7;100\r\n");
    // The three calls differ in their --format alone, so whatever differs between them comes from
    // the form of the output.
    const auto verify = [&](std::vector<std::string> format) {
        std::vector<std::string> args = {"--verify", "--expect", "class.csv"};
        args.insert(args.end(), format.begin(), format.end());
        args.insert(args.end(), names.begin(), names.end());
        return RunProgram(args, Start{work.path(), {}, {}});
    };
    const ProgramResult lines = verify({});
    const ProgramResult tsv = verify({"--format", "tsv"});
    const ProgramResult json = verify({"--format", "json"});
    for (const ProgramResult* result : {&lines, &tsv, &json}) {
        EXPECT_EQ(result->status, 2) << "notes.txt is no report";
        EXPECT_EQ(result->err, "");
    }

    // Parts of the plain output: six files, the line for zoya, the summary, and the empty text
    // after the last line end, nine in all.
    std::vector<std::string> said = Split(lines.out, '\n');
    ASSERT_EQ(said.size(), files.size() + 3) << lines.out; // zoya, the summary, the last end
    EXPECT_EQ(said.back(), "");
    said.pop_back();
    // Six files: anna and dmitri are consistent, vera has the wrong variant, boris and gleb are
    // edited, and the notes are no report. zoya is counted apart, since there is no file.
    EXPECT_EQ(said.back(), "Files: 6; consistent: 2, wrong variant: 1, not from the assigned "
                           "seed: 0, edited: 2, not reports: 1; remarks: 8. Not handed in from "
                           "the list: 1.");
    // With the end and the summary gone, `said` holds the six files and zoya, one for each row of
    // the tables.
    said.pop_back();
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // "begins with". The rest of the line is left open.
    EXPECT_EQ(said[1].rfind("boris.ORV: Line 2 (M = 9) was edited: the other lines were computed "
                            "for M = 7;",
                            0),
              0u)
        << said[1];
    EXPECT_EQ(said[2].rfind("vera.ORV: Wrong variant: M = 7, but the list gives 8.", 0), 0u)
        << said[2];
    EXPECT_EQ(said[3].rfind("gleb.ORV: Line 6 was edited: a tab instead of spaces, the file has "
                            "“y(i):→|",
                            0),
              0u)
        << said[3];
    EXPECT_EQ(said[6], "zoya: No report. (On line 7 of the list, but not handed in.)");

    const std::vector<std::string> rows = Split(tsv.out, '\n');
    // Seven rows, the header before them and the empty part after the last line end.
    ASSERT_EQ(rows.size(), said.size() + 2);
    EXPECT_EQ(rows.front(), "file\tverdict\tline\tM\tN\ta\tR0\tP0\tdecision\tremarks\tfingerprint");
    const auto parsed = fuzzing::ParseJson(json.out);
    ASSERT_TRUE(parsed.has_value()) << json.out;
    const auto& reports = (*parsed)["reports"].AsArray();
    ASSERT_EQ(reports.size(), said.size());
    for (std::size_t i = 0; i < said.size(); ++i) {
        std::vector<std::string> fields = Split(rows[i + 1], '\t');
        ASSERT_EQ(fields.size(), 11u) << rows[i + 1];
        // Unescaped after the split, never before: a tab restored too early would be taken for the
        // end of a field.
        for (std::string& field : fields) {
            field = UnescapedTsv(field);
        }
        const std::string remarks = fields[9].empty() ? "" : " (" + fields[9] + ")";
        // Puts the plain line together again from the TSV's file, verdict and remarks, which
        // proves that both say the same.
        EXPECT_EQ(fields[0] + ": " + fields[1] + remarks, said[i]);
        const auto& report = reports[i];
        EXPECT_EQ(std::get<std::string>(report["file"].value), fields[0]);
        EXPECT_EQ(std::get<std::string>(report["verdict"].value), fields[1]);
        // Whole numbers as the texts show them; a, R0 and P0 are numbers a program can read,
        // the texts the report's, with its decimal comma.
        const auto number = [](const fuzzing::JsonValue& value) {
            // A value that is no number, such as null, becomes an empty text and so agrees with an
            // empty field of the TSV.
            const auto* held = std::get_if<double>(&value.value);
            return held != nullptr ? std::to_string(static_cast<long long>(*held)) : std::string();
        };
        const auto decimal = [](const std::string& text) {
            std::string read = text;
            // std::stod expects a point here, while the reports have a decimal comma. An empty
            // text gives NaN, which EXPECT_NEAR never accepts, so a missing value cannot pass
            // unnoticed.
            std::replace(read.begin(), read.end(), ',', '.');
            return read.empty() ? std::nan("") : std::stod(read);
        };
        EXPECT_EQ(number(report["line"]), fields[2]);
        EXPECT_EQ(number(report["M"]), fields[3]);
        EXPECT_EQ(number(report["N"]), fields[4]);
        // Rows without a check's result have these fields empty, and then there is nothing to
        // compare.
        if (!fields[6].empty()) {
            // The tolerance is half a unit in the ninth decimal place, room for the rounding of
            // the printed text.
            EXPECT_NEAR(report["R0"].AsNumber(), decimal(fields[6]), 5e-10);
            EXPECT_NEAR(report["P0"].AsNumber(), decimal(fields[7]), 5e-10);
            // The TSV has a word of its own for the decision, whereas the JSON keeps the report's:
            // "accepted" stands for RECEIVED.
            EXPECT_EQ(std::get<std::string>(report["decision"].value),
                      fields[8] == "accepted" ? "RECEIVED" : "REJECTED");
        }
        // The JSON lists the remarks one by one; joined by blanks they must give the single field
        // of the TSV.
        std::string joined;
        for (const auto& remark : report["remarks"].AsArray()) {
            joined += (joined.empty() ? "" : " ") + std::get<std::string>(remark.value);
        }
        EXPECT_EQ(joined, fields[9]);
        // The same fingerprint in both, where the file could be read.
        const auto* fingerprint = std::get_if<std::string>(&report["fingerprint"].value);
        EXPECT_EQ(fingerprint != nullptr ? *fingerprint : std::string(), fields[10]);
    }
    const auto& summary = (*parsed)["summary"];
    // Six and not seven: zoya has a row but no file, and is counted under "missing".
    EXPECT_EQ(summary["files"].AsNumber(), 6);
    EXPECT_EQ(summary["consistent"].AsNumber(), 2);
    EXPECT_EQ(summary["wrongVariant"].AsNumber(), 1);
    EXPECT_EQ(summary["differing"].AsNumber(), 2);
    EXPECT_EQ(summary["notReports"].AsNumber(), 1);
    EXPECT_EQ(summary["remarks"].AsNumber(), 8);
    EXPECT_EQ(summary["missing"].AsNumber(), 1);
}

// A list that cannot be used stops the check before any report is looked at.
TEST(ReportProgramTest, AFaultyListIsRefusedWithItsLine) {
    TempDir work;
    ASSERT_TRUE(work.valid());
    // A sound report, so the status of 2 can come from nothing but the list.
    WriteFile(work.path() / "a.ORV", ReadFixture("worked_report_full.ORV"));
    WriteFile(work.path() / "class.csv", "file,M\nanna,7\nboris,700\n");
    const ProgramResult faulty =
        RunProgram({"--verify", "--expect", "class.csv", "a.ORV"}, Start{work.path(), {}, {}});
    EXPECT_EQ(faulty.status, 2);
    EXPECT_EQ(faulty.out, "");
    EXPECT_EQ(faulty.err, "orvenna-report: The list “class.csv” was not read: line 3: M is no "
                          "whole number from 1 to 95.\n");
    const ProgramResult missing =
        RunProgram({"--verify", "--expect", "none.csv", "a.ORV"}, Start{work.path(), {}, {}});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "orvenna-report: The file “none.csv” could not be read: No such file "
                           "or directory\n");
}

// Reports of many variants in one call, each made by the library as the window would.
TEST(ReportProgramTest, VerifiesHundredsOfReportsInOneCall) {
    TempDir work;
    ASSERT_TRUE(work.valid());
    std::vector<std::string> args = {"--verify"};
    std::string expected;
    constexpr int kReports = 300;
    // The values are computed from i, so the same 300 reports come out each time. The step of 7
    // shares no factor with 95, so M takes each value from 1 to 95: i = 0 gives 1, i = 1 gives 8,
    // i = 14 gives 4. N starts at 0 draws and differs for each i, so no two reports are alike and
    // no remark about equal counts is due.
    for (int i = 0; i < kReports; ++i) {
        const std::string name = "r" + std::to_string(i) + ".ORV";
        const bool check = i % 3 != 0;
        const std::string alpha = i % 5 == 0 ? "0,9" : "0,05";
        const std::int32_t m = 1 + (i * 7) % 95;
        const std::int32_t n = (i * 331) % 5000;
        WriteFile(work.path() / name,
                  ReportThroughTheLibrary(m, n, std::uint32_t(i), alpha, i % 2 ? "," : ".", check)
                      .report);
        args.push_back(name);
        // "0,05" read with a point is no number: the check took 0.1, and the teacher is told.
        const bool refused = check && i % 2 == 0;
        expected += name + ": The report is consistent." +
                    (refused ? " (a is no probability: the check took 0.1.)" : "") + "\n";
    }
    // The 100 remarks come from 150 even numbers below 300 less the 50 divisible by 3. These
    // figures are written out, so they must change along with kReports or the formulas above.
    expected += "Files: 300; consistent: 300, wrong variant: 0, not from the assigned seed: 0, "
                "edited: 0, not reports: 0; remarks: 100.\n";
    const ProgramResult result = RunProgram(args, Start{work.path(), {}, {}});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.err, "");
}

// The class made for the test, checked against its list by the program: each report's kind,
// line and window of its seed as written down for it, the same verdicts in the lines, the TSV
// and the JSON, and the worst status.
TEST(ReportProgramTest, AClassOfEveryVerdict) {
    const std::vector<testing_support::ExpectedVerdict> expected = testing_support::ClassVerdicts();
    const auto verify = [](std::vector<std::string> format) {
        std::vector<std::string> args = {"--verify", "--expect", "class.csv", "."};
        // Puts the format right after --verify, ahead of the list and the folder. The "." stands
        // for the reports in the working folder.
        args.insert(args.begin() + 1, format.begin(), format.end());
        // Runs directly in the fixture's folder and not in a temporary copy.
        return RunProgram(args, Start{testing_support::ClassFolder(), {}, {}});
    };
    const ProgramResult lines = verify({});
    const ProgramResult tsv = verify({"--format", "tsv"});
    const ProgramResult json = verify({"--format", "json"});
    for (const ProgramResult* result : {&lines, &tsv, &json}) {
        EXPECT_EQ(result->status, 2) << "notes.ORV is no report";
        EXPECT_EQ(result->err, "");
    }
    const auto parsed = fuzzing::ParseJson(json.out);
    ASSERT_TRUE(parsed.has_value()) << json.out;
    const auto& reports = (*parsed)["reports"].AsArray();
    ASSERT_EQ(reports.size(), expected.size());
    const std::vector<std::string> said = Split(lines.out, '\n');
    const std::vector<std::string> rows = Split(tsv.out, '\n');
    // ASSERT on both sizes, because the loop reads `said` and `rows` by the index of the JSON's
    // reports.
    ASSERT_EQ(said.size(), reports.size() + 2) << lines.out; // the summary, the last line end
    ASSERT_EQ(rows.size(), reports.size() + 2) << tsv.out;   // the header, the last line end
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const auto& report = reports[i];
        const std::string file = std::get<std::string>(report["file"].value);
        SCOPED_TRACE(file);
        // Looked up by file name, so the expected verdicts need not be in the order of the output.
        const testing_support::ExpectedVerdict* verdict =
            testing_support::ExpectedFor(expected, file);
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(std::get<std::string>(report["kind"].value), verdict->kind);
        const auto* line = std::get_if<double>(&report["line"].value);
        // A verdict that names no line has no number here; it is compared as 0.
        EXPECT_EQ(line != nullptr ? static_cast<int>(*line) : 0, verdict->line);
        const auto& fromSeed = report["fromSeed"];
        // fromSeed must be null exactly when no window of draws is expected, which also catches a
        // window reported where none belongs.
        EXPECT_EQ(!std::holds_alternative<std::nullptr_t>(fromSeed.value),
                  verdict->first.has_value());
        if (verdict->first) {
            EXPECT_TRUE(testing_support::IsTheRunsWindow(
                *verdict, static_cast<long long>(fromSeed["first"].AsNumber()),
                static_cast<long long>(fromSeed["last"].AsNumber())));
        }
        const std::string verdictText = std::get<std::string>(report["verdict"].value);
        // Line and row are both held to the JSON's file and verdict, each with its own separator.
        // What follows the verdict is not compared here.
        EXPECT_EQ(said[i].rfind(file + ": " + verdictText, 0), 0u) << said[i];
        EXPECT_EQ(rows[i + 1].rfind(file + "\t" + verdictText + "\t", 0), 0u) << rows[i + 1];
    }
    EXPECT_EQ((*parsed)["summary"]["wrongVariant"].AsNumber(), 2);
    EXPECT_EQ((*parsed)["summary"]["notFromSeed"].AsNumber(), 2);
}

// A teacher hands out the variants from a roster, the students make their runs with the commands
// they were given (one of them after two presses more), and the list checks their reports as
// made from their seeds.
TEST(ReportProgramTest, AssignedVariantsAreFoundInTheirSeeds) {
    TempDir work;
    ASSERT_TRUE(work.valid());
    // The first student has no N of his own and gets the program's default, which shows up as 1000
    // draws at the end; the second asks for 2000.
    WriteFile(work.path() / "roster.csv", "name,N\nИванов Пётр,\nanna,2000\n");
    const ProgramResult assigned =
        RunProgram({"--assign", "roster.csv", "--seed", "42"}, Start{work.path(), {}, {}});
    EXPECT_EQ(assigned.status, 0);
    EXPECT_EQ(assigned.err, "");
    // The printed list serves twice: saved, it is what --verify reads later, and parsed here it
    // provides the options for the students' runs.
    WriteFile(work.path() / "list.csv", assigned.out);
    const auto list = ReadAssignmentList(assigned.out);
    ASSERT_TRUE(std::holds_alternative<std::vector<Assignment>>(list)) << assigned.out;
    const auto& students = std::get<std::vector<Assignment>>(list);
    // Also protects the readings of students[0] and students[1] that follow.
    ASSERT_EQ(students.size(), 2u);
    EXPECT_EQ(students[0].file, "Иванов Пётр.ORV");
    EXPECT_EQ(students[1].testCount, 2000);
    for (std::size_t i = 0; i < students.size(); ++i) {
        const Assignment& student = students[i];
        // Seed and N are optional in a list. Here both must be there, since --assign has filled
        // them in, and they are read without a further test.
        const ProgramResult made = RunProgram({"--seed", std::to_string(*student.seed), "--mcount",
                                               std::to_string(student.mCount), "--tests",
                                               std::to_string(*student.testCount), "--repeat",
                                               i == 0 ? "1" : "3", "--output", student.file},
                                              Start{work.path(), {}, {}});
        EXPECT_EQ(made.status, 0) << made.err;
    }
    const ProgramResult verified =
        RunProgram({"--verify", "--expect", "list.csv", "Иванов Пётр.ORV", "anna.ORV"},
                   Start{work.path(), {}, {}});
    EXPECT_EQ(verified.status, 0) << verified.out;
    // A single run uses the first 1000 draws of the seed, so the window is known and compared in
    // full.
    EXPECT_NE(verified.out.find("Иванов Пётр.ORV: The report is consistent and made from the "
                                "assigned seed " +
                                std::to_string(*students[0].seed) + ": draws 1 to 1000."),
              std::string::npos)
        << verified.out;
    // With --repeat 3 the report comes from the third run, after 2 * 2000 earlier draws. The test
    // asks for the assigned seed to be recognised and leaves the numbers of the draws open.
    EXPECT_NE(verified.out.find("anna.ORV: The report is consistent and made from the assigned "
                                "seed " +
                                std::to_string(*students[1].seed) + ": draws "),
              std::string::npos)
        << verified.out;
}

} // namespace
} // namespace orvenna
