#pragma once

#include <QString>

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
