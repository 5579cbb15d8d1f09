/*
 * Checks that the nursery's list procedures, polls and searches return, row for row and in order,
 * what a plain statement reading every row returns on the same demo hospital with a fixed clock.
 * The fixture flattens each result into "|"-joined cells and compares the indexed result with the
 * plain one, and it also requires the plain one to be non-empty, so two empty results cannot pass
 * by agreeing. The polls are checked as the list procedures answer them, across station spellings
 * and after updates that empty the lists one select at a time.
 */
#include <gtest/gtest.h>

#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/StationPolls.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace {

namespace sql = hospitaldb::sql;

// The polls, searches and lists find their rows through indexes: keys
// written into the statement only when given, in-house patients through
// their partial index, days as ranges. Each must return exactly the rows,
// in the order, of the plain statement that reads every row and says what
// the path means.
class IndexedPaths : public ::testing::Test {
 protected:
  // Every test runs at 2026-12-12 09:30, so clock-bound statements agree with the literal dates
  // written into the plain statements, such as the day's discharges and the 2016-12-12 birth
  // cutoff.
  void SetUp() override { conn_->clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30))); }

  // Each row becomes one string of cells joined by "|", so a comparison covers values and row
  // order but not value types. For example, IdNum 2612008 in room R1 becomes "2612008|R1".
  static QStringList rows(const db::Recordset& rs) {
    QStringList out;
    for (const db::Row r : rs) {
      QStringList cells;
      for (int c = 0; c < rs.FieldCount(); ++c) cells << r[c].toString();
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }

  // Runs the plain statement with its own parameters and compares it with the recordset the
  // indexed path already produced.
  void expectSameRows(const char* path, const db::Recordset& indexed, const QString& plain, const db::Params& values,
                      bool someRows = true) {
    SCOPED_TRACE(path);
    const QStringList expected = rows(conn_->query(plain, values));
    EXPECT_EQ(rows(indexed), expected);
    // Without this check, a path and a plain statement that both found nothing would pass, and a
    // broken path could go unseen; pass false only where no rows are the expected outcome.
    if (someRows) {
      EXPECT_FALSE(expected.isEmpty()) << "the demo hospital should show this path's rows";
    }
  }

  // This is initialised before SetUp runs, so each test gets its own fresh hospital, and the clock
  // set in SetUp is the one its statements read.
  std::unique_ptr<db::Connection> conn_ = testdb::freshHospital();
};

// The list as one statement with every key in it, "no key" as an empty one.
QString plainPatientList() {
  // The numbered parameters appear in both halves of the UNION ALL, so one parameter list binds
  // both. If ?1 is 0, the station filter is off, and an empty ?2, ?3 or ?4 turns that key filter
  // off. A discharged row shows only if its discharge is on or after ?7. L and F are kept for the
  // outer ORDER BY and left out of the outer select.
  QString select = QStringLiteral(
      "SELECT A.HospNum AS HospNum, A.IdNum AS IdNum, @name AS PatientName, A.AdmissionDate AS AdmissionDate, "
      "A.DischargeDate AS DischargedDate, A.BillingDate AS BillingDate, "
      "CASE WHEN (P.IdNum IS NOT NULL AND IFNULL(P.OkeyTAVO, 0) = 0) THEN 1 ELSE 0 END AS CashBasis, "
      "IFNULL(A.RoomID, '') AS RoomID, M.BirthDate AS Birthdate, M.LastName AS L, M.FirstName AS F "
      "FROM PATIENT_DATA..@table A LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = A.HospNum "
      "LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = A.RoomID "
      "LEFT JOIN PATIENT_DATA..tbPatient2 P ON P.IdNum = A.IdNum "
      "WHERE (@inHouse OR A.DischargeDate >= ?7) AND (?1 = 0 OR R.StationID IN (?5, ?6)) "
      "AND (?2 = '' OR substr(M.LastName, 1, length(CAST(?2 AS TEXT))) = ?2 COLLATE NOCASE) "
      "AND (?3 = '' OR A.HospNum = ?3) AND (?4 = '' OR A.IdNum = ?4)");
  select.replace(QStringLiteral("@name"), sql::patientName(QStringLiteral("M")));
  select.replace(QStringLiteral("@inHouse"), sql::inHouse(QStringLiteral("A")));
  // The copy is taken after the name and in-house fragments are in place but before @table is
  // replaced, so the two halves differ only by admission table.
  QString visits = select;
  select.replace(QStringLiteral("@table"), QStringLiteral("tbPatient"));
  visits.replace(QStringLiteral("@table"), QStringLiteral("tbOutPatient"));
  return QStringLiteral(
             "SELECT HospNum, IdNum, PatientName, AdmissionDate, DischargedDate, BillingDate, CashBasis, "
             "RoomID, Birthdate FROM (") +
         select + QStringLiteral(" UNION ALL ") + visits + QStringLiteral(") L ORDER BY L, F, IdNum");
}

TEST_F(IndexedPaths, PatientListReturnsThePlainStatementsRows) {
  const struct {
    const char* mode;
    const char* lastName;
    const char* hospNum;
    const char* idNum;
  } cases[] = {
      {"C", "", "", ""},        {"A", "", "", ""},          {"A", "dela", "", ""},
      {"C", "Santos ", "", ""}, {"A", "%", "", ""},         {"A", "", "26-0001", ""},
      {"C", "", "", "2612008"}, {"A", "", "", "2612009b "}, {"A", "zz", "", ""},
  };
  // For each case the procedure gets the mode, last name, hospital number and admission number in
  // that order.
  for (const auto& c : cases) {
    const db::Recordset listed =
        conn_->call(QStringLiteral("STATION..sp_Get_NUR_PatientList"), {c.mode, c.lastName, c.hospNum, c.idNum});
    // The plain statement's columns, without the cash-basis note.
    db::Recordset indexed(QStringList{"HospNum", "IdNum", "PatientName", "AdmissionDate", "DischargedDate",
                                      "BillingDate", "CashBasis", "RoomID", "Birthdate"});
    // Copying the cells by name drops any column the plain statement lacks and puts the rest in
    // the plain statement's order.
    for (const db::Row r : listed) {
      std::vector<db::Value> row;
      for (const QString& f : indexed.FieldNames()) row.push_back(r[f]);
      indexed.addRow(std::move(row));
    }
    // Mode "C" sets ?1 to 1, so only rooms of stations TAVO and TAV are listed, while "A" lists
    // every station.
    const bool station = QString::fromLatin1(c.mode) == QLatin1String("C");
    // The plain statement compares the last name by prefix, so "%" is matched as a literal
    // character rather than a wildcard. These two cases are therefore not required to show rows.
    const bool none =
        QString::fromLatin1(c.lastName) == QLatin1String("%") || QString::fromLatin1(c.lastName) == QLatin1String("zz");
    // The positional order matters: the station flag, the three keys, the two station codes, then
    // the clock's day as ?7.
    expectSameRows(
        c.mode, indexed, plainPatientList(),
        db::Params{station ? 1 : 0, hospitaldb::serverKey(c.lastName), hospitaldb::serverKey(c.hospNum),
                   hospitaldb::serverKey(c.idNum), codes::station::kTAVO, codes::station::kTAV, QDate(2026, 12, 12)},
        !none);
  }
}

TEST_F(IndexedPaths, PollsReturnThePlainStatementsRows) {
  // The fragments use the same aliases as the plain statements below, p for the admission and m
  // for the master record.
  const QString inHouse = sql::inHouse(QStringLiteral("p"));
  const QString name = sql::patientName(QStringLiteral("m"));
  const db::Value station = QStringLiteral("TAV");
  // The demo's processed orders are of babies still in the house.
  expectSameRows("discharge", conn_->call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischarge"), {station}),
                 QStringLiteral("SELECT p.IdNum, p.HospNum, %1, n.OrderedDate, n.BillUpTo, p.AdmissionDate, p.RoomID, "
                                "IFNULL(p.AttendingDr1, ''), n.ProcessedDate "
                                "FROM STATION..TBNURSEDISCHARGENOTICE n JOIN PATIENT_DATA..tbPatient p "
                                "ON p.IdNum = n.IDNUM JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
                                "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
                                "WHERE r.StationID = ? AND TRIM(n.RecordStatus) = 'P' AND %2 "
                                "ORDER BY n.ProcessedDate, p.IdNum")
                     .arg(name, inHouse),
                 {station});
  // EXISTS lists a patient once however many slips are open, and a null status counts as not yet
  // printed.
  expectSameRows("claim slips", conn_->call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ClaimSlip"), {station}),
                 QStringLiteral("SELECT p.IdNum, p.HospNum, %1, p.RoomID FROM PATIENT_DATA..tbPatient p "
                                "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
                                "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
                                "WHERE r.StationID = ? AND EXISTS (SELECT 1 FROM BILLING..tbBillClaimSlip c "
                                "WHERE c.IDNum = p.IdNum AND IFNULL(TRIM(c.status), '') <> 'P') ORDER BY p.IdNum")
                     .arg(name),
                 {station});
  // A patient is due either through an order of status F or P while still in the house, or through
  // a discharge on the clock's day, which is compared on the first ten characters.
  expectSameRows(
      "instructions",
      conn_->call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"), {station}),
      QStringLiteral("SELECT p.IdNum, p.HospNum, %1, p.DischargeDate, n.OrderedDate, p.AdmissionDate, p.RoomID, "
                     "TRIM(IFNULL(n.RecordStatus, '')) FROM PATIENT_DATA..tbPatient p "
                     "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
                     "LEFT JOIN STATION..TBNURSEDISCHARGENOTICE n ON n.IDNUM = p.IdNum "
                     "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
                     "WHERE r.StationID = ? AND ((TRIM(n.RecordStatus) IN ('F', 'P') AND %2) "
                     "OR substr(p.DischargeDate, 1, 10) = '2026-12-12') ORDER BY p.IdNum")
          .arg(name, inHouse),
      {station});
  // The procedure shows the admission date; the rest is compared.
  db::Recordset mothers = conn_->call(QStringLiteral("STATION..sp_Get_Current_PatientList"), {"M", "gar"});
  // The procedure's fourth column, the admission date, is skipped, and the others are taken by
  // position.
  db::Recordset withoutDate(QStringList{"HospNum", "IDNum", "PatientName", "MiddleName", "LastName"});
  for (const db::Row r : mothers) withoutDate.addRow({r[0], r[1], r[2], r[4], r[5]});
  expectSameRows("mother search", withoutDate,
                 QStringLiteral("SELECT p.HospNum, p.IdNum, %1, m.MiddleName, m.LastName "
                                "FROM PATIENT_DATA..tbPatient p JOIN PATIENT_DATA..tbMaster m "
                                "ON m.HospNum = p.HospNum WHERE %2 AND m.Sex = 'F' "
                                "AND substr(m.LastName, 1, 3) = 'gar' COLLATE NOCASE "
                                "AND (m.BirthDate IS NULL OR m.BirthDate <= '2016-12-12') "
                                "ORDER BY m.LastName, m.FirstName, p.AdmissionDate")
                     .arg(name, inHouse),
                 {});
}

// A poll asks only whether its list has a row, and answers as the list
// does, whichever of the list's selects would find it, for any station and
// however the key is typed.
TEST_F(IndexedPaths, APollFindsARowExactlyWhenItsListHasOne) {
  // Pairs each list procedure with the poll function that must answer whether that list has any
  // row.
  struct Poll {
    const char* procedure;
    bool (*any)(db::Connection&, const QString&);
  };
  const Poll polls[] = {
      {"STATION..sp_Nurse_Get_ResultsAutoPrint", hospitaldb::anyResultsToPrint},
      {"STATION..sp_Nurse_Get_Patient_ClaimSlip", hospitaldb::anyClaimSlipsToPrint},
      {"STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet", hospitaldb::anyDueForDischargeSheet},
  };
  // How many of the polls find a row for the ward's station.
  const auto agree = [&](const char* state) {
    SCOPED_TRACE(state);
    int found = 0;
    // "tav " and "TAVO" check letter case, a trailing blank and another station, but only the
    // plain "TAV" adds to the count.
    for (const Poll& p : polls)
      for (const QString& station : {QStringLiteral("TAV"), QStringLiteral("tav "), QStringLiteral("TAVO")}) {
        const bool listed = !conn_->call(QString::fromLatin1(p.procedure), {station}).empty();
        EXPECT_EQ(p.any(*conn_, station), listed) << p.procedure << " at " << station.toStdString();
        if (station == QLatin1String("TAV")) found += listed ? 1 : 0;
      }
    // The discharge poll reads the list's admissions and "Good Up To", in
    // its order, each with the server's clock.
    const QString now = conn_->clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The expected row for each listed patient is the list's IdNum and "Good Up To" plus the
    // clock's time, in the list's order.
    for (const QString& station : {QStringLiteral("TAV"), QStringLiteral("tav "), QStringLiteral("TAVO")}) {
      const db::Recordset list = conn_->call(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischarge"), {station});
      QStringList expected;
      for (const db::Row r : list)
        expected << r["IdNum"].toString() + QLatin1Char('|') + r["Good Up To"].toString() + QLatin1Char('|') + now;
      EXPECT_EQ(rows(hospitaldb::patientsReadyForDischarge(*conn_, station)), expected) << station.toStdString();
    }
    // The notice poll answers whether the nursery's count is above none.
    const bool open = conn_->call(QStringLiteral("STATION..spTAVO_LoadDischargeNoticeCount")).at(0, 0).toInt() > 0;
    EXPECT_EQ(hospitaldb::anyOpenDischargeNotice(*conn_), open);
    found += open ? 1 : 0;
    return found;
  };
  // In the demo, all three list polls and the notice poll find something at TAV, for a count of 4.
  EXPECT_EQ(agree("the demo"), 4);
  // Left for each list: the radiology results, the day's discharges.
  conn_->execute(QStringLiteral("UPDATE LABORATORY..tbLabResult SET PrintedDate = '2026-12-12'"));
  // With no notice left at status P, the discharge list and the first branch of the instruction
  // sheet empty, so the rows that remain must come from the later selects.
  conn_->execute(QStringLiteral("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = 'O'"));
  // One TAV patient discharged today keeps the instruction sheet's list non-empty through its date
  // branch.
  conn_->execute(
      QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 08:00' "
                     "WHERE IdNum = (SELECT MIN(IdNum) FROM PATIENT_DATA..tbPatient WHERE RoomID IN "
                     "(SELECT RoomID FROM BUILD_FILE..tbCoRoom WHERE StationID = 'TAV'))"));
  // The count stays at 4, so each poll still answers as its list does when only a later select
  // finds the row.
  EXPECT_EQ(agree("only the later selects find rows"), 4);
  // The open notices left are of patients moved to another ward's rooms:
  // not the nursery's.
  conn_->execute(
      QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = (SELECT MIN(RoomID) FROM BUILD_FILE..tbCoRoom "
                     "WHERE StationID NOT IN ('TAV', 'TAVO')) WHERE IdNum IN "
                     "(SELECT IdNum FROM STATION..tbDischargeNotice WHERE ClearDate IS NULL)"));
  // These updates mark every remaining source as printed or moved to an earlier day, so every list
  // empties and the count drops to 0.
  for (const char* table : {"RADIOLOGY..tbXRResult", "RADIOLOGY..tbCTResult", "RADIOLOGY..tbUlResult"})
    conn_->execute(QStringLiteral("UPDATE %1 SET PrintedDate = '2026-12-12'").arg(QLatin1String(table)));
  conn_->execute(QStringLiteral("UPDATE BILLING..tbBillClaimSlip SET status = 'P'"));
  conn_->execute(
      QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-10 08:00' "
                     "WHERE DischargeDate >= '2026-12-12'"));
  EXPECT_EQ(agree("nothing waits"), 0);
}

// Billing's program may write an order's admission number in another
// letter case than the admission's, or with trailing blanks: the discharge
// and instruction-sheet polls still find the order, as their lists do.
TEST_F(IndexedPaths, PollsFindAnOrderHoweverItsAdmissionNumberIsWritten) {
  const QString station = QStringLiteral("TAV");
  // These two updates empty both lists first, so any row found below can only come from the
  // inserted order.
  conn_->execute(QStringLiteral("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = 'O'"));
  conn_->execute(
      QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-10 08:00' "
                     "WHERE DischargeDate >= '2026-12-12'"));
  ASSERT_TRUE(hospitaldb::patientsReadyForDischarge(*conn_, station).empty());
  ASSERT_FALSE(hospitaldb::anyDueForDischargeSheet(*conn_, station));
  // The new admission is put in a TAV room, so the station's polls can see it.
  const db::Value room =
      conn_->query(QStringLiteral("SELECT MIN(RoomID) FROM BUILD_FILE..tbCoRoom WHERE StationID = ?"), {station})
          .at(0, 0);
  conn_->execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IdNum, RoomID) VALUES (?, ?)"),
                 {QStringLiteral("Nb-2612901"), room});
  // The order's admission number differs from the admission's in letter case and by two trailing
  // blanks.
  conn_->execute(QStringLiteral("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, ProcessedDate) "
                                "VALUES (?, 'P', '2026-12-12 08:00:00')"),
                 {QStringLiteral("nB-2612901  ")});
  // The row shows the admission's own spelling, the processed time 08:00 as "Good Up To", and the
  // clock's 09:30, even with the station typed as "tav ".
  EXPECT_EQ(rows(hospitaldb::patientsReadyForDischarge(*conn_, QStringLiteral("tav "))),
            QStringList{QStringLiteral("Nb-2612901|2026-12-12 08:00:00|2026-12-12 09:30:00")});
  EXPECT_TRUE(hospitaldb::anyDueForDischargeSheet(*conn_, station));
}

}  // namespace
