#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace orvenna {

// What the user is told when a report could not be written.
inline constexpr std::string_view kReportNotWritten = "Error redirecting stdout!";

// Writes `bytes` unchanged as the whole content of the file `path`, creating or replacing it.
// The new content goes to a temporary file that replaces the old one only once it is complete,
// so on any failure (no such folder, no access, not a regular file, disk full) the result is
// false and whatever file had that name keeps its bytes.
bool WriteReportFile(const QString& path, const std::string& bytes);

// Why a file could not be read, in the words of the system.
struct FileReadError {
    QString message;
};

// The bytes of the file `path`, at most kMaxReportBytes and one more, so that a larger file
// is known to be too large without reading all of it.
std::variant<std::string, FileReadError> ReadReportFile(const QString& path);

// The same for another kind of file with a limit of its own.
std::variant<std::string, FileReadError> ReadFileUpTo(const QString& path, std::size_t limit);

} // namespace orvenna
