#include "Main_Form.h"

#include "AccessibleNames.h"
#include "CaptionFit.h"
#include "ChartShareMenu.h"
#include "ErrorDisplay.h"
#include "FormatReport.h"
#include "GridCells.h"
#include "GridCopy.h"
#include "HypothesisCheck.h"
#include "KeyboardReach.h"
#include "ReportFile.h"
#include "ReportOpening.h"
#include "TextFit.h"
#include "ui_Main_Form.h"

#include <QFileDialog>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSignalBlocker>

#include <array>
#include <ctime>

TMainForm* MainForm = nullptr;

// The window's pictures live in a static library, whose resources must be named to be linked.
static void InitResources() {
    Q_INIT_RESOURCE(orvenna);
}

namespace {

using orvenna::CellText;
using orvenna::SetBoxText;
using orvenna::SetCell;
using orvenna::SetHeading;

const QString kPolygonTitle = QStringLiteral("Многоугольник Распределения / Отн. Частот");
const QString kFunctionTitle = QStringLiteral("Графики Функций Распределения");

const QColor kGreen(0, 0x80, 0);
const QColor kRed(0xFF, 0, 0);
const QColor kBlue(0, 0, 0xFF);

std::unique_ptr<Ui::TMainForm> BuildUi(QWidget* window) {
    auto ui = std::make_unique<Ui::TMainForm>();
    ui->setupUi(window);
    return ui;
}

std::uint32_t SecondsOfTheClock() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The about panel's pictures: on a high-DPI screen the 160-pixel copy fills the same 80 x 80
// place, so the picture stays sharp.
void ShowSharpPicture(QLabel* label, const QString& name) {
    if (label->devicePixelRatioF() > 1.0) {
        QPixmap sharp(QStringLiteral(":/pictures/%1@2x.jpg").arg(name));
        sharp.setDevicePixelRatio(2.0);
        label->setPixmap(sharp);
    }
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The gauge's bar colour. The percentage is drawn white over the bar and black beside it, so
// it reads on either part.
void SetGaugeColour(QProgressBar* gauge, const QColor& colour) {
    QPalette palette = gauge->palette();
    palette.setColor(QPalette::Highlight, colour);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    gauge->setPalette(palette);
}

} // namespace

TMainForm::TMainForm(QWidget* parent, SeedClock clock)
    : QWidget(parent), ui_((InitResources(), BuildUi(this))), graphs_(ui_->chartGraphs) {
    SetUpWindow();
    SetMessageSeam({});
    SetFileNameSeam({});
    SetOpenFileNameSeam({});
    AddKeyboardAccess();
    orvenna::NameControlsForAssistiveTools(*ui_);
    FitTextsToTheirPlaces();
    ConnectHandlers();
    FormCreate(clock ? clock : SecondsOfTheClock);
    AddReportOpening();
}

TMainForm::~TMainForm() = default;

void TMainForm::SetUpWindow() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    setWindowIcon(QIcon(QStringLiteral(":/icons/orvenna.ico")));
    graphs_.SetTitle(kPolygonTitle);
    // The layout's default a, with the separator the check itself reads numbers with.
    ui_->edRejectProb->setText(QStringLiteral("0") + QLocale().decimalPoint() +
                               QStringLiteral("1"));
    SetGaugeColour(ui_->cGaugeP0, kBlue);
    for (QTableWidget* grid : {ui_->strgExpRes, ui_->strgDistrRes, ui_->strgStatVals}) {
        grid->setItemDelegate(new orvenna::GridCellDelegate(grid));
        orvenna::AddCopyAction(grid);
    }
    ShowSharpPicture(ui_->imProgLogo, QStringLiteral("logo"));
    ShowSharpPicture(ui_->Image1, QStringLiteral("about"));
}

void TMainForm::FitTextsToTheirPlaces() {
    // The task's lines use the memo's whole width.
    ui_->memTaskText->document()->setDocumentMargin(1);
    for (QLabel* label : findChildren<QLabel*>()) {
        orvenna::FitToCaption(label);
    }
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui_->rbtnPolyDistr),
                                    static_cast<QAbstractButton*>(ui_->rbtnFuncDistr),
                                    static_cast<QAbstractButton*>(ui_->chbAutoCheckD)}) {
        orvenna::FitToCaption(button);
    }
}

void TMainForm::SetMessageSeam(MessageSeam seam) {
    showMessage_ = seam ? std::move(seam) : [this](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                        this);
        box.exec();
    };
}

void TMainForm::SetFileNameSeam(FileNameSeam seam) {
    askFileName_ = seam ? std::move(seam) : [this] { return AskSaveFileName(); };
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
        button->setShortcut(key);
        button->setAccessibleName(button->toolTip());
        button->setAccessibleDescription(key.toString(QKeySequence::NativeText));
    }
    ui_->cGaugeP0->setAccessibleName(ui_->cGaugeP0->toolTip());
    orvenna::LetTheKeyboardReachEverything(*ui_);
    new orvenna::ChartShareMenu(ui_->chartGraphs);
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
}

void TMainForm::FormCreate(const SeedClock& clock) {
    generator_ = orvenna::LotteryGenerator(clock());
    state_.MCount = ui_->tbMCount->value();
    state_.TestCount = ReadTestCount();
    state_.ExpDone = false;
    state_.ChkDone = false;
    state_.HypReceived = false;

    QTableWidget* expRes = ui_->strgExpRes;
    const std::array expResRows = {QStringLiteral("y(i):"), QStringLiteral("n(i):"),
                                   QStringLiteral("P*(i)"), QStringLiteral("P(i):"),
                                   QStringLiteral("|P(i)-P*(i)|:")};
    for (int row = 0; row < static_cast<int>(expResRows.size()); ++row) {
        SetHeading(expRes, 0, row, expResRows[static_cast<std::size_t>(row)]);
    }
    for (int value = 0; value < orvenna::kValueCount; ++value) {
        SetHeading(expRes, value + 1, 0, QString::number(value));
    }

    QTableWidget* distrRes = ui_->strgDistrRes;
    const std::array distrResRows = {QStringLiteral("(y,y+1]:"), QStringLiteral("F(y):"),
                                     QStringLiteral("F*(y):"), QStringLiteral("|F(y)-F*(y)|:")};
    for (int row = 0; row < static_cast<int>(distrResRows.size()); ++row) {
        SetHeading(distrRes, 0, row, distrResRows[static_cast<std::size_t>(row)]);
    }
    // Column widths include the one-pixel grid line that Qt draws inside each section.
    distrRes->setColumnWidth(0, 48 + 1);
    SetHeading(distrRes, 1, 0, QStringLiteral("(-%,0]"));
    for (int k = 1; k <= 5; ++k) {
        SetHeading(distrRes, k + 1, 0, QStringLiteral("(%1,%2]").arg(k - 1).arg(k));
    }
    SetHeading(distrRes, 7, 0, QStringLiteral("(5,+%)"));

    const std::array statHeadings = {
        QStringLiteral("M(y)"), QStringLiteral("M*(y)"), QStringLiteral("|M(y)-M*(y)|"),
        QStringLiteral("D(y)"), QStringLiteral("D*(y)"), QStringLiteral("|D(y)-D*(y)|")};
    for (int column = 0; column < static_cast<int>(statHeadings.size()); ++column) {
        SetHeading(ui_->strgStatVals, column, 0, statHeadings[static_cast<std::size_t>(column)]);
    }
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_ && screen() != nullptr) {
        centred_ = true;
        move(screen()->availableGeometry().center() - rect().center());
    }
}

int TMainForm::ReadTestCount() {
    // A text that is no number counts as 0 and is shown so.
    if (!ui_->spedTestCount->hasAcceptableInput()) {
        const QSignalBlocker blocker(ui_->spedTestCount);
        ui_->spedTestCount->setValue(0);
        return 0;
    }
    return ui_->spedTestCount->value();
}

std::string TMainForm::DecimalSeparator() const {
    return reportSeparator_ ? *reportSeparator_ : QLocale().decimalPoint().toStdString();
}

void TMainForm::SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    orvenna::FitToCaption(label);
}

void TMainForm::tbMCountChange() {
    ui_->edMCount->setText(QString::number(ui_->tbMCount->value()));
}

void TMainForm::ClearCheckOutputs() {
    ui_->edExpR0->clear();
    ui_->edProbRecv->clear();
    SetCaption(ui_->labDecision, QString());
    ui_->cGaugeP0->setValue(0);
}

void TMainForm::spbtnExpRunClick() {
    const int m = ui_->tbMCount->value();
    const int n = ReadTestCount();
    reportSeparator_.reset();
    ClearCheckOutputs();
    const orvenna::RunTexts texts =
        orvenna::RunExperiment(state_, m, n, generator_, DecimalSeparator());
    ShowRunTexts(texts);
    if (ui_->rbtnPolyDistr->isChecked()) {
        DrawGraphs(0);
    }
    if (ui_->rbtnFuncDistr->isChecked()) {
        DrawGraphs(1);
    }
    if (ui_->chbAutoCheckD->isChecked()) {
        spbtnChkDistrClick();
    }
}

void TMainForm::ShowRunTexts(const orvenna::RunTexts& texts) {
    for (int row = 0; row < static_cast<int>(texts.expRes.size()); ++row) {
        const auto& cells = texts.expRes[static_cast<std::size_t>(row)];
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            SetCell(ui_->strgExpRes, i + 1, row + 1, Text(cells[static_cast<std::size_t>(i)]));
        }
    }
    for (int row = 0; row < static_cast<int>(texts.distrRes.size()); ++row) {
        const auto& cells = texts.distrRes[static_cast<std::size_t>(row)];
        for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
            SetCell(ui_->strgDistrRes, k + 1, row + 1, Text(cells[static_cast<std::size_t>(k)]));
        }
    }
    for (int column = 0; column < static_cast<int>(texts.statVals.size()); ++column) {
        SetCell(ui_->strgStatVals, column, 1,
                Text(texts.statVals[static_cast<std::size_t>(column)]));
    }
    SetBoxText(ui_->edMaxFreqDif, Text(texts.maxFreqDif));
    SetBoxText(ui_->edMaxDistrDif, Text(texts.maxDistrDif));
}

void TMainForm::DrawGraphs(std::uint8_t mode) {
    QList<QPointF> theoretical;
    QList<QPointF> empirical;
    if (mode == 0) {
        graphs_.SetTitle(kPolygonTitle);
        for (int i = 0; i < orvenna::kValueCount; ++i) {
            theoretical.append({double(i), state_.ProbTheor[static_cast<std::size_t>(i)]});
            empirical.append({double(i), state_.ProbExp[static_cast<std::size_t>(i)]});
        }
    } else if (mode == 1) {
        graphs_.SetTitle(kFunctionTitle);
        // Interval k is the level from x = k - 1 to x = k: a staircase from -1 to 6.
        for (int k = 0; k < orvenna::kIntervalCount; ++k) {
            const double f = orvenna::ToDouble(state_.DistrTheor[static_cast<std::size_t>(k)]);
            const double fExp = orvenna::ToDouble(state_.DistrExp[static_cast<std::size_t>(k)]);
            theoretical.append({{double(k - 1), f}, {double(k), f}});
            empirical.append({{double(k - 1), fExp}, {double(k), fExp}});
        }
    } else {
        return;
    }
    graphs_.Show(theoretical, empirical);
}

void TMainForm::rbtnPolyDistrClick() {
    SwitchGraphs(ui_->rbtnPolyDistr, QStringLiteral("- график многоугольника распределения;"),
                 QStringLiteral("- график полигона относительных частот;"), 0);
}

void TMainForm::rbtnFuncDistrClick() {
    SwitchGraphs(ui_->rbtnFuncDistr, QStringLiteral("- график теоретич-й функ. распределения;"),
                 QStringLiteral("- график эмперич-й функ. распределения;"), 1);
}

void TMainForm::SwitchGraphs(const QRadioButton* button, const QString& theoretical,
                             const QString& empirical, std::uint8_t mode) {
    // Only the button being checked acts; the one being unchecked fires too.
    if (!button->isChecked()) {
        return;
    }
    SetCaption(ui_->labTheor, theoretical);
    SetCaption(ui_->labExper, empirical);
    if (state_.ExpDone) {
        DrawGraphs(mode);
    }
}

void TMainForm::spbtnChkDistrClick() {
    const std::optional<orvenna::CheckOutcome> outcome = orvenna::CheckHypothesis(
        state_, ui_->edRejectProb->text().toStdString(), DecimalSeparator());
    if (outcome) {
        ShowCheckOutcome(*outcome);
    }
}

void TMainForm::ShowCheckOutcome(const orvenna::CheckOutcome& outcome) {
    // R0 and P0 stand in the window while a message about a is up.
    SetBoxText(ui_->edExpR0, Text(outcome.r0Text));
    SetBoxText(ui_->edProbRecv, Text(outcome.p0Text));
    if (!outcome.message.empty()) {
        showMessage_(Text(outcome.message));
    }
    ui_->cGaugeP0->setValue(outcome.gauge);
    if (outcome.accepted) {
        SetCaption(ui_->labDecision, QStringLiteral("ПРИНЯТО"));
        SetTextColour(ui_->labDecision, kGreen);
        SetGaugeColour(ui_->cGaugeP0, kBlue);
    } else {
        SetCaption(ui_->labDecision, QStringLiteral("НЕ ПРИНЯТО"));
        SetTextColour(ui_->labDecision, kRed);
        SetGaugeColour(ui_->cGaugeP0, kRed);
    }
}

void TMainForm::spbtnSavDatClick() {
    if (!state_.ExpDone) {
        return;
    }
    const QString path = askFileName_();
    if (path.isEmpty()) {
        return;
    }
    if (!orvenna::WriteReportFile(path, orvenna::FormatReport(state_, ShownReportTexts()))) {
        showMessage_(QString::fromUtf8(orvenna::kReportNotWritten.data(),
                                       qsizetype(orvenna::kReportNotWritten.size())));
    }
}

orvenna::ReportTexts TMainForm::ShownReportTexts() const {
    // The report copies what the window shows, so it always agrees with the screen.
    orvenna::ReportTexts texts;
    const auto cell = [](const QTableWidget* grid, int column, int row) {
        return CellText(grid, column, row).toStdString();
    };
    for (std::size_t row = 0; row < texts.run.expRes.size(); ++row) {
        for (std::size_t i = 0; i < texts.run.expRes[row].size(); ++i) {
            texts.run.expRes[row][i] = cell(ui_->strgExpRes, int(i) + 1, int(row) + 1);
        }
    }
    for (std::size_t row = 0; row < texts.run.distrRes.size(); ++row) {
        for (std::size_t k = 0; k < texts.run.distrRes[row].size(); ++k) {
            texts.run.distrRes[row][k] = cell(ui_->strgDistrRes, int(k) + 1, int(row) + 1);
        }
    }
    for (std::size_t column = 0; column < texts.run.statVals.size(); ++column) {
        texts.run.statVals[column] = cell(ui_->strgStatVals, int(column), 1);
    }
    texts.run.maxFreqDif = ui_->edMaxFreqDif->text().toStdString();
    texts.run.maxDistrDif = ui_->edMaxDistrDif->text().toStdString();
    texts.rejectProb = ui_->edRejectProb->text().toStdString();
    texts.expR0 = ui_->edExpR0->text().toStdString();
    texts.probRecv = ui_->edProbRecv->text().toStdString();
    texts.gaugeProgress = ui_->cGaugeP0->value();
    return texts;
}

QString TMainForm::AskSaveFileName() {
    if (saveDialog_ == nullptr) {
        saveDialog_ = orvenna::NewReportDialog(this, QStringLiteral("SaveDialog"),
                                               QFileDialog::AcceptSave, QFileDialog::AnyFile);
    } else if (!lastSavedName_.isEmpty()) {
        saveDialog_->selectFile(lastSavedName_);
    }
    if (saveDialog_->exec() != QDialog::Accepted || saveDialog_->selectedFiles().isEmpty()) {
        return {};
    }
    lastSavedName_ = saveDialog_->selectedFiles().constFirst();
    return lastSavedName_;
}
