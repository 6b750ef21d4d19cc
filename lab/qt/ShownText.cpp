/*
 * Turns the lab's texts into QStrings, translating the source before its arguments are filled in.
 */
#include "lab/qt/ShownText.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace orvenna {

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Shown(std::string_view source) {
    // translate needs a terminated string, which a string_view does not promise.
    const std::string terminated(source);
    return QCoreApplication::translate("Lab", terminated.c_str());
}

QString Shown(const LabText& text) {
    // An empty source marks a plain text, which is not looked up.
    if (text.source.empty()) {
        return Utf8(text.plain);
    }
    std::vector<std::string> arguments;
    for (const LabText& argument : text.arguments) {
        arguments.push_back(Shown(argument).toStdString());
    }
    return Utf8(FillIn(Shown(text.source).toStdString(), arguments));
}

} // namespace orvenna
