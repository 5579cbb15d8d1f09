#pragma once

#include "ui/Form.h"

class QLabel;
class QPushButton;

// "Patient Information" (menu "Personal Info"): the hospital number,
// admission number, name and admission date of the patient chosen in the
// patient list (row gSelectedRow of frmSearch.MSHFlexList) and the room of
// the patient-search component's admission. Read-only; shown modally by
// mnuInfo_Click, which refuses when no patient is chosen.
class frmInfo : public ui::Form {
  Q_OBJECT

 public:
  explicit frmInfo(QWidget* parent = nullptr);

  QLabel* lblHopital[4];  // captions beside the values
  QLabel* lblInfo[4];     // (0) hospital number, (1) admission number, (2) admission date, (3) room
  QLabel* lblPatient;
  QPushButton* cmdClose;  // Enter or Esc closes the window, as this button does

 protected:
  void Form_Load() override;
};
