#include "lab/qt/LabTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace orvenna {

bool InstallEnglishTranslation() {
    // One translator for the program's life, as the window keeps its own.
    static QTranslator english;
    return english.load(QStringLiteral("orvenna_en"), QStringLiteral(":/i18n")) &&
           QCoreApplication::installTranslator(&english);
}

} // namespace orvenna
