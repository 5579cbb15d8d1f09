#pragma once

#include <QString>

#include "db/Recordset.h"

// The charge windows' statements, on the shared connection. Values are
// bound as given; a database error reaches the caller.

// The next preprinted charge-slip number, as the slip counter
// STATION..tbNURChargeSlip holds it (Chargeslip).
QString GetNextChargeSlip();

// The station's bill claim slips waiting to be printed, one row per
// admission (STATION..sp_Nurse_Get_Patient_ClaimSlip).
db::Recordset GetPatientClaimSlips(const QString& stationId);

// The admission packages of one kind (STATION..sp_Get_AdmPackages), and the
// items of one of them (STATION..sp_Get_ADMPackage_Items).
db::Recordset GetAdmissionPackages(int packageType);
db::Recordset GetAdmissionPackageItems(const QString& packageId, int packageType);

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
