#include "app/startup/ErrorDisplay.h"
#include "app/startup/WindowFonts.h"
#include "app/startup/WindowLanguage.h"
#include "tests/app/WindowFixture.h"

#include <gtest/gtest.h>

// Widget tests build the real window on the offscreen platform, in the language the test run
// asks for.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvenna::ErrorReportingApplication application(argc, argv);
    orvenna::InstallWindowFonts();
    const orvenna::WindowLanguage language(orvenna::testing_support::TestLanguage());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
