#pragma once

#include <QString>

#include "ui/Form.h"

class QLineEdit;
class QPushButton;
namespace db {
class Connection;
}
namespace ui {
class FlexGrid;
}

// "ICD-10 Code Search": the codes whose start or description holds the
// keyword, taken literally; a PhilHealth search lists the active case
// rates the master file lacks as well. Enter in the keyword box searches;
// Enter or a double-click on a code, or OK, chooses it.
class frmICDCodeSearch : public ui::Form {
  Q_OBJECT

 public:
  explicit frmICDCodeSearch(QWidget* parent = nullptr);

  // Before showing: the connection searched, the keyword (searched at once
  // when not empty), and where OK writes the code chosen.
  void Prepare(db::Connection* conn, const QString& keyword, bool philhealth, QString* chosen);

  QLineEdit* txtCode;
  QPushButton* cmdSearch;
  ui::FlexGrid* grdCodes;
  QPushButton* cmdOk;
  QPushButton* cmdClose;

 protected:
  void Form_Activate() override;

 private:
  void cmdSearch_Click();
  void cmdOk_Click();

  db::Connection* conn_ = nullptr;
  bool philhealth_ = false;
  QString* chosen_ = nullptr;
};
