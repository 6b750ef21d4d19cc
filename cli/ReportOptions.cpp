/*
 * Turns the words of a command line into a ReportOptions, or into an OptionsError holding the
 * message for the user. The options of a run stand in one table, from which both the help text and
 * the reading of values are made, so that an entry added there is known to both.
 * ParseReportOptions lets Qt split the words, answers help and version first, and then passes the
 * parser to the function for checking reports, handing out variants or making a run. Each of these
 * decides what may stand together and stops at the first error it meets.
 */
#include "cli/ReportOptions.h"

#include "lab/session/CommandValues.h"
#include "lab/sheet/LabSheet.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>

namespace orvenna {
namespace {

// Each byte one Latin-1 character, so that a value that is no UTF-8 comes back unchanged.
QString Latin1(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The way back from Latin1: byte 0xE9 went in as U+00E9 and comes out as 0xE9. It holds only for
// text whose characters are all below U+0100, as those made by Latin1 are.
std::string Bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

// Joins the readers of values to the table's convention: a failed read gives its message and
// leaves the target as it was, a good one is stored and gives nullopt. The target may be the
// value's own type or an optional of it, since it is only assigned to.
template <typename Value, typename Target>
std::optional<std::string> Take(const ReadValue<Value>& read, Target& target) {
    if (const auto* error = std::get_if<ValueError>(&read)) {
        return error->message;
    }
    target = std::get<Value>(read);
    return std::nullopt;
}

// One option of a run: its name, the name of its value (none for a flag), what --help says of
// it, and how its value is checked and taken.
struct OptionSpec {
    // With its two dashes, as messages print it; NameOf takes them off for Qt.
    std::string_view name;
    // Empty for a flag. Qt then expects no value after the option, and RunOptions hands apply an
    // empty one.
    std::string_view valueName;
    std::string_view description; // %1 stands for `range`: the lab's own limits
    // Checks the value and stores it, giving nullopt on success or the message to show. The
    // option's name is passed in so that the message can name it. A plain function pointer keeps
    // the table constexpr, so the lambdas in it cannot capture anything.
    std::optional<std::string> (*apply)(std::string_view option, std::string_view value,
                                        ReportOptions& options);
    // Null where the description has no %1. A function rather than a text, so it is called when
    // the help is built and the constant table needs no std::string.
    std::string (*range)() = nullptr;
};

// The order counts twice: the help lists the options in it, and RunOptions applies them in it,
// whatever the order on the command line. With bad values for both --tests and --mcount, the
// message is about --mcount, which stands first here.
constexpr std::array kRunOptions = {
    OptionSpec{"--mcount", "M", "winning tickets among the 100, %1",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   return Take(ReadMCountOption(option, value), options.mCount);
               },
               MCountRangeText},
    OptionSpec{"--tests", "N", "purchases to simulate, %1",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   return Take(ReadTestCountOption(option, value), options.testCount);
               },
               TestCountRangeText},
    OptionSpec{"--seed", "S",
               "seed of the generator, 0 to 4294967295 (default: the clock in seconds); the "
               "same seed gives the same report everywhere",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   return Take(ReadSeedOption(option, value), options.seed);
               }},
    OptionSpec{"--alpha", "TEXT",
               "rejection probability as typed in the window (default: 0, the separator, 1)",
               [](std::string_view, std::string_view value, ReportOptions& options) {
                   // Any text, as it could be typed into the box; the check judges it.
                   options.rejectText = std::string(value);
                   // An empty optional means no error; the type is spelled out because apply's
                   // signature asks for exactly this return type.
                   return std::optional<std::string>();
               }},
    OptionSpec{"--no-check", "", "no chi-square check: the report ends after its 27th line",
               [](std::string_view, std::string_view, ReportOptions& options) {
                   options.check = false;
                   return std::optional<std::string>();
               }},
    OptionSpec{"--separator", "C",
               "decimal separator of the numbers (default: the locale's, from LC_ALL, "
               "LC_NUMERIC or LANG)",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   return Take(ReadSeparatorOption(option, value), options.separator);
               }},
    OptionSpec{"--output", "FILE",
               "write the report to FILE, which is replaced only once the new report is "
               "complete (default: standard output)",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   // An empty value does reach this point: Qt accepts both --output= and --output
                   // followed by an empty argument as a value given.
                   if (value.empty()) {
                       return std::optional<std::string>(std::string(option) +
                                                         " needs a file name");
                   }
                   options.outputPath = std::string(value);
                   return std::optional<std::string>();
               }},
    OptionSpec{"--json", "",
               "print the run, its check and the check's details as one JSON object on "
               "standard output instead of the report (which --output still writes)",
               [](std::string_view, std::string_view, ReportOptions& options) {
                   options.json = true;
                   return std::optional<std::string>();
               }},
    OptionSpec{"--repeat", "K",
               "make K runs, %1, continuing the generator as K presses of the run button "
               "would; the report is the K-th run's, and --json prints every run's R0 and how "
               "often each test rejected",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   return Take(ReadRepeatOption(option, value), options.repeat);
               },
               RepeatCountRangeText},
    OptionSpec{"--sheet", "FILE",
               "also write the run's lab sheet, the page a student hands in with the tables, "
               "the chart, the check and the report's fingerprint, as a PDF file; drawn "
               "without a display",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   if (value.empty()) {
                       return std::optional<std::string>(std::string(option) +
                                                         " needs a file name");
                   }
                   options.sheetPath = std::string(value);
                   return std::optional<std::string>();
               }},
    OptionSpec{"--name", "TEXT", "with --sheet: the student's name on it",
               [](std::string_view, std::string_view value, ReportOptions& options) {
                   options.studentName = std::string(value);
                   return std::optional<std::string>();
               }},
    OptionSpec{"--group", "TEXT", "with --sheet: the student's group on it",
               [](std::string_view, std::string_view value, ReportOptions& options) {
                   options.studentGroup = std::string(value);
                   return std::optional<std::string>();
               }},
    OptionSpec{"--lang", "LANG",
               "with --sheet: its language, ru or en (default: the locale's, as the window "
               "chooses it)",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   // Compared exactly, so RU or en_US is refused. When the option is absent,
                   // sheetLanguage is left untouched.
                   if (value != "ru" && value != "en") {
                       return std::optional<std::string>(std::string(option) +
                                                         " must be ru or en, not " + Quoted(value));
                   }
                   options.sheetLanguage = std::string(value);
                   return std::optional<std::string>();
               }},
    OptionSpec{"--paper", "SIZE",
               "with --sheet: A4 or letter (default: the locale's, from LC_ALL, LC_PAPER or "
               "LANG; letter in the United States, Canada, Mexico and their neighbours that "
               "use it)",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   return Take(ReadPaperOption(option, value), options.paper);
               }},
    OptionSpec{"--date", "YYYY-MM-DD", "with --sheet: the day it states (default: today)",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   return Take(ReadDateOption(option, value), options.sheetDate);
               }},
    OptionSpec{"--true-mcount", "M'",
               "with --json: also draw the runs from M' winning tickets, %1, and check them at "
               "--mcount, as many as --repeat asks (default 1), from where the first run "
               "began; the \"power\" object says how often each test rejected, with its power "
               "curves over M' and N. The run and its report stay the seed's",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   // The same reader as for --mcount, so both numbers keep to the same limits;
                   // only the name in the message differs.
                   return Take(ReadMCountOption(option, value), options.trueMCount);
               },
               MCountRangeText},
    OptionSpec{"--draws", "K",
               "first print the last run's first K draws, 0 to N, one per line: t, r, x and y "
               "(empty for a draw in no interval), separated by tabs",
               [](std::string_view option, std::string_view value, ReportOptions& options) {
                   // Its range depends on N, which may come later: read once all are read.
                   static_cast<void>(option);
                   static_cast<void>(value);
                   // The zero only marks the option as given. RunOptions sees that draws is set,
                   // reads the text again with N as the upper bound, and overwrites it.
                   options.draws = 0;
                   return std::optional<std::string>();
               }},
};

// These two choose what the program does. They stay out of kRunOptions because VerifyOptions
// refuses every entry of that table, and AssignOptions all but two.
constexpr std::string_view kVerify = "--verify";
constexpr std::string_view kAssign = "--assign";
// Options of --verify alone.
constexpr std::string_view kExpect = "--expect";
constexpr std::string_view kFormat = "--format";
// RunOptions looks for these after it has applied the given values, so a bad value is reported
// before a missing option.
constexpr std::string_view kRequired[] = {"--mcount", "--tests"};
// What stands on the lab sheet besides the run.
constexpr std::string_view kSheetOptions[] = {"--name", "--group", "--lang", "--paper", "--date"};

// Text without a range skips arg(), since Qt prints a warning when arg() finds no place marker to
// fill.
QString Description(const OptionSpec& option) {
    const QString description = Latin1(option.description);
    return option.range == nullptr ? description : description.arg(Latin1(option.range()));
}

// Turns --mcount into mcount, the form in which Qt registers and looks up options. The name must
// have at least two characters, or substr throws.
QString NameOf(std::string_view option) {
    return Latin1(option.substr(2));
}

// Gives a parser everything it has to know, both for parsing and for the help text. It must run
// before parse(), which reports an option not added here as unknown.
void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Makes one run of N purchases of 5 tickets out of 100 with M winning, as the run button "
        "of the window does, checks it by the chi-square criterion, and writes the report that "
        "the save button would write. A message the window would show in a box goes to "
        "standard error.\n"
        "With --verify FILE...: checks saved reports instead. Each is made again from its M, "
        "N, counts and a, and compared line by line; one line per file says it is consistent, "
        "names the line that was edited (or else the first line that differs), or says why it "
        "is not a report, with remarks in brackets; a summary line ends the list.\n"
        "With --assign ROSTER: hands out the class's variants instead: for each student of the "
        "roster (a CSV file with the column name and optionally M, N and seed) the report's "
        "file name, M, N, a seed, the page's link and the window's command, as the CSV list "
        "that --expect reads; what the roster leaves out is drawn from --seed.\n"
        "Exit status: 0 the report is written, 1 it could not be written, 2 bad arguments. "
        "With --verify: 0 every file is consistent and, as far as the list tells, as assigned; "
        "1 some file differs, is another variant or not from its seed; 2 some file is not a "
        "report or cannot be read, or bad arguments. With --assign: 0 the list is written, 1 it "
        "could not be written, 2 bad arguments or a roster that cannot be read."));
    // Qt's own help option would offer --help-all too, for options of Qt's that this program,
    // without a window, does not have.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays help on commandline options.")));
    // Adds -v and --version; ParseReportOptions asks for the long name, which Qt also counts as
    // set when the short one was typed.
    parser.addVersionOption();
    for (const OptionSpec& option : kRunOptions) {
        parser.addOption(
            QCommandLineOption(NameOf(option.name), Description(option), Latin1(option.valueName)));
    }
    // No value name, so --verify is a flag to Qt and the report names after it arrive as
    // positional arguments. That is how one --verify can take many files.
    parser.addOption(QCommandLineOption(
        NameOf(kVerify), QStringLiteral("check the saved reports named after the options")));
    parser.addOption(QCommandLineOption(
        NameOf(kExpect),
        QStringLiteral("with --verify: a CSV list of what each student was given, with the "
                       "columns file (a report's name, with or without its extension), M and "
                       "optionally N and seed; a report of another M or N is another variant, "
                       "one not from its seed is said so, and reports not on the list and "
                       "names on it without a report are remarked"),
        QStringLiteral("LIST")));
    parser.addOption(QCommandLineOption(
        NameOf(kAssign),
        QStringLiteral("hand out the variants of the students of ROSTER, a CSV file with the "
                       "column name and optionally M, N and seed"),
        QStringLiteral("ROSTER")));
    parser.addOption(QCommandLineOption(
        NameOf(kFormat),
        QStringLiteral("with --verify: lines (default: a line per file and a summary), tsv or "
                       "json (a row per file with its verdict, line, M, N, a, R0, P0, decision "
                       "and remarks)"),
        QStringLiteral("FORMAT")));
    // This only describes the argument in the help. Qt collects positional arguments in any case,
    // so RunOptions and AssignOptions have to refuse them themselves.
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("with --verify: a saved report to check"),
                                 QStringLiteral("[FILE...]"));
}

// The parser's own words in the form of this program's other messages: an unknown option
// named as it is typed, no capital, no closing full stop.
std::string ParserError(const QCommandLineParser& parser) {
    // Qt lists unknown names without their dashes, so they are put back by length: x is shown as
    // '-x' and foo as '--foo'. Only the first of several is named.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        return "unknown option " + Quoted((name.size() == 1 ? "-" : "--") + Bytes(name));
    }
    // For the other errors Qt's sentence is reshaped: "Missing value after '--seed'." becomes
    // "missing value after '--seed'". Only an ASCII capital is lowered, and the emptiness test
    // must come before front() is read.
    std::string message = parser.errorText().toStdString();
    if (message.ends_with('.')) {
        message.pop_back();
    }
    if (!message.empty() && message.front() >= 'A' && message.front() <= 'Z') {
        message.front() = static_cast<char>(message.front() - 'A' + 'a');
    }
    return message;
}

// Builds the options for checking saved reports. Any option of a run is refused first, so --verify
// with --seed is answered with that conflict before the list, the format or the files are looked
// at.
ParsedOptions VerifyOptions(const QCommandLineParser& parser) {
    for (const OptionSpec& option : kRunOptions) {
        if (parser.isSet(NameOf(option.name))) {
            return OptionsError{"option --verify takes report names only, not " +
                                std::string(option.name)};
        }
    }
    ReportOptions verify;
    verify.verify = true;
    // Both options take a value, so the number of values is the number of times the option was
    // given. Without this test value() would quietly use the last one.
    for (const std::string_view option : {kExpect, kFormat}) {
        if (parser.values(NameOf(option)).size() > 1) {
            return OptionsError{"option " + std::string(option) + " is given more than once"};
        }
    }
    if (parser.isSet(NameOf(kExpect))) {
        verify.expectPath = Bytes(parser.value(NameOf(kExpect)));
    }
    if (parser.isSet(NameOf(kFormat))) {
        const std::string format = Bytes(parser.value(NameOf(kFormat)));
        if (format == "tsv") {
            verify.format = VerdictFormat::Tsv;
        } else if (format == "json") {
            verify.format = VerdictFormat::Json;
        } else if (format != "lines") {
            // The word lines passes without an assignment, because it asks for what format already
            // holds when the option is absent. The match is exact, so JSON in capitals ends up
            // here.
            return OptionsError{"option --format must be lines, tsv or json, not " +
                                Quoted(format)};
        }
    }
    // The names keep the order in which they were typed, and a name given twice is kept twice.
    for (const QString& name : parser.positionalArguments()) {
        verify.files.push_back(Bytes(name));
    }
    if (verify.files.empty()) {
        return OptionsError{"option --verify needs the name of at least one report"};
    }
    return verify;
}

// Builds the options for handing out variants. It walks the whole table, so that a run option
// added later is refused here until it is let in by name; --seed and --output go through the same
// apply functions as in a run.
ParsedOptions AssignOptions(const QCommandLineParser& parser) {
    ReportOptions assign;
    for (const OptionSpec& option : kRunOptions) {
        const QString name = NameOf(option.name);
        if (!parser.isSet(name)) {
            continue;
        }
        if (option.name != "--seed" && option.name != "--output") {
            return OptionsError{"option --assign takes --seed and --output only, not " +
                                std::string(option.name)};
        }
        // Both options let through take a value, so values() and value() can be asked here without
        // the care for flags that RunOptions needs.
        if (parser.values(name).size() > 1) {
            return OptionsError{"option " + std::string(option.name) + " is given more than once"};
        }
        if (const auto error = option.apply(option.name, Bytes(parser.value(name)), assign)) {
            return OptionsError{*error};
        }
    }
    for (const std::string_view option : {kExpect, kFormat}) {
        if (parser.isSet(NameOf(option))) {
            return OptionsError{"option " + std::string(option) + " goes with --verify only"};
        }
    }
    if (parser.values(NameOf(kAssign)).size() > 1) {
        return OptionsError{"option --assign is given more than once"};
    }
    // The roster is the value of --assign itself, so a further name is left over: --assign a.csv
    // b.csv is refused with unexpected argument 'b.csv'.
    if (!parser.positionalArguments().isEmpty()) {
        return OptionsError{"unexpected argument " +
                            Quoted(Bytes(parser.positionalArguments().constFirst()))};
    }
    assign.rosterPath = Bytes(parser.value(NameOf(kAssign)));
    return assign;
}

// Builds the options of a run in two passes. First each given option is applied on its own; then
// the rules between options are checked, when all values are in, so they do not depend on the
// order of typing.
ParsedOptions RunOptions(const QCommandLineParser& parser) {
    for (const std::string_view option : {kExpect, kFormat}) {
        if (parser.isSet(NameOf(option))) {
            return OptionsError{"option " + std::string(option) + " goes with --verify only"};
        }
    }
    ReportOptions options;
    for (const OptionSpec& option : kRunOptions) {
        const QString name = NameOf(option.name);
        if (!parser.isSet(name)) {
            continue;
        }
        // A flag's values are never asked for: the parser warns about such a question.
        const bool flag = option.valueName.empty();
        const QStringList values = flag ? QStringList() : parser.values(name);
        // Counts how often the name was given, not its values, so that a repeated flag such as
        // --json --json is caught as well.
        if (parser.optionNames().count(name) > 1) {
            return OptionsError{"option " + std::string(option.name) + " is given more than once"};
        }
        // There is exactly one value here: the option is set, the count above is one, and
        // ParseReportOptions has already turned back a line that lacks a value.
        const std::string value = flag ? std::string() : Bytes(values.front());
        if (const auto error = option.apply(option.name, value, options)) {
            return OptionsError{*error};
        }
    }
    if (!parser.positionalArguments().isEmpty()) {
        return OptionsError{"unexpected argument " +
                            Quoted(Bytes(parser.positionalArguments().constFirst()))};
    }
    for (const std::string_view required : kRequired) {
        if (!parser.isSet(NameOf(required))) {
            return OptionsError{"option " + std::string(required) + " is required"};
        }
    }
    // Without a sheet these options would have no effect, so they are refused rather than ignored.
    // The first one in the order of kSheetOptions is named.
    if (!options.sheetPath) {
        for (const std::string_view option : kSheetOptions) {
            if (parser.isSet(NameOf(option))) {
                return OptionsError{"option " + std::string(option) + " goes with --sheet only"};
            }
        }
    }
    if (options.trueMCount && !options.json) {
        return OptionsError{"option --true-mcount answers in JSON: it needs --json"};
    }
    if (options.draws) {
        // By now --tests is known to be given and valid, so testCount can serve as the upper
        // bound: with --tests 20 the bounds are 0 and 20, even if --draws was typed first. Take
        // replaces the zero that the table's entry left.
        const std::string text = Bytes(parser.value(QStringLiteral("draws")));
        if (const auto error =
                Take(ReadCountOption("--draws", text, 0, options.testCount), options.draws)) {
            return OptionsError{*error};
        }
        // Checked after the count, so a bad number of draws is reported before the clash with
        // --json.
        if (options.json) {
            return OptionsError{"option --draws prints lines, not JSON: it cannot stand beside "
                                "--json"};
        }
    }
    return options;
}

} // namespace

// The way in for the whole file. The words are given without the program's name, and the result is
// either the options of one task or the first error found; nothing is printed here and the process
// is not ended.
ParsedOptions ParseReportOptions(std::span<const std::string_view> args) {
    // Qt takes the first word for the program's name and skips it, so without this entry the
    // user's first argument would be lost.
    QStringList arguments = {QStringLiteral("orvenna-report")};
    for (const std::string_view arg : args) {
        arguments.append(Latin1(arg));
    }
    QCommandLineParser parser;
    DescribeOptions(parser);
    // parse() and not process(): the latter would print errors and help itself and end the
    // program, while here the caller gets them as a result.
    const bool parsed = parser.parse(arguments);
    // Asked before the outcome of parsing is looked at, so --help beside an unknown option still
    // gives the help. With --version beside it, help wins.
    if (parser.isSet(QStringLiteral("help"))) {
        ReportOptions help;
        help.help = true;
        return help;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        ReportOptions version;
        version.version = true;
        return version;
    }
    // From here on the line is known to be well formed: no unknown option and no missing value.
    // The three functions below rely on that.
    if (!parsed) {
        return OptionsError{ParserError(parser)};
    }
    // Counted by name, since --verify has no values to count. --assign has one and is counted in
    // AssignOptions.
    if (parser.optionNames().count(NameOf(kVerify)) > 1) {
        return OptionsError{"option --verify is given more than once"};
    }
    if (parser.isSet(NameOf(kVerify)) && parser.isSet(NameOf(kAssign))) {
        return OptionsError{"option --assign cannot stand beside --verify"};
    }
    if (parser.isSet(NameOf(kAssign))) {
        return AssignOptions(parser);
    }
    // With neither --verify nor --assign the line describes a run, so an empty command line is
    // answered with the first required option that is missing.
    return parser.isSet(NameOf(kVerify)) ? VerifyOptions(parser) : RunOptions(parser);
}

// Makes the help text from a parser of its own, filled by the same DescribeOptions, so it can be
// called without any arguments having been parsed.
std::string ReportUsage() {
    QCommandLineParser parser;
    DescribeOptions(parser);
    // The parser names the program by the path it was started with; the usage names it as a
    // user types it.
    std::string usage = parser.helpText().toStdString();
    // Replaces what stands between this prefix and " [options]": "Usage: ./bin/tool [options]"
    // becomes "Usage: orvenna-report [options]". The search finds the first such mark, which is in
    // the usage line at the top.
    const std::string_view kUsage = "Usage: ";
    const std::size_t end = usage.find(" [options]");
    // If Qt words the line differently, as a translation may, either test fails and the text is
    // returned as Qt made it.
    if (usage.starts_with(kUsage) && end != std::string::npos) {
        usage.replace(kUsage.size(), end - kUsage.size(), "orvenna-report");
    }
    return usage;
}

} // namespace orvenna
