/*
 * Sets up and serves the writes a ward makes when it sends its orders. appendNurseLogBook adds
 * each request to the log with RecordStatus '' (waiting) and returns the request number the insert
 * produced. The STAT, bill-adjustment and print-to-ward procedures each add one row per call. The
 * charging procedures share chargeOpenRequests: it turns a department's waiting, uncharged log
 * rows for the admission into bill lines, stamps each row with ChargeDate and ReferenceNum, and
 * writes a charging row. Charging only finds requests appended before it runs, and the stamp keeps
 * a later call from charging the same row again.
 */
#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/orders/RequestArguments.h"

namespace hospitaldb {

// What the sending of the orders writes for the departments: the request
// log row of every request (the pharmacy and central-supply request windows
// write the same row), the laboratory's STAT records, the bill-adjustment
// notes of a supervised cash-basis bypass, and the direct charges of the
// departments that charge at the time of the request.
void createSaveTables(db::Connection& conn) {
  // These columns are the ones the inserts and selects in this document name on the log besides
  // its key. The new tables are written only by the procedures registered below.
  conn.executeScript(QStringLiteral(R"sql(
-- The request log row as the ward's request windows append it. Spare1 and
-- Spare2 are kept as sent: the ward's programs give them no meaning.
-- AMPickup and Portable are 1 or 0. A department charged at the time of the
-- request (direct charging) stamps ChargeDate; the laboratory's batch
-- reference number is ReferenceNum.
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN HospNum TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN PatientType TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN Amount REAL;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN Dosage TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN SectionID TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN DoctorID TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN Spare1 TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN Remarks TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN StationID TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN Stat TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN Spare2 TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN SpecimenID TEXT COLLATE NOCASE;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN TransplantID TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN DialysisID TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN AMPickup INTEGER;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN DoctorName TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN Portable INTEGER;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN Reason TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN RequestingDoctor TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN ChargeDate TEXT;
ALTER TABLE STATION.tbNurseCommunicationFile ADD COLUMN ReferenceNum TEXT COLLATE NOCASE;

-- The laboratory's STAT records of one user's last save, one per
-- laboratory request (the flag says whether it is STAT).
CREATE TABLE STATION.tbNurse_StatRequest (
  StatID INTEGER PRIMARY KEY,
  ItemID TEXT COLLATE NOCASE,
  SpecimenID TEXT COLLATE NOCASE,
  SectionID TEXT COLLATE NOCASE,
  UserID TEXT COLLATE NOCASE,
  Stat TEXT,
  StationID TEXT COLLATE NOCASE,
  RequestDate TEXT
);
CREATE INDEX STATION.ixStatRequestUser ON tbNurse_StatRequest(UserID);

-- The requests one user's last save had charged directly, one row per
-- request, for the departments' charge slips.
CREATE TABLE STATION.tbNurse_DepartmentCharging (
  ChargingID INTEGER PRIMARY KEY,
  UserID TEXT COLLATE NOCASE,
  IdNum TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  RequestNum INTEGER,
  RefNum TEXT COLLATE NOCASE,
  ChargeDate TEXT
);
CREATE INDEX STATION.ixDepartmentChargingUser ON tbNurse_DepartmentCharging(UserID);

-- Billing's notes of items charged or requested outside the usual rules:
-- here a request a supervisor let pass the cash-basis rule.
CREATE TABLE BILLING.tbBillAdjustInfo (
  AdjustID INTEGER PRIMARY KEY,
  IdNum TEXT COLLATE NOCASE,
  RevenueID TEXT COLLATE NOCASE,
  ItemID TEXT COLLATE NOCASE,
  Amount REAL,
  SupervisorID TEXT COLLATE NOCASE,
  Quantity REAL,
  RefNum TEXT COLLATE NOCASE,
  Remarks TEXT,
  TransDate TEXT
);
CREATE INDEX BILLING.ixBillAdjustIdNum ON tbBillAdjustInfo(IdNum);

-- The laboratory's batch reference numbers, one counter row.
CREATE TABLE LABORATORY.tbLabReferenceCounter (
  Counter TEXT PRIMARY KEY COLLATE NOCASE,
  LastNumber INTEGER NOT NULL
);

-- The ward copies of its laboratory requests the laboratory prints, per
-- station and request time.
CREATE TABLE LABORATORY.tbLabPrintToWard (
  PrintID INTEGER PRIMARY KEY,
  StationID TEXT COLLATE NOCASE,
  RequestDate TEXT,
  Hostname TEXT
);
)sql"));
}

namespace {

// The argument positions of the request log row.
enum LogArg {
  // Each enumerator indexes the params by position, so this order must stay the same as
  // kNurseLogBookArguments, which supplies the registered parameter names in order. Inserting a
  // name there without adding it here shifts every later argument.
  kHospNum,
  kIdNum,
  kPatientType,
  kItemID,
  kAmount,
  kQuantity,
  kDosage,
  kSectionID,
  kRequestDate,
  kRevenueID,
  kDoctorID,
  kSpare1,
  kUserID,
  kRemarks,
  kDescription,
  kStationID,
  kStat,
  kSpare2,
  kSpecimenID,
  kTransplantID,
  kDialysisID,
  kAMPickup,
  kDoctorName,
  kPortable,
  kReason,
  kRequestingDoctor,
};

// A number argument as the server converts a text to a number: blanks
// around it allowed, a thousands comma ignored; empty (or NULL) gives the
// default, anything else that is no number is the server's conversion
// error.
db::Value numberArg(const db::Value& v, const db::Value& whenEmpty) {
  // A NULL argument never reaches the text conversion, so blank and NULL behave the same.
  if (v.isNull()) return whenEmpty;
  QString text = v.toString().trimmed();
  // Every comma is dropped, not only the group separators, so " 1,250.50 " becomes "1250.50" and
  // gives 1250.5.
  text.remove(QLatin1Char(','));
  if (text.isEmpty()) return whenEmpty;
  bool ok = false;
  const double n = QLocale::c().toDouble(text, &ok);
  // The finite check also rejects texts the C locale parses as infinity or NaN. Throwing here
  // fails the whole call before anything is written.
  if (!ok || !std::isfinite(n)) throw db::Error(QStringLiteral("Error converting data type varchar to numeric."));
  return n;
}

// Gives 1 or 0 as the log stores the flags. Blank or NULL gives 0, "2" or "-1" gives 1 and "0.0"
// gives 0. A text that is not a number throws through numberArg.
db::Value flagArg(const db::Value& v) {
  const db::Value n = numberArg(v, 0);
  return n.toDouble() != 0 ? 1 : 0;
}

// Appends one request and answers the number the server gave it, so that
// the caller reads back its own request, whoever else is saving.
db::Recordset appendNurseLogBook(db::Connection& conn, const db::Params& a) {
  // The client's request-date text is converted once before binding, so the stored RequestDate is
  // a date-time value and not the client's text.
  const QDateTime requested = db::convertClientDateTime(a[kRequestDate].toString());
  // RecordStatus '' marks the request as waiting, which is what the charging queries and the
  // revocation look for. Amount and Quantity default to NULL when blank, unlike the
  // bill-adjustment note, where blank becomes 0.
  const db::Recordset rs = conn.query(
      QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (HospNum, IDNum, PatientType, ItemID, Amount, "
                     "Quantity, Dosage, SectionID, RequestDate, RevenueID, DoctorID, Spare1, UserID, Remarks, "
                     "Description, StationID, Stat, Spare2, SpecimenID, TransplantID, DialysisID, AMPickup, "
                     "DoctorName, Portable, Reason, RequestingDoctor, RecordStatus) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '') "
                     "RETURNING RequestNum"),
      {serverKey(a[kHospNum]),
       serverKey(a[kIdNum]),
       a[kPatientType],
       serverKey(a[kItemID]),
       numberArg(a[kAmount], {}),
       numberArg(a[kQuantity], {}),
       a[kDosage],
       serverKey(a[kSectionID]),
       requested,
       serverKey(a[kRevenueID]),
       serverKey(a[kDoctorID]),
       a[kSpare1],
       serverKey(a[kUserID]),
       a[kRemarks],
       a[kDescription],
       serverKey(a[kStationID]),
       a[kStat],
       a[kSpare2],
       serverKey(a[kSpecimenID]),
       a[kTransplantID],
       a[kDialysisID],
       flagArg(a[kAMPickup]),
       a[kDoctorName],
       flagArg(a[kPortable]),
       a[kReason],
       a[kRequestingDoctor]});
  // The answer is rebuilt as a single text column. An insert with RETURNING gives exactly one row,
  // so row 0 is this call's own request.
  db::Recordset result(QStringList{QStringLiteral("RequestNum")});
  // The answer is rebuilt as a single text column. An insert with RETURNING gives exactly one row,
  // so row 0 is this call's own request.
  result.addRow({rs.at(0, 0).toString()});
  return result;
}

// The admission's present room and its station, when it is not the room
// the chart shows; no row while the patient is there.
db::Recordset checkPatientRoom(db::Connection& conn, const db::Params& a) {
  // IFNULL lets a patient with no room be compared as '' against the chart's room. The LEFT JOIN
  // keeps a room missing from tbCoRoom with a NULL StationID. A wrong admission or HospNum pair
  // also gives no row.
  return conn.query(QStringLiteral("SELECT p.RoomID AS RoomID, r.StationID AS StationID "
                                   "FROM PATIENT_DATA..tbPatient p "
                                   "LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
                                   "WHERE p.IdNum = ? AND p.HospNum = ? AND NOT (") +
                        sql::sameKey(QStringLiteral("IFNULL(p.RoomID, '')"), QStringLiteral("?")) + QStringLiteral(")"),
                    {serverKey(a[0]), serverKey(a[1]), serverKey(a[2])});
}

// One row per call, in the order (item, specimen, section, user, STAT flag, station, client date
// text). Nothing is checked for duplicates, and the STAT flag is kept as sent.
db::Recordset saveStatRequest(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurse_StatRequest (ItemID, SpecimenID, SectionID, UserID, Stat, "
                              "StationID, RequestDate) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {serverKey(a[0]), serverKey(a[1]), serverKey(a[2]), serverKey(a[3]), a[4], serverKey(a[5]),
                db::convertClientDateTime(a[6].toString())});
  return {};
}

// Arguments follow kBillAdjustNoteArguments. Blank amount and quantity become 0, and TransDate
// comes from the server's clock, not from the client.
db::Recordset appendBillAdjustInfo(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO BILLING..tbBillAdjustInfo (IdNum, RevenueID, ItemID, Amount, SupervisorID, "
                              "Quantity, RefNum, Remarks, TransDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
               {serverKey(a[0]), serverKey(a[1]), serverKey(a[2]), numberArg(a[3], 0), serverKey(a[4]),
                numberArg(a[5], 0), serverKey(a[6]), a[7]});
  return {};
}

// Charges the admission's requests of one department that are still open
// and not charged yet: a line of the patient's bill per request (the
// batch's reference number, else the request number, as its reference),
// the request stamped as charged, and the user's charging row. Answers how
// many were charged.
int chargeOpenRequests(db::Connection& conn, const QString& idNum, const QString& department,
                       const QString& referenceNum, const QString& chargedBy) {
  // The trimmed-empty status excludes revoked ("R") and processed ("X") requests. Ordering by
  // RequestNum makes the bill lines follow the order of the requests.
  const db::Recordset open =
      conn.query(QStringLiteral("SELECT RequestNum, ItemID, Description, Quantity, Amount, UserID, StationID "
                                "FROM STATION..tbNurseCommunicationFile "
                                "WHERE IDNum = ? AND RevenueID = ? AND ChargeDate IS NULL "
                                "AND TRIM(IFNULL(RecordStatus, '')) = '' ORDER BY RequestNum"),
                 {idNum, department});
  // One timestamp is taken for the whole call, so every bill line, log stamp and charging row of
  // one batch carries the same time.
  const QDateTime now = conn.clock().now();
  for (const db::Row r : open) {
    const QString requestNum = r["RequestNum"].toString();
    const QString refNum = referenceNum.isEmpty() ? requestNum : referenceNum;
    // A NULL quantity counts as 1. The line is rounded to cents: quantity 3 at 33.333 gives
    // 99.999, then 9999.9, which rounds to 10000 and gives 100.00.
    const double quantity = r["Quantity"].isNull() ? 1 : r["Quantity"].toDouble();
    const double line = std::round(quantity * r["Amount"].toDouble() * 100.0) / 100.0;
    // The laboratory passes an empty chargedBy, so its lines go to each request's own user. The
    // per-department charging passes its calling user instead.
    const QString user = chargedBy.isEmpty() ? serverKey(r["UserID"]) : chargedBy;
    conn.execute(
        QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, "
                       "Quantity, Amount, TransDate, UserID, StationID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {idNum, refNum, department, r["ItemID"], r["Description"], quantity, line, now, user, r["StationID"]});
    // Setting ChargeDate takes the row out of every open-request query, so a repeated call charges
    // nothing twice.
    conn.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET ChargeDate = ?, ReferenceNum = ? "
                                "WHERE RequestNum = ?"),
                 {now, refNum, r["RequestNum"]});
    conn.execute(QStringLiteral("INSERT INTO STATION..tbNurse_DepartmentCharging (UserID, IdNum, RevenueID, "
                                "RequestNum, RefNum, ChargeDate) VALUES (?, ?, ?, ?, ?, ?)"),
                 {user, idNum, department, r["RequestNum"], refNum, now});
  }
  // This is the number of rows found, and each of them was charged. No caller in this document
  // uses it.
  return open.RecordCount();
}

// The department's direct charging: (admission, user).
db::ProcedureBody departmentCharging(const char* department) {
  // Each registration gets its own closure bound to one department code. The arguments are
  // admission and user, and the answer is an empty recordset.
  return [department](db::Connection& conn, const db::Params& a) {
    chargeOpenRequests(conn, serverKey(a[0]), QLatin1String(department), QString(), serverKey(a[1]));
    return db::Recordset();
  };
}

// The laboratory's direct charging: its open requests of the admission go
// as one batch under a reference number taken from the counter (advanced
// and read in one statement, so two workstations never share one). No open
// request: no batch, no number.
db::Recordset labNurseCharging(db::Connection& conn, const db::Params& a) {
  const QString idNum = serverKey(a[0]);
  db::Recordset result(QStringList{QStringLiteral("ReferenceNum")});
  // Checking first means no counter number is spent when nothing is open. The answer then has the
  // ReferenceNum column but no row.
  if (conn.query(QStringLiteral("SELECT 1 FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND RevenueID = 'LB' "
                                "AND ChargeDate IS NULL AND TRIM(IFNULL(RecordStatus, '')) = '' LIMIT 1"),
                 {idNum})
          .empty())
    return result;
  // The counter row starts at 0 the first time, and an existing row is left as it is.
  conn.execute(
      QStringLiteral("INSERT INTO LABORATORY..tbLabReferenceCounter (Counter, LastNumber) VALUES ('LB', 0) "
                     "ON CONFLICT (Counter) DO NOTHING"));
  // The first batch gets 1, because the update both raises the number and returns it.
  const qint64 number = conn.query(QStringLiteral("UPDATE LABORATORY..tbLabReferenceCounter SET LastNumber = "
                                                  "LastNumber + 1 WHERE Counter = 'LB' RETURNING LastNumber"))
                            .at(0, 0)
                            .toInt();
  // "L" followed by the number padded to seven digits, so 42 gives "L0000042". A number with more
  // digits just makes the reference longer.
  const QString referenceNum = QStringLiteral("L%1").arg(number, 7, 10, QLatin1Char('0'));
  chargeOpenRequests(conn, idNum, QStringLiteral("LB"), referenceNum, QString());
  // Only the batch's reference is answered; the charged requests are read back through
  // sp_Nurse_Get_RequestNum_ReferenceNum.
  result.addRow({referenceNum});
  return result;
}

// (admission, user, request number, mode). Mode "X": the laboratory batch
// of the given request; otherwise the user's newest laboratory request of
// the admission that is not charged yet. Columns RequestNum, ReferenceNum.
db::Recordset requestNumReferenceNum(db::Connection& conn, const db::Params& a) {
  const QString idNum = serverKey(a[0]);
  // The mode is matched without case, so "x" also selects the batch lookup.
  if (serverKey(a[3]).compare(QLatin1String("X"), Qt::CaseInsensitive) == 0) {
    bool ok = false;
    const qint64 requestNum = serverKey(a[2]).trimmed().toLongLong(&ok);
    // A request number that does not parse answers the two columns with no row, the same as an
    // unknown number.
    if (!ok) return db::Recordset(QStringList{QStringLiteral("RequestNum"), QStringLiteral("ReferenceNum")});
    // The admission and laboratory filters give no row for another patient's request number.
    // ReferenceNum is '' until the request has been charged.
    return conn.query(QStringLiteral("SELECT RequestNum, IFNULL(ReferenceNum, '') AS ReferenceNum "
                                     "FROM STATION..tbNurseCommunicationFile "
                                     "WHERE RequestNum = ? AND IDNum = ? AND RevenueID = 'LB'"),
                      {requestNum, idNum});
  }
  // "Newest" means the highest request number. Charged, revoked and processed requests are
  // skipped, so after the laboratory's charging this finds no row.
  return conn.query(QStringLiteral("SELECT RequestNum, IFNULL(ReferenceNum, '') AS ReferenceNum "
                                   "FROM STATION..tbNurseCommunicationFile "
                                   "WHERE IDNum = ? AND RevenueID = 'LB' AND UserID = ? AND ChargeDate IS NULL "
                                   "AND TRIM(IFNULL(RecordStatus, '')) = '' ORDER BY RequestNum DESC LIMIT 1"),
                    {idNum, serverKey(a[1])});
}

// The laboratory prints the ward's copy of the requests the station made
// at that moment.
db::Recordset printToWard(db::Connection& conn, const db::Params& a) {
  // The parameters are registered date first and station second, hence a[1] before a[0].
  // HOST_NAME() records the calling connection's host on the server side.
  conn.execute(QStringLiteral("INSERT INTO LABORATORY..tbLabPrintToWard (StationID, RequestDate, Hostname) "
                              "VALUES (?, ?, HOST_NAME())"),
               {serverKey(a[1]), db::convertClientDateTime(a[0].toString())});
  return {};
}

}  // namespace

void registerSaveProcedures(db::ProcedureRegistry& registry) {
  // The parameter names come from kNurseLogBookArguments, which must list them in LogArg order.
  registry.add(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), parameterNames(kNurseLogBookArguments),
               appendNurseLogBook);
  registry.addReading(QStringLiteral("STATION..Nurse_CheckPatientRoom"), {"@IdNum", "@HospNum", "@RoomID"},
                      checkPatientRoom);
  registry.add(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
               {"@ItemID", "@SpecimenID", "@SectionID", "@UserID", "@Stat", "@StationID", "@RequestDate"},
               saveStatRequest);
  registry.add(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"), parameterNames(kBillAdjustNoteArguments),
               appendBillAdjustInfo);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                      {"@IdNum", "@UserID", "@RequestNum", "@Mode"}, requestNumReferenceNum);
  registry.add(QStringLiteral("STATION..spNurse_PrintToWard"), {"@RequestDate", "@StationID"}, printToWard);
  // The laboratory charges by admission alone, and the bill lines take their user from the
  // requests.
  registry.add(QStringLiteral("LABORATORY..Lab_NurseCharging2"), {"@IdNum"}, labNurseCharging);
  registry.add(QStringLiteral("STATION..sp_Nurse_Save_XRCharging"), {"@IdNum", "@UserID"}, departmentCharging("XR"));
  registry.add(QStringLiteral("STATION..sp_Nurse_Save_USCharging"), {"@IdNum", "@UserID"}, departmentCharging("US"));
  registry.add(QStringLiteral("STATION..sp_Nurse_Save_CTCharging"), {"@IdNum", "@UserID"}, departmentCharging("CT"));
  registry.add(QStringLiteral("STATION..sp_Nurse_Save_HSCharging"), {"@IdNum", "@UserID"}, departmentCharging("HS"));
}

// Writes no rows. The log rows the demo uses are added by seedRequestStatusDemo and
// seedLabFormDemo, which seedRequestSaveDemo calls after this.
void seedSaveDemo(db::Connection& conn) {
  Q_UNUSED(conn);
}

}  // namespace hospitaldb
