#pragma once

#include <QSet>
#include <QString>
#include <memory>

#include "discharge/modDischargeQueries.h"
#include "ui/ChosenRow.h"
#include "ui/Form.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// "Discharge Notice": the discharge notices addressed to the ward, open and
// cleared (STATION..spTAVO_LoadDischargeNotice). Shown modally by the main
// window's "&List Discharge Notices"; afterwards the caller reads Valid and
// IdNum: "&Select" with a line chosen answers that notice's admission,
// anything else answers no notice. The list opens with the focus on its
// first line; Enter on a line of the list chooses it as a double click
// does. The open notices come first, then the cleared
// ones, newest first, a page at a time as the nurse scrolls near the end;
// the notice chosen stays chosen whatever the list reads (ui::ChosenRow).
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
  // Lists the rows read; answers how many of them are cleared notices.
  int AddNotices(const db::Recordset& rs);
  // Appends the next page of cleared notices; false once the last is listed.
  bool ListMoreNotices();
  void cmdSelect_Click();
  void cmdClose_Click();

  bool valid_ = false;
  QString idNum_;
  DischargeNoticeKey last_;                // the last cleared notice read, where the next page starts
  QSet<qint64> listed_;                    // the notices listed, by number
  std::unique_ptr<ui::ChosenRow> chosen_;  // the notice Select answers
};
