/*
 * Registers the laboratory result viewer's print action, print right and date formatter; printing
 * opens LabResult.Rpt from the program folder with the viewer's admission, charge slip, request
 * and user, each trimmed.
 */
#include "results/LabResultPrinting.h"

#include "components/Labresultviewer.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"

void installLabResultPrinting() {
  Labresultviewer::setPrinter([](const Labresultviewer& viewer) {
    OpenReport(
        reports::ProgramFolder() + QStringLiteral("\\Reports\\LabResult.Rpt"),
        {viewer.IDNumber.trimmed(), viewer.CSNumber.trimmed(), viewer.RequestNum.trimmed(), viewer.UserID.trimmed()});
    ShowReport(false, QStringLiteral("Laboratory Result"), true, false);
  });
  // Read each time the viewer asks rather than at install, so it follows whatever
  // gAllowReportPrint holds at that moment.
  Labresultviewer::setPrintRight([] { return gAllowReportPrint; });
  Labresultviewer::setDateText(FormatStoredDateTime);
}
