#include "discharge/frmDischargeMenu.h"

#include <QLineEdit>

frmDischargeMenu::frmDischargeMenu(QWidget* parent)
    : PlaceholderForm(QStringLiteral("frmDischargeMenu"), QStringLiteral("Discharge / Room Transfer"),
                      QStringLiteral("Discharge and room transfer"), parent) {
  txtADMDate = addBox("txtADMDate", QStringLiteral("Admission Date"));
  txtADMTime = addBox("txtADMTime", QStringLiteral("Admission Time"));
}
