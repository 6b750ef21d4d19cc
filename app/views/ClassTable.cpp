#include "app/views/ClassTable.h"

#include "lab/classcheck/ClassCheckTexts.h"
#include "lab/shown/ShownText.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace orvenna {
namespace {

// The line, M and N, in the order of ClassColumnHeadings, hold whole numbers or nothing.
constexpr int kNumberColumns[] = {2, 3, 4};
constexpr int kVerdictColumn = 1;
constexpr int kRemarksColumn = 9;
constexpr int kVerdictWidth = 260;

// Sorts whole numbers as numbers, so that line 10 comes after line 9; an empty cell first.
class NumberItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem& other) const override {
        bool mine = false;
        bool theirs = false;
        const qlonglong a = text().toLongLong(&mine);
        const qlonglong b = other.text().toLongLong(&theirs);
        if (mine && theirs) {
            return a < b;
        }
        return !mine && theirs;
    }
};

bool HoldsNumbers(int column) {
    return std::ranges::find(kNumberColumns, column) != std::end(kNumberColumns);
}

} // namespace

QTableWidget* NewClassTable(QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(QStringLiteral("tblClassCheck"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setWordWrap(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QStringList headings;
    for (const LabText& heading : ClassColumnHeadings()) {
        headings.append(Shown(heading));
    }
    table->setColumnCount(int(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The verdict and the remarks wrap in their places rather than widen the table.
    header->setSectionResizeMode(kVerdictColumn, QHeaderView::Interactive);
    header->resizeSection(kVerdictColumn, kVerdictWidth);
    header->setSectionResizeMode(kRemarksColumn, QHeaderView::Stretch);
    // By file name, until a heading is clicked.
    header->setSortIndicator(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    return table;
}

void FillClassTable(QTableWidget* table, const ClassCheck& check, const QStringList& paths) {
    // Rows are placed where given and sorted once they are all in.
    table->setSortingEnabled(false);
    table->clearContents();
    table->setRowCount(int(check.rows.size()));
    for (int row = 0; row < int(check.rows.size()); ++row) {
        const ClassRow& checked = check.rows[std::size_t(row)];
        const std::vector<LabText> cells = ClassTableCells(checked);
        for (int column = 0; column < int(cells.size()); ++column) {
            const QString text = Shown(cells[std::size_t(column)]);
            auto* item = HoldsNumbers(column) ? new NumberItem(text) : new QTableWidgetItem(text);
            // The whole text, should its cell be too small for it.
            item->setToolTip(text);
            table->setItem(row, column, item);
        }
        // Only a report that was read can be opened; the rows of those handed in come first.
        if (checked.opened && row < paths.size()) {
            table->item(row, 0)->setData(kReportPathRole, paths[row]);
        }
    }
    table->setSortingEnabled(true);
    table->resizeRowsToContents();
}

std::vector<std::vector<std::string>> ShownClassTable(const QTableWidget* table) {
    std::vector<std::vector<std::string>> rows(1);
    for (int column = 0; column < table->columnCount(); ++column) {
        rows.front().push_back(table->horizontalHeaderItem(column)->text().toStdString());
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            cells.push_back(item != nullptr ? item->text().toStdString() : std::string());
        }
    }
    return rows;
}

} // namespace orvenna
