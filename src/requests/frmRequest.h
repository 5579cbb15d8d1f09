#pragma once

#include <QString>

#include "core/PlaceholderForm.h"

class QLineEdit;

// The one-department request entry. Its opener sets the Caption, the
// department box txtDept and Department, in that order, before showing it
// modally.
class frmRequest : public PlaceholderForm {
  Q_OBJECT
  Q_PROPERTY(QString Department READ Department WRITE setDepartment)

 public:
  explicit frmRequest(QWidget* parent = nullptr);

  QString Department() const { return department_; }
  void setDepartment(const QString& code) { department_ = code; }

  QLineEdit* txtDept;

 private:
  QString department_;
};
