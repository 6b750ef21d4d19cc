#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QChartView;
class QMenu;
class QPoint;

namespace orvenna {

enum class ChartFileKind { Png, Svg };

// The chart's context menu: copy the chart as a picture, save it as PNG or as SVG. The pictures
// are drawn at the screen's scale. The menu is made when it is first asked for, so start-up
// pays only for this object.
class ChartShareMenu : public QObject {
    Q_OBJECT

public:
    // Asks for the name of the file to write; an empty result means the user cancelled.
    using FileNameSeam = std::function<QString(ChartFileKind kind)>;
    // Shows a message in a modal box with one OK button.
    using MessageSeam = std::function<void(const QString& text)>;

    explicit ChartShareMenu(QChartView* view);

    void SetFileNameSeam(FileNameSeam seam);
    void SetMessageSeam(MessageSeam seam);

    QMenu* Menu();
    void CopyPicture();
    void SavePng();
    void SaveSvg();

private:
    void ShowMenu(const QPoint& place);
    QString AskFileName(ChartFileKind kind);
    qreal ScreenRatio() const;

    QChartView* view_;
    QAction* copy_;
    QMenu* menu_ = nullptr;
    FileNameSeam askFileName_;
    MessageSeam showMessage_;
};

} // namespace orvenna
