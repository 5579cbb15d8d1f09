#include "discharge/frmDCRInstructionMedicationSheetNew.h"

frmDCRInstructionMedicationSheetNew::frmDCRInstructionMedicationSheetNew(QWidget* parent)
    : DischargeSheetForm(QStringLiteral("frmDCRInstructionMedicationSheetNew"), parent) {}
