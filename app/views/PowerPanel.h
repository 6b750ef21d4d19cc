#pragma once

#include "app/views/BackgroundPower.h"
#include "app/views/PolledWork.h"
#include "lab/views/PowerView.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace orvenna {

class LabSession;
class LogChartView;
class RepeatHost;

// The test's power: K runs drawn at a true M' and checked at the main window's M, made in the
// background with their progress shown and a way to cancel; then how often each test rejected,
// with its interval, and the power curves over M' and over N. The main window's run, check and
// report stay as they were.
class PowerPanel : public QWidget {
    Q_OBJECT

public:
    PowerPanel(RepeatHost& host, QWidget* parent = nullptr);
    ~PowerPanel() override;

    bool Running() const { return work_.Running(); }
    void Cancel();
    // M' follows M (as M + 1) until the user types one of their own.
    void Follow(const LabSession& session);

private:
    void Start();
    void Show(const PowerView& view);

    RepeatHost& host_;
    QLineEdit* trueM_;
    QLineEdit* count_;
    QPushButton* start_;
    QPushButton* cancel_;
    QProgressBar* progress_;
    QLabel* status_;
    QLabel* heading_;
    std::vector<QLabel*> rates_;
    QLabel* findings_;
    LogChartView* overTrueM_;
    LogChartView* overTestCount_;
    PolledWork<BackgroundPower> work_;
};

} // namespace orvenna
