#pragma once

#include <QDate>
#include <QString>

#include "ui/Form.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimeEdit;
class QTimer;
class frmFinal;

// "Discharge Order": the discharge order of the chart's admission written
// as free text and sent to Billing as final, or revoked. Opened modally by
// the chart's discharge-order button (after the chart's checks, where case
// rates are off) and by F9 (always, without them).
//
// The window reads the saved order as it opens and sets its buttons by
// the order's status: a new order can only be sent; a preliminary or final
// one sent again or revoked; a processed or revoked one only looked at. An
// order forwarded to Billing is announced and the window closes by itself.
// Send final checks, in order: unpaid assessments (by setting), the final
// diagnosis (by setting), an open oxygen tank (by setting), the status read
// again (processed: refused; a read that fails stops the send), the claim
// form 4 (by setting); then the nurse confirms and re-validates, and the
// order is sent in one transaction. Typed apostrophes are dropped and typed
// letters capitalised in the text boxes (unless DisableAutoUCaseHBPS); what
// is pasted is stored exactly as it stands.
class frmHBPS : public ui::Form {
  Q_OBJECT

 public:
  static constexpr int kSend = 1;   // Command1(1)
  static constexpr int kClose = 2;  // Command1(2)
  static constexpr int kYes = 0;    // optWithOperation(0)
  static constexpr int kNo = 1;     // optWithOperation(1)

  explicit frmHBPS(QWidget* parent = nullptr);

  // True when the admission has a discharge order, which the window then
  // shows with its buttons set by the order's status.
  bool Check_Notice();

  QGroupBox* fraDischarge;
  QDateEdit* dtpOrder;
  QTimeEdit* dtpOrderTime;
  QDateEdit* dtpBill;
  QGroupBox* fraOperation;
  QRadioButton* optWithOperation[2];
  QDateEdit* dtpOperation;
  QTimeEdit* dtpOperTime;
  QPlainTextEdit* txtOperation;
  QGroupBox* fraDiagnosis;
  QPlainTextEdit* txtMedDiagnosis;
  QGroupBox* fraFees;
  QLabel* lblMed;
  QPlainTextEdit* txtMedicalFees;
  QGroupBox* fraRemarks;
  QPlainTextEdit* txtRemarks;
  QPushButton* cmdRevoke;
  QPushButton* Command1[3];  // (1) send final, (2) close; (0) unused
  QStatusBar* StatusBar1;
  QLabel* Panels[6];  // StatusBar1's panels 1 to 6
  QTimer* Timer1;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void Command1_Click(int index);
  void cmdRevoke_Click();
  void optWithOperation_Click(int index);
  // The one-second look at the status read at opening: a forwarded order
  // is announced and the window closes.
  Q_INVOKABLE void Timer1_Timer();
  void SendFinal();
  bool ConfirmAndRevalidate();
  void WriteOrder();
  void ApplyPickerLimits();
  void SetOperation(bool withOperation);
  void ShowNewOrder();
  bool ClaimForm4Complete();
  const frmFinal& Chart() const;

  QString idNum_;        // the chart's admission number as shown
  QString patientName_;  // the chart's patient, trimmed
  QDate admissionDate_;
  // The saved order's status as read at opening, untrimmed (a NULL status:
  // " "); empty without an order.
  QString NoticeStatus;
  bool loading_ = false;
};
