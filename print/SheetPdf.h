#pragma once

#include "print/SheetPainter.h"

#include <QByteArray>
#include <QString>

namespace orvenna {

// The sheet as a one-page PDF document: text and chart as vectors, the fonts' glyphs that it
// uses embedded, the sheet's title and author in its information and metadata.
QByteArray SheetPdf(const LabSheet& sheet, const SheetWords& words);

// Writes that document to `path`, whole or not at all; false when it could not be written.
bool WriteSheetPdf(const LabSheet& sheet, const SheetWords& words, const QString& path);

} // namespace orvenna
