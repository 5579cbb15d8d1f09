#include "reports/DateBox.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace reports {

bool DateBox::event(QEvent* event) {
  // QDateEdit would step through its sections with Tab first.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
      if (QWidget::focusNextPrevChild(forward)) return true;
    }
  }
  return QDateEdit::event(event);
}

void DateBox::focusInEvent(QFocusEvent* event) {
  movedOn_ = false;
  QDateEdit::focusInEvent(event);
  if (event->reason() == Qt::MouseFocusReason || event->reason() == Qt::PopupFocusReason) return;
  setSelectedSection(sectionAt(0));
}

// A full month ("12") or day moves on to the next part by itself; the
// separator typed after it must not move on once more.
void DateBox::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool digit = typed.size() == 1 && typed.at(0).isDigit();
  const bool separator = typed.size() == 1 && typed.at(0).isPunct();
  if (separator && movedOn_) {
    movedOn_ = false;
    event->accept();
    return;
  }
  const Section before = currentSection();
  QDateEdit::keyPressEvent(event);
  movedOn_ = digit && currentSection() != before;
}

}  // namespace reports
