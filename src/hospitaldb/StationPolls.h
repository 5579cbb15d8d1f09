#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace hospitaldb {

// The main window polls the station's lists only to know whether to show
// their buttons. These answer that alone: whether the list of the named
// procedure has a row, read up to the first one and without the columns
// the list shows, so that a workstation's poll costs the server little.

// STATION..sp_Nurse_Get_ResultsAutoPrint
bool anyResultsToPrint(db::Connection& conn, const QString& stationId);

// STATION..sp_Nurse_Get_Patient_ClaimSlip
bool anyClaimSlipsToPrint(db::Connection& conn, const QString& stationId);

// STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet
bool anyDueForDischargeSheet(db::Connection& conn, const QString& stationId);

}  // namespace hospitaldb
