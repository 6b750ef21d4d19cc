#pragma once

#include "lab/session/ChartDrawing.h"

class QCategoryAxis;
class QValueAxis;

namespace orvenna {

// Qt's axes set to the lab's own: x from low to high with one tick per label (whole numbers,
// as Qt writes them too), y with each of the lab's labels at its own tick, in the window's
// decimal separator.
void SetLabAxes(QValueAxis* x, QCategoryAxis* y, const ChartAxis& labX, const ChartAxis& labY);
// An axis with each of the lab's labels at its own tick, spread evenly from low to high.
void SetLabAxis(QCategoryAxis* axis, const ChartAxis& lab);
// The y axis of a chart with a title: a quarter of a step above its top label, so that the label,
// drawn centred on its tick, stays clear of the title, and a bar as tall as the top is drawn
// whole.
void LeaveRoomAbove(QCategoryAxis* axis, const ChartAxis& lab);

} // namespace orvenna
