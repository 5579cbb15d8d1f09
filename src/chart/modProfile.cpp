/*
 * Reads and writes the admission profile tab's rows through sqlConnection(). Each Get runs one
 * bound SELECT, returns nullopt when no row comes back, and otherwise copies the first row's
 * columns into its struct. Each Save hands the struct's fields to a stored procedure. The history
 * update is a plain UPDATE that returns its row count.
 */
#include "chart/modProfile.h"

#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/SqlFragments.h"

using hospitaldb::serverKey;

std::optional<MasterAllergies> GetMasterAllergies(const QString& hospNum) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others "
                     "FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?"),
      {serverKey(hospNum)});
  // Only the first row is read; any further rows matching the hospital number are ignored.
  if (rs.empty()) return std::nullopt;
  const db::Row row = rs.first();
  MasterAllergies found;
  found.hospNum = row["Hospnum"].toString();
  // The loop is bounded by codes.size(), so this list must keep the same length as the array;
  // AllergyID3, for example, lands in codes[2].
  const char* const columns[] = {"AllergyID1", "AllergyID2", "AllergyID3", "AllergyID4", "AllergyID5"};
  for (size_t i = 0; i < found.codes.size(); ++i) found.codes[i] = row[columns[i]].toString();
  found.others = row["Others"].toString();
  return found;
}

// The procedure takes its seven values by position: the hospital number, codes 0 to 4, then the
// free text.
void SaveMasterAllergies(const MasterAllergies& a) {
  sqlConnection().call(QStringLiteral("STATION..Nurse_Save_Allergy"),
                       {a.hospNum, a.codes[0], a.codes[1], a.codes[2], a.codes[3], a.codes[4], a.others});
}

std::optional<NurseProfile> GetNurseProfile(const QString& hospNum, const QString& idNum) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT Hospnum, IDNum, PH1, PH2, PH3, PH4, FH1, FH2, FH3, FH4, PSH1, PSH2, PSH3, BriefHistory, "
                     "PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal, "
                     "PEneurological, PEOthers, Others FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ?"),
      {serverKey(hospNum), serverKey(idNum)});
  if (rs.empty()) return std::nullopt;
  const db::Row row = rs.first();
  // The lambda holds row by reference, so it must not escape this function.
  const auto text = [&row](const char* column) { return row[column].toString(); };
  NurseProfile p;
  p.hospNum = text("Hospnum");
  p.idNum = text("IDNum");
  p.briefHistory = text("BriefHistory");
  p.skin = text("PEskin");
  p.headNeck = text("PEheadneck");
  p.thorax = text("PEthorax");
  p.abdomen = text("PEabdomen");
  p.extremeties = text("PEextremeties");
  p.lympNodes = text("PElympnodes");
  p.genitalia = text("PEgenitalia");
  p.rectal = text("PErectal");
  p.neurological = text("PEneurological");
  // Each list is filled in column order, so PH1 becomes the first past-history entry and PH4 the
  // last.
  p.pastHistory = {text("PH1"), text("PH2"), text("PH3"), text("PH4")};
  p.personalSocial = {text("PSH1"), text("PSH2"), text("PSH3")};
  p.familyHistory = {text("FH1"), text("FH2"), text("FH3"), text("FH4")};
  // Others feeds familyOthers while PEOthers feeds otherPE; the two are easy to swap by mistake.
  p.familyOthers = text("Others");
  p.otherPE = text("PEOthers");
  return p;
}

void SaveNurseProfile(const NurseProfile& p) {
  // The argument order comes from kNurseProfileArguments, not from this file.
  sqlConnection().call(QStringLiteral("STATION..Nurse_Save_Profile"),
                       hospitaldb::argumentValues(hospitaldb::kNurseProfileArguments, p));
}

std::optional<HistoryTexts> GetHistoryTexts(const QString& idNum) {
  const db::Recordset rs =
      sqlConnection().query(QStringLiteral("SELECT IFNULL(BriefHistory, '') AS BriefHistory, "
                                           "IFNULL(PhysicalExamination, '') AS PhysicalExamination "
                                           "FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"),
                            {idNum.trimmed()});
  if (rs.empty()) return std::nullopt;
  const db::Row row = rs.first();
  return HistoryTexts{row["BriefHistory"].toString(), row["PhysicalExamination"].toString()};
}

// The four texts are bound in SET order and the key last, so reordering the statement means
// reordering the list.
int UpdateProfileHistory(const ProfileHistory& h) {
  return sqlConnection().execute(
      QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET ADMDiagnosis = ?, ChiefComplaint = ?, "
                     "BriefHistory = ?, PhysicalExamination = ? WHERE IDNum = ?"),
      {h.admittingDiagnosis, h.chiefComplaint, h.briefHistory, h.physicalExamination, serverKey(h.idNum)});
}
