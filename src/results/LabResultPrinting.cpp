#include "results/LabResultPrinting.h"

#include "components/Labresultviewer.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"

void installLabResultPrinting() {
  Labresultviewer::setPrinter([](const Labresultviewer& viewer) {
    OpenReport(
        reports::ProgramFolder() + QStringLiteral("\\Reports\\LabResult.Rpt"),
        {viewer.IDNumber.trimmed(), viewer.CSNumber.trimmed(), viewer.RequestNum.trimmed(), viewer.UserID.trimmed()});
    ShowReport(false, QStringLiteral("Laboratory Result"), true, false);
  });
}
