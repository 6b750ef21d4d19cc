#pragma once

#include "lab/classcheck/AssignmentList.h"
#include "lab/classcheck/ClassCheck.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QModelIndex;
class QTableWidget;

namespace orvenna {

class Dialogs;

// What a class's check needs of the main window: its dialogs, and its way of opening a report
// (the one Ctrl+O takes), so that a report opened from the table is shown as any other.
struct ClassCheckHost {
    std::function<Dialogs&()> dialogs;
    std::function<void(const QString& path)> openReport;
};

// The tab's name, and the key that opens it from either window.
QString ClassCheckTitle();
inline const QKeySequence kClassCheckKey(Qt::CTRL | Qt::SHIFT | Qt::Key_O);

// A teacher's check of a class's saved reports at once: the variants handed out from a roster,
// the reports chosen one by one or as a folder, an optional assignment list, the table of
// verdicts and its export.
class ClassCheckPanel : public QWidget {
    Q_OBJECT

public:
    explicit ClassCheckPanel(ClassCheckHost host, QWidget* parent = nullptr);

private:
    void ChooseReports();
    void ChooseFolder();
    void ChooseList();
    // The variants handed out from a roster: the list saved, and taken as the class's list.
    void HandOutVariants();
    void Export();
    void OpenRow(const QModelIndex& index);
    void TakeReports(const QStringList& paths);
    // The table and the summary made again from the reports and the list in hand.
    void Recheck();

    ClassCheckHost host_;
    QTableWidget* table_;
    QLabel* list_;
    QLabel* summary_;
    QStringList paths_;
    std::vector<HandedIn> handedIn_;
    std::optional<std::vector<Assignment>> assignments_;
};

} // namespace orvenna
