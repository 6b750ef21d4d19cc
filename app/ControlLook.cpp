#include "ControlLook.h"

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

void ShowSharpPicture(QLabel* label, const QString& name) {
    if (label->devicePixelRatioF() > 1.0) {
        QPixmap sharp(QStringLiteral(":/pictures/%1@2x.jpg").arg(name));
        sharp.setDevicePixelRatio(2.0);
        label->setPixmap(sharp);
    }
}

} // namespace orvenna
