/*
 * Checks what a screen reader gets from the window: names, roles, descriptions, values and a
 * visible focus. The expected controls come from a table file read by ReadControlsTable, and it is
 * compared in both directions: each row must match a widget, and each named visible control must
 * have a row. Other tests walk the accessible tree for repeated names, read grid cells with their
 * headings, and press Tab through the window while comparing pictures. CellNameTest and
 * CaptionNameTest try the naming functions alone, without the window. Tests that need results call
 * Run first.
 */
#include "app/controls/AccessibleNames.h"
#include "tests/app/WindowFixture.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSet>
#include <QTextStream>

namespace orvenna {
namespace {

using testing_support::WindowTest;

using testing_support::Lab;
using testing_support::TestLanguage;

// One row of the table of controls that the window and the page share, with the name in the
// language the tests run in.
struct ControlRow {
    QString id;
    QString role;
    QString name;
};

// Reads tab-separated rows under a fixed heading line. The heading is compared whole because the
// fields are then taken by position. A row without exactly four fields is reported and dropped, so
// the indexing stays in range. If the file does not open, the checks fail and the list comes back
// empty. Only EXPECT is used, as ASSERT needs a function that returns void.
QList<ControlRow> ReadControlsTable() {
    QFile file(QStringLiteral(ORVENNA_CONTROLS_TABLE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << ORVENNA_CONTROLS_TABLE;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QList<ControlRow> rows;
    EXPECT_EQ(in.readLine(), QStringLiteral("id\trole\tname\tname_en"));
    // Fields are counted from 0: the English name is the fourth field, the other language's the
    // third.
    const int nameColumn = TestLanguage() == Language::English ? 3 : 2;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        EXPECT_EQ(fields.size(), 4) << fields.join(QLatin1Char('|')).toStdString();
        if (fields.size() == 4) {
            rows.append({fields[0], fields[1], fields[nameColumn]});
        }
    }
    return rows;
}

// The neutral words of the table and the roles Qt's accessibility interface gives.
const QHash<QString, QAccessible::Role>& RolesByWord() {
    // Built once, on the first call, and then shared, so callers can hold the reference for the
    // whole run.
    static const QHash<QString, QAccessible::Role> roles = {
        {QStringLiteral("slider"), QAccessible::Slider},
        {QStringLiteral("spinbutton"), QAccessible::SpinBox},
        {QStringLiteral("button"), QAccessible::Button},
        {QStringLiteral("radio"), QAccessible::RadioButton},
        {QStringLiteral("checkbox"), QAccessible::CheckBox},
        {QStringLiteral("textbox"), QAccessible::EditableText},
        {QStringLiteral("table"), QAccessible::Table},
        {QStringLiteral("progressbar"), QAccessible::ProgressBar},
        {QStringLiteral("text"), QAccessible::StaticText},
        {QStringLiteral("chart"), QAccessible::Chart},
    };
    return roles;
}

// Without an interface the answer is a visible marker, not an empty string. A test that expects an
// empty value therefore still fails when the object has no accessibility at all.
QString AccessibleText(QObject* object, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

// The class tests come first because some controls refuse the focus: the icon buttons have
// Qt::NoFocus and count only as buttons. Grids, edit fields and the chart are of none of these
// classes and count through Tab focus.
bool TakesInputOrShowsResult(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QAbstractSlider*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QProgressBar*>(widget) != nullptr ||
           (widget->focusPolicy() & Qt::TabFocus) != 0;
}

class AccessibilityTest : public WindowTest {
protected:
    // Takes the column first, like Cell and the tables of cases, while cellAt wants the row first,
    // so the two are swapped below. A missing table or cell gives a marker text that no expected
    // name equals, and the failure then shows which step broke.
    QString CellName(const char* grid, int column, int row) {
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(Find<QTableWidget>(grid));
        if (table == nullptr || table->tableInterface() == nullptr) {
            return QStringLiteral("<no table>");
        }
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
        if (cell == nullptr) {
            return QStringLiteral("<no cell>");
        }
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        return cell->text(QAccessible::Name);
    }

    // F5 starts the experiment through its button, and the result is ready only after the press
    // animation, hence the wait.
    void Run() {
        QTest::keyClick(&window_, Qt::Key_F5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_.State().ExpDone; }));
    }
};

TEST_F(AccessibilityTest, EveryControlOfTheTableHasItsNameRoleAndHint) {
    const QList<ControlRow> rows = ReadControlsTable();
    // An empty or cut table would let the loop below pass with little or nothing checked.
    ASSERT_GE(rows.size(), 20);
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.id.toStdString());
        auto* control = window_.findChild<QWidget*>(row.id);
        ASSERT_NE(control, nullptr);
        // Checked before the lookup, because value() answers an unknown word with a default role
        // instead of failing.
        ASSERT_TRUE(RolesByWord().contains(row.role)) << row.role.toStdString();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), RolesByWord().value(row.role));
        EXPECT_EQ(face->text(QAccessible::Name), row.name);
        // A hint is said either as the control's name or as its description.
        const QString hint = control->toolTip();
        if (!hint.isEmpty() && hint != row.name) {
            EXPECT_EQ(face->text(QAccessible::Description), hint);
        }
    }
}

// The reverse of the test above: it starts from the window, so a control added there without a row
// in the table fails here.
TEST_F(AccessibilityTest, TheTableHoldsEveryControlThatTakesInputOrShowsAResult) {
    QSet<QString> listed;
    for (const ControlRow& row : ReadControlsTable()) {
        // A repeated id would vanish in the set, so it is caught before it is inserted.
        EXPECT_FALSE(listed.contains(row.id)) << row.id.toStdString();
        listed.insert(row.id);
    }
    for (const QWidget* widget : window_.findChildren<QWidget*>()) {
        // The inner parts of a control (a spin field's box, the chart's viewport) are not
        // controls of their own.
        if (widget->objectName().isEmpty() ||
            widget->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        // isVisibleTo asks whether the widget would show along with the window, so controls that
        // are hidden on purpose need no row.
        if (widget->isVisibleTo(&window_) && TakesInputOrShowsResult(widget)) {
            EXPECT_TRUE(listed.contains(widget->objectName()))
                << widget->objectName().toStdString();
        }
    }
}

// Walks the tree with a list used as a stack: a node is taken from the end and its children are
// added there. Order does not matter, since only the names are counted.
TEST_F(AccessibilityTest, NoTwoControlsShareAName) {
    // The whole accessible tree of the window, as a screen reader walks it.
    QHash<QString, int> seen;
    QList<QAccessibleInterface*> open = {QAccessible::queryAccessibleInterface(&window_)};
    QSet<QAccessible::Role> controlRoles;
    // Iterating a QHash gives its values, so this collects the roles and not the words.
    for (const QAccessible::Role role : RolesByWord()) {
        controlRoles.insert(role);
    }
    int controls = 0;
    while (!open.isEmpty()) {
        QAccessibleInterface* face = open.takeLast();
        ASSERT_NE(face, nullptr);
        for (int i = 0; i < face->childCount(); ++i) {
            // The cells of a grid are not opened: there are many of them, and their names, made of
            // headings and text, have a test of their own.
            if (face->role() != QAccessible::Table) {
                open.append(face->child(i));
            }
        }
        // Leaves out plain containers, a node without a parent, and parts that lie directly in
        // another control, such as the edit field inside a spin box, which would otherwise be
        // counted beside its owner.
        if (!controlRoles.contains(face->role()) || face->parent() == nullptr ||
            controlRoles.contains(face->parent()->role())) {
            continue;
        }
        ++controls;
        const QString name = face->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << face->object()->objectName().toStdString();
        // A name not seen before starts at 0, so its first use gives 1. A second control with the
        // same name gives 2 and fails, with the name in the message.
        EXPECT_EQ(++seen[name], 1) << name.toStdString();
    }
    // More may be found than the table lists, because static text is among the counted roles and
    // the window's plain captions have it too. Fewer would mean that the walk missed controls.
    EXPECT_GE(controls, ReadControlsTable().size());
}

TEST_F(AccessibilityTest, GridCellsAreReadWithTheirRowAndColumnHeadings) {
    Run();
    // The row's heading is read before the column's: column 3, row 2 of strgExpRes is expected as
    // "P*(i), 2: " and then the cell's text. The cells of strgStatVals have a heading only above
    // them, so a single one is read.
    const struct {
        const char* grid;
        int column;
        int row;
        const char* headings; // empty: the cell is a heading and reads its own text
    } cells[] = {
        {"strgExpRes", 3, 2, "P*(i), 2"},
        {"strgExpRes", 1, 1, "n(i), 0"},
        {"strgExpRes", 6, 4, "|P(i)-P*(i)|, 5"},
        {"strgDistrRes", 1, 1, "F(y), (-%,0]"},
        {"strgDistrRes", 3, 2, "F*(y), (1,2]"},
        {"strgDistrRes", 7, 3, "|F(y)-F*(y)|, (5,+%)"},
        {"strgStatVals", 0, 1, "M(y)"},
        {"strgStatVals", 5, 1, "|D(y)-D*(y)|"},
        {"strgExpRes", 0, 2, ""},
        {"strgExpRes", 4, 0, ""},
        {"strgDistrRes", 0, 3, ""},
        {"strgStatVals", 2, 0, ""},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(testing::Message() << cell.grid << " " << cell.column << "," << cell.row);
        const QString text = Cell(cell.grid, cell.column, cell.row);
        // An empty cell is named by its headings alone, without the colon, so the expected name
        // built below would not fit it.
        ASSERT_FALSE(text.isEmpty());
        const QString headings = QString::fromUtf8(cell.headings);
        EXPECT_EQ(CellName(cell.grid, cell.column, cell.row),
                  headings.isEmpty() ? text : headings + QStringLiteral(": ") + text);
    }
    // The text shown is the cell's own, without the headings.
    EXPECT_FALSE(Cell("strgExpRes", 3, 2).contains(QLatin1Char(':')));
}

TEST(CellNameTest, HeadingsComeFromHeadingCellsOnly) {
    QTableWidget grid(3, 3);
    // The grid takes ownership of the prototype and clones it whenever it has to create an item
    // itself.
    grid.setItemPrototype(new HeadedCellItem);
    // The arguments are column, then row. This heading stands above column 1 and the next one to
    // the left of row 1, so the cell at 1, 1 has both, while the one at 2, 1 has only the row's.
    SetHeading(&grid, 1, 0, QStringLiteral("(0,1]"));
    SetHeading(&grid, 0, 1, QStringLiteral("F(y):"));
    SetCell(&grid, 1, 1, QStringLiteral("0,5000"));
    SetCell(&grid, 2, 1, QString());
    SetCell(&grid, 1, 2, QStringLiteral("x"));
    SetCell(&grid, 0, 2, QStringLiteral("plain"));
    const struct {
        int column;
        int row;
        const char* name;
    } cells[] = {
        {1, 1, "F(y), (0,1]: 0,5000"}, // both headings, the colon of the row's left out
        {2, 1, "F(y)"},                // an empty cell: its headings alone
        {1, 2, "(0,1]: x"},            // a plain cell to its left is no heading
        {0, 2, "plain"},               // nor is there one above it
        {1, 0, "(0,1]"},               // a heading reads its own text
        {2, 2, ""},                    // no cell at all
    };
    for (const auto& cell : cells) {
        EXPECT_EQ(CellNameWithHeadings(&grid, cell.column, cell.row), QString::fromUtf8(cell.name))
            << cell.column << "," << cell.row;
        // item() takes the row first and gives null for the cell at 2, 2, which was never set.
        // Where there is an item, its accessible text role has to give the same name as the
        // function.
        if (QTableWidgetItem* item = grid.item(cell.row, cell.column)) {
            EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString(), QString::fromUtf8(cell.name));
        }
    }
}

// The cases show how far the cut goes. In "N - Число проводимых испытаний: ----------->" the
// arrow, the space and the colon all go, but the dash after N stays. In "A = max |p*(i) - p(i)|
// =" only the last equals sign goes with its spaces. A caption made of nothing but such signs
// becomes empty.
TEST(CaptionNameTest, KeepsTheWordsAndDropsTheEndingsAndArrows) {
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {
        {"Вероятность отвержения гипотезы a:", "Вероятность отвержения гипотезы a"},
        {"N - Число проводимых испытаний: ----------->", "N - Число проводимых испытаний"},
        {"Число степеней свободы r: --------------->", "Число степеней свободы r"},
        {"A = max |p*(i) - p(i)|   =", "A = max |p*(i) - p(i)|"},
        {"Авто-Проверка;", "Авто-Проверка"},
        {"Функции Распределения: теор. и эмпирич.;", "Функции Распределения: теор. и эмпирич."},
        {"|P(i)-P*(i)|:", "|P(i)-P*(i)|"},
        {"(5,+%)", "(5,+%)"},
        {"M - кол-во", "M - кол-во"}, // a dash inside the words stays
        {"x ->", "x ->"},             // one dash is no arrow
        {"a -->  ", "a"},
        {" :;= ", ""},
        {"", ""},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(NameFromCaption(QString::fromUtf8(entry.caption)), QString::fromUtf8(entry.name))
            << entry.caption;
    }
}

TEST_F(AccessibilityTest, DecisionIsReadAsTheValueOfItsCaption) {
    auto* decision = Find<QLabel>("labDecision");
    // Before the experiment there is no decision, and the value has to be empty, not some leftover
    // caption.
    EXPECT_EQ(AccessibleText(decision, QAccessible::Value), QString());
    Run();
    // F5 alone is enough here because automatic checking is on, so the check follows the
    // experiment without F6.
    ASSERT_TRUE(window_.State().ChkDone);
    EXPECT_EQ(AccessibleText(decision, QAccessible::Name), Lab("Вывод о принятии гипотезы"));
    EXPECT_EQ(AccessibleText(decision, QAccessible::Value), decision->text());
    // Either verdict will do: the test is about how the decision is read, not about which one the
    // drawn numbers lead to.
    EXPECT_TRUE(decision->text() == Lab("ПРИНЯТО") || decision->text() == Lab("НЕ ПРИНЯТО"))
        << decision->text().toStdString();
}

TEST_F(AccessibilityTest, ChartIsDescribedByItsTitle) {
    auto* chart = Find<QChartView>("chartGraphs");
    EXPECT_EQ(AccessibleText(chart, QAccessible::Description),
              Lab("Многоугольник Распределения / Отн. Частот"));
    Run();
    // The description has to follow the chart's mode, while the name, checked last, stays the same
    // in both.
    QTest::mouseClick(Find<QRadioButton>("rbtnFuncDistr"), Qt::LeftButton);
    EXPECT_EQ(AccessibleText(chart, QAccessible::Description),
              Lab("Графики Функций Распределения"));
    EXPECT_EQ(AccessibleText(chart, QAccessible::Name), Lab("Графики распределения"));
}

TEST_F(AccessibilityTest, CaptionsAreTheBuddiesOfTheirControls) {
    const struct {
        const char* caption;
        const char* control;
    } pairs[] = {{"labMCount", "tbMCount"},         {"labExpCount", "spedTestCount"},
                 {"labMaxFreqDif", "edMaxFreqDif"}, {"labMaxDistrDif", "edMaxDistrDif"},
                 {"Label8", "edRejectProb"},        {"Label5", "edFreeR"},
                 {"Label6", "edProbRecv"},          {"Label4", "edExpR0"},
                 {"Label7", "labDecision"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.control);
        auto* caption = Find<QLabel>(pair.caption);
        auto* control = Find<QWidget>(pair.control);
        // The buddy link is what ties a caption to its control in Qt, so a caption that only
        // stands beside the control is not enough.
        EXPECT_EQ(caption->buddy(), control);
        // The name is the caption as shown, without its colon or arrow.
        EXPECT_TRUE(caption->text().startsWith(AccessibleText(control, QAccessible::Name)))
            << caption->text().toStdString();
    }
}

// Focus reached by the keyboard must show, at 1x and at 2x: with Tab from the first control,
// every control that Tab reaches looks different with the focus than without it.
TEST_F(AccessibilityTest, FocusShowsOnEveryControlTheKeyboardReaches) {
    auto* first = Find<QWidget>("memTaskText");
    // The control's rectangle in window coordinates. The grab is made from the window and not from
    // the control, so a focus mark drawn by a parent within that rectangle is caught as well.
    const auto place = [&](const QWidget* control) {
        return QRect(control->mapTo(&window_, QPoint(0, 0)), control->size());
    };
    const auto grab = [&](const QWidget* control) {
        return window_.grab(place(control)).toImage();
    };
    // Every control drawn without the focus: the first one while the slider has it.
    QHash<const QWidget*, QImage> without;
    Find<QWidget>("tbMCount")->setFocus();
    without.insert(first, grab(first));
    first->setFocus();
    // The other controls may be grabbed only when the focus has really left the slider, or its
    // picture without focus would show the focus mark.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasFocus(); }));
    for (const ControlRow& row : ReadControlsTable()) {
        const QWidget* control = window_.findChild<QWidget*>(row.id);
        // The first control has the focus by now, and its picture was taken earlier.
        if (control != first) {
            without.insert(control, grab(control));
        }
    }

    QStringList reached;
    // A bound on the walk, well above the 16 stops expected below, so the loop ends even if no
    // control ever comes round again.
    for (int press = 0; press < 40; ++press) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // The inner box of the spin field has the focus for it.
        QWidget* control = focused->objectName().startsWith(QLatin1String("qt_"))
                               ? focused->parentWidget()
                               : focused;
        // Meeting a control again means the round is closed. If Tab got stuck, it would end here
        // too, with a list too short to match the order below.
        if (reached.contains(control->objectName())) {
            break;
        }
        reached.append(control->objectName());
        SCOPED_TRACE(control->objectName().toStdString());
        // A control missing from the map would give a null image, which differs from every real
        // one, and the comparison below would pass for nothing.
        ASSERT_TRUE(without.contains(control)) << "reached a control missing from the table";
        const QImage with = grab(control);
        EXPECT_EQ(with.devicePixelRatio(), window_.devicePixelRatio());
        EXPECT_NE(with, without.value(control));
        // Sent to the widget that really has the focus, which for the spin field is its inner box.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Tab goes round every control in the order of the window, and never gets stuck.
    const QStringList order = {QStringLiteral("memTaskText"),   QStringLiteral("tbMCount"),
                               QStringLiteral("edMCount"),      QStringLiteral("spedTestCount"),
                               QStringLiteral("strgExpRes"),    QStringLiteral("strgDistrRes"),
                               QStringLiteral("chartGraphs"),   QStringLiteral("rbtnPolyDistr"),
                               QStringLiteral("edMaxFreqDif"),  QStringLiteral("edMaxDistrDif"),
                               QStringLiteral("edExpR0"),       QStringLiteral("edFreeR"),
                               QStringLiteral("edProbRecv"),    QStringLiteral("edRejectProb"),
                               QStringLiteral("chbAutoCheckD"), QStringLiteral("strgStatVals")};
    // The icon buttons are absent because they refuse the focus. Of the two chart modes only
    // rbtnPolyDistr is a stop: Tab enters a radio group at its checked button, and the arrows move
    // within it.
    EXPECT_EQ(reached, order);
}

} // namespace
} // namespace orvenna
