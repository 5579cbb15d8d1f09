/*
 * Helpers and statements for the patient-record windows, run on the shared connection:
 * precautions, age in years, text and date display, access to the loaded chart, diet, nursing
 * settings and exam results. Most readers give empty text or an empty optional when no row
 * matches. The chart helpers go through LoadedChart and do nothing while no chart is loaded.
 * GetPrecautions is the only function here that catches a database error. Every other function
 * lets the error reach its caller. Precautions and settings have separate update and insert
 * statements, and the update's row count shows whether a row was there to change.
 */
#include "patients/modPatientRecord.h"

#include <QLineEdit>
#include <QLocale>

#include "core/ChartWindow.h"
#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "ui/Forms.h"
#include "ui/Guard.h"

QString GetPrecautions(const QString& idNum) {
  QString precautions;
  // If ReadPrecautions throws, ui::guarded deals with the error and the assignment never runs, so
  // the caller receives the empty string.
  ui::guarded([&] { precautions = ReadPrecautions(idNum); });
  return precautions;
}

QString ReadPrecautions(const QString& idNum) {
  // The "B" test uses the number as passed, but the query binds it trimmed. So "123B " ends in a
  // space and is looked up in tbpatientHistory.
  const QString sql = IsOutPatientNumber(idNum)
                          ? QStringLiteral("select Precautions from PATIENT_DATA..tbOutpatientHistory Where IDNum = ?")
                          : QStringLiteral("select Precautions from PATIENT_DATA..tbpatientHistory Where IDNum = ?");
  return sqlConnection().query(sql, {idNum.trimmed()}).firstValue(QStringLiteral("Precautions")).toString();
}

bool IsOutPatientNumber(const QString& idNum) {
  return idNum.endsWith(QLatin1Char('B'));
}

int CompletedYears(const QDate& birthDate, const QDate& onDay) {
  // Worked case: birth 2020-02-29, on 2023-02-28. years = 3. 2023 is not a leap year, so the
  // birthday moves to 2023-03-01. The day is earlier than that, so the result is 2. On 2023-03-01
  // the result is 3.
  if (!birthDate.isValid() || !onDay.isValid() || onDay < birthDate) return 0;
  int years = onDay.year() - birthDate.year();
  // Compare month and day; a 29 February birthday counts from 1 March in a
  // common year, when the day itself does not exist.
  const bool leapDay = birthDate.month() == 2 && birthDate.day() == 29;
  // For a 29 February birth in a common year this date is invalid. The next line replaces it
  // before any comparison is made.
  QDate birthday(onDay.year(), birthDate.month(), birthDate.day());
  if (leapDay && !QDate::isLeapYear(onDay.year())) birthday = QDate(onDay.year(), 3, 1);
  if (onDay < birthday) --years;
  return years;
}

QString BacktickApostrophes(const QString& text) {
  QString out = text;
  // The copy leaves the caller's text unchanged, and replace works on the copy in place: "O'Brien"
  // becomes "O`Brien".
  return out.replace(QLatin1Char('\''), QLatin1Char('`'));
}

QString DisplayDateTime(const QString& cellText) {
  const QString text = cellText.trimmed();
  if (text.isEmpty()) return QString();
  // db::parseDateTime is tried first. The fixed forms are tried in order only while no parse has
  // succeeded, and the C locale makes the AM/PM markers independent of the user's locale.
  QDateTime dt = db::parseDateTime(text);
  const QLocale c = QLocale::c();
  for (const char* form : {"MM/dd/yyyy hh:mm:ss AP", "M/d/yyyy h:mm:ss AP", "MM/dd/yyyy hh:mm AP", "MM/dd/yyyy"}) {
    if (dt.isValid()) break;
    dt = c.toDateTime(text, QLatin1String(form));
  }
  // Text that no form parses is returned as it came, untrimmed.
  return dt.isValid() ? FormatDateTime(dt) : cellText;
}

QString ChartAdmissionNumber() {
  const ChartWindow* chart = LoadedChart();
  return chart ? chart->AdmissionNumber() : QString();
}

QString ChartHospitalNumber() {
  const ChartWindow* chart = LoadedChart();
  return chart ? chart->HospitalNumber() : QString();
}

QString ChartDiet() {
  const ChartWindow* chart = LoadedChart();
  return chart ? chart->Diet() : QString();
}

void SetChartDiet(const QString& dietName) {
  if (ChartWindow* chart = LoadedChart()) chart->SetDiet(dietName);
}

void ReloadChartDiet() {
  // The chart's admission number is trimmed before the lookup. A database error escapes to the
  // caller, and the header is left unchanged.
  if (ChartWindow* chart = LoadedChart()) chart->SetDiet(GetAdmissionDiet(chart->AdmissionNumber().trimmed()));
}

void SetChartHistory(const QString& admittingDiagnosis, const QString& chiefComplaint) {
  if (ChartWindow* chart = LoadedChart()) chart->SetHistory(admittingDiagnosis, chiefComplaint);
}

int UpdatePrecautions(bool outPatient, const QString& idNum, const QString& text) {
  // Returns the number of rows changed; 0 means the admission has no history row in that table.
  return sqlConnection().execute(
      outPatient ? QStringLiteral("UPDATE PATIENT_DATA..TBOUTPATIENTHISTORY SET PRECAUTIONS = ? WHERE IDNUM = ?")
                 : QStringLiteral("UPDATE PATIENT_DATA..TBPATIENTHISTORY SET PRECAUTIONS = ? WHERE IDNUM = ?"),
      {text, idNum});
}

bool AdmissionExists(bool outPatient, const QString& idNum) {
  return !sqlConnection()
              .query(outPatient ? QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IdNum = ?")
                                : QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbPatient WHERE IdNum = ?"),
                     {idNum})
              .empty();
}

void InsertPrecautions(bool outPatient, const QString& idNum, const QString& text) {
  sqlConnection().execute(
      outPatient ? QStringLiteral("INSERT INTO PATIENT_DATA..TBOUTPATIENTHISTORY (IDNUM, PRECAUTIONS) VALUES (?, ?)")
                 : QStringLiteral("INSERT INTO PATIENT_DATA..TBPATIENTHISTORY (IDNUM, PRECAUTIONS) VALUES (?, ?)"),
      {idNum, text});
}

std::optional<CurrentDiet> GetCurrentDiet(const QString& idNum) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("Select DietID,DietRemarks from PATIENT_DATA..tbPatient2 where idnum = ?"), {idNum});
  if (rs.empty()) return std::nullopt;
  // Only the first row is read; DietID and DietRemarks come from it.
  return CurrentDiet{rs.first()["DietID"].toString(), rs.first()["DietRemarks"].toString()};
}

QString GetAdmissionDiet(const QString& idNum) {
  // The left join keeps a tbpatient2 row whose DietID has no match in tbCoDiet; its Diet is then
  // NULL and gives empty text.
  return sqlConnection()
      .query(QStringLiteral("SELECT tbCoDiet.Diet,tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 "
                            "LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID "
                            "where tbpatient2.Idnum = ?"),
             {idNum})
      .firstValue(QStringLiteral("Diet"))
      .toString();
}

void AppendDiet(const DietOrder& order) {
  sqlConnection().call(QStringLiteral("STATION..Nurse_AppendDiet"),
                       hospitaldb::argumentValues(hospitaldb::kDietOrderArguments, order));
}

void UpdatePatientHistory(const QString& idNum, const QString& dietId, const QString& admittingDiagnosis,
                          const QString& chiefComplaint) {
  sqlConnection().call(QStringLiteral("STATION..Nurse_UpdatePatientHistory"),
                       {idNum, dietId, admittingDiagnosis, chiefComplaint});
}

std::optional<NursingSettings> GetNursingSettings() {
  const db::Recordset rs = sqlConnection().query(QStringLiteral("Select * from Station..tbNursing_settings"));
  if (rs.empty()) return std::nullopt;
  // Only the first row's two flags are read; any other column or row is ignored.
  return NursingSettings{rs.first()["isAllowNewBornEntry"].toBool(), rs.first()["isBdayServerDateTime"].toBool()};
}

int UpdateNursingSettings(const NursingSettings& settings) {
  // The statement has no WHERE, so every settings row gets the same flags, stored as 1 or 0. It
  // returns 0 when the table is empty, which is the case InsertNursingSettings covers.
  return sqlConnection().execute(
      QStringLiteral("UPDATE STATION..TBNURSING_SETTINGS SET isAllowNewBornEntry = ?, isBdayServerDateTime = ?"),
      {settings.allowNewBornEntry ? 1 : 0, settings.birthdayServerDateTime ? 1 : 0});
}

void InsertNursingSettings(const NursingSettings& settings) {
  sqlConnection().execute(
      QStringLiteral(
          "INSERT INTO STATION..TBNURSING_SETTINGS (isAllowNewBornEntry, isBdayServerDateTime) VALUES (?, ?)"),
      {settings.allowNewBornEntry ? 1 : 0, settings.birthdayServerDateTime ? 1 : 0});
}

// The server runs a procedure named without its database in STATION.
std::optional<db::Recordset> GetExamResults(const QString& mode, const QString& hospNum) {
  QString procedure;
  // The mode is compared exactly and case-sensitively: "xr" or "XR " gives no recordset.
  if (mode == QLatin1String("XR"))
    procedure = QStringLiteral("Nurse_GetXray");
  else if (mode == QLatin1String("US"))
    procedure = QStringLiteral("Nurse_GetUltra");
  else if (mode == QLatin1String("CT"))
    procedure = QStringLiteral("Nurse_GetCT");
  else
    return std::nullopt;
  return sqlConnection().call(procedure, {hospNum});
}

db::Recordset GetPostedProcedures(const QString& hospNum) {
  // The hospital number and the fixed "DR" are the procedure's two arguments, in that order.
  return sqlConnection().call(QStringLiteral("Station..sp_Get_Patient_PostedProcedure"),
                              {hospNum, QStringLiteral("DR")});
}
