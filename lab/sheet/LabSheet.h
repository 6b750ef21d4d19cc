#pragma once

#include "lab/session/ChartColours.h"
#include "lab/session/ChartDrawing.h"
#include "lab/session/ChartMode.h"
#include "lab/session/CommandValues.h"
#include "lab/texts/LabText.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvenna {

class LabSession;

// The lab sheet a student hands in: the whole lab on one printed page, described once here and
// laid out alike by the window's printing, orvenna-report --sheet and the page's print style.
// Every text on it is the one the screen shows, from the same code; a face only places the
// blocks in the rows and columns given and draws them.

enum class Paper { A4, Letter };

// The paper's size in millimetres, portrait.
struct PaperSize {
    double width = 0;
    double height = 0;
};
PaperSize SizeOf(Paper paper);

// "A4" or "letter": the words CSS's @page and orvenna-report's --paper use.
std::string_view PaperName(Paper paper);
std::optional<Paper> PaperNamed(std::string_view name);

// The paper a region prints on (its ISO 3166 code, "US"): Letter where that is the custom (the
// United States, Canada, Mexico and a few of their neighbours), A4 everywhere else.
Paper PaperOfRegion(std::string_view region);

// The region of a locale's name, "US" of "en_US.UTF-8" or of "en-US"; empty when it names none.
std::string RegionOfLocale(std::string_view localeName);

struct SheetDate {
    int year = 2000;
    int month = 1;
    int day = 1;

    bool operator==(const SheetDate&) const = default;
};

// The values orvenna-report's --date and --paper take: a day of the calendar as YYYY-MM-DD,
// and A4 or letter in any letter case.
ReadValue<SheetDate> ReadDateOption(std::string_view option, std::string_view text);
ReadValue<Paper> ReadPaperOption(std::string_view option, std::string_view text);

// What the sheet takes from the face besides the session: the student's name and group as
// typed, the day (the core reads no clock), the chart mode chosen and the paper.
struct SheetInput {
    std::string name;
    std::string group;
    SheetDate date;
    ChartMode mode = ChartMode::Polygons;
    Paper paper = Paper::A4;
};

// "Caption  value", as a caption beside its box in the window; a coloured value is the decision.
struct SheetField {
    LabText caption;
    LabText value;
    std::optional<ChartColour> colour;
};

// A table as the window's grid shows it: every cell's text, the headings among them.
struct SheetTable {
    LabText caption;
    std::vector<std::vector<std::string>> cells; // rows of cells
    int headingRows = 1;                         // the first rows and columns are headings
    int headingColumns = 1;
};

// The chart of the chosen mode with its title and the legend of its two lines.
struct SheetChart {
    LabText title;
    LabText theoretical; // beside the red line
    LabText empirical;   // beside the blue line
    ChartDrawing drawing;
};

// One thing a block holds; a block's items stand one below another in their order.
using SheetItem = std::variant<LabText, std::vector<SheetField>, SheetTable, SheetChart>;

struct SheetBlock {
    std::string_view id; // a name for the faces and tests: "student", "task", "check", ...
    LabText heading;     // none when empty
    std::vector<SheetItem> items;
};

// The blocks of a column stand one below another; the columns of a row side by side, each
// taking its percentage of the width inside the margins; the rows one below another.
struct SheetColumn {
    int percent = 100;
    std::vector<SheetBlock> blocks;
};

struct SheetRow {
    std::vector<SheetColumn> columns;
};

// The type sizes in points: the title, the blocks' headings, the text and the small print
// (the chart's ticks, the note under the fingerprint).
struct SheetType {
    double title = 14;
    double heading = 10;
    double text = 8.5;
    double small = 7;
};

// The space between the columns of a row, between rows, and between the blocks of a column,
// in millimetres.
struct SheetGaps {
    double column = 6;
    double row = 4;
    double block = 3.5;
};

struct LabSheet {
    Paper paper = Paper::A4;
    PaperSize size;
    double margin = 14; // millimetres on every side
    SheetType type;
    SheetGaps gaps;
    LabText title;
    std::vector<SheetRow> rows;
    // The first digits of the SHA-256 of the report the same run saves, which the class's
    // table shows for the file handed in.
    std::string fingerprint;
    // The document's title and author, where a PDF file keeps them.
    LabText documentTitle;
    std::string author;
};

// The sheet of the session's last run as shown: nothing before the first run.
std::optional<LabSheet> SheetOf(const LabSession& session, const SheetInput& input);

// What a face shows where the sheet would be before the first run.
LabText NoSheetYet();

// The second window's tab where the sheet is made, and the captions of its fields, which the
// sheet shows beside what was typed in them.
std::string_view SheetTabTitle();
std::string_view StudentNameCaption();
std::string_view StudentGroupCaption();

} // namespace orvenna
