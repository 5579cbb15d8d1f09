#pragma once

#include "db/Value.h"
#include "hospitaldb/ProcedureArguments.h"

namespace hospitaldb {

// The discharge order as STATION..Nurse_SendDcrNotice takes it. Billing's
// programs read the record it keeps, and both order windows send it, so
// the values always go in this order. The free-text window sends the
// first fourteen; the case-rate window all fifteen, its ward code NULL.
struct DischargeOrderNotice {
  db::Value idNum;
  db::Value userId;         // the user re-validated for this send
  db::Value noticeDate;     // the server clock at sending, "MM/DD/YYYY hh:mm:ss AM/PM"
  db::Value orderedDate;    // "MM/DD/YYYY hh:mm:ss AM/PM"
  db::Value billUpTo;       // "MM/DD/YYYY hh:mm:ss AM/PM", midnight
  db::Value operationDate;  // "MM/DD/YYYY hh:mm:ss AM/PM", sent with or without an operation
  db::Value finalDiagnosis;
  db::Value procedures;  // empty: no operation
  db::Value medicalFees;
  db::Value remarks;
  db::Value recordStatus;  // "S" preliminary or "F" final
  db::Value patientName;
  db::Value patientType;    // "I" or "O"
  db::Value stationId;      // the fixed ward code "TAV", or NULL
  db::Value autoOrderDate;  // 1: the order time is the server's; NULL or 0: value 4
};

inline constexpr Argument<DischargeOrderNotice> kDischargeOrderNoticeArguments[] = {
    {"@IdNum", [](const DischargeOrderNotice& n) { return n.idNum; }},
    {"@UserID", [](const DischargeOrderNotice& n) { return n.userId; }},
    {"@NoticeDate", [](const DischargeOrderNotice& n) { return n.noticeDate; }},
    {"@OrderedDate", [](const DischargeOrderNotice& n) { return n.orderedDate; }},
    {"@BillUpTo", [](const DischargeOrderNotice& n) { return n.billUpTo; }},
    {"@OperationDate", [](const DischargeOrderNotice& n) { return n.operationDate; }},
    {"@FinalDiagnosis", [](const DischargeOrderNotice& n) { return n.finalDiagnosis; }},
    {"@Procedures", [](const DischargeOrderNotice& n) { return n.procedures; }},
    {"@MedicalFees", [](const DischargeOrderNotice& n) { return n.medicalFees; }},
    {"@Remarks", [](const DischargeOrderNotice& n) { return n.remarks; }},
    {"@RecordStatus", [](const DischargeOrderNotice& n) { return n.recordStatus; }},
    {"@PatientName", [](const DischargeOrderNotice& n) { return n.patientName; }},
    {"@PatientType", [](const DischargeOrderNotice& n) { return n.patientType; }},
    {"@StationID", [](const DischargeOrderNotice& n) { return n.stationId; }},
    {"@AutoOrderDate", [](const DischargeOrderNotice& n) { return n.autoOrderDate; }},
};

// The refusal of a send or a revocation over an order Billing has processed.
inline constexpr const char* kOrderProcessedMessage =
    "Sorry, patient's discharge order was already processed by Billing department.";

}  // namespace hospitaldb
