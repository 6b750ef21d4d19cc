#pragma once

#include <QFont>
#include <QString>

#include <functional>

class QLineEdit;

namespace orvenna {

// The font, or the same font a little smaller, in which `text` takes at most `width` pixels.
// The window's texts are laid out for a narrower font than Linux offers; shrinking the odd
// long text keeps it whole where cutting it would lose digits.
QFont FontThatFits(const QFont& font, const QString& text, int width);

// The same for any measure of width: `widthIn` tells how wide the text is in a given font.
QFont FontThatFits(const QFont& font, int width, const std::function<int(const QFont&)>& widthIn);

// Sets a read-only box's text in a font that shows all of it.
void SetBoxText(QLineEdit* box, const QString& text);

// The width a line edit leaves for its text.
int TextWidthOf(const QLineEdit* box);

} // namespace orvenna
