#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace ui {
class FlexGrid;
}

// The parts every results page of the chart is made of.

// A value label of a detail panel (element index of the label array): in
// the window's own colour, sunk like a box, so the nurse reads it as a
// field and not as a caption.
QLabel* resultValueBox(QWidget* parent, const QString& array, int index);

// A list of examinations: whole rows are chosen; Tab leaves the list and
// the arrows move in it.
ui::FlexGrid* resultList(QWidget* parent, const QString& name);
