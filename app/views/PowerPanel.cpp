/*
 * Takes a true M' and a count of runs from two fields, has the power experiment made in the
 * background, and shows the result as text lines and two charts. Start checks the fields, fills in
 * the other settings from the host and hands the request to work_. The constructor gave work_ the
 * controls and two callbacks: one words the progress, the other turns the finished result into a
 * PowerView for Show. Follow keeps the default M' in step with the session while the user has not
 * edited it. The result widgets are made once, hidden, and appear with the first result.
 */
#include "app/views/PowerPanel.h"

#include "app/charts/LogChartView.h"
#include "app/views/PanelParts.h"
#include "app/views/RepeatHost.h"
#include "lab/qt/ShownText.h"
#include "lab/views/RepeatView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvenna {
namespace {

// The rate labels are made once, this many; Show fills no more than these, however many rates a
// view holds.
constexpr int kRateCount = 3;
constexpr int kChartHeight = 300;

// The width comes from the field's own font: room for eight zeros plus 16 pixels, so a digit 10
// pixels wide gives 96. The length limits how many characters the field takes and does not affect
// its width.
QLineEdit* NewField(QWidget* parent, const QString& objectName, const QString& text, int length) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(objectName);
    field->setMaxLength(length);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8 + 16);
    return field;
}

} // namespace

// Members are initialized in the order the header declares them. work_ stands last there, so the
// fields, buttons and progress bar it is given already exist; moving it up would hand it pointers
// not yet set.
PowerPanel::PowerPanel(RepeatHost& host, QWidget* parent)
    : QWidget(parent), host_(host),
      trueM_(NewField(this, QStringLiteral("edTrueMCount"),
                      QString::number(DefaultTrueM(host.RequestOf(1).press.m)), 2)),
      count_(NewField(this, QStringLiteral("edPowerCount"), QStringLiteral("100"), 6)),
      start_(new QPushButton(Shown(PowerStartCaption()), this)),
      cancel_(new QPushButton(Shown(RepeatCancelCaption()), this)),
      progress_(new QProgressBar(this)),
      status_(NewPanelText(this, QStringLiteral("labPowerStatus"))),
      heading_(NewPanelText(this, QStringLiteral("labPowerHeading"))),
      findings_(NewPanelText(this, QStringLiteral("labPowerFindings"))),
      overTrueM_(new LogChartView(this)), overTestCount_(new LogChartView(this)),
      work_(
          {{trueM_, count_}, start_, cancel_, progress_},
          [](const BackgroundPower& running) {
              return Shown(PowerProgress(running.Done(), running.Total()));
          },
          [this](const BackgroundPower& finished) {
              // The separator is asked of the host when the result is shown, so it is the one the
              // window holds at that moment.
              Show(PowerViewOf(finished.Result(), host_.RequestOf(1).press.separator));
          }) {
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
        // There is no text for a rate until a result comes; Show reveals the labels it fills.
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
    // The casts give the list one element type; a braced list of different pointer types could not
    // be deduced in this loop. status_ is left out because it carries the text shown before the
    // first result.
    for (QWidget* part :
         {static_cast<QWidget*>(heading_), static_cast<QWidget*>(findings_),
          static_cast<QWidget*>(overTrueM_), static_cast<QWidget*>(overTestCount_)}) {
        part->hide();
    }
}

// work_ goes first of the members, and the child widgets are deleted later by the QWidget base, so
// the widgets work_ points to still exist while it is destroyed.
PowerPanel::~PowerPanel() = default;

// QLineEdit counts only the user's edits as a modification, and setText clears the flag, so the
// values written here do not stop later updates. Before the first run RunStart() is empty and the
// field keeps its text.
void PowerPanel::Follow(const LabSession& session) {
    if (!trueM_->isModified() && session.RunStart()) {
        trueM_->setText(QString::number(DefaultTrueM(session.State().MCount)));
    }
}

// The fields are checked in order, M' first, so with both wrong the user hears of M' alone.
// Nothing is started until both are read.
void PowerPanel::Start() {
    // Return in either field leads here as well as the button, so a run under way has to be
    // checked for here.
    if (work_.Running()) {
        return;
    }
    const std::optional<std::int32_t> trueM = ReadTrueM(trueM_->text().toStdString());
    if (!trueM) {
        RefuseField(host_, trueM_, Shown(TrueMRefused()));
        return;
    }
    const std::optional<std::int32_t> runs = ReadRepeatCount(count_->text().toStdString());
    if (!runs) {
        RefuseField(host_, count_, Shown(RepeatCountRefused()));
        return;
    }
    // The host's request supplies M, N, the reject text and the separator; M' and the count come
    // from this panel.
    const RepeatRequest asked = host_.RequestOf(*runs);
    const PowerRequest request{
        asked.press.m, *trueM, asked.press.n, *runs, asked.press.rejectText, asked.press.separator};
    work_.Start(PowerStart(host_.Session()), request);
}

void PowerPanel::Cancel() {
    work_.Cancel();
}

void PowerPanel::Show(const PowerView& view) {
    status_->hide();
    heading_->setText(Shown(view.heading));
    heading_->show();
    // The shorter list sets the end: with 3 labels and 2 rates the loop stops at 2 and leaves the
    // third label alone.
    for (std::size_t i = 0; i < rates_.size() && i < view.rates.size(); ++i) {
        rates_[i]->setText(Shown(view.rates[i]));
        rates_[i]->show();
    }
    findings_->setText(Paragraphs(view.findings));
    // Visibility is set both ways, so a result without findings hides the label and a later one
    // with findings brings it back.
    findings_->setVisible(!view.findings.empty());
    overTrueM_->Show(view.overTrueM);
    overTrueM_->setAccessibleName(Shown(view.overTrueM.title));
    overTestCount_->Show(view.overTestCount);
    overTestCount_->setAccessibleName(Shown(view.overTestCount.title));
    overTrueM_->show();
    overTestCount_->show();
}

} // namespace orvenna
