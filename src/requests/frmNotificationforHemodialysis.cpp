#include "requests/frmNotificationforHemodialysis.h"

#include <QLineEdit>

frmNotificationforHemodialysis::frmNotificationforHemodialysis(QWidget* parent)
    : PlaceholderForm(QStringLiteral("frmNotificationforHemodialysis"), QStringLiteral("Notification for Hemodialysis"),
                      QStringLiteral("The hemodialysis notice"), parent) {
  idNum_ = addBox("txtIdNum", QStringLiteral("Adm. #"));
  hospNum_ = addBox("txtHospNum", QStringLiteral("Hosp. #"));
}

QString frmNotificationforHemodialysis::IdNum() const {
  return idNum_->text();
}
void frmNotificationforHemodialysis::setIdNum(const QString& idNum) {
  idNum_->setText(idNum);
}
QString frmNotificationforHemodialysis::HospNum() const {
  return hospNum_->text();
}
void frmNotificationforHemodialysis::setHospNum(const QString& hospNum) {
  hospNum_->setText(hospNum);
}
