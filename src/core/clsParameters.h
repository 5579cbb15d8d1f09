#pragma once

#include <QString>
#include <vector>

// The station setup: named switches, texts and numbers the hospital keeps
// per installation in STATION..tbNurseSetup (Field, value, status), one line
// a property: type, property, its key in the table, its default. A flag's
// default says which way a row can move it (see LoadParameters).
#define NURSERY_STATION_SETUP(X)                                                                  \
  X(bool, ShowStocksMonitoring, "TAVOShowStocksMonitoring", false)                                \
  X(bool, UseBFileFixRate, "TAVUseBFileFixRate", false)                                           \
  X(QString, BirCSlipFormat, "BirCSlipFormat", "")                                                \
  X(bool, FifteenCSlipFormat, "FifteenCSlipFormat", false)                                        \
  X(QString, NewCSlipFormat, "CSlipFormat", "")                                                   \
  X(qint16, DiastolicMin, "DiastolicMin", 50)                                                     \
  X(qint16, SystolicMax, "SystolicMax", 300)                                                      \
  X(bool, AskForHAMADetails, "AskForHAMADetails", false)                                          \
  X(QString, RequireCF4Start, "CF4RequireStart", "")                                              \
  X(bool, AskForReasonTransfer, "AskForReasonTransfer", false)                                    \
  X(bool, NoPNFByPass, "NoPNFByPass", false)                                                      \
  X(bool, CheckPNF, "CheckPNF", false)                                                            \
  X(QString, TestServer, "TestServerIP", "")                                                      \
  X(QString, LiveServer, "LiveServerIP", "")                                                      \
  X(bool, HideServerIP, "HideServerIP", false)                                                    \
  X(bool, PipeOXNoInitialCharge, "PipeOXNoInitialCharge", false)                                  \
  X(qint16, MaxRespiratoryRate, "MaxRespiratoryRate", 100)                                        \
  X(bool, HideExtraMeal, "TAVOHideExtraMeal", false)                                              \
  X(bool, DcrOrderValidateCF4, "DcrOrderValidateCF4", false)                                      \
  X(bool, NursePrintCF4, "TAVOPrintCF4", false)                                                   \
  X(bool, Has3rd4thDxFields, "NurseHas3rd4thDxFields", false)                                     \
  X(bool, LabTabularSelection, "LabTabularSelection", false)                                      \
  X(bool, ShowCF4, "TAVOShowCF4", false)                                                          \
  X(bool, HistoricalUseLabFormat, "HistoricalUseLabFormat", false)                                \
  X(bool, AssessmentRemarksPerColumn, "TAVOAssessmentRemarksPerColumn", false)                    \
  X(bool, ReqNewBornLength, "TAVOReqNewBornLength", true)                                         \
  X(bool, ReqNewBornWeight, "TAVOReqNewBornWeight", true)                                         \
  X(bool, ReqRoomNewBornEntry, "TAVOReqRoomNewBornEntry", false)                                  \
  X(bool, ReqAbdCircum, "TAVOReqAbdCircum", true)                                                 \
  X(bool, ReqChestCircum, "TAVOReqChestCircum", true)                                             \
  X(bool, ReqHeadCircum, "TAVOReqHeadCircum", true)                                               \
  X(qint32, PortableAmount, "RadioPortableAmount", 100)                                           \
  X(QString, OXTankItemCode, "TAVOOXTankItemCode", "")                                            \
  X(bool, HideCSPHRequestAmt, "NurseHideCSPHRequestAmt", false)                                   \
  X(bool, DontAllowINCPackage, "TAVODontAllowINCPackage", false)                                  \
  X(bool, HMORateByRoomClass, "TAVOHMORateByRoomClass", false)                                    \
  X(bool, EnableHMORate, "EnableTAVOHMORate", false)                                              \
  X(bool, NoChargesAfterDOrder, "NoChargesAfterDOrder", false)                                    \
  X(bool, ChkUnpaidAssessDOrder, "ChkUnpaidAssessDOrder", false)                                  \
  X(bool, ClinAssessRequireDx, "ClinAssessRequireDx", false)                                      \
  X(bool, DontRequireVSTemp, "TAVODontRequireVSTemp", false)                                      \
  X(bool, DontRequireVSBP, "TAVODontRequireVSBP", false)                                          \
  X(bool, HidePackageItemPrice, "HidePackageItemPrice", false)                                    \
  X(bool, DontMixPackages, "DontMixPackages", false)                                              \
  X(bool, OnlyShowPackageCSlip, "OnlyShowPackageCSlip", false)                                    \
  X(bool, NoDirectReturnSupplies, "NoDirectReturnSupplies", false)                                \
  X(bool, DisableRoomTransferNotice, "DisableRoomTransferNotice", false)                          \
  X(bool, NoPackageRevoke, "NoPackageRevoke", false)                                              \
  X(bool, NoPackageItemExclude, "NoPackageItemExclude", false)                                    \
  X(bool, GetMotherName, "TAVOGetMotherName", false)                                              \
  X(bool, MultiCancel, "MultiCancel", false)                                                      \
  X(bool, InventoryRoomClassRate, "InventoryRoomClassRate", false)                                \
  X(bool, AllowPrintHCPDraft, "AllowPrintHCPDraft", false)                                        \
  X(bool, NewDischargeMedication, "NewDischargeMedication", false)                                \
  X(bool, DisablePackageIfNotTagged, "DisablePackageIfNotTagged", false)                          \
  X(bool, ShowNewFormatIncomeReport, "ShowNewFormatIncomeReport", false)                          \
  X(bool, DisableAutoUCaseHBPS, "DisableAutoUCaseHBPS", false)                                    \
  X(bool, EnablePulmoResultPrint, "EnablePulmoResultPrint", false)                                \
  X(bool, ShowReprintLab, "TAVOShowReprintLab", false)                                            \
  X(bool, DisableLBCancellation, "DisableLBCancellation", false)                                  \
  X(bool, ClinicalAssessmentRateByAccomodation, "TAVOClinicalAssessmentRateByAccomodation", true) \
  X(QString, ClinicalAssessmentRate, "TAVOClinicalAssessmentRate", "A")                           \
  X(bool, NRMealDoctors, "ShowNRMealDoctors", false)                                              \
  X(bool, EnableCashAssessmentForAll, "TAVOEnableCashAssessmentForAll", false)                    \
  X(bool, SupervisorEditAmountPostCharge, "TAVOSupervisorEditAmountPostCharge", false)            \
  X(bool, ShowDosagePostMedicines, "TAVOShowDosagePostMedicines", false)                          \
  X(bool, HideNewEntryButton, "HideNewEntryButton", false)

// One shared instance, gParameters, is read by every window; only
// LoadParameters writes it. A new instance holds False, 0 and empty texts;
// the defaults are put in place by LoadParameters.
class clsParameters {
 public:
  // clang-format off
#define NURSERY_PARAMETER_GETTER(type, name, key, byDefault) type name() const { return name##_; }
  // clang-format on
  NURSERY_STATION_SETUP(NURSERY_PARAMETER_GETTER)
#undef NURSERY_PARAMETER_GETTER

  // Puts every property back to its default, then applies the rows of
  // STATION..tbNurseSetup with status '1' in the order the server returns
  // them. A key must match exactly (letter case and blanks included). A flag
  // only ever moves away from its default ("1" switches a default-off flag
  // on, "0" a default-on flag off); a text or number takes a non-empty
  // value. A number that does not convert throws db::Error and stops the
  // load there: rows already applied keep their values, the rest stay at
  // their defaults. NoChargesAfterDOrder "1" also switches on
  // gNoRequestingAfterFinalNotice.
  void LoadParameters();

 private:
  struct Entry;
  static const std::vector<Entry>& entries();
  static const Entry* find(const QString& key);

#define NURSERY_PARAMETER_MEMBER(type, name, key, byDefault) type name##_{};
  NURSERY_STATION_SETUP(NURSERY_PARAMETER_MEMBER)
#undef NURSERY_PARAMETER_MEMBER
};

// The shared station setup, created (empty) on first use and kept until
// the program ends.
clsParameters& Parameters();
