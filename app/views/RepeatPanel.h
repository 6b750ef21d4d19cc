#pragma once

#include "app/views/BackgroundRepeat.h"
#include "app/views/PolledWork.h"
#include "lab/views/RepeatView.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace orvenna {

class DensityChartView;
class RepeatHost;

// Repeating the experiment: K runs made in the background with their progress shown and a way
// to cancel, then how often each test rejected the true hypothesis beside a, and the histogram
// of R0 under the chi-square density. The finished repeat goes to the main window as K presses
// of its run button would leave it.
class RepeatPanel : public QWidget {
    Q_OBJECT

public:
    RepeatPanel(RepeatHost& host, QWidget* parent = nullptr);
    ~RepeatPanel() override;

    bool Running() const { return work_.Running(); }
    // Gives up a repeat under way; the main window stays as it was.
    void Cancel();

signals:
    // The user asks why the window's check rejects so often: the check in detail.
    void reasonAsked();

private:
    void Start();
    void Show(const RepeatView& view);

    RepeatHost& host_;
    QLineEdit* count_;
    QPushButton* start_;
    QPushButton* cancel_;
    QProgressBar* progress_;
    QLabel* status_;
    QLabel* heading_;
    std::vector<QLabel*> rates_;
    QLabel* findings_;
    QPushButton* reason_;
    DensityChartView* chart_;
    PolledWork<BackgroundRepeat> work_;
};

} // namespace orvenna
