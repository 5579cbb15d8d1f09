#include <limits>
#include <utility>

#include "hospitaldb/AccessCodes.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/StationPolls.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// ---- sign-in --------------------------------------------------------------

// Accepts a user only with the right access code and the department; the
// row carries the user's name parts and the user's code as the table holds
// it, whatever case was typed.
db::Recordset checkUserDepartmentAccess(db::Connection& conn, const db::Params& a) {
  const QString userId = serverKey(a[0]);
  const QString scrambled = a[1].toString();
  const QString dept = serverKey(a[2]);
  db::Recordset none(QStringList{"Lastname", "FirstName", "MiddleName", "EmployeeCode"});
  const db::Recordset user = conn.query(
      QStringLiteral("SELECT e.LastName, e.FirstName, e.MiddleName, e.EmployeeCode, e.AccessSalt, e.AccessHash, "
                     "e.AccessIterations "
                     "FROM BUILD_FILE..tbEmployee e JOIN BUILD_FILE..tbEmployeeDepartment d "
                     "ON d.EmployeeCode = e.EmployeeCode "
                     "WHERE e.EmployeeCode = ? AND d.DeptCode = ? AND e.Active = 1"),
      {userId, dept});
  if (user.empty()) return none;
  const db::Row r = user.first();
  const StoredAccessCode stored{r["AccessSalt"].toString(), r["AccessHash"].toString(),
                                static_cast<int>(r["AccessIterations"].toInt())};
  if (!accessCodeMatches(scrambled, stored)) return none;
  none.addRow({r["LastName"], r["FirstName"], r["MiddleName"], r["EmployeeCode"]});
  return none;
}

// ---- lookups and rights ---------------------------------------------------

// An exact admission-type code answers that type alone; otherwise every type
// whose code or name starts with the text (every type for an empty text).
// Description first and code second, as the lookup dialog shows them.
db::Recordset searchAdmissionType(db::Connection& conn, const db::Params& a) {
  const QString text = serverKey(a[0]);
  const db::Recordset exact =
      conn.query(QStringLiteral("SELECT AdmissionType AS Description, AdmissionTypeID AS Code "
                                "FROM BUILD_FILE..tbCoAdmissionType WHERE AdmissionTypeID = ? AND Status = 'A'"),
                 {text});
  if (!exact.empty()) return exact;
  return conn.query(QStringLiteral("SELECT AdmissionType AS Description, AdmissionTypeID AS Code "
                                   "FROM BUILD_FILE..tbCoAdmissionType WHERE Status = 'A' AND (") +
                        sql::startsWith(QStringLiteral("AdmissionTypeID"), QStringLiteral("?1")) +
                        QStringLiteral(" OR ") +
                        sql::startsWith(QStringLiteral("AdmissionType"), QStringLiteral("?1")) +
                        QStringLiteral(") ORDER BY AdmissionType"),
                    {text});
}

// The nurse users who may work in the station's department, found by the
// start of their code, last name, first name or "LAST, FIRST" name.
db::Recordset searchNurseUsers(db::Connection& conn, const db::Params& a) {
  const QString station = serverKey(a[0]);
  const QString text = serverKey(a[1]);
  return conn.query(
      QStringLiteral("SELECT e.EmployeeCode, "
                     "e.LastName || ', ' || IFNULL(e.FirstName, '') || ' ' || IFNULL(e.MiddleName, '') "
                     "AS EmployeeName, e.Position "
                     "FROM BUILD_FILE..tbEmployee e "
                     "WHERE e.Active = 1 AND EXISTS (SELECT 1 FROM BUILD_FILE..tbEmployeeDepartment d "
                     "WHERE d.EmployeeCode = e.EmployeeCode AND d.DeptCode = ?1) "
                     "AND (@code OR @last OR @first OR @name) "
                     "ORDER BY e.LastName, e.FirstName, e.EmployeeCode")
          .replace(QStringLiteral("@code"), sql::startsWith(QStringLiteral("e.EmployeeCode"), QStringLiteral("?2")))
          .replace(QStringLiteral("@last"), sql::startsWith(QStringLiteral("e.LastName"), QStringLiteral("?2")))
          .replace(QStringLiteral("@first"), sql::startsWith(QStringLiteral("e.FirstName"), QStringLiteral("?2")))
          .replace(
              QStringLiteral("@name"),
              sql::startsWith(QStringLiteral("(e.LastName || ', ' || IFNULL(e.FirstName, ''))"), QStringLiteral("?2"))),
      {station, text});
}

// One rights string per employee, stamped with who changed it and when.
db::Recordset saveUserRights(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights, ChangedBy, "
                              "DateChanged) VALUES (?, ?, ?, GETDATE()) "
                              "ON CONFLICT (EmployeeID) DO UPDATE SET EmployeeRights = excluded.EmployeeRights, "
                              "ChangedBy = excluded.ChangedBy, DateChanged = excluded.DateChanged"),
               {serverKey(a[0]), a[1], a[2]});
  return {};
}

db::Recordset getCMRemarks(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT CMRemarksID, CMRemarks FROM STATION..tbNurseCMRemarks "
                                   "WHERE ModuleID = ? AND Status = 'A' ORDER BY CMRemarksID"),
                    {a[0]});
}

// ---- what the main window polls -------------------------------------------

// The statement with the patient's name (of the master row m) for %1.
QString withName(const char* sql) {
  return QString::fromLatin1(sql).arg(sql::patientName(QStringLiteral("m")));
}

// The main window's polls ask only whether the lists below have a row
// (the discharge poll: which admissions, and the first one's "Good Up
// To"): each list is written once, for its procedure with the columns it
// shows, and for the poll with none of them beyond what it reads
// (StationPolls.h).
enum class Select { List, Found };

// The patient's master row m, joined for the name a list shows.
QString masterFor(Select select) {
  return select == Select::List ? QStringLiteral(" LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum")
                                : QString();
}

// Whether the selects (each of "1 AS Found") give a row, read up to the
// first one.
bool anyRow(db::Connection& conn, const QString& selects, const db::Params& params) {
  return !conn.query(QStringLiteral("SELECT Found FROM (") + selects + QStringLiteral(") L LIMIT 1"), params).empty();
}

// Admitted patients of the station whose discharge order Billing has
// processed (status "P"): they may go home. "Good Up To" is the moment the
// bill was processed. Found from the patients in the house, whatever the
// number of orders processed before. The main window's poll reads the
// admissions and their "Good Up To" alone, in the list's order, with the
// server's clock it compares the first one's with (no second round trip).
QString readyForDischarge(Select select) {
  return QStringLiteral(
             "SELECT %1 FROM BUILD_FILE..tbCoRoom r "
             "JOIN PATIENT_DATA..tbPatient p ON p.RoomID = r.RoomID "
             "JOIN STATION..TBNURSEDISCHARGENOTICE n ON n.IDNUM = p.IdNum%2 "
             "WHERE r.StationID = ? AND %3 AND TRIM(n.RecordStatus) = 'P' "
             "ORDER BY n.ProcessedDate, p.IdNum")
      .arg(select == Select::List
               ? withName("p.IdNum AS IdNum, p.HospNum AS HospNum, %1 AS \"Patient Name\", "
                          "n.OrderedDate AS \"Ordered Date\", n.BillUpTo AS \"Bill Up To\", "
                          "p.AdmissionDate AS \"Admission Date\", p.RoomID AS Room, "
                          "IFNULL(p.AttendingDr1, '') AS \"Attending Doctor\", n.ProcessedDate AS \"Good Up To\"")
               : QStringLiteral("p.IdNum AS IdNum, n.ProcessedDate AS \"Good Up To\", GETDATE() AS Tdate"),
           masterFor(select), sql::inHouse(QStringLiteral("p")));
}

db::Recordset patientsForDischarge(db::Connection& conn, const db::Params& a) {
  return conn.query(readyForDischarge(Select::List), {serverKey(a[0])});
}

// The station's claim slips Billing has made and the ward has not printed,
// one row per admission; found from the unprinted slips.
QString claimSlipsToPrint(Select select) {
  return QStringLiteral(
             "SELECT %1 FROM PATIENT_DATA..tbPatient p "
             "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID%2 "
             "WHERE r.StationID = ? AND p.IdNum IN (SELECT c.IDNum FROM BILLING..tbBillClaimSlip c "
             "WHERE IFNULL(TRIM(c.status), '') <> 'P')")
      .arg(select == Select::List ? withName("p.IdNum AS IDNum, p.HospNum AS HospNum, %1 AS \"Patient Name\", "
                                             "p.RoomID AS Room")
                                  : QStringLiteral("1 AS Found"),
           masterFor(select));
}

db::Recordset patientClaimSlips(db::Connection& conn, const db::Params& a) {
  return conn.query(claimSlipsToPrint(Select::List) + QStringLiteral(" ORDER BY p.IdNum"), {serverKey(a[0])});
}

// Patients of the station who need the discharge instructions and
// medications sheet: a final or processed discharge order and still in the
// ward, or discharged on the server's today.
// The two kinds are two selects, each through its own index: the patients
// in the house, and the day's discharges.
QString dueForDischargeSheet(Select select) {
  const QString from =
      QStringLiteral(
          "SELECT %1 FROM PATIENT_DATA..tbPatient p "
          "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
          "LEFT JOIN STATION..TBNURSEDISCHARGENOTICE n ON n.IDNUM = p.IdNum%2 "
          "WHERE r.StationID = ? AND ")
          .arg(select == Select::List
                   ? withName("p.IdNum AS IdNum, p.HospNum AS HospNum, %1 AS \"Patient Name\", "
                              "p.DischargeDate AS \"Discharge Date\", n.OrderedDate AS \"Ordered Date\", "
                              "p.AdmissionDate AS \"Admission Date\", p.RoomID AS Room, "
                              "TRIM(IFNULL(n.RecordStatus, '')) AS Status")
                   : QStringLiteral("1 AS Found"),
               masterFor(select));
  return from + sql::inHouse(QStringLiteral("p")) +
         QStringLiteral(" AND TRIM(n.RecordStatus) IN ('F', 'P') UNION ALL ") + from +
         QStringLiteral("p.DischargeDate >= ? AND p.DischargeDate < ?");
}

db::Params dueForDischargeSheetValues(db::Connection& conn, const db::Value& stationId) {
  const QString station = serverKey(stationId);
  const QDate today = conn.clock().now().date();
  return {station, station, today, today.addDays(1)};
}

db::Recordset patientsForDischargeInstructions(db::Connection& conn, const db::Params& a) {
  // Ordered by an expression: ordered by the number itself, the embedded
  // engine would rather walk every admission in number order than sort the
  // few it finds.
  return conn.query(QStringLiteral("SELECT * FROM (") + dueForDischargeSheet(Select::List) +
                        QStringLiteral(") L ORDER BY RTRIM(IdNum) COLLATE NOCASE"),
                    dueForDischargeSheetValues(conn, a[0]));
}

// Verified results of the station's patients not yet printed: the
// laboratory's and the radiology departments', as the verified-results
// window lists them (the rule is sql::toPrint; a printed mark takes a
// result off both).
constexpr std::pair<const char*, const char*> kResultTables[] = {{"LABORATORY..tbLabResult", "LB"},
                                                                 {"RADIOLOGY..tbXRResult", "XR"},
                                                                 {"RADIOLOGY..tbCTResult", "CT"},
                                                                 {"RADIOLOGY..tbUlResult", "US"}};

// The list: one select per department, each binding the station.
QString resultsToPrint() {
  QString selects;
  for (const auto& [table, department] : kResultTables) {
    if (!selects.isEmpty()) selects += QStringLiteral(" UNION ALL ");
    selects += QStringLiteral(
                   "SELECT %1 FROM %2 l "
                   "JOIN PATIENT_DATA..tbPatient p ON p.IdNum = l.IdNum "
                   "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID%3 "
                   "WHERE r.StationID = ? AND %4")
                   .arg(withName("%1 AS \"Patient Name\", l.ExamName AS Exam, l.ResultDate AS \"Result Date\", "
                                 "l.RequestNum AS RequestNum, l.IdNum AS IdNum, '%2' AS Department")
                            .arg(QLatin1String(department)),
                        QLatin1String(table), masterFor(Select::List), sql::toPrint(QStringLiteral("l")));
  }
  return selects;
}

// The poll: the admissions of the results to print, read through each
// table's own rule, joined once to their rooms. A plan of one join over
// the few unprinted results costs the server less to start and to run than
// four joins, one per department.
QString anyResultToPrint() {
  QString admissions;
  for (const auto& department : kResultTables) {
    if (!admissions.isEmpty()) admissions += QStringLiteral(" UNION ALL ");
    admissions += QStringLiteral("SELECT l.IdNum AS IdNum FROM %1 l WHERE %2")
                      .arg(QLatin1String(department.first), sql::toPrint(QStringLiteral("l")));
  }
  return QStringLiteral("SELECT 1 AS Found FROM (") + admissions +
         QStringLiteral(
             ") l JOIN PATIENT_DATA..tbPatient p ON p.IdNum = l.IdNum "
             "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID WHERE r.StationID = ? LIMIT 1");
}

db::Params resultsToPrintValues(const db::Value& stationId) {
  const QString station = serverKey(stationId);
  return {station, station, station, station};
}

db::Recordset resultsAutoPrint(db::Connection& conn, const db::Params& a) {
  return conn.query(
      QStringLiteral("SELECT * FROM (") + resultsToPrint() + QStringLiteral(") L ORDER BY \"Result Date\", IdNum"),
      resultsToPrintValues(a[0]));
}

// The nursery's rooms: both station codes the ward works under.
const char* const kNurseryNotices =
    "FROM STATION..tbDischargeNotice d "
    "JOIN PATIENT_DATA..tbPatient p ON p.IdNum = d.IdNum "
    "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
    "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
    "WHERE r.StationID IN (?, ?) ";

// The nursery's notices not yet cleared, without the patient's name: the
// main window's poll asks only whether there is one.
const char* const kOpenNurseryNotices =
    "SELECT 1 AS Found FROM STATION..tbDischargeNotice d "
    "JOIN PATIENT_DATA..tbPatient p ON p.IdNum = d.IdNum "
    "JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID "
    "WHERE r.StationID IN (?, ?) AND d.ClearDate IS NULL";

db::Params nurseryStations() {
  return {codes::station::kTAV, codes::station::kTAVO};
}

db::Recordset dischargeNoticeCount(db::Connection& conn, const db::Params&) {
  return conn.query(QStringLiteral("SELECT COUNT(*) AS recCount ") + QLatin1String(kNurseryNotices) +
                        QStringLiteral("AND d.ClearDate IS NULL"),
                    nurseryStations());
}

void appendRows(db::Recordset& to, const db::Recordset& from) {
  for (const db::Row r : from) {
    std::vector<db::Value> row;
    for (int f = 0; f < from.FieldCount(); ++f) row.push_back(r[f]);
    to.addRow(std::move(row));
  }
}

// Every notice of the nursery, open ones first, the newest first, with its
// number. @Rows reads a page of that list through the notices' date index,
// however many the nursery has had: without @AfterNoticeID the open
// notices and the newest @Rows cleared ones; with it the next @Rows cleared
// ones after the notice of that number and date (@AfterNoticedate, none
// for a notice without a date, which the list puts last).
db::Recordset dischargeNotices(db::Connection& conn, const db::Params& a) {
  const QString select = withName(
                             "SELECT %1 AS Patientname, d.RoomID AS RoomID, d.IdNum AS IdNum, "
                             "d.DischargeNurse AS dischargenurse, d.Noticedate AS Noticedate, "
                             "d.ClearDate AS ClearDate, d.NoticeID AS NoticeID ") +
                         QLatin1String(kNurseryNotices);
  if (a[0].isNull())
    return conn.query(select + QStringLiteral("ORDER BY d.ClearDate IS NOT NULL, d.Noticedate DESC, d.NoticeID DESC"),
                      nurseryStations());
  const qint64 rows = a[0].toInt();
  db::Recordset page;
  db::Value date = a[1];
  // Past every notice's number.
  db::Value before = a[2].isNull() ? db::Value(std::numeric_limits<int>::max()) : a[2];
  if (a[2].isNull()) {
    // Ordered by an expression: ordered by the date itself, the embedded
    // engine would rather walk every notice in date order than sort the
    // few open ones it finds through their own index.
    page = conn.query(
        select + QStringLiteral("AND d.ClearDate IS NULL ORDER BY IFNULL(d.Noticedate, '') DESC, d.NoticeID DESC"),
        nurseryStations());
    date = conn.query(QStringLiteral("SELECT MAX(Noticedate) AS Latest FROM STATION..tbDischargeNotice"))
               .firstValue(QStringLiteral("Latest"));
  }
  const int open = page.RecordCount();
  const db::Params stations = nurseryStations();
  if (!date.isNull()) {
    const db::Recordset dated =
        conn.query(select + QStringLiteral("AND d.ClearDate IS NOT NULL AND d.Noticedate IS NOT NULL "
                                           "AND (d.Noticedate, d.NoticeID) < (?, ?) "
                                           "ORDER BY d.Noticedate DESC, d.NoticeID DESC LIMIT ?"),
                   {stations[0], stations[1], date, before, rows});
    if (page.FieldCount() == 0)
      page = dated;
    else
      appendRows(page, dated);
    before = db::Value(std::numeric_limits<int>::max());
  }
  if (page.RecordCount() - open < rows) {
    const db::Recordset undated =
        conn.query(select + QStringLiteral("AND d.ClearDate IS NOT NULL AND d.Noticedate IS NULL AND d.NoticeID < ? "
                                           "ORDER BY d.NoticeID DESC LIMIT ?"),
                   {stations[0], stations[1], before, rows - (page.RecordCount() - open)});
    if (page.FieldCount() == 0)
      page = undated;
    else
      appendRows(page, undated);
  }
  return page;
}

// The admission's latest notice with the patient's particulars.
db::Recordset dischargeNoticePatient(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT m.LastName AS Lastname, m.FirstName AS FirstName, "
                                   "m.MiddleName AS MiddleName, p.HospNum AS HospNum, d.IdNum AS IdNum, "
                                   "p.AdmissionDate AS AdmDate, p.AttendingDr1 AS Doctor, d.RoomID AS RoomID, "
                                   "d.Noticedate AS Noticedate, d.OrderedDate AS OrderedDate, "
                                   "d.DischargeNurse AS dischargenurse, d.Remarks AS Remarks, "
                                   "d.ClearedBy AS UserID, d.ClearDate AS ClearDate, d.ClearRemarks AS ClearRemarks "
                                   "FROM STATION..tbDischargeNotice d "
                                   "LEFT JOIN PATIENT_DATA..tbPatient p ON p.IdNum = d.IdNum "
                                   "LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum "
                                   "WHERE d.IdNum = ? ORDER BY d.Noticedate DESC, d.NoticeID DESC LIMIT 1"),
                    {serverKey(a[0])});
}

// Clears the admission's open notices in the name of the ward's user;
// answers how many it cleared (column Cleared).
db::Recordset clearPatientForDischarge(db::Connection& conn, const db::Params& a) {
  const int cleared =
      conn.execute(QStringLiteral("UPDATE STATION..tbDischargeNotice SET ClearedBy = ?, ClearDate = GETDATE(), "
                                  "ClearRemarks = ? WHERE IdNum = ? AND ClearDate IS NULL"),
                   {serverKey(a[1]), a[2], serverKey(a[0])});
  db::Recordset rs(QStringList{QStringLiteral("Cleared")});
  rs.addRow({cleared});
  return rs;
}

// Active packages of a kind (5: the ward's admission packages).
db::Recordset admPackages(db::Connection& conn, const db::Params&) {
  return conn.query(
      QStringLiteral("SELECT PackageID AS Code, Package AS Description, "
                     "IFNULL(GrossAmount, 0) AS \"Gross Amount\" "
                     "FROM BUILD_FILE..tbCoADmPackage WHERE IFNULL(Status, 'A') = 'A' "
                     "ORDER BY Package"));
}

db::Recordset admPackageItems(db::Connection& conn, const db::Params& a) {
  // Every item starts included ("1"); the picker's stock test and the
  // nurse leave items out.
  return conn.query(QStringLiteral("SELECT PackageID, ItemID AS Code, RevenueID AS Revenue, Description, "
                                   "Quantity, Amount, LocationID AS Location, '1' AS Included, "
                                   "'' AS Spare, DosageID AS Dosage "
                                   "FROM BUILD_FILE..tbCoADmPackageItems WHERE PackageID = ? "
                                   "ORDER BY RevenueID, Description"),
                    {serverKey(a[0])});
}

// The verified laboratory results of a patient's admissions.
db::Recordset labPatientExams(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT l.IdNum, l.RequestNum, l.ExamName, l.Result, l.Unit, l.NormalValues, "
                                   "l.ResultDate, l.VerifiedBy FROM LABORATORY..tbLabResult l "
                                   "JOIN PATIENT_DATA..tbPatient p ON p.IdNum = l.IdNum "
                                   "WHERE p.HospNum = ? AND TRIM(IFNULL(l.VerifiedBy, '')) <> '' "
                                   "ORDER BY l.ResultDate, l.RequestNum"),
                    {serverKey(a[0])});
}

// The admission's laboratory requests (mode "0"), or those of one print
// group (mode "1"), from the request log.
db::Recordset laboratoryRequests(db::Connection& conn, const db::Params& a) {
  const bool oneGroup = serverKey(a[3]) == QLatin1String("1");
  return conn.query(QStringLiteral("SELECT c.ItemID AS Code, c.Description AS Description, "
                                   "c.RequestDate AS Requestdate, c.UserID AS RequestedBy, '' AS Section, "
                                   "'' AS Type, '' AS Specimen, c.RequestNum AS RequestNum, "
                                   "c.PRINTGROUP AS PrintGroup, '' AS Chargeslip, '' AS Remarks "
                                   "FROM STATION..tbNurseCommunicationFile c "
                                   "WHERE c.IDNum = ? AND c.RevenueID = 'LB' AND IFNULL(c.RecordStatus, '') <> 'R' "
                                   "AND (? = 0 OR IFNULL(c.PRINTGROUP, '') = ?) "
                                   "ORDER BY c.RequestDate DESC, c.RequestNum"),
                    {serverKey(a[0]), oneGroup ? 1 : 0, serverKey(a[2])});
}

}  // namespace

db::Recordset patientsReadyForDischarge(db::Connection& conn, const QString& stationId) {
  return conn.query(readyForDischarge(Select::Found), {serverKey(stationId)});
}

bool anyResultsToPrint(db::Connection& conn, const QString& stationId) {
  return !conn.query(anyResultToPrint(), {serverKey(stationId)}).empty();
}

bool anyClaimSlipsToPrint(db::Connection& conn, const QString& stationId) {
  return anyRow(conn, claimSlipsToPrint(Select::Found), {serverKey(stationId)});
}

bool anyDueForDischargeSheet(db::Connection& conn, const QString& stationId) {
  return anyRow(conn, dueForDischargeSheet(Select::Found), dueForDischargeSheetValues(conn, stationId));
}

bool anyOpenDischargeNotice(db::Connection& conn) {
  return anyRow(conn, QLatin1String(kOpenNurseryNotices), nurseryStations());
}

void registerCoreProcedures(db::ProcedureRegistry& registry) {
  registry.addReading(QStringLiteral("STATION..sp_Check_User_Department_Access"),
                      {"@UserID", "@AccessCode", "@DeptCode"}, checkUserDepartmentAccess);

  registry.addReading(QStringLiteral("PATIENT_DATA..sp_Adm_SearchAdmissionType"), {"@Search"}, searchAdmissionType,
                      db::Statements::Several);
  registry.addReading(QStringLiteral("STATION..spNurse_SearchNurseUsers"), {"@StationID", "@Search"}, searchNurseUsers);
  registry.add(QStringLiteral("STATION..spNurse_SaveUserRights"), {"@EmployeeID", "@EmployeeRights", "@ChangedBy"},
               saveUserRights);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_CMRemarks"), {"@ModuleID"}, getCMRemarks);

  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischarge"), {"@StationID"},
                      patientsForDischarge);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_Patient_ClaimSlip"), {"@StationID"}, patientClaimSlips);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"),
                      {"@StationID"}, patientsForDischargeInstructions);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_ResultsAutoPrint"), {"@StationID"}, resultsAutoPrint);
  registry.addReading(QStringLiteral("STATION..spTAVO_LoadDischargeNoticeCount"), {}, dischargeNoticeCount);
  registry.addReading(QStringLiteral("STATION..spTAVO_LoadDischargeNotice"),
                      {"@Rows", "@AfterNoticedate", "@AfterNoticeID"}, dischargeNotices, db::Statements::Several);
  registry.addReading(QStringLiteral("STATION..spTAVO_LoadDischargeNoticePatient"), {"@IdNum"}, dischargeNoticePatient);
  registry.add(QStringLiteral("STATION..spTAVO_ClearPatientForDischarge"), {"@IdNum", "@UserID", "@Remarks"},
               clearPatientForDischarge);
  registry.addReading(QStringLiteral("STATION..sp_Get_AdmPackages"), {"@Type"}, admPackages);
  registry.addReading(QStringLiteral("STATION..sp_Get_ADMPackage_Items"), {"@PackageID", "@Type"}, admPackageItems);
  registry.addReading(QStringLiteral("STATION..Lab_view_patientexams"), {"@HospNum"}, labPatientExams);
  registry.addReading(QStringLiteral("STATION..Get_LaboratoryRequests"),
                      {"@IdNum", "@StationID", "@PrintGroup", "@Mode"}, laboratoryRequests);

  registerReportProcedures(registry);
}

}  // namespace hospitaldb
