/*
 * Compares the JSON made from the lab's results with literal text, so that names, member order and
 * number forms are all fixed. The LabJson tests feed hand-made structures, or a session with a
 * fixed seed, to the functions that write runs, checks, texts, charts and the setup. The
 * JsonWriter tests cover what such output rests on: escaping, number forms and the placing of
 * commas.
 */
#include "lab/json/LabJson.h"
#include "lab/json/Json.h"
#include "lab/session/LabSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace orvenna {
namespace {

// A letter and the cell's numbers. Built by appending: GCC 12 warns falsely (-Wrestrict) on
// "literal" + std::string when it inlines it at -O3.
std::string CellName(char letter, std::size_t first, std::optional<std::size_t> second = {}) {
    // The count comes first in this constructor: one copy of the letter.
    std::string name(1, letter);
    name += std::to_string(first);
    // The numbers are joined without a separator, so names are unique only while each index has
    // one digit: 1 and 11 would read the same as 11 and 1. The tables here stay below ten.
    if (second) {
        name += std::to_string(*second);
    }
    return name;
}

// Every cell a text of its own, so that a text in the wrong place shows.
RunTexts DistinctRunTexts() {
    RunTexts texts;
    // The bounds come from the arrays themselves, so a table that grows is still filled, and the
    // literal expected below then fails until it is extended.
    for (std::size_t row = 0; row < texts.expRes.size(); ++row) {
        for (std::size_t i = 0; i < texts.expRes[row].size(); ++i) {
            texts.expRes[row][i] = CellName('e', row, i);
        }
    }
    for (std::size_t row = 0; row < texts.distrRes.size(); ++row) {
        for (std::size_t k = 0; k < texts.distrRes[row].size(); ++k) {
            texts.distrRes[row][k] = CellName('d', row, k);
        }
    }
    for (std::size_t column = 0; column < texts.statVals.size(); ++column) {
        texts.statVals[column] = CellName('s', column);
    }
    // Assigned, not set from a literal: GCC 12 warns falsely (-Wrestrict) there at -O3.
    texts.maxFreqDif.assign(1, 'A');
    texts.maxDistrDif.assign(1, 'B');
    return texts;
}

TEST(LabJson, RunTextsStandUnderTheirNamesRowByRow) {
    // Rows and columns swapped would show at once: e10 has to open the second row, not follow e00.
    // The whole string is compared, so the order of the members counts too.
    EXPECT_EQ(RunJson(DistinctRunTexts()),
              "{\"expRes\":[[\"e00\",\"e01\",\"e02\",\"e03\",\"e04\",\"e05\"],"
              "[\"e10\",\"e11\",\"e12\",\"e13\",\"e14\",\"e15\"],"
              "[\"e20\",\"e21\",\"e22\",\"e23\",\"e24\",\"e25\"],"
              "[\"e30\",\"e31\",\"e32\",\"e33\",\"e34\",\"e35\"]],"
              "\"distrRes\":[[\"d00\",\"d01\",\"d02\",\"d03\",\"d04\",\"d05\",\"d06\"],"
              "[\"d10\",\"d11\",\"d12\",\"d13\",\"d14\",\"d15\",\"d16\"],"
              "[\"d20\",\"d21\",\"d22\",\"d23\",\"d24\",\"d25\",\"d26\"]],"
              "\"statVals\":[\"s0\",\"s1\",\"s2\",\"s3\",\"s4\",\"s5\"],"
              "\"maxFreqDif\":\"A\",\"maxDistrDif\":\"B\"}");
}

TEST(LabJson, CheckOutcomes) {
    // The first text, 0,1, and the closing number 0.1 have no place in the expected JSON. An empty
    // message becomes null, not a text with an empty source.
    const CheckOutcome accepted{"0,1", "0,285409793", "0,985073075", {}, 98, true, 0.1};
    EXPECT_EQ(CheckJson(&accepted),
              "{\"r0Text\":\"0,285409793\",\"p0Text\":\"0,985073075\",\"message\":null,"
              "\"gauge\":98,\"accepted\":true,"
              "\"decision\":{\"source\":\"ПРИНЯТО\",\"arguments\":[]}}");
    // The same members with a message set: it turns into an object, and the decision's source
    // changes with the accepted flag.
    const CheckOutcome refused{"abc", "1", "0", "текст", 0, false, 0.1};
    EXPECT_EQ(CheckJson(&refused),
              "{\"r0Text\":\"1\",\"p0Text\":\"0\","
              "\"message\":{\"source\":\"текст\",\"arguments\":[]},\"gauge\":0,"
              "\"accepted\":false,\"decision\":{\"source\":\"НЕ ПРИНЯТО\",\"arguments\":[]}}");
    // A null pointer gives the bare word null, so the result can stand as a member's value.
    EXPECT_EQ(CheckJson(nullptr), "null");
}

TEST(LabJson, TextsNestTheirArguments) {
    JsonWriter json;
    // The markers %1 and %2 stay unfilled in the source. A plain argument is written as a bare
    // string, while one that is itself a text becomes an object with its own arguments.
    WriteText(json, {"Файл «%1»: %2", {LabText::Plain("a.ORV"), {"файл пуст"}}});
    EXPECT_EQ(json.Text(), "{\"source\":\"Файл «%1»: %2\",\"arguments\":[\"a.ORV\","
                           "{\"source\":\"файл пуст\",\"arguments\":[]}]}");
}

// The chart as the page draws it: the worked run's polygons, with the axes and labels the
// window shows.
TEST(LabJson, ChartOfTheWorkedRun) {
    // The seed fixes the draws, so the frequencies expected below depend on it as well as on M = 7
    // and N = 100.
    LabSession session(33);
    session.Run(7, 100, ",");
    const std::string json = ChartJson(session.Chart(ChartMode::Polygons), ChartMode::Polygons);
    // Only the opening is compared here, and the parts below are searched for, so members between
    // them may change without failing this test.
    EXPECT_TRUE(json.starts_with("{\"title\":{\"source\":\"Многоугольник Распределения / Отн. "
                                 "Частот\",\"arguments\":[]},\"legend\":[{\"source\":\"- график "
                                 "многоугольника распределения;\""))
        << json;
    EXPECT_NE(json.find("\"x\":{\"low\":0,\"high\":5,\"labels\":[\"0\",\"1\",\"2\",\"3\",\"4\","
                        "\"5\"]}"),
              std::string::npos)
        << json;
    // The labels are texts with the comma as separator, whereas low and high are JSON numbers and
    // keep the point.
    EXPECT_NE(json.find("\"y\":{\"low\":0,\"high\":0.7,\"labels\":[\"0,00\",\"0,10\",\"0,20\","
                        "\"0,30\",\"0,40\",\"0,50\",\"0,60\",\"0,70\"]}"),
              std::string::npos)
        << json;
    // With 100 draws, 0.68, 0.28 and 0.04 stand for 68, 28 and 4 of them, which makes up all 100;
    // values that never came up still get a point at 0.
    EXPECT_NE(json.find("\"empirical\":[[0,0.68],[1,0.28],[2,0.04],[3,0],[4,0],[5,0]]"),
              std::string::npos)
        << json;
}

TEST(LabJson, SetupHoldsTheLimitsAndTheStart) {
    const std::string json = SetupJson(",");
    // The upper seed limit is 2^32 - 1, the largest 32-bit value, and a run of no draws is within
    // the limits. The separator passed in shows in the reject text.
    EXPECT_TRUE(json.starts_with(
        "{\"limits\":{\"mCount\":[1,95],\"testCount\":[0,100000],"
        "\"seed\":[0,4294967295],\"reportBytes\":[0,262144]},\"start\":{\"mCount\":7,"
        "\"testCount\":100},\"rejectText\":\"0,1\","))
        << json;
    // Each entry is two cell indexes and the fixed text there: the second index runs through the
    // labels from F(y) on, the first through the intervals.
    EXPECT_NE(json.find("\"distrRes\":[[0,0,\"(y,y+1]:\"],[0,1,\"F(y):\"],[0,2,\"F*(y):\"],[0,3,"
                        "\"|F(y)-F*(y)|:\"],[1,0,\"(-%,0]\"],[2,0,\"(0,1]\"]"),
              std::string::npos)
        << json;
}

TEST(JsonWriter, StringsAreEscapedAndAlwaysUtf8) {
    const struct {
        const char* name;
        std::string text;
        const char* json;
    } kCases[] = {
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line ends and tab", "a\r\nb\tc", "\"a\\r\\nb\\tc\""},
        {"other controls", std::string("a\x01\x1f\x7f", 4), "\"a\\u0001\\u001f\\u007f\""},
        {"Cyrillic kept as it is", "а,б", "\"а,б\""},
        {"a byte that is no UTF-8", "0\xff,1", "\"0\xEF\xBF\xBD,1\""},
        {"a cut sequence", "\xD0", "\"\xEF\xBF\xBD\""},
    };
    // The control character 7f is escaped although JSON does not demand it. A byte that is no
    // UTF-8 becomes U+FFFD, the bytes EF BF BD, and the text after it is kept.
    for (const auto& c : kCases) {
        // A fresh writer for each case, since one writer gathers everything written to it.
        JsonWriter json;
        json.String(c.text);
        EXPECT_EQ(json.Text(), c.json) << c.name;
    }
}

TEST(JsonWriter, NumbersInTheirShortestRoundTripForm) {
    const struct {
        double value;
        const char* json;
    } kCases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {0.7, "0.7"},
        {1e-5, "0.00001"},
        {1e-7, "1e-7"},
        {1e21, "1e+21"},
        {0.1 + 0.2, "0.30000000000000004"},
        {4294967295.0, "4294967295"},
        {-2.5, "-2.5"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    // The shortest digits that read back as the same double are expected: 0.1 + 0.2 needs all of
    // 0.30000000000000004, while 0.1 needs one. Negative zero loses its sign, and infinity and NaN
    // become null because JSON has no number for them.
    for (const auto& c : kCases) {
        JsonWriter json;
        json.Number(c.value);
        EXPECT_EQ(json.Text(), c.json) << c.value;
    }
}

TEST(JsonWriter, CommasStandBetweenMembersAndElementsOnly) {
    JsonWriter json;
    // The empty array checks that a comma follows a closed value before the next key, and that
    // none stands after a key or an opening bracket.
    json.BeginObject().Key("a").BeginArray().EndArray().Key("b").BeginArray().Integer(1);
    // The chain goes on in a second statement inside the open array: the nesting is kept in the
    // writer, so the object still gets its comma after the 1.
    json.BeginObject().EndObject().Bool(false).Null().EndArray().EndObject();
    EXPECT_EQ(json.Text(), "{\"a\":[],\"b\":[1,{},false,null]}");
}

} // namespace
} // namespace orvenna
