#pragma once

#include <QDateEdit>

namespace reports {

// The date picker of the report dialogs. Tab leaves it at once, as it
// leaves every other field, so that Tab goes through a dialog in reading
// order; within the date, typing the separator or Left and Right move
// between month, day and year. Whenever the keyboard comes to it (the
// dialog opening, Tab, Shift+Tab, back from a message box) its first part
// is selected, so a date typed whole replaces the one shown: typed as it
// is shown ("12/01/2026") or as digits only ("12012026").
class DateBox : public QDateEdit {
  Q_OBJECT

 public:
  using QDateEdit::QDateEdit;

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool movedOn_ = false;  // the last digit filled its part and moved on
};

}  // namespace reports
