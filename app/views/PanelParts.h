#pragma once

#include "lab/texts/LabText.h"
#include "lab/views/DetailsView.h"

#include <QString>

#include <vector>

class QLabel;
class QTableWidget;
class QWidget;

namespace orvenna {

// The parts the second window's panels are made of, alike on every tab.

// A read-only table as tall as its rows: the panel scrolls, the table never does.
QTableWidget* NewPanelTable(QWidget* parent, const QString& objectName, const QString& name);
// A paragraph that wraps and can be selected and reached by keyboard, for screen readers.
QLabel* NewPanelText(QWidget* parent, const QString& objectName);
// The lab's table in the widget, its marked rows tinted.
void FillPanelTable(QTableWidget* table, const TextTable& text);
// Texts as paragraphs, a blank line between.
QString Paragraphs(const std::vector<LabText>& texts);

} // namespace orvenna
