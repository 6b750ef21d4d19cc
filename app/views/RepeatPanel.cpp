/*
 * Repeats the experiment as many times as the count field says, in the background, and shows how
 * often each test rejected, with a chart. Start passes the host's session and request to work_;
 * when the work is done, its callback shows the summary here and then hands the finished session
 * back to the host. Until then the host's session is only read. The reason button does nothing in
 * the panel itself: its click goes out as reasonAsked for the owner to answer.
 */
#include "app/views/RepeatPanel.h"

#include "app/charts/DensityChartView.h"
#include "app/views/PanelParts.h"
#include "app/views/RepeatHost.h"
#include "lab/qt/ShownText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvenna {
namespace {

// Labels exist for this many rates; Show leaves out whatever a view holds beyond them.
constexpr int kRateCount = 3;
const QColor kMarked(0xFF, 0, 0);

} // namespace

// work_ is declared last in the header and so is built after the widgets passed to it. Its
// callbacks capture this, and they use the result labels and chart, which are also made by then.
RepeatPanel::RepeatPanel(RepeatHost& host, QWidget* parent)
    : QWidget(parent), host_(host), count_(new QLineEdit(this)),
      start_(new QPushButton(Shown(RepeatStartCaption()), this)),
      cancel_(new QPushButton(Shown(RepeatCancelCaption()), this)),
      progress_(new QProgressBar(this)),
      status_(NewPanelText(this, QStringLiteral("labRepeatStatus"))),
      heading_(NewPanelText(this, QStringLiteral("labRepeatHeading"))),
      findings_(NewPanelText(this, QStringLiteral("labRepeatFindings"))),
      reason_(new QPushButton(Shown(ReasonLinkCaption()), this)),
      chart_(new DensityChartView(this)),
      work_(
          {{count_}, start_, cancel_, progress_},
          [](const BackgroundRepeat& running) {
              return Shown(RepeatProgress(running.Done(), running.Total()));
          },
          [this](const BackgroundRepeat& finished) {
              // The summary and the separator both come from the finished experiment, so the text
              // matches the session that goes to the host on the next line, even if the window's
              // controls have changed meanwhile.
              const RepeatedExperiment& repeat = finished.Result();
              Show(ViewOf(repeat.Summary(), repeat.Finished().Separator()));
              host_.TakeRepeat(repeat.Finished());
          }) {
    auto* label = new QLabel(Shown(RepeatCountCaption()), this);
    label->setBuddy(count_);
    count_->setObjectName(QStringLiteral("edRepeatCount"));
    count_->setAccessibleName(label->text());
    count_->setText(QStringLiteral("100"));
    // Six characters allow at most 999999 to be typed as a plain number; whether the text is an
    // acceptable count is decided by ReadRepeatCount in Start.
    count_->setMaxLength(6);
    start_->setObjectName(QStringLiteral("btnRepeatStart"));
    cancel_->setObjectName(QStringLiteral("btnRepeatCancel"));
    progress_->setObjectName(QStringLiteral("pbRepeat"));
    progress_->setAccessibleName(Shown(RepeatTitle()));
    reason_->setObjectName(QStringLiteral("btnRepeatReason"));
    chart_->setObjectName(QStringLiteral("chartRepeat"));
    chart_->setAccessibleName(Shown(RepeatTitle()));
    chart_->setMinimumHeight(300);
    status_->setText(Shown(NoRepeatYet()));

    auto* controls = new QHBoxLayout;
    controls->addWidget(label);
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
        QLabel* rate = NewPanelText(this, QStringLiteral("labRepeatRate%1").arg(i));
        rates_.push_back(rate);
        layout->addWidget(rate);
    }
    layout->addWidget(findings_);
    layout->addWidget(reason_, 0, Qt::AlignLeft);
    layout->addWidget(chart_);
    layout->addStretch();

    connect(start_, &QPushButton::clicked, this, &RepeatPanel::Start);
    connect(count_, &QLineEdit::returnPressed, this, &RepeatPanel::Start);
    connect(cancel_, &QPushButton::clicked, this, &RepeatPanel::Cancel);
    // One signal is connected straight to another, so no slot is needed in between.
    connect(reason_, &QPushButton::clicked, this, &RepeatPanel::reasonAsked);
    // The result parts stay hidden until Show, leaving status_ to say that there is no repeat yet.
    for (QWidget* part : {static_cast<QWidget*>(heading_), static_cast<QWidget*>(findings_),
                          static_cast<QWidget*>(reason_), static_cast<QWidget*>(chart_)}) {
        part->hide();
    }
    for (QLabel* rate : rates_) {
        rate->hide();
    }
}

RepeatPanel::~RepeatPanel() = default;

// The button and Return in the count field both come here. A repeat under way makes the call do
// nothing, and a refused count is reported through the host without starting anything.
void RepeatPanel::Start() {
    if (work_.Running()) {
        return;
    }
    const std::optional<std::int32_t> runs = ReadRepeatCount(count_->text().toStdString());
    if (!runs) {
        RefuseField(host_, count_, Shown(RepeatCountRefused()));
        return;
    }
    // The request carries the count just read along with the window's present settings.
    work_.Start(host_.Session(), host_.RequestOf(*runs));
}

void RepeatPanel::Cancel() {
    work_.Cancel();
}

// Takes the place of whatever was shown before: the same labels and chart are filled again for
// each result, and the opening status text goes away for good.
void RepeatPanel::Show(const RepeatView& view) {
    status_->hide();
    heading_->setText(Shown(view.heading));
    for (std::size_t i = 0; i < rates_.size() && i < view.rates.size(); ++i) {
        QLabel* rate = rates_[i];
        rate->setText(Shown(view.rates[i].text));
        QFont font = rate->font();
        // Set for unmarked rates too, so a label that was bold for the last result goes back to
        // plain.
        font.setBold(view.rates[i].marked);
        rate->setFont(font);
        QPalette palette = rate->palette();
        // An unmarked rate takes its colour from the panel's palette, not the label's own, because
        // the label may still be red from an earlier result.
        palette.setColor(QPalette::WindowText, view.rates[i].marked
                                                   ? kMarked
                                                   : this->palette().color(QPalette::WindowText));
        rate->setPalette(palette);
        rate->show();
    }
    findings_->setText(Paragraphs(view.findings));
    findings_->setVisible(!view.findings.empty());
    // The way to the explanation is offered only when the view asks for it, and is taken away
    // again when the next view does not.
    reason_->setVisible(view.reasonShown);
    heading_->show();
    chart_->Show(view.chart.density, view.chart.bars);
    chart_->show();
}

} // namespace orvenna
