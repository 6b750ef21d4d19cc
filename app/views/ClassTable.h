#pragma once

#include "lab/classcheck/ClassCheck.h"

#include <QStringList>

#include <string>
#include <vector>

class QTableWidget;
class QWidget;

namespace orvenna {

// The item role that holds the path of a report that was read, for opening it.
inline constexpr int kReportPathRole = Qt::UserRole;

// A sortable table with the class's columns, empty.
QTableWidget* NewClassTable(QWidget* parent);

// The check's rows as the table shows them, in its present sort order; `paths` are the files
// of the reports handed in, in the order they were given.
void FillClassTable(QTableWidget* table, const ClassCheck& check, const QStringList& paths);

// The headings and the cells as shown, row by row in the order they stand.
std::vector<std::vector<std::string>> ShownClassTable(const QTableWidget* table);

} // namespace orvenna
