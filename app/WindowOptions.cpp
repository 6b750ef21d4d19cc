/*
 * Turns the window's command line into either a WindowOptions value or one error message. Parsing
 * and the usage text both build their parser through DescribeOptions, so an option declared there
 * is accepted and also listed in the help. Help comes first, then version, then the parser's own
 * errors, then the checks of seed, language and file; the first that applies ends the work.
 */
#include "WindowOptions.h"

#include "CommandValues.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace orvenna {
namespace {

const QString kSeed = QStringLiteral("seed");
const QString kLanguage = QStringLiteral("lang");

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "The probability-theory lab: a lottery of 100 tickets, M of them winning, of which a "
        "player buys 5."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kSeed,
        QStringLiteral("seed the generator with S, 0 to 4294967295, instead of the clock: the "
                       "first run then equals orvenna-report --seed S"),
        QStringLiteral("S")));
    parser.addOption(QCommandLineOption(
        kLanguage,
        QStringLiteral("the window's language: ru (Russian) or en (English); by default the "
                       "first of them in the desktop's languages, else Russian"),
        QStringLiteral("LANG")));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a saved report to open"),
                                 QStringLiteral("[FILE]"));
}

} // namespace

std::variant<WindowOptions, WindowOptionsError> ParseWindowOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    // parse() only reports failure, where process() would print a message and exit. It takes the
    // first argument as the program's name and skips it. The result is held back until help and
    // version are examined, so "--help --bogus" still shows the help.
    const bool parsed = parser.parse(arguments);
    WindowOptions options;
    if (parser.isSet(QStringLiteral("help"))) {
        options.help = true;
        return options;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        options.version = true;
        return options;
    }
    if (!parsed) {
        return WindowOptionsError{parser.errorText()};
    }
    if (parser.isSet(kSeed)) {
        // values() keeps every occurrence, while value() would quietly return the last, so "--seed
        // 1 --seed 2" can be refused here.
        const QStringList seeds = parser.values(kSeed);
        if (seeds.size() > 1) {
            return WindowOptionsError{QStringLiteral("option --seed is given more than once")};
        }
        const auto seed = ReadSeedOption("--seed", seeds.constFirst().toStdString());
        if (const auto* error = std::get_if<ValueError>(&seed)) {
            return WindowOptionsError{QString::fromStdString(error->message)};
        }
        // The error alternative has already returned, so std::get finds the number.
        options.seed = std::get<std::uint32_t>(seed);
    }
    if (parser.isSet(kLanguage)) {
        const QStringList languages = parser.values(kLanguage);
        if (languages.size() > 1) {
            return WindowOptionsError{QStringLiteral("option --lang is given more than once")};
        }
        options.language = LanguageNamed(languages.constFirst());
        // An empty result here means the name was not recognised. Without --lang this block is
        // skipped and the field keeps its initial state.
        if (!options.language) {
            return WindowOptionsError{
                QStringLiteral("--lang must be ru or en, not ") +
                QString::fromStdString(Quoted(languages.constFirst().toStdString()))};
        }
    }
    const QStringList files = parser.positionalArguments();
    // At most one file is accepted. For "a b" the message quotes b, the first argument too many.
    if (files.size() > 1) {
        return WindowOptionsError{QStringLiteral("unexpected argument ") +
                                  QString::fromStdString(Quoted(files.at(1).toStdString()))};
    }
    if (!files.isEmpty()) {
        options.file = files.constFirst();
    }
    return options;
}

QString WindowUsage() {
    QCommandLineParser parser;
    DescribeOptions(parser);
    return parser.helpText();
}

} // namespace orvenna
