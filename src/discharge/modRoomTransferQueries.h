#pragma once

#include <QString>

#include "db/Recordset.h"

// The chart's discharge window, its room transfer, the maintained-room
// windows and the older instruction sheet: their statements on the shared
// connection, inside whatever transaction the caller holds. Admission
// numbers and codes are bound as given; a database error reaches the caller.

// The admission's discharge order (RecordStatus "P" once Billing has printed
// the processing sheet); no row without an order
// (STATION..Nurse_CheckDischargeNotice).
db::Recordset CheckDischargeNotice(const QString& idNum);

// One row per request of the admission still pending at a department
// (STATION..List_PendingRequest).
db::Recordset ListPendingRequest(const QString& idNum);

// The admission's open maintained room: OldRoomID, Station, RoomRate; no row
// when it keeps none (STATION..sp_Nurse_Check_Maintained_Room).
db::Recordset CheckMaintainedRoom(const QString& idNum);

// Closes the open maintained room: "R" transferred back, "C" revoked, "D"
// discharged (STATION..sp_Nurse_Update_Maintained_Room).
void UpdateMaintainedRoom(const QString& idNum, const QString& userId, const QString& status);

// Keeps the maintained room on another room; oldRoom is the one the window
// read (STATION..sp_Nurse_Change_Maintained_Room).
void ChangeMaintainedRoom(const QString& idNum, const QString& room, const QString& station, double rate,
                          const QString& userId, const QString& oldRoom);

// The direct transfer (PATIENT_DATA..sp_Adm_RoomTransfer): the transfer flag
// "1" and the station code after a blank, as the ward always sent them.
void TransferRoom(const QString& idNum, const QString& room, const QString& transferDate, const QString& userId,
                  double rate, const QString& stationId);

// The transfer request for the admitting department, flag "0"
// (STATION..NurseReq_RmTransfer).
void RequestRoomTransfer(const QString& idNum, const QString& room, const QString& transferDate, const QString& userId,
                         double rate);

// True when an oxygen tank opened for the admission is still open (the
// admission's extension row joined with its tanks).
bool HasOpenTankForTransfer(const QString& idNum);

// The admission's particulars with its saved instruction sheet, first row
// (STATION..sp_Nurse_Get_DischargeInstructions_MedicationsSheet).
db::Recordset GetDischargeSheet(const QString& idNum);

// The admission's saved home care plan; no row when none
// (STATION..NurseHomeCarePlan_Retrieve).
db::Recordset GetHomeCarePlan(const QString& idNum);
