#include <QDateTime>
#include <cmath>

#include "db/Error.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The medication ledger of the ward: the medicines issued to an admission
// (the ward's copy of the stock card), the doses the nurses gave, what the
// patient handed back, the doctor's order date, and the amounts taken from
// an open container.
void addMedicationLedger(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
-- The request number of a medicine is the stock card's sequence number of
-- its first issue: one number per medicine of an admission, stable as
-- later issues come.
ALTER TABLE STATION.tbNursePatientMedicines ADD COLUMN RequestNum INTEGER;
ALTER TABLE STATION.tbNursePatientMedicines ADD COLUMN ReceivedFromPx REAL NOT NULL DEFAULT 0;
ALTER TABLE STATION.tbNursePatientMedicines ADD COLUMN OrderDate TEXT;
ALTER TABLE STATION.tbNursePatientMedicines ADD COLUMN UpdatedBy TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNursePatientMedicines ADD COLUMN UpdatedDate TEXT;
CREATE UNIQUE INDEX STATION.uxNursePatientMedicinesRequest ON tbNursePatientMedicines(RequestNum);

-- A dose is numbered by TransNum; who entered it and who gave it (the
-- acting nurse both), from which issue, when, and the nurse's remarks.
ALTER TABLE STATION.tbNurse_AdministeredMedicines RENAME COLUMN AdministeredNum TO TransNum;
ALTER TABLE STATION.tbNurse_AdministeredMedicines ADD COLUMN RequestNum INTEGER;
ALTER TABLE STATION.tbNurse_AdministeredMedicines ADD COLUMN TransRequestNum INTEGER;
ALTER TABLE STATION.tbNurse_AdministeredMedicines ADD COLUMN EnteredBy TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNurse_AdministeredMedicines ADD COLUMN EnteredDate TEXT;
ALTER TABLE STATION.tbNurse_AdministeredMedicines ADD COLUMN Remarks TEXT;
ALTER TABLE STATION.tbNurse_AdministeredMedicines ADD COLUMN Hostname TEXT;

-- A dose given as an amount drawn from an open container, one row per
-- dose (TransNo, the dose's TransNum); the amounts as the nurse typed them.
CREATE TABLE STATION.tbAdvMedicineQty (
  AdvID INTEGER PRIMARY KEY,
  IDNum TEXT NOT NULL COLLATE NOCASE,
  DrugID TEXT NOT NULL COLLATE NOCASE,
  DrugName TEXT,
  Unit TEXT,
  PostedAmount TEXT,
  CurrentAmount TEXT,
  AmountAdministered TEXT,
  NurseID TEXT COLLATE NOCASE,
  Transdate TEXT,
  Hostname TEXT,
  TransNo INTEGER NOT NULL
);
CREATE INDEX STATION.ixAdvMedicineQtyDrug ON tbAdvMedicineQty(IDNum, DrugID, Transdate);
CREATE UNIQUE INDEX STATION.uxAdvMedicineQtyDose ON tbAdvMedicineQty(TransNo);
)sql"));
}

namespace {

// A number argument of a procedure; NULL for none, an error for text that
// is no number.
db::Value numberArgument(const db::Value& v, const char* what) {
  const QString text = v.toString().trimmed();
  if (v.isNull() || text.isEmpty()) return nullptr;
  bool ok = false;
  const double number = text.toDouble(&ok);
  if (!ok || !std::isfinite(number))
    throw db::Error(QStringLiteral("The %1 \"%2\" is not a number.").arg(QLatin1String(what), text));
  return number;
}

db::Value wholeArgument(const db::Value& v, const char* what) {
  const db::Value number = numberArgument(v, what);
  if (number.isNull()) return number;
  return static_cast<qint64>(std::llround(number.toDouble()));
}

// What of the medicine may still be given: issued, less what came back
// through the pharmacy, what the patient handed back and the doses given.
QString remainingSql(const QString& columns = {}) {
  return QStringLiteral("SELECT ") + columns +
         QStringLiteral(
             "m.Issued - m.Returned - m.ReceivedFromPx - "
             "COALESCE((SELECT SUM(d.Quantity) FROM STATION..tbNurse_AdministeredMedicines d "
             "WHERE d.IDNum = m.IDNum AND d.ItemID = m.ItemID), 0) AS Unused "
             "FROM STATION..tbNursePatientMedicines m WHERE m.IDNum = ? AND m.ItemID = ?");
}

// Refreshes the ward's copy of the admission's medicines from the
// stock card: issues are negative quantities, revocations
// ("D") put them back, returns ("C") are what came back. Running it again
// gives the same rows; what the ward recorded (handed back, order date)
// stays.
db::Recordset insertMedicines(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral(
                   "INSERT INTO STATION..tbNursePatientMedicines (IDNum, ItemID, Issued, Returned, RequestNum) "
                   "SELECT s.IDNum, s.ItemId, "
                   "SUM(CASE WHEN COALESCE(s.TransType, '') = 'C' THEN 0 ELSE -s.Quantity END), "
                   "SUM(CASE WHEN COALESCE(s.TransType, '') = 'C' THEN s.Quantity ELSE 0 END), "
                   "MIN(CASE WHEN s.Quantity < 0 THEN s.SequenceNumber END) "
                   "FROM INVENTORY..tbInvStockCard s WHERE s.IDNum = ? "
                   "GROUP BY s.IDNum, s.ItemId "
                   "ON CONFLICT (IDNum, ItemID) DO UPDATE SET Issued = excluded.Issued, Returned = excluded.Returned, "
                   "RequestNum = excluded.RequestNum"),
               {serverKey(a[0])});
  return {};
}

// What of the item is still to be given (Unused). No row for an item never
// issued to the admission. Mode 2 is the request window's, the only one.
db::Recordset checkNotAdministeredMeds(db::Connection& conn, const db::Params& a) {
  return conn.query(remainingSql(QStringLiteral("m.ItemID, ")), {serverKey(a[0]), serverKey(a[1])});
}

// The admission's issued medicines, one row each, in the columns the
// administered-medicines window reads by position: code, description,
// frequency, issued (net of returns), administered, request number,
// handed back by the patient, order date, unused or going-home quantity,
// and the stock-card sequence and reference numbers of the first issue.
db::Recordset getPatientMedicines(db::Connection& conn, const db::Params& a) {
  return conn.query(
      QStringLiteral(
          "SELECT m.ItemID AS Code, COALESCE(i.ItemName, m.ItemID) AS Description, "
          "COALESCE(g.Dosage, '') AS Frequency, m.Issued - m.Returned AS Qty, "
          "COALESCE((SELECT SUM(d.Quantity) FROM STATION..tbNurse_AdministeredMedicines d "
          "WHERE d.IDNum = m.IDNum AND d.ItemID = m.ItemID), 0) AS Administered, "
          "m.RequestNum AS Requestnum, m.ReceivedFromPx AS QtyFromPatient, COALESCE(m.OrderDate, '') AS OrderDate, "
          "COALESCE(s.QuantityRec, 0) AS Unused, s.SequenceNumber, s.RefNum "
          "FROM STATION..tbNursePatientMedicines m "
          "JOIN INVENTORY..tbInvStockCard s ON s.SequenceNumber = m.RequestNum "
          "LEFT JOIN INVENTORY..tbInvMaster i ON i.ItemID = m.ItemID "
          "LEFT JOIN BUILD_FILE..tbCoDosage g ON g.DosageID = s.DosageID "
          "WHERE m.IDNum = ? ORDER BY Description, m.RequestNum"),
      {serverKey(a[0])});
}

// The issues of one medicine to the admission, oldest first, with what was
// given of each; the request number is the issue's sequence number.
db::Recordset getAdministeredPerItem(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT s.TransDate, COALESCE(i.ItemName, s.ItemId) AS DrugName, "
                                   "s.ItemId AS DrugCode, -s.Quantity AS Qty, "
                                   "COALESCE((SELECT SUM(d.Quantity) FROM STATION..tbNurse_AdministeredMedicines d "
                                   "WHERE d.IDNum = s.IDNum AND d.ItemID = s.ItemId "
                                   "AND d.TransRequestNum = s.SequenceNumber), 0) AS Administered, "
                                   "s.SequenceNumber AS Requestnum "
                                   "FROM INVENTORY..tbInvStockCard s "
                                   "LEFT JOIN INVENTORY..tbInvMaster i ON i.ItemID = s.ItemId "
                                   "WHERE s.IDNum = ? AND s.ItemId = ? AND s.Quantity < 0 "
                                   "ORDER BY s.TransDate, s.SequenceNumber"),
                    {serverKey(a[0]), serverKey(a[1])});
}

// The doses of one medicine, in the order they were given.
db::Recordset getAdministeredDetails(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT d.EnteredDate, d.AdministeredDate, d.UserID AS AdministeredBy, "
                                   "d.Quantity, d.Remarks "
                                   "FROM STATION..tbNurse_AdministeredMedicines d "
                                   "WHERE d.IDNum = ? AND d.ItemID = ? "
                                   "ORDER BY d.AdministeredDate, d.TransNum"),
                    {serverKey(a[0]), serverKey(a[1])});
}

// The stock-card movements of one issue (by its sequence number): the
// issue, its revocations and returns under the same reference, 14 columns.
db::Recordset listPostedDrugs(db::Connection& conn, const db::Params& a) {
  return conn.query(
      QStringLiteral("SELECT s.TransDate, s.ItemId AS DrugCode, s.UserID AS IssuedBy, s.RefNum, s.LocationID, "
                     "CASE WHEN COALESCE(s.TransType, '') = 'C' THEN 'Returned' "
                     "WHEN COALESCE(s.TransType, '') = 'D' THEN 'Revoked' ELSE 'Issued' END AS TransactionType, "
                     "ABS(s.Quantity) AS Qty, s.SequenceNumber, s.RevenueID, s.IDNum, s.HospNum, s.Amount, "
                     "s.DosageID, s.TransType "
                     "FROM INVENTORY..tbInvStockCard s "
                     "WHERE s.IDNum = ? AND s.ItemId = ? AND s.RefNum = "
                     "(SELECT r.RefNum FROM INVENTORY..tbInvStockCard r WHERE r.SequenceNumber = ?) "
                     "ORDER BY s.TransDate, s.SequenceNumber"),
      {serverKey(a[0]), serverKey(a[2]), wholeArgument(a[3], "request number")});
}

// Records one dose and gives back its TransNum. Refuses a dose that is not
// above 0, one given by no nurse, and one above what remains of the
// medicine, counted under the caller's write lock.
db::Recordset saveAdministeredMedicine(db::Connection& conn, const db::Params& a) {
  const db::Value quantity = numberArgument(a[2], "quantity");
  if (quantity.isNull() || quantity.toDouble() <= 0)
    throw db::Error(QStringLiteral("The quantity administered must be more than 0."));
  if (a[5].toString().trimmed().isEmpty() || a[6].toString().trimmed().isEmpty())
    throw db::Error(QStringLiteral("The nurse who administered the medicine is not given."));
  const db::Recordset remaining = conn.query(remainingSql(), {serverKey(a[0]), serverKey(a[1])});
  if (remaining.empty()) throw db::Error(QStringLiteral("The medicine was not issued to the patient."));
  // A hair of binary noise from sums of fractions does not refuse the last dose.
  if (quantity.toDouble() > remaining.at(0, 0).toDouble() + 1e-9)
    throw db::Error(QStringLiteral("The quantity is more than what remains to be administered."));
  return conn.query(
      QStringLiteral("INSERT INTO STATION..tbNurse_AdministeredMedicines (IDNum, ItemID, Quantity, "
                     "RequestNum, AdministeredDate, EnteredBy, UserID, TransRequestNum, Remarks, "
                     "EnteredDate, Hostname) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), HOST_NAME()) "
                     "RETURNING TransNum"),
      {serverKey(a[0]), serverKey(a[1]), quantity, wholeArgument(a[3], "request number"), a[4],
       a[5].toString().trimmed(), a[6].toString().trimmed(), wholeArgument(a[7], "transaction request number"), a[8]});
}

// The quantity the patient handed back and the doctor's order date of a
// medicine, by its request number. No order date keeps the one recorded.
db::Recordset updatePatientMedicines(db::Connection& conn, const db::Params& a) {
  const db::Value received = numberArgument(a[1], "quantity from the patient");
  const int changed =
      conn.execute(QStringLiteral("UPDATE STATION..tbNursePatientMedicines SET ReceivedFromPx = ?, "
                                  "OrderDate = COALESCE(?, OrderDate), UpdatedBy = ?, UpdatedDate = GETDATE() "
                                  "WHERE RequestNum = ?"),
                   {received.isNull() ? db::Value(0.0) : received, a[2], a[3].toString().trimmed(),
                    wholeArgument(a[0], "request number")});
  if (changed == 0) throw db::Error(QStringLiteral("The medicine is no longer on the patient's list."));
  return {};
}

}  // namespace

void registerMedicationLedgerProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), {"@IdNum"},
               insertMedicines);
  registry.addReading(QStringLiteral("STATION..Check_NotAdministeredMeds"), {"@IdNum", "@ItemID", "@Mode"},
                      checkNotAdministeredMeds);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_GetPatientMedicines"), {"@IdNum"}, getPatientMedicines);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_Patient_Administered_Medicines_PerItem"),
                      {"@IdNum", "@ItemID"}, getAdministeredPerItem);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_AdministeredMeds_Details"),
                      {"@IdNum", "@ItemID", "@RequestNum"}, getAdministeredDetails);
  registry.addReading(QStringLiteral("INVENTORY..Drug_ListPostedDrugs"), {"@IdNum", "@Mode", "@ItemID", "@RequestNum"},
                      listPostedDrugs);
  registry.add(QStringLiteral("STATION..sp_Nurse_Save_Patient_AdministeredMedicines"),
               {"@IdNum", "@ItemID", "@Quantity", "@RequestNum", "@AdministeredDate", "@EnteredBy", "@UserID",
                "@TransRequestNum", "@Remarks"},
               saveAdministeredMedicine);
  registry.add(QStringLiteral("STATION..sp_Nurse_Update_PatientMedicines"),
               {"@RequestNum", "@QtyFromPatient", "@OrderDate", "@UserID"}, updatePatientMedicines);
}

// A newborn in the NICU on three medicines from the pharmacy: ampicillin
// from a vial, given in advance doses and partly handed back, with the
// doctor's order date; gentamicin given whole; nystatin drops with an
// unused quantity going home.
void seedMedicationLedgerDemo(db::Connection& conn) {
  if (!conn.query(QStringLiteral("SELECT 1 FROM INVENTORY..tbInvStockCard WHERE IDNum = ? LIMIT 1"),
                  {demo::kMedicationPatient})
           .empty())
    return;
  conn.execute(
      QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, "
                     "Unrestricted) VALUES "
                     "('M0101', 'AMPICILLIN 250MG VIAL', 'PH', 'VIAL', 120, 1), "
                     "('M0102', 'GENTAMICIN 10MG/ML AMPULE', 'PH', 'AMP', 75, 1), "
                     "('M0103', 'NYSTATIN ORAL SUSPENSION 30ML', 'PH', 'BOT', 210, 1) "
                     "ON CONFLICT DO NOTHING"));
  // Numbered as the stock card's other demo rows are, apart from them.
  conn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (SequenceNumber, IDNum, ItemId, RefNum, "
                              "LocationID, RevenueID, TransDate, Quantity, UserID, HospNum) VALUES "
                              "(101, ?1, 'M0101', 'P2001', '20', 'PH', '2026-12-06 18:00:00', -4, 'PHARMACIST', ?2), "
                              "(102, ?1, 'M0102', 'P2001', '20', 'PH', '2026-12-06 18:00:00', -2, 'PHARMACIST', ?2), "
                              "(103, ?1, 'M0103', 'P2002', '20', 'PH', '2026-12-07 09:00:00', -1, 'PHARMACIST', ?2)"),
               {demo::kMedicationPatient, demo::kMedicationHospNum});
  conn.call(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"),
            {demo::kMedicationPatient});
  const auto requestNum = [&conn](const char* item) {
    return conn
        .query(QStringLiteral("SELECT RequestNum FROM STATION..tbNursePatientMedicines WHERE IDNum = ? AND ItemID = ?"),
               {demo::kMedicationPatient, item})
        .at(0, 0);
  };
  const db::Value ampicillin = requestNum("M0101");
  const db::Value gentamicin = requestNum("M0102");
  const db::Value nystatin = requestNum("M0103");
  // Ampicillin: one vial handed back, an order date, two advance doses of
  // 2 ml and 3 ml from a 10 ml vial.
  conn.call(QStringLiteral("STATION..sp_Nurse_Update_PatientMedicines"),
            {ampicillin, 1, QStringLiteral("2026-12-06 17:30:00"), QStringLiteral("NURSE")});
  struct Dose {
    const char* item;
    db::Value requestNum;
    double quantity;
    const char* given;
    const char* current;
    const char* administered;
  };
  const Dose doses[] = {
      {"M0101", ampicillin, 0.6, "2026-12-07 06:00:00", "10", "2"},
      {"M0101", ampicillin, 0.9, "2026-12-07 18:00:00", "8", "3"},
      {"M0102", gentamicin, 2, "2026-12-07 08:00:00", nullptr, nullptr},
  };
  for (const Dose& d : doses) {
    const qint64 transNum = conn.call(QStringLiteral("STATION..sp_Nurse_Save_Patient_AdministeredMedicines"),
                                      {demo::kMedicationPatient, d.item, d.quantity, d.requestNum, d.given, "NURSE",
                                       "NURSE", d.requestNum, QString()})
                                .at(0, 0)
                                .toInt();
    if (!d.current) continue;
    conn.execute(QStringLiteral("INSERT INTO STATION..tbAdvMedicineQty (IDNum, DrugID, DrugName, Unit, PostedAmount, "
                                "CurrentAmount, AmountAdministered, NurseID, Transdate, Hostname, TransNo) "
                                "VALUES (?, ?, 'AMPICILLIN 250MG VIAL', 'ml', '10', ?, ?, 'NURSE', ?, 'NURSERY-1', ?)"),
                 {demo::kMedicationPatient, d.item, d.current, d.administered, d.given, transNum});
  }
  // Nystatin: the bottle goes home unused.
  conn.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET QuantityRec = 1, HomeMeds = 1 "
                              "WHERE SequenceNumber = ?"),
               {nystatin});
}

}  // namespace hospitaldb
