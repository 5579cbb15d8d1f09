#pragma once

#include <QString>

#include "core/PlaceholderForm.h"

class QLineEdit;

// The returns window as this version has it: it takes what the pharmacy
// and supplies menu's "Post Returned …" sets before showing it (supplies
// or medicines, the admission, a return or an adjustment) and shows it.
// The posting of returned items comes with the returns.
class frmReturn : public PlaceholderForm {
  Q_OBJECT
  Q_PROPERTY(bool isCSRMode READ isCSRMode WRITE setIsCSRMode)
  Q_PROPERTY(QString PatientID READ PatientID WRITE setPatientID)
  Q_PROPERTY(int ReturnOrAdjustment READ ReturnOrAdjustment WRITE setReturnOrAdjustment)

 public:
  explicit frmReturn(QWidget* parent = nullptr);

  bool isCSRMode() const { return csrMode_; }
  void setIsCSRMode(bool on);
  QString PatientID() const;
  void setPatientID(const QString& idNum);
  int ReturnOrAdjustment() const { return returnOrAdjustment_; }
  void setReturnOrAdjustment(int mode);

 private:
  QLineEdit* mode_;
  QLineEdit* patient_;
  QLineEdit* kind_;
  bool csrMode_ = false;
  int returnOrAdjustment_ = 0;
};
