#pragma once

namespace ui {
class FlexGrid;
}

// The save-time duplicate test of the charge grid, which the receivable
// save uses too. A row's key is its trimmed department, item code and
// description joined; two rows are duplicates when one's key equals the
// other's or stands inside it (the same code with a longer description),
// letter case counting. Rows are compared with rows: a key that would only
// appear across the joint of two neighbours' keys is no duplicate. Blank
// keys never count. Rows 1 to lastRow are read.
bool HasDuplicateItems(const ui::FlexGrid& grid, int lastRow);
