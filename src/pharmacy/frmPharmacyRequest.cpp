#include "pharmacy/frmPharmacyRequest.h"

#include <QLineEdit>

frmPharmacyRequest::frmPharmacyRequest(QWidget* parent)
    : PlaceholderForm(QStringLiteral("frmPharmacyRequest"), QStringLiteral("Pharmacy and Supplies Request"),
                      QStringLiteral("The pharmacy and supplies request menu"), parent) {
  revenue_ = addBox("txtRevenue", QStringLiteral("Department"));
}

QString frmPharmacyRequest::SetRevenue() const {
  return revenue_->text();
}
void frmPharmacyRequest::setSetRevenue(const QString& revenue) {
  revenue_->setText(revenue);
}
