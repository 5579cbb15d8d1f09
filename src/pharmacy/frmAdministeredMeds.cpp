#include "pharmacy/frmAdministeredMeds.h"

frmAdministeredMeds::frmAdministeredMeds(QWidget* parent)
    : PlaceholderForm(QStringLiteral("frmAdministeredMeds"), QStringLiteral("Medicines Administered"),
                      QStringLiteral("The record of administered medicines"), parent) {}
