#include "discharge/frmDCRInstructionMedicationSheet.h"

frmDCRInstructionMedicationSheet::frmDCRInstructionMedicationSheet(QWidget* parent)
    : DischargeSheetForm(QStringLiteral("frmDCRInstructionMedicationSheet"), parent) {}
