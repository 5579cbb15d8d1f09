#include "patients/modPatientRecord.h"

#include <QLineEdit>
#include <QLocale>

#include "chart/frmFinal.h"
#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "ui/Forms.h"

QString GetPrecautions(const QString& idNum) {
  try {
    const QString sql =
        IsOutPatientNumber(idNum)
            ? QStringLiteral("select Precautions from PATIENT_DATA..tbOutpatientHistory Where IDNum = ?")
            : QStringLiteral("select Precautions from PATIENT_DATA..tbpatientHistory Where IDNum = ?");
    return sqlConnection().query(sql, {idNum.trimmed()}).firstValue(QStringLiteral("Precautions")).toString();
  } catch (const std::exception& e) {
    ShowError(e);
    return QString();
  }
}

bool IsOutPatientNumber(const QString& idNum) {
  return idNum.endsWith(QLatin1Char('B'));
}

int CompletedYears(const QDate& birthDate, const QDate& onDay) {
  if (!birthDate.isValid() || !onDay.isValid() || onDay < birthDate) return 0;
  int years = onDay.year() - birthDate.year();
  // Compare month and day; a 29 February birthday counts from 1 March in a
  // common year, when the day itself does not exist.
  const bool leapDay = birthDate.month() == 2 && birthDate.day() == 29;
  QDate birthday(onDay.year(), birthDate.month(), birthDate.day());
  if (leapDay && !QDate::isLeapYear(onDay.year())) birthday = QDate(onDay.year(), 3, 1);
  if (onDay < birthday) --years;
  return years;
}

QString BacktickApostrophes(const QString& text) {
  QString out = text;
  return out.replace(QLatin1Char('\''), QLatin1Char('`'));
}

QString DisplayDateTime(const QString& cellText) {
  const QString text = cellText.trimmed();
  if (text.isEmpty()) return QString();
  QDateTime dt = db::parseDateTime(text);
  const QLocale c = QLocale::c();
  for (const char* form : {"MM/dd/yyyy hh:mm:ss AP", "M/d/yyyy h:mm:ss AP", "MM/dd/yyyy hh:mm AP", "MM/dd/yyyy"}) {
    if (dt.isValid()) break;
    dt = c.toDateTime(text, QLatin1String(form));
  }
  return dt.isValid() ? FormatDateTime(dt) : cellText;
}

namespace {

frmFinal* chart() {
  return ui::Forms::find<frmFinal>();
}

}  // namespace

QString ChartAdmissionNumber() {
  return chart() ? chart()->txtId->text() : QString();
}

QString ChartHospitalNumber() {
  return chart() ? chart()->txtPno->text() : QString();
}

QString ChartDiet() {
  return chart() ? chart()->txtAdiet->text() : QString();
}

void SetChartDiet(const QString& dietName) {
  if (chart()) chart()->txtAdiet->setText(dietName);
}

void ReloadChartDiet() {
  if (!chart()) return;
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT tbCoDiet.Diet,tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 "
                     "LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID "
                     "where tbpatient2.Idnum = ?"),
      {chart()->txtId->text().trimmed()});
  chart()->txtAdiet->setText(rs.firstValue(QStringLiteral("Diet")).toString());
}

void SetChartHistory(const QString& admittingDiagnosis, const QString& chiefComplaint) {
  if (!chart()) return;
  chart()->txtADMDiagnosis->setText(admittingDiagnosis);
  chart()->txtDiagnosis->setText(admittingDiagnosis);
  chart()->txtChiefComplaints->setText(chiefComplaint);
}
