#pragma once

#include <QString>

#include "ui/Form.h"

class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "Entry for ICD Description": the final description of a diagnosis row
// of the case-rate order, picked from the descriptions kept for its code
// (double-click or Enter on one) and edited. The caller fills the dialog
// before showing it; OK writes the current row of the order's diagnosis
// grid, Cancel marks the order's blnCancelled. Typed letters are
// capitalised unless the station setup's DisableAutoUCaseHBPS is on.
class frmSpecificDiagnosis : public ui::Form {
  Q_OBJECT

 public:
  explicit frmSpecificDiagnosis(QWidget* parent = nullptr);

  // Lists the descriptions of the code (PickSubDescription, mode 0).
  void SplitDiagnosis(QString& text, QString& code);
  // Makes the trimmed text the list's one description.
  void SetDiagnosis(QString& text);
  // Empties the list to its heading and one blank row.
  void ResetList();

  QLineEdit* txtICD;
  ui::FlexGrid* flxDiagnoses;
  QLineEdit* txtFinal;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void flxDiagnoses_DblClick();
  void cmdOk_Click();
  void cmdCancel_Click();
  void EnableFinal(bool on);
};

// Fills the diagnosis dialog's list for an ICD-10 code: the descriptions
// kept for it, in their order, or else the parts of the description
// between ";". True when the nurse has a choice (kept descriptions, or
// two parts or more). With mode 34 and no choice the list keeps its blank
// row; otherwise the one part is listed. A database error reaches the
// caller.
bool PickSubDescription(QString& description, QString& icdCode, qint16& mode);
