#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace orvenna {

// Takes a file dropped anywhere on a window, over whichever control it lands, and hands its
// name on; drags of anything else pass by untouched.
class ReportDropCatcher : public QObject {
    Q_OBJECT

public:
    using OpenFile = std::function<void(const QString& path)>;

    // Watches `window` and every control in it that takes drops of its own.
    ReportDropCatcher(QWidget* window, OpenFile open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OpenFile open_;
};

} // namespace orvenna
