#pragma once

#include <QString>

#include "ui/Form.h"

class QPushButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// The discharge instructions and medications sheet with the home care plan
// (free-text medications). Opened modally; with gOpenDischargeSheetForPatient
// off it starts from its list of patients due for the sheet (the main
// window's button) instead of the chart's patient.
class frmDCRInstructionMedicationSheet : public ui::Form {
  Q_OBJECT

 public:
  explicit frmDCRInstructionMedicationSheet(QWidget* parent = nullptr);

  QTabWidget* tabDcr;
  ui::FlexGrid* mshFlexDcrList;
  QPushButton* cmdClose;

  void LoadInstructionList();

 protected:
  void Form_Load() override;

 private:
};
