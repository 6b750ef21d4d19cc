#include "ReportOptions.h"

#include "QuotedText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <array>
#include <charconv>
#include <map>
#include <system_error>

namespace orvenna {
namespace {

constexpr std::int32_t kMinMCount = 1, kMaxMCount = 95;
constexpr std::int32_t kMaxTestCount = 100000;
constexpr std::uint64_t kMaxSeed = 4294967295u;

enum class Option { MCount, Tests, Seed, Alpha, NoCheck, Separator, Output, Help, Verify };

struct OptionName {
    std::string_view name;
    Option option;
    bool takesValue;
};

constexpr std::array kOptions = {
    OptionName{"--mcount", Option::MCount, true},
    OptionName{"--tests", Option::Tests, true},
    OptionName{"--seed", Option::Seed, true},
    OptionName{"--alpha", Option::Alpha, true},
    OptionName{"--no-check", Option::NoCheck, false},
    OptionName{"--separator", Option::Separator, true},
    OptionName{"--output", Option::Output, true},
    OptionName{"--help", Option::Help, false},
    OptionName{"--verify", Option::Verify, false},
};

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

const OptionName* FindOption(std::string_view name) {
    for (const OptionName& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// Digits only: a sign, blanks or a fraction make the text no whole number.
std::optional<std::uint64_t> WholeNumber(std::string_view text, std::uint64_t low,
                                         std::uint64_t high) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::string RangeMessage(std::string_view name, std::uint64_t low, std::uint64_t high,
                         std::string_view text) {
    return std::string(name) + " must be a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not " + Quoted(text);
}

// One character in UTF-8: the lead byte says how many continuation bytes follow.
bool IsOneCharacter(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return false;
    }
    if (text.size() != length) {
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return false;
        }
    }
    return true;
}

// The separator stands inside every number text and inside the rejection probability that is
// read back: a digit, a sign, an exponent mark or a blank there would make "0" + C + "1" read
// as another number, and a control character would break the report's lines.
bool IsUsableSeparator(std::string_view text) {
    if (!IsOneCharacter(text)) {
        return false;
    }
    const auto c = static_cast<unsigned char>(text[0]);
    const bool control = c < 0x20 || c == 0x7F;
    const bool digit = c >= '0' && c <= '9';
    return !control && !digit && c != '+' && c != '-' && c != 'e' && c != 'E' && c != ' ';
}

class Parser {
public:
    // Takes one option's value, or keeps the message why it is refused.
    void Apply(const OptionName& option, std::string_view value) {
        switch (option.option) {
        case Option::MCount:
            if (const auto m = WholeNumber(value, kMinMCount, kMaxMCount)) {
                options_.mCount = static_cast<std::int32_t>(*m);
            } else {
                Fail(RangeMessage(option.name, kMinMCount, kMaxMCount, value));
            }
            break;
        case Option::Tests:
            if (const auto n = WholeNumber(value, 0, kMaxTestCount)) {
                options_.testCount = static_cast<std::int32_t>(*n);
            } else {
                Fail(RangeMessage(option.name, 0, kMaxTestCount, value));
            }
            break;
        case Option::Seed:
            if (const auto seed = WholeNumber(value, 0, kMaxSeed)) {
                options_.seed = static_cast<std::uint32_t>(*seed);
            } else {
                Fail(RangeMessage(option.name, 0, kMaxSeed, value));
            }
            break;
        case Option::Alpha:
            // Any text, as it could be typed into the box; the check judges it.
            options_.rejectText = std::string(value);
            break;
        case Option::Separator:
            if (IsUsableSeparator(value)) {
                options_.separator = std::string(value);
            } else {
                Fail(std::string(option.name) +
                     " must be one character other than a digit, a sign, e, E, a blank or a "
                     "control character, not " +
                     Quoted(value));
            }
            break;
        case Option::Output:
            if (value.empty()) {
                Fail(std::string(option.name) + " needs a file name");
            } else {
                options_.outputPath = std::string(value);
            }
            break;
        case Option::NoCheck:
            options_.check = false;
            break;
        case Option::Help:
            options_.help = true;
            break;
        case Option::Verify:
            options_.verify = true;
            break;
        }
    }

    ParsedOptions Run(std::span<const std::string_view> args) {
        const QStringList tokens = Tokens(args);
        QCommandLineParser parser;
        for (const OptionName& option : kOptions) {
            const QString name = Latin1(option.name.substr(2));
            const QStringList names = option.option == Option::Help
                                          ? QStringList{QStringLiteral("h"), name}
                                          : QStringList{name};
            parser.addOption(option.takesValue
                                 ? QCommandLineOption(names, QString(), QStringLiteral("value"))
                                 : QCommandLineOption(names));
        }
        // Its faults come out below in this program's words, each where it stands.
        parser.parse(tokens);
        const QStringList unknown = parser.unknownOptionNames();
        const QStringList names = parser.positionalArguments();
        qsizetype namesTaken = 0;
        std::map<QString, qsizetype> valuesTaken;
        bool namesOnly = false;
        for (qsizetype t = 1; t < tokens.size(); ++t) {
            arguments_ = tokenAt_[static_cast<std::size_t>(t - 1)];
            const QString& token = tokens[t];
            const bool option =
                !namesOnly && token.size() > 1 && token.startsWith(QLatin1Char('-'));
            if (!namesOnly && token == QLatin1String("--")) {
                namesOnly = true;
            } else if (!option) {
                AddName(Bytes(names.value(namesTaken++)));
            } else if (!token.startsWith(QLatin1String("--"))) {
                if (token != QLatin1String("-h")) {
                    Fail("unknown option " + Quoted(Bytes(token)));
                }
            } else {
                const QString name = token.mid(2).section(QLatin1Char('='), 0, 0);
                const OptionName* found = FindOption("--" + Bytes(name));
                if (found == nullptr || unknown.contains(name)) {
                    Fail("unknown option " + Quoted("--" + Bytes(name)));
                } else {
                    // Asking the parser for a flag's values only makes it warn.
                    const std::string value =
                        found->takesValue ? Bytes(parser.values(name).value(valuesTaken[name]++))
                                          : std::string();
                    Take(*found, token.contains(QLatin1Char('=')), value);
                }
            }
        }

        if (options_.help) {
            ReportOptions help;
            help.help = true;
            return help;
        }
        // A name is a stray argument unless reports are to be checked; it is the first fault
        // only when it stood before every other one.
        if (!options_.verify && !options_.files.empty() &&
            (error_.empty() || firstNameAt_ < errorAt_)) {
            return OptionsError{"unexpected argument " + Quoted(options_.files.front())};
        }
        if (!error_.empty()) {
            return OptionsError{error_};
        }
        if (options_.verify) {
            return VerifyOptions();
        }
        for (const OptionName& option : kOptions) {
            const bool required = option.option == Option::MCount || option.option == Option::Tests;
            if (required && !seen_[static_cast<std::size_t>(option.option)]) {
                return OptionsError{"option " + std::string(option.name) + " is required"};
            }
        }
        return options_;
    }

private:
    // The arguments as QCommandLineParser is given them: each byte one Latin-1 character, so
    // that a value that is no UTF-8 comes back unchanged, and every value of an option after
    // '=' in the option's own argument. The parser would take the next argument as the value
    // whatever it is; here one that starts with "--" is the next option, and the option lacks
    // its value. --help and -h are noted wherever they stand, even in place of a value.
    QStringList Tokens(std::span<const std::string_view> args) {
        QStringList tokens = {QStringLiteral("orvenna-report")};
        bool namesOnly = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            arguments_ = i;
            const std::string_view arg = args[i];
            namesOnly = namesOnly || arg == "--";
            const OptionName* option = namesOnly ? nullptr : FindOption(arg);
            if (option != nullptr && option->option == Option::Help) {
                options_.help = true;
            }
            if (arg == "-h") {
                options_.help = true;
            }
            if (option != nullptr && option->takesValue) {
                if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                    tokens.append(Latin1(arg) + QLatin1Char('=') + Latin1(args[i + 1]));
                    tokenAt_.push_back(++i); // a fault in the value stands at the value
                } else {
                    Fail("option " + std::string(arg) + " needs a value");
                }
                continue;
            }
            tokens.append(Latin1(arg));
            tokenAt_.push_back(i);
        }
        return tokens;
    }

    // One option as given: whether it came with '=', and its value.
    void Take(const OptionName& option, bool withEquals, const std::string& value) {
        const auto index = static_cast<std::size_t>(option.option);
        if (seen_[index] && option.option != Option::Help) {
            Fail("option " + std::string(option.name) + " is given more than once");
            return;
        }
        seen_[index] = true;
        if (!option.takesValue && withEquals) {
            Fail("option " + std::string(option.name) + " takes no value");
            return;
        }
        Apply(option, value);
    }

    // Keeps the first fault; later ones are not reported.
    void Fail(std::string message) {
        if (error_.empty()) {
            error_ = std::move(message);
            errorAt_ = arguments_;
        }
    }

    void AddName(std::string_view name) {
        if (options_.files.empty()) {
            firstNameAt_ = arguments_;
        }
        options_.files.emplace_back(name);
    }

    // Checking reports makes no run, so none of a run's options has a place beside it.
    ParsedOptions VerifyOptions() const {
        for (const OptionName& option : kOptions) {
            const bool ofARun = option.option != Option::Verify && option.option != Option::Help;
            if (ofARun && seen_[static_cast<std::size_t>(option.option)]) {
                return OptionsError{"option --verify takes report names only, not " +
                                    std::string(option.name)};
            }
        }
        if (options_.files.empty()) {
            return OptionsError{"option --verify needs the name of at least one report"};
        }
        ReportOptions verify;
        verify.verify = true;
        verify.files = options_.files;
        return verify;
    }

    ReportOptions options_;
    std::array<bool, kOptions.size()> seen_{};
    std::string error_;
    std::size_t arguments_ = 0; // arguments looked at so far, to order the faults
    std::size_t errorAt_ = 0;
    std::size_t firstNameAt_ = 0;
    std::vector<std::size_t> tokenAt_; // the argument each token of the parser stands for
};

} // namespace

ParsedOptions ParseReportOptions(std::span<const std::string_view> args) {
    return Parser().Run(args);
}

std::string_view ReportUsage() {
    return "Usage: orvenna-report --mcount M --tests N [--seed S] [--alpha TEXT] [--no-check]\n"
           "                      [--separator C] [--output FILE]\n"
           "Makes one run of N purchases of 5 tickets out of 100 with M winning, as the run\n"
           "button of the window does, checks it by the chi-square criterion, and writes the\n"
           "report that the save button would write.\n"
           "\n"
           "  --mcount M     winning tickets among the 100, 1 to 95\n"
           "  --tests N      purchases to simulate, 0 to 100000\n"
           "  --seed S       seed of the generator, 0 to 4294967295 (default: the clock in\n"
           "                 seconds); the same seed gives the same report everywhere\n"
           "  --alpha TEXT   rejection probability as typed in the window (default: 0, the\n"
           "                 separator, 1)\n"
           "  --no-check     no chi-square check: the report ends after its 27th line\n"
           "  --separator C  decimal separator of the numbers (default: the locale's, from\n"
           "                 LC_ALL, LC_NUMERIC or LANG)\n"
           "  --output FILE  write the report to FILE, which is replaced only once the new\n"
           "                 report is complete (default: standard output)\n"
           "  --help         print this text\n"
           "\n"
           "Usage: orvenna-report --verify FILE...\n"
           "Checks saved reports: each is made again from its M, N, counts and a, and compared\n"
           "line by line. One line per file: consistent, the first line that differs, or why\n"
           "it is not a report.\n"
           "\n"
           "A value may also follow '=' (--seed=42); one that starts with \"--\" must.\n"
           "A message the window would show in a box goes to standard error.\n"
           "Exit status: 0 the report is written, 1 it could not be written, 2 bad arguments.\n"
           "With --verify: 0 every file is consistent, 1 some file differs, 2 some file is not\n"
           "a report or cannot be read, or bad arguments.\n";
}

} // namespace orvenna
