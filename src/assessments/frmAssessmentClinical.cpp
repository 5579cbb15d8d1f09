#include "assessments/frmAssessmentClinical.h"

frmAssessmentClinical::frmAssessmentClinical(QWidget* parent)
    : ChargeEntryForm(QStringLiteral("frmAssessmentClinical"), QStringLiteral("Clinical Assessment"),
                      QStringLiteral("The clinical departments' assessment"), parent) {}
