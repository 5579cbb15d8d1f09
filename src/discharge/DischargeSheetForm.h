#pragma once

#include <QString>

#include "ui/Form.h"

class QPushButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// What the two discharge instructions and medications sheets share: the tab
// with the list of patients due for the sheet, the Close button, and loading
// that list on open when gOpenDischargeSheetForPatient is off.
class DischargeSheetForm : public ui::Form {
  Q_OBJECT

 public:
  QTabWidget* tabDcr;
  ui::FlexGrid* mshFlexDcrList;
  QPushButton* cmdClose;

  void LoadInstructionList();

 protected:
  DischargeSheetForm(const QString& objectName, QWidget* parent);

  void Form_Load() override;
};
