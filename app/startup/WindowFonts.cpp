/*
 * Picks installed families for the window and the chart title, and makes the window's the
 * application's font. InstallWindowFonts() needs the application object and has to run before the
 * two getters are used: they return strings it fills, which until then hold the families first
 * asked for.
 */
#include "app/startup/WindowFonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace orvenna {

namespace {

const QString kWindowFamily = QStringLiteral("MS Sans Serif");
const QString kTitleFamily = QStringLiteral("Arial");

QString windowFamily = kWindowFamily;
QString titleFamily = kTitleFamily;

// The first family of `wanted` that is installed; with none of them, the family asked for,
// which the substitutions then lead to the default sans.
QString FirstInstalled(const QStringList& installed, const QString& asked,
                       const QStringList& lookAlikes) {
    // Order is preference. With only Liberation Sans installed, "MS Sans Serif" passes over two
    // missing names to reach it, and Arial passes over one.
    for (const QString& family : QStringList{asked} + lookAlikes) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return family;
        }
    }
    return asked;
}

} // namespace

void InstallWindowFonts() {
    const QStringList windowLookAlikes = {QStringLiteral("Microsoft Sans Serif"),
                                          QStringLiteral("Liberation Sans")};
    const QStringList titleLookAlikes = {QStringLiteral("Liberation Sans")};
    const QString sans = QStringLiteral("Sans Serif");
    // The substitutions still serve fonts that ask for the original name directly.
    QFont::insertSubstitutions(kWindowFamily, windowLookAlikes + QStringList{sans});
    QFont::insertSubstitutions(kTitleFamily, titleLookAlikes + QStringList{sans});
    const QStringList installed = QFontDatabase::families();
    windowFamily = FirstInstalled(installed, kWindowFamily, windowLookAlikes);
    titleFamily = FirstInstalled(installed, kTitleFamily, titleLookAlikes);
    QFont windowFont(windowFamily);
    windowFont.setPointSize(8);
    QApplication::setFont(windowFont);
}

QString WindowFontFamily() {
    return windowFamily;
}

QString TitleFontFamily() {
    return titleFamily;
}

} // namespace orvenna
