#pragma once

#include "lab/views/DetailsView.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QTableWidget;
class QTimer;

namespace orvenna {

class BackgroundDetails;
class DensityChartView;
class LabSession;

// The check in detail: the table of classes, what follows from it, the test again with sparse
// classes merged, the tests beside Pearson's, where they disagree and why, and the density of
// chi-square with R0 on it. It shows what the lab's session gives and computes nothing; the
// other tests, which may take a second at a large N, come from a thread of their own.
class DetailsPanel : public QWidget {
    Q_OBJECT

public:
    explicit DetailsPanel(QWidget* parent = nullptr);
    ~DetailsPanel() override;

    // The last check of the session, or that there is none yet.
    void Follow(const LabSession& session);

private:
    void Show(const DetailsView& view);
    void Poll();

    QLabel* status_;
    QTableWidget* classes_;
    QLabel* findings_;
    QLabel* causes_;
    QTableWidget* merged_;
    QLabel* mergedFindings_;
    QLabel* otherTests_;
    DensityChartView* chart_;
    QTimer* poll_;
    std::unique_ptr<BackgroundDetails> pending_;
    // Calculations overtaken by a newer check, kept until their thread ends.
    std::vector<std::unique_ptr<BackgroundDetails>> overtaken_;
};

} // namespace orvenna
