#pragma once

#include <QList>

#include "core/PlaceholderForm.h"

class QListWidget;

// The patient fund window ("CDF"), as this version has it: the amounts
// given to the patient's fund and their total. The fund set against the
// hospital bill comes with the assessments. Opened by name from the charge
// window's "CDF" button; filled unseen by Load as that window loads, and
// kept with its amounts when closed.
class frmCdfViewing : public PlaceholderForm {
  Q_OBJECT

 public:
  explicit frmCdfViewing(QWidget* parent = nullptr);

  QListWidget* lstFund;
  QLineEdit* txtTotalCDF;

  void ShowFund(const QList<double>& amounts);

  // The loader handed to the charge window (LoadCDFDetails): fills the
  // window, without showing it, with the fund of the hospital number, and
  // answers whether the patient has a fund whose total is not zero.
  static bool Load(const QString& idNum, const QString& hospNum);
};
