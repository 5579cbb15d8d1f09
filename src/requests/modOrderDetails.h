#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "db/Recordset.h"

// What the order-details dialog asks of the database, on the shared
// connection; a database error reaches the caller.

// The laboratory's STAT flag of an exam as the dialog weighs it, with the
// server's weekday and hour: Stat "Y" or "N" (any other text: no flag),
// DayofWeek Sunday 1 to Saturday 7, AFter5 "T" once the server's clock is
// past 17:00:00 of its day, else "F".
struct LabStatRule {
  QString Stat;
  int DayofWeek = 0;
  QString AFter5;
};
// Nothing when the laboratory does not know the exam.
std::optional<LabStatRule> GetLabStatRule(const QString& examCode);
// The rule's weekday and hour at a moment of the server's clock.
int ServerDayOfWeek(const QDateTime& at);
QString AfterFive(const QDateTime& at);

// The specimens the laboratory exam may be taken from: Code, Description,
// in the laboratory's order.
db::Recordset GetLabExamSpecimens(const QString& examCode);

// Writes gTransplantID and gDialysisID as the transplant and dialysis
// status of the open chart's admission (STATION..sp_Nurse_Update_OtherInfo),
// where the chart's banner reads them back.
void SavePatientOtherInfo();
