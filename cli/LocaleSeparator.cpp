/*
 * Takes Qt's decimal point for the system locale as UTF-8 text.
 */
#include "cli/LocaleSeparator.h"

#include <QLocale>
#include <QString>

namespace orvenna {

std::string LocaleDecimalSeparator() {
    return QLocale::system().decimalPoint().toStdString();
}

} // namespace orvenna
