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
