#include "LabSession.h"
#include "ResultJson.h"

#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace orvenna {
namespace {

// The JSON of seeded runs as orvenna-report wrote it on x86-64, where the x87 does the extended
// arithmetic: every build, whichever type does it here, gives the same bytes. Each case stands
// on a line "== NAME M N SEED CHECK SEPARATOR ALPHA" before its JSON.
TEST(SeededJsonTest, EveryByteAsWrittenOnTheX87) {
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

} // namespace
} // namespace orvenna
