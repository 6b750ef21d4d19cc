#pragma once

#include "app/startup/WindowLanguage.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

namespace orvenna {

// What `orvenna` was started with: a seed for a lab that every student can repeat, and the
// report a file manager hands it.
struct WindowOptions {
    std::optional<std::uint32_t> seed; // none: the clock's seconds
    // The variant a teacher handed out: M and N set in their controls, nothing run.
    std::optional<std::int32_t> mCount;
    std::optional<std::int32_t> testCount;
    std::optional<QString> file;      // a report to open once the window is shown
    std::optional<Language> language; // none: the user's interface languages decide
    bool help = false;
    bool version = false;
};

// Why the arguments were refused, in one line.
struct WindowOptionsError {
    QString message;
};

// Reads the program's arguments, its own name first. --help and --version win over the rest.
std::variant<WindowOptions, WindowOptionsError> ParseWindowOptions(const QStringList& arguments);

// The arguments without the options that Qt's window application takes for itself (-platform,
// -style, -reverse, ...; with one dash or two, a value after a blank or "="), as the application
// would leave them, so that they can be judged before there is one, and so without a display.
QStringList WithoutQtOptions(const QStringList& arguments);

// What --help prints, made by the parser from the options' descriptions.
QString WindowUsage();

} // namespace orvenna
