#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The radiology result's columns this demo fills, after the patients'
// demo results (patients/Demo.cpp) exist.
const char* const kColumns =
    "(RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, ResultDate, DoctorID, Interpretation, TelNum, "
    "ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4, VerifiedBy, PrintedDate)";

}  // namespace

// Results the departments have verified for the ward's babies: each
// department has some waiting to be printed, so the main window's button
// blinks and every tab of "Verified Results" shows, and some printed
// already. One verified X-ray has no reading to print (no result date).
void seedVerifiedResultsDemo(db::Connection& conn) {
  using namespace demo;
  const QString rtf = QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 {\\b CHEST AP (PORTABLE)}\\par "
      "The baby's lungs are clear. No cardiomegaly.\\par Impression: normal chest.\\par }");
  conn.execute(QStringLiteral("INSERT INTO RADIOLOGY..tbXRResult ") + QLatin1String(kColumns) +
                   QStringLiteral(" VALUES "
                                  "(?, '2612002', '26-0002', 'XR001', 'CHEST AP', '2026-12-11 20:00:00', "
                                  "'2026-12-12 07:15:00', 'D010', ?, '(02) 8123-4599', 'XR-26-0411', 'DR. LUNA', "
                                  "'Portable', 'R01', '', '', 'DR. AQUINO', NULL), "
                                  "(?, '2612001', '26-0001', 'XR002', 'BABYGRAM', '2026-12-12 06:00:00', NULL, "
                                  "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'DR. AQUINO', NULL) "
                                  "ON CONFLICT DO NOTHING"),
               {kVerifiedXray, rtf, kVerifiedXrayWithoutReading});
  conn.execute(QStringLiteral("INSERT INTO RADIOLOGY..tbCTResult ") + QLatin1String(kColumns) +
                   QStringLiteral(" VALUES (?, '2612001', '26-0001', 'CT005', 'CT SCAN, HEAD (PLAIN)', "
                                  "'2026-12-11 13:00:00', '2026-12-11 17:40:00', 'D010', "
                                  "'No bleed. Normal grey-white matter differentiation.', '(02) 8123-4599', "
                                  "'CT-26-0107', '', 'Sedated', 'R02', '', '', 'DR. AQUINO', NULL) "
                                  "ON CONFLICT DO NOTHING"),
               {kVerifiedCT});
  conn.execute(QStringLiteral("INSERT INTO RADIOLOGY..tbUlResult ") + QLatin1String(kColumns) +
                   QStringLiteral(" VALUES (?, '2612003', '26-0003', 'US010', 'CRANIAL ULTRASOUND', "
                                  "'2026-12-11 15:00:00', '2026-12-12 08:05:00', 'D010', "
                                  "'Grade I germinal matrix hemorrhage on the left.', '(02) 8123-4599', "
                                  "'US-26-0230', 'DR. REYES', '', 'R03', '', '', 'DR. AQUINO', NULL) "
                                  "ON CONFLICT DO NOTHING"),
               {kVerifiedUltrasound});
  // The patients' earlier results: verified and printed on the ward.
  for (const char* table : {"tbXRResult", "tbCTResult", "tbUlResult"})
    conn.execute(QStringLiteral("UPDATE RADIOLOGY..%1 SET VerifiedBy = 'DR. AQUINO', PrintedDate = ResultDate, "
                                "TelNum = '(02) 8123-4599', RadCode = 'R01' "
                                "WHERE VerifiedBy IS NULL AND ResultDate IS NOT NULL AND RequestNum IN "
                                "('X-7001', 'X-7003', 'C-9001', 'U-8001')")
                     .arg(QLatin1String(table)));
  // The laboratory's results carry their charge slips; one more request,
  // printed already.
  conn.execute(
      QStringLiteral("UPDATE LABORATORY..tbLabResult SET ChargeSlip = CASE RequestNum "
                     "WHEN 'L-5001' THEN 'C2001' WHEN 'L-5002' THEN 'C2001' ELSE 'C2002' END "
                     "WHERE ChargeSlip IS NULL"));
  conn.execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResult (IdNum, RequestNum, SectionID, ExamName, Result, "
                              "Unit, NormalValues, ResultDate, VerifiedBy, PrintedDate, ChargeSlip) VALUES "
                              "('2612004', ?, 'CH', 'BLOOD TYPING', 'O+', '', '', '2026-12-06 10:00:00', "
                              "'MEDTECH A', '2026-12-06 10:30:00', 'C2003')"),
               {kPrintedLabRequest});
}

}  // namespace hospitaldb
