#pragma once

#include <QString>

#include "db/Recordset.h"

// The statements of the pricing lookups (charges/modPricingLookups.h), one
// per question, on the shared connection. Every value is bound exactly as
// given: the caller trims where its lookup trims. A database error reaches
// the caller.

// The receivable code of a department's charge on a ward for a kind of
// transaction: ARCode (STATION..sp_Get_ARCodes).
db::Recordset GetARCodeRow(const QString& department, const QString& ward, const QString& kind);

// The location's InventoryType, "" for a NULL one
// (INVENTORY..tbInvLocation).
db::Recordset GetLocationRow(const QString& location);

// The doctor's fee under a rate class: Amount
// (STATION..sp_Nurse_Get_Doctors_Rate).
db::Recordset GetDoctorRateRow(const QString& doctor, const QString& rateClass);

// One row when the doctor has a fee in use (Status 1) above zero
// (BUILD_FILE..tbCoDoctorBill).
db::Recordset GetDoctorBillRow(const QString& doctor);

// The doctor's fees in use above zero, Description and Amount, by
// description (BUILD_FILE..tbCoDoctorBill).
db::Recordset GetDoctorFeesRows(const QString& doctor);

// The out-patient visit's RateType (PATIENT_DATA..sp_Get_OPD_Classification).
db::Recordset GetOPDClassificationRow(const QString& idNum);

// The admission's Tambrel tag: tambrel (STATION..sp_Nurse_Get_TambrelType).
db::Recordset GetTambrelRow(const QString& idNum, const QString& patientType);

// The meal's SectionID, "" for a NULL one, when the item is an other
// revenue of the meals' section "NR" (BUILD_FILE..tbCoOtherRevenue).
db::Recordset GetMealSectionRow(const QString& itemCode);

// One row when the admission carries a package: a PackageID that is not
// empty (PATIENT_DATA..tbPatient2).
db::Recordset GetPatientPackageRow(const QString& idNum);

// The department's LocationID, "" for a NULL one
// (BUILD_FILE..tbCoRevenueCode).
db::Recordset GetRevenueLocationRow(const QString& department);

// One row when the department's DRCR is "P" (the doctors' fees).
db::Recordset GetRevenueDRCRPRow(const QString& department);

// One row when the item is on the national formulary (STATION..CheckIfPNF).
db::Recordset GetPNFRow(const QString& itemCode);

// One row when the admission (tbPatient) or, for a number ending in "B",
// the visit (tbOutPatient) was admitted on or after the start day: the
// admission's stored date and time is compared as text with the start
// given as year-month-day (trailing blanks do not count, as on the
// hospital's server).
db::Recordset GetAdmittedSinceRow(const QString& idNum, const QString& start);

// One row when the admission is a PhilHealth member's
// (STATION..CheckIfValidPHICPatient).
db::Recordset GetValidPHICRow(const QString& idNum);

// One row when the department keeps its stock card as the pharmacy's
// (StockCardRevenueID "PH").
db::Recordset GetPharmacyRevenueRow(const QString& department);

// Inventory switch 89's KeyValue, 0 for a NULL one (INVENTORY..tbInvSwitch).
db::Recordset GetInventorySwitch89Row();
