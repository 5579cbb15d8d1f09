#include "dischargeorder/frmHBPSCaseRate.h"

frmHBPSCaseRate::frmHBPSCaseRate(QWidget* parent)
    : PlaceholderForm(QStringLiteral("frmHBPSCaseRate"), QStringLiteral("Discharge Order (Case Rate)"),
                      QStringLiteral("The case-rate discharge order"), parent) {}
