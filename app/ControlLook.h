#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QProgressBar;
class QWidget;

namespace orvenna {

// The colours and pictures the main window gives its controls.

void SetTextColour(QWidget* widget, const QColor& colour);

// The gauge's bar colour. The percentage is drawn white over the bar and black beside it, so
// it reads on either part.
void SetGaugeColour(QProgressBar* gauge, const QColor& colour);

// The about panel's pictures: on a high-DPI screen the 160-pixel copy fills the same 80 x 80
// place, so the picture stays sharp.
void ShowSharpPicture(QLabel* label, const QString& name);

} // namespace orvenna
