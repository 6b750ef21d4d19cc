// The pictures built into the window are the PNG art, pixel for pixel, as Qt decodes it.
#include "app/startup/WindowPictures.h"
#include "app/controls/ControlLook.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <gtest/gtest.h>

namespace orvenna {
namespace {

QString SourceOf(const QString& name) {
    const QDir art(QStringLiteral(ORVENNA_PICTURE_SOURCES));
    return name.startsWith(QStringLiteral("orvenna-"))
               ? art.filePath(QStringLiteral("icons/") + name + QStringLiteral(".png"))
               : art.filePath(name + QStringLiteral(".png"));
}

TEST(WindowPicturesTest, EveryPictureEqualsItsPngDecoded) {
    // With an empty list the loop would compare nothing and the test would pass.
    ASSERT_FALSE(WindowPictures().empty());
    for (const PicturePixels& picture : WindowPictures()) {
        const QString name = QLatin1String(picture.name);
        QImage art(SourceOf(name), "PNG");
        ASSERT_FALSE(art.isNull()) << picture.name;
        // Both images are brought to one format first, since equal pixels stored in different
        // formats need not compare equal.
        art = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown =
            Picture(name).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown.size(), art.size()) << picture.name;
        EXPECT_TRUE(shown == art) << picture.name;
    }
}

// Sides are in real pixels, so an "@2x" picture counts at its full size: 130 for glyph_save@2x.
TEST(WindowPicturesTest, TheWindowsPicturesAreAllThere) {
    const struct {
        const char* name;
        int side;
    } expected[] = {{"logo", 80},           {"about@2x", 160},  {"glyph_run", 65},
                    {"glyph_save@2x", 130}, {"orvenna-16", 16}, {"orvenna-64", 64}};
    for (const auto& [name, side] : expected) {
        EXPECT_EQ(Picture(QLatin1String(name)).size(), QSize(side, side)) << name;
    }
}

// Names carry no extension, so "logo.png" is unknown although "logo" exists.
TEST(WindowPicturesTest, UnknownNameGivesNoPicture) {
    EXPECT_TRUE(Picture(QStringLiteral("logo.png")).isNull());
    EXPECT_TRUE(Picture(QString()).isNull());
}

} // namespace
} // namespace orvenna
