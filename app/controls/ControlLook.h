#pragma once

#include <QColor>
#include <QString>

class QAbstractButton;
class QIcon;
class QLabel;
class QPixmap;
class QProgressBar;
class QWidget;

namespace orvenna {

// The colours and pictures the main window gives its controls.

void SetTextColour(QWidget* widget, const QColor& colour);

// The gauge's bar colour. The percentage is drawn white over the bar and black beside it, so
// it reads on either part.
void SetGaugeColour(QProgressBar* gauge, const QColor& colour);

// One of the window's pictures by its name ("logo", "glyph_run@2x", "orvenna-32"); a null
// pixmap for a name the window has no picture of.
QPixmap Picture(const QString& name);

// The about panel's pictures: on a high-DPI screen the 160-pixel copy fills the same 80 x 80
// place, so the picture stays sharp.
void ShowPicture(QLabel* label, const QString& name);

// An icon button's glyph, 65 pixels, with its 130-pixel copy on high-DPI screens.
void ShowGlyph(QAbstractButton* button, const QString& name);

// The window's own icon at the sizes a desktop asks for most; it scales the nearest for others.
QIcon WindowIcon();

} // namespace orvenna
