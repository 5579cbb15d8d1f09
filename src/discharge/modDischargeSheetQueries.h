#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "db/Recordset.h"

// The discharge instruction sheets' saves, medicines, home care plan and
// plan texts, on the shared connection, inside whatever transaction the
// caller holds. Values are bound as given; a database error reaches the
// caller.

// The sheet's save in the order the server takes it. The older sheet sends
// no diet (withDiet off: the stored diet stays).
struct DischargeSheetValues {
  QString idNum;
  QString instructions;
  QString medications;
  QString userId;
  QString checkUpTo;
  QString checkUpInOn;
  bool changed = false;
  int transNum = 0;
  bool withDiet = false;
  QString diet;
};
// STATION..sp_Nurse_Update_DischargeInstructions_MedicationsSheet: the
// changed flag travels as the word True or False.
void UpdateDischargeSheet(const DischargeSheetValues& v);

// The admission's saved medicines in the order saved: drug, dose,
// frequency, duration, the A, P and N times, remarks
// (STATION..LoadNurseMedications).
db::Recordset LoadNurseMedications(const QString& idNum);

// One medicine row: the grid's cells 1 to 7 (and remarks where the site
// keeps them).
struct DischargeMedication {
  QStringList cells;  // drug, dose, frequency, duration, A, P, N
  QString remarks;
};
// The admission's medicines replaced by the rows given, in their order, at
// the server's time under the user; withRemarks writes each row's remarks.
void ReplaceDischargeMedications(const QString& idNum, const QList<DischargeMedication>& rows, const QString& userId,
                                 bool withRemarks);

// The home care plan's seventeen values in the server's order
// (STATION..Save_Nurse_HomeCarePlan); dates as "MM/DD/YYYY".
struct HomeCarePlanValues {
  QString idNum, patientName, age, planDate, activityLevel, dietInstruction, treatment, whatToObserve, consideration,
      descriptionId, docName, docDate, receivedBy, receivedDate, guardian, dischargeNurse, userId;
};
void SaveHomeCarePlan(const HomeCarePlanValues& v);

// The station's active plan texts whose description starts with the text
// as typed (%, _ and \ stand for themselves; empty: every one): code,
// description, status, activity level, diet instruction, treatment, what to
// observe, consideration.
db::Recordset SearchHomeCarePlanTexts(const QString& stationId, const QString& startsWith);
