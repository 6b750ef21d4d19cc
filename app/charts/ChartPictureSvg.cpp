#include "app/charts/ChartPicture.h"

#include <QChartView>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace orvenna {

// Qt Svg is used here only, when the user saves a chart as SVG.
bool WriteChartSvg(const QChartView* view, const QString& title, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QSize size = view->viewport()->size();
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96);
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    RenderChart(view, &painter);
    return painter.end() && file.commit();
}

} // namespace orvenna
