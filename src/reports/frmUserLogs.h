#pragma once

#include <array>

#include "ui/Form.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// "User Logs": prints the station's activity log ("Nurse Log") for one kind
// of transaction or for one employee over a date range, in the
// medication-sheet viewer. Shown modally from the main menu.
class frmUserLogs : public ui::Form {
  Q_OBJECT

 public:
  static constexpr int kTransaction = 0;
  static constexpr int kUser = 1;

  explicit frmUserLogs(QWidget* parent = nullptr);

  // The report's letter for a transaction type as the combo box shows it,
  // without regard to letter case; empty for an unknown type.
  static QString TransactionLetter(const QString& type);

  QLabel* lblTitle;
  std::array<QRadioButton*, 2> Option1;
  QGroupBox* fTransactions;
  QComboBox* cboTransactions;
  QDateEdit* dtpStartDate;
  QDateEdit* dtpEndDate;
  QPushButton* lblSearch;
  QGroupBox* fUser;
  QLineEdit* txtEmployee;
  QLineEdit* txtCode;
  QToolButton* cmdSearch;
  QDateEdit* dtpStartUser;
  QDateEdit* dtpEndUser;
  QPushButton* lblViewUser;
  QPushButton* lblClose;

 protected:
  void Form_Load() override;

 private:
  void Arrange();
  void Option1_Click(int index);
  void cmdSearch_Click();
  void lblSearch_Click();
  void lblViewUser_Click();
  void PrintLogByTransaction(const QString& letter);
  void PrintLogByUser(const QString& letter);
  void PrintLog(const QString& letter, const QDate& start, const QDate& end, const QString& employee);
};
