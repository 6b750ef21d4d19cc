#include "ErrorDisplay.h"
#include "WindowFonts.h"

#include <gtest/gtest.h>

// Widget tests build the real window on the offscreen platform.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvenna::ErrorReportingApplication application(argc, argv);
    orvenna::InstallWindowFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
