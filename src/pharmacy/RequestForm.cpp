/*
 * Builds the thirteen values of the pharmacy and central supply request form from the chart header
 * and the copy's details, then opens the report with them and shows it in the modal viewer. A
 * failure while opening or showing the form is caught and shown in a box, so it never reaches the
 * caller's save.
 */
#include "pharmacy/RequestForm.h"

#include <exception>

#include "chart/frmFinal.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/ErrorBox.h"
#include "ui/MessageBox.h"

QVariantList RequestFormValues(const ChartHeader& chart, const RequestFormCopy& copy) {
  // The order is the report's: the copy label first, then the patient's details, and the fifth
  // value always blank.
  return {copy.reprint ? QStringLiteral("DUPLICATE COPY") : QStringLiteral("ORIGINAL COPY"),
          chart.patientName,
          chart.hospNum,
          chart.age + QStringLiteral("/") + chart.sex,
          QString(),
          chart.account,
          chart.room,
          copy.userName,
          copy.revenue,
          chart.idNum,
          copy.userId,
          copy.reprint,
          copy.requestNum};
}

void PrintRequestForm(const ChartHeader& chart, const RequestFormCopy& copy, const QString& caption) {
  try {
    OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\PHCSRequest.RPT"), RequestFormValues(chart, copy));
    ShowReport(false, caption, false, true);
  } catch (const std::exception& e) {
    // The error's own text is shown with the advice to notify IT; nothing is rethrown.
    ui::showErrorBox(ui::errorMessage(e), &e, QStringLiteral("Warning"), ui::Icon::Information,
                     QStringLiteral("Please notify your IT Department."));
  }
}
