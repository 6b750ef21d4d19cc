/*
 * Connects the controls of the main window to a lab session that holds the run, the check and the
 * report. A handler reads the controls, calls the session, and then shows the result in the grids,
 * boxes, chart and gauge; finally the other lab views are told to follow. Runs, finished repeats
 * and opened reports share the same display steps: clear the check's outputs, show the run's
 * texts, draw the chart, then show a check if there is one. The dialogs sit behind a replaceable
 * object, and handlers run behind a guard that shows errors.
 */
#include "app/Main_Form.h"

#include "app/charts/ChartShareMenu.h"
#include "app/charts/LabChartStyle.h"
#include "app/controls/AccessibleNames.h"
#include "app/controls/CaptionFit.h"
#include "app/controls/ControlLook.h"
#include "app/controls/GridCells.h"
#include "app/controls/GridCopy.h"
#include "app/controls/GridRows.h"
#include "app/controls/KeyboardReach.h"
#include "app/controls/TextFit.h"
#include "app/dialogs/ReportDialogs.h"
#include "app/dialogs/ReportDropCatcher.h"
#include "app/startup/ErrorDisplay.h"
#include "lab/qt/ShownText.h"
#include "lab/texts/LabCaptions.h"
#include "lab/texts/OpeningMessages.h"
#include "report/ReportFile.h"
#include "ui_Main_Form.h"

#include <QFileInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>

#include <ctime>

namespace {

using orvenna::SetBoxText;
using orvenna::SetGaugeColour;
using orvenna::SetTextColour;
using orvenna::ShowGlyph;
using orvenna::ShowHeadings;
using orvenna::Shown;
using orvenna::ShowPicture;
using orvenna::ShowRow;
using orvenna::ShowRows;
using orvenna::Utf8;

const QColor kGreen = orvenna::Colour(orvenna::kAcceptedColour);
const QColor kRed = orvenna::Colour(orvenna::kRejectedColour);
const QColor kBlue = orvenna::Colour(orvenna::kGaugeColour);

// Runs within the initialiser list, because the session and the chart panel are made from controls
// that must exist by then.
std::unique_ptr<Ui::TMainForm> BuildUi(QWidget* window) {
    auto ui = std::make_unique<Ui::TMainForm>();
    ui->setupUi(window);
    return ui;
}

// The seed when the caller gives none. It counts whole seconds, so two windows made within the
// same second start from the same seed.
std::uint32_t SecondsOfTheClock() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

} // namespace

TMainForm::TMainForm(QWidget* parent, std::optional<std::uint32_t> seed)
    : QWidget(parent), ui_(BuildUi(this)),
      session_(seed.value_or(SecondsOfTheClock()), ui_->tbMCount->value(), ReadTestCount(),
               DecimalSeparator()),
      graphs_(ui_->chartGraphs), dialogs_(std::make_unique<orvenna::ReportDialogs>(this)) {
    // The order matters. Pictures are set before captions are fitted, as the fit tells a picture
    // by its pixmap, and AddKeyboardAccess makes views_ before the handlers that use it are
    // connected.
    SetUpWindow();
    AddKeyboardAccess();
    orvenna::NameControlsForAssistiveTools(*ui_);
    FitTextsToTheirPlaces();
    ConnectHandlers();
    FormCreate();
}

// Defined here, where Ui::TMainForm is a complete type, as deleting it through its unique_ptr
// requires.
TMainForm::~TMainForm() = default;

// Null brings back the real dialogs, so dialogs_ can be used without a check. Other objects get a
// function that returns the current dialogs, not a reference, so a replacement reaches them too.
void TMainForm::SetDialogs(std::unique_ptr<orvenna::Dialogs> dialogs) {
    dialogs_ = dialogs ? std::move(dialogs) : std::make_unique<orvenna::ReportDialogs>(this);
}

void TMainForm::SetUpWindow() {
    // CustomizeWindowHint drops the default title-bar hints, so only those listed remain: a title,
    // the system menu and a close button, without minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The window stays at the size of its layout; the fitting of captions relies on these fixed
    // places.
    setFixedSize(size());
    setWindowIcon(orvenna::WindowIcon());
    // The ranges the lab accepts, from the lab itself.
    ui_->tbMCount->setRange(orvenna::kMinMCount, orvenna::kMaxMCount);
    ui_->spedTestCount->setRange(orvenna::kMinTestCount, orvenna::kMaxTestCount);
    graphs_.Show(session_.Chart(orvenna::ChartMode::Polygons));
    // The layout's default a, with the separator the check itself reads numbers with.
    ui_->edRejectProb->setText(Utf8(orvenna::DefaultRejectText(DecimalSeparator())));
    SetGaugeColour(ui_->cGaugeP0, kBlue);
    for (QTableWidget* grid : {ui_->strgExpRes, ui_->strgDistrRes, ui_->strgStatVals}) {
        // A view does not own its delegate, so the grid is given as parent to delete it.
        grid->setItemDelegate(new orvenna::GridCellDelegate(grid));
        orvenna::AddCopyAction(grid);
    }
    ShowGlyph(ui_->spbtnExpRun, QStringLiteral("glyph_run"));
    ShowGlyph(ui_->spbtnChkDistr, QStringLiteral("glyph_check"));
    ShowGlyph(ui_->spbtnSavDat, QStringLiteral("glyph_save"));
    ShowPicture(ui_->imProgLogo, QStringLiteral("logo"));
    ShowPicture(ui_->Image1, QStringLiteral("about"));
}

void TMainForm::FitTextsToTheirPlaces() {
    // The task's lines use the memo's whole width.
    ui_->memTaskText->document()->setDocumentMargin(1);
    // Labels at every depth below the window are found. Those with a picture are left alone by
    // FitToCaption, provided ShowPicture has already run.
    for (QLabel* label : findChildren<QLabel*>()) {
        orvenna::FitToCaption(label);
    }
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui_->rbtnPolyDistr),
                                    static_cast<QAbstractButton*>(ui_->rbtnFuncDistr),
                                    static_cast<QAbstractButton*>(ui_->chbAutoCheckD)}) {
        orvenna::FitToCaption(button);
    }
}

void TMainForm::AddKeyboardAccess() {
    // The icon buttons take no focus, so each has a key of its own; assistive tools read the
    // hint as the button's name and the key as its description.
    const struct {
        QToolButton* button;
        QKeySequence key;
    } buttons[] = {{ui_->spbtnExpRun, QKeySequence(Qt::Key_F5)},
                   {ui_->spbtnChkDistr, QKeySequence(Qt::Key_F6)},
                   {ui_->spbtnSavDat, QKeySequence::Save}};
    for (const auto& [button, key] : buttons) {
        // The key acts as a click of the button, so it takes the same guarded way as the mouse.
        button->setShortcut(key);
        button->setAccessibleName(button->toolTip());
        button->setAccessibleDescription(key.toString(QKeySequence::NativeText));
    }
    ui_->cGaugeP0->setAccessibleName(ui_->cGaugeP0->toolTip());
    orvenna::LetTheKeyboardReachEverything(*ui_);
    auto* chartMenu = new orvenna::ChartShareMenu(
        ui_->chartGraphs, [this]() -> orvenna::Dialogs& { return *dialogs_; });
    // A report opened from a class's table takes the way of Ctrl+O.
    orvenna::ClassCheckHost classHost{[this]() -> orvenna::Dialogs& { return *dialogs_; },
                                      [this](const QString& path) {
                                          orvenna::RunShowingErrors(
                                              [this, &path] { OpenReport(path); });
                                      }};
    // The sheet shows the chart in the mode the radio buttons choose.
    orvenna::SheetHost sheetHost{[this]() -> const orvenna::LabSession& { return session_; },
                                 [this] {
                                     return ui_->rbtnFuncDistr->isChecked()
                                                ? orvenna::ChartMode::DistributionFunctions
                                                : orvenna::ChartMode::Polygons;
                                 },
                                 [this]() -> orvenna::Dialogs& { return *dialogs_; }};
    // The access object is a child of this window and is deleted with it; the plain pointer is
    // only for calling it. The chart menu must exist first, since an item is added to it.
    views_ = new orvenna::LabViewsAccess(this, ui_->gbPiterson, chartMenu, *this,
                                         std::move(classHost), std::move(sheetHost));
}

void TMainForm::ConnectHandlers() {
    // Every handler runs behind a guard that shows what it throws; the window stays usable.
    const auto guarded = [this](void (TMainForm::*handler)()) {
        return [this, handler] { orvenna::RunShowingErrors([&] { (this->*handler)(); }); };
    };
    connect(ui_->tbMCount, &QSlider::valueChanged, this, guarded(&TMainForm::tbMCountChange));
    connect(ui_->spbtnExpRun, &QToolButton::clicked, this, guarded(&TMainForm::spbtnExpRunClick));
    connect(ui_->spbtnChkDistr, &QToolButton::clicked, this,
            guarded(&TMainForm::spbtnChkDistrClick));
    connect(ui_->spbtnSavDat, &QToolButton::clicked, this, guarded(&TMainForm::spbtnSavDatClick));
    // clicked fires for the button being checked, never for the one being unchecked.
    connect(ui_->rbtnPolyDistr, &QRadioButton::clicked, this,
            guarded(&TMainForm::rbtnPolyDistrClick));
    connect(ui_->rbtnFuncDistr, &QRadioButton::clicked, this,
            guarded(&TMainForm::rbtnFuncDistrClick));
    auto* openKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(openKey, &QShortcut::activated, this, guarded(&TMainForm::OpenReportClick));
    // A dropped file takes the same path as one chosen with Ctrl+O, including the messages for a
    // file that is no report.
    new orvenna::ReportDropCatcher(this, [this](const QString& path) {
        orvenna::RunShowingErrors([this, &path] { OpenReport(path); });
    });
}

void TMainForm::FormCreate() {
    // The generator was seeded and M and N read into the session as it was made; the three
    // flags are clear until the first run.
    ShowHeadings(ui_->strgExpRes, orvenna::ExpResHeadings());
    ShowHeadings(ui_->strgDistrRes, orvenna::DistrResHeadings());
    // Column widths include the one-pixel grid line that Qt draws inside each section.
    ui_->strgDistrRes->setColumnWidth(0, 48 + 1);
    ShowHeadings(ui_->strgStatVals, orvenna::StatValsHeadings());
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Centring happens once, at the first show that has a screen; later shows leave the window
    // where the user put it. With the free area centred at (960, 520) and the window's own centre
    // at (300, 200), it moves to (660, 320).
    if (!centred_ && screen() != nullptr) {
        centred_ = true;
        move(screen()->availableGeometry().center() - rect().center());
    }
}

// Called from the initialiser list too, before the session exists, so it may use nothing but the
// controls.
int TMainForm::ReadTestCount() {
    // A text that is no number counts as 0 and is shown so.
    if (!ui_->spedTestCount->hasAcceptableInput()) {
        // The correction is not an input of the user, so the box sends no change signal for it.
        const QSignalBlocker blocker(ui_->spedTestCount);
        ui_->spedTestCount->setValue(0);
        return 0;
    }
    return ui_->spedTestCount->value();
}

// Read from the locale at each call and kept as UTF-8 text, since a separator need not be a single
// byte.
std::string TMainForm::DecimalSeparator() const {
    return QLocale().decimalPoint().toStdString();
}

// Text and fit belong together: a label given a new text without the fit would keep the size of
// the old one.
void TMainForm::SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    orvenna::FitToCaption(label);
}

// An absent value leaves its control as it is. Only the controls change here; the session learns
// of M and N at the next press of Run.
void TMainForm::SetVariant(std::optional<std::int32_t> m, std::optional<std::int32_t> n) {
    if (m) {
        ui_->tbMCount->setValue(*m);
    }
    if (n) {
        ui_->spedTestCount->setValue(*n);
    }
}

// Only the box beside the slider follows the move; the results shown still belong to the last run.
void TMainForm::tbMCountChange() {
    ui_->edMCount->setText(QString::number(ui_->tbMCount->value()));
}

// Empties what the last check showed, so that its R0, P0 and decision do not stand beside the
// results of another run.
void TMainForm::ClearCheckOutputs() {
    ui_->edExpR0->clear();
    ui_->edProbRecv->clear();
    SetCaption(ui_->labDecision, QString());
    ui_->cGaugeP0->setValue(0);
}

void TMainForm::spbtnExpRunClick() {
    // A repeat still going is cancelled first, so that it cannot later replace the session with
    // its own result.
    views_->CancelRepeat();
    const orvenna::RunPress press = Press();
    ClearCheckOutputs();
    const orvenna::CheckOutcome* check = session_.PressRun(press);
    ShowRunTexts();
    DrawCheckedGraphs();
    // Null means there is no check to show, and the outputs cleared above stay empty.
    if (check != nullptr) {
        ShowCheckOutcome(*check);
    }
    views_->Follow();
}

// Gathers all that a run depends on in one value. The rejection probability goes in as typed text,
// together with the separator needed to read it. ReadTestCount may also correct the box to 0.
orvenna::RunPress TMainForm::Press() {
    return {ui_->tbMCount->value(), ReadTestCount(), ui_->edRejectProb->text().toStdString(),
            DecimalSeparator(), ui_->chbAutoCheckD->isChecked()};
}

// A repeat is described by the same press as a single run, plus the number of runs.
orvenna::RepeatRequest TMainForm::RequestOf(std::int32_t runs) {
    return {runs, Press()};
}

void TMainForm::ShowMessage(const QString& message) {
    dialogs_->ShowMessage(message);
}

// Takes over the finished session as a whole, then redraws the window from it in the same steps as
// after a run.
void TMainForm::TakeRepeat(const orvenna::LabSession& finished) {
    session_ = finished;
    // The controls show the M and N of the runs, should they have been moved meanwhile.
    ui_->tbMCount->setValue(session_.State().MCount);
    ui_->spedTestCount->setValue(session_.State().TestCount);
    ClearCheckOutputs();
    ShowRunTexts();
    DrawCheckedGraphs();
    if (session_.Check()) {
        ShowCheckOutcome(*session_.Check());
    }
    views_->Follow();
}

// Reads only the session, so it must come after the step that changed it.
void TMainForm::ShowRunTexts() {
    const orvenna::RunTexts& texts = session_.Texts();
    ShowRows(ui_->strgExpRes, texts.expRes);
    ShowRows(ui_->strgDistrRes, texts.distrRes);
    // The statistics grid has no heading column.
    ShowRow(ui_->strgStatVals, texts.statVals, 0, 1);
    SetBoxText(ui_->edMaxFreqDif, Utf8(texts.maxFreqDif));
    SetBoxText(ui_->edMaxDistrDif, Utf8(texts.maxDistrDif));
}

void TMainForm::DrawGraphs(std::uint8_t mode) {
    // A number that names no chart mode leaves the chart as it is.
    if (const auto chartMode = orvenna::ChartModeOf(mode)) {
        graphs_.Show(session_.Chart(*chartMode));
    }
}

// The radio buttons alone choose the chart after a run; with neither checked, the old one stays.
void TMainForm::DrawCheckedGraphs() {
    if (ui_->rbtnPolyDistr->isChecked()) {
        DrawGraphs(0);
    }
    if (ui_->rbtnFuncDistr->isChecked()) {
        DrawGraphs(1);
    }
}

void TMainForm::rbtnPolyDistrClick() {
    SwitchGraphs(ui_->rbtnPolyDistr, orvenna::ChartMode::Polygons);
}

void TMainForm::rbtnFuncDistrClick() {
    SwitchGraphs(ui_->rbtnFuncDistr, orvenna::ChartMode::DistributionFunctions);
}

// The captions change even before the first run, but the chart is redrawn only once there is an
// experiment to draw.
void TMainForm::SwitchGraphs(const QRadioButton* button, orvenna::ChartMode mode) {
    // Only the button being checked acts; the one being unchecked fires too.
    if (!button->isChecked()) {
        return;
    }
    const orvenna::ChartCaptions captions = orvenna::CaptionsOf(mode);
    SetCaption(ui_->labTheor, Shown(captions.theoretical));
    SetCaption(ui_->labExper, Shown(captions.empirical));
    if (session_.State().ExpDone) {
        DrawGraphs(static_cast<std::uint8_t>(mode));
    }
}

void TMainForm::spbtnChkDistrClick() {
    const orvenna::CheckOutcome* outcome =
        session_.CheckHypothesis(ui_->edRejectProb->text().toStdString());
    // Null leaves the shown results as they are; otherwise the outcome replaces them.
    if (outcome != nullptr) {
        ShowCheckOutcome(*outcome);
    }
    views_->Follow();
}

void TMainForm::ShowCheckOutcome(const orvenna::CheckOutcome& outcome) {
    // R0 and P0 stand in the window while a message about a is up.
    SetBoxText(ui_->edExpR0, Utf8(outcome.r0Text));
    SetBoxText(ui_->edProbRecv, Utf8(outcome.p0Text));
    // The box is modal, so the gauge, the decision and their colours are set only after it is
    // closed.
    if (!outcome.message.empty()) {
        dialogs_->ShowMessage(Shown(outcome.message));
    }
    ui_->cGaugeP0->setValue(outcome.gauge);
    SetCaption(ui_->labDecision, Shown(orvenna::DecisionCaption(outcome.accepted)));
    SetTextColour(ui_->labDecision, outcome.accepted ? kGreen : kRed);
    SetGaugeColour(ui_->cGaugeP0, outcome.accepted ? kBlue : kRed);
}

void TMainForm::spbtnSavDatClick() {
    // Without a report the user is not asked for a name at all.
    const std::optional<std::string> report = session_.ReportBytes();
    if (!report) {
        return;
    }
    const QString path = dialogs_->AskReportSaveName();
    // An empty path means the user cancelled, which is no failure and gets no message.
    if (path.isEmpty()) {
        return;
    }
    if (!orvenna::WriteReportFile(path, *report)) {
        dialogs_->ShowMessage(Utf8(orvenna::kReportNotWritten));
    }
}

void TMainForm::OpenReportClick() {
    const QString path = dialogs_->AskReportOpenName();
    if (!path.isEmpty()) {
        OpenReport(path);
    }
}

// Returns true only when the report has been taken into the session and shown. An unreadable file
// and a file that is no report each end in a message and false.
bool TMainForm::OpenReport(const QString& path) {
    const std::string fileName = QFileInfo(path).fileName().toStdString();
    const auto read = orvenna::ReadReportFile(path);
    if (const auto* error = std::get_if<orvenna::FileReadError>(&read)) {
        dialogs_->ShowMessage(
            Shown(orvenna::UnreadableFileMessage(fileName, error->message.toStdString())));
        return false;
    }
    // The session itself judges the text and, if it is a report, takes it over; the display steps
    // below read from the session.
    const orvenna::ReportVerdict verdict = session_.OpenReport(std::get<std::string>(read));
    if (const auto* fault = std::get_if<orvenna::NotAReport>(&verdict)) {
        // Nothing in the window has changed.
        dialogs_->ShowMessage(Shown(orvenna::NotAReportMessage(fileName, *fault)));
        return false;
    }
    // Cancelled only now, so a file that turns out to be no report does not stop a running repeat.
    views_->CancelRepeat();
    const auto& report = std::get<orvenna::OpenedReport>(verdict);
    ShowOpenedReport(report);
    // The views are brought up to date before the remarks, whose modal box would otherwise stand
    // over old details.
    views_->Follow();
    QStringList remarks;
    for (const orvenna::LabText& remark : orvenna::OpenedReportRemarks(report)) {
        remarks.append(Shown(remark));
    }
    if (!remarks.isEmpty()) {
        dialogs_->ShowMessage(remarks.join(QStringLiteral("\n\n")));
    }
    return true;
}

// Expects the session to hold the report already: the controls are set from its contents, but the
// texts, the chart and the check come from the session.
void TMainForm::ShowOpenedReport(const orvenna::OpenedReport& report) {
    const orvenna::ReportContents& contents = report.contents;
    ui_->tbMCount->setValue(contents.mCount);
    ui_->spedTestCount->setValue(contents.testCount);
    ClearCheckOutputs();
    ShowRunTexts();
    DrawCheckedGraphs();
    // Without both a check and its rejection probability, the check's outputs stay cleared and the
    // probability box keeps its text.
    if (session_.Check() && contents.rejectText) {
        // Set before the outcome is shown, so a message about the value appears with the report's
        // own value in the box.
        ui_->edRejectProb->setText(Utf8(*contents.rejectText));
        ShowCheckOutcome(*session_.Check());
    }
}
