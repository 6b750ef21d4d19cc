/*
 * Turns the command line into WindowOptions, or into the message that says why it is refused.
 * WithoutQtOptions() strips what Qt would take, so the parsing can be done before an application
 * exists; the same parsing also suits the arguments an application has left. One description of
 * the options feeds both the parser and the help text. Nothing is printed and the program is not
 * ended here: the caller acts on the result.
 */
#include "app/startup/WindowOptions.h"

#include "lab/session/CommandValues.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace orvenna {
namespace {

const QString kSeed = QStringLiteral("seed");
const QString kMCount = QStringLiteral("mcount");
const QString kTestCount = QStringLiteral("tests");
const QString kLanguage = QStringLiteral("lang");

// Shared by parsing and usage, so the help lists what the parser accepts. A new option also has to
// be read in ParseWindowOptions(), or it would be accepted and ignored.
void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "The probability-theory lab: a lottery of 100 tickets, M of them winning, of which a "
        "player buys 5."));
    // Qt's own help option would offer --help-all too, which only a parser run by the window's
    // application could answer, and so only with a display.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays help on commandline options.")));
    // Declares -v and --version, looked up later under the name "version".
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        kSeed,
        QStringLiteral("seed the generator with S, 0 to 4294967295, instead of the clock: the "
                       "first run then equals orvenna-report --seed S"),
        QStringLiteral("S")));
    parser.addOption(QCommandLineOption(
        kMCount, QStringLiteral("set M, the winning tickets among the 100, to M (1 to 95)"),
        QStringLiteral("M")));
    parser.addOption(QCommandLineOption(
        kTestCount, QStringLiteral("set N, the purchases to simulate, to N (0 to 100000)"),
        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(
        kLanguage,
        QStringLiteral("the window's language: ru (Russian) or en (English); by default the "
                       "first of them in the desktop's languages, else Russian"),
        QStringLiteral("LANG")));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a saved report to open"),
                                 QStringLiteral("[FILE]"));
}

// The options Qt 6's window application, its platform plugins and Qt Core take off the
// arguments, without their dash.
const QStringList kQtOptionsWithValue = {QStringLiteral("platform"),
                                         QStringLiteral("platformpluginpath"),
                                         QStringLiteral("platformtheme"),
                                         QStringLiteral("plugin"),
                                         QStringLiteral("qwindowgeometry"),
                                         QStringLiteral("geometry"),
                                         QStringLiteral("qwindowtitle"),
                                         QStringLiteral("title"),
                                         QStringLiteral("qwindowicon"),
                                         QStringLiteral("icon"),
                                         QStringLiteral("session"),
                                         QStringLiteral("style"),
                                         QStringLiteral("stylesheet"),
                                         QStringLiteral("display"),
                                         QStringLiteral("name"),
                                         QStringLiteral("visual"),
                                         QStringLiteral("qmljsdebugger")};
// These stand alone, so the argument after one of them is kept.
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("testability"),
                              QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                              QStringLiteral("dograb")};

} // namespace

// Argument 0, the program's name, always stays, as the parser skips the first entry. For example,
// orvenna -platform offscreen --seed 7 leaves orvenna --seed 7.
QStringList WithoutQtOptions(const QStringList& arguments) {
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Qt reads "--style" as "-style", and some of its options take "-style=fusion".
        const bool option = i > 0 && argument.startsWith(QLatin1Char('-'));
        // Drops one or two dashes and whatever follows the first equals sign: "--style=fusion"
        // gives "style".
        const QString name = QStringView(argument)
                                 .mid(argument.startsWith(QLatin1String("--")) ? 2 : 1)
                                 .toString()
                                 .section(QLatin1Char('='), 0, 0);
        const bool valueAfterEquals = argument.contains(QLatin1Char('='));
        // A flag written with a value, such as -reverse=1, is not taken out but left for the
        // parser to judge.
        if (option && kQtFlags.contains(name) && !valueAfterEquals) {
            continue;
        }
        if (option && kQtOptionsWithValue.contains(name)) {
            if (!valueAfterEquals) {
                // The value is skipped unseen, even if it looks like an option. When the option is
                // the last argument, the index passes the end and the loop stops.
                ++i; // its value is the next argument
            }
            continue;
        }
        left.append(argument);
    }
    return left;
}

std::variant<WindowOptions, WindowOptionsError> ParseWindowOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    // parse() only reports, where process() would print and exit. The result is looked at after
    // help and version, so --help beside an unknown option still gives the help; with both help
    // and version, help wins.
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
    // Each valued option once, read as orvenna-report reads it.
    const auto take = [&parser](const QString& name, auto read,
                                auto& target) -> std::optional<WindowOptionsError> {
        // An option not given leaves its field at its initial value.
        if (!parser.isSet(name)) {
            return std::nullopt;
        }
        const QStringList values = parser.values(name);
        // The parser's value() would quietly return the last of several, so the whole list is
        // fetched and a repeat is refused.
        if (values.size() > 1) {
            return WindowOptionsError{
                QStringLiteral("option --%1 is given more than once").arg(name)};
        }
        const auto value = read("--" + name.toStdString(), values.constFirst().toStdString());
        if (const auto* error = std::get_if<ValueError>(&value)) {
            return WindowOptionsError{QString::fromStdString(error->message)};
        }
        // ValueError is ruled out above, so the first alternative holds the value. A reader passed
        // to this lambda must therefore list its value type first in its variant.
        target = std::get<0>(value);
        return std::nullopt;
    };
    // The first error ends the parsing. With several bad values, the one reported follows the
    // order of these checks, not the order on the command line.
    if (auto error = take(kSeed, ReadSeedOption, options.seed)) {
        return *error;
    }
    if (auto error = take(kMCount, ReadMCountOption, options.mCount)) {
        return *error;
    }
    if (auto error = take(kTestCount, ReadTestCountOption, options.testCount)) {
        return *error;
    }
    // Handled apart from the others because LanguageNamed() signals an unknown name by an empty
    // result instead of a ValueError, so the message is made here.
    if (parser.isSet(kLanguage)) {
        const QStringList languages = parser.values(kLanguage);
        if (languages.size() > 1) {
            return WindowOptionsError{QStringLiteral("option --lang is given more than once")};
        }
        options.language = LanguageNamed(languages.constFirst());
        if (!options.language) {
            return WindowOptionsError{
                QStringLiteral("--lang must be ru or en, not ") +
                QString::fromStdString(Quoted(languages.constFirst().toStdString()))};
        }
    }
    // Checked last, so a bad option value is reported before a surplus file. Given a.ORV b.ORV,
    // the message names b.ORV, the first one too many.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return WindowOptionsError{QStringLiteral("unexpected argument ") +
                                  QString::fromStdString(Quoted(files.at(1).toStdString()))};
    }
    if (!files.isEmpty()) {
        // Only the name is taken; whether the file exists or can be read shows when it is opened.
        options.file = files.constFirst();
    }
    return options;
}

// Nothing is parsed here: the text comes from the descriptions alone. The usage line takes the
// program's name from the application object, so one should exist by the time of the call.
QString WindowUsage() {
    QCommandLineParser parser;
    DescribeOptions(parser);
    return parser.helpText();
}

} // namespace orvenna
