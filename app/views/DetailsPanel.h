#pragma once

#include "lab/views/DetailsView.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace orvenna {

class DensityChartView;
class LabSession;

// The check in detail: the table of classes, what follows from it, the test again with sparse
// classes merged, and the density of chi-square with R0 on it. It shows what the lab's session
// gives and computes nothing.
class DetailsPanel : public QWidget {
    Q_OBJECT

public:
    explicit DetailsPanel(QWidget* parent = nullptr);

    // The last check of the session, or that there is none yet.
    void Follow(const LabSession& session);

private:
    void Show(const DetailsView& view);

    QLabel* status_;
    QTableWidget* classes_;
    QLabel* findings_;
    QTableWidget* merged_;
    QLabel* mergedFindings_;
    DensityChartView* chart_;
};

} // namespace orvenna
