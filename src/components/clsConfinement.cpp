#include "components/clsConfinement.h"

#include <QLocale>

#include "db/Connection.h"

namespace {

// The server writes "no date" as its zero date in older rows; NULL, empty
// text and the zero dates all show as blank.
QString dateTimeText(const db::Value& stored) {
  const QDateTime dt = stored.toDateTime();
  if (!dt.isValid()) return QString();
  const QDate d = dt.date();
  if (dt.time() == QTime(0, 0) && (d == QDate(1900, 1, 1) || d == QDate(1899, 12, 30))) return QString();
  return QLocale::c().toString(dt, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

// Admissions and visits share the patient's hospital number; each table
// finds them through its index on it.
const char* const kConfinements =
    "SELECT IdNum, AdmissionDate, DischargeDate, RoomID FROM ("
    "SELECT IdNum, AdmissionDate, DischargeDate, RoomID FROM PATIENT_DATA..tbPatient WHERE HospNum = ?1 "
    "UNION ALL "
    "SELECT IdNum, AdmissionDate, DischargeDate, RoomID FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?1) c ";

}  // namespace

db::Recordset clsConfinement::GetConfinementPeriod(db::Connection& connection, const QString& hospitalNumber,
                                                   const QDateTime& admissionDate) {
  QString sql = QLatin1String(kConfinements);
  db::Params params{hospitalNumber.trimmed()};
  if (admissionDate.isValid()) {
    sql += QStringLiteral("WHERE AdmissionDate <= ?2 ");
    params.push_back(admissionDate);
  }
  sql += QStringLiteral("ORDER BY AdmissionDate DESC, IdNum DESC");
  const db::Recordset rows = connection.query(sql, params);

  db::Recordset list({QStringLiteral("Admision No."), QStringLiteral("Admision Date/Time"),
                      QStringLiteral("Discharged Date/Time"), QStringLiteral("Room")});
  for (const db::Row r : rows)
    list.addRow({r["IdNum"], dateTimeText(r["AdmissionDate"]), dateTimeText(r["DischargeDate"]), r["RoomID"]});
  return list;
}
