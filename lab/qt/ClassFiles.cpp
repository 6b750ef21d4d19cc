/*
 * Finds the report files in a folder and reads files into the records of reports handed in,
 * keeping a failed read as an entry with its reason.
 */
#include "lab/qt/ClassFiles.h"

#include "report/ReportFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <variant>

namespace orvenna {

QStringList ReportsInFolder(const QString& folder) {
    // QDir matches name filters without letter case unless told otherwise.
    const QDir dir(folder);
    QStringList paths;
    // Subfolders are not searched. The entries are bare names, so filePath puts the folder back in
    // front.
    for (const QString& name : dir.entryList({QStringLiteral("*.orv")}, QDir::Files, QDir::Name)) {
        paths.append(dir.filePath(name));
    }
    return paths;
}

// Gives one entry for each path, in the same order and with repeats kept; an unreadable file does
// not stop the rest.
std::vector<HandedIn> HandInFiles(const QStringList& paths, NamedAsGiven named) {
    std::vector<HandedIn> handedIn;
    for (const QString& path : paths) {
        HandedIn report{named == NamedAsGiven::Yes ? QFile::encodeName(path).toStdString()
                                                   : QFileInfo(path).fileName().toStdString(),
                        std::nullopt,
                        {}};
        auto read = ReadReportFile(path);
        if (auto* bytes = std::get_if<std::string>(&read)) {
            report.bytes = std::move(*bytes);
        } else {
            report.unreadable = std::get<FileReadError>(read).message.toStdString();
        }
        handedIn.push_back(std::move(report));
    }
    return handedIn;
}

} // namespace orvenna
