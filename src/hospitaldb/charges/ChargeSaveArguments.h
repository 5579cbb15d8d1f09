#pragma once

#include "db/Value.h"
#include "hospitaldb/ProcedureArguments.h"

namespace hospitaldb {

// One posted charge as STATION..Nurse_AppendCharging takes it: a line that
// is not a stock issue (a service, doctor's fee, oxygen or meal). The ward
// sends "I" as the patient type and its station as the station; the
// receivables send their own letters and department there.
struct PostedCharge {
  db::Value hospNum;
  db::Value idNum;
  db::Value itemId;
  db::Value amount;
  db::Value quantity;
  db::Value transDate;   // "MM/DD/YYYY hh:mm:ss AM"
  db::Value revenueId;   // the department
  db::Value chargeType;  // "X"
  db::Value userId;
  db::Value description;
  db::Value patientType;  // "I"
  db::Value debitCredit;  // "D"
  db::Value roomId;
  db::Value stationId;
  db::Value supervisorId;  // one blank from the ward
  db::Value refNum;        // the charge-slip number
  db::Value arCode;
  db::Value remarks;
  db::Value packageId;
};

inline constexpr Argument<PostedCharge> kPostedChargeArguments[] = {
    {"@HospNum", [](const PostedCharge& e) { return e.hospNum; }},
    {"@IdNum", [](const PostedCharge& e) { return e.idNum; }},
    {"@ItemID", [](const PostedCharge& e) { return e.itemId; }},
    {"@Amount", [](const PostedCharge& e) { return e.amount; }},
    {"@Quantity", [](const PostedCharge& e) { return e.quantity; }},
    {"@TransDate", [](const PostedCharge& e) { return e.transDate; }},
    {"@RevenueID", [](const PostedCharge& e) { return e.revenueId; }},
    {"@ChargeType", [](const PostedCharge& e) { return e.chargeType; }},
    {"@UserID", [](const PostedCharge& e) { return e.userId; }},
    {"@Description", [](const PostedCharge& e) { return e.description; }},
    {"@PatientType", [](const PostedCharge& e) { return e.patientType; }},
    {"@DebitCredit", [](const PostedCharge& e) { return e.debitCredit; }},
    {"@RoomID", [](const PostedCharge& e) { return e.roomId; }},
    {"@StationID", [](const PostedCharge& e) { return e.stationId; }},
    {"@SupervisorID", [](const PostedCharge& e) { return e.supervisorId; }},
    {"@RefNum", [](const PostedCharge& e) { return e.refNum; }},
    {"@ARCode", [](const PostedCharge& e) { return e.arCode; }},
    {"@Remarks", [](const PostedCharge& e) { return e.remarks; }},
    {"@PackageID", [](const PostedCharge& e) { return e.packageId; }},
};

// A package item the nurse left out of a saved charge slip, as
// STATION..sp_Save_PackageItems_Unused takes it.
struct UnusedPackageItem {
  db::Value idNum;
  db::Value packageId;
  db::Value itemId;
  db::Value revenueId;
  db::Value quantity;
  db::Value unitPrice;
  db::Value locationId;
  db::Value userId;
  db::Value refNum;
};

inline constexpr Argument<UnusedPackageItem> kUnusedPackageItemArguments[] = {
    {"@IdNum", [](const UnusedPackageItem& e) { return e.idNum; }},
    {"@PackageID", [](const UnusedPackageItem& e) { return e.packageId; }},
    {"@ItemID", [](const UnusedPackageItem& e) { return e.itemId; }},
    {"@RevenueID", [](const UnusedPackageItem& e) { return e.revenueId; }},
    {"@Quantity", [](const UnusedPackageItem& e) { return e.quantity; }},
    {"@UnitPrice", [](const UnusedPackageItem& e) { return e.unitPrice; }},
    {"@LocationID", [](const UnusedPackageItem& e) { return e.locationId; }},
    {"@UserID", [](const UnusedPackageItem& e) { return e.userId; }},
    {"@RefNum", [](const UnusedPackageItem& e) { return e.refNum; }},
};

// A unit price a supervisor let the nurse change, as
// STATION..sp_Save_Supervisor_Transaction takes it.
struct SupervisorTransaction {
  db::Value idNum;
  db::Value revenueId;
  db::Value itemId;
  db::Value supervisorId;
  db::Value refNum;
  db::Value transaction;  // "Editing of Unit Price"
  db::Value oldValue;     // the lowest price found at lookup
  db::Value newValue;     // the unit price charged
  db::Value userId;
};

inline constexpr Argument<SupervisorTransaction> kSupervisorTransactionArguments[] = {
    {"@IdNum", [](const SupervisorTransaction& e) { return e.idNum; }},
    {"@RevenueID", [](const SupervisorTransaction& e) { return e.revenueId; }},
    {"@ItemID", [](const SupervisorTransaction& e) { return e.itemId; }},
    {"@SupervisorID", [](const SupervisorTransaction& e) { return e.supervisorId; }},
    {"@RefNum", [](const SupervisorTransaction& e) { return e.refNum; }},
    {"@Transaction", [](const SupervisorTransaction& e) { return e.transaction; }},
    {"@OldValue", [](const SupervisorTransaction& e) { return e.oldValue; }},
    {"@NewValue", [](const SupervisorTransaction& e) { return e.newValue; }},
    {"@UserID", [](const SupervisorTransaction& e) { return e.userId; }},
};

}  // namespace hospitaldb
