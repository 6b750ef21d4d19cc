#pragma once

#include <QFont>
#include <QString>

class QLineEdit;

namespace orvenna {

// The font, or the same font a little smaller, in which `text` takes at most `width` pixels.
// The window's texts are laid out for a narrower font than Linux offers; shrinking the odd
// long text keeps it whole where cutting it would lose digits.
QFont FontThatFits(const QFont& font, const QString& text, int width);

// Sets a read-only box's text in a font that shows all of it.
void SetBoxText(QLineEdit* box, const QString& text);

// The width a line edit leaves for its text.
int TextWidthOf(const QLineEdit* box);

} // namespace orvenna
