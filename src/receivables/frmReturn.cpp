#include "receivables/frmReturn.h"

#include <QLineEdit>

frmReturn::frmReturn(QWidget* parent)
    : PlaceholderForm(QStringLiteral("frmReturn"), QStringLiteral("Returns"),
                      QStringLiteral("The posting of returned medicines and supplies"), parent) {
  mode_ = addBox("txtMode", QStringLiteral("Returned"));
  patient_ = addBox("txtPatientID", QStringLiteral("Admission #"));
  kind_ = addBox("txtReturnOrAdjustment", QStringLiteral("Return or adjustment"));
  setIsCSRMode(false);
}

void frmReturn::setIsCSRMode(bool on) {
  csrMode_ = on;
  mode_->setText(on ? QStringLiteral("Supplies") : QStringLiteral("Medicines"));
}

QString frmReturn::PatientID() const {
  return patient_->text();
}

void frmReturn::setPatientID(const QString& idNum) {
  patient_->setText(idNum);
}

void frmReturn::setReturnOrAdjustment(int mode) {
  returnOrAdjustment_ = mode;
  kind_->setText(QString::number(mode));
}
