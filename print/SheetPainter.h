#pragma once

#include "lab/sheet/LabSheet.h"
#include "lab/texts/LabText.h"

#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace orvenna {

// How a face puts a text of the lab into words: the window in its language, orvenna-report in
// the one asked for.
using SheetWords = std::function<QString(const LabText&)>;

// The sheet's paper, portrait, with no margins of its own: the sheet keeps its margins itself,
// so that a page of another size only scales it.
QPageLayout SheetPageLayout(const LabSheet& sheet);

// Draws the sheet, every text and line a vector, into `page` (in the painter's device units):
// laid out on the sheet's paper, then scaled to the page's size, kept upright and centred. What
// would not fit in the height of one page is drawn smaller until it does, so the sheet is
// always one page whole.
void PaintSheet(QPainter& painter, const QRectF& page, const LabSheet& sheet,
                const SheetWords& words);

// How much the sheet's content had to be drawn smaller than its type sizes to fit its one page
// (1 when it fits as it is), on a device of `dotsPerInch`: for the tests that hold every text of
// both languages to their full size.
double SheetFitScale(const LabSheet& sheet, const SheetWords& words, int dotsPerInch);

} // namespace orvenna
