/*
 * Gives controls their colours and pictures. The colour setters copy a widget's current palette,
 * change the roles they need and set it back, so the other roles stay. The picture functions all
 * go through one lookup by exact name in a built-in table of pixels, where the denser copy of a
 * picture has the same name with @2x added. An unknown name yields a null pixmap and no error.
 */
#include "app/controls/ControlLook.h"

#include "app/startup/WindowPictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>

#include <algorithm>
#include <span>

namespace orvenna {

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void SetGaugeColour(QProgressBar* gauge, const QColor& colour) {
    QPalette palette = gauge->palette();
    palette.setColor(QPalette::Highlight, colour);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Base and Window, like Text and WindowText, are set alike, so the gauge looks the same
    // whichever role of each pair the style draws with.
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    gauge->setPalette(palette);
}

QPixmap Picture(const QString& name) {
    const std::span<const PicturePixels> pictures = WindowPictures();
    const auto found = std::find_if(pictures.begin(), pictures.end(), [&name](const auto& picture) {
        return name == QLatin1String(picture.name);
    });
    if (found == pictures.end()) {
        return {};
    }
    // The image only points at the built-in pixels; the pixmap takes its own copy of them.
    const QImage image(reinterpret_cast<const uchar*>(found->argb), found->width, found->height,
                       QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
}

void ShowPicture(QLabel* label, const QString& name) {
    const bool sharp = label->devicePixelRatioF() > 1.0;
    QPixmap picture = Picture(sharp ? name + QStringLiteral("@2x") : name);
    if (sharp) {
        // The ratio is that of the art, not of the screen: 160 pixels at 2.0 make 80 logical ones
        // on a 1.5 screen too.
        picture.setDevicePixelRatio(2.0);
    }
    label->setPixmap(picture);
}

void ShowGlyph(QAbstractButton* button, const QString& name) {
    QIcon glyph;
    glyph.addPixmap(Picture(name));
    // As QIcon::addFile would, the 2x art only where the screens need it.
    if (qApp->devicePixelRatio() > 1.0) {
        glyph.addPixmap(Picture(name + QStringLiteral("@2x")));
    }
    button->setIcon(glyph);
}

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addPixmap(Picture(QStringLiteral("orvenna-%1").arg(size)));
    }
    return icon;
}

} // namespace orvenna
