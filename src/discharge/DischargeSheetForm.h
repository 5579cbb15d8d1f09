#pragma once

#include <QString>

#include "ui/Form.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
namespace ui {
class FlexGrid;
}

// What the two discharge instructions and medications sheets share: the tab
// with the list of patients for discharge or discharged today (the same
// procedure as the main window's 10-second poll), its "Refresh List"
// button and colour legend, and the Close button.
class DischargeSheetForm : public ui::Form {
  Q_OBJECT

 public:
  // The list's colours: lines alternate white and light blue; a patient
  // already discharged (a discharge time in column 4) is written in orange,
  // one still going home in green.
  static const QColor kOddLine;
  static const QColor kEvenLine;
  static const QColor kDischarged;
  static const QColor kForDischarge;

  QTabWidget* tabDcr;
  ui::FlexGrid* mshFlexDcrList;
  QToolButton* cmdRefreshList;
  QLabel* lblLegend[2];  // "For Discharge", "Discharged Patient(s)"
  QPushButton* cmdClose;

  // The station's list bound, its dates rewritten, every cell coloured; an
  // empty list is one blank, disabled line.
  void LoadInstructionList();

 protected:
  DischargeSheetForm(const QString& objectName, QWidget* parent);

  void Form_Load() override;
  // The list's page, for a sheet that lays out its own tabs.
  QWidget* listPage;

 private:
  // The highlighted row written in its status colour.
  void HighlightInStatusColour();
};
