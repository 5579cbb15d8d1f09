#pragma once

#include <QString>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The charge windows' statements, on the shared connection. Values are
// bound as given; a database error reaches the caller.

// The station's bill claim slips waiting to be printed, one row per
// admission (STATION..sp_Nurse_Get_Patient_ClaimSlip).
db::Recordset GetPatientClaimSlips(const QString& stationId);

// Whether the station has a claim slip waiting to be printed (a row of the
// above).
bool AnyClaimSlipsToPrint(const QString& stationId);

// Marks every claim slip of the admission printed by the user, in the
// caller's transaction (BILLING..tbBillClaimSlip: NurseID, status 'P').
void MarkClaimSlipPrinted(db::Connection& conn, const QString& idNum, const QString& userId);

// The admission packages of one kind (STATION..sp_Get_AdmPackages), and the
// items of one of them (STATION..sp_Get_ADMPackage_Items).
db::Recordset GetAdmissionPackages(int packageType);
db::Recordset GetAdmissionPackageItems(const QString& packageId, int packageType);

// The stock on hand of an item at an inventory location, whole
// (INVENTORY..Drug_Invent); 0 when the location does not keep it.
qint64 GetOnHand(const QString& locationId, const QString& itemId);

// The admission's AdmissiontypeID (PATIENT_DATA..tbPatient2); no row for
// an admission not on file.
db::Recordset GetAdmissionTypeRow(const QString& idNum);

// The Markup of an admission type (STATION..tbCoMarkUp).
db::Recordset GetMarkUpRow(const QString& admissionTypeId);

// The inventory location (LocationID, "" when none) of the revenue, through
// the location named as the revenue (BUILD_FILE..tbCoRevenueCode with
// INVENTORY..tbInvLocation); no row for a revenue not on file.
db::Recordset GetRevenueStockLocationRow(const QString& revenueId);

// An inventory item's Unrestricted flag as value, 0 when not set
// (INVENTORY..tbInvMaster); no row for an item not on file.
db::Recordset GetItemUnrestrictedRow(const QString& itemId);
