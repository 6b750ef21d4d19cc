#pragma once

#include <QString>
#include <QStyledItemDelegate>

class QTableWidget;

namespace orvenna {

// Grid cells are addressed (column, row) from 0, heading row and column included. A text that
// would not fit its cell gets a slightly smaller font, so no cell text is ever cut.
void SetCell(QTableWidget* grid, int column, int row, const QString& text);
QString CellText(const QTableWidget* grid, int column, int row);

// A heading cell: drawn like a fixed cell of the grid and never selected.
void SetHeading(QTableWidget* grid, int column, int row, const QString& text);

// Room a cell leaves for its text: one pixel before it and the grid line after it.
inline constexpr int kCellTextMargin = 2;

// Draws a cell's text one pixel from its left edge, whole and never elided, over the
// background and selection the style draws.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace orvenna
