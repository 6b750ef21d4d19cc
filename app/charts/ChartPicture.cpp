/*
 * Draws the visible part of a chart's scene with any painter, and builds the image and the PNG
 * file on that drawing. RenderChart works in window pixels; ChartPicture sets the device pixel
 * ratio before painting, so the same coordinates fill the larger image.
 */
#include "app/charts/ChartPicture.h"

#include <QChartView>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

namespace orvenna {
namespace {

constexpr double kInchesPerMetre = 1.0 / 0.0254;
constexpr double kScreenDotsPerInch = 96.0;

} // namespace

void RenderChart(const QChartView* view, QPainter* painter) {
    const QSize size = view->viewport()->size();
    // Source and target have the same size, so the scene is drawn one to one even if the view is
    // scrolled.
    const QRectF shown(view->mapToScene(QPoint(0, 0)), QSizeF(size));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    view->scene()->render(painter, QRectF(QPointF(0, 0), QSizeF(size)), shown,
                          Qt::IgnoreAspectRatio);
}

QImage ChartPicture(const QChartView* view, qreal ratio) {
    const QSize size = view->viewport()->size();
    // A 401 by 300 view at ratio 1.5 gives 602 by 450 pixels.
    QImage picture(QSize(static_cast<int>(std::lround(size.width() * ratio)),
                         static_cast<int>(std::lround(size.height() * ratio))),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // Ratio 1 gives 3780 dots per metre, ratio 2 gives 7559.
    const int dotsPerMetre =
        static_cast<int>(std::lround(ratio * kScreenDotsPerInch * kInchesPerMetre));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    // A new QImage holds uninitialised pixels.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    RenderChart(view, &painter);
    return picture;
}

bool WriteChartPng(const QChartView* view, qreal ratio, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Until commit() the data sits in a temporary file; if encoding fails, commit() is skipped and
    // an existing file at the path stays as it was.
    return ChartPicture(view, ratio).save(&file, "PNG") && file.commit();
}

} // namespace orvenna
