/*
 * Drives a main window through its widgets, as a user would, and compares the grids, boxes,
 * legends and chart with expected texts and numbers. Most tests share a fixture that supplies the
 * window together with lookup and click helpers, and a run can be repeated through the model alone
 * from the same seed. A run moves the slider and spin values into the window's state and refills
 * grids and chart, so tests read the state or the chart after clicking the run button. Other tests
 * measure fonts, pixmaps and grabbed images to show that texts and pictures fit their place. The
 * last two tests build windows of their own, because there the locale has to be in force before
 * construction.
 */
#include "app/controls/CaptionFit.h"
#include "app/controls/TextFit.h"
#include "app/startup/ErrorDisplay.h"
#include "model/experiment/ExperimentRun.h"
#include "tests/app/WindowFixture.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include <functional>
#include <optional>

namespace orvenna {
namespace {

using testing_support::WindowTest;

// Both column bounds are inclusive, so Row(grid, 0, 1, 6) gives six texts. CellText takes the
// column before the row, the reverse of QTableWidget::item.
QStringList Row(const QTableWidget* grid, int row, int firstColumn, int lastColumn) {
    QStringList texts;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        texts.append(CellText(grid, column, row));
    }
    return texts;
}

// The vertical counterpart of Row, again with inclusive bounds: rows 0 to 4 give five texts.
QStringList Column(const QTableWidget* grid, int column, int firstRow, int lastRow) {
    QStringList texts;
    for (int row = firstRow; row <= lastRow; ++row) {
        texts.append(CellText(grid, column, row));
    }
    return texts;
}

// Decodes the literals as UTF-8, so non-ASCII headings compare correctly with what the widgets
// hold.
QStringList Strings(std::initializer_list<const char*> texts) {
    QStringList result;
    for (const char* text : texts) {
        result.append(QString::fromUtf8(text));
    }
    return result;
}

// Size is deduced from the argument, so one overload serves the model's rows of six and of seven
// texts. Comparing whole lists also checks their length, which a cell by cell comparison could
// miss.
template <std::size_t Size> QStringList Strings(const std::array<std::string, Size>& texts) {
    QStringList result;
    for (const std::string& text : texts) {
        result.append(QString::fromStdString(text));
    }
    return result;
}

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, CreationWritesEveryHeadingAndNothingElse) {
    auto* expRes = Find<QTableWidget>("strgExpRes");
    EXPECT_EQ(Column(expRes, 0, 0, 4),
              Strings({"y(i):", "n(i):", "P*(i)", "P(i):", "|P(i)-P*(i)|:"}));
    EXPECT_EQ(Row(expRes, 0, 1, 6), Strings({"0", "1", "2", "3", "4", "5"}));

    auto* distrRes = Find<QTableWidget>("strgDistrRes");
    EXPECT_EQ(Column(distrRes, 0, 0, 3), Strings({"(y,y+1]:", "F(y):", "F*(y):", "|F(y)-F*(y)|:"}));
    EXPECT_EQ(Row(distrRes, 0, 1, 7),
              Strings({"(-%,0]", "(0,1]", "(1,2]", "(2,3]", "(3,4]", "(4,5]", "(5,+%)"}));

    // This grid has its headings across row 0 and no heading column, so its values start at column
    // 0 of row 1. That is why the emptiness loop below leaves it out and it gets a check of its
    // own.
    auto* statVals = Find<QTableWidget>("strgStatVals");
    EXPECT_EQ(Row(statVals, 0, 0, 5),
              Strings({"M(y)", "M*(y)", "|M(y)-M*(y)|", "D(y)", "D*(y)", "|D(y)-D*(y)|"}));

    for (const char* name : {"strgExpRes", "strgDistrRes"}) {
        auto* grid = Find<QTableWidget>(name);
        // Starts at row 1 and column 1 to step over the headings checked above; everything inside
        // them has to be empty before a run.
        for (int row = 1; row < grid->rowCount(); ++row) {
            for (int column = 1; column < grid->columnCount(); ++column) {
                EXPECT_EQ(CellText(grid, column, row), QString())
                    << name << " " << column << "," << row;
            }
        }
    }
    EXPECT_EQ(Row(statVals, 1, 0, 5), Strings({"", "", "", "", "", ""}));

    // The values a window starts with. Later tests lean on them, for example on M = 7 when they
    // run without touching the slider.
    const ExperimentState& state = window_.State();
    EXPECT_EQ(state.MCount, 7);
    EXPECT_EQ(state.TestCount, 100);
    EXPECT_FALSE(state.ExpDone);
    EXPECT_FALSE(state.ChkDone);
    EXPECT_FALSE(state.HypReceived);
}

TEST_F(MainWindowTest, GridsShowEveryCellWithoutScrolling) {
    auto* distrRes = Find<QTableWidget>("strgDistrRes");
    // The heading column is 8 pixels wider than the first value column.
    EXPECT_EQ(distrRes->columnWidth(0) - distrRes->columnWidth(1), 8);
    for (const char* name : {"strgExpRes", "strgDistrRes", "strgStatVals"}) {
        auto* grid = Find<QTableWidget>(name);
        int width = 0;
        for (int column = 0; column < grid->columnCount(); ++column) {
            width += grid->columnWidth(column);
        }
        int height = 0;
        for (int row = 0; row < grid->rowCount(); ++row) {
            height += grid->rowHeight(row);
        }
        // The viewport is what remains of the grid inside its frame and beside any scroll bar. If
        // the summed columns and rows do not exceed it, no cell has to be scrolled into view.
        EXPECT_LE(width, grid->viewport()->width()) << name;
        EXPECT_LE(height, grid->viewport()->height()) << name;
    }
}

TEST_F(MainWindowTest, SliderEchoesMButLeavesTheStateUntilTheNextRun) {
    auto* slider = Find<QSlider>("tbMCount");
    // The slider needs the focus for the key events to act on it as they would for a user.
    slider->setFocus();
    // End jumps to the slider's maximum, which makes 95 the largest M. The box follows at once
    // while the state still holds 7.
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(Find<QLineEdit>("edMCount")->text(), QStringLiteral("95"));
    EXPECT_EQ(window_.State().MCount, 7);

    Click("spbtnExpRun");
    EXPECT_EQ(window_.State().MCount, 95);
    // Column 1, row 3 is the theoretical P(0). It depends on M, so it would change if moving the
    // slider recomputed the grid.
    const QString before = Cell("strgExpRes", 1, 3);
    // One step back takes the slider from 95 to 94. Only the echo box may follow; the state and
    // the grid still describe the run made with 95.
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(Find<QLineEdit>("edMCount")->text(), QStringLiteral("94"));
    EXPECT_EQ(window_.State().MCount, 95);
    EXPECT_EQ(Cell("strgExpRes", 1, 3), before);
}

TEST_F(MainWindowTest, RunFillsEveryCellWithTheModelTextsAndEmptiesTheTestOutputs) {
    // With the automatic check on, the run would be followed by a check that fills the test
    // outputs again, and the expectations of empty boxes below could not hold.
    Find<QCheckBox>("chbAutoCheckD")->setChecked(false);
    // Leftovers planted by hand. Without them an empty box after the run would not show that the
    // run clears it, since it could have been empty from the start.
    Find<QLineEdit>("edExpR0")->setText(QStringLiteral("stale"));
    Find<QLineEdit>("edProbRecv")->setText(QStringLiteral("stale"));
    Find<QProgressBar>("cGaugeP0")->setValue(40);
    Find<QSpinBox>("spedTestCount")->setValue(1000);

    Click("spbtnExpRun");

    // The same seed through the model alone gives the texts the window must show.
    ExperimentState state;
    // The generator has to be a fresh one with the window's seed and used for a single run: each
    // draw moves it on, so an earlier run on either side would make the counts differ.
    LotteryGenerator generator(testing_support::kTestSeed);
    const RunTexts expected = RunExperiment(state, 7, 1000, generator, ",");
    auto* expRes = Find<QTableWidget>("strgExpRes");
    // The model's arrays hold values without headings, so model row 0 belongs to grid row 1 and
    // the first value to column 1.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Row(expRes, row + 1, 1, 6),
                  Strings(expected.expRes[static_cast<std::size_t>(row)]));
    }
    auto* distrRes = Find<QTableWidget>("strgDistrRes");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Row(distrRes, row + 1, 1, 7),
                  Strings(expected.distrRes[static_cast<std::size_t>(row)]));
    }
    EXPECT_EQ(Row(Find<QTableWidget>("strgStatVals"), 1, 0, 5), Strings(expected.statVals));
    EXPECT_EQ(Find<QLineEdit>("edMaxFreqDif")->text().toStdString(), expected.maxFreqDif);
    EXPECT_EQ(Find<QLineEdit>("edMaxDistrDif")->text().toStdString(), expected.maxDistrDif);
    // The worked values of M = 7 under the Russian locale's comma.
    EXPECT_EQ(Row(expRes, 3, 1, 6),
              Strings({"0,690304", "0,271468", "0,036196", "0,001989", "0,000043", "0,000000"}));
    EXPECT_EQ(Row(Find<QTableWidget>("strgStatVals"), 1, 0, 0), Strings({"0,3500000"}));

    EXPECT_EQ(Find<QLineEdit>("edExpR0")->text(), QString());
    EXPECT_EQ(Find<QLineEdit>("edProbRecv")->text(), QString());
    EXPECT_EQ(Find<QLabel>("labDecision")->text(), QString());
    // The gauge was set to 40 above, so 0 here comes from the run.
    EXPECT_EQ(Find<QProgressBar>("cGaugeP0")->value(), 0);
    EXPECT_TRUE(window_.State().ExpDone);
    EXPECT_FALSE(window_.State().ChkDone);
    EXPECT_EQ(window_.State().TestCount, 1000);
}

TEST_F(MainWindowTest, SpinTextThatIsNoNumberRunsWithZero) {
    // setValue could not produce this case, because a spin box set by value has a number as its
    // text. Selecting the text and deleting it by keyboard leaves the box empty.
    auto* spin = Find<QSpinBox>("spedTestCount");
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin, Qt::Key_Delete);
    // Stops the test if the keys did not empty the box, since the expectations below would then
    // concern an ordinary run.
    ASSERT_EQ(spin->text(), QString());
    Click("spbtnExpRun");
    EXPECT_EQ(window_.State().TestCount, 0);
    // The run writes the 0 it used back into the box, so the box and the state agree afterwards.
    EXPECT_EQ(spin->text(), QStringLiteral("0"));
    // Column 1, row 2 is the relative frequency of y = 0. With no tests there is nothing to divide
    // by, and the text still has to be a plain zero.
    EXPECT_EQ(Cell("strgExpRes", 1, 2), QStringLiteral("0,000000"));
}

// Both counts are taken together because the two series are expected to have the same number of
// points in either mode.
struct SeriesCounts {
    qsizetype theoretical;
    qsizetype empirical;
};

SeriesCounts PointCounts(const TMainForm& window) {
    return {window.Graphs().Theoretical()->count(), window.Graphs().Empirical()->count()};
}

TEST_F(MainWindowTest, ChartHoldsSixOrFourteenPointsAndNeverAccumulates) {
    Click("spbtnExpRun");
    // The polygon has one point for each value y from 0 to 5.
    EXPECT_EQ(PointCounts(window_).theoretical, 6);
    EXPECT_EQ(PointCounts(window_).empirical, 6);
    EXPECT_EQ(window_.Graphs().Title(),
              QStringLiteral("Многоугольник Распределения / Отн. Частот"));
    // This pointer is used again after the switch to the other chart, so the test relies on the
    // series object being refilled and not replaced.
    const QLineSeries* red = window_.Graphs().Theoretical();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(red->at(i), QPointF(i, window_.State().ProbTheor[static_cast<std::size_t>(i)]));
    }

    QTest::mouseClick(Find<QRadioButton>("rbtnFuncDistr"), Qt::LeftButton);
    // The distribution function is drawn as seven horizontal steps, each with a left and a right
    // end, which makes 14 points.
    EXPECT_EQ(PointCounts(window_).theoretical, 14);
    EXPECT_EQ(PointCounts(window_).empirical, 14);
    EXPECT_EQ(window_.Graphs().Title(), QStringLiteral("Графики Функций Распределения"));
    const ExperimentState& state = window_.State();
    const QLineSeries* blue = window_.Graphs().Empirical();
    // Step k lies between x = k - 1 and x = k at one level, stored at indexes 2k and 2k + 1. For k
    // = 0 these are points 0 and 1 at x = -1 and 0; for k = 6 they are points 12 and 13 at x = 5
    // and 6.
    for (int k = 0; k < 7; ++k) {
        const double level = ToDouble(state.DistrExp[static_cast<std::size_t>(k)]);
        EXPECT_EQ(blue->at(2 * k), QPointF(k - 1, level)) << k;
        EXPECT_EQ(blue->at(2 * k + 1), QPointF(k, level)) << k;
    }
    EXPECT_EQ(red->at(13).y(), ToDouble(state.DistrTheor[6]));

    // Two more runs in this mode. Appending without clearing would leave 28 and then 42 points.
    Click("spbtnExpRun");
    Click("spbtnExpRun");
    EXPECT_EQ(PointCounts(window_).theoretical, 14);
    EXPECT_EQ(PointCounts(window_).empirical, 14);

    QTest::mouseClick(Find<QRadioButton>("rbtnPolyDistr"), Qt::LeftButton);
    EXPECT_EQ(PointCounts(window_).theoretical, 6);
    EXPECT_EQ(PointCounts(window_).empirical, 6);
}

// Without results there is nothing to draw, so the switch may change the legends but has to leave
// the series empty and the title on the polygon's text, even while the function button is
// selected.
TEST_F(MainWindowTest, SwitchBeforeAnyRunChangesOnlyTheLegendTexts) {
    auto* theor = Find<QLabel>("labTheor");
    auto* exper = Find<QLabel>("labExper");
    EXPECT_EQ(theor->text(), QStringLiteral("- график многоугольника распределения;"));
    QTest::mouseClick(Find<QRadioButton>("rbtnFuncDistr"), Qt::LeftButton);
    EXPECT_EQ(theor->text(), QStringLiteral("- график теоретич-й функ. распределения;"));
    EXPECT_EQ(exper->text(), QStringLiteral("- график эмперич-й функ. распределения;"));
    EXPECT_EQ(PointCounts(window_).theoretical, 0);
    EXPECT_EQ(PointCounts(window_).empirical, 0);
    EXPECT_EQ(window_.Graphs().Title(),
              QStringLiteral("Многоугольник Распределения / Отн. Частот"));
    EXPECT_FALSE(window_.State().ExpDone);

    QTest::mouseClick(Find<QRadioButton>("rbtnPolyDistr"), Qt::LeftButton);
    EXPECT_EQ(theor->text(), QStringLiteral("- график многоугольника распределения;"));
    EXPECT_EQ(exper->text(), QStringLiteral("- график полигона относительных частот;"));
}

TEST_F(MainWindowTest, DrawGraphsIgnoresUnknownModes) {
    Click("spbtnExpRun");
    // A mode the chart does not know has to leave points and title exactly as the run drew them.
    window_.DrawGraphs(2);
    EXPECT_EQ(PointCounts(window_).theoretical, 6);
    EXPECT_EQ(window_.Graphs().Title(),
              QStringLiteral("Многоугольник Распределения / Отн. Частот"));
}

TEST_F(MainWindowTest, EveryCaptionFitsItsControl) {
    // Both legends, and the widest decision, must fit as well as the layout's own texts.
    QTest::mouseClick(Find<QRadioButton>("rbtnFuncDistr"), Qt::LeftButton);
    for (const QLabel* label : window_.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        // contentsRect leaves out the frame and margins, so this compares the text with the room
        // it really has.
        EXPECT_LE(needed, label->contentsRect().width()) << label->objectName().toStdString();
        EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height())
            << label->objectName().toStdString();
        // geometry is given in the parent's coordinates, hence the comparison with the parent's
        // rect, which starts at 0,0. A label reaching past its parent would be clipped even if its
        // text fitted the label.
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
            << label->objectName().toStdString();
    }
    for (const QAbstractButton* button : window_.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) {
            continue;
        }
        // A button's size hint counts its text together with the style's padding, so it is a
        // stricter measure than the text width alone.
        EXPECT_LE(button->sizeHint().width(), button->width())
            << button->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, EveryPlainCaptionIsMeasuredAsItsLabelMeasuresIt) {
    int measured = 0;
    for (const QLabel* label : window_.findChildren<QLabel*>()) {
        // No value means the helper leaves the label to its own sizeHint; such labels are passed
        // over and not counted.
        if (const std::optional<QSize> size = PlainLabelSizeHint(label)) {
            EXPECT_EQ(*size, label->sizeHint()) << label->objectName().toStdString();
            ++measured;
        }
    }
    // The window's captions are plain lines: nearly all of them take the single measure.
    EXPECT_GE(measured, 20);
}

TEST(PlainLabelSizeHintTest, AgreesWithTheLabelOrLeavesItToTheLabel) {
    // Each row prepares one label and says whether the helper should measure it. Where measured is
    // false an empty optional is expected, whatever size the label itself would report.
    const struct {
        const char* name;
        const char* text;
        std::function<void(QLabel&)> setUp;
        bool measured;
    } cases[] = {
        {"plain", "Параметры:", [](QLabel&) {}, true},
        {"empty", "", [](QLabel&) {}, false},
        {"framed, indented by an x", "Рез. эксперимента",
         [](QLabel& label) { label.setFrameStyle(QFrame::Panel | QFrame::Sunken); }, true},
        {"margin and right alignment", "0,1",
         [](QLabel& label) {
             // With right and bottom alignment the indent counts at the right and bottom edges, so
             // both the width and the height of the hint depend on it in addition to the margin.
             label.setMargin(3);
             label.setIndent(4);
             label.setAlignment(Qt::AlignRight | Qt::AlignBottom);
         },
         true},
        {"contents margins", "N =", [](QLabel& label) { label.setContentsMargins(1, 2, 3, 4); },
         true},
        {"least size", "M", [](QLabel& label) { label.setMinimumHeight(40); }, true},
        {"least width", "M", [](QLabel& label) { label.setMinimumWidth(40); }, false},
        {"word wrap", "Число испытаний", [](QLabel& label) { label.setWordWrap(true); }, false},
        {"rich text", "<b>Вывод</b>", [](QLabel&) {}, false},
        {"mnemonic", "&Запуск", [](QLabel&) {}, false},
        {"selectable", "p0",
         [](QLabel& label) { label.setTextInteractionFlags(Qt::TextSelectableByMouse); }, false},
    };
    for (const auto& [name, text, setUp, measured] : cases) {
        // A new label for every case, so that no setting carries over to the next one.
        QLabel label(QString::fromUtf8(text));
        setUp(label);
        const std::optional<QSize> size = PlainLabelSizeHint(&label);
        // Ends the test at the first case where the helper's decision is wrong; the size is
        // compared only where there is one.
        ASSERT_EQ(size.has_value(), measured) << name;
        if (size) {
            EXPECT_EQ(*size, label.sizeHint()) << name;
        }
    }
}

TEST_F(MainWindowTest, EveryNumberTextShowsWhole) {
    // M = 1 at the largest N gives the longest texts: R0 above 100, counts of six digits.
    auto* slider = Find<QSlider>("tbMCount");
    slider->setValue(1);
    Find<QSpinBox>("spedTestCount")->setValue(100000);
    Click("spbtnExpRun");
    // Confirms the premise: the check that follows the run has filled the box with a long text.
    // With a short or empty text the width comparisons below would prove little.
    ASSERT_GE(Find<QLineEdit>("edExpR0")->text().size(), 13);

    for (const QTableWidget* grid : window_.findChildren<QTableWidget*>()) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QTableWidgetItem* item = grid->item(row, column);
                // A cell that was never given an item has no text to measure.
                if (item == nullptr) {
                    continue;
                }
                // Measured in the item's own font, which may differ from the grid's.
                const int needed = QFontMetrics(item->font()).horizontalAdvance(item->text());
                EXPECT_LE(needed, grid->columnWidth(column) - kCellTextMargin)
                    << grid->objectName().toStdString() << " (" << column << ", " << row << ") "
                    << item->text().toStdString();
            }
        }
    }
    for (const char* name : {"edMaxFreqDif", "edMaxDistrDif", "edExpR0", "edProbRecv"}) {
        const QLineEdit* box = Find<QLineEdit>(name);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), TextWidthOf(box)) << name;
    }
}

TEST_F(MainWindowTest, TaskLinesAndChartTitlesShowWhole) {
    const auto* memo = Find<QPlainTextEdit>("memTaskText");
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    // The document margin lies on both sides of the text, so it is taken off twice.
    const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
    for (const QString& line : lines) {
        EXPECT_LE(memo->fontMetrics().horizontalAdvance(line.trimmed()), room)
            << line.toStdString();
    }
    EXPECT_LE(3 * memo->fontMetrics().lineSpacing(), memo->viewport()->height());

    // The title follows the mode only once there are results, so without this run both passes
    // would measure the same polygon title.
    Click("spbtnExpRun");
    // The function button comes first because the window starts in polygon mode, where clicking
    // the polygon button would switch nothing.
    for (const char* mode : {"rbtnFuncDistr", "rbtnPolyDistr"}) {
        QTest::mouseClick(Find<QRadioButton>(mode), Qt::LeftButton);
        const QFontMetrics title(window_.Graphs().TitleFont());
        EXPECT_LE(title.horizontalAdvance(window_.Graphs().Title()), window_.Graphs().TitleWidth())
            << mode;
    }
}

TEST_F(MainWindowTest, PicturesFillTheirPlaceAtTheScreensPixelRatio) {
    for (const char* name : {"imProgLogo", "Image1"}) {
        const QPixmap picture = Find<QLabel>(name)->pixmap();
        ASSERT_FALSE(picture.isNull()) << name;
        // The size in device independent pixels stays 80 by 80; at a ratio of 2 the pixmap holds
        // 160 by 160 real pixels.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(80, 80)) << name;
        EXPECT_EQ(picture.devicePixelRatio(), window_.devicePixelRatioF() > 1 ? 2.0 : 1.0) << name;
    }
}

TEST_F(MainWindowTest, GlyphsAreDrawnFromArtOfTheSizeTheScreenNeeds) {
    // Art exists for two ratios only, so a screen at 1.25 or 1.5 takes the one for 2.
    const qreal ratio = window_.devicePixelRatioF() > 1 ? 2.0 : 1.0;
    for (const char* name : {"spbtnExpRun", "spbtnChkDistr", "spbtnSavDat"}) {
        const QIcon glyph = Find<QToolButton>(name)->icon();
        // Art of the exact size: anything else would be scaled and blurred.
        EXPECT_TRUE(glyph.availableSizes().contains(QSize(65, 65) * ratio)) << name;
        // At ratio 2 the drawn image has to measure 130 by 130 real pixels.
        const QImage drawn = glyph.pixmap(QSize(65, 65), ratio).toImage();
        EXPECT_EQ(drawn.size(), QSize(65, 65) * ratio) << name;
        // The corners are transparent in the art: an opaque one means the alpha was lost.
        EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0) << name;
    }
}

TEST_F(MainWindowTest, RejectProbabilityBoxHasOnlyItsSoftBevel) {
    auto* box = Find<QLineEdit>("edRejectProb");
    EXPECT_FALSE(box->hasFrame());
    const QImage drawn = box->grab().toImage();
    // grab gives real pixels, so a bevel of one logical pixel is `scale` pixels thick in the
    // image.
    const int scale = qRound(drawn.devicePixelRatio());
    const QColor bevel(0xA0, 0xA0, 0xA0);
    const QColor inside = box->palette().color(QPalette::Base);
    // Counts inward from the right and bottom edges. At scale 2 it checks the last two columns and
    // rows, each halfway along the edge and so away from the corners.
    for (int step = 1; step <= scale; ++step) {
        EXPECT_EQ(drawn.pixelColor(drawn.width() - step, drawn.height() / 2), bevel) << step;
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() - step), bevel) << step;
    }
    // No line on the other two edges, and the box itself in its own colour.
    EXPECT_EQ(drawn.pixelColor(0, drawn.height() / 2), inside);
    // The first column left of the bevel, in the top row: one point shows both that the bevel is
    // no thicker than `scale` and that the top edge has no line.
    EXPECT_EQ(drawn.pixelColor(drawn.width() - scale - 1, 0), inside);
}

// Before the first run the empty chart's axis labels carry the window's own separator, as every
// later chart does.
TEST(WindowStartTest, EmptyChartWritesTheLocalesSeparator) {
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Russian, QLocale::Russia)}) {
        // Has to be declared before the window, whose first chart is labelled during construction.
        // Being destroyed in reverse order, the window is also gone before this object.
        const testing_support::ScopedLocale scoped(locale);
        TMainForm window;
        const auto* chart = window.findChild<QChartView*>(QStringLiteral("chartGraphs"));
        ASSERT_NE(chart, nullptr);
        const QList<QAbstractAxis*> axes = chart->chart()->axes(Qt::Vertical);
        ASSERT_EQ(axes.size(), 1);
        const QStringList labels = static_cast<QCategoryAxis*>(axes.first())->categoriesLabels();
        ASSERT_FALSE(labels.isEmpty());
        // Gives 1.00 for the first locale and 1,00 for the second, so a separator written as a
        // constant would fail one of the two passes.
        const QString one = QStringLiteral("1") + locale.decimalPoint() + QStringLiteral("00");
        EXPECT_TRUE(labels.contains(one)) << labels.join(u' ').toStdString();
    }
}

TEST(WindowStartTest, TitleSizeAndIcon) {
    testing_support::ScopedLocale locale(QLocale::c());
    TMainForm window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvenna -  Variant № 4"));
    EXPECT_EQ(window.size(), QSize(792, 546));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const QList<QSize> iconSizes = window.windowIcon().availableSizes();
    for (const int side : {16, 32, 48, 64}) {
        EXPECT_TRUE(iconSizes.contains(QSize(side, side))) << side;
    }
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
}

} // namespace
} // namespace orvenna
