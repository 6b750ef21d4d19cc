#pragma once

#include "app/charts/GraphPanel.h"
#include "app/dialogs/Dialogs.h"
#include "app/views/LabViewsAccess.h"
#include "app/views/RepeatHost.h"
#include "lab/session/ChartMode.h"
#include "lab/session/LabSession.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class TMainForm;
}
class QLabel;
class QRadioButton;

// The program's one window: reads its controls, asks its lab session, writes the texts back.
class TMainForm : public QWidget, public orvenna::RepeatHost {
    Q_OBJECT

public:
    // Without a seed the generator is seeded with the clock's seconds, once, at creation.
    explicit TMainForm(QWidget* parent = nullptr, std::optional<std::uint32_t> seed = {});
    ~TMainForm() override;

    // The dialogs the window asks the user with; the window's own by default.
    void SetDialogs(std::unique_ptr<orvenna::Dialogs> dialogs);

    // Shows the saved report `path` as if its run and check had just been made, and says so
    // when the file differs from that report. A file that is no report changes nothing in the
    // window. Returns whether the report is shown.
    bool OpenReport(const QString& path);

    const orvenna::ExperimentState& State() const { return session_.State(); }
    const orvenna::GraphPanel& Graphs() const { return graphs_; }
    // The second window, with the check in detail and the help; made when first opened.
    orvenna::LabViewsAccess& Views() { return *views_; }

    // Fills the chart from the last run: 0 polygons of P(i) and P*(i), 1 the staircases of F
    // and F*; any other mode leaves the chart as it is.
    void DrawGraphs(std::uint8_t mode);

    // What the second window's repeat needs of this one.
    orvenna::RepeatRequest RequestOf(std::int32_t runs) override;
    const orvenna::LabSession& Session() const override { return session_; }
    void ShowMessage(const QString& message) override;
    void TakeRepeat(const orvenna::LabSession& finished) override;

public slots:
    void tbMCountChange();
    void spbtnExpRunClick();
    void spbtnChkDistrClick();
    void spbtnSavDatClick();
    void rbtnPolyDistrClick();
    void rbtnFuncDistrClick();
    // The variant a teacher handed out, set in the controls as the student would set them;
    // nothing is run.
    void SetVariant(std::optional<std::int32_t> m, std::optional<std::int32_t> n);
    void OpenReportClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void SetUpWindow();
    void FitTextsToTheirPlaces();
    void ConnectHandlers();
    void AddKeyboardAccess();
    int ReadTestCount();
    // What a press of the run button reads from the controls.
    orvenna::RunPress Press();
    void ShowRunTexts();
    void ClearCheckOutputs();
    void ShowCheckOutcome(const orvenna::CheckOutcome& outcome);
    void ShowOpenedReport(const orvenna::OpenedReport& report);
    void DrawCheckedGraphs();
    void SetCaption(QLabel* label, const QString& caption);
    // The legend's texts for a chart mode, and the chart itself once there has been a run.
    void SwitchGraphs(const QRadioButton* button, orvenna::ChartMode mode);
    std::string DecimalSeparator() const;

    std::unique_ptr<Ui::TMainForm> ui_;
    orvenna::LabSession session_;
    orvenna::GraphPanel graphs_;
    std::unique_ptr<orvenna::Dialogs> dialogs_;
    orvenna::LabViewsAccess* views_ = nullptr;
    bool centred_ = false;
};
