#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The pharmacy request's statements, one named function each, with every
// value bound. The lookups run on the shared connection; the save's run on
// the connection and inside the transaction the caller holds. A database
// error reaches the caller.

// The admission's HospNum and AccountNum, each "" when NULL
// (PATIENT_DATA..tbPatient); no row for a number that is no admission.
db::Recordset GetPatientAccountRow(const QString& idNum);

// The item's company price at the location: CompanyPrice
// (INVENTORY..sp_Get_CompanyPrice); no row when it has none.
db::Recordset GetCompanyPriceRow(const QString& itemCode, const QString& location);

// The item's HighAlert and Refrigerated tags
// (INVENTORY..CheckHAlertRefrigerated); no row for an unknown item.
db::Recordset GetHighAlertRow(const QString& itemCode);

// Refreshes the ward's copy of the admission's issued medicines
// (STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines).
void RefreshPatientMedicines(const QString& idNum);

// What of the item the admission still has to be given: Unused
// (STATION..Check_NotAdministeredMeds); no row for an item never issued.
db::Recordset GetNotAdministeredRow(const QString& idNum, const QString& itemCode, int mode);

// One pharmacy request as the save sends it: the grid row's texts as the
// nurse left them.
struct PharmacyRequestRow {
  QString code;
  QString description;
  QString dosage;
  QString quantity;
  QString amount;
  QString remarks;
  QString generic;  // "1" a generic name, "0" a drug or a supply
  QString stat;     // "Y" or "N", untrimmed
};

// Everything one save of the pharmacy's or central supply's request
// window sends, as it stands at the moment of the save.
struct PharmacyRequestBatch {
  QString revenue = QStringLiteral("PH");  // or "CS"
  QString hospNum;
  QString idNum;
  QString patientType;  // "I", or "O" for a number ending in "B"
  QString stationId;
  QString userId;  // the re-validated user
  QString doctorCode;
  QString doctorName;
  QDateTime serverTime;
  // Set only while the window runs under a supervisor's STAT bypass: each
  // request then gets billing's note, begun with the validation remarks.
  QString bypassSupervisor;
  QString validationRemarks;
  std::vector<PharmacyRequestRow> rows;
};

// Writes each row to the request log (STATION..Nurse_AppendNurseLogBook)
// and, under a bypass, billing's note of it with the number the log gave
// that row (STATION..sp_Nurse_Append_tbBillAdjustInfo). Answers the
// numbers, in the rows' order.
QStringList SendPharmacyRequests(db::Connection& conn, const PharmacyRequestBatch& batch);

// The admission's request transactions of the revenue ("PH", "CS"), one a
// save, oldest first: date and time, requesting user, number of items and
// the transaction's request number (STATION..GetRequestByRevenueID, 1).
db::Recordset GetRequestTransactions(const QString& revenue, const QString& idNum);
// The items of the transaction that holds the request number: code,
// description, frequency, quantity, remarks (STATION..GetRequestByRevenueID,
// 0).
db::Recordset GetRequestItems(const QString& revenue, const QString& idNum, const QString& requestNum);

// One row of a pharmacy transcription note as the save sends it
// (STATION..sp_Nurse_SaveTranscriptionNote), in the procedure's order.
struct TranscriptionNoteRow {
  QString hospNum;
  QString idNum;
  QString code;
  QString amount;
  QString quantity;
  QString dosage;
  QString requestDate;  // "mm/dd/yyyy hh:mm:ss AM/PM"
  QString doctorCode;
  QString userId;
  QString remarks;
  QString description;
  QString stationId;
  QString generic;  // "1" a generic, "0" a drug, "" under gBygeneric
  QString assessNum;
  QString room;
};

// Takes billing's next assessment number and advances the counter, in
// the caller's transaction: "AS" and the number taken, or "" when the
// counter has no row (BILLING..tbAssessmentNum).
QString TakeAssessmentNumber(db::Connection& conn);
// Sends one row of a transcription note, pending for the pharmacy.
void SaveTranscriptionNote(db::Connection& conn, const TranscriptionNoteRow& row);
// The admission's transcription rows: number, patient name, code,
// description, assessment number, amount, status
// (STATION..sp_Nurse_TranscriptionStatus).
db::Recordset GetTranscriptionStatus(const QString& idNum);
// Revokes the admission's rows of the code under the assessment number
// that are still pending (STATION..sp_Nurse_RevokeTranscriptionNotes).
void RevokeTranscriptionNotes(const QString& idNum, const QString& code, const QString& assessNum);
