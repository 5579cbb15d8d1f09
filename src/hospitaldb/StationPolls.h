#pragma once

#include <QString>

#include "db/Recordset.h"

namespace db {
class Connection;
}

namespace hospitaldb {

// The main window polls the station's lists only to know whether to show
// their buttons. These answer that alone: whether the list of the named
// procedure has a row, read up to the first one and without the columns
// the list shows, so that a workstation's poll costs the server little.
// The discharge poll also needs the admissions listed and the first one's
// "Good Up To", and reads no more.

// STATION..sp_Nurse_Get_Patient_ForDischarge, with only what the poll
// reads: the admissions (IdNum) and their "Good Up To", in the list's order,
// each row with the server's date and time (Tdate, as GETDATE() gives it),
// so that the poll needs no second round trip for the clock.
db::Recordset patientsReadyForDischarge(db::Connection& conn, const QString& stationId);

// STATION..sp_Nurse_Get_ResultsAutoPrint
bool anyResultsToPrint(db::Connection& conn, const QString& stationId);

// STATION..sp_Nurse_Get_Patient_ClaimSlip
bool anyClaimSlipsToPrint(db::Connection& conn, const QString& stationId);

// STATION..sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet
bool anyDueForDischargeSheet(db::Connection& conn, const QString& stationId);

// Whether STATION..spTAVO_LoadDischargeNoticeCount counts more than none:
// a notice of the nursery not yet cleared.
bool anyOpenDischargeNotice(db::Connection& conn);

}  // namespace hospitaldb
