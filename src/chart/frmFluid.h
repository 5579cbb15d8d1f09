#pragma once

#include "ui/Form.h"

class QLabel;

// "Fluid Intake and Output Entry": the patient's fluid balance sheet. The
// main menu sets lblID (hospital number) and lblPatient from the patient
// list's current row before showing it modally.
class frmFluid : public ui::Form {
  Q_OBJECT

 public:
  explicit frmFluid(QWidget* parent = nullptr);

  QLabel* lblID;
  QLabel* lblPatient;
};
