// A string grid as a table: cells addressed (column, row) from 0 with the heading row and
// column included, as the window's grids are. Headings are <th> cells with their scope, so a
// screen reader reads a cell with its row and column headings.
// A data cell holds its text in a block of the cell's fixed size that the style contains: a
// run rewrites most of them, and a new text then lays out that block alone rather than the
// whole table around it. The text itself is one more block inside, which takes the smaller
// font a long text is fitted in: a font set on the contained block would lay out the table.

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
    this.holders = [];
    const span = (className) => {
      const element = table.ownerDocument.createElement('span');
      element.className = className;
      return element;
    };
    for (let row = 0; row < rows; ++row) {
      const tr = (row === 0 ? head : body).insertRow();
      const cellsOfRow = [];
      const holdersOfRow = [];
      for (let column = 0; column < columns; ++column) {
        const isHeading = row === 0 || (headingColumn && column === 0);
        const cell = table.ownerDocument.createElement(isHeading ? 'th' : 'td');
        let holder = cell;
        if (isHeading) {
          cell.scope = row === 0 ? 'col' : 'row';
        } else {
          const box = span('cell-box');
          holder = span('cell-text');
          holder.append(table.ownerDocument.createTextNode(''));
          box.append(holder);
          cell.append(box);
        }
        tr.append(cell);
        cellsOfRow.push(cell);
        holdersOfRow.push(holder);
      }
      this.cells.push(cellsOfRow);
      this.holders.push(holdersOfRow);
    }
    table.tabIndex = 0;
  }

  // A cell's text node is kept and only its text changed, and an unchanged text not written:
  // a run rewrites every cell, and each new node is laid out anew. Says whether the text
  // changed, as only a new text needs fitting.
  setCell(column, row, text) {
    const holder = this.textHolder(column, row);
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

  // The element that holds a cell's text and takes its fitted font: a heading itself, or a
  // data cell's inner block.
  textHolder(column, row) {
    return this.holders[row][column];
  }

  cell(column, row) {
    return this.cells[row][column].textContent;
  }
}
