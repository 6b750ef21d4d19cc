#include "app/views/LabViews.h"
#include "tests/app/ReportProgram.h"
#include "tests/app/WindowFixture.h"

#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

namespace orvenna {
namespace {

using testing_support::Lab;
using testing_support::WindowTest;

// What orvenna-report --json says of the run with this seed at M = 7, N = 100 and a = 0,1.
QJsonObject ProgramsCheck(std::uint32_t seed, const QString& separator) {
    const QByteArray json = testing_support::ReportProgramOutput(
        {QStringLiteral("--mcount"), QStringLiteral("7"), QStringLiteral("--tests"),
         QStringLiteral("100"), QStringLiteral("--seed"), QString::number(seed),
         QStringLiteral("--separator"), separator, QStringLiteral("--alpha"),
         QStringLiteral("0") + separator + QStringLiteral("1"), QStringLiteral("--json")});
    return QJsonDocument::fromJson(json).object()[u"check"].toObject();
}

// A number as a cell shows it, with the window's separator.
double CellNumber(const QTableWidget* table, int row, int column, const QString& separator) {
    QString text = table->item(row, column)->text();
    return text.replace(separator, QStringLiteral(".")).toDouble();
}

class DetailsWindowTest : public WindowTest,
                          public testing::WithParamInterface<std::pair<QLocale, QString>> {
protected:
    DetailsWindowTest() : WindowTest(GetParam().first) {}

    LabViews* OpenByKey(Qt::Key key) {
        QTest::keyClick(&window_, key);
        LabViews* views = window_.Views().Views();
        EXPECT_NE(views, nullptr);
        return views;
    }
};

// The table's numbers are the program's JSON numbers, each to the digits it is shown with.
TEST_P(DetailsWindowTest, ShowsTheNumbersOfTheProgramsJson) {
    const QString separator = GetParam().second;
    Click("spbtnExpRun");
    LabViews* views = OpenByKey(Qt::Key_F7);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(views));
    auto* tabs = views->findChild<QTabWidget*>(QStringLiteral("tabsLabViews"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), Lab("Проверка подробно"));

    const QJsonObject check = ProgramsCheck(testing_support::kTestSeed, separator);
    auto* classes = views->findChild<QTableWidget*>(QStringLiteral("tblCheckClasses"));
    ASSERT_NE(classes, nullptr);
    ASSERT_EQ(classes->rowCount(), 6);
    const struct {
        const char* key;
        int column;
        double shownTo;
    } kColumns[] = {{"expected", 2, 1e-6},
                    {"deviations", 3, 1e-6},
                    {"contributions", 4, 1e-9},
                    {"grid_p", 6, 1e-8}};
    for (const auto& column : kColumns) {
        const QJsonArray values = check[QLatin1String(column.key)].toArray();
        for (int row = 0; row < 6; ++row) {
            EXPECT_NEAR(CellNumber(classes, row, column.column, separator), values[row].toDouble(),
                        column.shownTo / 2 + 1e-15)
                << column.key << " " << row;
        }
    }
    // The classes with E < 5 are the program's sparse ones, marked.
    QJsonArray sparse;
    for (int row = 0; row < 6; ++row) {
        if (!classes->item(row, 8)->text().isEmpty()) {
            sparse.append(row);
        }
    }
    EXPECT_EQ(sparse, check[u"sparse"].toArray());
    const QString findings =
        views->findChild<QLabel*>(QStringLiteral("labDetailsFindings"))->text();
    QString r0 = QString::number(check[u"r0"].toDouble(), 'f', 9);
    EXPECT_TRUE(findings.contains(r0.replace(QStringLiteral("."), separator)))
        << findings.toStdString();
}

// The tests beside Pearson's come from a thread of their own and show the program's G, its
// P-value and the Monte-Carlo P-value (N = 100 has too many outcomes to enumerate).
TEST_P(DetailsWindowTest, OtherTestsAreTheProgramsOnceMade) {
    const QString separator = GetParam().second;
    Click("spbtnExpRun");
    LabViews* views = OpenByKey(Qt::Key_F7);
    auto* others = views->findChild<QLabel*>(QStringLiteral("labOtherTests"));
    ASSERT_NE(others, nullptr);
    QElapsedTimer waited;
    waited.start();
    while (!others->isVisibleTo(views) && waited.elapsed() < 60000) {
        QTest::qWait(10);
    }
    ASSERT_TRUE(others->isVisibleTo(views));
    const QJsonObject check = ProgramsCheck(testing_support::kTestSeed, separator);
    const auto shown = [&separator](double value) {
        return QString::number(value, 'f', 9).replace(QStringLiteral("."), separator);
    };
    const QString text = others->text();
    for (const double value : {check[u"g"].toDouble(), check[u"g_p"].toDouble(),
                               check[u"monte_carlo"].toObject()[u"p"].toDouble()}) {
        EXPECT_TRUE(text.contains(shown(value))) << shown(value).toStdString() << " in\n"
                                                 << text.toStdString();
    }
    EXPECT_TRUE(check[u"p_enumerated"].isNull());
}

// Before a check there is nothing to take apart; each run, check and report follows.
TEST_P(DetailsWindowTest, FollowsEveryRunAndCheck) {
    Find<QCheckBox>("chbAutoCheckD")->setChecked(false);
    LabViews* views = OpenByKey(Qt::Key_F7);
    auto* status = views->findChild<QLabel*>(QStringLiteral("labDetailsStatus"));
    auto* classes = views->findChild<QTableWidget*>(QStringLiteral("tblCheckClasses"));
    EXPECT_EQ(status->text(),
              Lab("Проверки ещё нет: проведите эксперименты и проверьте гипотезу (F5, F6)."));
    Click("spbtnExpRun");
    EXPECT_FALSE(classes->isVisibleTo(views));
    Click("spbtnChkDistr");
    EXPECT_TRUE(classes->isVisibleTo(views));
    const QString first = classes->item(0, 1)->text();
    Find<QSpinBox>("spedTestCount")->setValue(500);
    Click("spbtnExpRun");
    EXPECT_FALSE(classes->isVisibleTo(views)) << "a new run clears the check";
    Click("spbtnChkDistr");
    EXPECT_NE(classes->item(0, 1)->text(), first);
}

// The ways in: F7 and F1, and the menus of the chi-square group and of the chart.
TEST_P(DetailsWindowTest, ReachedByKeysAndMenus) {
    LabViews* views = OpenByKey(Qt::Key_F1);
    auto* tabs = views->findChild<QTabWidget*>(QStringLiteral("tabsLabViews"));
    const int help = static_cast<int>(LabViews::Tab::Help);
    EXPECT_EQ(tabs->currentIndex(), help);
    EXPECT_EQ(tabs->tabText(help), Lab("Справка"));
    views->hide();
    auto* group = Find<QGroupBox>("gbPiterson");
    // The check in detail, the class's check, and the lab sheet's printing and PDF.
    ASSERT_EQ(group->actions().size(), 4);
    group->actions().constFirst()->trigger();
    EXPECT_TRUE(views->isVisible());
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(group->contextMenuPolicy(), Qt::ActionsContextMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DetailsWindowTest,
    testing::Values(std::pair{QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral(",")},
                    std::pair{QLocale(QLocale::English, QLocale::UnitedStates),
                              QStringLiteral(".")}),
    [](const auto& info) { return info.param.second == QStringLiteral(",") ? "Comma" : "Point"; });

} // namespace
} // namespace orvenna
