#include "dischargeorder/frmHBPS.h"

frmHBPS::frmHBPS(QWidget* parent)
    : PlaceholderForm(QStringLiteral("frmHBPS"), QStringLiteral("Discharge Order"),
                      QStringLiteral("The discharge order"), parent) {}
