#pragma once

#include "lab/texts/LabText.h"
#include "lab/views/DetailsView.h"

#include <QString>

#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;

namespace orvenna {

class RepeatHost;

// The parts the second window's panels are made of, alike on every tab.

// A read-only table as tall as its rows: the panel scrolls, the table never does.
QTableWidget* NewPanelTable(QWidget* parent, const QString& objectName, const QString& name);
// A paragraph that wraps and can be selected and reached by keyboard, for screen readers.
QLabel* NewPanelText(QWidget* parent, const QString& objectName);
// The lab's table in the widget, its marked rows tinted.
void FillPanelTable(QTableWidget* table, const TextTable& text);
// Texts as paragraphs, a blank line between.
QString Paragraphs(const std::vector<LabText>& texts);

// A field whose text the lab refused: the message shown by the host, then the field focused with
// its text selected, to be typed over.
void RefuseField(RepeatHost& host, QLineEdit* field, const QString& message);

// The controls of work made in the background (a repeat, the power): the fields it is asked
// with, which cannot change while it runs, its start and cancel buttons and its progress bar.
struct BackgroundControls {
    std::vector<QLineEdit*> fields;
    QPushButton* start;
    QPushButton* cancel;
    QProgressBar* progress;

    // Running, the bar shows and only Cancel works, with the focus; else the focus that was on
    // Cancel goes back to the start button.
    void ShowRunning(bool running) const;
    void ShowProgress(std::int64_t done, std::int64_t total, const QString& text) const;
};

} // namespace orvenna
