#pragma once

#include <QString>

#include "ui/Form.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// "Discharge Notice": the discharge notices addressed to the ward, open and
// cleared (STATION..spTAVO_LoadDischargeNotice). Shown modally by the main
// window's "&List Discharge Notices"; afterwards the caller reads Valid and
// IdNum: "&Select" with a line chosen answers that notice's admission,
// anything else answers no notice. Enter on a line of the list chooses it
// as a double click does.
class frmDischargeNotice : public ui::Form {
  Q_OBJECT

 public:
  explicit frmDischargeNotice(QWidget* parent = nullptr);

  bool Valid() const { return valid_; }
  QString IdNum() const { return idNum_; }

  QLabel* lblTitle;
  QTreeWidget* lvwRequest;
  QLabel* lblLegend;
  QLabel* imgClear;
  QLabel* lblClear;
  QLabel* imgOpen;
  QLabel* lblOpen;
  QPushButton* cmdSelect;
  QPushButton* cmdClose;

 protected:
  void Form_Load() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;

 private:
  void LoadNotices();
  void cmdSelect_Click();
  void cmdClose_Click();

  bool valid_ = false;
  QString idNum_;
};
