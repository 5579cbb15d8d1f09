#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

#include "ui/Form.h"

enum class NewbornRequestList;  // modNewborn.h
namespace db {
class Recordset;
}
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// "New Born Admission Requests": the requests the ward has sent
// (STATION..tbNewBornRegistration), found by the baby's or the mother's
// name or by birth date, sorted by any column, and revoked while the
// admitting department has not yet acted on them. Opened modally from the
// main menu (see NewbornCommands.h).
class frmNewBornRequests : public ui::Form {
  Q_OBJECT

 public:
  explicit frmNewBornRequests(QWidget* parent = nullptr);

  // The sort mark a header shows: "down" after an ascending sort by its
  // column, "up" after a descending one, empty otherwise. Columns 1 to 8.
  QString SortMark(int column) const;

  QLabel* Label1;
  QLineEdit* txtSearch;
  QRadioButton* Option1;
  QRadioButton* Option2;
  QPushButton* cmdSearch;
  QPushButton* Command1;
  QPushButton* Command2;
  QDateEdit* dtDate;
  QPushButton* cmdSearchBydate;
  QLabel* lblSortHint;
  QTreeWidget* lvwAdmRequests;
  QPushButton* cmdRevoke;
  QPushButton* cmdClose;
  QPushButton* cmdPrintAll;

 protected:
  void Form_Load() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  // Fills the list by one of the modes of GetNewbornRequests.
  void LoadRequestList(const QString& key, NewbornRequestList mode);
  void AddRequests(const db::Recordset& rs);
  void ResetColumnHeaders(int column);
  void WidenColumnsToTexts();
  void SetSortMark(int column, const QString& mark);

  void cmdSearch_Click();
  void lvwAdmRequests_ColumnClick(int column);
  void cmdRevoke_Click();
  void RefuseRevoke(const QString& status);

  QHash<QString, QIcon> ImgSorted;  // "up" and "down"
  QString pageEnd_;                 // the last request read of a list that comes in pages
};
