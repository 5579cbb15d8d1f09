#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The verified results of an admission; a result without a date has no day
// to stand in.
const char* const kVerified = "TRIM(IFNULL(l.VerifiedBy, '')) <> ''";

// The days the admission's verified results span: the first day
// (StartDate) and the number of days from it to the last one, both
// included (maxcol). No row when no dated result is on record.
db::Recordset labResultMaxCol(db::Connection& conn, const db::Params& a) {
  const db::Recordset span =
      conn.query(QStringLiteral("SELECT MIN(l.ResultDate) AS FirstDate, MAX(l.ResultDate) AS LastDate "
                                "FROM LABORATORY..tbLabResult l WHERE l.IdNum = ? AND %1 AND NOT %2")
                     .arg(QLatin1String(kVerified), sql::noDate(QStringLiteral("l.ResultDate"))),
                 {serverKey(a[0])});
  db::Recordset out(QStringList{QStringLiteral("maxcol"), QStringLiteral("StartDate")});
  const QDate first = span.firstValue(QStringLiteral("FirstDate")).toDate();
  const QDate last = span.firstValue(QStringLiteral("LastDate")).toDate();
  if (first.isValid() && last.isValid())
    out.addRow({db::Value(first.daysTo(last) + 1), db::Value(first.toString(Qt::ISODate))});
  return out;
}

// The admission's verified results with their sections' names and normal
// values, grouped by section and, within it, by exam, each exam's results
// in the order they came.
db::Recordset labResultNormalValues(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT IFNULL(s.SectionName, l.SectionID) AS Section, l.ExamName AS Exam, "
                                   "l.NormalValues AS NormalValue, l.ResultDate AS Resultdate, l.Result AS result, "
                                   "l.LabExamID AS LabExamID "
                                   "FROM LABORATORY..tbLabResult l "
                                   "LEFT JOIN BUILD_FILE..tbCoLabSection s ON s.SectionCode = l.SectionID "
                                   "WHERE l.IdNum = ? AND %1 "
                                   "ORDER BY IFNULL(s.SectionName, l.SectionID), l.ExamName, l.ResultDate")
                        .arg(QLatin1String(kVerified)),
                    {serverKey(a[0])});
}

}  // namespace

void registerLabTabularProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), {"@IdNum"}, labResultMaxCol);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"), {"@IdNum"},
                      labResultNormalValues);
}

}  // namespace hospitaldb
