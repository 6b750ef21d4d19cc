#include "app/views/ClassTable.h"

#include "lab/classcheck/ClassTable.h"
#include "lab/qt/ShownText.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace orvenna {
namespace {

constexpr int kVerdictWidth = 260;

int IndexOf(ClassColumn wanted) {
    const auto& columns = ClassColumns();
    return int(std::ranges::find(columns, wanted, &ClassColumnInfo::column) - columns.begin());
}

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

// The line, M and N hold whole numbers or nothing.
bool HoldsNumbers(int column) {
    const ClassColumn kind = ClassColumns()[std::size_t(column)].column;
    return kind == ClassColumn::Line || kind == ClassColumn::M || kind == ClassColumn::N;
}

QString ShownCell(const ClassCell& cell) {
    QString text;
    for (const LabText& part : cell.texts) {
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + Shown(part);
    }
    return text;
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
    for (const ClassColumnInfo& column : ClassColumns()) {
        headings.append(Shown(column.heading));
    }
    table->setColumnCount(int(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The verdict and the remarks wrap in their places rather than widen the table.
    header->setSectionResizeMode(IndexOf(ClassColumn::Verdict), QHeaderView::Interactive);
    header->resizeSection(IndexOf(ClassColumn::Verdict), kVerdictWidth);
    header->setSectionResizeMode(IndexOf(ClassColumn::Remarks), QHeaderView::Stretch);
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
        const std::vector<ClassCell> cells = ClassRowCells(checked);
        for (int column = 0; column < int(cells.size()); ++column) {
            const QString text = ShownCell(cells[std::size_t(column)]);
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
