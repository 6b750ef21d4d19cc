/*
 * Registers substitute families for two font names, then makes the first of them the application's
 * default at 8 points.
 */
#include "WindowFonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace orvenna {

void InstallWindowFonts() {
    const QStringList sans = {QStringLiteral("Microsoft Sans Serif"),
                              QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")};
    // Qt tries substitutes in list order and skips names already registered, so a second call adds
    // nothing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPointSize(8);
    QApplication::setFont(windowFont);
}

} // namespace orvenna
