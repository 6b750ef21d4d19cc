#pragma once

#include "lab/session/DrawReplay.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace orvenna {

class LabSession;
class ReplayChartView;

// The last run drawn again one draw at a time, through the staircase of F: step, play, pause,
// restart and speed. It draws from where the run began and leaves the session's generator.
class ReplayPanel : public QWidget {
    Q_OBJECT

public:
    explicit ReplayPanel(QWidget* parent = nullptr);

    // A new run starts the replay again, paused; a check or the same run leaves it as it is.
    void Follow(const LabSession& session);

private:
    void Restart();
    void Step(std::int32_t draws);
    void PlayOrPause();
    void Pause();
    void UseSpeed(int index);
    void Show();

    const LabSession* session_ = nullptr;
    std::optional<DrawReplay> replay_;
    std::int32_t drawsPerTick_ = 1;
    QTimer* timer_;
    QPushButton* step_;
    QPushButton* play_;
    QPushButton* restart_;
    QComboBox* speed_;
    QLabel* status_;
    QLabel* progress_;
    QTableWidget* counts_;
    ReplayChartView* chart_;
};

} // namespace orvenna
