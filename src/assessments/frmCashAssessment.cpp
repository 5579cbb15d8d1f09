#include "assessments/frmCashAssessment.h"

frmCashAssessment::frmCashAssessment(QWidget* parent)
    : ChargeEntryForm(QStringLiteral("frmCashAssessment"), QStringLiteral("Cash Assessment Entry"),
                      QStringLiteral("The cash assessment entry"), parent) {}
