#pragma once

#include <QString>

namespace db {
class Connection;
}

// The statements the report menu runs before it opens a report. The staging
// procedures fill the rows, keyed by HOST_NAME(), that the report's template
// then reads; their own rows are not read. A database error reaches the
// caller.

// The station's census on the server's date ("yyyy/MM/dd")
// (PATIENT_DATA..sp_Adm_CensusByStation).
void StageCensusByStation(db::Connection& conn, const QString& serverDate, const QString& stationId);

// The station's discharges of the server's date ("mm/dd/yyyy")
// (STATION..Nurse_dischargeList).
void StageDischargeList(db::Connection& conn, const QString& stationId, const QString& serverDate);

// The stock movements of an inventory location between two dates
// (STATION..InventoryMonitoring).
void StageInventoryMonitoring(db::Connection& conn, const QString& locationId, const QString& dateFrom,
                              const QString& dateTo);

// The rooms' occupancy of the month of the date given
// (STATION..sp_Save_RoomOccupancy).
void StageRoomOccupancy(db::Connection& conn, const QString& monthDate);

// The admission's data sheet (PATIENT_DATA..sp_Adm_PatientData).
void StagePatientData(db::Connection& conn, const QString& idNum);

// The drug-list picker's statement: the medicines of the inventory whose
// name starts with the text typed (## stands for it), by name; code second.
QString DrugListStatement();
