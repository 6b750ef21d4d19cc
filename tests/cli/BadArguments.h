/*
 * Builds a table of refused command lines, each paired with the exact error text expected for it.
 * A parameterised test hands the arguments of one entry to the option parser and compares the
 * message it gets back with the entry's own. The texts that several entries share are held as
 * prefixes, and an entry adds the refused value in quotes. A small helper puts an output option at
 * the end of most argument lists, so an entry's real command line is often longer than what is
 * written in its row. Some entries hold several faults at once and so fix which of them is
 * reported.
 */
#pragma once

#include <string>
#include <vector>

namespace orvenna::testing_support {

// Arguments that orvenna-report refuses, with the one line it refuses them with. Most of them
// name an output file, so that the program tests can see that nothing is written.
struct BadArguments {
    // Becomes part of the googletest test name, so it must be unique in the table and made of
    // letters, digits and underscores only.
    const char* name;
    // The arguments in command-line order, without the program name. An element may be empty text
    // or hold blanks and line ends, since no shell splits or strips it here.
    std::vector<std::string> args;
    // Compared for equality, so a change of one character in the parser's wording breaks the
    // entry. It has no line end of its own: a line end inside a refused value is written as a
    // backslash and a letter.
    std::string message;
};

// Marked inline because the header may be included by several test sources of one program, and a
// plain definition would then clash at link time. A call builds a new table, so a caller may
// change its copy freely.
inline std::vector<BadArguments> AllBadArguments() {
    // The entries 0 and 96 stand one step outside the range on either side. The others fail by
    // their form: a sign, a fraction, a leading blank, no text at all. 184467440737095516160 is
    // ten times 2 to the power 64, so it fits no 64-bit integer, yet it must get this same message
    // with all its digits quoted.
    const std::string mRange = "--mcount must be a whole number from 1 to 95, not ";
    // Zero belongs to this range, unlike that of --mcount, so the nearest refused values are -1
    // and 100001.
    const std::string nRange = "--tests must be a whole number from 0 to 100000, not ";
    // 4294967295 is the largest unsigned 32-bit number. The entry with 4294967296 matters because
    // cutting that value to 32 bits would give 0, which is a valid seed. The prefix also serves
    // the --assign entry with a bad seed, as the rule for the seed is the same there.
    const std::string seedRange = "--seed must be a whole number from 0 to 4294967295, not ";
    // One character does not mean one byte. The entry with the lone byte D9 is refused because
    // that byte only begins a two-byte UTF-8 character, and the message repeats it as it came. A
    // line feed is quoted as a backslash and n instead, which keeps the message on one line.
    const std::string badSeparator = "--separator must be one character other than a digit, a "
                                     "sign, e, E, a blank or a control character, not ";
    // The refused neighbours of this range are 0 and 10001; 2.5 and a word check that nothing but
    // a whole number passes.
    const std::string repeatRange = "--repeat must be a whole number from 1 to 10000, not ";
    // Option and value are two separate arguments, so whatever stands just before them must not be
    // an option still waiting for its value.
    const std::vector<std::string> out = {"--output", "report.ORV"};
    // Takes its list by value and extends that copy. For example, the four arguments --mcount 0
    // --tests 100 become six, ending in --output report.ORV. Some entries need this addition for
    // their fault: RepeatedOutput gets its second --output from here, and VerifyWithRunOptions the
    // option that --verify refuses. The reference to the shared list is valid only inside this
    // function, where the lambda is used.
    const auto with = [&out](std::vector<std::string> args) {
        args.insert(args.end(), out.begin(), out.end());
        return args;
    };
    // Rows without the helper spell out their arguments because the addition would change the
    // case. In ValueMissingAtTheEnd an appended --output would be taken as the value of --tests,
    // so the output option stands first there. In ValueMissingBeforeAnOption, --mcount takes the
    // text --tests as its value and 100 is left over as a stray argument; the bad value is
    // reported, as values are judged before strays.
    return {
        {"MCountZero", with({"--mcount", "0", "--tests", "100"}), mRange + "'0'"},
        {"MCountAboveRange", with({"--mcount", "96", "--tests", "100"}), mRange + "'96'"},
        {"MCountNegative", with({"--mcount", "-5", "--tests", "100"}), mRange + "'-5'"},
        {"MCountWithPlus", with({"--mcount", "+7", "--tests", "100"}), mRange + "'+7'"},
        {"MCountFraction", with({"--mcount", "7.5", "--tests", "100"}), mRange + "'7.5'"},
        {"MCountLeadingBlank", with({"--mcount= 7", "--tests", "100"}), mRange + "' 7'"},
        {"MCountEmpty", with({"--mcount=", "--tests", "100"}), mRange + "''"},
        {"MCountBeyondAnyInteger", with({"--mcount", "184467440737095516160", "--tests", "1"}),
         mRange + "'184467440737095516160'"},
        {"MCountWithLineEnd", with({"--mcount", "7\r\n", "--tests", "100"}), mRange + "'7\\r\\n'"},
        {"TestsAboveRange", with({"--mcount", "7", "--tests", "100001"}), nRange + "'100001'"},
        {"TestsNegative", with({"--mcount", "7", "--tests", "-1"}), nRange + "'-1'"},
        {"TestsNotANumber", with({"--mcount", "7", "--tests", "abc"}), nRange + "'abc'"},
        {"SeedNegative", with({"--mcount", "7", "--tests", "1", "--seed", "-1"}),
         seedRange + "'-1'"},
        {"SeedOneAbove32Bits", with({"--mcount", "7", "--tests", "1", "--seed", "4294967296"}),
         seedRange + "'4294967296'"},
        {"SeedHexadecimal", with({"--mcount", "7", "--tests", "1", "--seed", "0x10"}),
         seedRange + "'0x10'"},
        {"SeedWithPlus", with({"--mcount", "7", "--tests", "1", "--seed", "+1"}),
         seedRange + "'+1'"},
        {"SeedWithExponent", with({"--mcount", "7", "--tests", "1", "--seed", "1e3"}),
         seedRange + "'1e3'"},
        {"RepeatZero", with({"--mcount", "7", "--tests", "1", "--repeat", "0"}),
         repeatRange + "'0'"},
        {"RepeatAboveRange", with({"--mcount", "7", "--tests", "1", "--repeat", "10001"}),
         repeatRange + "'10001'"},
        {"RepeatFraction", with({"--mcount", "7", "--tests", "1", "--repeat", "2.5"}),
         repeatRange + "'2.5'"},
        {"RepeatNotANumber", with({"--mcount", "7", "--tests", "1", "--repeat", "many"}),
         repeatRange + "'many'"},
        // How many draws there are to print depends on --tests, wherever it stands.
        {"DrawsBeyondTheRun", with({"--draws", "101", "--mcount", "7", "--tests", "100"}),
         "--draws must be a whole number from 0 to 100, not '101'"},
        {"DrawsNegative", with({"--mcount", "7", "--tests", "100", "--draws", "-1"}),
         "--draws must be a whole number from 0 to 100, not '-1'"},
        {"DrawsWithJson", with({"--mcount", "7", "--tests", "100", "--draws", "5", "--json"}),
         "option --draws prints lines, not JSON: it cannot stand beside --json"},
        {"TrueMCountWithoutJson", with({"--mcount", "7", "--tests", "100", "--true-mcount", "8"}),
         "option --true-mcount answers in JSON: it needs --json"},
        {"TrueMCountZero",
         with({"--mcount", "7", "--tests", "100", "--json", "--true-mcount", "0"}),
         "--true-mcount must be a whole number from 1 to 95, not '0'"},
        {"TrueMCountAboveRange",
         with({"--mcount", "7", "--tests", "100", "--json", "--true-mcount", "96"}),
         "--true-mcount must be a whole number from 1 to 95, not '96'"},
        {"UnknownOption", with({"--mcount", "7", "--tests", "1", "--colour", "red"}),
         "unknown option '--colour'"},
        {"UnknownOptionWithValue", with({"--mcount", "7", "--tests", "1", "--colour=red"}),
         "unknown option '--colour'"},
        {"ShortOption", with({"-m", "7", "--tests", "1"}), "unknown option '-m'"},
        {"StrayArgument", with({"--mcount", "7", "--tests", "1", "extra"}),
         "unexpected argument 'extra'"},
        {"RepeatedMCount", with({"--mcount", "7", "--mcount", "7", "--tests", "1"}),
         "option --mcount is given more than once"},
        {"RepeatedNoCheck", with({"--mcount", "7", "--tests", "1", "--no-check", "--no-check"}),
         "option --no-check is given more than once"},
        {"RepeatedOutput", with({"--mcount", "7", "--tests", "1", "--output", "other.ORV"}),
         "option --output is given more than once"},
        {"FlagWithValue", with({"--mcount", "7", "--tests", "1", "--no-check=yes"}),
         "unexpected value after '--no-check'"},
        {"ValueMissingAtTheEnd",
         {"--output", "report.ORV", "--mcount", "7", "--tests"},
         "missing value after '--tests'"},
        // The next argument is the value, whatever it is.
        {"ValueMissingBeforeAnOption", with({"--mcount", "--tests", "100"}), mRange + "'--tests'"},
        {"HelpInPlaceOfAValue", with({"--mcount", "--help", "--tests", "100"}),
         mRange + "'--help'"},
        {"MCountMissing", with({"--tests", "100"}), "option --mcount is required"},
        {"TestsMissing", with({"--mcount", "7"}), "option --tests is required"},
        {"NoArguments", {}, "option --mcount is required"},
        {"OutputEmpty",
         {"--mcount", "7", "--tests", "1", "--output="},
         "--output needs a file name"},
        {"SeparatorTwoCharacters", with({"--mcount", "7", "--tests", "1", "--separator", ",,"}),
         badSeparator + "',,'"},
        {"SeparatorDigit", with({"--mcount", "7", "--tests", "1", "--separator", "5"}),
         badSeparator + "'5'"},
        {"SeparatorMinus", with({"--mcount", "7", "--tests", "1", "--separator", "-"}),
         badSeparator + "'-'"},
        {"SeparatorExponentMark", with({"--mcount", "7", "--tests", "1", "--separator", "E"}),
         badSeparator + "'E'"},
        {"SeparatorBlank", with({"--mcount", "7", "--tests", "1", "--separator= "}),
         badSeparator + "' '"},
        {"SeparatorLineFeed", with({"--mcount", "7", "--tests", "1", "--separator", "\n"}),
         badSeparator + "'\\n'"},
        {"SeparatorEmpty", with({"--mcount", "7", "--tests", "1", "--separator="}),
         badSeparator + "''"},
        {"SeparatorCutUtf8", with({"--mcount", "7", "--tests", "1", "--separator", "\xD9"}),
         badSeparator + "'\xD9'"},
        // An option the parser does not know comes first, then the values in the order of
        // --help, then stray arguments, then what is missing.
        {"UnknownOptionBeforeBadValues", with({"--mcount", "0", "--tests", "abc", "--colour"}),
         "unknown option '--colour'"},
        {"ValuesInTheOrderOfTheHelp", with({"--tests", "abc", "--mcount", "0"}), mRange + "'0'"},
        {"BadValueBeforeAStrayArgument", with({"extra", "--mcount", "0", "--tests", "1"}),
         mRange + "'0'"},
        {"FaultBeforeAStrayArgument", with({"--mcount", "0", "extra", "--tests", "1"}),
         mRange + "'0'"},
        {"AssignWithARunsOption", with({"--assign", "roster.csv", "--mcount", "7"}),
         "option --assign takes --seed and --output only, not --mcount"},
        {"AssignWithVerify", with({"--assign", "roster.csv", "--verify", "a.ORV"}),
         "option --assign cannot stand beside --verify"},
        {"AssignWithAFile", with({"--assign", "roster.csv", "a.ORV"}),
         "unexpected argument 'a.ORV'"},
        {"AssignWithBadSeed", with({"--assign", "roster.csv", "--seed", "-1"}), seedRange + "'-1'"},
        {"VerifyWithRunOptions", with({"--verify", "a.ORV"}),
         "option --verify takes report names only, not --output"},
        {"VerifyWithoutFiles",
         {"--verify"},
         "option --verify needs the name of at least one report"},
        {"VerifyTwiceWithAFault", with({"--verify", "a.ORV", "--verify"}),
         "option --verify is given more than once"},
        {"FormatUnknown",
         {"--verify", "a.ORV", "--format", "csv"},
         "option --format must be lines, tsv or json, not 'csv'"},
        {"FormatTwice",
         {"--verify", "a.ORV", "--format", "tsv", "--format=json"},
         "option --format is given more than once"},
        {"ExpectTwice",
         {"--verify", "a.ORV", "--expect", "a.csv", "--expect", "b.csv"},
         "option --expect is given more than once"},
        {"ExpectWithoutVerify", with({"--mcount", "7", "--tests", "100", "--expect", "a.csv"}),
         "option --expect goes with --verify only"},
        {"FormatWithoutVerify", with({"--mcount", "7", "--tests", "100", "--format", "tsv"}),
         "option --format goes with --verify only"},
        {"SheetEmpty", with({"--mcount", "7", "--tests", "100", "--sheet="}),
         "--sheet needs a file name"},
        {"NameWithoutSheet", with({"--mcount", "7", "--tests", "100", "--name", "Ann"}),
         "option --name goes with --sheet only"},
        {"DateWithoutSheet", with({"--mcount", "7", "--tests", "100", "--date", "2026-03-07"}),
         "option --date goes with --sheet only"},
        {"SheetLanguageUnknown",
         with({"--mcount", "7", "--tests", "100", "--sheet", "s.pdf", "--lang", "de"}),
         "--lang must be ru or en, not 'de'"},
        {"SheetPaperUnknown",
         with({"--mcount", "7", "--tests", "100", "--sheet", "s.pdf", "--paper", "A5"}),
         "--paper must be A4 or letter, not 'A5'"},
        {"SheetDateNotADay",
         with({"--mcount", "7", "--tests", "100", "--sheet", "s.pdf", "--date", "2026-02-29"}),
         "--date must be a day as YYYY-MM-DD, not '2026-02-29'"},
    };
}

} // namespace orvenna::testing_support
