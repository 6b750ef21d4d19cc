/*
 * Paints a lab sheet onto one page through a QPainter, and tells how far its content must shrink
 * to fit. SheetLayout walks from rows to columns, blocks and items; Row, Block, Item and Text take
 * a position and hand back the height they used, which the caller adds to its own. PaintSheet runs
 * that walk first without a painter to learn the height, then sets the transforms and runs it
 * again with one. Both runs must measure on the same device and take the same steps, or the scale
 * would not match what is drawn.
 */
#include "print/SheetPainter.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace orvenna {
namespace {

// Distances on the sheet, in millimetres.
constexpr double kMmPerInch = 25.4;
constexpr double kTitleGap = 3;       // under the title's rule
constexpr double kHeadingGap = 1.2;   // under a block's heading
constexpr double kItemGap = 1.8;      // between the items of a block
constexpr double kFieldGap = 3;       // between a caption and its value
constexpr double kFieldSpacing = 0.6; // between fields
constexpr double kCellPadding = 1.2;  // left and right of a cell's text
constexpr double kCellLeading = 0.7;  // above and below it
constexpr double kRuleWidth = 0.2;
constexpr double kSeriesWidth = 0.45;
constexpr double kTickGap = 1;
constexpr double kSwatchLength = 7;
constexpr double kChartAspect = 0.74; // the plot's height to the column's width
// A caption takes at most this share of its column; its value the rest.
constexpr double kCaptionShare = 0.62;

const QColor kText(0, 0, 0);
const QColor kRule(0x90, 0x90, 0x90);
const QColor kGridLine(0xE0, 0xE0, 0xE0);
const QColor kHeadingFill(0xEE, 0xEE, 0xEE);

QColor Colour(const ChartColour& colour) {
    return {colour.red, colour.green, colour.blue};
}

// Arial where it is installed, its metric look-alike on Linux, else the default sans: the
// family the window's chart titles are set in, and the page's print style asks for.
QString FamilyOfTheSheet() {
    // Looked up once and kept for the life of the process. QFontDatabase needs a QGuiApplication,
    // so one must exist before the first font is made.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& wanted : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}) {
            if (installed.contains(wanted, Qt::CaseInsensitive)) {
                return wanted;
            }
        }
        return QStringLiteral("Sans Serif");
    }();
    return family;
}

QFont FontOf(double points, bool bold = false) {
    QFont font(FamilyOfTheSheet());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Glyphs placed as designed, not fitted to a screen's pixels: the same on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Lays the sheet out in the device's units and, when given a painter, draws it: one pass to
// measure, one to draw, with the same code.
class SheetLayout {
public:
    // A null `painter` means measuring only. `device` is needed in either case, since its
    // resolution turns millimetres into units and points into glyph sizes: at 96 dots per inch a
    // millimetre is about 3.78 units. The sheet and the words are kept by reference and must
    // outlive the layout.
    SheetLayout(const LabSheet& sheet, const SheetWords& words, QPaintDevice* device,
                QPainter* painter)
        : sheet_(sheet), words_(words), device_(device), painter_(painter),
          dotsPerMm_(device->logicalDpiY() / kMmPerInch), text_(FontOf(sheet.type.text)),
          strong_(FontOf(sheet.type.text, true)), heading_(FontOf(sheet.type.heading, true)),
          small_(FontOf(sheet.type.small)), title_(FontOf(sheet.type.title, true)) {}

    double Mm(double millimetres) const { return millimetres * dotsPerMm_; }
    QSizeF PaperPixels() const { return {Mm(sheet_.size.width), Mm(sheet_.size.height)}; }
    double ContentWidth() const { return Mm(sheet_.size.width - 2 * sheet_.margin); }
    double ContentHeight() const { return Mm(sheet_.size.height - 2 * sheet_.margin); }

    // The height of the whole content, drawn from the top margin down when there is a painter.
    double Sheet() {
        const double left = Mm(sheet_.margin);
        double y = Mm(sheet_.margin);
        y += Text(words_(sheet_.title), title_, left, y, ContentWidth());
        y += Mm(kTitleGap / 2);
        Rule(QPointF(left, y), QPointF(left + ContentWidth(), y));
        y += Mm(kTitleGap / 2);
        // Gaps stand only between rows, so the first row gets none and the returned height has no
        // trailing gap to count against the page. Columns and blocks below follow the same
        // pattern.
        for (std::size_t i = 0; i < sheet_.rows.size(); ++i) {
            y += i == 0 ? 0 : Mm(sheet_.gaps.row);
            y += Row(sheet_.rows[i], left, y);
        }
        return y - Mm(sheet_.margin);
    }

private:
    double Row(const SheetRow& row, double left, double top) {
        // The gaps come off first and the percentages share what is left: with a content width of
        // 180 and three columns 6 apart, 168 is shared, and a column of 50 percent is 84 wide.
        // Percentages adding up to 100 therefore fill the width exactly.
        const double gaps = Mm(sheet_.gaps.column) * static_cast<double>(row.columns.size() - 1);
        const double shared = ContentWidth() - gaps;
        double x = left;
        double height = 0;
        for (const SheetColumn& column : row.columns) {
            const double width = shared * column.percent / 100.0;
            double y = top;
            for (std::size_t i = 0; i < column.blocks.size(); ++i) {
                y += i == 0 ? 0 : Mm(sheet_.gaps.block);
                y += Block(column.blocks[i], x, y, width);
            }
            // Columns start at the same top, so the tallest one sets where the next row begins.
            height = std::max(height, y - top);
            x += width + Mm(sheet_.gaps.column);
        }
        return height;
    }

    double Block(const SheetBlock& block, double x, double top, double width) {
        double y = top;
        // A heading counts as present when either of its texts is filled. Without one, neither the
        // text nor the gap under it takes any height.
        if (!block.heading.source.empty() || !block.heading.plain.empty()) {
            y += Text(words_(block.heading), heading_, x, y, width) + Mm(kHeadingGap);
        }
        for (std::size_t i = 0; i < block.items.size(); ++i) {
            y += i == 0 ? 0 : Mm(kItemGap);
            // The variant's alternative picks the Item overload at compile time, so a new kind of
            // item needs an overload of its own here that returns its height and draws only when
            // there is a painter.
            y += std::visit([&](const auto& part) { return Item(part, x, y, width); },
                            block.items[i]);
        }
        return y - top;
    }

    double Item(const LabText& paragraph, double x, double y, double width) {
        return Text(words_(paragraph), text_, x, y, width);
    }

    double Item(const std::vector<SheetField>& fields, double x, double top, double width) {
        // The widest caption sets one width for the whole list, so that the values line up at a
        // common left edge. A caption beyond the capped width wraps in Text, and the values keep
        // the remaining width less the gap.
        double captions = 0;
        for (const SheetField& field : fields) {
            captions = std::max(captions, Advance(words_(field.caption), text_));
        }
        captions = std::min(captions, width * kCaptionShare);
        const double valueLeft = x + captions + Mm(kFieldGap);
        const double valueWidth = x + width - valueLeft;
        double y = top;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const SheetField& field = fields[i];
            y += i == 0 ? 0 : Mm(kFieldSpacing);
            const QColor colour = field.colour ? Colour(*field.colour) : kText;
            const double caption = Text(words_(field.caption), text_, x, y, captions);
            const double value =
                Text(words_(field.value), strong_, valueLeft, y, valueWidth, colour);
            // Either side may have wrapped onto more lines, so the taller one decides where the
            // next field starts.
            y += std::max(caption, value);
        }
        return y - top;
    }

    double Item(const SheetTable& table, double x, double top, double width) {
        double y = top + Text(words_(table.caption), strong_, x, top, width) + Mm(kHeadingGap / 2);
        // The first row decides the number of columns, and the loops below index every row up to
        // it, so no row may be shorter. A table without cells is only its caption.
        const std::size_t columns = table.cells.empty() ? 0 : table.cells.front().size();
        if (columns == 0) {
            return y - top;
        }
        const auto isHeading = [&table](std::size_t row, std::size_t column) {
            return static_cast<int>(row) < table.headingRows ||
                   static_cast<int>(column) < table.headingColumns;
        };
        // Heading columns as wide as their texts; the others share the rest of the width
        // alike, as the window's grid's columns do.
        QFont font = text_;
        QFont bold = strong_;
        std::vector<double> widths(columns, 0);
        double headings = 0;
        double widest = 0;
        // Takes `font` and `bold` by reference, so that calling it again after they shrink
        // measures the new sizes. It starts by clearing the widths, because std::max would
        // otherwise keep the old, larger ones.
        const auto measure = [&] {
            std::fill(widths.begin(), widths.end(), 0);
            for (std::size_t r = 0; r < table.cells.size(); ++r) {
                for (std::size_t c = 0; c < columns; ++c) {
                    const QString cell = QString::fromStdString(table.cells[r][c]);
                    widths[c] = std::max(widths[c], Advance(cell, isHeading(r, c) ? bold : font) +
                                                        2 * Mm(kCellPadding));
                }
            }
            headings = 0;
            widest = 0;
            for (std::size_t c = 0; c < columns; ++c) {
                if (static_cast<int>(c) < table.headingColumns) {
                    headings += widths[c];
                } else {
                    widest = std::max(widest, widths[c]);
                }
            }
        };
        measure();
        const auto valueColumns = static_cast<double>(columns) - table.headingColumns;
        // The value columns are alike in width, so each must be able to hold the widest of them:
        // headings of 30 and ten value columns whose widest is 12 need 150. In a width of 120 the
        // type is then scaled by 0.8.
        const double natural = headings + widest * valueColumns;
        if (natural > width) {
            // Never expected at the lab's sizes; smaller type rather than a cut cell.
            const double scale = width / natural;
            font.setPointSizeF(font.pointSizeF() * scale);
            bold.setPointSizeF(bold.pointSizeF() * scale);
            measure();
        }
        // What the headings leave is split evenly, so a table with value columns spans the full
        // width even when its texts need less. The test avoids dividing by zero when every column
        // is a heading.
        const double valueWidth = valueColumns > 0 ? (width - headings) / valueColumns : 0;
        for (std::size_t c = static_cast<std::size_t>(table.headingColumns); c < columns; ++c) {
            widths[c] = valueWidth;
        }
        // One height for all rows, that of a single line plus its leading. The height Text returns
        // for a cell is not used, so a cell that wrapped would run into the row below; the widths
        // measured above are there to prevent that.
        const double rowHeight = QFontMetricsF(font, device_).height() + 2 * Mm(kCellLeading);
        for (std::size_t r = 0; r < table.cells.size(); ++r) {
            double cellLeft = x;
            for (std::size_t c = 0; c < columns; ++c) {
                const QRectF cell(cellLeft, y, widths[c], rowHeight);
                // Fill first, then the border, then the text, so that the heading's grey covers
                // neither. Text stands outside the test because it checks for the painter itself.
                if (painter_ != nullptr) {
                    if (isHeading(r, c)) {
                        painter_->fillRect(cell, kHeadingFill);
                    }
                    painter_->setPen(QPen(kRule, Mm(kRuleWidth)));
                    painter_->setBrush(Qt::NoBrush);
                    painter_->drawRect(cell);
                }
                Text(QString::fromStdString(table.cells[r][c]), isHeading(r, c) ? bold : font,
                     cellLeft + Mm(kCellPadding), y + Mm(kCellLeading),
                     widths[c] - 2 * Mm(kCellPadding));
                cellLeft += widths[c];
            }
            y += rowHeight;
        }
        return y - top;
    }

    double Item(const SheetChart& chart, double x, double top, double width) {
        QFont titleFont = strong_;
        titleFont.setUnderline(true);
        double y = top +
                   Text(words_(chart.title), titleFont, x, top, width, Colour(kTitleColour),
                        Qt::AlignHCenter) +
                   Mm(kHeadingGap);
        const ChartDrawing& drawing = chart.drawing;
        // The y labels stand left of the plot and the widest of them decides how far it is moved
        // in. Half a tick label's height is kept free above and half the last x label's width at
        // the right, since those labels are centred on the plot's edges and would otherwise stick
        // out of the item.
        double labels = 0;
        for (const std::string& label : drawing.y.labels) {
            labels = std::max(labels, Advance(QString::fromStdString(label), small_));
        }
        const QFontMetricsF tick(small_, device_);
        const double lastLabel =
            drawing.x.labels.empty()
                ? 0
                : Advance(QString::fromStdString(drawing.x.labels.back()), small_);
        const QRectF plot(x + labels + Mm(kTickGap), y + tick.height() / 2,
                          width - labels - Mm(kTickGap) - lastLabel / 2, width * kChartAspect);
        Axes(drawing, plot);
        // Maps a value linearly from the axis range to device units: on an axis from 0 to 10, 2.5
        // placed between 100 and 300 lands at 150. For y the caller passes the bottom as `from`,
        // because device coordinates grow downwards. An axis with no range puts everything at
        // `from` instead of dividing by zero.
        const auto place = [](const ChartAxis& axis, double value, double from, double to) {
            return axis.high == axis.low
                       ? from
                       : from + (value - axis.low) / (axis.high - axis.low) * (to - from);
        };
        const auto line = [&](const std::vector<ChartPoint>& points, const ChartColour& colour) {
            if (painter_ == nullptr || points.empty()) {
                return;
            }
            QPainterPath path;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const QPointF at(place(drawing.x, points[i].x, plot.left(), plot.right()),
                                 place(drawing.y, points[i].y, plot.bottom(), plot.top()));
                i == 0 ? path.moveTo(at) : path.lineTo(at);
            }
            painter_->setPen(
                QPen(Colour(colour), Mm(kSeriesWidth), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter_->setBrush(Qt::NoBrush);
            painter_->drawPath(path);
        };
        // The order matters where the lines cross: the empirical one is drawn later and lies on
        // top.
        line(drawing.theoretical, kTheoreticalColour);
        line(drawing.empirical, kEmpiricalColour);
        // Axes returns no height, so the room for the x labels is added here, from the same gap
        // and font it draws them with. Change one and the other must follow.
        y = plot.bottom() + Mm(kTickGap) + tick.height() + Mm(kItemGap);
        // The legend, as the window's beside its chart: a swatch of each line's colour.
        for (const auto& [text, colour] : {std::pair{&chart.theoretical, kTheoreticalColour},
                                           std::pair{&chart.empirical, kEmpiricalColour}}) {
            const double textLeft = x + Mm(kSwatchLength + kFieldGap);
            const double height = Text(words_(*text), text_, textLeft, y, x + width - textLeft);
            if (painter_ != nullptr) {
                // Half of one line's height, not of the whole text, so the swatch stays beside the
                // first line when the legend wraps.
                const double middle = y + QFontMetricsF(text_, device_).height() / 2;
                painter_->setPen(QPen(Colour(colour), Mm(kSeriesWidth * 2)));
                painter_->drawLine(QPointF(x, middle), QPointF(x + Mm(kSwatchLength), middle));
            }
            y += height + Mm(kFieldSpacing);
        }
        return y - top;
    }

    // The grid lines and tick labels of both axes, spread evenly from one end to the other,
    // and the plot's frame.
    void Axes(const ChartDrawing& drawing, const QRectF& plot) {
        // Nothing is lost to the measuring pass by leaving here: the chart's Item has already
        // counted the room for the labels.
        if (painter_ == nullptr) {
            return;
        }
        const QFontMetricsF tick(small_, device_);
        painter_->setBrush(Qt::NoBrush);
        // The position comes from a label's index, not its value: of five labels between 0 and
        // 400, the third stands at 200. The labels must therefore be equally spaced over the axis
        // range, or the curves, placed by value, would not agree with the grid. A single label
        // goes to the start, which avoids dividing by zero.
        const auto spread = [](std::size_t i, std::size_t count, double from, double to) {
            return count < 2 ? from : from + (to - from) * static_cast<double>(i) / (count - 1);
        };
        const std::vector<std::string>& xs = drawing.x.labels;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double at = spread(i, xs.size(), plot.left(), plot.right());
            painter_->setPen(QPen(kGridLine, Mm(kRuleWidth)));
            painter_->drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
            const QString label = QString::fromStdString(xs[i]);
            const double half = Advance(label, small_) / 2;
            // One unit wider than measured, so that a rounding difference between the metrics and
            // the layout does not wrap the label.
            Text(label, small_, at - half, plot.bottom() + Mm(kTickGap), 2 * half + 1);
        }
        const std::vector<std::string>& ys = drawing.y.labels;
        for (std::size_t i = 0; i < ys.size(); ++i) {
            const double at = spread(i, ys.size(), plot.bottom(), plot.top());
            painter_->setPen(QPen(kGridLine, Mm(kRuleWidth)));
            painter_->drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
            const QString label = QString::fromStdString(ys[i]);
            const double labelWidth = Advance(label, small_);
            Text(label, small_, plot.left() - Mm(kTickGap) - labelWidth, at - tick.height() / 2,
                 labelWidth + 1);
        }
        // Drawn after the grid, whose first and last lines fall on the frame's edges and would
        // paint over it in their lighter colour.
        painter_->setPen(QPen(kRule, Mm(kRuleWidth)));
        painter_->drawRect(plot);
    }

    double Advance(const QString& text, const QFont& font) const {
        double widest = 0;
        // Texts may hold line breaks of their own, and the width needed is that of the longest
        // line, not of the lines end to end.
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            widest = std::max(widest, QFontMetricsF(font, device_).horizontalAdvance(line));
        }
        return widest;
    }

    // The text wrapped to `width` (between words where it can, anywhere where a word is wider
    // than that), its own lines kept; its height, and drawn when there is a painter.
    double Text(const QString& text, const QFont& font, double x, double y, double width,
                const QColor& colour = kText, Qt::Alignment alignment = Qt::AlignLeft) {
        QString shown = text;
        // QTextLayout breaks lines at the Unicode line separator and not at a newline character,
        // so without this the text's own lines would run together.
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(shown, font, device_);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        double height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // At least one unit, as a narrow column can leave a width of zero or less once gaps
            // and padding are taken off.
            line.setLineWidth(std::max(width, 1.0));
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        if (painter_ != nullptr) {
            painter_->setPen(colour);
            layout.draw(painter_, QPointF(x, y));
        }
        return height;
    }

    void Rule(const QPointF& from, const QPointF& to) {
        if (painter_ != nullptr) {
            painter_->setPen(QPen(kRule, Mm(kRuleWidth)));
            painter_->drawLine(from, to);
        }
    }

    const LabSheet& sheet_;
    const SheetWords& words_;
    QPaintDevice* device_;
    QPainter* painter_;
    double dotsPerMm_;
    QFont text_;
    QFont strong_;
    QFont heading_;
    QFont small_;
    QFont title_;
};

// How much smaller the content must be drawn for its height to fit in the page's.
double FitScale(SheetLayout& measured) {
    // Content 1000 units high on a page with room for 800 gives 0.8. Content that is shorter than
    // the page is left at its size, never enlarged.
    const double height = measured.Sheet();
    return height > measured.ContentHeight() ? measured.ContentHeight() / height : 1.0;
}

} // namespace

QPageLayout SheetPageLayout(const LabSheet& sheet) {
    // The page takes its size from `paper`, while the layout works from `size`; PaintSheet scales
    // between the two.
    const QPageSize size(sheet.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PaintSheet(QPainter& painter, const QRectF& page, const LabSheet& sheet,
                const SheetWords& words) {
    QPaintDevice* device = painter.device();
    SheetLayout measured(sheet, words, device, nullptr);
    const double fit = FitScale(measured);
    const QSizeF paper = measured.PaperPixels();
    // The smaller ratio keeps the whole sheet on the page undistorted: paper of 2000 by 3000 on a
    // page of 1000 by 1200 gets 0.4, not 0.5, and is 800 wide, with 100 left free on each side.
    const double scale = std::min(page.width() / paper.width(), page.height() / paper.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(page.left() + (page.width() - paper.width() * scale) / 2,
                      page.top() + (page.height() - paper.height() * scale) / 2);
    painter.scale(scale, scale);
    // Comes before the shrinking below, so the white covers the full paper and not just the
    // reduced content.
    painter.fillRect(QRectF(QPointF(0, 0), paper), Qt::white);
    // Shrinks about the corner where the top and left margins meet, so the content still starts
    // there. Width shrinks along with height, leaving more room at the right, but the layout
    // itself is unchanged: lines break where they did when measured.
    if (fit < 1) {
        const double margin = measured.Mm(sheet.margin);
        painter.translate(margin, margin);
        painter.scale(fit, fit);
        painter.translate(-margin, -margin);
    }
    SheetLayout drawn(sheet, words, device, &painter);
    drawn.Sheet();
    painter.restore();
}

double SheetFitScale(const LabSheet& sheet, const SheetWords& words, int dotsPerInch) {
    // Nothing is painted on this image; one pixel is enough to carry the resolution that the font
    // metrics and millimetres are worked out from.
    QImage device(1, 1, QImage::Format_RGB32);
    // QImage keeps its resolution as whole dots per metre: 96 dots per inch become 3780.
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / kMmPerInch * 1000));
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    SheetLayout measured(sheet, words, &device, nullptr);
    return FitScale(measured);
}

} // namespace orvenna
