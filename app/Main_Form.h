#pragma once

#include "ExperimentRun.h"
#include "ExperimentState.h"
#include "FormatReport.h"
#include "GraphPanel.h"
#include "HypothesisCheck.h"
#include "LotteryGenerator.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TMainForm;
}
class QFileDialog;
class QLabel;
class QRadioButton;
class QTableWidget;
namespace orvenna {
struct VerifiedReport;
}

// The program's one window: reads its controls, calls the model, writes the texts back.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    // The seconds of the clock that seed the generator once, when the window is created.
    using SeedClock = std::function<std::uint32_t()>;
    // Shows a message in a modal box with one OK button, and returns when it is closed.
    using MessageSeam = std::function<void(const QString& text)>;
    // Asks for the name of a file to save; an empty result means the user cancelled.
    using FileNameSeam = std::function<QString()>;

    explicit TMainForm(QWidget* parent = nullptr, SeedClock clock = {});
    ~TMainForm() override;

    void SetMessageSeam(MessageSeam seam);
    void SetFileNameSeam(FileNameSeam seam);
    // Asks for the name of a report to open; an empty result means the user cancelled.
    void SetOpenFileNameSeam(FileNameSeam seam);

    // Shows the saved report `path` as if its run and check had just been made, and says so
    // when the file differs from that report. A file that is no report changes nothing in the
    // window. Returns whether the report is shown.
    bool OpenReport(const QString& path);

    const orvenna::ExperimentState& State() const { return state_; }
    const orvenna::GraphPanel& Graphs() const { return graphs_; }

    // Fills the chart from the state: 0 polygons of P(i) and P*(i), 1 the staircases of F and
    // F*; any other mode leaves the chart as it is.
    void DrawGraphs(std::uint8_t mode);

public slots:
    void tbMCountChange();
    void spbtnExpRunClick();
    void spbtnChkDistrClick();
    void spbtnSavDatClick();
    void rbtnPolyDistrClick();
    void rbtnFuncDistrClick();
    void OpenReportClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate(const SeedClock& clock);
    void SetUpWindow();
    void FitTextsToTheirPlaces();
    void ConnectHandlers();
    void AddKeyboardAccess();
    int ReadTestCount();
    void ShowRunTexts(const orvenna::RunTexts& texts);
    void ClearCheckOutputs();
    void ShowCheckOutcome(const orvenna::CheckOutcome& outcome);
    void AddReportOpening();
    void ShowOpenedReport(const orvenna::VerifiedReport& report);
    QString AskOpenFileName();
    void SetCaption(QLabel* label, const QString& caption);
    // The legend's texts for a chart mode, and the chart itself once there has been a run.
    void SwitchGraphs(const QRadioButton* button, const QString& theoretical,
                      const QString& empirical, std::uint8_t mode);
    std::string DecimalSeparator() const;
    orvenna::ReportTexts ShownReportTexts() const;
    QString AskSaveFileName();

    std::unique_ptr<Ui::TMainForm> ui_;
    orvenna::ExperimentState state_;
    orvenna::LotteryGenerator generator_{0};
    orvenna::GraphPanel graphs_;
    MessageSeam showMessage_;
    FileNameSeam askFileName_;
    QFileDialog* saveDialog_ = nullptr; // SaveDialog, made at the first save
    QString lastSavedName_;
    FileNameSeam askOpenName_;
    QFileDialog* openDialog_ = nullptr; // OpenDialog, made at the first opening
    // The separator of an opened report's numbers, kept until the next run.
    std::optional<std::string> reportSeparator_;
    bool centred_ = false;
};

// The one window of the running program; set by the entry point.
extern TMainForm* MainForm;
