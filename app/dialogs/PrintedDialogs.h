#pragma once

#include "app/dialogs/Dialogs.h"

#include <cstdio>

namespace orvenna {

// The dialogs of a window that no one sits at (the screenshot and benchmark tools): messages go
// to standard error, and every question is answered as if the user cancelled.
class PrintedDialogs : public Dialogs {
public:
    void ShowMessage(const QString& text) override {
        std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
    }
    QString AskReportSaveName() override { return {}; }
    QString AskReportOpenName() override { return {}; }
    QString AskPictureSaveName(PictureKind) override { return {}; }
    QStringList AskReportOpenNames() override { return {}; }
    QString AskReportFolderName() override { return {}; }
    QString AskAssignmentListName() override { return {}; }
    QString AskTableSaveName() override { return {}; }
    QString AskRosterName() override { return {}; }
    QString AskHandOutSaveName() override { return {}; }
    QString AskSheetSaveName(const QString&) override { return {}; }
    void PrintWithPreview(QPrinter&, const std::function<void(QPrinter*)>&) override {}
};

} // namespace orvenna
