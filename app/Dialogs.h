#pragma once

#include <QString>

namespace orvenna {

enum class PictureKind { Png, Svg };

// Everything the window asks the user in a modal dialog. The window is given one: the real
// dialogs by default, a recording stand-in in the tests.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows a message in a modal box with one OK button and returns when it is closed.
    virtual void ShowMessage(const QString& text) = 0;
    // The name of a file to save a report in, or an empty text when the user cancelled.
    virtual QString AskReportSaveName() = 0;
    // The name of a report to open, or an empty text when the user cancelled.
    virtual QString AskReportOpenName() = 0;
    // The name of a file to save the chart in as a picture of the kind, or an empty text.
    virtual QString AskPictureSaveName(PictureKind kind) = 0;
};

} // namespace orvenna
