#include "app/controls/AccessibleNames.h"

#include "lab/qt/ShownText.h"
#include "lab/texts/ControlNames.h"
#include "ui_Main_Form.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTableWidget>

namespace orvenna {
namespace {

const char kRoleProperty[] = "orvennaAccessibleRole";

// A widget with the role its property names. A label's text, which changes (the decision),
// is its value, since its name is the caption beside it.
class RoleWidget : public QAccessibleWidget {
public:
    RoleWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            if (const auto* label = qobject_cast<const QLabel*>(widget())) {
                return label->text().trimmed();
            }
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MakeRoleWidget(const QString& /*className*/, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new RoleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

bool IsHeading(const QTableWidgetItem* item) {
    return item != nullptr && !item->flags().testFlag(Qt::ItemIsSelectable);
}

// The name the lab gives the control, in the window's language.
void NameAsTheLabDoes(QWidget* control) {
    control->setAccessibleName(Shown(ControlNameOf(control->objectName().toStdString())));
}

void NameAfterCaption(QLabel* caption, QWidget* control) {
    caption->setBuddy(control);
    NameAsTheLabDoes(control);
    control->setAccessibleDescription(control->toolTip());
}

} // namespace

QString NameFromCaption(const QString& caption) {
    // Plain string work rather than a regular expression: its compiled code would be the one
    // part of start-up that memory checkers cannot follow.
    const auto isEnding = [](QChar c) {
        return c.isSpace() || c == QLatin1Char(':') || c == QLatin1Char(';') ||
               c == QLatin1Char('=');
    };
    QString name = caption;
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1).isSpace()) {
        --end;
    }
    if (end > 0 && name.at(end - 1) == QLatin1Char('>')) {
        qsizetype dashes = end - 1;
        while (dashes > 0 && name.at(dashes - 1) == QLatin1Char('-')) {
            --dashes;
        }
        if (end - 1 - dashes >= 2) {
            end = dashes;
        }
    }
    while (end > 0 && isEnding(name.at(end - 1))) {
        --end;
    }
    name.truncate(end);
    return name.trimmed();
}

QString CellNameWithHeadings(const QTableWidget* grid, int column, int row) {
    const QTableWidgetItem* item = grid->item(row, column);
    const QString text = item ? item->text() : QString();
    if (item == nullptr || IsHeading(item)) {
        return text;
    }
    QStringList headings;
    for (const QTableWidgetItem* heading : {grid->item(row, 0), grid->item(0, column)}) {
        if (heading != item && IsHeading(heading)) {
            headings.append(NameFromCaption(heading->text()));
        }
    }
    if (headings.isEmpty()) {
        return text;
    }
    // A cell not yet filled is read by its headings alone.
    const QString place = headings.join(QStringLiteral(", "));
    return text.isEmpty() ? place : place + QStringLiteral(": ") + text;
}

QVariant HeadedCellItem::data(int role) const {
    if (role == Qt::AccessibleTextRole && tableWidget() != nullptr) {
        return CellNameWithHeadings(tableWidget(), column(), row());
    }
    return QTableWidgetItem::data(role);
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(MakeRoleWidget);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, int(role));
    // An interface Qt made before, while the window was built, would keep Qt's own role.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made != nullptr && dynamic_cast<RoleWidget*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void NameControlsForAssistiveTools(Ui::TMainForm& ui) {
    const struct {
        QLabel* caption;
        QWidget* control;
    } captioned[] = {
        {ui.labMCount, ui.tbMCount},         {ui.labExpCount, ui.spedTestCount},
        {ui.labMaxFreqDif, ui.edMaxFreqDif}, {ui.labMaxDistrDif, ui.edMaxDistrDif},
        {ui.Label8, ui.edRejectProb},        {ui.Label5, ui.edFreeR},
        {ui.Label6, ui.edProbRecv},          {ui.Label4, ui.edExpR0},
        {ui.Label7, ui.labDecision},
    };
    for (const auto& [caption, control] : captioned) {
        NameAfterCaption(caption, control);
    }
    SetAccessibleRole(ui.labDecision, QAccessible::StaticText);

    for (QWidget* control :
         {static_cast<QWidget*>(ui.memTaskText), static_cast<QWidget*>(ui.edMCount),
          static_cast<QWidget*>(ui.rbtnPolyDistr), static_cast<QWidget*>(ui.rbtnFuncDistr),
          static_cast<QWidget*>(ui.chbAutoCheckD), static_cast<QWidget*>(ui.chartGraphs)}) {
        NameAsTheLabDoes(control);
    }
    // The grids are named after their group and what they hold; their cells after their
    // headings.
    for (QTableWidget* grid : {ui.strgExpRes, ui.strgDistrRes, ui.strgStatVals}) {
        NameAsTheLabDoes(grid);
        grid->setItemPrototype(new HeadedCellItem);
    }

    // The chart is named once; its description follows its title.
    SetAccessibleRole(ui.chartGraphs, QAccessible::Chart);

    // The gauge keeps its hint as its name; its group says what it indicates.
    ui.cGaugeP0->setAccessibleDescription(NameFromCaption(ui.gbIndicate->title()));
}

} // namespace orvenna
