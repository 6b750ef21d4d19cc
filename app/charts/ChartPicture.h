#pragma once

#include <QImage>
#include <QString>

class QChartView;
class QPainter;

namespace orvenna {

// The chart as the window shows it, without the focus frame: `ratio` device pixels per pixel of
// the window, so the picture is sharp on a screen of that scale (1 for a plain screen, 2 for a
// 200 % one). Its resolution says so, so a document places it at the chart's size on screen.
QImage ChartPicture(const QChartView* view, qreal ratio);

// Write the chart to a PNG file at `ratio`, or to an SVG file (lines and text stay vectors,
// the chart's title is the document's title). Each file is written whole or not at all; false
// when it could not be written.
bool WriteChartPng(const QChartView* view, qreal ratio, const QString& path);
bool WriteChartSvg(const QChartView* view, const QString& title, const QString& path);

// Draws the part of the chart's scene that the view shows, at the view's size in pixels.
void RenderChart(const QChartView* view, QPainter* painter);

} // namespace orvenna
