#include "app/views/DetailsPanel.h"

#include "app/charts/DensityChartView.h"
#include "app/views/PanelParts.h"
#include "lab/qt/ShownText.h"
#include "lab/session/LabSession.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvenna {

DetailsPanel::DetailsPanel(QWidget* parent)
    : QWidget(parent), status_(NewPanelText(this, QStringLiteral("labDetailsStatus"))),
      classes_(NewPanelTable(this, QStringLiteral("tblCheckClasses"), tr("Классы проверки"))),
      findings_(NewPanelText(this, QStringLiteral("labDetailsFindings"))),
      merged_(NewPanelTable(this, QStringLiteral("tblMergedClasses"), tr("Объединённые классы"))),
      mergedFindings_(NewPanelText(this, QStringLiteral("labMergedFindings"))),
      chart_(new DensityChartView(this)) {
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
    layout->addStretch();
}

void DetailsPanel::Follow(const LabSession& session) {
    const std::optional<CheckDetails> details = session.Details();
    status_->setVisible(!details);
    for (QWidget* part : {static_cast<QWidget*>(classes_), static_cast<QWidget*>(findings_),
                          static_cast<QWidget*>(merged_), static_cast<QWidget*>(mergedFindings_),
                          static_cast<QWidget*>(chart_)}) {
        part->setVisible(details.has_value());
    }
    if (!details) {
        status_->setText(Shown(NoCheckYet()));
        chart_->Clear();
        return;
    }
    Show(ViewOf(*details, session.Separator()));
}

void DetailsPanel::Show(const DetailsView& view) {
    FillPanelTable(classes_, view.classes);
    findings_->setText(Paragraphs(view.findings));
    FillPanelTable(merged_, view.merged);
    mergedFindings_->setText(Paragraphs(view.mergedFindings));
    chart_->Show(view.chart);
}

} // namespace orvenna
