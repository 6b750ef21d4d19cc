/*
 * Shows the details of the session's latest check as a column of texts, tables and a chart, or a
 * single status line when there is no check. Follow asks the session for the details, switches
 * between these two states and passes a view of the details to Show, which fills each part. The
 * parts are made once in the constructor and refilled each time. Tables are sized to their full
 * content, so whatever holds the panel has to do the scrolling.
 */
#include "DetailsPanel.h"

#include "DensityChartView.h"
#include "LabSession.h"
#include "ShownText.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvenna {
namespace {

const QColor kSparse(0xFF, 0xE0, 0xE0);

// The name serves both as object name and as the name assistive tools read; Fill later sets the
// height, which is why the vertical scroll bar can be off.
QTableWidget* NewTable(QWidget* parent, const QString& name) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through its cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return table;
}

QLabel* NewText(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Focus by Tab or click lets the keyboard select and copy the text.
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

// Rebuilds the table from scratch; text.marked must hold an entry for each row, as it is read by
// row index.
void Fill(QTableWidget* table, const TextTable& text) {
    // clear drops the items and headings but keeps the old row and column counts, so both are set
    // anew.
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
                item->setBackground(kSparse);
            }
            // The table takes ownership of the item and deletes it at the next clear.
            table->setItem(int(row), int(column), item);
        }
    }
    // Follow has just made the table visible, so a table without rows has to be hidden here, after
    // that step.
    table->setVisible(!text.rows.empty());
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    // As tall as its rows: the panel scrolls, the table never does.
    int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
    // Rows must have their final heights by now. A 25-pixel header, a 1-pixel frame and three
    // 30-pixel rows give 25 + 2 + 90 = 117.
    for (int row = 0; row < table->rowCount(); ++row) {
        height += table->rowHeight(row);
    }
    table->setFixedHeight(height);
}

// Texts are separated by an empty line; no texts give an empty string, which also wipes what a
// label showed before.
QString Paragraphs(const std::vector<LabText>& texts) {
    QStringList paragraphs;
    for (const LabText& text : texts) {
        paragraphs.append(Shown(text));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

DetailsPanel::DetailsPanel(QWidget* parent)
    : QWidget(parent), status_(NewText(this, QStringLiteral("labDetailsStatus"))),
      classes_(NewTable(this, tr("Классы проверки"))),
      findings_(NewText(this, QStringLiteral("labDetailsFindings"))),
      merged_(NewTable(this, tr("Объединённые классы"))),
      mergedFindings_(NewText(this, QStringLiteral("labMergedFindings"))),
      chart_(new DensityChartView(this)) {
    // NewTable gave both tables their caption as object name; only that is replaced, and the
    // readable caption stays as accessible name.
    classes_->setObjectName(QStringLiteral("tblCheckClasses"));
    merged_->setObjectName(QStringLiteral("tblMergedClasses"));
    findings_->setAccessibleName(tr("Выводы проверки"));
    mergedFindings_->setAccessibleName(tr("Проверка с объединёнными классами"));
    chart_->setObjectName(QStringLiteral("chartDensity"));
    chart_->setAccessibleName(tr("Плотность Хи-квадрат"));
    chart_->setMinimumHeight(260);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* part : {static_cast<QWidget*>(status_), static_cast<QWidget*>(classes_),
                          static_cast<QWidget*>(findings_), static_cast<QWidget*>(merged_),
                          static_cast<QWidget*>(mergedFindings_), static_cast<QWidget*>(chart_)}) {
        layout->addWidget(part);
    }
    // The stretch takes the spare height, so the parts stay together at the top.
    layout->addStretch();
}

void DetailsPanel::Follow(const LabSession& session) {
    const std::optional<CheckDetails> details = session.Details();
    // The status line and the other parts are shown in turn, depending on whether there are
    // details.
    status_->setVisible(!details);
    for (QWidget* part : {static_cast<QWidget*>(classes_), static_cast<QWidget*>(findings_),
                          static_cast<QWidget*>(merged_), static_cast<QWidget*>(mergedFindings_),
                          static_cast<QWidget*>(chart_)}) {
        part->setVisible(details.has_value());
    }
    if (!details) {
        status_->setText(Shown(NoCheckYet()));
        // The old chart is emptied as well, so that no curve of an earlier check is kept while
        // hidden.
        chart_->Clear();
        return;
    }
    Show(ViewOf(*details, session.Separator()));
}

void DetailsPanel::Show(const DetailsView& view) {
    Fill(classes_, view.classes);
    findings_->setText(Paragraphs(view.findings));
    Fill(merged_, view.merged);
    mergedFindings_->setText(Paragraphs(view.mergedFindings));
    chart_->Show(view.chart);
}

} // namespace orvenna
