#include "charges/frmCharge.h"

frmCharge::frmCharge(QWidget* parent)
    : ChargeEntryForm(QStringLiteral("frmCharge"), QStringLiteral("POST CHARGES"), QStringLiteral("Charge posting"),
                      parent) {}
