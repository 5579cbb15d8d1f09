#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/SqlFragments.h"
#include "hospitaldb/Subsystems.h"
#include "hospitaldb/chart/ChartArguments.h"

namespace hospitaldb {
namespace {

QString requiredKey(const db::Value& v, const char* what) {
  const QString key = serverKey(v);
  if (key.isEmpty()) throw db::Error(QStringLiteral("%1 is required.").arg(QString::fromLatin1(what)));
  return key;
}

// The patient's allergies, one row per hospital number: written over when
// the patient has one, so they follow the patient into every admission.
db::Recordset saveAllergy(db::Connection& conn, const db::Params& a) {
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, "
                              "AllergyID3, AllergyID4, AllergyID5, Others) VALUES (?, ?, ?, ?, ?, ?, ?) "
                              "ON CONFLICT (Hospnum) DO UPDATE SET AllergyID1 = excluded.AllergyID1, "
                              "AllergyID2 = excluded.AllergyID2, AllergyID3 = excluded.AllergyID3, "
                              "AllergyID4 = excluded.AllergyID4, AllergyID5 = excluded.AllergyID5, "
                              "Others = excluded.Others"),
               {requiredKey(a[0], "The hospital number"), a[1], a[2], a[3], a[4], a[5], a[6]});
  return {};
}

// The nursing profile of one admission, written over when it has one; the
// time of the save (as the window sends it) and the user are kept with it.
db::Recordset saveProfile(db::Connection& conn, const db::Params& a) {
  const QString hospNum = requiredKey(a[0], "The hospital number");
  const QString idNum = requiredKey(a[1], "The admission number");
  const QDateTime saved = db::convertClientDateTime(a[23].toString());
  conn.execute(
      QStringLiteral("INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, BriefHistory, PEskin, PEheadneck, "
                     "PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal, PEneurological, "
                     "PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3, FH1, FH2, FH3, FH4, TransDate, UserID, Others, "
                     "PEOthers) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?) "
                     "ON CONFLICT (Hospnum, IDNum) DO UPDATE SET BriefHistory = excluded.BriefHistory, "
                     "PEskin = excluded.PEskin, PEheadneck = excluded.PEheadneck, "
                     "PEthorax = excluded.PEthorax, PEabdomen = excluded.PEabdomen, "
                     "PEextremeties = excluded.PEextremeties, PElympnodes = excluded.PElympnodes, "
                     "PEgenitalia = excluded.PEgenitalia, PErectal = excluded.PErectal, "
                     "PEneurological = excluded.PEneurological, PH1 = excluded.PH1, PH2 = excluded.PH2, "
                     "PH3 = excluded.PH3, PH4 = excluded.PH4, PSH1 = excluded.PSH1, PSH2 = excluded.PSH2, "
                     "PSH3 = excluded.PSH3, FH1 = excluded.FH1, FH2 = excluded.FH2, FH3 = excluded.FH3, "
                     "FH4 = excluded.FH4, TransDate = excluded.TransDate, UserID = excluded.UserID, "
                     "Others = excluded.Others, PEOthers = excluded.PEOthers"),
      {hospNum, idNum, a[2],  a[3],  a[4],
       a[5],    a[6],  a[7],  a[8],  a[9],
       a[10],   a[11], a[12], a[13], a[14],
       a[15],   a[16], a[17], a[18], a[19],
       a[20],   a[21], a[22], saved, serverKey(a[24]),
       a[25],   a[26]});
  return {};
}

}  // namespace

// The admission profile: the ward procedures the chart's tab calls.
void registerProfileProcedures(db::ProcedureRegistry& registry) {
  registry.add(QStringLiteral("STATION..Nurse_Save_Allergy"),
               {"@HospNum", "@AllergyID1", "@AllergyID2", "@AllergyID3", "@AllergyID4", "@AllergyID5", "@Others"},
               saveAllergy);
  registry.add(QStringLiteral("STATION..Nurse_Save_Profile"), parameterNames(kNurseProfileArguments), saveProfile);
}

// A profile for each branch of the tab: the preterm baby in the NICU with
// allergies, history ticks and the admission history's own brief history
// and physical examination (which the tab shows over the profile's); the
// out-patient visit, whose tab reads no admission history. Left as they are
// when the rows are already there.
void seedProfileDemo(db::Connection& conn) {
  conn.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, "
                              "AllergyID3, AllergyID4, AllergyID5, Others) VALUES "
                              "(?, 'M1', 'O2', '', '', '', 'Adhesive tape (skin redness)'), "
                              "(?, 'F2', '', '', '', '', '') ON CONFLICT DO NOTHING"),
               {demo::kProfileHospNum, demo::kOutPatientProfileHospNum});
  conn.execute(
      QStringLiteral(
          "INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, PH1, PH2, PH3, PH4, FH1, FH2, FH3, FH4, PSH1, PSH2, "
          "PSH3, BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, "
          "PErectal, PEneurological, PEOthers, Others, TransDate, UserID) VALUES "
          "(?1, ?2, '12', '', '', '', '4', '5', '', '', '1', '', '', 'Born at 34 weeks by NSD', 'Pinkish, thin', "
          "'AF soft and flat', 'Mild subcostal retractions', 'Soft, cord clean and dry', 'Full range of motion', "
          "'Not palpable', 'Grossly normal, female', 'Patent anus', 'Weak suck, good cry', 'Stable on room air', "
          "'Maternal grandmother asthmatic', '2026-12-06 18:00:00', 'NURSE'), "
          "(?3, ?4, '', '', '', '', '5', '', '', '', '', '', '', 'Brought in for feeding difficulty', 'Warm, pink', "
          "'Normocephalic', 'Clear breath sounds', 'Soft, non-distended', 'No edema', 'Not palpable', "
          "'Grossly normal, male', 'Patent anus', 'Good suck and grasp', 'Weight 3.1 kg', '', "
          "'2026-12-12 00:30:00', 'NURSE') ON CONFLICT DO NOTHING"),
      {demo::kProfileHospNum, demo::kProfilePatient, demo::kOutPatientProfileHospNum, demo::kOutPatientVisit});
  conn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET BriefHistory = ?, PhysicalExamination = ? "
                              "WHERE IdNum = ? AND BriefHistory IS NULL AND PhysicalExamination IS NULL"),
               {demo::kProfileBriefHistory, demo::kProfilePhysicalExamination, demo::kProfilePatient});
}

}  // namespace hospitaldb
