#pragma once

#include <QAbstractItemView>
#include <functional>

namespace ui {

// A list of everything ever sent is read a page at a time: `more` appends
// the next page to the view and answers whether another may follow. It
// runs while the rows do not fill the view yet and whenever the nurse
// scrolls within a page of the end; after it answers false, or after the
// next fill of the same view, it is not called again. An error it throws
// is reported as any handler's, and the next scroll tries again.
void fillAsScrolled(QAbstractItemView& view, std::function<bool()> more);

}  // namespace ui
