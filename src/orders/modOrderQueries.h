#pragma once

#include <QString>
#include <optional>

#include "db/Recordset.h"
#include "hospitaldb/orders/RequestArguments.h"

namespace db {
class Connection;
}

// The orders' statements: the exam catalogs, the checks of an exam before
// it is ordered, the laboratory profiles, the request gate's cash-basis
// flags, the request-status lists and their cancellation, the laboratory
// request form and the save. Each runs with bound values on the shared
// connection, or on the one the save hands over, inside the caller's
// transaction where it holds one; a database error reaches the caller.
// Texts are sent as the callers give them unless said otherwise.

// ---- catalogs ------------------------------------------------------------

// Every exam of the department's catalog (Status, Description, Code, and
// Common where the chart shows the common exams alone; the laboratory's
// also its sectioncode), from the department's list procedure
// (STATION..LaboratoryExams, XrayExams, UltraExams, PTExams, CTExams,
// RTSExams, AudioExams, HSExams, NuclearExams, NeuroExams for LB, XR, US,
// PT, CT, PA, AU, HS, NU, NE). std::invalid_argument for any other code.
db::Recordset GetExamCatalog(const QString& department);
// The other departments a request can go to: ItemName, RevenueID
// (STATION..OtherExams).
db::Recordset GetOtherDepartments();

// ---- the checks of an exam -----------------------------------------------
// The codes and the admission number go trimmed.

// The admission's request for the department's exam still pending there:
// Requestdate; no row when none is (STATION..Nurse_CheckExamStatus).
db::Recordset GetPendingExam(const QString& idNum, const QString& code, const QString& department);
// The department's processing of the same exam for the admission today:
// ProcessDate; no row when none (STATION..Nurse_CheckExam_Posted).
db::Recordset GetExamProcessedToday(const QString& idNum, const QString& code, const QString& department);
// The specimens the laboratory exam may be taken from: Code, Description
// (STATION..sp_Nurse_GetLabExam_Specimen).
db::Recordset GetLabSpecimens(const QString& examCode);
// The largest quantity one request line of the laboratory exam may carry:
// the exam's MaxQty (1 when it has none) for a procedure with an open
// quantity, 1 for every other exam and for a code the laboratory does not
// know.
double GetLabMaxQuantity(const QString& examCode);
// True when the laboratory exam may not be ordered for a patient on cash
// basis (its Unrestricted flag is 0 or not set). An exam the laboratory
// does not know is not restricted.
bool IsLabExamRestricted(const QString& examCode);
// The same for the exam of a department whose catalog marks restricted
// exams: LB, XR, US, CT, HS, PT and PA (std::invalid_argument for any
// other).
bool IsExamRestricted(const QString& department, const QString& examCode);
// The exam's price for the room class (STATION..Nurse_GetExamAmount);
// nothing when the department has no price row for it, or one without an
// amount. The room class goes as given.
std::optional<double> GetExamPrice(const QString& department, const QString& roomClass, const QString& examCode);

// ---- laboratory profiles -------------------------------------------------

// The member exams of the profile the laboratory exam is: ExamID,
// ExamName, ProfileID, ProfileName; no row for an exam that is no profile
// (STATION..sp_Nurse_Get_ProfileList).
db::Recordset GetProfileMembers(const QString& examCode);

// ---- the request gate ----------------------------------------------------

// The admission's own cash-basis flag for MRI or for the centre for women
// (PATIENT_DATA..tbpatient2.OkeyMRI, OkeyMammo) as stored, NULL included;
// nothing when the admission has no such record.
enum class ImagingFlag { MRI, Mammo };
std::optional<db::Value> GetImagingFlag(const QString& idNum, ImagingFlag flag);
// What billing holds for a department without a flag of its own:
// CashBasis and Department (the charges' name); no row for a department
// billing does not know (STATION..sp_Nurse_Check_OtherDept_If_CashBasis).
db::Recordset CheckOtherDepartmentCashBasis(const QString& idNum, const QString& department);

// ---- request status ------------------------------------------------------

// The admission's clinical assessments and how each stands
// (STATION..sp_Nurse_Clinical_AssessmentStatus).
db::Recordset GetClinicalAssessmentStatus(const QString& idNum);
// One request: StationID, RecordStatus ("R" revoked, "X" processed),
// RevokeBy, RevokeDate, ProcessBy, ProcessDate; no row for a number the
// log does not have (STATION..sp_Nurse_Check_Request). The number goes
// trimmed.
db::Recordset GetRequestStanding(const QString& requestNum);
// Cancels a waiting request in the name of the user, with the
// re-validation's remarks (STATION..sp_Nurse_Revoke_Request). The number
// goes trimmed.
void RevokeRequest(const QString& requestNum, const QString& userId, const QString& remarks);

// ---- the save button -----------------------------------------------------

// The admission's admitting diagnosis (PATIENT_DATA..tbPatientHistory),
// empty when it has none; nothing when the admission has no history row.
std::optional<QString> GetAdmittingDiagnosis(const QString& idNum);

// ---- the laboratory request form -----------------------------------------

// Removes the user's staged form rows (LABORATORY..Lab_CleanUp_tbLabRequestForm).
void CleanUpLabRequestForm(const QString& userId);
// Stages one exam of the form (LABORATORY..Lab_SaveRequestForm).
void StageLabRequestFormRow(const hospitaldb::LabRequestFormRow& row);
// Stamps the print group on one laboratory request of the log; the number
// goes trimmed.
void SetLabRequestPrintGroup(const QString& requestNum, const QString& printGroup);
// The laboratory requests one save of the chart wrote: the admission's,
// by the user, stamped with the save's time (ISO text): RequestNum, ExamID,
// SpecimenID, SectionID, Stat in the order written
// (STATION..sp_Nurse__GetLabStatRequest_RequestNumber).
db::Recordset GetSavedLabRequests(const QString& idNum, const QString& userId, const QString& savedAt);
// The name of the doctor the master file has under the code, as
// "Lastname, FirstName"; empty for a code it does not have.
QString LabFormDoctorName(const QString& doctorCode);

// ---- the save --------------------------------------------------------------
// On the connection the save hands over, inside its transaction.

// Removes the rows the user's last save staged: its laboratory STAT
// records and its direct-charging rows.
void ClearStagedRequests(db::Connection& conn, const QString& userId);
// Appends one request to the request log (STATION..Nurse_AppendNurseLogBook)
// and answers the number the server gave it.
QString AppendNurseLogBook(db::Connection& conn, const hospitaldb::NurseLogBookEntry& entry);
// The laboratory's STAT record of one laboratory request
// (STATION..sp_Nurse_SaveStatRequest); the date as the log row has it.
void SaveStatRequest(db::Connection& conn, const QString& itemId, const QString& specimenId, const QString& sectionId,
                     const QString& userId, const QString& stat, const QString& stationId, const QString& requestDate);
// Billing's note of a request a supervisor's bypass admitted
// (STATION..sp_Nurse_Append_tbBillAdjustInfo).
void AppendBillAdjustInfo(db::Connection& conn, const hospitaldb::BillAdjustNote& note);
// RequestNum and ReferenceNum: mode "X" the laboratory batch of the given
// request, otherwise the user's newest laboratory request of the admission
// not charged yet (STATION..sp_Nurse_Get_RequestNum_ReferenceNum).
db::Recordset GetRequestNumReferenceNum(db::Connection& conn, const QString& idNum, const QString& userId,
                                        const QString& requestNum, const QString& mode);
// The laboratory's ward copy of the station's requests of that moment
// (STATION..spNurse_PrintToWard).
void PrintToWard(db::Connection& conn, const QString& requestDate, const QString& stationId);
// The laboratory's direct charging of the admission's open requests as one
// batch (LABORATORY..Lab_NurseCharging2).
void LabNurseCharging(db::Connection& conn, const QString& idNum);
// The direct charging of the admission's open requests of XR, US, CT or HS
// in the user's name (STATION..sp_Nurse_Save_XRCharging, ...);
// std::invalid_argument for any other department.
void SaveDirectCharging(db::Connection& conn, const QString& department, const QString& idNum, const QString& userId);

// The admission's present room and its station when it is not the room
// given: RoomID, StationID; no row while the patient is there
// (STATION..Nurse_CheckPatientRoom).
db::Recordset CheckPatientRoom(const QString& idNum, const QString& hospNum, const QString& roomId);
// Whether the user's last save staged any laboratory STAT record.
bool Has_StatRequests(const QString& userId);
