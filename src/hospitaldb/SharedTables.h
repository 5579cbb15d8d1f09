#pragma once

#include "db/Connection.h"

// Tables that other departments own and that several subsystems' schema
// steps need. Each function makes its table, when missing, with every column
// the program reads or writes in it, and adds those an older database lacks;
// whichever step calls it first, the table ends up the same.
namespace hospitaldb {

void ensureRoomTable(db::Connection& conn);            // BUILD_FILE..tbCoRoom
void ensureDietTable(db::Connection& conn);            // BUILD_FILE..tbCoDiet
void ensureDoctorTable(db::Connection& conn);          // BUILD_FILE..tbCoDoctor
void ensureCompanyTable(db::Connection& conn);         // BUILD_FILE..tbCoCompany
void ensureAdmPackageTable(db::Connection& conn);      // BUILD_FILE..tbCoADmPackage
void ensurePatient2Table(db::Connection& conn);        // PATIENT_DATA..tbPatient2
void ensureHistoryTables(db::Connection& conn);        // PATIENT_DATA..tbPatientHistory, tbOutPatientHistory
void ensureDailyBillTable(db::Connection& conn);       // BILLING..tbBillDailyBill
void ensureLabResultTable(db::Connection& conn);       // LABORATORY..tbLabResult
void ensureDischargeOrderTable(db::Connection& conn);  // STATION..TBNURSEDISCHARGENOTICE

}  // namespace hospitaldb
