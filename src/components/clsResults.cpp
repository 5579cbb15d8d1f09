#include "components/clsResults.h"

#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"
#include "ui/RtfText.h"

namespace {

// The radiology result table of a kind; the table name is one of these
// constants, never a value.
const char* radiologyTable(const QString& kind) {
  if (kind == QLatin1String("1")) return "tbXRResult";
  if (kind == QLatin1String("2")) return "tbUlResult";
  if (kind == QLatin1String("3")) return "tbCTResult";
  return nullptr;
}

constexpr int kInterpretation = 7;

// The admission's verified laboratory results, one row per result line in
// the order they came, with the section's name and the charge slip.
db::Recordset laboratoryResults(db::Connection& conn, const QString& idNum) {
  return conn.query(QStringLiteral("SELECT l.RequestNum AS RequestNum, l.ResultDate AS Resultdate, "
                                   "l.LabExamID AS LabExamID, l.ExamName AS LabExam, "
                                   "IFNULL(s.SectionName, l.SectionID) AS SectionName, l.ChargeSlip AS Reference "
                                   "FROM LABORATORY..tbLabResult l "
                                   "LEFT JOIN BUILD_FILE..tbCoLabSection s ON s.SectionCode = l.SectionID "
                                   "WHERE l.IdNum = ? AND TRIM(IFNULL(l.VerifiedBy, '')) <> '' "
                                   "ORDER BY l.ResultDate, l.RequestNum, l.ExamName"),
                    {hospitaldb::serverKey(idNum)});
}

}  // namespace

db::Recordset clsResults::GetResults(db::Connection& conn, const QString& idNum, const QString& kind) {
  if (kind.trimmed() == QLatin1String("4")) return laboratoryResults(conn, idNum);
  const char* table = radiologyTable(kind.trimmed());
  if (!table) throw db::Error(QStringLiteral("The results browser has no list of kind ") + kind + QStringLiteral("."));
  // Through the index on the admission; the reading doctor from the
  // doctors' master.
  db::Recordset rs =
      conn.query(QStringLiteral("SELECT r.RequestNum AS \"TRANS. NO\", r.ExamName AS \"EXAM. NAME\", "
                                "r.TransDate AS \"TRANS. DATE\", r.ResultDate AS \"RESULT DATE\", "
                                "d.LastName AS \"DR. LASTNAME\", d.FirstName AS \"DR. FIRSTNAME\", "
                                "d.MiddleName AS \"Dr. MiddleName\", r.Interpretation AS \"Interpretation\" "
                                "FROM RADIOLOGY..%1 r LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.DoctorID "
                                "WHERE r.IdNum = ? ORDER BY r.TransDate, r.RequestNum")
                     .arg(QLatin1String(table)),
                 {hospitaldb::serverKey(idNum)});
  for (int row = 0; row < rs.RecordCount(); ++row) {
    const db::Value& stored = rs.at(row, kInterpretation);
    if (!stored.isNull() && ui::isRtf(stored.toString()))
      rs.setValue(row, kInterpretation, db::Value(ui::rtfToPlainText(stored.toString())));
  }
  return rs;
}
