#include "patients/modNewborn.h"

#include <QLocale>
#include <cmath>
#include <stdexcept>

#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/NameSearch.h"
#include "hospitaldb/SqlFragments.h"

namespace {

bool IsKilogramSite(const QString& clientName) {
  return clientName == QLatin1String(codes::site::kZUV);
}

}  // namespace

double GramsPerWeightUnit(const QString& clientName) {
  return IsKilogramSite(clientName) ? 1000.0 : 453.5924;
}

double WeightNumber(const QString& text) {
  bool ok = false;
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok) throw std::invalid_argument("The weight \"" + text.toStdString() + "\" is not a number.");
  return value;
}

bool IsPossibleWeight(const QString& text) {
  bool ok = false;
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  // It is sent rounded to two decimals: what rounds to nothing is none.
  return ok && std::isfinite(value) && value > 0 && RoundHalfEven(value, 2) > 0;
}

WeightBoxes ConvertWeight(const WeightBoxes& boxes, const QString& clientName) {
  const double factor = GramsPerWeightUnit(clientName);
  if (!boxes.lbs.isEmpty()) return {QString(), ShortNumber(RoundHalfEven(WeightNumber(boxes.lbs) * factor, 2))};
  if (!boxes.gms.isEmpty()) return {ShortNumber(RoundHalfEven(WeightNumber(boxes.gms) / factor, 2)), QString()};
  return boxes;
}

NewbornWeight WeightToSend(const WeightBoxes& boxes, const QString& clientName) {
  if (!boxes.lbs.isEmpty())
    return {ShortNumber(RoundHalfEven(WeightNumber(boxes.lbs), 2)),
            IsKilogramSite(clientName) ? QStringLiteral("kg") : QStringLiteral("lb")};
  if (!boxes.gms.isEmpty()) return {ShortNumber(RoundHalfEven(WeightNumber(boxes.gms), 2)), QStringLiteral("g")};
  return {};
}

std::optional<bool> GetBirthdayServerTimeSetting() {
  const db::Recordset rs =
      sqlConnection().query(QStringLiteral("Select isBdayServerDateTime from Station..tbNursing_settings"));
  if (rs.empty()) return std::nullopt;
  return rs.at(0, 0).toBool();
}

QString GetMotherAccount(const QString& idNum) {
  return sqlConnection()
      .query(QStringLiteral("SELECT AccountNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {idNum.trimmed()})
      .firstValue(QStringLiteral("AccountNum"))
      .toString();
}

QString GetMotherHospPlan(const QString& idNum) {
  return sqlConnection()
      .query(QStringLiteral("SELECT HospPlan FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {idNum.trimmed()})
      .firstValue(QStringLiteral("HospPlan"))
      .toString()
      .trimmed();
}

std::optional<DoctorOfRecord> GetMotherAttendingDoctorOf(const QString& idNum) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT P.AttendingDr1 AS DRCode, D.Lastname || ', ' || D.FirstName AS DRName "
                     "FROM PATIENT_DATA..tbPatient P "
                     "LEFT OUTER JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = P.AttendingDr1 "
                     "WHERE P.IDNum = ?"),
      {idNum.trimmed()});
  if (rs.empty()) return std::nullopt;
  return DoctorOfRecord{rs.at(0, QStringLiteral("DRCode")).toString(), rs.at(0, QStringLiteral("DRName")).toString()};
}

QString AdmissionTypeSearchQuery() {
  return QStringLiteral("Patient_Data..sp_Adm_SearchAdmissionType ##");
}

// The names and the day as the unique index of the requests holds them,
// so that the check is one probe of it however many babies of the same
// names the hospital has had.
bool IsDuplicateRequest(const QString& lastName, const QString& firstName, const QString& motherName,
                        const QDate& birthDate) {
  return !sqlConnection()
              .query(
                  QStringLiteral("SELECT 1 FROM STATION..tbNewBornRegistration "
                                 "WHERE RTRIM(LastName) = RTRIM(?) COLLATE NOCASE "
                                 "AND RTRIM(FirstName) = RTRIM(?) COLLATE NOCASE "
                                 "AND RTRIM(NameOfMother) = RTRIM(?) COLLATE NOCASE "
                                 "AND substr(AdmissionDateTime, 1, 10) = ? "
                                 "AND AdmissionDateTime >= ? AND AdmissionDateTime < ? LIMIT 1"),
                  {lastName, firstName, motherName, birthDate.toString(Qt::ISODate), birthDate, birthDate.addDays(1)})
              .empty();
}

void SaveNewbornRequest(const hospitaldb::NewbornRequest& request) {
  sqlConnection().call(QStringLiteral("Station..sp_Save_NewBorn_Baby"), hospitaldb::newbornRequestValues(request));
}

namespace {

// The request names searched for a key as typed, anywhere in them: through
// the trigram index when the key has a trigram (three characters or more),
// the matches then confirmed on the columns themselves, so that the index
// only narrows what the plain search would answer. A shorter key has no
// trigram to look up and reads every request, as the plain search does.
db::Recordset RequestsNamed(db::Connection& conn, const QStringList& columns, const QString& key) {
  using hospitaldb::sql::contains;
  QString exact;
  for (const QString& column : columns)
    exact += (exact.isEmpty() ? QString() : QStringLiteral(" OR ")) + contains(column, QStringLiteral("?1"));
  const QString select = QStringLiteral("SELECT * FROM STATION..tbNewBornRegistration ");
  if (key.toUcs4().size() < 3) return conn.query(select + QStringLiteral("WHERE ") + exact, {key});
  if (conn.dialect() == db::Dialect::Postgres)
    return conn.query(
        select + QStringLiteral("WHERE ") +
            contains(hospitaldb::sql::foldedNames(columns), hospitaldb::sql::foldedKey(QStringLiteral("?1"))) +
            QStringLiteral(" AND (") + exact + QStringLiteral(")"),
        {key});
  // The key as one quoted phrase of the columns searched: its own quotes
  // doubled, so that no character of it is an operator of the search.
  QString phrase = key;
  phrase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  const QString match =
      QStringLiteral("{") + columns.join(QLatin1Char(' ')) + QStringLiteral("} : \"") + phrase + QLatin1Char('"');
  return conn.query(select +
                        QStringLiteral("WHERE rowid IN (SELECT rowid FROM STATION..tbNewBornNameSearch "
                                       "WHERE tbNewBornNameSearch MATCH ?2) AND (") +
                        exact + QStringLiteral(")"),
                    {key, match});
}

}  // namespace

// The names are searched for the key as typed, anywhere in them.
db::Recordset GetNewbornRequests(NewbornRequestList mode, const QString& key) {
  const QString select = QStringLiteral("SELECT * FROM STATION..tbNewBornRegistration ");
  db::Connection& conn = sqlConnection();
  switch (mode) {
    case NewbornRequestList::kByName:
      return RequestsNamed(
          conn, {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName")}, key);
    // The days of the server's clock.
    case NewbornRequestList::kToday:
      return conn.query(select + QStringLiteral("WHERE AdmissionDateTime >= ?"), {conn.clock().now().date()});
    // A day as a range of the stored texts, so that the date's index serves;
    // listed in the order of their numbers, as the table keeps them.
    case NewbornRequestList::kYesterday:
      return conn.query(
          select + QStringLiteral("WHERE AdmissionDateTime >= ? AND AdmissionDateTime < ? ORDER BY IDNum"),
          {conn.clock().now().date().addDays(-1), conn.clock().now().date()});
    case NewbornRequestList::kByDate: {
      const QDate day = QDate::fromString(key.trimmed(), Qt::ISODate);
      if (!day.isValid()) return conn.query(select + QStringLiteral("LIMIT 0"));
      return conn.query(
          select + QStringLiteral("WHERE AdmissionDateTime >= ? AND AdmissionDateTime < ? ORDER BY IDNum"),
          {day, day.addDays(1)});
    }
    case NewbornRequestList::kByMother:
      break;
  }
  // By the mother's name.
  return RequestsNamed(conn, {QStringLiteral("NameOfMother")}, key);
}

int MarkNewbornRequestRevoked(const QString& idNum) {
  return sqlConnection().execute(QStringLiteral("UPDATE STATION..tbNewBornRegistration SET Status = 'R' "
                                                "WHERE IDNum = ? AND IFNULL(Status, '') NOT IN ('R', 'Y')"),
                                 {idNum});
}

QString GetNewbornRequestStatus(const QString& idNum) {
  return sqlConnection()
      .query(QStringLiteral("SELECT Status FROM STATION..tbNewBornRegistration WHERE IDNum = ?"), {idNum})
      .firstValue(QStringLiteral("Status"))
      .toString();
}

db::Recordset GetMotherList(const QString& lastName) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Get_Current_PatientList"), {QStringLiteral("M"), lastName});
}
