#pragma once

#include "app/controls/GridCells.h"
#include "lab/qt/ShownText.h"
#include "lab/texts/LabCaptions.h"

#include <QTableWidget>

#include <cstddef>
#include <vector>

namespace orvenna {

// One row of a result grid's cells, from `firstColumn` on.
template <typename Cells>
void ShowRow(QTableWidget* grid, const Cells& cells, int firstColumn, int row) {
    for (std::size_t column = 0; column < cells.size(); ++column) {
        SetCell(grid, firstColumn + int(column), row, Utf8(cells[column]));
    }
}

// Rows of a result grid's cells, under the heading row and right of the heading column.
template <typename Rows> void ShowRows(QTableWidget* grid, const Rows& rows) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        ShowRow(grid, rows[row], 1, int(row) + 1);
    }
}

inline void ShowHeadings(QTableWidget* grid, const std::vector<GridHeading>& headings) {
    for (const GridHeading& heading : headings) {
        SetHeading(grid, heading.column, heading.row, Utf8(heading.text));
    }
}

} // namespace orvenna
