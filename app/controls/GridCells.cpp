/*
 * Fills the cells of a table widget and paints them. Setting a text creates the cell's item on
 * first use and picks a font for the column's width, which the delegate later paints with.
 * Headings are ordinary cells restyled once their text is set, and their colours reach the
 * delegate through the item's roles.
 */
#include "app/controls/GridCells.h"

#include "app/controls/TextFit.h"

#include <QApplication>
#include <QPainter>
#include <QTableWidget>

namespace orvenna {

void SetCell(QTableWidget* grid, int column, int row, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    if (item == nullptr) {
        // The grid's own kind of cell (the plain one unless the grid names another).
        item = grid->itemPrototype()->clone();
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, column, item);
    }
    item->setText(text);
    // Fitting starts from the grid's font, not the item's, so a shorter text gets its full size
    // back. A column 64 pixels wide leaves 62 for the text.
    item->setFont(FontThatFits(grid->font(), text, grid->columnWidth(column) - kCellTextMargin));
}

QString CellText(const QTableWidget* grid, int column, int row) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

void SetHeading(QTableWidget* grid, int column, int row, const QString& text) {
    SetCell(grid, column, row, text);
    QTableWidgetItem* item = grid->item(row, column);
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(grid->palette().button());
    item->setForeground(grid->palette().buttonText());
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    // Without the text the style draws just the background and selection; left in, it would be
    // drawn twice.
    cell.text.clear();
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    painter->save();
    painter->setFont(cell.font);
    const bool selected = cell.state.testFlag(QStyle::State_Selected);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    // Selection wins over the item's own colour, which wins over the palette's.
    painter->setPen(selected               ? cell.palette.color(QPalette::HighlightedText)
                    : foreground.isValid() ? foreground.value<QBrush>().color()
                                           : cell.palette.color(QPalette::Text));
    painter->drawText(cell.rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

} // namespace orvenna
