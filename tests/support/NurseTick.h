#pragma once

#include <QAbstractItemModel>

#include "ui/CheckList.h"

// The nurse's tick on a list entry, as the mouse on its tick box or Space
// gives it: the state the view sets through the list's model.
inline void nurseTicks(ui::CheckList& list, int index, Qt::CheckState state) {
  QAbstractItemModel& model = *list.model();
  model.setData(model.index(index, 0), int(state), Qt::CheckStateRole);
}
