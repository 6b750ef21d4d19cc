/*
 * Builds and fills the tables, texts and background-work controls that the panels share.
 * NewPanelTable and FillPanelTable belong together: the first turns vertical scrolling off, and
 * the second makes up for it by fixing the height to fit the rows after every fill.
 * BackgroundControls only switches and updates widgets it is given, and owns none of them.
 */
#include "app/views/PanelParts.h"

#include "app/views/RepeatHost.h"
#include "lab/qt/ShownText.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

namespace orvenna {
namespace {

const QColor kMarked(0xFF, 0xE0, 0xE0);

} // namespace

QTableWidget* NewPanelTable(QWidget* parent, const QString& objectName, const QString& name) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(objectName);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return table;
}

QLabel* NewPanelText(QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

// Replaces headings, cells and size, so a table can be refilled with any shape. `marked` must have
// an entry for each row, and no row may have more cells than there are headings, since these set
// the column count.
void FillPanelTable(QTableWidget* table, const TextTable& text) {
    table->clear();
    table->setColumnCount(static_cast<int>(text.headings.size()));
    table->setRowCount(static_cast<int>(text.rows.size()));
    QStringList headings;
    for (const LabText& heading : text.headings) {
        headings.append(Shown(heading));
    }
    table->setHorizontalHeaderLabels(headings);
    for (std::size_t row = 0; row < text.rows.size(); ++row) {
        for (std::size_t column = 0; column < text.rows[row].size(); ++column) {
            auto* item = new QTableWidgetItem(Utf8(text.rows[row][column]));
            if (text.marked[row]) {
                item->setBackground(kMarked);
            }
            table->setItem(int(row), int(column), item);
        }
    }
    // This sets the visibility by itself, so a caller that shows or hides the table must do so
    // before filling it.
    table->setVisible(!text.rows.empty());
    table->resizeColumnsToContents();
    // Done after the columns, because the height of wrapped text depends on their width.
    table->resizeRowsToContents();
    // Header, both frame edges and rows: a header of 24, a frame of 1 and three rows of 30 give 24
    // + 2 + 90 = 116.
    int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row) {
        height += table->rowHeight(row);
    }
    table->setFixedHeight(height);
}

QString Paragraphs(const std::vector<LabText>& texts) {
    QStringList paragraphs;
    for (const LabText& text : texts) {
        paragraphs.append(Shown(text));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

void RefuseField(RepeatHost& host, QLineEdit* field, const QString& message) {
    host.ShowMessage(message);
    field->setFocus();
    field->selectAll();
}

void BackgroundControls::ShowRunning(bool running) const {
    progress->setVisible(running);
    start->setEnabled(!running);
    for (QLineEdit* field : fields) {
        // Read-only rather than disabled, so the values the work was started with can still be
        // selected and copied.
        field->setReadOnly(running);
    }
    cancel->setEnabled(running);
    if (running) {
        // Comes after Cancel is enabled, as a disabled button cannot take the focus.
        cancel->setFocus();
    } else if (cancel->hasFocus()) {
        start->setFocus();
    }
}

// Both counts are narrowed to int for the bar, so `total` has to fit one. The text replaces the
// bar's usual percentage and is also given to screen readers.
void BackgroundControls::ShowProgress(std::int64_t done, std::int64_t total,
                                      const QString& text) const {
    // The maximum goes first because QProgressBar ignores a value outside its range: with an old
    // maximum of 100, a value of 500 out of 1000 would be dropped.
    progress->setMaximum(static_cast<int>(total));
    progress->setValue(static_cast<int>(done));
    progress->setFormat(text);
    progress->setAccessibleDescription(text);
}

} // namespace orvenna
