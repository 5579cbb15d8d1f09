#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/orders/RequestArguments.h"

namespace hospitaldb {

// The laboratory request form's staging rows: what the form of one batch
// prints, one row per exam. A user's rows stay until that user stages the
// next form; the form's report reads them by that user.
void createLabFormTables(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
CREATE TABLE LABORATORY.tbLabRequestForm (
  FormRow INTEGER PRIMARY KEY,
  FormKind TEXT,
  ExamID TEXT COLLATE NOCASE,
  SpecimenID TEXT COLLATE NOCASE,
  StagedBy TEXT COLLATE NOCASE,
  SectionID TEXT COLLATE NOCASE,
  RequestedBy TEXT COLLATE NOCASE,
  Stat TEXT,
  AccountNum TEXT COLLATE NOCASE,
  RequestNum TEXT,
  DoctorID TEXT COLLATE NOCASE,
  RequestDate TEXT,
  UserID TEXT COLLATE NOCASE
);
CREATE INDEX LABORATORY.ixLabRequestFormUser ON tbLabRequestForm(UserID);
-- The reprint finds a print group among the admission's requests.
CREATE INDEX STATION.ixCommunicationPrintGroup ON tbNurseCommunicationFile(IDNum, PRINTGROUP);
)sql"));
}

namespace {

db::Recordset cleanUpLabRequestForm(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("DELETE FROM LABORATORY..tbLabRequestForm WHERE UserID = ?"), {serverKey(a[0])});
  return {};
}

// One staged row: kind, exam, specimen, staging user, section, requested
// by, STAT flag, account, request number, doctor, request date and the
// user the form belongs to, in the order the callers send them.
db::Recordset saveRequestForm(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO LABORATORY..tbLabRequestForm (FormKind, ExamID, SpecimenID, StagedBy, "
                              "SectionID, RequestedBy, Stat, AccountNum, RequestNum, DoctorID, RequestDate, UserID) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], serverKey(a[11])});
  return {};
}

// The laboratory requests one save of the chart wrote: the admission's,
// by that user, stamped with the save's one time, in the order written.
db::Recordset labRequestsOfSave(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT Stat, SectionID, ItemID AS ExamID, SpecimenID, RequestNum "
                                   "FROM STATION..tbNurseCommunicationFile "
                                   "WHERE IDNum = ? AND UserID = ? AND RevenueID = 'LB' AND RequestDate = ? "
                                   "ORDER BY RequestNum"),
                    {serverKey(a[0]), serverKey(a[1]), a[2]});
}

// The admission's laboratory requests from the station (mode "0"), or
// those of one print group (mode "1"), as the reprint lists and stages
// them; revoked requests are left out.
db::Recordset laboratoryRequests(db::Connection& conn, const db::Params& a) {
  const bool oneGroup = serverKey(a[3]) == QLatin1String("1");
  const QString select = QStringLiteral(
      "SELECT c.ItemID AS Code, c.Description AS Description, c.RequestDate AS Requestdate, "
      "c.UserID AS RequestedBy, c.SectionID AS Section, c.SectionID AS SectionID, c.Stat AS Type, "
      "COALESCE(s.Description, c.SpecimenID) AS Specimen, c.SpecimenID AS SpecimenID, c.RequestNum AS RequestNum, "
      "c.PRINTGROUP AS PrintGroup, c.ReferenceNum AS Chargeslip, c.Remarks AS Remarks, "
      "c.TransplantID AS TRANSPLANT, c.DialysisID AS DIALYSIS, c.ProcessBy AS ProcessBy "
      "FROM STATION..tbNurseCommunicationFile c "
      "LEFT JOIN BUILD_FILE..tbCoLabSpecimen s ON s.SpecimenID = c.SpecimenID "
      "WHERE c.IDNum = ? AND c.StationID = ? AND c.RevenueID = 'LB' AND IFNULL(c.RecordStatus, '') <> 'R' ");
  if (oneGroup)
    return conn.query(select + QStringLiteral("AND IFNULL(c.PRINTGROUP, '') = ? ORDER BY c.RequestNum"),
                      {serverKey(a[0]), serverKey(a[1]), a[2].toString()});
  return conn.query(select + QStringLiteral("ORDER BY c.RequestDate DESC, c.RequestNum"),
                    {serverKey(a[0]), serverKey(a[1])});
}

// The laboratory exams charged under one batch reference of the
// admission, requested from the station, in the order requested (mode "1";
// no other mode is used).
db::Recordset laboratoryExamPosted(db::Connection& conn, const db::Params& a) {
  return conn.query(QStringLiteral("SELECT c.Stat AS Type, c.TransplantID AS TRANSPLANT, c.DialysisID AS DIALYSIS, "
                                   "c.ItemID AS Code, c.SpecimenID AS Specimen, c.SectionID AS Section, "
                                   "c.UserID AS NURSE, c.RequestNum AS RequestNum, c.ChargeDate AS \"CHARGE DATE\" "
                                   "FROM STATION..tbNurseCommunicationFile c "
                                   "WHERE c.IDNum = ? AND c.StationID = ? AND c.RevenueID = 'LB' "
                                   "AND c.ReferenceNum = ? AND c.ChargeDate IS NOT NULL "
                                   "AND IFNULL(c.RecordStatus, '') <> 'R' ORDER BY c.RequestNum"),
                    {serverKey(a[0]), serverKey(a[1]), serverKey(a[2])});
}

}  // namespace

void registerLabFormProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), {"@UserID"}, cleanUpLabRequestForm);
  registry.add(QStringLiteral("LABORATORY..Lab_SaveRequestForm"), parameterNames(kLabRequestFormArguments),
               saveRequestForm);
  registry.addReading(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
                      {"@IdNum", "@UserID", "@RequestDate"}, labRequestsOfSave);
  registry.addReading(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"),
                      {"@IdNum", "@StationID", "@ReferenceNum", "@Mode"}, laboratoryExamPosted);
  // Replaces the earlier list, which knew only the columns the log had then.
  registry.addReading(QStringLiteral("STATION..Get_LaboratoryRequests"),
                      {"@IdNum", "@StationID", "@PrintGroup", "@Mode"}, laboratoryRequests);
}

// Two printed forms of the NICU baby, charged by the laboratory when they
// were requested and processed since: a STAT blood count with a routine
// bilirubin, and a blood glucose of its own (DemoHospital.h).
void seedLabFormDemo(db::Connection& conn) {
  struct Printed {
    int requestNum;
    const char* code;
    const char* description;
    const char* section;
    const char* stat;
    const char* specimen;
    const char* requested;
    const char* group;
    const char* referenceNum;
    const char* processed;
  };
  const Printed printed[] = {
      {demo::kReprintStatRequest, "12", "COMPLETE BLOOD COUNT", "HE", "Y", "", demo::kReprintGroupRequested,
       demo::kReprintGroup, demo::kReprintGroupReference, "2026-12-12 06:50:00"},
      {demo::kReprintStatRequest + 1, "21", "BILIRUBIN TOTAL", "CH", "N", "", demo::kReprintGroupRequested,
       demo::kReprintGroup, demo::kReprintGroupReference, "2026-12-12 07:10:00"},
      {demo::kReprintStatRequest + 2, "20", "BLOOD GLUCOSE", "CH", "N", "SER", "2026-12-12 07:05:00",
       "2612003NURSE12/12/2026 7:05:00 AM", "LB-0002", "2026-12-12 07:25:00"},
  };
  for (const Printed& p : printed)
    conn.execute(QStringLiteral(
                     "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, "
                     "ItemID, Description, Quantity, RequestDate, RecordStatus, UserID, StationID, "
                     "SectionID, Stat, SpecimenID, TransplantID, DialysisID, PRINTGROUP, ReferenceNum, ChargeDate, "
                     "ProcessDate, ProcessBy) "
                     "VALUES (?, ?, 'LB', ?, ?, 1, ?, 'X', 'NURSE', 'TAV', ?, ?, ?, '0', '0', ?, ?, ?, ?, 'MEDTECH A') "
                     "ON CONFLICT DO NOTHING"),
                 {p.requestNum, demo::kReprintLabPatient, p.code, p.description, p.requested, p.section, p.stat,
                  p.specimen, p.group, p.referenceNum, p.requested, p.processed});
}

}  // namespace hospitaldb
