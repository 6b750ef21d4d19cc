/*
 * Puts a grid's selected cells on the clipboard as text, through one action that belongs to the
 * grid, serves both the shortcut and the menu, and reads the cells when triggered.
 */
#include "app/controls/GridCopy.h"

#include "app/controls/GridCells.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTableWidget>

namespace orvenna {

QString SelectedCellsText(const QTableWidget* grid) {
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    if (ranges.isEmpty()) {
        return {};
    }
    // The grids select one contiguous block at a time.
    const QTableWidgetSelectionRange& block = ranges.constFirst();
    QStringList lines;
    for (int row = block.topRow(); row <= block.bottomRow(); ++row) {
        QStringList cells;
        for (int column = block.leftColumn(); column <= block.rightColumn(); ++column) {
            // A cell without an item adds an empty text, so the columns after it stay in line.
            cells.append(CellText(grid, column, row));
        }
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}

void AddCopyAction(QTableWidget* grid) {
    auto* copy = new QAction(QCoreApplication::translate("GridCopy", "Копировать"), grid);
    copy->setShortcut(QKeySequence::Copy);
    // Answers only while this grid has the focus; with a wider context, grids sharing a window
    // would make the keys ambiguous.
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, grid, [grid] {
        const QString text = SelectedCellsText(grid);
        // One empty cell also gives an empty text, and the clipboard keeps what it had.
        if (!text.isEmpty()) {
            QGuiApplication::clipboard()->setText(text);
        }
    });
    grid->addAction(copy);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace orvenna
