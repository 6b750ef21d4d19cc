#pragma once

#include "lab/classcheck/ClassCheck.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvenna {

// The reports of a folder, by name: every file ending in .ORV in any letter case.
QStringList ReportsInFolder(const QString& folder);

// Each file read as a report handed in, named by its file name without the folders; a file
// that cannot be read is handed in with the system's reason.
std::vector<HandedIn> HandInFiles(const QStringList& paths);

} // namespace orvenna
