#pragma once

#include <QString>
#include <functional>

class QFrame;
class QLabel;
class QObject;
class QToolButton;
class QWidget;
namespace ui {
class FlexGrid;
}

// The list of specimens the remarks dialogs show for a laboratory exam:
// two hidden columns (the code in the second) and the description under
// "List of Specimens".
void ClearSpecimenList(ui::FlexGrid& list);

// The exam's specimens added to a cleared list, one a row; true when the
// exam has any.
bool FillSpecimenList(ui::FlexGrid& list, const QString& examCode);

// The line of a remarks dialog that shows the specimen chosen, laid out in
// `frame`: its caption, the chosen specimen's description (wide enough for
// the longest) and the "..." button that opens the list.
struct SpecimenLine {
  QLabel* caption;
  QLabel* chosen;
  QToolButton* button;
};
SpecimenLine MakeSpecimenLine(QWidget* frame, const QString& caption);

// The list in a frame of its own that lies over the dialog while it is
// shown, hidden until then: the dialog's heading over the list.
struct SpecimenPicker {
  QFrame* frame;
  QLabel* heading;
  ui::FlexGrid* list;
};
SpecimenPicker MakeSpecimenPicker(QWidget* dialog, const QString& heading);

// The keyboard's click on the list: Enter or Space runs `take` (guarded),
// as a click on the row does.
void TakeSpecimenOnEnter(ui::FlexGrid* list, QObject* context, std::function<void()> take);
