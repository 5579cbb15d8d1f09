#include "results/modRadiologyReport.h"

#include <QApplication>

#include "components/clsCurrentuser.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/results/RadiologyResultPrint.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// What differs by kind and by caller: the section caption (the report's
// first value), the title ShowReport gets, the department code of the
// printed mark and the words the nurse reads.
struct KindTexts {
  const char* chartSection;
  const char* verifiedSection;
  const char* chartTitle;
  const char* verifiedTitle;
  const char* department;
  const char* name;
};

const KindTexts& textsOf(RadiologyKind kind) {
  static const KindTexts xray{"X-RAY SECTION", "X-RAY SECTION", "Xray Result", "Xray Result", "XR", "X-ray"};
  static const KindTexts ct{"C.T. SCAN SECTION", "CT-SCAN SECTION", "CTSCAN Result", "CT Result", "CT", "CT scan"};
  static const KindTexts ultra{
      "ULTRASOUND SECTION", "ULTRASOUND SECTION", "ULTRASOUND Result", "Ultrasound Result", "US", "ultrasound"};
  switch (kind) {
    case RadiologyKind::CT:
      return ct;
    case RadiologyKind::Ultrasound:
      return ultra;
    case RadiologyKind::Xray:
      break;
  }
  return xray;
}

// The staging procedure's 24 values. "Trimmed" values are trimmed for the
// verified-results window and passed as read for the chart; the
// interpretation, the second result number and the control number never
// are, the radiology code always is.
db::Params stagingValues(RadiologyPrintMode mode, const RadiologyReportValues& v, const db::Row& result,
                         const QString& user) {
  const bool verified = mode == RadiologyPrintMode::VerifiedResults;
  const auto field = [&](const char* name) { return result[name].toString(); };
  const auto trimmed = [&](const QString& text) { return verified ? text.trimmed() : text; };
  hospitaldb::RadiologyResultPrint s;
  s.patientName = v.patientName;
  s.hospNum = v.hospitalNumber;
  s.attendingDoctor = v.attendingDoctor;
  s.exam = v.exam;
  s.civilStatus = v.civilStatus;
  s.age = v.age;
  s.sex = v.sex;
  s.admNum = v.admissionNumber;
  s.resultNum = trimmed(field("XrayNum"));
  s.room = v.room;
  s.transDate = v.transactionDate;
  s.interpretation = field("Interpretation");
  s.resultDoctor = v.resultDoctor;
  s.address = v.patientAddress;
  s.telNum = trimmed(field("TelNum"));
  s.xrayNum = field("XrayNum");
  s.controlNum = field("ControlNum");
  s.userId = user;
  s.radiologist2 = trimmed(field("Radiologist2"));
  s.remarks = trimmed(field("Remarks"));
  s.spare = QString();
  s.radCode = field("RadCode").trimmed();
  s.radiologist3 = trimmed(field("Radiologist3"));
  s.radiologist4 = trimmed(field("Radiologist4"));
  return hospitaldb::argumentValues(hospitaldb::kRadiologyResultPrintArguments, s);
}

// The screen's pointer back to the default, whatever a print left on it.
void restoreScreenPointer() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void markPrinted(db::Connection& conn, RadiologyKind kind, const QString& resultNumber) {
  conn.call(QStringLiteral("STATION..sp_Comm_UpdateMasterFile"),
            {resultNumber, QString::fromLatin1(textsOf(kind).department)});
}

}  // namespace

// One transaction holds the staging, the print and the mark: a failure at
// any of them leaves the print table and the result as they were, so a
// result is never marked printed without its print, and a staging is never
// left half done. The report reads the one staging it was opened for (its
// number, with the user and the admission).
bool PrintRadiologyResult(RadiologyKind kind, RadiologyPrintMode mode, const RadiologyReportValues& values) {
  const bool verified = mode == RadiologyPrintMode::VerifiedResults;
  const KindTexts& texts = textsOf(kind);
  bool ranToEnd = false;
  ui::guarded([&] {
    db::Connection& conn = sqlConnection();
    const db::Recordset result = conn.call(QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults"),
                                           {values.resultNumber, static_cast<int>(kind)});
    if (result.empty()) {
      // Nothing to print. A verified result is marked all the same, or it
      // would wait on the list for ever; the nurse is told which one.
      if (verified) {
        restoreScreenPointer();
        markPrinted(conn, kind, values.resultNumber);
        ui::MessageBox::information(
            QStringLiteral("The %1 result %2 of %3 (%4) has no reading to print. It has been taken off the list of "
                           "verified results; please ask the radiology department for it.")
                .arg(QLatin1String(texts.name), values.resultNumber, values.patientName, values.exam));
      }
      ranToEnd = true;
      return;
    }
    const QString user = gCurrentUser->EmployeeCode();
    db::Transaction transaction(conn);
    conn.execute(QStringLiteral("DELETE FROM RADIOLOGY..tbRadioResult WHERE UserID = ? AND AdmNum = ?"),
                 {user, values.admissionNumber.trimmed()});
    const db::Recordset staged =
        conn.call(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"), stagingValues(mode, values, result.first(), user));
    OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\RadioResult.Rpt"),
               {QString::fromLatin1(verified ? texts.verifiedSection : texts.chartSection), gCompany.trimmed(),
                gAddress1.trimmed(), user.trimmed(), values.admissionNumber.trimmed(),
                staged.firstValue(QStringLiteral("PrintID")).toString()});
    ShowReport(false, QString::fromLatin1(verified ? texts.verifiedTitle : texts.chartTitle), verified, false);
    if (verified) {
      restoreScreenPointer();
      markPrinted(conn, kind, values.resultNumber);
    }
    transaction.commit();
    ranToEnd = true;
  });
  return ranToEnd;
}
