#pragma once

#include <QtGlobal>

class QTreeWidget;

// Sorting of a report-style list view (a QTreeWidget: the item text is
// column 1, sub-item k is column k + 1) by one column, as text, numbers or
// dates. Only the order of the rows changes: every cell keeps the text it
// showed. The sort key and order are kept as the header's sort indicator.
namespace ui {

enum SortKind { kSortText = 0, kSortNumber = 1, kSortDate = 2 };

// Order 0 ascending, 1 descending (any other value keeps the list's order
// as it was); key 0 sorts by the item text, k by sub-item k. Sorts the rows
// by the key's text at once, without regard to letter case; rows with equal
// texts keep their order.
void SetListViewSort(QTreeWidget& list, int order, qint16 key);

// Sorts by column (1 = the item text, 2 and up the sub-items) as kind says:
// text; numbers, an empty cell counting as 0; dates, by date and time, with
// texts that are no date sorted as text. Another kind sorts nothing. True
// when the sort ran or the kind is unknown. A cell that is not a number in
// a number sort shows "ERROR IN SORT ROUTINE:" with the error number and
// description, leaves the list as it was and gives false.
bool SortListViewColumn(QTreeWidget& list, qint16 column, int order, int kind);

}  // namespace ui
