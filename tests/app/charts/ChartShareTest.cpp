/*
 * Drives the chart's context menu, its Ctrl+C and its PNG and SVG saving on the real window, and
 * checks the results as pixels or parsed XML. A test first calls Run, because the experiment has
 * to be done before there are curves to look for. It then sets answer_, the name the recorded save
 * dialog will give, and only after that calls Choose, which triggers a menu item by its visible
 * text. What the window did is read back from the clipboard, from the temporary folder, from
 * asked_ and from messages_.
 */
#include "app/charts/ChartPicture.h"
#include "app/charts/ChartShareMenu.h"
#include "tests/app/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>

namespace orvenna {
namespace {

using testing_support::WindowTest;

const QString kCouldNotSave = QStringLiteral("Не удалось сохранить график.");

// Pixels of the two series' own colours: the picture holds the lines, not a blank chart.
struct SeriesPixels {
    int red = 0;
    int blue = 0;
};

// Counts only nearly pure colours, so the blended pixels at a line's edge stay out: (255,0,0)
// counts as red, while (255,128,128) does not, because its green and blue are not below 40. White,
// black and grey pixels fall in neither count.
SeriesPixels CountSeriesPixels(const QImage& image) {
    SeriesPixels count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 220 && pixel.green() < 40 && pixel.blue() < 40) {
                ++count.red;
            }
            if (pixel.blue() > 220 && pixel.red() < 40 && pixel.green() < 40) {
                ++count.blue;
            }
        }
    }
    return count;
}

QSize Scaled(QSize size, qreal ratio) {
    return QSize(static_cast<int>(std::lround(size.width() * ratio)),
                 static_cast<int>(std::lround(size.height() * ratio)));
}

class ChartShareTest : public WindowTest {
protected:
    // The base class has built window_ by now, so its children can be looked up. The check is an
    // EXPECT because the ASSERT macros return from the function, which a constructor does not
    // allow.
    ChartShareTest() {
        share_ = window_.findChild<ChartShareMenu*>();
        EXPECT_NE(share_, nullptr);
        chart_ = Find<QChartView>("chartGraphs");
    }

    // Waits for ExpDone instead of reading it at once, since F5 goes through the button's press
    // animation. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Run() {
        QTest::keyClick(&window_, Qt::Key_F5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_.State().ExpDone; }));
    }

    // Chooses an item of the chart's menu as the user would.
    void Choose(const char* item) {
        // The text must match exactly, with the dots at the end of the save items. A text that
        // matches nothing fails the test instead of passing quietly with no action done.
        for (QAction* action : share_->Menu()->actions()) {
            if (action->text() == QString::fromUtf8(item)) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << item;
    }

    // The chart's logical size turned into device pixels: 400 by 300 at a ratio of 1.5 is 600 by
    // 450.
    QSize ScreenSize() const {
        return Scaled(chart_->viewport()->size(), chart_->devicePixelRatioF());
    }

    ChartShareMenu* share_ = nullptr;
    QChartView* chart_ = nullptr;
    // A new folder for each test, deleted with the fixture, so it is empty until the test itself
    // saves something.
    QTemporaryDir folder_;
    // A reference into dialogs_, so assigning to it changes what the save dialog answers the next
    // time it is asked.
    QString& answer_ = dialogs_.pictureSaveName;
    // The kinds of picture the save dialog was asked for, also by reference: after one save the
    // list holds exactly one entry.
    QList<PictureKind>& asked_ = dialogs_.picturesAsked;
};

TEST_F(ChartShareTest, MenuIsMadeWhenFirstAskedForWithItsItems) {
    // Has to come before the first event below, since after that the menu stays among the chart's
    // children.
    EXPECT_EQ(chart_->findChild<QMenu*>(), nullptr);
    // The two ways a request arrives: a keyboard one goes to the view, while a mouse one goes to
    // the viewport, the widget under the pointer in a scroll area.
    const struct {
        QContextMenuEvent::Reason reason;
        QWidget* receiver;
    } requests[] = {{QContextMenuEvent::Keyboard, chart_},
                    {QContextMenuEvent::Mouse, chart_->viewport()}};
    for (const auto& request : requests) {
        QContextMenuEvent event(request.reason, QPoint(20, 20),
                                request.receiver->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(request.receiver, &event);
        QMenu* menu = chart_->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr) << request.reason;
        EXPECT_TRUE(menu->isVisible()) << request.reason;
        QStringList items;
        for (const QAction* action : menu->actions()) {
            items.append(action->text());
        }
        // The chart's three, then, past a separator, the ways to the check in detail and of a
        // class, and the lab sheet's printing and PDF.
        EXPECT_EQ(
            items,
            QStringList(
                {QStringLiteral("Копировать график"), QStringLiteral("Сохранить график как PNG..."),
                 QStringLiteral("Сохранить график как SVG..."), QString(),
                 QStringLiteral("Проверка подробно..."), QStringLiteral("Проверка отчётов..."),
                 QStringLiteral("Печать листа..."), QStringLiteral("Сохранить лист как PDF...")}));
        // Hidden again so that in the second round a visible menu proves that the second request
        // opened it.
        menu->hide();
    }
}

TEST_F(ChartShareTest, CtrlCOnTheChartCopiesItAtTheScreensScale) {
    Run();
    // Emptied first, so an image found afterwards can only come from this key press.
    QApplication::clipboard()->clear();
    chart_->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart_->hasFocus(); }));
    QTest::keyClick(chart_, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), ScreenSize());
    const SeriesPixels pixels = CountSeriesPixels(copied);
    EXPECT_GT(pixels.red, 20);
    EXPECT_GT(pixels.blue, 20);
    // The copy is the chart, not the focus frame around it.
    EXPECT_EQ(copied, ChartPicture(chart_, chart_->devicePixelRatioF()));
}

TEST_F(ChartShareTest, PictureHasThePixelsOfItsScale) {
    Run();
    const QSize logical = chart_->viewport()->size();
    // The plain picture is the baseline for the finer ones, both for its count of red pixels and
    // as the source of the enlarged copies.
    const QImage atOne = ChartPicture(chart_, 1.0);
    const int redAtOne = CountSeriesPixels(atOne).red;
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage picture = ChartPicture(chart_, ratio);
        EXPECT_EQ(picture.size(), Scaled(logical, ratio));
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        // 96 dots per inch at 1x: a document shows the picture at the chart's size on screen.
        EXPECT_EQ(picture.dotsPerMeterX(), std::lround(ratio * 96 / 0.0254));
        // The density is rounded to whole dots: 96 / 0.0254 is 3779.5, which gives 3780 at 1x,
        // 5669 at 1.5x and 7559 at 2x.
        EXPECT_EQ(picture.dotsPerMeterY(), picture.dotsPerMeterX());
        const SeriesPixels pixels = CountSeriesPixels(picture);
        EXPECT_GT(pixels.red, 20);
        EXPECT_GT(pixels.blue, 20);
        // At a ratio of 1 there is nothing to enlarge, and the copy would equal the picture. Above
        // it the count must grow by more than the ratio: 200 red pixels at 1x call for more than
        // 400 at 2x.
        if (ratio > 1.0) {
            // Drawn again at the finer scale, not the plain picture enlarged.
            EXPECT_GT(pixels.red, redAtOne * ratio);
            for (const Qt::TransformationMode mode :
                 {Qt::FastTransformation, Qt::SmoothTransformation}) {
                // Images of different formats compare as unequal whatever their pixels, so the
                // copy is brought to the picture's size and format. Otherwise the inequality below
                // would prove nothing.
                QImage enlarged = atOne.scaled(picture.size(), Qt::IgnoreAspectRatio, mode)
                                      .convertToFormat(picture.format());
                enlarged.setDevicePixelRatio(ratio);
                EXPECT_NE(picture, enlarged);
            }
        }
    }
}

TEST_F(ChartShareTest, PngFileHoldsTheChartAtTheScreensScale) {
    Run();
    answer_ = folder_.filePath(QStringLiteral("chart")); // the ending is added
    Choose("Сохранить график как PNG...");
    EXPECT_EQ(asked_, QList<PictureKind>{PictureKind::Png});
    QImage saved;
    // Loading from the name with .png added proves that the ending was appended to the bare
    // "chart" given as the answer.
    ASSERT_TRUE(saved.load(answer_ + QStringLiteral(".png"), "PNG"));
    EXPECT_EQ(saved.size(), ScreenSize());
    EXPECT_EQ(saved.dotsPerMeterX(), std::lround(chart_->devicePixelRatioF() * 96 / 0.0254));
    const SeriesPixels pixels = CountSeriesPixels(saved);
    EXPECT_GT(pixels.red, 20);
    EXPECT_GT(pixels.blue, 20);
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(ChartShareTest, SvgFileParsesAndHoldsTheTitleAndBothLines) {
    Run();
    // Switches the chart to its other mode, so the title expected below is not the one the window
    // starts with.
    QTest::mouseClick(Find<QRadioButton>("rbtnFuncDistr"), Qt::LeftButton);
    answer_ = folder_.filePath(QStringLiteral("chart.svg"));
    Choose("Сохранить график как SVG...");
    EXPECT_EQ(asked_, QList<PictureKind>{PictureKind::Svg});
    QFile file(answer_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QXmlStreamReader svg(bytes);
    QString root;
    QString title;
    QString texts;
    // The first element is taken as the root, and after it only title and text elements matter.
    // Text is read with its child elements, because by default readElementText raises an error on
    // a nested element.
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (root.isEmpty()) {
            root = svg.name().toString();
        } else if (svg.name() == QLatin1String("title")) {
            title = svg.readElementText();
        } else if (svg.name() == QLatin1String("text")) {
            texts += svg.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // The loop also ends on malformed XML, so this check tells a complete document from a broken
    // one.
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(root, QStringLiteral("svg"));
    const QString shown = QStringLiteral("Графики Функций Распределения");
    EXPECT_EQ(title, shown);
    // The title is drawn as text, not as pixels, so the file keeps it searchable and sharp.
    EXPECT_TRUE(texts.contains(shown)) << texts.left(200).toStdString();
    EXPECT_TRUE(bytes.contains("stroke=\"#ff0000\""));
    EXPECT_TRUE(bytes.contains("stroke=\"#0000ff\""));
}

TEST_F(ChartShareTest, CancelWritesNothingAndFailureSaysSo) {
    Run();
    const struct {
        const char* item;
        const char* answer; // relative to the test's folder; empty: the user cancelled
        bool fails;
    } cases[] = {
        {"Сохранить график как PNG...", "", false},
        {"Сохранить график как SVG...", "", false},
        {"Сохранить график как PNG...", "no such folder/chart.png", true},
        {"Сохранить график как SVG...", "no such folder/chart.svg", true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.item);
        SCOPED_TRACE(entry.answer);
        messages_.clear();
        // An empty answer becomes a null string, which stands for a cancelled dialog. The other
        // answers point into a subfolder that does not exist, so the file cannot be created.
        answer_ = *entry.answer ? folder_.filePath(QString::fromUtf8(entry.answer)) : QString();
        Choose(entry.item);
        EXPECT_EQ(messages_, entry.fails ? QStringList{kCouldNotSave} : QStringList{});
        // Holds for cancelling and for failing alike: no partial file stays behind, and the absent
        // subfolder is not created either.
        EXPECT_TRUE(QDir(folder_.path()).isEmpty());
    }
}

} // namespace
} // namespace orvenna
