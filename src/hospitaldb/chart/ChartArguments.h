/*
 * Declares the argument records of the chart procedures, each paired with a constexpr table that
 * maps a procedure parameter name to a getter on the record. The table's order, not the struct's
 * field order, is the order the parameters are listed in. The doctors' table shows the difference:
 * the admitting and referring doctors sit between attending doctors 5 and 6. The vital-signs and
 * marker records hold db::Value as sent, while the profile, operating-room and doctor records hold
 * QString, which each getter wraps into db::Value.
 */
#pragma once

#include <QString>
#include <array>

#include "db/Value.h"
#include "hospitaldb/ProcedureArguments.h"

namespace hospitaldb {

// A new vital-signs reading as STATION..Nurse_UpdateVitalSigns takes it:
// the texts as typed, the date and time as the window writes them
// ("mm/dd/yyyy hh:mm:ss AM/PM").
struct VitalSignsEntry {
  db::Value idNum;
  db::Value transDate;
  db::Value bloodPressure;
  db::Value temperature;
  db::Value pulseRate;
  db::Value respiratoryRate;
  db::Value userId;
  // Sent as @O2Sat, after @UserID; the marker record carries no saturation.
  db::Value oxygenSaturation;
  db::Value protocol;
  db::Value procItemId;  // the protocol's code
  db::Value remarks;     // "DONE"
  // Sent last, as @Remarks2.
  db::Value remarks2;
};

// Twelve entries, one per field and in the struct's order. The getters return the held db::Value
// unchanged.
inline constexpr Argument<VitalSignsEntry> kVitalSignsEntryArguments[] = {
    {"@IdNum", [](const VitalSignsEntry& e) { return e.idNum; }},
    {"@TransDate", [](const VitalSignsEntry& e) { return e.transDate; }},
    {"@BP", [](const VitalSignsEntry& e) { return e.bloodPressure; }},
    {"@Temperature", [](const VitalSignsEntry& e) { return e.temperature; }},
    {"@PulseRate", [](const VitalSignsEntry& e) { return e.pulseRate; }},
    {"@RespRate", [](const VitalSignsEntry& e) { return e.respiratoryRate; }},
    {"@UserID", [](const VitalSignsEntry& e) { return e.userId; }},
    {"@O2Sat", [](const VitalSignsEntry& e) { return e.oxygenSaturation; }},
    {"@Protocol", [](const VitalSignsEntry& e) { return e.protocol; }},
    {"@ProcItemID", [](const VitalSignsEntry& e) { return e.procItemId; }},
    {"@Remarks", [](const VitalSignsEntry& e) { return e.remarks; }},
    {"@Remarks2", [](const VitalSignsEntry& e) { return e.remarks2; }},
};

// The admission's monitoring marker as STATION..sp_Update_MarkerForMonitor
// takes it after a new reading.
struct MonitorMarker {
  db::Value idNum;
  db::Value bloodPressure;
  db::Value temperature;
  db::Value pulseRate;
  db::Value respiratoryRate;
  db::Value userId;
  db::Value protocol;
  db::Value procItemId;
  db::Value status;  // "DONE"
};

// Nine entries matching the record's fields in order. Unlike the reading, the marker carries no
// date, saturation or second remark.
inline constexpr Argument<MonitorMarker> kMonitorMarkerArguments[] = {
    {"@IdNum", [](const MonitorMarker& m) { return m.idNum; }},
    {"@BP", [](const MonitorMarker& m) { return m.bloodPressure; }},
    {"@Temperature", [](const MonitorMarker& m) { return m.temperature; }},
    {"@PulseRate", [](const MonitorMarker& m) { return m.pulseRate; }},
    {"@RespRate", [](const MonitorMarker& m) { return m.respiratoryRate; }},
    {"@UserID", [](const MonitorMarker& m) { return m.userId; }},
    {"@Protocol", [](const MonitorMarker& m) { return m.protocol; }},
    {"@ProcItemID", [](const MonitorMarker& m) { return m.procItemId; }},
    {"@Status", [](const MonitorMarker& m) { return m.status; }},
};

// The nursing admission profile of one admission as
// STATION..Nurse_Save_Profile takes it. The history slots hold item
// numbers as text ("1" to "18", "1" to "8", "1" to "3"); a free slot is an
// empty text.
struct NurseProfile {
  // Sent first, ahead of @IDNum.
  QString hospNum;
  QString idNum;
  QString briefHistory;
  QString skin;
  QString headNeck;
  QString thorax;
  QString abdomen;
  QString extremeties;
  QString lympNodes;
  QString genitalia;
  QString rectal;
  QString neurological;
  // Sent as @PH1 to @PH4 in index order; personalSocial fills @PSH1 to @PSH3 and familyHistory
  // fills @FH1 to @FH4 the same way.
  std::array<QString, 4> pastHistory;
  std::array<QString, 3> personalSocial;
  std::array<QString, 4> familyHistory;
  QString transDate;  // the server's time, "mm/dd/yyyy hh:mm:ss AM/PM"
  QString userId;     // the validated user
  // Sent as @Others, right after @UserID.
  QString familyOthers;
  // Sent as @PEOthers, the last parameter, although the other physical-exam texts are sent before
  // the history slots.
  QString otherPE;
};

// 27 entries: the two numbers, the brief history, nine examination texts, 4 + 3 + 4 history slots,
// then the date, the user and the two "others" texts.
inline constexpr Argument<NurseProfile> kNurseProfileArguments[] = {
    {"@HospNum", [](const NurseProfile& p) { return db::Value(p.hospNum); }},
    {"@IDNum", [](const NurseProfile& p) { return db::Value(p.idNum); }},
    {"@BriefHistory", [](const NurseProfile& p) { return db::Value(p.briefHistory); }},
    {"@PEskin", [](const NurseProfile& p) { return db::Value(p.skin); }},
    {"@PEheadneck", [](const NurseProfile& p) { return db::Value(p.headNeck); }},
    {"@PEthorax", [](const NurseProfile& p) { return db::Value(p.thorax); }},
    {"@PEabdomen", [](const NurseProfile& p) { return db::Value(p.abdomen); }},
    {"@PEextremeties", [](const NurseProfile& p) { return db::Value(p.extremeties); }},
    {"@PElympnodes", [](const NurseProfile& p) { return db::Value(p.lympNodes); }},
    {"@PEgenitalia", [](const NurseProfile& p) { return db::Value(p.genitalia); }},
    {"@PErectal", [](const NurseProfile& p) { return db::Value(p.rectal); }},
    {"@PEneurological", [](const NurseProfile& p) { return db::Value(p.neurological); }},
    {"@PH1", [](const NurseProfile& p) { return db::Value(p.pastHistory[0]); }},
    {"@PH2", [](const NurseProfile& p) { return db::Value(p.pastHistory[1]); }},
    {"@PH3", [](const NurseProfile& p) { return db::Value(p.pastHistory[2]); }},
    {"@PH4", [](const NurseProfile& p) { return db::Value(p.pastHistory[3]); }},
    {"@PSH1", [](const NurseProfile& p) { return db::Value(p.personalSocial[0]); }},
    {"@PSH2", [](const NurseProfile& p) { return db::Value(p.personalSocial[1]); }},
    {"@PSH3", [](const NurseProfile& p) { return db::Value(p.personalSocial[2]); }},
    {"@FH1", [](const NurseProfile& p) { return db::Value(p.familyHistory[0]); }},
    {"@FH2", [](const NurseProfile& p) { return db::Value(p.familyHistory[1]); }},
    {"@FH3", [](const NurseProfile& p) { return db::Value(p.familyHistory[2]); }},
    {"@FH4", [](const NurseProfile& p) { return db::Value(p.familyHistory[3]); }},
    {"@TransDate", [](const NurseProfile& p) { return db::Value(p.transDate); }},
    {"@UserID", [](const NurseProfile& p) { return db::Value(p.userId); }},
    {"@Others", [](const NurseProfile& p) { return db::Value(p.familyOthers); }},
    {"@PEOthers", [](const NurseProfile& p) { return db::Value(p.otherPE); }},
};

// One operating-room request as SCHEDULE..sp_Save_RequestORSchedule takes
// it. The moments are "mm/dd/yyyy " and the start time as the nurse picked
// or typed it.
struct ORScheduleRequest {
  QString scheduleDate;
  QString description;
  QString startTime;
  QString idNum;
  QString userId;
  // The operation, surgeon and anesthesiologist codes are sent as @OperationID, @SurgeonID and
  // @AnesthesiologistID.
  QString operationCode;
  QString surgeonCode;
  QString anesthesiologistCode;
  QString hospNum;
  QString stationId;
  QString remarks;  // as typed
};

// Eleven entries, in the struct's field order.
inline constexpr Argument<ORScheduleRequest> kORScheduleRequestArguments[] = {
    {"@ScheduleDate", [](const ORScheduleRequest& r) { return db::Value(r.scheduleDate); }},
    {"@Description", [](const ORScheduleRequest& r) { return db::Value(r.description); }},
    {"@StartTime", [](const ORScheduleRequest& r) { return db::Value(r.startTime); }},
    {"@IdNum", [](const ORScheduleRequest& r) { return db::Value(r.idNum); }},
    {"@UserID", [](const ORScheduleRequest& r) { return db::Value(r.userId); }},
    {"@OperationID", [](const ORScheduleRequest& r) { return db::Value(r.operationCode); }},
    {"@SurgeonID", [](const ORScheduleRequest& r) { return db::Value(r.surgeonCode); }},
    {"@AnesthesiologistID", [](const ORScheduleRequest& r) { return db::Value(r.anesthesiologistCode); }},
    {"@HospNum", [](const ORScheduleRequest& r) { return db::Value(r.hospNum); }},
    {"@StationID", [](const ORScheduleRequest& r) { return db::Value(r.stationId); }},
    {"@Remarks", [](const ORScheduleRequest& r) { return db::Value(r.remarks); }},
};

// Every doctor of one admission, as STATION..sp_Nurse_Update_Patient_Doctors
// takes them: codes, an empty text for no doctor. The procedure's older
// form takes the first kOlderPatientDoctorsArguments of them (attending
// doctors 1 to 8, the admitting and the referring doctor).
struct PatientDoctors {
  QString idNum;
  // Indexes 0 to 14 go to @AttendingDr1 to @AttendingDr15.
  std::array<QString, 15> attending;  // attending doctors 1 to 15
  // Sent right after @AttendingDr5, ahead of attending doctors 6 to 15, with the referring doctor
  // following it.
  QString admitting;
  QString referring;
};

// 18 entries. The admitting and referring doctors come 7th and 8th, so the older form's cut still
// includes them.
inline constexpr Argument<PatientDoctors> kPatientDoctorsArguments[] = {
    {"@IdNum", [](const PatientDoctors& d) { return db::Value(d.idNum); }},
    {"@AttendingDr1", [](const PatientDoctors& d) { return db::Value(d.attending[0]); }},
    {"@AttendingDr2", [](const PatientDoctors& d) { return db::Value(d.attending[1]); }},
    {"@AttendingDr3", [](const PatientDoctors& d) { return db::Value(d.attending[2]); }},
    {"@AttendingDr4", [](const PatientDoctors& d) { return db::Value(d.attending[3]); }},
    {"@AttendingDr5", [](const PatientDoctors& d) { return db::Value(d.attending[4]); }},
    {"@AdmittingDr", [](const PatientDoctors& d) { return db::Value(d.admitting); }},
    {"@ReferringDr", [](const PatientDoctors& d) { return db::Value(d.referring); }},
    {"@AttendingDr6", [](const PatientDoctors& d) { return db::Value(d.attending[5]); }},
    {"@AttendingDr7", [](const PatientDoctors& d) { return db::Value(d.attending[6]); }},
    {"@AttendingDr8", [](const PatientDoctors& d) { return db::Value(d.attending[7]); }},
    {"@AttendingDr9", [](const PatientDoctors& d) { return db::Value(d.attending[8]); }},
    {"@AttendingDr10", [](const PatientDoctors& d) { return db::Value(d.attending[9]); }},
    {"@AttendingDr11", [](const PatientDoctors& d) { return db::Value(d.attending[10]); }},
    {"@AttendingDr12", [](const PatientDoctors& d) { return db::Value(d.attending[11]); }},
    {"@AttendingDr13", [](const PatientDoctors& d) { return db::Value(d.attending[12]); }},
    {"@AttendingDr14", [](const PatientDoctors& d) { return db::Value(d.attending[13]); }},
    {"@AttendingDr15", [](const PatientDoctors& d) { return db::Value(d.attending[14]); }},
};
// Counts entries from the array's start: @IdNum, attending doctors 1 to 5, admitting, referring,
// then attending doctors 6 to 8 make 11. Taking this many therefore stops after @AttendingDr8, and
// moving any entry above that point changes what the older form receives.
inline constexpr std::size_t kOlderPatientDoctorsArguments = 11;

}  // namespace hospitaldb
