/*
 * Seeds posted charges for admission 2612003 straight into the ledgers, in the shape the charge
 * save and the revocation leave them, so the listing and the remaining-total procedures have lines
 * to read. Ward-log lines go in first; the daily bill then copies every ward-log row of that
 * admission; stock-card lines and two tank records (C0000803 open with Status 1, C0000804 closed)
 * follow. Slip C0000806 posts 1 at 800 and reverses -1 at -800, so its remaining total is 0. On
 * the stock card, slip C0000808's issue of -1 at 460 and its reversal of 1 at -460 list as 1 and
 * -1, netting to 0 as well.
 */
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// The posted lines of demo::kPostedChargesPatient, straight into the
// ledgers as the charge save and the revocation leave them: a ward-log line
// mirrored on the daily bill, or a stock-card line (its quantity the
// stock's movement, an issue negative). The rows carry their own numbers,
// as the rest of the demo's do.
const char* const kPostedChargeDemo[] = {
    "INSERT INTO STATION..tbNurseLogBook (LogID, IDNum, HospNum, ReferenceNum, RevenueID, ItemID, Description, "
    "Quantity, "
    "Amount, TransDate, UserID, StationID, RoomID, ARCode, PackageID, ChargeType, PatientType, DebitCredit, "
    "SupervisorID, Remarks) VALUES "
    "(801, '2612003', '26-0003', 'C0000802', 'SV', 'SV001', 'NEBULIZATION', 1, 100, '2026-12-11 08:10:00', 'NURSE', "
    "'TAVO', 'NICU-1', NULL, NULL, 'X', 'I', 'D', NULL, NULL), "
    "(802, '2612003', '26-0003', 'C0000803', 'OX', 'OX002', 'OXYGEN TANK (FULL)', 1, 1500, '2026-12-11 08:20:00', "
    "'NURSE', 'TAVO', 'NICU-1', NULL, NULL, 'X', 'I', 'D', NULL, NULL), "
    "(803, '2612003', '26-0003', 'C0000804', 'OX', 'OX002', 'OXYGEN TANK (FULL)', 1, 1500, '2026-12-10 20:00:00', "
    "'NURSE', 'TAVO', 'NICU-1', NULL, NULL, 'X', 'I', 'D', NULL, NULL), "
    "(804, '2612003', '26-0003', 'C0000805', 'OX', 'OX002', 'OXYGEN TANK (FULL)', 1, 1500, '2026-12-11 08:30:00', "
    "'AUTO', 'TAVO', 'NICU-1', NULL, NULL, 'X', 'I', 'D', NULL, NULL), "
    "(805, '2612003', '26-0003', 'C0000806', 'SV', 'SV002', 'PHOTOTHERAPY PER DAY', 1, 800, '2026-12-11 08:40:00', "
    "'NURSE', 'TAVO', 'NICU-1', NULL, NULL, 'X', 'I', 'D', NULL, NULL), "
    "(806, '2612003', '26-0003', 'C0000806', 'SV', 'SV002', 'PHOTOTHERAPY PER DAY', -1, -800, '2026-12-11 09:00:00', "
    "'SUPER', 'TAVO', 'NICU-1', NULL, NULL, 'X', 'I', 'C', '', 'DOCTOR''S ORDER CANCELLED'), "
    "(807, '2612003', '26-0003', 'C0000807', 'NC', 'NC001', 'NURSERY CARE PER DAY', 1, 850, '2026-12-11 09:10:00', "
    "'NURSE', 'TAVO', 'NICU-1', NULL, 'NBP1', 'X', 'I', 'D', NULL, NULL)",
    "INSERT INTO BILLING..tbBillDailyBill (IdNum, HospNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, "
    "TransDate, UserID, StationID, RoomID, ARCode, PackageID, DebitCredit) "
    "SELECT IDNum, HospNum, ReferenceNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, "
    "StationID, RoomID, ARCode, PackageID, DebitCredit FROM STATION..tbNurseLogBook WHERE IDNum = '2612003'",
    "INSERT INTO INVENTORY..tbInvStockCard (SequenceNumber, HospNum, IDNum, ItemId, TransDate, RefNum, Quantity, "
    "Amount, UserID, "
    "DosageID, LocationID, RoomID, RevenueID, TransType, PatientType, PackageID) VALUES "
    "(801, '26-0003', '2612003', 'M0001', '2026-12-11 08:00:00', 'C0000801', -2, 240, 'NURSE', 'OD', '20', 'NICU-1', "
    "'PH', NULL, 'I', NULL), "
    "(802, '26-0003', '2612003', 'S0001', '2026-12-11 08:00:00', 'C0000801', -3, 45, 'NURSE', NULL, '21', 'NICU-1', "
    "'CS', NULL, 'I', NULL), "
    "(803, '26-0003', '2612003', 'M0001', '2026-12-11 09:10:00', 'C0000807', -1, 120, 'NURSE', 'STAT', '20', 'NICU-1', "
    "'PH', NULL, 'I', 'NBP1'), "
    "(804, '26-0003', '2612003', 'M0003', '2026-12-11 09:20:00', 'C0000808', -1, 460, 'NURSE', NULL, '20', 'NICU-1', "
    "'PH', NULL, 'I', NULL), "
    "(805, '26-0003', '2612003', 'M0003', '2026-12-11 09:30:00', 'C0000808', 1, -460, 'SUPER', NULL, '20', 'NICU-1', "
    "'PH', 'D', 'I', NULL)",
    "INSERT INTO STATION..tbOpenCloseTank (TankID, StationID, HospNum, IDNum, ItemID, RefNum, Status, openingtime, "
    "OpenBy, "
    "ClosingTime, CloseBy, Quantity, Amount) VALUES "
    "(801, 'TAVO', '26-0003', '2612003', 'OX002', 'C0000803', 1, '2026-12-11 08:20:00', 'NURSE', NULL, NULL, '1', "
    "'1500'), "
    "(802, 'TAVO', '26-0003', '2612003', 'OX002', 'C0000804', 0, '2026-12-10 20:00:00', 'NURSE', '2026-12-11 "
    "06:00:00', "
    "'NURSE', '1', '1500')",
};

}  // namespace

// Runs the statements in array order. The daily-bill statement selects from the ward log, so it
// must come after the ward-log insert or the bill gets no lines.
void seedPostedChargeDemo(db::Connection& conn) {
  // Each string runs as written, with no bound parameters. Every value is spelled out in the SQL,
  // including the explicit keys numbered from 801.
  for (const char* sql : kPostedChargeDemo) conn.execute(QString::fromUtf8(sql));
}

}  // namespace hospitaldb
