/*
 * Registers the four assessment windows by name; only the cash entry window opens as a child.
 */
#include "assessments/Windows.h"

#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "assessments/frmCdfViewing.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "ui/WindowRegistry.h"

void registerAssessmentWindows() {
  using ui::registerWindow;
  using ui::Shown;
  // Beside the chart, as its "CASH Assessment Entry" door opens it.
  registerWindow<frmCashAssessment>(QStringLiteral("frmCashAssessment"), Shown::Child);
  // The others take the registry's default way of showing.
  registerWindow<frmAssessmentClinical>(QStringLiteral("frmAssessmentClinical"));
  registerWindow<frmCdfViewing>(QStringLiteral("frmCdfViewing"));
  registerWindow<frmClinicalAssessmentRemarks>(QStringLiteral("frmClinicalAssessmentRemarks"));
}
