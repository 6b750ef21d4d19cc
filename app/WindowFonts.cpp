#include "WindowFonts.h"

#include <QFont>
#include <QStringList>

namespace orvenna {

void InstallFontSubstitutes() {
    const QStringList sans = {QStringLiteral("Microsoft Sans Serif"),
                              QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
}

} // namespace orvenna
