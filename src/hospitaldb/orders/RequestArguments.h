#pragma once

#include "db/Value.h"
#include "hospitaldb/ProcedureArguments.h"

namespace hospitaldb {

// One request of the request log as STATION..Nurse_AppendNurseLogBook takes
// it. The ward's request windows send every value as the order rows keep
// it, as text, but the AM pick-up and portable flags, which are bare
// numbers (1 or 0) as the log stores them.
struct NurseLogBookEntry {
  db::Value hospNum;
  db::Value idNum;
  db::Value patientType;  // "I"
  db::Value itemId;       // the exam's code
  db::Value amount;
  db::Value quantity;
  db::Value dosage;
  db::Value sectionId;
  db::Value requestDate;  // "mm/dd/yyyy hh:mm:ss AM"
  db::Value revenueId;    // the department
  db::Value doctorId;     // the requesting doctor's code
  db::Value spare1;
  db::Value userId;
  db::Value remarks;
  db::Value description;
  db::Value stationId;
  db::Value stat;
  db::Value spare2;
  db::Value specimenId;
  db::Value transplantId;
  db::Value dialysisId;
  db::Value amPickup;  // 1 or 0
  db::Value doctorName;
  db::Value portable;  // 1 or 0
  db::Value reason;
  db::Value requestingDoctor;
};

inline constexpr Argument<NurseLogBookEntry> kNurseLogBookArguments[] = {
    {"@HospNum", [](const NurseLogBookEntry& e) { return e.hospNum; }},
    {"@IdNum", [](const NurseLogBookEntry& e) { return e.idNum; }},
    {"@PatientType", [](const NurseLogBookEntry& e) { return e.patientType; }},
    {"@ItemID", [](const NurseLogBookEntry& e) { return e.itemId; }},
    {"@Amount", [](const NurseLogBookEntry& e) { return e.amount; }},
    {"@Quantity", [](const NurseLogBookEntry& e) { return e.quantity; }},
    {"@Dosage", [](const NurseLogBookEntry& e) { return e.dosage; }},
    {"@SectionID", [](const NurseLogBookEntry& e) { return e.sectionId; }},
    {"@RequestDate", [](const NurseLogBookEntry& e) { return e.requestDate; }},
    {"@RevenueID", [](const NurseLogBookEntry& e) { return e.revenueId; }},
    {"@DoctorID", [](const NurseLogBookEntry& e) { return e.doctorId; }},
    {"@Spare1", [](const NurseLogBookEntry& e) { return e.spare1; }},
    {"@UserID", [](const NurseLogBookEntry& e) { return e.userId; }},
    {"@Remarks", [](const NurseLogBookEntry& e) { return e.remarks; }},
    {"@Description", [](const NurseLogBookEntry& e) { return e.description; }},
    {"@StationID", [](const NurseLogBookEntry& e) { return e.stationId; }},
    {"@Stat", [](const NurseLogBookEntry& e) { return e.stat; }},
    {"@Spare2", [](const NurseLogBookEntry& e) { return e.spare2; }},
    {"@SpecimenID", [](const NurseLogBookEntry& e) { return e.specimenId; }},
    {"@TransplantID", [](const NurseLogBookEntry& e) { return e.transplantId; }},
    {"@DialysisID", [](const NurseLogBookEntry& e) { return e.dialysisId; }},
    {"@AMPickup", [](const NurseLogBookEntry& e) { return e.amPickup; }},
    {"@DoctorName", [](const NurseLogBookEntry& e) { return e.doctorName; }},
    {"@Portable", [](const NurseLogBookEntry& e) { return e.portable; }},
    {"@Reason", [](const NurseLogBookEntry& e) { return e.reason; }},
    {"@RequestingDoctor", [](const NurseLogBookEntry& e) { return e.requestingDoctor; }},
};

// Billing's note of a request a supervisor let pass the cash-basis rule, as
// STATION..sp_Nurse_Append_tbBillAdjustInfo takes it.
struct BillAdjustNote {
  db::Value idNum;
  db::Value revenueId;
  db::Value itemId;
  db::Value amount;  // a bare number
  db::Value supervisorId;
  db::Value quantity;  // a bare number
  db::Value refNum;    // the request's number
  db::Value remarks;
};

inline constexpr Argument<BillAdjustNote> kBillAdjustNoteArguments[] = {
    {"@IdNum", [](const BillAdjustNote& n) { return n.idNum; }},
    {"@RevenueID", [](const BillAdjustNote& n) { return n.revenueId; }},
    {"@ItemID", [](const BillAdjustNote& n) { return n.itemId; }},
    {"@Amount", [](const BillAdjustNote& n) { return n.amount; }},
    {"@SupervisorID", [](const BillAdjustNote& n) { return n.supervisorId; }},
    {"@Quantity", [](const BillAdjustNote& n) { return n.quantity; }},
    {"@RefNum", [](const BillAdjustNote& n) { return n.refNum; }},
    {"@Remarks", [](const BillAdjustNote& n) { return n.remarks; }},
};

// One exam staged on the laboratory request form, as
// LABORATORY..Lab_SaveRequestForm takes it.
struct LabRequestFormRow {
  db::Value formKind;  // "NS"
  db::Value examId;
  db::Value specimenId;
  db::Value stagedBy;
  db::Value sectionId;
  db::Value requestedBy;
  db::Value stat;
  db::Value accountNum;
  db::Value requestNum;
  db::Value doctorId;
  db::Value requestDate;  // ISO text
  db::Value userId;
};

inline constexpr Argument<LabRequestFormRow> kLabRequestFormArguments[] = {
    {"@FormKind", [](const LabRequestFormRow& r) { return r.formKind; }},
    {"@ExamID", [](const LabRequestFormRow& r) { return r.examId; }},
    {"@SpecimenID", [](const LabRequestFormRow& r) { return r.specimenId; }},
    {"@StagedBy", [](const LabRequestFormRow& r) { return r.stagedBy; }},
    {"@SectionID", [](const LabRequestFormRow& r) { return r.sectionId; }},
    {"@RequestedBy", [](const LabRequestFormRow& r) { return r.requestedBy; }},
    {"@Stat", [](const LabRequestFormRow& r) { return r.stat; }},
    {"@AccountNum", [](const LabRequestFormRow& r) { return r.accountNum; }},
    {"@RequestNum", [](const LabRequestFormRow& r) { return r.requestNum; }},
    {"@DoctorID", [](const LabRequestFormRow& r) { return r.doctorId; }},
    {"@RequestDate", [](const LabRequestFormRow& r) { return r.requestDate; }},
    {"@UserID", [](const LabRequestFormRow& r) { return r.userId; }},
};

}  // namespace hospitaldb
