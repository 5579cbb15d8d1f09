#pragma once

#include <array>

#include "ui/Form.h"

class QLabel;
class QPushButton;

// "Fluid Intake and Output Entry": the patient's fluid balance sheet. The
// main menu sets lblID (hospital number) and lblPatient from the patient
// list's current row before showing it modally. Command1 0 "Close" (also
// Esc) closes it.
class frmFluid : public ui::Form {
  Q_OBJECT

 public:
  explicit frmFluid(QWidget* parent = nullptr);

  QLabel* lblID;
  QLabel* lblPatient;
  std::array<QPushButton*, 1> Command1{};

  static constexpr int kClose = 0;

 private:
  void Command1_Click(int index);
};
