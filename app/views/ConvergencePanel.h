#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

namespace orvenna {

class LabSession;
class LogChartView;

// Convergence within the last run: P*(i) and B after the first n draws, as two charts over a
// logarithmic n and as a table.
class ConvergencePanel : public QWidget {
    Q_OBJECT

public:
    explicit ConvergencePanel(QWidget* parent = nullptr);

    void Follow(const LabSession& session);

private:
    QLabel* status_;
    QLabel* heading_;
    LogChartView* frequencies_;
    LogChartView* deviation_;
    QTableWidget* table_;
};

} // namespace orvenna
