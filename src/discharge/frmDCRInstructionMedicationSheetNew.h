#pragma once

#include <QString>

#include "discharge/DischargeSheetForm.h"

// The discharge instructions and medications sheet with a structured
// medication grid, used when the station setup's NewDischargeMedication is
// on. Opened modally; with gOpenDischargeSheetForPatient off it starts from
// its list of patients due for the sheet (the main window's button), else
// on the admission given in SetIDNo.
class frmDCRInstructionMedicationSheetNew : public DischargeSheetForm {
  Q_OBJECT
  Q_PROPERTY(QString SetIDNo READ SetIDNo WRITE setSetIDNo)

 public:
  explicit frmDCRInstructionMedicationSheetNew(QWidget* parent = nullptr);

  // The admission the sheet opens on when gOpenDischargeSheetForPatient is on.
  QString SetIDNo() const { return idNo_; }
  void setSetIDNo(const QString& idNum) { idNo_ = idNum; }

 private:
  QString idNo_;
};
