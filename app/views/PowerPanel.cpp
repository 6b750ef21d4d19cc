#include "app/views/PowerPanel.h"

#include "app/charts/LogChartView.h"
#include "app/views/BackgroundPower.h"
#include "app/views/PanelParts.h"
#include "app/views/RepeatHost.h"
#include "lab/qt/ShownText.h"
#include "lab/views/RepeatView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvenna {
namespace {

// Often enough for the bar to move smoothly, seldom enough to cost the window nothing.
constexpr int kPollMs = 50;
constexpr int kRateCount = 3;
constexpr int kChartHeight = 300;

QLineEdit* NewField(QWidget* parent, const QString& objectName, const QString& text, int length) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(objectName);
    field->setMaxLength(length);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8 + 16);
    return field;
}

} // namespace

PowerPanel::PowerPanel(RepeatHost& host, QWidget* parent)
    : QWidget(parent), host_(host), poll_(new QTimer(this)),
      trueM_(NewField(this, QStringLiteral("edTrueMCount"),
                      QString::number(DefaultTrueM(host.RequestOf(1).press.m)), 2)),
      count_(NewField(this, QStringLiteral("edPowerCount"), QStringLiteral("100"), 6)),
      start_(new QPushButton(Shown(PowerStartCaption()), this)),
      cancel_(new QPushButton(Shown(RepeatCancelCaption()), this)),
      progress_(new QProgressBar(this)),
      status_(NewPanelText(this, QStringLiteral("labPowerStatus"))),
      heading_(NewPanelText(this, QStringLiteral("labPowerHeading"))),
      findings_(NewPanelText(this, QStringLiteral("labPowerFindings"))),
      overTrueM_(new LogChartView(this)), overTestCount_(new LogChartView(this)) {
    auto* trueMLabel = new QLabel(Shown(TrueMCaption()), this);
    trueMLabel->setBuddy(trueM_);
    trueM_->setAccessibleName(trueMLabel->text());
    auto* countLabel = new QLabel(Shown(RepeatCountCaption()), this);
    countLabel->setBuddy(count_);
    count_->setAccessibleName(countLabel->text());
    start_->setObjectName(QStringLiteral("btnPowerStart"));
    cancel_->setObjectName(QStringLiteral("btnPowerCancel"));
    progress_->setObjectName(QStringLiteral("pbPower"));
    progress_->setAccessibleName(Shown(PowerTitle()));
    overTrueM_->setObjectName(QStringLiteral("chartPowerTrueM"));
    overTestCount_->setObjectName(QStringLiteral("chartPowerN"));
    for (LogChartView* chart : {overTrueM_, overTestCount_}) {
        chart->setMinimumHeight(kChartHeight);
    }
    status_->setText(Shown(NoPowerYet()));

    auto* controls = new QHBoxLayout;
    controls->addWidget(trueMLabel);
    controls->addWidget(trueM_);
    controls->addSpacing(12);
    controls->addWidget(countLabel);
    controls->addWidget(count_);
    controls->addWidget(start_);
    controls->addWidget(cancel_);
    controls->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(progress_);
    layout->addWidget(status_);
    layout->addWidget(heading_);
    for (int i = 0; i < kRateCount; ++i) {
        QLabel* rate = NewPanelText(this, QStringLiteral("labPowerRate%1").arg(i));
        rates_.push_back(rate);
        layout->addWidget(rate);
        rate->hide();
    }
    layout->addWidget(findings_);
    layout->addWidget(overTrueM_);
    layout->addWidget(overTestCount_);
    layout->addStretch();

    connect(start_, &QPushButton::clicked, this, &PowerPanel::Start);
    connect(trueM_, &QLineEdit::returnPressed, this, &PowerPanel::Start);
    connect(count_, &QLineEdit::returnPressed, this, &PowerPanel::Start);
    connect(cancel_, &QPushButton::clicked, this, &PowerPanel::Cancel);
    connect(poll_, &QTimer::timeout, this, &PowerPanel::Poll);
    poll_->setInterval(kPollMs);
    ShowRunning(false);
    for (QWidget* part :
         {static_cast<QWidget*>(heading_), static_cast<QWidget*>(findings_),
          static_cast<QWidget*>(overTrueM_), static_cast<QWidget*>(overTestCount_)}) {
        part->hide();
    }
}

PowerPanel::~PowerPanel() = default;

void PowerPanel::Follow(const LabSession& session) {
    if (!trueM_->isModified() && session.RunStart()) {
        trueM_->setText(QString::number(DefaultTrueM(session.State().MCount)));
    }
}

void PowerPanel::Start() {
    if (running_) {
        return;
    }
    const std::optional<std::int32_t> trueM = ReadTrueM(trueM_->text().toStdString());
    if (!trueM) {
        host_.ShowMessage(Shown(TrueMRefused()));
        trueM_->setFocus();
        trueM_->selectAll();
        return;
    }
    const std::optional<std::int32_t> runs = ReadRepeatCount(count_->text().toStdString());
    if (!runs) {
        host_.ShowMessage(Shown(RepeatCountRefused()));
        count_->setFocus();
        count_->selectAll();
        return;
    }
    const RepeatRequest asked = host_.RequestOf(*runs);
    const PowerRequest request{
        asked.press.m, *trueM, asked.press.n, *runs, asked.press.rejectText, asked.press.separator};
    running_ = std::make_unique<BackgroundPower>(PowerStart(host_.Session()), request);
    ShowRunning(true);
    poll_->start();
    Poll();
}

void PowerPanel::Cancel() {
    if (!running_) {
        return;
    }
    poll_->stop();
    running_.reset();
    ShowRunning(false);
}

void PowerPanel::Poll() {
    if (!running_) {
        return;
    }
    Controls().ShowProgress(running_->Done(), running_->Total(),
                            Shown(PowerProgress(running_->Done(), running_->Total())));
    if (!running_->Finished()) {
        return;
    }
    poll_->stop();
    const std::unique_ptr<BackgroundPower> finished = std::move(running_);
    ShowRunning(false);
    Show(PowerViewOf(finished->Result(), host_.RequestOf(1).press.separator));
}

BackgroundControls PowerPanel::Controls() const {
    return {{trueM_, count_}, start_, cancel_, progress_};
}

void PowerPanel::ShowRunning(bool running) {
    Controls().ShowRunning(running);
}

void PowerPanel::Show(const PowerView& view) {
    status_->hide();
    heading_->setText(Shown(view.heading));
    heading_->show();
    for (std::size_t i = 0; i < rates_.size() && i < view.rates.size(); ++i) {
        rates_[i]->setText(Shown(view.rates[i]));
        rates_[i]->show();
    }
    findings_->setText(Paragraphs(view.findings));
    findings_->setVisible(!view.findings.empty());
    overTrueM_->Show(view.overTrueM);
    overTrueM_->setAccessibleName(Shown(view.overTrueM.title));
    overTestCount_->Show(view.overTestCount);
    overTestCount_->setAccessibleName(Shown(view.overTestCount.title));
    overTrueM_->show();
    overTestCount_->show();
}

} // namespace orvenna
