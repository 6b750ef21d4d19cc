// Fuzzes FormatReport: the report has 27 lines, or 34 after a test, each ended by CR LF and
// holding no other CR or LF; its fixed lines are the fixed texts; and reading the lines back
// gives every copied text unchanged at its place, M, N and the gauge in plain decimal.
//
// Copied texts with CR or LF would make lines of their own, which the window never shows, so
// those bytes are taken out. Texts without a bar are read back by splitting the table rows at
// their bars; texts with one are read back by their lengths.

#include "report/FormatReport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using orvenna::ExperimentState;
using orvenna::ReportTexts;

// Aborting makes libFuzzer stop and keep the input as a crash. The line is a view without an
// ending zero, so its length is passed as the precision; a zero byte inside it still cuts the
// printed text short.
[[noreturn]] void Fail(const std::string& what, std::size_t lineNumber, std::string_view line) {
    std::fprintf(stderr, "fuzz_format_report: %s\n  line %zu: [%.*s]\n", what.c_str(), lineNumber,
                 static_cast<int>(line.size()), line.data());
    std::abort();
}

// Takes at most 24 bytes before the removal, so the result can be empty, longer than the 8
// characters of a count cell, or hold bars and zero bytes.
std::string CopiedText(FuzzedDataProvider& input) {
    std::string text = input.ConsumeRandomLengthString(24);
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// The lines of the report without their CR LF, or a failure where a line end is anything else.
std::vector<std::string_view> SplitLines(std::string_view report) {
    // The views point into the caller's report, which must outlive them. An empty report gives no
    // lines.
    std::vector<std::string_view> lines;
    while (!report.empty()) {
        const std::size_t end = report.find("\r\n");
        if (end == std::string_view::npos) {
            Fail("bytes after the last CR LF", lines.size() + 1, report);
        }
        const std::string_view line = report.substr(0, end);
        // The search above finds only whole pairs, so a lone CR or LF ends up inside the piece
        // before the next pair. For "a\r\r\n" the pair is found at 2 and the line is "a\r", which
        // fails here.
        if (line.find_first_of("\r\n") != std::string_view::npos) {
            Fail("CR or LF inside a line", lines.size() + 1, line);
        }
        lines.push_back(line);
        report.remove_prefix(end + 2);
    }
    return lines;
}

// A decimal integer as the report must write it: optional "-", no leading zeros, no blanks.
bool IsPlainDecimal(std::string_view text, long long expected) {
    long long value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a minus but neither a plus nor leading blanks, and it stops at the first
    // byte that is no digit. Requiring stop to be the end therefore refuses "12 " and "1,000", and
    // an overflow comes back as an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value != expected) {
        return false;
    }
    // from_chars also reads "007" as 7 and "-0" as 0, so the spelling needs a check of its own:
    // "007" fails on its first digit, and "-0" passes the digit test as "0" but is refused by the
    // last condition.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    return !digits.empty() && (digits == "0" || digits[0] != '0') && text != "-0";
}

// Reads one line from left to right: fixed pieces must match, copied texts are taken by length.
class LineReader {
public:
    LineReader(std::string_view line, std::size_t number) : line_(line), number_(number) {}

    void Expect(std::string_view piece) {
        if (!rest().starts_with(piece)) {
            Fail("expected [" + std::string(piece) + "] at column " + std::to_string(pos_ + 1),
                 number_, line_);
        }
        // The position moves only after a match, here and in ExpectText, so it never passes the
        // end of the line and the substr in rest() cannot throw.
        pos_ += piece.size();
    }

    void ExpectText(const std::string& text) {
        // substr gives fewer bytes when the line is too short, and the comparison then fails. An
        // empty text matches anywhere and moves nothing.
        if (rest().substr(0, text.size()) != text) {
            Fail("copied text [" + text + "] not found unchanged at column " +
                     std::to_string(pos_ + 1),
                 number_, line_);
        }
        pos_ += text.size();
    }

    void ExpectEnd() {
        if (!rest().empty()) {
            Fail("unexpected bytes at the end", number_, line_);
        }
    }

    std::string_view rest() const { return line_.substr(pos_); }

private:
    std::string_view line_;
    // Counted from 1 and used only in failure messages.
    std::size_t number_;
    std::size_t pos_ = 0;
};

constexpr std::size_t kCountWidth = 8;

// The pieces of `text` before each bar, and what follows the last bar.
struct BarSplit {
    std::vector<std::string_view> fields;
    std::string_view rest;
};

// Splitting " x | y | " gives the fields " x " and " y " and the rest " ". Two bars side by side
// give an empty field, and a text without bars gives no fields and is all rest.
BarSplit SplitAtBars(std::string_view text) {
    BarSplit split;
    std::size_t start = 0;
    for (std::size_t bar = text.find('|'); bar != std::string_view::npos;
         bar = text.find('|', start)) {
        split.fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    split.rest = text.substr(start);
    return split;
}

// A table row: `label` ends with its last bar; then each cell is " text | " (the count row
// fills its texts with blanks up to 8 characters).
template <std::size_t Count>
void CheckRow(std::string_view line, std::size_t number, std::string_view label,
              const std::array<std::string, Count>& texts, bool filled, bool barsInTexts) {
    if (!line.starts_with(label)) {
        Fail("row label", number, line);
    }
    // The label has to go before the split: one such as "|P(i)-P*(i)|:|" has three bars of its
    // own, which would be counted as cells.
    const std::string_view cells = line.substr(label.size());
    if (barsInTexts) {
        LineReader reader(cells, number);
        for (const std::string& text : texts) {
            reader.Expect(" ");
            reader.ExpectText(text);
            if (filled) {
                // A text of 3 characters is followed by 5 blanks, one of 10 by none. Without the
                // min, 8 - 10 would wrap round to a huge unsigned count.
                reader.Expect(std::string(kCountWidth - std::min(kCountWidth, text.size()), ' '));
            }
            reader.Expect(" |");
        }
        // Each cell brings its own leading blank, so after the last bar one blank is left over:
        // two texts x and y make " x | y | ".
        reader.Expect(" ");
        reader.ExpectEnd();
        return;
    }
    // No text holds a bar: the bars alone mark the cells.
    const auto [fields, rest] = SplitAtBars(cells);
    if (fields.size() != Count || rest != " ") {
        Fail("wrong number of cells, or not one blank after the last bar", number, line);
    }
    for (std::size_t i = 0; i < Count; ++i) {
        const std::string_view field = fields[i];
        // An empty text in an unfilled cell still leaves two blanks. The size is tested first
        // because front() needs a byte, and because a single blank would otherwise pass as both
        // the front and the back.
        if (field.size() < 2 || field.front() != ' ' || field.back() != ' ') {
            Fail("cell " + std::to_string(i + 1) + " not framed by blanks", number, line);
        }
        // Only one blank is taken from each side, so blanks that belong to the copied text stay
        // and are compared.
        const std::string_view inner = field.substr(1, field.size() - 2);
        if (!filled) {
            if (inner != texts[i]) {
                Fail("cell " + std::to_string(i + 1) + " is not [" + texts[i] + "]", number, line);
            }
            continue;
        }
        // The min keeps the start within the cell when it is shorter than its text, where substr
        // would throw instead of letting the check below report it. For the text "12" the cell
        // must be 8 long, with 6 blanks as the fill.
        const std::string_view fill = inner.substr(std::min(inner.size(), texts[i].size()));
        if (!inner.starts_with(texts[i]) ||
            inner.size() != std::max(kCountWidth, texts[i].size()) ||
            fill.find_first_not_of(' ') != std::string_view::npos) {
            Fail("count cell " + std::to_string(i + 1) + " is not [" + texts[i] +
                     "] filled with blanks to 8",
                 number, line);
        }
    }
}

// "prefix" text ";"
void CheckTextLine(std::string_view line, std::size_t number, std::string_view prefix,
                   const std::string& text) {
    LineReader reader(line, number);
    reader.Expect(prefix);
    // Taken by length, so a semicolon or bar inside the text is not mistaken for the end of the
    // line.
    reader.ExpectText(text);
    reader.Expect(";");
    reader.ExpectEnd();
}

void CheckStatLine(std::string_view line, std::size_t number,
                   const std::array<std::string, 6>& texts, bool barsInTexts) {
    // After each text: " | ", and four blanks before the bar after the two differences.
    static constexpr std::array<std::string_view, 6> kAfter = {" | ", " | ", "    | ",
                                                               " | ", " | ", "    |"};
    if (barsInTexts) {
        LineReader reader(line, number);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            reader.ExpectText(texts[i]);
            reader.Expect(kAfter[i]);
        }
        reader.ExpectEnd();
        return;
    }
    const auto [fields, rest] = SplitAtBars(line);
    // Nothing may follow the sixth bar here, unlike the table rows, which end with a blank.
    if (fields.size() != texts.size() || !rest.empty()) {
        Fail("the statistics line has not six bars, or does not end with one", number, line);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // each field: a blank before the text (none before the first), the fill after it
        const std::string before = i == 0 ? "" : " ";
        // The blank after a bar in kAfter belongs to the next field, so only the part before the
        // bar counts as fill. The third text "ab" must give the field " ab" followed by four
        // blanks.
        const std::string_view fill = kAfter[i].substr(0, kAfter[i].find('|'));
        const std::string expected = before + texts[i] + std::string(fill);
        if (fields[i] != expected) {
            Fail("statistics cell " + std::to_string(i + 1) + " is not [" + texts[i] + "]", number,
                 line);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The provider takes numbers from the end of the data and strings from the front. When the
    // data runs out the strings are empty and the gauge is 0, so even an empty input makes a
    // report. Reordering the calls below changes what saved inputs mean.
    FuzzedDataProvider input(data, size);
    ExperimentState state;
    state.ExpDone = true;
    state.ChkDone = input.ConsumeBool();
    state.HypReceived = input.ConsumeBool();
    // The whole 32-bit range is drawn, negative values included, which is why IsPlainDecimal
    // allows a minus.
    state.MCount = input.ConsumeIntegral<std::int32_t>();
    state.TestCount = input.ConsumeIntegral<std::int32_t>();
    ReportTexts texts;
    texts.gaugeProgress = input.ConsumeIntegralInRange(0, 100);

    // Pointers to the copied texts, so that one loop fills them; texts must stay in place until
    // then.
    std::vector<std::string*> all;
    for (auto& row : texts.run.expRes) {
        for (std::string& cell : row) {
            all.push_back(&cell);
        }
    }
    for (auto& row : texts.run.distrRes) {
        for (std::string& cell : row) {
            all.push_back(&cell);
        }
    }
    for (std::string& cell : texts.run.statVals) {
        all.push_back(&cell);
    }
    for (std::string* text : {&texts.run.maxFreqDif, &texts.run.maxDistrDif, &texts.rejectProb,
                              &texts.expR0, &texts.probRecv}) {
        all.push_back(text);
    }
    // One flag for the whole report: a bar in a single text switches each table row and the
    // statistics line to reading by length.
    bool barsInTexts = false;
    for (std::string* text : all) {
        *text = CopiedText(input);
        barsInTexts = barsInTexts || text->find('|') != std::string::npos;
    }

    const std::string report = orvenna::FormatReport(state, texts);
    const std::vector<std::string_view> lines = SplitLines(report);
    const std::size_t expectedCount = state.ChkDone ? 34 : 27;
    // The count must be settled before the lookups below, which index the lines without a range
    // check.
    if (lines.size() != expectedCount) {
        Fail(std::to_string(lines.size()) + " lines instead of " + std::to_string(expectedCount),
             lines.size(), lines.empty() ? std::string_view() : lines.back());
    }
    const auto line = [&](std::size_t number) { return lines[number - 1]; };

    struct FixedLine {
        std::size_t number;
        std::string_view text;
    };
    // Together with the 12 lines that carry values (2, 3, 8 to 11, 16 to 18, 23, 25 and 26) these
    // make up the 27 lines.
    static constexpr std::array<FixedLine, 15> kFixed = {{
        {1, "Task and Experemental Parametrs:"},
        {4, ""},
        {5, "Table of Random Value Probabilities:"},
        {6, "y(i):        |    0     |    1     |    2     |    3     |    4     |    5     |"},
        {7, "-------------|----------|----------|----------|----------|----------|----------|"},
        {12, ""},
        {13, "Table of Distribution Functions:"},
        {14, "(y,y+1]      | (-%,0] | (0, 1] | (1, 2] | (2, 3] | (3, 4] | (4, 5] | (5,+%) |"},
        {15, "-------------|--------|--------|--------|--------|--------|--------|--------|"},
        {19, ""},
        {20, "Table of Mat.Waiting and Dispersion Values:"},
        {21, "   M(y)   |   M*(y)   | |M(y)-M*(y)| |   D(y)    |   D*(y)   | |D(y)-D*(y)| |"},
        {22, "----------|-----------|--------------|-----------|-----------|--------------|"},
        {24, ""},
        {27, ""},
    }};
    for (const FixedLine& fixed : kFixed) {
        if (line(fixed.number) != fixed.text) {
            Fail("fixed line changed", fixed.number, line(fixed.number));
        }
    }

    {
        LineReader reader(line(2), 2);
        reader.Expect("  * Win tickets count: ");
        const std::string_view rest = reader.rest();
        // " of 100; " is 9 bytes long. ends_with runs first, so the subtraction cannot go below
        // zero, and whatever is left must be the number alone.
        if (!rest.ends_with(" of 100; ") ||
            !IsPlainDecimal(rest.substr(0, rest.size() - 9), state.MCount)) {
            Fail("M is not " + std::to_string(state.MCount) + " in plain decimal", 2, line(2));
        }
    }
    {
        LineReader reader(line(3), 3);
        reader.Expect("  * A Number of tests: ");
        const std::string_view rest = reader.rest();
        if (!rest.ends_with("; ") ||
            !IsPlainDecimal(rest.substr(0, rest.size() - 2), state.TestCount)) {
            Fail("N is not " + std::to_string(state.TestCount) + " in plain decimal", 3, line(3));
        }
    }

    const auto& run = texts.run;
    // The only row whose cells are filled with blanks to 8.
    CheckRow(line(8), 8, "n(i):        |", run.expRes[0], true, barsInTexts);
    CheckRow(line(9), 9, "P*(i):       |", run.expRes[1], false, barsInTexts);
    CheckRow(line(10), 10, "P(i):        |", run.expRes[2], false, barsInTexts);
    CheckRow(line(11), 11, "|P(i)-P*(i)|:|", run.expRes[3], false, barsInTexts);
    CheckRow(line(16), 16, "F(i):        |", run.distrRes[0], false, barsInTexts);
    CheckRow(line(17), 17, "F*(i):       |", run.distrRes[1], false, barsInTexts);
    CheckRow(line(18), 18, "|F(y)-F*(y)|:|", run.distrRes[2], false, barsInTexts);
    CheckStatLine(line(23), 23, run.statVals, barsInTexts);
    CheckTextLine(line(25), 25, "A = max |P(i)-P*(i)| = ", run.maxFreqDif);
    CheckTextLine(line(26), 26, "B = max |F(y)-F*(y)| = ", run.maxDistrDif);

    if (!state.ChkDone) {
        return 0;
    }
    if (line(28) != "Checking hypothesis about gyper-geometry distribution with Hi-square crete:") {
        Fail("fixed line changed", 28, line(28));
    }
    CheckTextLine(line(29), 29, "Probability of Rejecting Hypothesis - a = ", texts.rejectProb);
    if (line(30) != "Number of Freedom Degrees ----------- r = 5;") {
        Fail("fixed line changed", 30, line(30));
    }
    CheckTextLine(line(31), 31, "Observed Crete Value ---------------- R0 = ", texts.expR0);
    {
        LineReader reader(line(32), 32);
        reader.Expect("Hypothesis Recive Probability ------- P0 = ");
        // The text is passed by length first, since it may itself hold " (" or "%);". Only then is
        // the gauge cut out between the bracket and the 3 closing bytes.
        reader.ExpectText(texts.probRecv);
        reader.Expect(" (");
        const std::string_view rest = reader.rest();
        if (!rest.ends_with("%);") ||
            !IsPlainDecimal(rest.substr(0, rest.size() - 3), texts.gaugeProgress)) {
            Fail("gauge is not " + std::to_string(texts.gaugeProgress) + " in plain decimal", 32,
                 line(32));
        }
    }
    // HypReceived is drawn apart from the gauge and the texts, so the conclusion must follow the
    // flag even where the numbers beside it would suggest the other answer.
    const std::string_view conclusion = state.HypReceived ? "CONCLUSION: Hypothesis is RECEIVED;"
                                                          : "CONCLUSION: Hypothesis is REJECTED;";
    if (line(33) != conclusion) {
        Fail("conclusion does not follow HypReceived", 33, line(33));
    }
    if (!line(34).empty()) {
        Fail("the last line is not empty", 34, line(34));
    }
    return 0;
}
