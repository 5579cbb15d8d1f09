#pragma once

#include <QString>

#include "discharge/DischargeSheetForm.h"

// The discharge instructions and medications sheet with the home care plan
// (free-text medications). Opened modally; with gOpenDischargeSheetForPatient
// off it starts from its list of patients due for the sheet (the main
// window's button) instead of the chart's patient.
class frmDCRInstructionMedicationSheet : public DischargeSheetForm {
  Q_OBJECT

 public:
  explicit frmDCRInstructionMedicationSheet(QWidget* parent = nullptr);
};
