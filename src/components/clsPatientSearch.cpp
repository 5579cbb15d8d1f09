/*
 * Loads a patient's master record, an admission or out-patient visit, and a room, each from one
 * statement with its lookup tables joined in. clsPatientSearch holds one of each record and hands
 * a single connection pointer to all of them in InitConnection; any read that reaches
 * connectionOrThrow before a connection is set throws db::Error. An id ending in B is read from
 * the visit tables and any other id from the admission tables, and each statement finds its field
 * places by name on its first result only. Every admission or visit read then loads that record's
 * patient, with the age worked out at the discharge date.
 */
#include "components/clsPatientSearch.h"

#include <QLocale>
#include <array>

#include "components/frmCodeSearch.h"
#include "db/Connection.h"
#include "hospitaldb/AgeText.h"
#include "hospitaldb/SqlFragments.h"

namespace {

db::Connection& connectionOrThrow(db::Connection* conn) {
  // A null connection raises db::Error with a message here, so no read ever dereferences a null
  // pointer.
  if (!conn) throw db::Error(QStringLiteral("The patient search component has no connection."));
  return *conn;
}

// The shared server writes "no date" as its zero date rather than NULL in
// older rows; NULL, empty text and the zero dates all mean "not set".
QDateTime dateOf(const db::Value& v) {
  const QDateTime dt = v.toDateTime();
  if (!dt.isValid()) return QDateTime();
  const QDate d = dt.date();
  // For example, 1900-01-01 00:00 gives an invalid QDateTime, but 1900-01-01 08:00 is kept,
  // because only a zero date at exactly midnight means "not set".
  if (dt.time() == QTime(0, 0) && (d == QDate(1900, 1, 1) || d == QDate(1899, 12, 30))) return QDateTime();
  return dt;
}

bool isVisitNumber(const QString& idNum) {
  // The id is trimmed and upper-cased first, so "1234b " also counts as a visit number. Only the
  // last character decides.
  return idNum.trimmed().toUpper().endsWith(QLatin1Char('B'));
}

// A statement's fields by their place, found by name in its first result
// and kept: its SELECT list puts each field at one place whatever rows it
// returns and whichever engine runs it, so a read looks up no name.
template <size_t N>
class FieldPlaces {
 public:
  explicit FieldPlaces(const std::array<const char*, N>& names) : names_(names) {}
  // The places are looked up on the first call and reused on every later one. Each recordset
  // passed in must therefore come from the same statement, with the same SELECT list.
  const std::array<int, N>& in(const db::Recordset& rs) {
    if (!found_) {
      for (size_t i = 0; i < N; ++i) places_[i] = rs.field(QLatin1StringView(names_[i]));
      found_ = true;
    }
    return places_;
  }

 private:
  std::array<const char*, N> names_;
  // These stay zero until the first call to in() fills them.
  std::array<int, N> places_{};
  bool found_ = false;
};

// "LASTNAME, FIRSTNAME MIDDLENAME"; empty when the code names no doctor.
QString completeName(const db::Value& lastName, const db::Value& firstName, const db::Value& middleName) {
  const QString last = lastName.toString().trimmed();
  const QString first = firstName.toString().trimmed();
  if (last.isEmpty() && first.isEmpty()) return QString();
  // With last "L", first "F" and middle "M" this gives "L, F M". With an empty middle name, the
  // trailing space is trimmed away and it gives "L, F".
  return (last + QStringLiteral(", ") + first + QLatin1Char(' ') + middleName.toString().trimmed()).trimmed();
}

clsDoctor doctorOf(const db::Row& r, const QString& prefix) {
  // With the prefix "Dr0", this reads the fields Dr0, Dr0Last, Dr0First and Dr0Middle, which are
  // the names doctorColumns gives doctor 0.
  return clsDoctor{r[prefix].toString().trimmed(),
                   completeName(r[prefix + QStringLiteral("Last")], r[prefix + QStringLiteral("First")],
                                r[prefix + QStringLiteral("Middle")])};
}

// at: the places of the doctor's code and of its last, first and middle names.
clsDoctor doctorAt(const db::Row& r, const int* at) {
  // at[0] is the doctor's code and at[1..3] are the last, first and middle names, in the order
  // that completeName takes them.
  return clsDoctor{r[at[0]].toString().trimmed(), completeName(r[at[1]], r[at[2]], r[at[3]])};
}

std::optional<bool> flagOf(const db::Value& v) {
  // Returns nullopt for a null value, so a flag that was never recorded stays distinct from a
  // stored false.
  if (v.isNull()) return std::nullopt;
  return v.toBool();
}

QDateTime parseDischargeDate(const QString& text) {
  return db::convertClientDateTime(text);
}

// One admission with everything the callers read of it, in one statement;
// the visit table fills the same columns.
struct AdmissionSource {
  // table is the main table, history is the table of diagnoses and complaints, doctors are the
  // four doctor columns (or expressions), and howAdmitted is the admission-source expression.
  const char* table;
  const char* history;
  const char* doctors[4];
  const char* howAdmitted;
};
const AdmissionSource kAdmissions{"tbPatient",
                                  "tbPatientHistory",
                                  {"A.AttendingDr1", "A.AttendingDr2", "A.AdmittingDr", "A.ReferringDr"},
                                  "A.HowAdmittedID"};
// Visits put the literal NULL in place of the fourth doctor and the admission source. Their SELECT
// therefore keeps the same columns in the same places as an admission's, and those fields come
// back null.
const AdmissionSource kVisits{
    "tbOutPatient", "tbOutPatientHistory", {"A.Doctor1", "A.Doctor2", "A.Doctor3", "NULL"}, "NULL"};

QString doctorColumns(int i, const char* column) {
  // For i = 1 and column "A.Doctor2", this gives "A.Doctor2 AS Dr1, D1.LastName AS Dr1Last,
  // D1.FirstName AS Dr1First, D1.MiddleName AS Dr1Middle, ". The trailing comma lets the next
  // column follow it.
  return QStringLiteral(
             "%2 AS Dr%1, D%1.LastName AS Dr%1Last, D%1.FirstName AS Dr%1First, "
             "D%1.MiddleName AS Dr%1Middle, ")
      .arg(i)
      .arg(QLatin1String(column));
}

QString doctorJoin(int i, const char* column) {
  // Each doctor is joined under its own alias, D0 to D3. When the column is the literal NULL, the
  // equality never holds in SQL, so that doctor's name fields come back null.
  return QStringLiteral("LEFT JOIN BUILD_FILE..tbCoDoctor D%1 ON D%1.DoctorID = %2 ").arg(i).arg(QLatin1String(column));
}

QString admissionSql(const AdmissionSource& src) {
  QString doctors, joins;
  // All four doctors are added in order 0 to 3. This is the order kDoctorFields expects, at four
  // fields per doctor.
  for (int i = 0; i < 4; ++i) {
    doctors += doctorColumns(i, src.doctors[i]);
    joins += doctorJoin(i, src.doctors[i]);
  }
  // @doctors sits just before P.IdNum, and the doctors' text ends with ", ", so the column list
  // stays well formed. @how appears twice, once as a column and once in the join, and replace()
  // fills both.
  QString sql = QStringLiteral(
      "SELECT A.IdNum, A.HospNum, A.AdmissionDate, A.DischargeDate, A.BillingDate, A.RoomID, A.AccountNum, "
      "R.RoomClassID, R.RoomRate, R.StationID, S.Station AS StationName, R.AccomodationID, "
      "AC.Description AS Accomodation, C.Company, "
      "H.ADMDiagnosis, H.ChiefComplaint, H.FinalDiagnosis, H.Procedures, H.AdmittingImpression, H.Height, H.Weight, "
      "@how AS HowAdmittedID, HA.Description AS HowAdmitted, @doctors"
      "P.IdNum AS ExtensionIdNum, P.OkeyLab, P.OkeyXray, P.OkeyUltra, P.OkeyPH, P.OkeyCS, P.OkeyCT, P.OkeyPT, "
      "P.OkeyHS, P.OkeyRTS, P.OkeyNU, P.OkeyAU "
      "FROM PATIENT_DATA..@table A "
      "LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = A.RoomID "
      "LEFT JOIN BUILD_FILE..tbCoStation S ON S.StationID = R.StationID "
      "LEFT JOIN BUILD_FILE..tbCoAccomodation AC ON AC.AccomodationID = R.AccomodationID "
      "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = A.AccountNum "
      "LEFT JOIN PATIENT_DATA..@history H ON H.IdNum = A.IdNum "
      "LEFT JOIN BUILD_FILE..tbCoHowAdmitted HA ON HA.HowAdmittedID = @how "
      "@joins"
      "LEFT JOIN PATIENT_DATA..tbPatient2 P ON P.IdNum = A.IdNum "
      "WHERE A.IdNum = ?");
  sql.replace(QStringLiteral("@doctors"), doctors);
  sql.replace(QStringLiteral("@joins"), joins);
  sql.replace(QStringLiteral("@how"), QLatin1String(src.howAdmitted));
  sql.replace(QStringLiteral("@table"), QLatin1String(src.table));
  sql.replace(QStringLiteral("@history"), QLatin1String(src.history));
  return sql;
}

// The fields of admissionSql as clsAdmission::read takes them.
enum AdmissionField {
  kIdNum,
  kHospNum,
  kAdmissionDate,
  kDischargeDate,
  kBillingDate,
  kRoomFields,  // the seven of kRoomFieldNames
  kAccountNum = kRoomFields + 7,
  kCompany,
  kADMDiagnosis,
  kChiefComplaint,
  kFinalDiagnosis,
  kProcedures,
  kAdmittingImpression,
  kHeight,
  kWeight,
  kHowAdmittedID,
  kHowAdmitted,
  kDoctorFields,  // four per doctor: the code, the last, first and middle names
  kExtensionIdNum = kDoctorFields + 16,
  kOkeyFields,  // the eleven flags in clsAdmission's order
  kAdmissionFieldCount = kOkeyFields + 11
};
// The array's size comes from the enum, so any field added to the enum needs its name at the same
// place here.
const std::array<const char*, kAdmissionFieldCount> kAdmissionFieldNames = {"IdNum",
                                                                            "HospNum",
                                                                            "AdmissionDate",
                                                                            "DischargeDate",
                                                                            "BillingDate",
                                                                            "RoomID",
                                                                            "RoomClassID",
                                                                            "RoomRate",
                                                                            "StationID",
                                                                            "StationName",
                                                                            "AccomodationID",
                                                                            "Accomodation",
                                                                            "AccountNum",
                                                                            "Company",
                                                                            "ADMDiagnosis",
                                                                            "ChiefComplaint",
                                                                            "FinalDiagnosis",
                                                                            "Procedures",
                                                                            "AdmittingImpression",
                                                                            "Height",
                                                                            "Weight",
                                                                            "HowAdmittedID",
                                                                            "HowAdmitted",
                                                                            "Dr0",
                                                                            "Dr0Last",
                                                                            "Dr0First",
                                                                            "Dr0Middle",
                                                                            "Dr1",
                                                                            "Dr1Last",
                                                                            "Dr1First",
                                                                            "Dr1Middle",
                                                                            "Dr2",
                                                                            "Dr2Last",
                                                                            "Dr2First",
                                                                            "Dr2Middle",
                                                                            "Dr3",
                                                                            "Dr3Last",
                                                                            "Dr3First",
                                                                            "Dr3Middle",
                                                                            "ExtensionIdNum",
                                                                            "OkeyLab",
                                                                            "OkeyXray",
                                                                            "OkeyUltra",
                                                                            "OkeyPH",
                                                                            "OkeyCS",
                                                                            "OkeyCT",
                                                                            "OkeyPT",
                                                                            "OkeyHS",
                                                                            "OkeyRTS",
                                                                            "OkeyNU",
                                                                            "OkeyAU"};

// Each source keeps its own FieldPlaces, because admission results and visit results are looked up
// separately.
struct AdmissionStatement {
  explicit AdmissionStatement(const AdmissionSource& src) : sql(admissionSql(src)), places(kAdmissionFieldNames) {}
  QString sql;
  FieldPlaces<kAdmissionFieldCount> places;
};

// Both statements are function-local statics, built on the first call and shared by every
// clsAdmission after that.
AdmissionStatement& admissionStatementFor(const QString& idNum) {
  static AdmissionStatement admissions(kAdmissions);
  static AdmissionStatement visits(kVisits);
  return isVisitNumber(idNum) ? visits : admissions;
}

const char* const kPatientSql =
    "SELECT M.HospNum, M.LastName, M.FirstName, M.MiddleName, M.Sex, M.BirthDate, M.BloodType, M.BirthPlace, "
    "M.CivilStatus, CS.Description AS CivilStatusName, M.NationalityID, N.Description AS Nationality, "
    "M.ReligionID, RL.Description AS Religion, M.SpouseName, M.FatherName, M.MotherName, M.Address, M.HouseStreet, "
    "M.Barangay, M.Town, M.Province, M.AccountNum, C.Company "
    "FROM PATIENT_DATA..tbMaster M "
    "LEFT JOIN BUILD_FILE..tbCoCivilStatus CS ON CS.CivilStatusID = M.CivilStatus "
    "LEFT JOIN BUILD_FILE..tbCoNationality N ON N.NationalityID = M.NationalityID "
    "LEFT JOIN BUILD_FILE..tbCoReligion RL ON RL.ReligionID = M.ReligionID "
    "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = M.AccountNum "
    "WHERE M.HospNum = ?";
// This order must match kPatientFieldNames and the SELECT list of kPatientSql.
enum PatientField {
  kPatientHospNum,
  kLastName,
  kFirstName,
  kMiddleName,
  kSex,
  kBirthDate,
  kBloodType,
  kBirthPlace,
  kCivilStatus,
  kCivilStatusName,
  kNationalityID,
  kNationality,
  kReligionID,
  kReligion,
  kSpouseName,
  kFatherName,
  kMotherName,
  kAddress,
  kHouseStreet,
  kBarangay,
  kTown,
  kProvince,
  kPatientAccountNum,
  kPatientCompany,
  kPatientFieldCount
};
const std::array<const char*, kPatientFieldCount> kPatientFieldNames = {
    "HospNum",     "LastName",   "FirstName",   "MiddleName",      "Sex",           "BirthDate",
    "BloodType",   "BirthPlace", "CivilStatus", "CivilStatusName", "NationalityID", "Nationality",
    "ReligionID",  "Religion",   "SpouseName",  "FatherName",      "MotherName",    "Address",
    "HouseStreet", "Barangay",   "Town",        "Province",        "AccountNum",    "Company"};

const char* const kRoomSql =
    "SELECT R.RoomID, R.RoomClassID, R.RoomRate, R.StationID, S.Station AS StationName, R.AccomodationID, "
    "AC.Description AS Accomodation "
    "FROM BUILD_FILE..tbCoRoom R "
    "LEFT JOIN BUILD_FILE..tbCoStation S ON S.StationID = R.StationID "
    "LEFT JOIN BUILD_FILE..tbCoAccomodation AC ON AC.AccomodationID = R.AccomodationID "
    "WHERE R.RoomID = ?";

// This order is the same as kRoomSql's columns and the seven room columns in admissionSql. That
// lets roomOf read a room from either result.
const std::array<const char*, 7> kRoomFieldNames = {"RoomID",      "RoomClassID",    "RoomRate",    "StationID",
                                                    "StationName", "AccomodationID", "Accomodation"};

// at: the places of the fields of kRoomFieldNames, in its order.
clsRoom roomOf(const db::Row& r, const int* at) {
  clsRoom room;
  room.RoomID = r[at[0]].toString();
  room.RoomClassID = r[at[1]].toString();
  room.RoomRate = r[at[2]].toDouble();
  room.Station = {r[at[3]].toString(), r[at[4]].toString()};
  room.Accomodation = {r[at[5]].toString(), r[at[6]].toString()};
  return room;
}

}  // namespace

// ---- patient master -------------------------------------------------------

bool clsPatient::LoadPatient(const QString& hospitalNumber) {
  // Passing an invalid ageAt makes read work out the age as of the connection clock's current
  // time.
  return read(hospitalNumber.trimmed(), QDateTime());
}

void clsPatient::Refresh() {
  // read returns false before it assigns anything, so a failed refresh leaves every field as it
  // was.
  if (!HospitalNumber.isEmpty()) read(HospitalNumber, QDateTime());
}

bool clsPatient::read(const QString& hospitalNumber, const QDateTime& ageAt) {
  // An empty number returns false before the connection is checked, so this case throws nothing.
  if (hospitalNumber.isEmpty()) return false;
  db::Connection& conn = connectionOrThrow(conn_);
  static const QString sql = QLatin1String(kPatientSql);
  // These statics are shared by every clsPatient, which is safe because every read runs the same
  // kPatientSql.
  static FieldPlaces<kPatientFieldCount> places(kPatientFieldNames);
  const db::Recordset rs = conn.query(sql, {hospitalNumber});
  if (rs.empty()) return false;
  const std::array<int, kPatientFieldCount>& at = places.in(rs);
  const db::Row r = rs.first();
  HospitalNumber = r[at[kPatientHospNum]].toString();
  Lastname = r[at[kLastName]].toString();
  FirstName = r[at[kFirstName]].toString();
  MiddleName = r[at[kMiddleName]].toString();
  Sex = r[at[kSex]].toString();
  BirthDate = r[at[kBirthDate]].toDateTime();
  BloodType = r[at[kBloodType]].toString();
  BirthPlace = r[at[kBirthPlace]].toString();
  // The age is taken at ageAt when it is valid; clsAdmission and clsOutPatient pass the discharge
  // date here. Otherwise it is taken at the connection clock's current date.
  Age = hospitaldb::ageText(BirthDate.date(), (ageAt.isValid() ? ageAt : conn.clock().now()).date());
  CivilStatus = {r[at[kCivilStatus]].toString(), r[at[kCivilStatusName]].toString()};
  Nationality = {r[at[kNationalityID]].toString(), r[at[kNationality]].toString()};
  Religion = {r[at[kReligionID]].toString(), r[at[kReligion]].toString()};
  Spouse.SpouseName = r[at[kSpouseName]].toString();
  Father.FatherName = r[at[kFatherName]].toString();
  Mother.MotherName = r[at[kMotherName]].toString();
  Address.HouseStreet = r[at[kHouseStreet]].toString();
  Address.Barangay = r[at[kBarangay]].toString();
  Address.Town = r[at[kTown]].toString();
  Address.Province = r[at[kProvince]].toString();
  Address.CompleteAddress = r[at[kAddress]].toString().trimmed();
  // The full address is built only when the stored Address is blank. Given house "H", barangay "",
  // town "T" and province "P", the blank part is skipped and the result is "H, T, P".
  if (Address.CompleteAddress.isEmpty()) {
    QStringList parts;
    for (const QString& p : {Address.HouseStreet, Address.Barangay, Address.Town, Address.Province})
      if (!p.trimmed().isEmpty()) parts.append(p.trimmed());
    Address.CompleteAddress = parts.join(QStringLiteral(", "));
  }
  Account = {r[at[kPatientAccountNum]].toString(), r[at[kPatientCompany]].toString()};
  return true;
}

// ---- admission ------------------------------------------------------------

void clsAdmission::clearFound() {
  // Only the billing date is cleared here. Every other admission field keeps its last value.
  billingDate_ = QDateTime();
}

void clsAdmission::Refresh() {
  // The billing date is cleared when no id is held, or when the row can no longer be found.
  if (idNum_.isEmpty() || !read(idNum_)) clearFound();
}

bool clsAdmission::read(const QString& idNum) {
  // The id's trailing B picks the visit statement; any other id picks the admission statement.
  AdmissionStatement& statement = admissionStatementFor(idNum);
  const db::Recordset rs = connectionOrThrow(conn_).query(statement.sql, {idNum});
  if (rs.empty()) return false;
  const std::array<int, kAdmissionFieldCount>& at = statement.places.in(rs);
  const db::Row r = rs.first();
  idNum_ = r[at[kIdNum]].toString();
  hospNum_ = r[at[kHospNum]].toString();
  admissionDate_ = dateOf(r[at[kAdmissionDate]]);
  dischargeDate_ = dateOf(r[at[kDischargeDate]]);
  billingDate_ = dateOf(r[at[kBillingDate]]);
  room_ = roomOf(r, &at[kRoomFields]);
  account_ = {r[at[kAccountNum]].toString(), r[at[kCompany]].toString()};
  history_ = {
      r[at[kADMDiagnosis]].toString(), r[at[kChiefComplaint]].toString(),      r[at[kFinalDiagnosis]].toString(),
      r[at[kProcedures]].toString(),   r[at[kAdmittingImpression]].toString(), r[at[kHeight]].toString(),
      r[at[kWeight]].toString()};
  // Doctor i's four fields start at kDoctorFields + 4*i. For example, i = 2 starts at 31, the
  // place of Dr2.
  for (int i = 0; i < 4; ++i) doctors_[i] = doctorAt(r, &at[size_t(kDoctorFields + 4 * i)]);
  howAdmitted_ = {r[at[kHowAdmittedID]].toString(), r[at[kHowAdmitted]].toString()};
  // ExtensionIdNum is null only when tbPatient2 has no row for this id. In that case all eleven
  // flags become nullopt; otherwise each flag is nullopt only when its own value is null.
  const bool hasExtension = !r[at[kExtensionIdNum]].isNull();
  for (int i = 0; i < 11; ++i) okey_[i] = hasExtension ? flagOf(r[at[size_t(kOkeyFields + i)]]) : std::nullopt;
  patient_.conn_ = conn_;
  // A failed patient read resets patient_ to a fresh clsPatient, which also clears its connection.
  // That is why the connection is set again on the next line.
  if (!patient_.read(hospNum_, dischargeDate_)) patient_ = clsPatient{};
  patient_.conn_ = conn_;
  return true;
}

bool clsAdmission::DischargePatient(const QString& idNumber, const QString& dischargeDate, const QString& resultCode,
                                    const QString& dispositionCode, const QString& userId, const QString& room,
                                    const QString& attendingDoctor) {
  const QString idNum = idNumber.trimmed();
  // The discharge text is converted by db::convertClientDateTime before it is bound.
  const QDateTime when = parseDischargeDate(dischargeDate);
  const bool visit = isVisitNumber(idNum);
  // Only a row that is not yet discharged is updated, meaning its DischargeDate is null, blank or
  // a zero date. A blank room or doctor argument keeps the stored value: for example, room "  "
  // trims to '', NULLIF turns that into NULL, and COALESCE then falls back to RoomID.
  QString sql = QStringLiteral(
      "UPDATE PATIENT_DATA..@table SET DischargeDate = ?, ResultID = ?, DispositionID = ?, DischargedBy = ?, "
      "RoomID = COALESCE(NULLIF(TRIM(?), ''), RoomID), @doctor = COALESCE(NULLIF(TRIM(?), ''), @doctor) "
      "WHERE IdNum = ? AND (IFNULL(TRIM(DischargeDate), '') = '' "
      "OR substr(DischargeDate, 1, 10) IN ('1900-01-01', '1899-12-30'))");
  sql.replace(QStringLiteral("@table"), QLatin1String(visit ? kVisits.table : kAdmissions.table));
  // Visits store their first doctor in Doctor1; admissions store it in AttendingDr1.
  sql.replace(QStringLiteral("@doctor"), visit ? QStringLiteral("Doctor1") : QStringLiteral("AttendingDr1"));
  // The changed-row count is 0 when the id is unknown or the patient is already discharged. The
  // method reports success only when exactly one row changed.
  const int changed = connectionOrThrow(conn_).execute(
      sql, {when, resultCode.trimmed(), dispositionCode.trimmed(), userId.trimmed(), room, attendingDoctor, idNum});
  // The held admission is reread only when it is the one just discharged, with the ids compared
  // without regard to case.
  if (changed == 1 && idNum.compare(idNum_, Qt::CaseInsensitive) == 0) Refresh();
  return changed == 1;
}

// ---- out-patient visit ------------------------------------------------------

bool clsOutPatient::OpenOutPatient(const QString& idNumber, const QString& hospitalNumber) {
  return read(idNumber.trimmed(), hospitalNumber.trimmed());
}

void clsOutPatient::Refresh() {
  if (!idNum_.isEmpty()) read(idNum_, hospNum_);
}

bool clsOutPatient::read(const QString& first, const QString& second) {
  // The WHERE clause accepts the two numbers in either order, so a caller may pass the id and the
  // hospital number either way round. An empty value in either argument returns false at once.
  if (first.isEmpty() || second.isEmpty()) return false;
  db::Connection& conn = connectionOrThrow(conn_);
  QString doctors, joins;
  // Only the first three of kVisits' doctor columns are used, because the fourth is the literal
  // NULL.
  for (int i = 0; i < 3; ++i) {
    doctors += doctorColumns(i, kVisits.doctors[i]);
    joins += doctorJoin(i, kVisits.doctors[i]);
  }
  // The doctors' columns come first in the SELECT list. Their joins follow the history join, and
  // the trailing space in %2 keeps them apart from WHERE.
  const db::Recordset rs = conn.query(
      QStringLiteral("SELECT %1A.IdNum, A.HospNum, A.AdmissionDate, A.DischargeDate, A.BillingDate, A.AccountNum, "
                     "C.Company, H.ChiefComplaint, H.FinalDiagnosis "
                     "FROM PATIENT_DATA..tbOutPatient A "
                     "LEFT JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = A.AccountNum "
                     "LEFT JOIN PATIENT_DATA..tbOutPatientHistory H ON H.IdNum = A.IdNum %2"
                     "WHERE (A.IdNum = ?1 AND A.HospNum = ?2) OR (A.IdNum = ?2 AND A.HospNum = ?1)")
          .arg(doctors, joins),
      {first, second});
  if (rs.empty()) return false;
  const db::Row r = rs.first();
  // Fields are read by name here, without cached places, because this statement is built on every
  // call.
  idNum_ = r["IdNum"].toString();
  hospNum_ = r["HospNum"].toString();
  admissionDate_ = dateOf(r["AdmissionDate"]);
  dischargeDate_ = dateOf(r["DischargeDate"]);
  billingDate_ = dateOf(r["BillingDate"]);
  account_ = {r["AccountNum"].toString(), r["Company"].toString()};
  for (int i = 0; i < 3; ++i) doctors_[i] = doctorOf(r, QStringLiteral("Dr%1").arg(i));
  history_ = {r["ChiefComplaint"].toString(), {QString(), r["FinalDiagnosis"].toString()}};
  patient_.conn_ = conn_;
  if (!patient_.read(hospNum_, dischargeDate_)) patient_ = clsPatient{};
  patient_.conn_ = conn_;
  return true;
}

// ---- the component ------------------------------------------------------------

bool clsPatientSearch::InitConnection(db::Connection* connection, const QString& serverName) {
  // Every record held is reset and given the same connection, including the nested patients inside
  // the admission and the out-patient visit. The pointer is stored even when it is null; in that
  // case the method returns false.
  conn_ = connection;
  serverName_ = serverName;
  patient_ = clsPatient{};
  patient_.conn_ = connection;
  admission_ = clsAdmission{};
  admission_.conn_ = connection;
  admission_.patient_.conn_ = connection;
  room_ = clsRoom{};
  patientClass_ = clsPatientClass{};
  patientClass_.clsOutPatient.conn_ = connection;
  patientClass_.clsOutPatient.patient_.conn_ = connection;
  return conn_ != nullptr;
}

bool clsPatientSearch::ValidatePatient(const QString& hospitalNumber) {
  // This throws for a missing connection first. Without it, LoadPatient would return false for a
  // blank number without ever checking the connection.
  connectionOrThrow(conn_);
  return patient_.LoadPatient(hospitalNumber);
}

bool clsPatientSearch::ValidatePatient(const QString& first, const QString& second, const QString& third) {
  db::Connection& conn = connectionOrThrow(conn_);
  const QString last = first.trimmed(), given = second.trimmed(), middle = third.trimmed();
  if (last.isEmpty()) return false;
  // When only the first argument is given, it is first tried as a hospital number. For example,
  // ("123", "", "") loads patient 123 if that patient exists, and otherwise searches for a last
  // name of 123.
  if (given.isEmpty() && middle.isEmpty() && patient_.LoadPatient(last)) return true;
  // A blank first or middle name matches any value, through the ?2 = '' and ?3 = '' tests. When
  // several patients match, the one with the lowest HospNum is taken.
  const db::Value hospNum =
      // The name columns compare as keys (no trailing blanks, no letter
      // case), so the last name finds its rows through the names' index.
      conn.query(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName = ?1 "
                                "AND (?2 = '' OR FirstName = ?2) AND (?3 = '' OR MiddleName = ?3) "
                                "ORDER BY HospNum LIMIT 1"),
                 {last, given, middle})
          .firstValue(QStringLiteral("HospNum"));
  // A null HospNum is treated as no match, so no patient is loaded.
  return !hospNum.isNull() && patient_.LoadPatient(hospNum.toString());
}

bool clsPatientSearch::ValidateAdmission(const QString& idNumber) {
  connectionOrThrow(conn_);
  const QString idNum = idNumber.trimmed();
  return !idNum.isEmpty() && admission_.read(idNum);
}

namespace {

// The hospital's rooms by their code's start, for the picker a blank room
// code opens.
db::Recordset roomsStartingWith(db::Connection& conn, const QString& text) {
  // The picker's Code column is the room id. Station falls back to the StationID code when no
  // station row matches. The trimmed text is bound into the hospitaldb::sql::startsWith fragment
  // on RoomID.
  return conn.query(QStringLiteral("SELECT R.RoomID AS Code, R.RoomID, IFNULL(S.Station, R.StationID) AS Station, "
                                   "R.RoomRate FROM BUILD_FILE..tbCoRoom R "
                                   "LEFT JOIN BUILD_FILE..tbCoStation S ON S.StationID = R.StationID WHERE ") +
                        hospitaldb::sql::startsWith(QStringLiteral("R.RoomID"), QStringLiteral("?")) +
                        QStringLiteral(" ORDER BY R.RoomID"),
                    {text.trimmed()});
}

}  // namespace

bool clsPatientSearch::ValidateRoom(const QString& roomCode) {
  db::Connection& conn = connectionOrThrow(conn_);
  QString code = roomCode.trimmed();
  // A blank code opens the room picker, which starts with the rows returned for empty text.
  if (code.isEmpty()) {
    const auto search = [&conn](const QString& text) { return roomsStartingWith(conn, text); };
    const std::optional<frmCodeSearch::Pick> pick =
        frmCodeSearch::ask(QStringLiteral("Rooms"),
                           {{QStringLiteral("RoomID"), QStringLiteral("Room"), 1200},
                            {QStringLiteral("Station"), QStringLiteral("Station"), 2600},
                            {QStringLiteral("RoomRate"), QStringLiteral("Rate"), 1200}},
                           search, QString(), search(QString()));
    // A cancelled pick, or a row outside the picked records, returns false and leaves room_
    // unchanged.
    if (!pick || pick->row < 0 || pick->row >= pick->records.RecordCount()) return false;
    code = pick->records.at(pick->row, QStringLiteral("RoomID")).toString().trimmed();
    if (code.isEmpty()) return false;
  }
  static const QString sql = QLatin1String(kRoomSql);
  static FieldPlaces<7> places(kRoomFieldNames);
  const db::Recordset rs = conn.query(sql, {code});
  // room_ is replaced only when the room exists. For an unknown code, the previous room stays.
  if (rs.empty()) return false;
  room_ = roomOf(rs.first(), places.in(rs).data());
  return true;
}
