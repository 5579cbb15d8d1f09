#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The statements of medication administration: the medicine list and its
// detail lists, the dose save with its advance entry, the hand-back and
// order date of a medicine, and the unused quantity on the stock card.
// Each runs on the connection given (the shared one by default) inside
// whatever transaction its caller holds.

// An amount drawn from an open container for one dose, as the nurse typed
// it in the advance dialog; stored with the dose it belongs to.
struct AdvanceEntry {
  QString idNum;
  QString drugId;
  QString drugName;
  QString unit;
  QString postedAmount;
  QString currentAmount;
  QString amountAdministered;
  bool operator==(const AdvanceEntry&) const = default;
};

// One dose as sp_Nurse_Save_Patient_AdministeredMedicines takes it.
struct AdministeredDose {
  QString idNum;
  QString drugId;
  double quantity = 0;
  QString requestNum;       // of the medicine
  QDateTime administered;   // when it was given
  QString nurse;            // the acting nurse: entered and given by
  QString transRequestNum;  // the issue it came from
  QString remarks;
};

// The latest advance entry of a medicine of an admission, as its boxes
// start the next one.
struct LastAdvance {
  QString unit;
  QString postedAmount;
  QString currentAmount;
  QString amountAdministered;
};

// Refreshes the ward's copy of the admission's medicines from the stock
// card, then lists them (11 columns: code, description, frequency, issued,
// administered, request number, handed back, order date, unused, stock-card
// sequence and reference numbers).
db::Recordset LoadPatientMedicineRows(const QString& idNum);
// The issues of one medicine (transaction date, name, code, quantity,
// administered, request number).
db::Recordset GetAdministeredPerItemRows(const QString& idNum, const QString& drugCode);
// The doses of one medicine (entered, administered, by, quantity, remarks).
db::Recordset GetAdministrationDetailRows(const QString& idNum, const QString& drugCode, const QString& requestNum);
// The stock-card movements of one issue, 14 columns.
db::Recordset GetPostedDrugRows(const QString& idNum, const QString& drugCode, const QString& requestNum);

// What of the medicine may still be given (issued, less returned, handed
// back and administered); nothing when it was never issued.
std::optional<double> RemainingToAdminister(db::Connection& conn, const QString& idNum, const QString& drugCode);
// Records the dose and gives back the TransNum it was given.
qint64 SaveAdministeredDose(db::Connection& conn, const AdministeredDose& dose);
// Stores the advance entry of the dose numbered transNum, by the nurse.
void AppendAdvanceQuantity(db::Connection& conn, const AdvanceEntry& entry, const QString& nurse, qint64 transNum);
// A dose checked against what remains of the medicine now and, when it
// fits, saved with its advance entry (naming that dose); inside the
// caller's transaction, which must roll back when nothing was stored.
struct RecordedDose {
  bool stored = false;
  double left = 0;      // what remained before the dose
  qint64 transNum = 0;  // the dose's number, when stored
};
RecordedDose RecordDose(db::Connection& conn, const AdministeredDose& dose, const std::optional<AdvanceEntry>& advance);
std::optional<LastAdvance> GetLastAdvanceQuantity(const QString& idNum, const QString& drugId);

// The quantity the patient handed back and the doctor's order date (none
// keeps the one recorded) of the medicine with the request number.
void UpdatePatientMedicine(db::Connection& conn, const QString& requestNum, double receivedFromPatient,
                           const std::optional<QDateTime>& orderDate, const QString& userId);
// The unused or going-home quantity of an issue on the stock card, by its
// sequence and reference numbers; HomeMeds is 1 while it is above 0. False
// when no such stock-card row is left.
bool SaveUnusedQuantity(db::Connection& conn, const QString& sequenceNumber, const QString& refNum, double quantity);
