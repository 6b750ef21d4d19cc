// A string grid as a table: cells addressed (column, row) from 0 with the heading row and
// column included, as the window's grids are. Headings are <th> cells with their scope, so a
// screen reader reads a cell with its row and column headings.
// A data cell holds its text in a block of the cell's fixed size that the style contains: a
// run rewrites most of them, and a new text then lays out that block alone rather than the
// whole table around it.

export class Grid {
  constructor(table) {
    this.table = table;
    const columns = Number(table.dataset.columns);
    const rows = Number(table.dataset.rows);
    const headingColumn = table.dataset.headingColumn === '1';
    const widths = table.dataset.columnWidths.split(',').map(Number);

    const colgroup = table.ownerDocument.createElement('colgroup');
    for (let column = 0; column < columns; ++column) {
      const col = table.ownerDocument.createElement('col');
      col.style.width = `${widths[Math.min(column, widths.length - 1)]}px`;
      colgroup.append(col);
    }
    table.append(colgroup);

    const head = table.createTHead();
    const body = table.createTBody();
    this.cells = [];
    for (let row = 0; row < rows; ++row) {
      const tr = (row === 0 ? head : body).insertRow();
      const cellsOfRow = [];
      for (let column = 0; column < columns; ++column) {
        const isHeading = row === 0 || (headingColumn && column === 0);
        const cell = table.ownerDocument.createElement(isHeading ? 'th' : 'td');
        if (isHeading) {
          cell.scope = row === 0 ? 'col' : 'row';
        } else {
          const text = table.ownerDocument.createElement('span');
          text.className = 'cell-text';
          text.append(table.ownerDocument.createTextNode(''));
          cell.append(text);
        }
        tr.append(cell);
        cellsOfRow.push(cell);
      }
      this.cells.push(cellsOfRow);
    }
    table.tabIndex = 0;
  }

  // A cell's text node is kept and only its text changed, and an unchanged text not written:
  // a run rewrites every cell, and each new node is laid out anew. Says whether the text
  // changed, as only a new text needs fitting.
  setCell(column, row, text) {
    const cell = this.cells[row][column];
    const holder = cell.firstElementChild ?? cell;
    const node = holder.firstChild;
    if (node !== null && node === holder.lastChild && node.nodeType === Node.TEXT_NODE) {
      if (node.data === text) {
        return false;
      }
      node.data = text;
    } else {
      holder.textContent = text;
    }
    return true;
  }

  cell(column, row) {
    return this.cells[row][column].textContent;
  }
}
