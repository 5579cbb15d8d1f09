#pragma once

#include "ui/Form.h"

class QLineEdit;
class QPushButton;

// "Entry for ICD Description" of an RVS row: the final description of a
// procedure of the case-rate order, typed with the RVS list's own for
// reference. The caller fills the dialog before showing it; OK writes the
// current row of the order's diagnosis grid (the description column, at
// the site BRAQ the units column), Cancel marks the order's blnCancelled.
class frmSpecificProcedure : public ui::Form {
  Q_OBJECT

 public:
  explicit frmSpecificProcedure(QWidget* parent = nullptr);

  QLineEdit* txtRVS;
  QLineEdit* txtOriginalProcedure;
  QLineEdit* txtProcedure;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

 protected:
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void cmdOk_Click();
  void cmdCancel_Click();
};
