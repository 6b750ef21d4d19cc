#pragma once

#include "lab/classcheck/ClassCheck.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvenna {

// The reports of a folder, by name: every file ending in .ORV in any letter case.
QStringList ReportsInFolder(const QString& folder);

// How a report handed in is named in the class's table: by its file name alone, as the
// window's table has room for, or by its path as given, as orvenna-report names its arguments.
enum class NamedAsGiven { No, Yes };

// Each file read as a report handed in; a file that cannot be read is handed in with the
// system's reason.
std::vector<HandedIn> HandInFiles(const QStringList& paths, NamedAsGiven named = NamedAsGiven::No);

} // namespace orvenna
