/*
 * Walks the focus chain onward from the control, focusing the first eligible tab stop.
 */
#include "ui/TabFocus.h"

#include <QWidget>

namespace ui {

void TabFrom(QWidget* control) {
  if (!control) return;
  QWidget* window = control->window();
  for (QWidget* w = control->nextInFocusChain(); w && w != control; w = w->nextInFocusChain()) {
    if (w == window || !window->isAncestorOf(w)) continue;
    // Widgets that hand focus to a proxy are skipped; a full loop changes nothing.
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) && !w->focusProxy()) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace ui
