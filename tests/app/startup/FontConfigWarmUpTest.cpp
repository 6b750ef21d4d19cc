// Runs in a program of its own: the font configuration must not have been read before.
#include "app/startup/FontConfigWarmUp.h"
#include "app/startup/WindowFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// Qt may ask for the fonts before the reading ahead is done, and then reads the configuration
// itself at the same time: it must still find every family, and the window its own font.
TEST(FontConfigWarmUpTest, QtAskingWhileTheConfigurationIsReadFindsEveryFont) {
    orvenna::FontConfigWarmUp fontConfig;
    int argc = 1;
    char name[] = "font_config_warm_up_tests";
    char* argv[] = {name, nullptr};
    const QApplication application(argc, argv);
    const QStringList families = QFontDatabase::families();
    fontConfig.Wait();

    EXPECT_EQ(QFontDatabase::families(), families);
    EXPECT_TRUE(families.contains(QStringLiteral("Liberation Sans")))
        << families.join(u',').toStdString();
    orvenna::InstallWindowFonts();
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
}

} // namespace
