#include "lab/sheet/LabSheet.h"

#include "fuzz/JsonValue.h"
#include "lab/json/SheetJson.h"
#include "lab/session/LabSession.h"
#include "lab/texts/LabCaptions.h"
#include "lab/views/DetailsView.h"
#include "report/Fingerprint.h"
#include "tests/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

namespace orvenna {
namespace {

// Seed 33 draws the worked run: M = 7, N = 100 with the counts 68, 28, 4, 0, 0, 0.
constexpr std::uint32_t kWorkedSeed = 33;

SheetInput Input(std::string name = "Иванов Пётр", std::string group = "ПМ-21",
                 ChartMode mode = ChartMode::Polygons) {
    return {std::move(name), std::move(group), {2026, 3, 7}, mode, Paper::A4};
}

LabSession WorkedRun(std::string_view typed = "0,1", bool checked = true) {
    LabSession session(kWorkedSeed);
    session.PressRun({7, 100, std::string(typed), ",", checked});
    return session;
}

// Every block of the sheet by its id, and every item of one kind in them.
std::map<std::string, const SheetBlock*> Blocks(const LabSheet& sheet) {
    std::map<std::string, const SheetBlock*> blocks;
    for (const SheetRow& row : sheet.rows) {
        for (const SheetColumn& column : row.columns) {
            for (const SheetBlock& block : column.blocks) {
                blocks[std::string(block.id)] = &block;
            }
        }
    }
    return blocks;
}

template <typename Item> std::vector<const Item*> ItemsOf(const SheetBlock& block) {
    std::vector<const Item*> items;
    for (const SheetItem& item : block.items) {
        if (const auto* part = std::get_if<Item>(&item)) {
            items.push_back(part);
        }
    }
    return items;
}

// A block's fields by their caption's source (or words, for a caption that has no source).
std::map<std::string, SheetField> FieldsOf(const SheetBlock& block) {
    std::map<std::string, SheetField> fields;
    for (const auto* list : ItemsOf<std::vector<SheetField>>(block)) {
        for (const SheetField& field : *list) {
            fields[SourceText({field.caption.source, {}})] = field;
        }
    }
    return fields;
}

TEST(LabSheetTest, NoneBeforeTheFirstRun) {
    const LabSession session(kWorkedSeed);
    EXPECT_FALSE(SheetOf(session, Input()).has_value());
    const auto json = fuzzing::ParseJson(SheetJson(std::nullopt));
    ASSERT_TRUE(json.has_value());
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>((*json)["sheet"].value));
    EXPECT_EQ(std::get<std::string>((*json)["status"]["source"].value), NoSheetYet().source);
}

// The fingerprint is that of the report the save button writes: the worked run's report, which
// the fixture holds byte for byte.
TEST(LabSheetTest, FingerprintIsTheSavedReports) {
    const LabSession session = WorkedRun();
    const std::optional<LabSheet> sheet = SheetOf(session, Input());
    ASSERT_TRUE(sheet.has_value());
    const std::string report = testing_support::FullReport();
    ASSERT_EQ(*session.ReportBytes(), report);
    EXPECT_EQ(sheet->fingerprint, Sha256Hex(report).substr(0, 12));
    const SheetField shown = FieldsOf(*Blocks(*sheet).at("fingerprint")).begin()->second;
    EXPECT_EQ(shown.value.plain, sheet->fingerprint);
    // Another a typed gives another report, and so another fingerprint.
    EXPECT_NE(SheetOf(WorkedRun("0,05"), Input())->fingerprint, sheet->fingerprint);
}

// The three tables are the window's grids: each heading and each of the run's texts in its
// cell, as the window places them.
TEST(LabSheetTest, TablesAreTheWindowsGrids) {
    const LabSession session = WorkedRun();
    const LabSheet sheet = *SheetOf(session, Input());
    const std::vector<const SheetTable*> tables =
        ItemsOf<SheetTable>(*Blocks(sheet).at("experiments"));
    ASSERT_EQ(tables.size(), 3u);
    const RunTexts& texts = session.Texts();
    const struct {
        const SheetTable* table;
        std::vector<GridHeading> headings;
        std::size_t rows;
        std::size_t columns;
    } grids[] = {{tables[0], ExpResHeadings(), 5, 7},
                 {tables[1], DistrResHeadings(), 4, 8},
                 {tables[2], StatValsHeadings(), 2, 6}};
    for (const auto& grid : grids) {
        ASSERT_EQ(grid.table->cells.size(), grid.rows);
        for (const auto& row : grid.table->cells) {
            ASSERT_EQ(row.size(), grid.columns);
        }
        for (const GridHeading& heading : grid.headings) {
            EXPECT_EQ(grid.table->cells[static_cast<std::size_t>(heading.row)]
                                       [static_cast<std::size_t>(heading.column)],
                      heading.text);
        }
    }
    for (std::size_t r = 0; r < texts.expRes.size(); ++r) {
        for (std::size_t c = 0; c < texts.expRes[r].size(); ++c) {
            EXPECT_EQ(tables[0]->cells[r + 1][c + 1], texts.expRes[r][c]);
        }
    }
    for (std::size_t r = 0; r < texts.distrRes.size(); ++r) {
        for (std::size_t c = 0; c < texts.distrRes[r].size(); ++c) {
            EXPECT_EQ(tables[1]->cells[r + 1][c + 1], texts.distrRes[r][c]);
        }
    }
    for (std::size_t c = 0; c < texts.statVals.size(); ++c) {
        EXPECT_EQ(tables[2]->cells[1][c], texts.statVals[c]);
    }
    EXPECT_EQ(tables[0]->headingColumns, 1);
    EXPECT_EQ(tables[2]->headingColumns, 0);
    EXPECT_EQ(tables[0]->cells[2][1], "0,680000");
}

struct CheckCase {
    const char* name;
    const char* typed;
    const char* used;
    const char* decision;
};

class SheetCheckTest : public testing::TestWithParam<CheckCase> {};

// The check as the window shows it: a as typed and as the check used it, r, R0, P0, the
// decision in its colour and the gauge.
TEST_P(SheetCheckTest, AsTheWindowShowsIt) {
    const CheckCase& c = GetParam();
    const LabSession session = WorkedRun(c.typed);
    const CheckOutcome& check = *session.Check();
    const auto fields = FieldsOf(*Blocks(*SheetOf(session, Input())).at("check"));
    EXPECT_EQ(fields.at("Вероятность отвержения гипотезы a").value.plain, c.typed);
    EXPECT_EQ(fields.at("a, с которым проведена проверка").value.plain, c.used);
    EXPECT_EQ(fields.at("Число степеней свободы r").value.plain, "5");
    EXPECT_EQ(fields.at("Наблюдаемое значение критерия R0").value.plain, check.r0Text);
    EXPECT_EQ(fields.at("Значение P0 = P(Xr >R0)").value.plain, check.p0Text);
    const SheetField& decision = fields.at("Вывод о принятии гипотезы");
    EXPECT_EQ(decision.value.source, c.decision);
    EXPECT_EQ(decision.value.source, DecisionCaption(check.accepted));
    ASSERT_TRUE(decision.colour.has_value());
    EXPECT_EQ(decision.colour->green, check.accepted ? kAcceptedColour.green : 0);
    EXPECT_EQ(decision.colour->red, check.accepted ? 0 : kRejectedColour.red);
    EXPECT_EQ(fields.at("Индикатор соответствия гипотезе H0").value.plain,
              std::to_string(check.gauge) + "%");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetCheckTest,
    testing::Values(CheckCase{"Typed", "0,1", "0,1", "ПРИНЯТО"},
                    // No probability: the check used 0.1, the report keeps the text.
                    CheckCase{"Refused", "abc", "0,1", "ПРИНЯТО"},
                    // P0 = 0.985 is not above a = 0.99: rejected.
                    CheckCase{"Rejected", "0,99", "0,99", "НЕ ПРИНЯТО"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// The check in detail in short: the exact P0, the sparse classes and the merged test, in the
// words of the second window's tab.
TEST(LabSheetTest, DetailsInTheTabsWords) {
    const LabSession session = WorkedRun();
    const LabSheet sheet = *SheetOf(session, Input());
    const auto paragraphs = ItemsOf<LabText>(*Blocks(sheet).at("details"));
    const DetailsView view = ViewOf(*session.Details(), ",");
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(*paragraphs[0], view.findings[1]);
    EXPECT_EQ(SourceText(*paragraphs[1]), "Классы с E(i) < 5: y = 2, 3, 4, 5.");
    EXPECT_EQ(*paragraphs[2], view.mergedFindings.back());
}

// Without a check the sheet says so and has no details; the report then has no check either.
TEST(LabSheetTest, UncheckedRun) {
    const LabSession session = WorkedRun("0,1", false);
    const LabSheet sheet = *SheetOf(session, Input());
    const auto blocks = Blocks(sheet);
    EXPECT_EQ(blocks.count("details"), 0u);
    const auto paragraphs = ItemsOf<LabText>(*blocks.at("check"));
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0]->source, "Гипотеза после этих экспериментов не проверялась.");
    EXPECT_TRUE(FieldsOf(*blocks.at("check")).empty());
    EXPECT_EQ(sheet.fingerprint, ReportFingerprint(*session.ReportBytes()));
}

// The seed where the run was drawn here; where it was read from a report, the lab does not
// know it and says so.
TEST(LabSheetTest, SeedWhereTheLabKnowsIt) {
    const LabSession drawn = WorkedRun();
    EXPECT_EQ(FieldsOf(*Blocks(*SheetOf(drawn, Input())).at("run")).at("Зерно генератора").value,
              LabText::Number(kWorkedSeed));
    LabSession opened(5);
    ASSERT_TRUE(
        std::holds_alternative<OpenedReport>(opened.OpenReport(testing_support::FullReport())));
    const LabSheet sheet = *SheetOf(opened, Input());
    EXPECT_EQ(FieldsOf(*Blocks(sheet).at("run")).at("Зерно генератора").value.source,
              "неизвестно: результаты взяты из отчёта");
    // The same report, so the same fingerprint as the run that saved it.
    EXPECT_EQ(sheet.fingerprint, SheetOf(drawn, Input())->fingerprint);
}

// The student as typed; a field left empty is a line to write on by hand. The name is the
// document's author, the program's where there is none.
TEST(LabSheetTest, StudentAndDate) {
    const LabSession session = WorkedRun();
    const LabSheet named = *SheetOf(session, Input());
    const auto fields = FieldsOf(*Blocks(named).at("student"));
    EXPECT_EQ(fields.at("Студент").value.plain, "Иванов Пётр");
    EXPECT_EQ(fields.at("Группа").value.plain, "ПМ-21");
    EXPECT_EQ(named.author, "Иванов Пётр");
    EXPECT_EQ(SourceText(FieldsOf(*Blocks(named).at("run")).at("Дата").value), "07.03.2026");
    const LabSheet blank = *SheetOf(session, Input("", ""));
    const auto blanks = FieldsOf(*Blocks(blank).at("student"));
    EXPECT_EQ(blanks.at("Студент").value.plain, std::string(24, '_'));
    EXPECT_EQ(blanks.at("Группа").value.plain, std::string(24, '_'));
    EXPECT_EQ(blank.author, "Orvenna");
}

// The chart in the mode chosen, as the window draws it, with its legend.
TEST(LabSheetTest, ChartOfTheChosenMode) {
    const LabSession session = WorkedRun();
    for (const ChartMode mode : {ChartMode::Polygons, ChartMode::DistributionFunctions}) {
        const LabSheet sheet = *SheetOf(session, Input("a", "b", mode));
        const auto charts = ItemsOf<SheetChart>(*Blocks(sheet).at("chart"));
        ASSERT_EQ(charts.size(), 1u);
        const ChartDrawing drawn = session.Chart(mode);
        EXPECT_EQ(charts[0]->title.source, drawn.title);
        EXPECT_EQ(charts[0]->drawing.theoretical, drawn.theoretical);
        EXPECT_EQ(charts[0]->drawing.empirical, drawn.empirical);
        EXPECT_EQ(charts[0]->drawing.x, drawn.x);
        EXPECT_EQ(charts[0]->drawing.y, drawn.y);
        EXPECT_EQ(charts[0]->theoretical.source, CaptionsOf(mode).theoretical);
        EXPECT_EQ(charts[0]->empirical.source, CaptionsOf(mode).empirical);
    }
}

// The task and the parameters, and every column of every row sharing its row's width.
TEST(LabSheetTest, TaskParametersAndRows) {
    const LabSession session = WorkedRun();
    const LabSheet sheet = *SheetOf(session, Input());
    const auto blocks = Blocks(sheet);
    EXPECT_EQ(ItemsOf<LabText>(*blocks.at("task")).at(0)->source, TaskText());
    const auto parameters = FieldsOf(*blocks.at("parameters"));
    EXPECT_EQ(parameters.at("M - кол-во выигрышных билетов").value.plain, "7");
    EXPECT_EQ(parameters.at("N - Число проводимых испытаний").value.plain, "100");
    for (const SheetRow& row : sheet.rows) {
        int percent = 0;
        for (const SheetColumn& column : row.columns) {
            percent += column.percent;
        }
        EXPECT_EQ(percent, 100);
    }
}

// The page lays the sheet out from its JSON: every block in its place, every kind of item.
TEST(LabSheetTest, JsonForThePage) {
    const LabSession session = WorkedRun();
    const LabSheet sheet =
        *SheetOf(session, {"Иванов", "", {2026, 3, 7}, ChartMode::Polygons, Paper::Letter});
    const auto json = fuzzing::ParseJson(SheetJson(sheet));
    ASSERT_TRUE(json.has_value());
    const fuzzing::JsonValue& shown = (*json)["sheet"];
    EXPECT_EQ(std::get<std::string>(shown["paper"].value), "letter");
    EXPECT_EQ(shown["size"]["width"].AsNumber(), 215.9);
    EXPECT_EQ(std::get<std::string>(shown["fingerprint"].value), sheet.fingerprint);
    EXPECT_EQ(std::get<std::string>(shown["author"].value), "Иванов");
    std::map<std::string, int> kinds;
    std::vector<std::string> ids;
    for (const auto& row : shown["rows"].AsArray()) {
        for (const auto& column : row["columns"].AsArray()) {
            for (const auto& block : column["blocks"].AsArray()) {
                ids.push_back(std::get<std::string>(block["id"].value));
                for (const auto& item : block["items"].AsArray()) {
                    for (const auto& [key, value] :
                         std::get<fuzzing::JsonValue::Object>(item.value)) {
                        ++kinds[key];
                    }
                }
            }
        }
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"student", "run", "task", "parameters", "experiments",
                                             "chart", "check", "details", "fingerprint"}));
    EXPECT_EQ(kinds, (std::map<std::string, int>{
                         {"chart", 1}, {"fields", 6}, {"paragraph", 5}, {"table", 3}}));
}

struct RegionCase {
    const char* locale;
    const char* region;
    Paper paper;
};

TEST(PaperTest, OfTheLocalesRegion) {
    const RegionCase cases[] = {
        {"en_US.UTF-8", "US", Paper::Letter},
        {"en-US", "US", Paper::Letter},
        {"fr_CA", "CA", Paper::Letter},
        {"es_MX.utf8@euro", "MX", Paper::Letter},
        {"ru_RU.UTF-8", "RU", Paper::A4},
        {"en_GB", "GB", Paper::A4},
        {"de-de", "DE", Paper::A4},
        {"sr_Latn_RS", "RS", Paper::A4},
        {"zh-Hant-TW", "TW", Paper::A4},
        {"es-419", "419", Paper::A4},
        {"ru", "", Paper::A4},
        {"C", "", Paper::A4},
        {"POSIX", "", Paper::A4},
        {"", "", Paper::A4},
    };
    for (const RegionCase& c : cases) {
        EXPECT_EQ(RegionOfLocale(c.locale), c.region) << c.locale;
        EXPECT_EQ(PaperOfRegion(RegionOfLocale(c.locale)), c.paper) << c.locale;
    }
    EXPECT_EQ(SizeOf(Paper::A4).width, 210);
    EXPECT_EQ(SizeOf(Paper::Letter).height, 279.4);
}

struct OptionCase {
    const char* text;
    bool read;
};

TEST(SheetOptionsTest, DateIsADayOfTheCalendar) {
    const OptionCase cases[] = {
        {"2026-03-07", true},  {"2024-02-29", true},  {"2000-02-29", true},   {"1900-02-29", false},
        {"2023-02-29", false}, {"2026-04-31", false}, {"2026-13-01", false},  {"2026-00-10", false},
        {"0000-01-01", false}, {"2026-3-7", false},   {"2026-03-07x", false}, {"", false},
        {"2026/03/07", false}, {"-026-03-07", false},
    };
    for (const OptionCase& c : cases) {
        const auto read = ReadDateOption("--date", c.text);
        EXPECT_EQ(std::holds_alternative<SheetDate>(read), c.read) << c.text;
        if (const auto* error = std::get_if<ValueError>(&read)) {
            EXPECT_EQ(error->message, "--date must be a day as YYYY-MM-DD, not " + Quoted(c.text));
        }
    }
    EXPECT_EQ(std::get<SheetDate>(ReadDateOption("--date", "2024-02-29")),
              (SheetDate{2024, 2, 29}));
}

TEST(SheetOptionsTest, PaperByName) {
    const std::pair<const char*, std::optional<Paper>> cases[] = {
        {"A4", Paper::A4},         {"a4", Paper::A4},    {"letter", Paper::Letter},
        {"LETTER", Paper::Letter}, {"A5", std::nullopt}, {"", std::nullopt},
        {"letter ", std::nullopt},
    };
    for (const auto& [text, paper] : cases) {
        const auto read = ReadPaperOption("--paper", text);
        if (paper) {
            EXPECT_EQ(std::get<Paper>(read), *paper) << text;
        } else {
            EXPECT_EQ(std::get<ValueError>(read).message,
                      std::string("--paper must be A4 or letter, not ") + Quoted(text));
        }
    }
}

} // namespace
} // namespace orvenna
