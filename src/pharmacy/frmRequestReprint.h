#pragma once

#include <QString>

#include "ui/Form.h"

class QGroupBox;
class QPushButton;
class frmFinal;
namespace ui {
class FlexGrid;
}

// "REQUEST FORM REPRINTING": the chart patient's request transactions of
// one department (RevenueID "PH" or "CS", set before it shows), the items
// of the one clicked, and "&Reprint", which prints that transaction's form
// again as a "DUPLICATE COPY" once the user re-validates.
class frmRequestReprint : public ui::Form {
  Q_OBJECT
  Q_PROPERTY(QString RevenueID READ RevenueID WRITE setRevenueID)

 public:
  // The transaction list's columns; the request number stays hidden.
  enum TransactionColumn { kTransNumber, kRequested, kNurse, kItems, kRequestNum };
  // The item list's columns; the frequency is hidden for central supply.
  enum ItemColumn { kItemNumber, kCode, kDescription, kFrequency, kQuantity, kRemarks };

  explicit frmRequestReprint(QWidget* parent = nullptr);

  QString RevenueID() const { return revenue_; }
  void setRevenueID(const QString& revenue);

  QGroupBox* fraTransactions;
  ui::FlexGrid* mshPerTransaction;
  QGroupBox* fraDetailed;
  ui::FlexGrid* mshDetailed;
  QPushButton* cmdPrint;
  QPushButton* cmdClose;

  void LoadRequestTransactions();
  void LoadRequestItems();

 private:
  frmFinal& chart() const;
  void LayOutLists();
  void cmdPrint_Click();
  void ReprintRequestForm();

  QString revenue_;
};
