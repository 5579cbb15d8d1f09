#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/patients/NewbornRequest.h"

namespace hospitaldb {
namespace {

// An empty weight is stored as NULL: the station may leave the weight out.
db::Value weightValue(const db::Value& v) {
  const QString text = v.toString().trimmed();
  if (text.isEmpty()) return {};
  bool ok = false;
  const double weight = QLocale::c().toDouble(text, &ok);
  if (!ok) throw db::Error(QStringLiteral("Error converting data type varchar to numeric."));
  if (!std::isfinite(weight) || weight <= 0)
    throw db::Error(QStringLiteral("The weight of a newborn must be a number greater than zero."));
  return weight;
}

// The highest sequence of the month among the admissions and requests
// already numbered, by the other departments' programs too.
qint64 highestAdmissionNumber(db::Connection& conn, const QString& prefix) {
  const db::Recordset rs =
      conn.query(QStringLiteral("SELECT IdNum FROM PATIENT_DATA..tbPatient WHERE IdNum LIKE ?1 || '%' "
                                "UNION SELECT IDNum FROM STATION..tbNewBornRegistration WHERE IDNum LIKE ?1 || '%'"),
                 {prefix});
  qint64 last = 0;
  for (const db::Row r : rs) {
    bool ok = false;
    const qint64 n = r[0].toString().mid(prefix.size()).toLongLong(&ok);
    if (ok && n > last) last = n;
  }
  return last;
}

// Admission numbers run per month: yyMM and a sequence of at least three
// digits. The month's counter row is advanced and read in one statement, so
// two workstations saving at once never take the same number; it never
// falls behind a number another program has given.
QString nextAdmissionNumber(db::Connection& conn) {
  const QString prefix = conn.clock().now().toString(QStringLiteral("yyMM"));
  const qint64 highest = highestAdmissionNumber(conn, prefix);
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseAdmissionCounter (Prefix, LastNumber) VALUES (?, 0) "
                              "ON CONFLICT (Prefix) DO NOTHING"),
               {prefix});
  const qint64 number =
      conn.query(QStringLiteral("UPDATE STATION..tbNurseAdmissionCounter SET LastNumber = CASE WHEN LastNumber >= ?1 "
                                "THEN LastNumber + 1 ELSE ?1 + 1 END WHERE Prefix = ?2 RETURNING LastNumber"),
                 {highest, prefix})
          .at(0, 0)
          .toInt();
  return prefix + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

// The same baby: names and mother compared as the shared server compares
// them (without regard to letter case or trailing blanks), born the same day.
const QString& sameBaby() {
  static const QString sql = sql::sameKey(QStringLiteral("LastName"), QStringLiteral("?1")) + QStringLiteral(" AND ") +
                             sql::sameKey(QStringLiteral("FirstName"), QStringLiteral("?2")) + QStringLiteral(" AND ") +
                             sql::sameKey(QStringLiteral("NameOfMother"), QStringLiteral("?3")) +
                             QStringLiteral(" AND substr(AdmissionDateTime, 1, 10) = ?4");
  return sql;
}

// Stores one pending newborn admission request under a new admission
// number. A request for the same baby (names, mother and birth date) is
// refused here too, inside the caller's transaction, so two workstations
// saving at once cannot both store it.
db::Recordset saveNewBornBaby(db::Connection& conn, const db::Params& values) {
  const NewbornRequest r = newbornRequestOf(values);
  const QDateTime born = db::convertClientDateTime(r.birthDateTime.toString());
  const QString lastName = r.lastName.toString();
  const QString firstName = r.firstName.toString();
  const QString mother = r.nameOfMother.toString();
  const db::Recordset same =
      conn.query(QStringLiteral("SELECT 1 FROM STATION..tbNewBornRegistration WHERE %1 LIMIT 1").arg(sameBaby()),
                 {lastName, firstName, mother, born.date().toString(QStringLiteral("yyyy-MM-dd"))});
  if (!same.empty())
    throw db::Error(
        QStringLiteral("A previous admission request was already sent for %1, %2.").arg(lastName, firstName));

  const QString idNum = nextAdmissionNumber(conn);
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNewBornRegistration (IDNum, AdmissionType, LastName, FirstName, "
                              "MiddleName, Gender, Weight, WeightUnit, AdmissionDateTime, AttendingDr, AdmittingDr, "
                              "ProvisionalDiagnosis, NameOfMother, NameOfFather, EnteredBy, RegistrationType, Height, "
                              "Length, HeadCircumference, MotherIDNum, ChestCircumference, AbdominalCircumference, "
                              "HospPlan, AccountNum, RoomID, Status, DateEntered) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'P', "
                              "GETDATE())"),
               {idNum,
                r.admissionType,
                r.lastName,
                r.firstName,
                r.middleName,
                r.gender,
                weightValue(r.weight),
                r.weightUnit,
                born,
                r.attendingDr,
                r.admittingDr,
                r.provisionalDiagnosis,
                r.nameOfMother,
                r.nameOfFather,
                r.enteredBy,
                r.registrationType,
                r.height,
                r.length,
                r.headCircumference,
                r.motherIdNum,
                r.chestCircumference,
                r.abdominalCircumference,
                r.hospPlan,
                r.accountNum,
                r.roomId});
  db::Recordset result(QStringList{QStringLiteral("IDNum")});
  result.addRow({idNum});
  return result;
}

// The hospital's current (not discharged) patients. Mode 'M' is the mother
// search of newborn registration: the women whose last name starts with
// the key (as typed: % and _ are no wildcards). Columns: hospital number, admission number, name, admission
// date, then the mother's middle name and last name, from which the baby's
// names are taken. Girls under ten (the ward's own newborns among them)
// are no mothers.
db::Recordset getCurrentPatientList(db::Connection& conn, const db::Params& a) {
  const QString mode = serverKey(a[0]).toUpper();
  if (mode != QLatin1String("M")) throw db::Error(QStringLiteral("Unknown patient list mode '%1'.").arg(mode));
  static const QString sql =
      QStringLiteral(
          "SELECT p.HospNum, p.IdNum AS IDNum, @name AS PatientName, p.AdmissionDate, m.MiddleName, "
          "m.LastName "
          "FROM PATIENT_DATA..tbPatient p JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
          "WHERE @inHouse AND m.Sex = 'F' AND @mother "
          "AND (m.BirthDate IS NULL OR m.BirthDate <= ?) "
          // Ordered by expressions: ordered by the name columns themselves,
          // the embedded engine would walk every patient by the names' index
          // rather than sort the few in the house.
          "ORDER BY RTRIM(m.LastName) COLLATE NOCASE, RTRIM(m.FirstName) COLLATE NOCASE, p.AdmissionDate")
          .replace(QStringLiteral("@name"), sql::patientName(QStringLiteral("m")))
          .replace(QStringLiteral("@inHouse"), sql::inHouse(QStringLiteral("p")))
          .replace(QStringLiteral("@mother"), sql::startsWith(QStringLiteral("m.LastName"), QStringLiteral("?")));
  // Looked for among the patients in the house, whatever number of past
  // patients share the name.
  const db::Recordset rs = conn.query(sql, {serverKey(a[1]), conn.clock().now().date().addYears(-10)});
  // The admission date as the list shows it.
  db::Recordset out(rs.FieldNames());
  for (const db::Row r : rs) {
    std::vector<db::Value> row;
    for (int f = 0; f < rs.FieldCount(); ++f) row.push_back(r[f]);
    const QDateTime admitted = r["AdmissionDate"].toDateTime();
    if (admitted.isValid()) row[3] = admitted.toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
    out.addRow(std::move(row));
  }
  return out;
}

}  // namespace

void registerNewbornProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..sp_Save_NewBorn_Baby"), newbornRequestParameters(), saveNewBornBaby);
  registry.addReading(QStringLiteral("STATION..sp_Get_Current_PatientList"), {"@Mode", "@Search"},
                      getCurrentPatientList);
}

}  // namespace hospitaldb
