#pragma once

#include <QString>
#include <array>
#include <optional>

#include "hospitaldb/chart/ChartArguments.h"

// The admission profile tab's statements: the patient's allergies, the
// nursing profile of the admission and the admission history's texts. Each
// runs on the shared connection with bound values, inside the caller's
// transaction where it holds one; a database error reaches the caller.
// Numbers are passed as the chart's boxes hold them: the keys compare
// without regard to trailing blanks or letter case.

// The patient's allergies (PATIENT_DATA..tbMasterAllergies), kept by
// hospital number across admissions: five codes ("F1", "M2", "O1", ...; an
// empty text is a free slot) and free text.
struct MasterAllergies {
  QString hospNum;
  std::array<QString, 5> codes;
  QString others;
};

// The nursing admission profile of one admission, bound by name in the
// order STATION..Nurse_Save_Profile takes it.
struct NurseProfile : hospitaldb::NurseProfile {};

// What the ward writes back into the admission history record.
struct ProfileHistory {
  QString idNum;
  QString admittingDiagnosis;
  QString chiefComplaint;
  QString briefHistory;
  QString physicalExamination;
};

// The admission history's brief history and physical examination (a NULL
// column reads as empty text).
struct HistoryTexts {
  QString briefHistory;
  QString physicalExamination;
};

// None when the patient has no allergy row; NULL columns read as empty.
std::optional<MasterAllergies> GetMasterAllergies(const QString& hospNum);
// Writes the patient's allergy row (STATION..Nurse_Save_Allergy).
void SaveMasterAllergies(const MasterAllergies& allergies);

// None when the admission has no profile row; NULL columns read as empty.
// TransDate and UserID are not read back.
std::optional<NurseProfile> GetNurseProfile(const QString& hospNum, const QString& idNum);
// Writes the admission's profile row (STATION..Nurse_Save_Profile).
void SaveNurseProfile(const NurseProfile& profile);

// The in-patient admission's history texts; none without a history row.
// The number is trimmed.
std::optional<HistoryTexts> GetHistoryTexts(const QString& idNum);
// Writes the four texts into the admission's history record; answers the
// rows changed (0 when the admission has no history record).
int UpdateProfileHistory(const ProfileHistory& history);
