#pragma once

#include "assessments/modCDF.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "CDF": the patient fund set against the hospital bill. The window is
// loaded once for the run: the amounts are filled unseen as a calling
// window loads (Load), kept while it is closed, and showing it never reads
// them again. Until the first computation they are 0.
class frmCdfViewing : public ui::Form {
  Q_OBJECT

 public:
  explicit frmCdfViewing(QWidget* parent = nullptr);

  QLabel* lblHeading;  // "CDF Details"
  QLineEdit* txtHospBill;
  QLineEdit* txtTotalCDF;
  QLineEdit* txtPaidCDF;
  QLineEdit* txtCDFBalance;
  QLineEdit* txtNetHospBill;
  QPushButton* cmdClose;

  // The five amounts, in the window's order.
  void setDetails(const CDFDetails& details);
  const CDFDetails& Details() const { return details_; }

  // The loader handed to the charge window and the cash assessment
  // (LoadCDFDetails): computes the fund of the admission and hospital
  // number, keeps it in the window without showing it, and answers
  // whether the CDF button is offered. A failure keeps the amounts of the
  // last computation and reaches the caller.
  static bool Load(const QString& idNum, const QString& hospNum);

 protected:
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

 private:
  CDFDetails details_;
};

// An amount as the fund window shows it: two decimals, grouped, a
// negative one in parentheses ("(1,250.00)").
QString FormatFundAmount(double amount);
