#pragma once

#include <QString>

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QToolButton;
namespace ui {
class FlexGrid;
}

// "List of CM Remarks": the standard reasons for returns and cancellations
// that the server keeps. A double click or Enter on a row hands its remark
// back in SelectedRemarks and closes the picker; the legend picture closes
// it without a choice. Shown modally; the caller reads SelectedRemarks
// right after it closes. Every opening is a new window, so a picker closed
// without a choice hands back an empty remark, never an earlier one.
class frmCMRemarks : public ui::Form {
  Q_OBJECT

 public:
  explicit frmCMRemarks(QWidget* parent = nullptr);

  // Texts held for the caller; the picker neither sets nor reads the first two.
  QString CMRemarksID() const { return cmRemarksID_; }
  void setCMRemarksID(const QString& id) { cmRemarksID_ = id; }
  QString CMRemarks() const { return cmRemarks_; }
  void setCMRemarks(const QString& remarks) { cmRemarks_ = remarks; }
  QString SelectedRemarks() const { return selectedRemarks_; }
  void setSelectedRemarks(const QString& remarks) { selectedRemarks_ = remarks; }

  ui::FlexGrid* mshFlexCMRemarks;
  QLabel* lblDoctor;
  QGroupBox* fraMessage;
  QLabel* lblMsg;
  QToolButton* imgLegend;

 protected:
  void Form_Load() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;

 private:
  void LoadCMRemarks();
  void PickCurrentRemark();
  void imgLegend_Click();

  QString cmRemarksID_;
  QString cmRemarks_;
  QString selectedRemarks_;
};
