/*
 * Seeds radiology results for the chart's lists. It adds a doctor, gives two ultrasound exams
 * their form, and recodes an earlier ultrasound. Then it inserts read X-ray, ultrasound and CT
 * results with rich-text readings, plus one X-ray not yet read. Request numbers come from
 * DemoHospital.h constants and are bound as parameters. Every insert ignores conflicts, so a rerun
 * keeps the rows already there. The FormType update needs the column that addRadiologyResultLists
 * adds.
 */
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// Radiology results for the chart's lists (DemoHospital.h says which). The
// rich-text readings are what the radiology office's word processor
// writes. The earlier demo's cranial ultrasound takes the code of the
// exam master's cranial ultrasound, so that its reading is found.
void seedRadiologyResultDemo(db::Connection& conn) {
  using namespace demo;
  // The doctor named as DoctorID of the hip ultrasound below.
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) "
                     "VALUES ('D020', 'SORIANO', 'LIZA', NULL) ON CONFLICT DO NOTHING"));
  // The WHERE limits the update to the two codes the CASE names, so no other exam's FormType is
  // set to NULL by the missing ELSE.
  conn.execute(
      QStringLiteral("UPDATE BUILD_FILE..tbCoUltraExam SET FormType = CASE UltraExamID "
                     "WHEN '201' THEN 'CRANIAL' WHEN '202' THEN 'MUSCULOSKELETAL' END "
                     "WHERE UltraExamID IN ('201', '202')"));
  // Code 201 now carries the CRANIAL form, which this earlier cranial ultrasound needs to be
  // found.
  conn.execute(QStringLiteral("UPDATE RADIOLOGY..tbUlResult SET ItemCode = '201' WHERE RequestNum = 'U-8001'"));

  // The readings are bound as parameters, so their backslashes, braces and quotes never pass
  // through the SQL text.
  const QString chest = QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
      "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
      "\\pard\\sa200\\sl276\\slmult1\\b\\f0\\fs20 CHEST AP (SUPINE)\\b0\\par\r\n"
      "The lungs are clear. The heart is not enlarged; the umbilical venous catheter tip projects over the "
      "right atrium.\\par\r\n"
      "\\i Impression:\\i0  normal chest of a newborn.\\par\r\n}\r\n");
  const QString hip = QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 "
      "{\\b HIP ULTRASOUND (GRAF)}\\par Both hips are type Ia; alpha angle 64\\'b0 on the right, 62\\'b0 on the "
      "left.\\par No dysplasia.\\par }");
  const QString abdomen = QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 "
      "{\\b CT SCAN, WHOLE ABDOMEN}\\par The liver and spleen are of normal size.\\par "
      "No focal lesion; no free fluid.\\par }");
  // The leading and trailing spaces let this list sit between each table name and its VALUES. Each
  // row gives nine values in this order.
  const char* const columns =
      " (RequestNum, IdNum, HospNum, ItemCode, ExamName, TransDate, ResultDate, DoctorID, Interpretation) VALUES ";
  // Parameters bind in order: the read X-ray's number, its reading, then the unread one's number.
  // The second row has NULL result date, doctor and reading, so radiologyResults returns nothing
  // for it.
  conn.execute(QStringLiteral("INSERT INTO RADIOLOGY..tbXRResult") + QLatin1String(columns) +
                   QStringLiteral("(?, '2612001', '26-0001', '123', 'CHEST AP', '2026-12-10 07:30:00', "
                                  "'2026-12-10 10:15:00', 'D010', ?), "
                                  "(?, '2612001', '26-0001', '125', 'ABDOMEN SUPINE AND UPRIGHT', "
                                  "'2026-12-12 08:40:00', NULL, NULL, NULL) ON CONFLICT DO NOTHING"),
               {kRichTextXray, chest, kUnreadXray});
  // Exam 202 carries the MUSCULOSKELETAL form set above.
  conn.execute(QStringLiteral("INSERT INTO RADIOLOGY..tbUlResult") + QLatin1String(columns) +
                   QStringLiteral("(?, '2612001', '26-0001', '202', 'HIP ULTRASOUND', '2026-12-11 09:00:00', "
                                  "'2026-12-11 11:30:00', 'D020', ?) ON CONFLICT DO NOTHING"),
               {kRichTextUltrasound, hip});
  // Belongs to the other admission, 2612002.
  conn.execute(QStringLiteral("INSERT INTO RADIOLOGY..tbCTResult") + QLatin1String(columns) +
                   QStringLiteral("(?, '2612002', '26-0002', '403', 'CT SCAN WHOLE ABDOMEN', '2026-12-11 14:00:00', "
                                  "'2026-12-11 18:10:00', 'D010', ?) ON CONFLICT DO NOTHING"),
               {kRichTextCT, abdomen});
}

}  // namespace hospitaldb
