#include "ControlLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>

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
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    gauge->setPalette(palette);
}

QPixmap Picture(const QString& path) {
    // Named as PNG and with no guessing, the reader takes Qt's own decoder; left to guess, it
    // first loads every image plugin installed to ask each whether the file is its own.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void ShowPicture(QLabel* label, const QString& name) {
    const bool sharp = label->devicePixelRatioF() > 1.0;
    QPixmap picture = Picture(
        QStringLiteral(":/pictures/%1%2.png").arg(name, sharp ? QStringLiteral("@2x") : QString()));
    if (sharp) {
        picture.setDevicePixelRatio(2.0);
    }
    label->setPixmap(picture);
}

void ShowGlyph(QAbstractButton* button, const QString& name) {
    QIcon glyph;
    glyph.addPixmap(Picture(QStringLiteral(":/glyphs/%1.png").arg(name)));
    // As QIcon::addFile would, the 2x art only where the screens need it.
    if (qApp->devicePixelRatio() > 1.0) {
        glyph.addPixmap(Picture(QStringLiteral(":/glyphs/%1@2x.png").arg(name)));
    }
    button->setIcon(glyph);
}

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addPixmap(Picture(QStringLiteral(":/icons/orvenna-%1.png").arg(size)));
    }
    return icon;
}

} // namespace orvenna
