#pragma once

#include <QString>

class QTableWidget;

namespace orvenna {

// The selected cells as a spreadsheet takes them: a row a line, cells parted by tabs, the texts
// exactly as shown. Empty when nothing is selected.
QString SelectedCellsText(const QTableWidget* grid);

// Ctrl+C and a context-menu entry that copy the selection to the clipboard.
void AddCopyAction(QTableWidget* grid);

} // namespace orvenna
