#include "patients/modNewborn.h"

#include <QLocale>
#include <cmath>
#include <stdexcept>

#include "core/modShared.h"
#include "db/Connection.h"
#include "db/KeyText.h"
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

bool IsShortKey(const QString& key) {
  return key.toUcs4().size() < 3;
}

// The request names searched for a key as typed, anywhere in them, through
// the trigram index (the key has three characters or more), the matches
// then confirmed on the columns themselves, so that the index only narrows
// what the plain search would answer.
db::Recordset RequestsNamed(db::Connection& conn, const QStringList& columns, const QString& key) {
  using hospitaldb::sql::contains;
  QString exact;
  for (const QString& column : columns)
    exact += (exact.isEmpty() ? QString() : QStringLiteral(" OR ")) + contains(column, QStringLiteral("?1"));
  const QString select = QStringLiteral("SELECT * FROM STATION..tbNewBornRegistration ");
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

// A page of the requests whose names (kind N) or mother's name (kind M)
// hold a key of one or two characters: the key is one of their indexed
// pieces, folded as each engine's LIKE folds it.
db::Recordset RequestsByPiece(db::Connection& conn, const QString& kind, const QString& key, const QString& after) {
  const bool server = conn.dialect() == db::Dialect::Postgres;
  // On the server under the column's own collation, so that its index serves.
  const QString piece = server ? QStringLiteral("(") + hospitaldb::sql::foldedKey(QStringLiteral("?")) +
                                     QStringLiteral(" COLLATE \"default\")")
                               : QStringLiteral("?");
  const db::Value folded = server ? db::Value(key) : db::Value(db::foldedKeyText(key));
  // The page's numbers first, then their requests one by one: joined
  // before the page is cut, the server would walk every request in number
  // order to meet the pieces. The page's size is written in, not bound: the
  // server's plan kept for any values would take a bound limit for a tenth
  // of the table.
  const QString page = QStringLiteral(
                           "SELECT r.* FROM (SELECT g.IDNum FROM STATION..tbNewBornNameGrams g "
                           "WHERE g.Kind = ? AND g.Gram = %1%2 ORDER BY g.IDNum DESC LIMIT %3) k "
                           "JOIN STATION..tbNewBornRegistration r ON r.IDNum = k.IDNum ORDER BY k.IDNum DESC")
                           .arg(piece, after.isEmpty() ? QString() : QStringLiteral(" AND g.IDNum < ?"),
                                QString::number(kNewbornRequestPage));
  db::Params values{kind, folded};
  if (!after.isEmpty()) values.push_back(after);
  return conn.query(page, values);
}

}  // namespace

// The names are searched for the key as typed, anywhere in them.
db::Recordset GetNewbornRequests(NewbornRequestList mode, const QString& key) {
  const QString select = QStringLiteral("SELECT * FROM STATION..tbNewBornRegistration ");
  db::Connection& conn = sqlConnection();
  switch (mode) {
    case NewbornRequestList::kByName:
      if (IsShortKey(key)) return GetNewbornRequestPage(mode, key, QString());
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
  if (IsShortKey(key)) return GetNewbornRequestPage(mode, key, QString());
  return RequestsNamed(conn, {QStringLiteral("NameOfMother")}, key);
}

bool IsNewbornRequestListPaged(NewbornRequestList mode, const QString& key) {
  return (mode == NewbornRequestList::kByName || mode == NewbornRequestList::kByMother) && IsShortKey(key);
}

db::Recordset GetNewbornRequestPage(NewbornRequestList mode, const QString& key, const QString& afterIdNum) {
  return RequestsByPiece(sqlConnection(),
                         mode == NewbornRequestList::kByMother ? QStringLiteral("M") : QStringLiteral("N"), key,
                         afterIdNum);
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
