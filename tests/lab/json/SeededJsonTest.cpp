#include "lab/json/ResultJson.h"
#include "lab/session/DrawReplay.h"
#include "lab/session/LabSession.h"
#include "lab/session/RepeatedExperiment.h"

#include "tests/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace orvenna {
namespace {

// The fixtures are what orvenna-report wrote on x86-64, where the x87 does the extended
// arithmetic: every build, whichever type does it here, gives the same bytes. Each case stands
// on a line "== NAME ..." before its output.

TEST(SeededJsonTest, EveryByteAsWrittenOnTheX87) {
    // "== NAME M N SEED CHECK SEPARATOR ALPHA", then the run's JSON.
    std::istringstream fixture(testing_support::ReadFixture("seeded_json.txt"));
    int cases = 0;
    for (std::string header, json; std::getline(fixture, header) && std::getline(fixture, json);) {
        std::istringstream fields(header);
        std::string mark, name, separator, alpha;
        std::int32_t m = 0, n = 0;
        std::uint32_t seed = 0;
        int check = 0;
        fields >> mark >> name >> m >> n >> seed >> check >> separator >> alpha;
        ASSERT_EQ(mark, "==") << header;
        LabSession session(seed);
        session.Run(m, n, separator);
        if (check != 0) {
            session.CheckHypothesis(alpha);
        }
        EXPECT_EQ(ResultJson(session, alpha), json + "\n") << name;
        ++cases;
    }
    EXPECT_EQ(cases, 13);
}

TEST(SeededJsonTest, RepeatsEveryByteAsWrittenOnTheX87) {
    // "== NAME M N SEED K SEPARATOR ALPHA", then the JSON of the K runs.
    std::istringstream fixture(testing_support::ReadFixture("seeded_repeat_json.txt"));
    int cases = 0;
    for (std::string header, json; std::getline(fixture, header) && std::getline(fixture, json);) {
        std::istringstream fields(header);
        std::string mark, name, separator, alpha;
        RepeatRequest request;
        std::uint32_t seed = 0;
        fields >> mark >> name >> request.press.m >> request.press.n >> seed >> request.runs >>
            separator >> alpha;
        ASSERT_EQ(mark, "==") << header;
        request.press.separator = separator;
        request.press.rejectText = alpha;
        RepeatedExperiment repeat(LabSession(seed), request);
        ASSERT_TRUE(repeat.Advance(request.runs));
        EXPECT_EQ(RepeatJson(repeat.Summary(), repeat.Finished(), alpha), json + "\n") << name;
        ++cases;
    }
    EXPECT_EQ(cases, 5);
}

TEST(SeededJsonTest, DrawsEveryByteAsWrittenOnTheX87) {
    // "== NAME M N SEED K SEPARATOR", then K lines of draws.
    std::istringstream fixture(testing_support::ReadFixture("seeded_draws.txt"));
    int cases = 0;
    for (std::string header; std::getline(fixture, header);) {
        std::istringstream fields(header);
        std::string mark, name, separator;
        std::int32_t m = 0, n = 0, count = 0;
        std::uint32_t seed = 0;
        fields >> mark >> name >> m >> n >> seed >> count >> separator;
        ASSERT_EQ(mark, "==") << header;
        std::string expected;
        std::string line;
        for (std::int32_t t = 0; t < count && std::getline(fixture, line); ++t) {
            expected += line + "\n";
        }
        LabSession session(seed);
        session.Run(m, n, separator);
        EXPECT_EQ(DrawLines(session, count), expected) << name;
        ++cases;
    }
    EXPECT_EQ(cases, 5);
}

} // namespace
} // namespace orvenna
