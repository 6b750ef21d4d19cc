/*
 * Presents the convergence of a session's last run by copying a ready-made view of it into widgets
 * that are built once. The constructor stacks the parts in one column, and each Follow asks
 * ConvergenceViewOf for the data and replaces what they show. The same optional view decides which
 * parts are visible, so the status line and the results never appear together.
 */
#include "app/views/ConvergencePanel.h"

#include "app/charts/LogChartView.h"
#include "app/views/PanelParts.h"
#include "lab/qt/ShownText.h"
#include "lab/views/ConvergenceView.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvenna {

ConvergencePanel::ConvergencePanel(QWidget* parent)
    : QWidget(parent), status_(NewPanelText(this, QStringLiteral("labConvergenceStatus"))),
      heading_(NewPanelText(this, QStringLiteral("labConvergenceHeading"))),
      frequencies_(new LogChartView(this)), deviation_(new LogChartView(this)),
      table_(NewPanelTable(this, QStringLiteral("tblConvergence"), Shown(ConvergenceTitle()))) {
    frequencies_->setObjectName(QStringLiteral("chartFrequencies"));
    deviation_->setObjectName(QStringLiteral("chartDeviation"));
    for (LogChartView* chart : {frequencies_, deviation_}) {
        chart->setMinimumHeight(320);
    }
    auto* layout = new QVBoxLayout(this);
    for (QWidget* part : {static_cast<QWidget*>(status_), static_cast<QWidget*>(heading_),
                          static_cast<QWidget*>(frequencies_), static_cast<QWidget*>(deviation_),
                          static_cast<QWidget*>(table_)}) {
        layout->addWidget(part);
    }
    layout->addStretch();
}

void ConvergencePanel::Follow(const LabSession& session) {
    const std::optional<ConvergenceView> view = ConvergenceViewOf(session);
    status_->setVisible(!view);
    for (QWidget* part : {static_cast<QWidget*>(heading_), static_cast<QWidget*>(frequencies_),
                          static_cast<QWidget*>(deviation_), static_cast<QWidget*>(table_)}) {
        part->setVisible(view.has_value());
    }
    // Both charts are emptied here, so they hold no curves of an earlier run while hidden. The
    // heading and table keep their old contents unseen until the next view overwrites them.
    if (!view) {
        status_->setText(Shown(NoConvergenceYet()));
        frequencies_->Clear();
        deviation_->Clear();
        return;
    }
    heading_->setText(Shown(view->heading));
    frequencies_->Show(view->frequencies);
    frequencies_->setAccessibleName(Shown(view->frequencies.title));
    deviation_->Show(view->deviation);
    deviation_->setAccessibleName(Shown(view->deviation.title));
    // Must come after the visibility loop: FillPanelTable hides a table without rows, and the loop
    // would show it again.
    FillPanelTable(table_, view->table);
}

} // namespace orvenna
