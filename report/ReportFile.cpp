#include "report/ReportFile.h"

#include "report/ReadReport.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

namespace orvenna {

bool WriteReportFile(const QString& path, const std::string& bytes) {
    // No name is no file; QSaveFile would still open a temporary file in the working folder.
    if (path.isEmpty()) {
        return false;
    }
    // A report is a regular file. QSaveFile would rename its temporary file over a device or
    // a pipe of the same name (root may create files in /dev), so such a name is refused.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        return false;
    }

    QSaveFile file(path);
    // Writing in place would leave a half-written report behind when the disk fills up.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a failing write shows in write() itself: a buffered report is only
    // flushed inside commit(), which then renames the cut-off file over the old one anyway.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        file.cancelWriting(); // the temporary file goes, the old file stays
        return false;
    }
    return file.commit();
}

std::variant<std::string, FileReadError> ReadReportFile(const QString& path) {
    return ReadFileUpTo(path, kMaxReportBytes);
}

std::variant<std::string, FileReadError> ReadFileUpTo(const QString& path, std::size_t limit) {
    // A folder opens for reading on some systems and then reads as empty.
    if (QFileInfo(path).isDir()) {
        return FileReadError{QStringLiteral("Is a directory")};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileReadError{file.errorString()};
    }
    std::string bytes(limit + 1, '\0');
    qint64 total = 0;
    // A pipe or a slow device may hand over its bytes in pieces.
    while (total < static_cast<qint64>(bytes.size())) {
        const qint64 got =
            file.read(bytes.data() + total, static_cast<qint64>(bytes.size()) - total);
        if (got < 0) {
            return FileReadError{file.errorString()};
        }
        if (got == 0) {
            break;
        }
        total += got;
    }
    bytes.resize(static_cast<std::size_t>(total));
    // A class's reports are all read before they are checked: each keeps only its own size.
    bytes.shrink_to_fit();
    return bytes;
}

} // namespace orvenna
