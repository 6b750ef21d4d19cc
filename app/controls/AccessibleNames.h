#pragma once

#include <QAccessible>
#include <QString>
#include <QTableWidgetItem>

class QWidget;
class QTableWidget;
namespace Ui {
class TMainForm;
}

namespace orvenna {

// The name a caption gives the control beside it: the caption without its trailing colon,
// semicolon or equals sign and without the dashed arrow that leads the eye to the control, so
// a screen reader says "N - Число проводимых испытаний" and not a run of dashes.
QString NameFromCaption(const QString& caption);

// What a screen reader says for a grid cell: its row and column headings, then its text, as in
// "P*(i), 2: 0,040000". Heading cells, and cells of a grid without headings, say their text.
QString CellNameWithHeadings(const QTableWidget* grid, int column, int row);

// A grid cell that answers assistive tools with its name and headings; the text it shows is
// untouched. Grids make their cells from it once it is their item prototype.
class HeadedCellItem : public QTableWidgetItem {
public:
    HeadedCellItem() : QTableWidgetItem(UserType) {}
    QVariant data(int role) const override;
    QTableWidgetItem* clone() const override { return new HeadedCellItem(*this); }
};

// Gives a widget the role assistive tools announce, where Qt's own differs (the chart, for
// instance, is a scroll area to Qt). A label given a name this way reads its text as its value.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Every control of the window that takes input or shows a result gets a name from the caption
// beside it and its hint as the description; the labels become their controls' buddies.
void NameControlsForAssistiveTools(Ui::TMainForm& ui);

} // namespace orvenna
