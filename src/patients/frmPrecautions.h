#pragma once

#include <QString>

#include "ui/Form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Precautions Entry": reads and edits the precautions (isolation,
// allergies and the like) kept in the history record of the chart's
// admission. Shown modally by the chart's "Precautions"
// button (OpenPrecautions), which afterwards refreshes its blinking.
//
// The window opens in reading state (box read-only, button "Edit"); "Edit"
// switches to editing ("Save"). A save asks for confirmation and
// re-validation, then writes the text and its station-log row in one
// transaction; an admission without a history row gets one. A refused
// confirmation or validation, or a failed save, keeps the edited text and
// the editing state.
class frmPrecautions : public ui::Form {
  Q_OBJECT

 public:
  explicit frmPrecautions(QWidget* parent = nullptr);

  QLabel* lblInstruction;
  QLabel* lblDetails;
  QPlainTextEdit* txtPrecautions;
  QPushButton* cmdBtn[2];  // (0) "Close", (1) "Edit" / "Save"

 protected:
  void Form_Load() override;

 private:
  void cmdBtn_Click(int index);
  void StartEditing();
  void SavePrecautions();
  void WritePrecautions(const QString& idNum, const QString& text);

  QString idNum_;  // the chart's admission number as the window opened
};
