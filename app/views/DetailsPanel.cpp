/*
 * Shows a check in two passes: first at once with what the session already has, then again when a
 * background job has finished the slower part. Follow starts the job and a timer, and Poll
 * collects the result on the window's own thread, so no widget is touched from elsewhere. Only the
 * newest job, in pending_, can change the panel; older ones wait in overtaken_ merely to be
 * destroyed. The timer has to run as long as either holds a job.
 */
#include "app/views/DetailsPanel.h"

#include "app/charts/DensityChartView.h"
#include "app/views/BackgroundDetails.h"
#include "app/views/PanelParts.h"
#include "lab/qt/ShownText.h"
#include "lab/session/LabSession.h"

#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orvenna {
namespace {

// Often enough that the other tests appear at once, seldom enough to cost nothing.
constexpr int kPollMs = 50;

} // namespace

DetailsPanel::DetailsPanel(QWidget* parent)
    : QWidget(parent), status_(NewPanelText(this, QStringLiteral("labDetailsStatus"))),
      classes_(NewPanelTable(this, QStringLiteral("tblCheckClasses"), tr("Классы проверки"))),
      findings_(NewPanelText(this, QStringLiteral("labDetailsFindings"))),
      causes_(NewPanelText(this, QStringLiteral("labDetailsCauses"))),
      merged_(NewPanelTable(this, QStringLiteral("tblMergedClasses"), tr("Объединённые классы"))),
      mergedFindings_(NewPanelText(this, QStringLiteral("labMergedFindings"))),
      otherTests_(NewPanelText(this, QStringLiteral("labOtherTests"))),
      chart_(new DensityChartView(this)), poll_(new QTimer(this)) {
    findings_->setAccessibleName(tr("Выводы проверки"));
    causes_->setAccessibleName(tr("Почему результаты расходятся"));
    QFont bold = causes_->font();
    bold.setBold(true);
    causes_->setFont(bold);
    mergedFindings_->setAccessibleName(tr("Проверка с объединёнными классами"));
    otherTests_->setAccessibleName(tr("Другие критерии"));
    // Set apart from the merged test's lines above it.
    otherTests_->setContentsMargins(0, 8, 0, 0);
    chart_->setObjectName(QStringLiteral("chartDensity"));
    chart_->setAccessibleName(tr("Плотность Хи-квадрат"));
    chart_->setMinimumHeight(260);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* part : {static_cast<QWidget*>(status_), static_cast<QWidget*>(classes_),
                          static_cast<QWidget*>(findings_), static_cast<QWidget*>(causes_),
                          static_cast<QWidget*>(merged_), static_cast<QWidget*>(mergedFindings_),
                          static_cast<QWidget*>(otherTests_), static_cast<QWidget*>(chart_)}) {
        layout->addWidget(part);
    }
    layout->addStretch();
    causes_->hide();
    otherTests_->hide();
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &DetailsPanel::Poll);
}

// Defined here because the header only declares BackgroundDetails, and unique_ptr needs the
// complete type to destroy it.
DetailsPanel::~DetailsPanel() = default;

void DetailsPanel::Follow(const LabSession& session) {
    // A job still pending belongs to an earlier check, and its result is never read once it is
    // moved here. Three checks in quick succession can leave two jobs in overtaken_ and the third
    // in pending_.
    if (pending_) {
        overtaken_.push_back(std::move(pending_));
    }
    const std::optional<CheckDetails> details = session.Details();
    status_->setVisible(!details);
    for (QWidget* part : {static_cast<QWidget*>(classes_), static_cast<QWidget*>(findings_),
                          static_cast<QWidget*>(merged_), static_cast<QWidget*>(mergedFindings_),
                          static_cast<QWidget*>(chart_)}) {
        part->setVisible(details.has_value());
    }
    // These two are left out of the loop above because having a check is not enough to show them:
    // Show reveals each only when it has text.
    causes_->hide();
    otherTests_->hide();
    if (!details) {
        status_->setText(Shown(NoCheckYet()));
        chart_->Clear();
        // With overtaken jobs left the timer goes on, since Poll is what removes them.
        if (overtaken_.empty()) {
            poll_->stop();
        }
        return;
    }
    // The first pass, without waiting for the job; Poll repeats it with the job's details and the
    // separator the job carries.
    Show(ViewOf(*details, session.Separator()));
    pending_ = std::make_unique<BackgroundDetails>(session);
    poll_->start();
}

void DetailsPanel::Poll() {
    std::erase_if(overtaken_, [](const auto& job) { return job->Finished(); });
    if (pending_ && pending_->Finished()) {
        // Moving the job out empties pending_, so the test below can stop the timer, and the job
        // is destroyed at the end of this block. If it finished without a result, the first pass
        // stays on screen.
        const std::unique_ptr<BackgroundDetails> finished = std::move(pending_);
        if (finished->Result()) {
            Show(ViewOf(*finished->Result(), finished->Separator()));
        }
    }
    if (!pending_ && overtaken_.empty()) {
        poll_->stop();
    }
}

void DetailsPanel::Show(const DetailsView& view) {
    FillPanelTable(classes_, view.classes);
    findings_->setText(Paragraphs(view.findings));
    causes_->setText(Paragraphs(view.causes));
    causes_->setVisible(!view.causes.empty());
    FillPanelTable(merged_, view.merged);
    mergedFindings_->setText(Paragraphs(view.mergedFindings));
    otherTests_->setText(Paragraphs(view.otherTests));
    otherTests_->setVisible(!view.otherTests.empty());
    chart_->Show(view.chart);
}

} // namespace orvenna
