/*
 * Holds the orders' SQL: each function binds its arguments and runs one statement or procedure.
 * The department-keyed ones take their statement text from the tables below through statementFor,
 * which throws std::invalid_argument for an unknown code before anything is sent. Most functions
 * run on the shared sqlConnection(). The save's functions take a db::Connection so that they run
 * inside the transaction their caller holds. Recordsets go back to the caller as the server
 * returned them, except where a function picks out a single value.
 */
#include "orders/modOrderQueries.h"

#include <stdexcept>

#include "core/modShared.h"
#include "db/Connection.h"

namespace {

// The department's code and what names it in a statement: a catalog's
// list procedure, a catalog table's restriction query, a direct charging.
struct DepartmentStatement {
  const char* department;
  const char* statement;
};

// Scans the table in order for the trimmed code, case-sensitively, and returns the first match.
// The what text completes the error. For example, SaveDirectCharging with "LB" throws "No
// department charges directly under the code LB.".
const char* statementFor(const DepartmentStatement* table, std::size_t size, const QString& department,
                         const char* what) {
  const QString code = department.trimmed();
  for (std::size_t i = 0; i < size; ++i)
    if (code == QLatin1String(table[i].department)) return table[i].statement;
  throw std::invalid_argument(std::string("No department ") + what + " under the code " + code.toStdString() + ".");
}

// Takes the table's length from the array type, so callers cannot pass a wrong size.
template <std::size_t N>
const char* statementFor(const DepartmentStatement (&table)[N], const QString& department, const char* what) {
  return statementFor(table, N, department, what);
}

// Ten list procedures, each called without arguments.
const DepartmentStatement kCatalogs[] = {
    {"LB", "STATION..LaboratoryExams"}, {"XR", "STATION..XrayExams"}, {"US", "STATION..UltraExams"},
    {"PT", "STATION..PTExams"},         {"CT", "STATION..CTExams"},   {"PA", "STATION..RTSExams"},
    {"AU", "STATION..AudioExams"},      {"HS", "STATION..HSExams"},   {"NU", "STATION..NuclearExams"},
    {"NE", "STATION..NeuroExams"},
};

// The departments' own catalogs, each keyed by its exam code.
const DepartmentStatement kRestrictions[] = {
    {"LB", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoLabExam WHERE LabExamID = ?"},
    {"XR", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoXrayExam WHERE XrayExamID = ?"},
    {"US", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoUltraExam WHERE UltraExamID = ?"},
    {"CT", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoCTExam WHERE CTExamID = ?"},
    {"HS", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoHSExam WHERE HSExamID = ?"},
    {"PT", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoPTExam WHERE PTExamID = ?"},
    {"PA", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoRTSExam WHERE RTSExamID = ?"},
};

// LB has no entry here; the laboratory's charging goes through LabNurseCharging's own procedure,
// so SaveDirectCharging("LB") throws.
const DepartmentStatement kDirectCharging[] = {
    {"XR", "STATION..sp_Nurse_Save_XRCharging"},
    {"US", "STATION..sp_Nurse_Save_USCharging"},
    {"CT", "STATION..sp_Nurse_Save_CTCharging"},
    {"HS", "STATION..sp_Nurse_Save_HSCharging"},
};

// Binds the trimmed admission number, code and department in the order the check procedures take
// them.
db::Recordset checkRequests(const char* procedure, const QString& idNum, const QString& code,
                            const QString& department) {
  return sqlConnection().call(QLatin1String(procedure), {idNum.trimmed(), code.trimmed(), department.trimmed()});
}

}  // namespace

// ---- catalogs ------------------------------------------------------------

db::Recordset GetExamCatalog(const QString& department) {
  // An unknown department throws here, so no call reaches the server.
  return sqlConnection().call(QLatin1String(statementFor(kCatalogs, department, "has an exam catalog")));
}

db::Recordset GetOtherDepartments() {
  return sqlConnection().call(QStringLiteral("STATION..OtherExams"));
}

// ---- the checks of an exam -----------------------------------------------

db::Recordset GetPendingExam(const QString& idNum, const QString& code, const QString& department) {
  return checkRequests("STATION..Nurse_CheckExamStatus", idNum, code, department);
}

db::Recordset GetExamProcessedToday(const QString& idNum, const QString& code, const QString& department) {
  return checkRequests("STATION..Nurse_CheckExam_Posted", idNum, code, department);
}

db::Recordset GetLabSpecimens(const QString& examCode) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {examCode.trimmed()});
}

double GetLabMaxQuantity(const QString& examCode) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT CASE WHEN ISNULL(IsProcedure, 0) = 1 AND ISNULL(OpenQuantity, 0) = 1 "
                     "THEN ISNULL(MaxQty, 1) ELSE 1 END AS MaxQty "
                     "FROM BUILD_FILE..tbCoLabExam WHERE LabExamID = ?"),
      {examCode.trimmed()});
  // One unit when the laboratory does not have the code.
  return rs.empty() ? 1 : rs.firstValue(QStringLiteral("MaxQty")).toDouble();
}

bool IsLabExamRestricted(const QString& examCode) {
  return IsExamRestricted(QStringLiteral("LB"), examCode);
}

bool IsExamRestricted(const QString& department, const QString& examCode) {
  // Throws for departments such as AU, NU or NE that appear in kCatalogs but keep no restriction
  // flag.
  const char* statement = statementFor(kRestrictions, department, "keeps restricted exams");
  const db::Recordset rs = sqlConnection().query(QLatin1String(statement), {examCode.trimmed()});
  // A missing row counts as unrestricted; a NULL flag has already become 0 in the query and so
  // counts as restricted.
  return !rs.empty() && rs.firstValue(QStringLiteral("Value")).toDouble() == 0;
}

std::optional<double> GetExamPrice(const QString& department, const QString& roomClass, const QString& examCode) {
  const db::Recordset rs = sqlConnection().call(QStringLiteral("STATION..Nurse_GetExamAmount"),
                                                {department.trimmed(), roomClass, examCode.trimmed()});
  // A NULL Amount gives nullopt, so a stored price of 0 stays distinct from having no price.
  if (rs.empty() || rs.firstValue(QStringLiteral("Amount")).isNull()) return std::nullopt;
  return rs.firstValue(QStringLiteral("Amount")).toDouble();
}

// ---- laboratory profiles -------------------------------------------------

db::Recordset GetProfileMembers(const QString& examCode) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"), {examCode.trimmed()});
}

// ---- the request gate ----------------------------------------------------

std::optional<db::Value> GetImagingFlag(const QString& idNum, ImagingFlag flag) {
  // Both queries alias their column to Okey, so the single read below serves either flag.
  const QString sql = flag == ImagingFlag::MRI
                          ? QStringLiteral("SELECT OkeyMRI AS Okey FROM PATIENT_DATA..tbpatient2 WHERE IdNum = ?")
                          : QStringLiteral("SELECT OkeyMammo AS Okey FROM PATIENT_DATA..tbpatient2 WHERE IdNum = ?");
  const db::Recordset rs = sqlConnection().query(sql, {idNum.trimmed()});
  if (rs.empty()) return std::nullopt;
  // Returns the value without converting it, so the caller can tell NULL apart from a stored
  // value.
  return rs.firstValue(QStringLiteral("Okey"));
}

db::Recordset CheckOtherDepartmentCashBasis(const QString& idNum, const QString& department) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Check_OtherDept_If_CashBasis"),
                              {idNum.trimmed(), department.trimmed()});
}

// ---- request status ------------------------------------------------------

db::Recordset GetClinicalAssessmentStatus(const QString& idNum) {
  // Unlike the checks above, the admission number goes untrimmed.
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), {idNum});
}

db::Recordset GetRequestStanding(const QString& requestNum) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Check_Request"), {requestNum.trimmed()});
}

void RevokeRequest(const QString& requestNum, const QString& userId, const QString& remarks) {
  // Trims only the request number; the user and remarks go as given.
  sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {requestNum.trimmed(), userId, remarks});
}

// ---- the save button -----------------------------------------------------

std::optional<QString> GetAdmittingDiagnosis(const QString& idNum) {
  // IFNULL turns a NULL diagnosis into an empty string, so an empty result means a history row
  // exists without a diagnosis, while nullopt means there is no row at all.
  const db::Recordset rs = sqlConnection().query(QStringLiteral("SELECT IFNULL(ADMDiagnosis, '') AS ADMDiagnosis "
                                                                "FROM PATIENT_DATA..tbPatientHistory WHERE Idnum = ?"),
                                                 {idNum});
  if (rs.empty()) return std::nullopt;
  return rs.at(0, QStringLiteral("ADMDiagnosis")).toString();
}

// ---- the laboratory request form -----------------------------------------

void CleanUpLabRequestForm(const QString& userId) {
  sqlConnection().call(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), {userId});
}

void StageLabRequestFormRow(const hospitaldb::LabRequestFormRow& row) {
  sqlConnection().call(QStringLiteral("LABORATORY..Lab_SaveRequestForm"),
                       hospitaldb::argumentValues(hospitaldb::kLabRequestFormArguments, row));
}

void SetLabRequestPrintGroup(const QString& requestNum, const QString& printGroup) {
  // The bound values follow the placeholders: print group first, then request number. The
  // RevenueID filter leaves other departments' rows of the same number untouched.
  sqlConnection().execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET PRINTGROUP = ? "
                                         "WHERE RequestNum = ? AND RevenueID = 'LB'"),
                          {printGroup, requestNum.trimmed()});
}

db::Recordset GetSavedLabRequests(const QString& idNum, const QString& userId, const QString& savedAt) {
  return sqlConnection().call(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
                              {idNum.trimmed(), userId, savedAt});
}

QString LabFormDoctorName(const QString& doctorCode) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT TRIM(IFNULL(LastName, '')) || ', ' || TRIM(IFNULL(FirstName, '')) AS DoctorName "
                     "FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"),
      {doctorCode.trimmed()});
  // Either name part may be empty, giving text such as ", John" for a doctor without a last name.
  return rs.empty() ? QString() : rs.first()["DoctorName"].toString();
}

// ---- the save --------------------------------------------------------------

void ClearStagedRequests(db::Connection& conn, const QString& userId) {
  // Both deletes run on the transaction's connection, so a rollback brings the previous save's
  // staged rows back.
  conn.execute(QStringLiteral("DELETE FROM STATION..tbNurse_StatRequest WHERE UserID = ?"), {userId});
  conn.execute(QStringLiteral("DELETE FROM STATION..tbNurse_DepartmentCharging WHERE UserID = ?"), {userId});
}

// Reads RequestNum from the procedure's first row; this number is what the caller collects for
// each order.
QString AppendNurseLogBook(db::Connection& conn, const hospitaldb::NurseLogBookEntry& entry) {
  return conn
      .call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"),
            hospitaldb::argumentValues(hospitaldb::kNurseLogBookArguments, entry))
      .firstValue(QStringLiteral("RequestNum"))
      .toString();
}

void SaveStatRequest(db::Connection& conn, const QString& itemId, const QString& specimenId, const QString& sectionId,
                     const QString& userId, const QString& stat, const QString& stationId, const QString& requestDate) {
  // The values are bound positionally, in the order the procedure's parameters take them.
  conn.call(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
            {itemId, specimenId, sectionId, userId, stat, stationId, requestDate});
}

void AppendBillAdjustInfo(db::Connection& conn, const hospitaldb::BillAdjustNote& note) {
  conn.call(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"),
            hospitaldb::argumentValues(hospitaldb::kBillAdjustNoteArguments, note));
}

db::Recordset GetRequestNumReferenceNum(db::Connection& conn, const QString& idNum, const QString& userId,
                                        const QString& requestNum, const QString& mode) {
  // All four values go untrimmed; the mode picks which request the procedure looks up.
  return conn.call(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"), {idNum, userId, requestNum, mode});
}

void PrintToWard(db::Connection& conn, const QString& requestDate, const QString& stationId) {
  conn.call(QStringLiteral("STATION..spNurse_PrintToWard"), {requestDate, stationId});
}

void LabNurseCharging(db::Connection& conn, const QString& idNum) {
  conn.call(QStringLiteral("LABORATORY..Lab_NurseCharging2"), {idNum});
}

void SaveDirectCharging(db::Connection& conn, const QString& department, const QString& idNum, const QString& userId) {
  // An unknown department throws before the call, and the exception reaches the caller inside its
  // open transaction.
  conn.call(QLatin1String(statementFor(kDirectCharging, department, "charges directly")), {idNum, userId});
}

db::Recordset CheckPatientRoom(const QString& idNum, const QString& hospNum, const QString& roomId) {
  // All three values go as given, untrimmed.
  return sqlConnection().call(QStringLiteral("STATION..Nurse_CheckPatientRoom"), {idNum, hospNum, roomId});
}

bool Has_StatRequests(const QString& userId) {
  // Counts on the shared connection rather than a save's connection; any count above zero answers
  // true.
  return sqlConnection()
             .query(QStringLiteral("SELECT COUNT(*) AS Exams FROM STATION..tbNurse_StatRequest WHERE UserID = ?"),
                    {userId})
             .firstValue(QStringLiteral("Exams"))
             .toInt() > 0;
}
