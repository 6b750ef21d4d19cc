/*
 * Builds the lab sheet of one session as data: rows of columns, columns of blocks, and blocks of
 * texts, fields, tables and a chart. SheetOf first asks the session for its report and stops when
 * there is none, so the row builders below it can count on a run having been made. Captions stay
 * as translatable texts, while results are the strings the session already holds. The rest chooses
 * the paper from a name or a locale's region and reads the date and paper options, answering bad
 * text with a ValueError.
 */
#include "lab/sheet/LabSheet.h"

#include "lab/session/LabSession.h"
#include "lab/texts/ControlNames.h"
#include "lab/texts/LabCaptions.h"
#include "lab/views/DetailsView.h"
#include "model/text/Translatable.h"
#include "report/Fingerprint.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orvenna {
namespace {

// The regions whose custom is Letter, as the Unicode locale data lists them.
constexpr std::array<std::string_view, 13> kLetterRegions = {
    "BZ", "CA", "CL", "CO", "CR", "GT", "MX", "NI", "PA", "PH", "PR", "SV", "US"};

LabText Plain(std::string text) {
    return LabText::Plain(std::move(text));
}

// A caption the window's control is known by, without its colon.
LabText NameOf(std::string_view control) {
    return {ControlNameOf(control)};
}

// A day or month of one or two digits, as two. Built by appending rather than by "0" + text,
// which GCC 12 at -O3 warns of as an overlapping copy that cannot happen.
std::string TwoDigits(int value) {
    // 7 becomes "07" and 12 stays "12".
    std::string text = value < 10 ? "0" : "";
    text += std::to_string(value);
    return text;
}

// The arguments are numbered year, month, day, so the source text puts the day first. A
// translation may move the placeholders but must keep their numbers, or the day and month would
// change places.
LabText DateText(const SheetDate& date) {
    // The order of the day, month and year is the language's: the translation reorders them.
    return {QT_TRANSLATE_NOOP("Lab", "%3.%2.%1"),
            {LabText::Number(date.year), Plain(TwoDigits(date.month)), Plain(TwoDigits(date.day))}};
}

// What is typed, as typed; a field left empty shows as a line to write on by hand.
LabText Typed(std::string_view text) {
    return Plain(text.empty() ? std::string(24, '_') : std::string(text));
}

SheetRow HeadRow(const LabSession& session, const SheetInput& input) {
    // A sheet is built only when there are results, so a missing run start means they came from an
    // opened report. The session's own seed did not produce them and is not shown.
    const LabText seed =
        session.RunStart()
            ? LabText::Number(session.Seed())
            : LabText{QT_TRANSLATE_NOOP("Lab", "неизвестно: результаты взяты из отчёта")};
    // The numbers that lead the columns add up to 100 in each row: 58 and 42 here and in the task
    // row, 55 and 45 in the chart row. Changing one calls for changing its neighbour.
    return {{{58,
              {{"student",
                {},
                {std::vector<SheetField>{{{StudentNameCaption()}, Typed(input.name), {}},
                                         {{StudentGroupCaption()}, Typed(input.group), {}}}}}}},
             {42,
              {{"run",
                {},
                {std::vector<SheetField>{
                    {{QT_TRANSLATE_NOOP("Lab", "Дата")}, DateText(input.date), {}},
                    {{QT_TRANSLATE_NOOP("Lab", "Зерно генератора")}, seed, {}}}}}}}}};
}

SheetRow TaskRow(const LabSession& session) {
    // M and N come from the session's state, which the report is made from too, so the sheet and
    // the file agree on them.
    const ExperimentState& state = session.State();
    return {{{58, {{"task", NameOf("memTaskText"), {LabText{TaskText()}}}}},
             {42,
              {{"parameters",
                {QT_TRANSLATE_NOOP("Lab", "Параметры")},
                {std::vector<SheetField>{
                    {NameOf("tbMCount"), LabText::Number(state.MCount), {}},
                    {NameOf("spedTestCount"), LabText::Number(state.TestCount), {}}}}}}}}};
}

// A grid's cells from its headings and the run's texts, which fill it from (`column`, `row`).
template <typename Rows>
SheetTable GridTable(std::string_view control, const std::vector<GridHeading>& headings,
                     const Rows& rows, int column, int row, int headingColumns) {
    SheetTable table{NameOf(control), {}, 1, headingColumns};
    // The width is found from the headings alone, so the value rows must not reach past the last
    // heading's column: six values from column 1 need a heading in column 6 or beyond. The height
    // takes the values into account as well.
    int width = 0;
    int height = 0;
    for (const GridHeading& heading : headings) {
        width = std::max(width, heading.column + 1);
        height = std::max(height, heading.row + 1);
    }
    // Four rows of values from row 1 need a height of at least 5, even if the headings end sooner.
    height = std::max(height, row + static_cast<int>(rows.size()));
    table.cells.assign(static_cast<std::size_t>(height),
                       std::vector<std::string>(static_cast<std::size_t>(width)));
    // Headings go in first, and values are written over them where the two meet, so the caller's
    // starting column and row must leave the heading cells free.
    for (const GridHeading& heading : headings) {
        table.cells[static_cast<std::size_t>(heading.row)]
                   [static_cast<std::size_t>(heading.column)] = heading.text;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            table.cells[static_cast<std::size_t>(row) + r][static_cast<std::size_t>(column) + c] =
                rows[r][c];
        }
    }
    return table;
}

SheetRow ExperimentsRow(const LabSession& session) {
    const RunTexts& texts = session.Texts();
    // The statistics are a single row of six texts; wrapping it in an array of one gives it the
    // row-by-row shape that GridTable walks.
    const std::array<std::array<std::string, 6>, 1> statVals = {texts.statVals};
    return {
        {{100,
          {{"experiments",
            {},
            {GridTable("strgExpRes", ExpResHeadings(), texts.expRes, 1, 1, 1),
             GridTable("strgDistrRes", DistrResHeadings(), texts.distrRes, 1, 1, 1),
             GridTable("strgStatVals", StatValsHeadings(), statVals, 0, 1, 0),
             std::vector<SheetField>{{NameOf("edMaxFreqDif"), Plain(texts.maxFreqDif), {}},
                                     {NameOf("edMaxDistrDif"), Plain(texts.maxDistrDif), {}}}}}}}}};
}

SheetBlock ChartBlock(const LabSession& session, ChartMode mode) {
    const ChartCaptions captions = CaptionsOf(mode);
    ChartDrawing drawing = session.Chart(mode);
    // The title is read here because the drawing is moved into the chart below and should not be
    // used after that.
    const LabText title{drawing.title};
    return {"chart",
            {},
            {SheetChart{title, {captions.theoretical}, {captions.empirical}, std::move(drawing)}}};
}

SheetBlock CheckBlock(const LabSession& session) {
    SheetBlock block{"check",
                     {QT_TRANSLATE_NOOP(
                         "Lab", "Проверка по критерию Хи-квадрат гипотезы о гипергеом-м распред.")},
                     {}};
    const std::optional<CheckOutcome>& check = session.Check();
    // The block keeps its heading without a check and says so in one sentence, so an unchecked run
    // is not mistaken for a sheet with a part left out.
    if (!check) {
        block.items.emplace_back(
            LabText{QT_TRANSLATE_NOOP("Lab", "Гипотеза после этих экспериментов не проверялась.")});
        return block;
    }
    // Details has a value whenever Check has one, which is why it is used below without a test of
    // its own. Moving this above the early return would break that.
    const std::optional<CheckDetails> details = session.Details();
    // The text of a as typed and the number the check worked with are separate fields, because
    // they differ when the typed text was no probability. The number is written with the session's
    // separator, like the other results.
    block.items.emplace_back(
        std::vector<SheetField>{{NameOf("edRejectProb"), Plain(check->rejectText), {}},
                                {{QT_TRANSLATE_NOOP("Lab", "a, с которым проведена проверка")},
                                 Plain(DecimalText(check->a, session.Separator())),
                                 {}},
                                {NameOf("edFreeR"), LabText::Number(details->r), {}},
                                {NameOf("edExpR0"), Plain(check->r0Text), {}},
                                {NameOf("edProbRecv"), Plain(check->p0Text), {}},
                                {NameOf("labDecision"),
                                 {DecisionCaption(check->accepted)},
                                 check->accepted ? kAcceptedColour : kRejectedColour},
                                {{QT_TRANSLATE_NOOP("Lab", "Индикатор соответствия гипотезе H0")},
                                 Plain(std::to_string(check->gauge) + "%"),
                                 {}}});
    return block;
}

LabText SparseClasses(const CheckDetails& details) {
    if (details.sparse.empty()) {
        return {QT_TRANSLATE_NOOP("Lab", "Классов с E(i) < 5 нет.")};
    }
    std::string list;
    for (const int y : details.sparse) {
        // The separator goes before every number but the first, so classes 0, 5 and 6 read "0, 5,
        // 6".
        list.append(list.empty() ? "" : ", ").append(std::to_string(y));
    }
    return {QT_TRANSLATE_NOOP("Lab", "Классы с E(i) < 5: y = %1."), {Plain(list)}};
}

SheetRow ChartRow(const LabSession& session, ChartMode mode) {
    SheetColumn right{45, {CheckBlock(session)}};
    // The details stand below the check only when one was made; otherwise the column holds the
    // check block alone, with its sentence.
    if (const std::optional<CheckDetails> details = session.Details()) {
        const std::string& separator = session.Separator();
        right.blocks.push_back({"details",
                                {DetailsTitle()},
                                {P0Finding(*details, separator), SparseClasses(*details),
                                 MergedOutcome(*details, separator)}});
    }
    return {{{55, {ChartBlock(session, mode)}}, std::move(right)}};
}

// The count of digits in the note is filled in from kFingerprintDigits, so the sentence follows
// that constant if it changes.
SheetRow FingerprintRow(const std::string& fingerprint) {
    return {{{100,
              {{"fingerprint",
                {},
                {std::vector<SheetField>{{{QT_TRANSLATE_NOOP("Lab", "Отпечаток отчёта (SHA-256)")},
                                          Plain(fingerprint),
                                          {}}},
                 LabText{QT_TRANSLATE_NOOP(
                             "Lab", "Первые %1 шестнадцатеричных цифр SHA-256 файла отчёта, "
                                    "который сохраняет этот опыт; тот же отпечаток стоит у файла "
                                    "в таблице проверки отчётов."),
                         {LabText::Number(static_cast<long long>(kFingerprintDigits))}}}}}}}};
}

} // namespace

PaperSize SizeOf(Paper paper) {
    // Width and height in millimetres, upright: Letter is 8.5 by 11 inches, and 8.5 * 25.4 =
    // 215.9.
    return paper == Paper::Letter ? PaperSize{215.9, 279.4} : PaperSize{210, 297};
}

// PaperNamed compares against these names, so changing one changes what is accepted as input. The
// error text in ReadPaperOption spells them out by itself and has to be changed along with them.
std::string_view PaperName(Paper paper) {
    return paper == Paper::Letter ? "letter" : "A4";
}

std::optional<Paper> PaperNamed(std::string_view name) {
    for (const Paper paper : {Paper::A4, Paper::Letter}) {
        const std::string_view known = PaperName(paper);
        // The lengths are compared first because std::equal takes only the start of the second
        // range and would read past a shorter name. Case is ignored: "a4" and "LETTER" are known,
        // "A44" is not.
        if (name.size() == known.size() &&
            std::equal(name.begin(), name.end(), known.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return paper;
        }
    }
    return std::nullopt;
}

// The comparison minds case and expects capitals, as RegionOfLocale returns them. An empty or
// unlisted region gives A4.
Paper PaperOfRegion(std::string_view region) {
    return std::find(kLetterRegions.begin(), kLetterRegions.end(), region) != kLetterRegions.end()
               ? Paper::Letter
               : Paper::A4;
}

std::string RegionOfLocale(std::string_view localeName) {
    // language[_REGION][.encoding][@modifier], or language-REGION as browsers write it; a
    // script may stand between them (sr_Latn_RS, zh-Hant-TW).
    localeName = localeName.substr(0, localeName.find_first_of(".@"));
    std::string region;
    // The search starts at the first separator, so the language is never taken for a region. A
    // name without one, such as "C", gives an empty region.
    std::size_t start = localeName.find_first_of("_-");
    while (start != std::string_view::npos) {
        const std::size_t end = localeName.find_first_of("_-", start + 1);
        // In the last part end is npos, which makes the length huge, and substr cuts it at the end
        // of the name.
        const std::string_view part = localeName.substr(start + 1, end - start - 1);
        // A region is two letters or three digits. In "zh-Hant-TW" the four letters of "Hant" fit
        // neither, so the loop goes on to "TW"; "es-419" gives "419".
        const bool letters = part.size() == 2 &&
                             std::isalpha(static_cast<unsigned char>(part[0])) &&
                             std::isalpha(static_cast<unsigned char>(part[1]));
        const bool digits = part.size() == 3 && std::all_of(part.begin(), part.end(), [](char c) {
                                return std::isdigit(static_cast<unsigned char>(c));
                            });
        if (letters || digits) {
            region.clear();
            // Capitals let "en-us" find "US" in the list of Letter regions.
            for (const char c : part) {
                region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            return region;
        }
        start = end;
    }
    return region;
}

ReadValue<SheetDate> ReadDateOption(std::string_view option, std::string_view text) {
    // Reads a fixed count of digits from a fixed place. The bounds test lets it run on text of any
    // length before the length itself is checked; a short text or a sign gives nothing.
    const auto number = [text](std::size_t at, std::size_t digits) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i) {
            if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) {
                return std::nullopt;
            }
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    // The length is tested first, so the two hyphens are looked at only where they exist. Months
    // and days must have both digits: "2024-3-7" is refused.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-' && year && month && day &&
        *year >= 1 && *month >= 1 && *month <= 12 && *day >= 1) {
        // Every fourth year is leap, except full centuries not divisible by 400: 2024 and 2000
        // are, 1900 is not.
        const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
        constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // February gets its extra day here, so 2024-02-29 passes with 28 + 1 = 29 days and
        // 2023-02-29 does not. The month was checked to be 1 to 12 above, which keeps the index
        // within the table.
        const int days =
            kDays[static_cast<std::size_t>(*month - 1)] + (*month == 2 && leap ? 1 : 0);
        if (*day <= days) {
            return SheetDate{*year, *month, *day};
        }
    }
    // A wrong shape and a day the calendar lacks both end here with the same message.
    return ValueError{std::string(option) + " must be a day as YYYY-MM-DD, not " + Quoted(text)};
}

ReadValue<Paper> ReadPaperOption(std::string_view option, std::string_view text) {
    if (const std::optional<Paper> paper = PaperNamed(text)) {
        return *paper;
    }
    return ValueError{std::string(option) + " must be A4 or letter, not " + Quoted(text)};
}

std::optional<LabSheet> SheetOf(const LabSession& session, const SheetInput& input) {
    // The report serves twice: its absence tells that there is no run to show, and its bytes give
    // the fingerprint, which thus belongs to the file the session would save now.
    const std::optional<std::string> report = session.ReportBytes();
    if (!report) {
        return std::nullopt;
    }
    LabSheet sheet;
    sheet.paper = input.paper;
    sheet.size = SizeOf(input.paper);
    sheet.title = {QT_TRANSLATE_NOOP("Lab", "Лабораторная работа по теории вероятностей")};
    // The fingerprint has to be set before the rows, as the last row prints it.
    sheet.fingerprint = ReportFingerprint(*report);
    sheet.rows = {HeadRow(session, input), TaskRow(session), ExperimentsRow(session),
                  ChartRow(session, input.mode), FingerprintRow(sheet.fingerprint)};
    sheet.documentTitle = sheet.title;
    // The document's author must not be blank, so the program's name stands in when no student is
    // named; on the sheet itself the name then shows as a line to fill in.
    sheet.author = input.name.empty() ? std::string("Orvenna") : input.name;
    return sheet;
}

// The words for a session from which SheetOf returns nothing, before its first run.
LabText NoSheetYet() {
    return {QT_TRANSLATE_NOOP("Lab", "Листа работы ещё нет: сначала проведите эксперименты (F5).")};
}

std::string_view SheetTabTitle() {
    // QT_TRANSLATE_NOOP only marks the text for extraction and yields it unchanged, so the caller
    // gets the source text and has to look up its translation in the "Lab" context.
    return QT_TRANSLATE_NOOP("Lab", "Лист работы");
}

std::string_view StudentNameCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Студент");
}

std::string_view StudentGroupCaption() {
    return QT_TRANSLATE_NOOP("Lab", "Группа");
}

} // namespace orvenna
