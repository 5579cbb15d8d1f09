#pragma once

#include <QString>

#include "ui/Form.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// A window of a later part of the program as this version has it: it
// takes the members its openers set (Qt properties and named controls, set
// by name through ui::WindowRegistry), shows them, and says in one line
// that the window itself comes with a later version. Esc or "&Close"
// closes it.
class PlaceholderForm : public ui::Form {
  Q_OBJECT

 public:
  // `name` is the window's objectName; `what` names the window in its line
  // ("Charge posting").
  PlaceholderForm(const QString& name, const QString& caption, const QString& what, QWidget* parent = nullptr);

  QLabel* lblNotYet;
  QPushButton* cmdClose;

 protected:
  // A read-only box named `name` under `label` in the window's fields.
  QLineEdit* addBox(const char* name, const QString& label);
  // Another control under `label`.
  void addField(const QString& label, QWidget* control);

 private:
  QFormLayout* fields_;
};
