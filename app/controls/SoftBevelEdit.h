#pragma once

#include <QLineEdit>

namespace orvenna {

// An edit box without a frame whose right and bottom edges carry a thin grey line: the soft
// bevel the layout gives the box of the rejection probability.
class SoftBevelEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvenna
