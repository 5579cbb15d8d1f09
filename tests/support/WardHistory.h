#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "db/Connection.h"

// A hospital with years behind it, on top of the demo hospital: the ward's
// 200 babies in the nursery's rooms now, a few dozen patients of other
// stations in the house, and `admissions - 200` past admissions with what
// the hospital keeps of each (master and extension rows, out-patient
// visits, laboratory results, claim slips, discharge orders and notices,
// newborn requests, station logs, the request log, nurses' notes and vital signs). Dated from the
// connection's clock (tests and benchmarks fix it at 2026-12-12 09:30) and
// the same every time; the ward now is the same whatever the number of
// admissions. One transaction; on the server the tables are analysed
// afterwards, as its autovacuum would.
void addWardHistory(db::Connection& conn, int admissions);

// Keys of the generated ward that the searches and lists look for, the same
// for any number of admissions.
struct WardFacts {
  // A baby in the house: last name (shared by a few dozen babies of the
  // past), hospital number, admission number, first name, mother and birth
  // date as the newborn request holds them.
  QString lastName;
  QString hospNum;
  QString idNum;
  QString firstName;
  QString motherName;
  QDate birthDate;
  // A last name no other patient has, of a baby in the house.
  QString uniqueLastName;
  // A mother in the house (obstetrics), by her last name.
  QString motherLastName;
  // A baby in the house with an open discharge notice.
  QString noticeIdNum;
  // A senior citizen in the house (medical ward).
  QString seniorIdNum;
};
WardFacts wardFacts(const QDateTime& now);
