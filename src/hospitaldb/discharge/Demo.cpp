#include <QDateTime>

#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

struct Code {
  const char* id;
  const char* name;
};

const Code kResults[] = {
    {"1", "RECOVERED"}, {"2", "IMPROVED"}, {"3", "UNIMPROVED"}, {"4", "DIED"}, {"5", "DIAGNOSIS ONLY"}};
const Code kDispositions[] = {{"1", "DISCHARGED"}, {"2", "TRANSFERRED"}, {"3", "ABSCONDED"},
                              {"4", "AUTOPSIED"},  {"5", "DAMA/HAMA"},   {"6", "HPR"}};

// The ward's patients whom Billing has cleared to go home (orders
// processed on the 12th): the first baby, not a PhilHealth member, with a
// saved transfer to a hospital renamed since (the master's present name is
// shown, the name as typed then is stored); the PhilHealth member with a
// saved discharge against advice and its reason. A cleared notice of the
// first baby beside the open one of the member.
const char* const kWardDischarges[] = {
    "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, BillUpTo, FinalDiagnosis, "
    "Noticedate, UserID, ProcessedDate) VALUES "
    "('2612001', 'P', '2026-12-11 15:00:00', '2026-12-12', 'TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY', "
    "'2026-12-11 15:05:00', 'NURSE', '2026-12-12 08:10:00'), "
    "('2612003', 'P', '2026-12-12 06:30:00', '2026-12-12', 'RESPIRATORY DISTRESS OF THE NEWBORN, RESOLVED', "
    "'2026-12-12 06:35:00', 'NURSE', '2026-12-12 08:20:00') ON CONFLICT DO NOTHING",
    "UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = CASE IdNum "
    "WHEN '2612001' THEN 'TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY' "
    "ELSE 'RESPIRATORY DISTRESS OF THE NEWBORN, RESOLVED' END "
    "WHERE IdNum IN ('2612001', '2612003') AND FinalDiagnosis IS NULL",
    "UPDATE PATIENT_DATA..tbPatient SET ResultID = '2', DispositionID = '5' "
    "WHERE IdNum = '2612003' AND ResultID IS NULL",
    "UPDATE PATIENT_DATA..tbPatientHistory SET HAMAReason = 'Family decision, care continued at home' "
    "WHERE IdNum = '2612003' AND HAMAReason IS NULL",
    "INSERT INTO STATION..tbDischargeNotice (IdNum, RoomID, DischargeNurse, Noticedate, OrderedDate, Remarks, "
    "ClearedBy, ClearDate, ClearRemarks) "
    "SELECT '2612001', 'NB-101', 'GOMEZ, LIZA', '2026-12-11 15:10:00', '2026-12-11 15:00:00', "
    "'Going home with the mother', 'NURSE', '2026-12-11 16:00:00', 'Cleared, bill settled' "
    "WHERE NOT EXISTS (SELECT 1 FROM STATION..tbDischargeNotice WHERE IdNum = '2612001')",
};

}  // namespace

// The result and disposition codes the ward offers; the ward's discharges
// and notices; a PhilHealth baby admitted a few hours before the demo
// hospital was made (dated from the clock as it is made) whose order
// Billing has processed, for the 24-hour stay rule.
void seedDischargeDemo(db::Connection& conn) {
  // The ward's nurses discharge the patients Billing has cleared, and a
  // PhilHealth patient must have stayed a day first.
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowNurseToDischarge = 1"));
  conn.execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET PHICOneDay = 1"));
  for (const Code& c : kResults)
    conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbAdmResult (ResultID, Result, Status) VALUES (?, ?, 1)"),
                 {c.id, c.name});
  for (const Code& c : kDispositions)
    conn.execute(
        QStringLiteral(
            "INSERT INTO PATIENT_DATA..tbAdmDisposition (DispositionID, Disposition, Status) VALUES (?, ?, 1)"),
        {c.id, c.name});

  conn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoHospital (HospitalID, HospitalName) VALUES (?, ?) "
                              "ON CONFLICT DO NOTHING"),
               {demo::kRenamedHospitalID, demo::kRenamedHospital});
  for (const char* sql : kWardDischarges) conn.execute(QString::fromUtf8(sql));
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET ResultID = '2', DispositionID = '2', "
                              "ReasonReferredTo = 'For pediatric cardiology work-up', ReferredTo = ?, HospID = ? "
                              "WHERE IdNum = ? AND ResultID IS NULL"),
               {demo::kRenamedHospitalFormerName, demo::kRenamedHospitalID, demo::kSavedTransferPatient});

  const QDateTime now = conn.clock().now();
  const auto at = [&](int minutes) { return now.addSecs(-60 * minutes).toString(u"yyyy-MM-dd HH:mm:ss"); };
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
                              "BirthDate, CivilStatus, Address, ContactNumber) VALUES (?, 'TOLENTINO', 'BABY GIRL', "
                              "'LOPEZ', 'F', ?, 'S', '3 Bonifacio St., Caloocan', '0917 777 8899') "
                              "ON CONFLICT DO NOTHING"),
               {demo::kUnderOneDayHospNum, at(5 * 60 + 20)});
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, RoomID, AccountNum, "
                              "AttendingDr1) VALUES (?, ?, ?, 'NB-102', 'PHILHEALTH', 'D002') ON CONFLICT DO NOTHING"),
               {demo::kUnderOneDayPatient, demo::kUnderOneDayHospNum, at(5 * 60)});
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientHistory (IdNum, ADMDiagnosis, FinalDiagnosis) "
                              "VALUES (?, 'TERM NEWBORN', 'TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY') "
                              "ON CONFLICT DO NOTHING"),
               {demo::kUnderOneDayPatient});
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientMembership (IdNum, Membership, AdmissionTypeID) "
                              "VALUES (?, ?, 'NBI') ON CONFLICT DO NOTHING"),
               {demo::kUnderOneDayPatient, demo::kPhilHealthMembership});
  conn.execute(QStringLiteral("INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNUM, RecordStatus, OrderedDate, "
                              "BillUpTo, FinalDiagnosis, Noticedate, UserID, ProcessedDate) VALUES (?, 'P', ?, ?, "
                              "'TERM NEWBORN, NORMAL SPONTANEOUS DELIVERY', ?, 'NURSE', ?) ON CONFLICT DO NOTHING"),
               {demo::kUnderOneDayPatient, at(3 * 60), now.date().toString(u"yyyy-MM-dd"), at(3 * 60 - 5), at(60)});
}

}  // namespace hospitaldb
