#pragma once

// The codes the ward program shares with the hospital's database and its
// other departments' programs, named once. They are stored and compared as
// text, so each is a C string for QLatin1String/QString to take.
namespace codes {

// User rights (STATION..tbNurseUserSettings.ItemID), kept per employee in
// STATION..tbNurseUserRights.EmployeeRights.
namespace right {
inline constexpr const char* kRequestExams = "1";
inline constexpr const char* kCancelRequest = "2";
inline constexpr const char* kPostCharges = "3";
inline constexpr const char* kDischarge = "4";
inline constexpr const char* kRoomTransfer = "5";
inline constexpr const char* kPostDiet = "6";
inline constexpr const char* kAssessment = "9";
inline constexpr const char* kViewResults = "10";
inline constexpr const char* kUpdateProfile = "11";
inline constexpr const char* kScheduleOperation = "12";
inline constexpr const char* kReceivableEntry = "13";
inline constexpr const char* kPrintResults = "16";
inline constexpr const char* kPrintStatementOfAccount = "17";
inline constexpr const char* kDetailedIncomeReport = "18";
inline constexpr const char* kViewStatementOfAccount = "19";
inline constexpr const char* kChargeSlipSetting = "20";
inline constexpr const char* kSummaryIncomeReport = "21";
inline constexpr const char* kRevokeCharges = "22";
inline constexpr const char* kProgramSettings = "28";
inline constexpr const char* kSupervisor = "29";
inline constexpr const char* kRevokePackages = "38";
}  // namespace right

// How HasUserRight picks the employee whose rights it tests.
enum class RightOf {
  SignedInUnlessGiven = 0,  // a blank employee means the signed-in user
  GivenOnly = 1,            // only the employee given (a re-validated or supervisor ID)
};

// Client sites (PATIENT_DATA..tbHospitalInfo.ClientName): behaviour that
// differs per hospital is chosen by comparing gClientName with one of these.
namespace site {
inline constexpr const char* kBUREL = "BUREL";
inline constexpr const char* kBRAQ = "BRAQ";
inline constexpr const char* kDUJ = "DUJ";
inline constexpr const char* kGAX = "GAX";
inline constexpr const char* kJV = "JV";
inline constexpr const char* kKEV = "KEV";
inline constexpr const char* kKUNZ = "KUNZ";
inline constexpr const char* kRIQ = "RIQ";
inline constexpr const char* kTOXAB = "TOXAB";
inline constexpr const char* kVORB = "VORB";
inline constexpr const char* kVOTRA = "VOTRA";
inline constexpr const char* kWEZORP = "WEZORP";
inline constexpr const char* kYELD = "YELD";
inline constexpr const char* kZUV = "ZUV";
}  // namespace site

// Station codes: the ward's department code, sent with every poll, log row
// and station procedure (TAVO at the KEV and ZUV sites, TAV elsewhere).
namespace station {
inline constexpr const char* kTAV = "TAV";
inline constexpr const char* kTAVO = "TAVO";
}  // namespace station

// The shared connection's cursor location: client-side cursors.
inline constexpr int kUseClientCursors = 3;

}  // namespace codes
