/*
 * Reads the laboratory's STAT rule and an exam's specimens, and writes the chart's transplant and
 * dialysis status, each through one call on the shared connection.
 */
#include "requests/modOrderDetails.h"

#include "core/ChartWindow.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"

std::optional<LabStatRule> GetLabStatRule(const QString& examCode) {
  db::Connection& conn = sqlConnection();
  const db::Recordset rs = conn.query(
      QStringLiteral("SELECT IFNULL(Stat, '') AS Stat FROM BUILD_FILE..tbCoLabExam WHERE LabExamID = ?"), {examCode});
  if (rs.empty()) return std::nullopt;
  // Weekday and hour are the server's: its clock, read with the flag.
  const QDateTime now = conn.clock().now();
  return LabStatRule{rs.firstValue(QStringLiteral("Stat")).toString(), ServerDayOfWeek(now), AfterFive(now)};
}

int ServerDayOfWeek(const QDateTime& at) {
  // Shifts Qt's Monday-first count to Sunday-first: Sunday 7 gives 7 % 7 + 1 = 1, Monday 1 gives
  // 2, Saturday 6 gives 7.
  return at.date().dayOfWeek() % 7 + 1;  // Qt counts from Monday 1 to Sunday 7
}

QString AfterFive(const QDateTime& at) {
  // The test is strictly after, so at exactly 17:00:00 the answer is still "F", and at 17:00:01 it
  // is "T".
  return at > QDateTime(at.date(), QTime(17, 0, 0)) ? QStringLiteral("T") : QStringLiteral("F");
}

db::Recordset GetLabExamSpecimens(const QString& examCode) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {examCode});
}

void SavePatientOtherInfo() {
  const ChartWindow* chart = LoadedChart();
  // With no chart loaded the procedure still runs, with an empty admission number.
  const QString idNum = chart ? chart->AdmissionNumber() : QString();
  sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"),
                       {idNum, gTransplantID, gDialysisID, QStringLiteral("I")});
}
