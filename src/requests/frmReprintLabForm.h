#pragma once

#include <QString>

#include "ui/Form.h"

class QPushButton;
namespace ui {
class FlexGrid;
}

// The patient's laboratory requests, for reprinting their request forms.
// The caller sets PxName (the caption names the patient) and SetIDNum (the
// admission whose requests are listed) and shows it modally.
class frmReprintLabForm : public ui::Form {
  Q_OBJECT

 public:
  explicit frmReprintLabForm(QWidget* parent = nullptr);

  void setPxName(const QString& name);
  void setSetIDNum(const QString& idNum);

  ui::FlexGrid* mshRequests;
  QPushButton* cmdClose;

 private:
  void LoadRequests();

  QString idNum_;
};
