#pragma once

#include <QString>
#include <vector>

// The station setup: named switches, texts and numbers the hospital keeps
// per installation in STATION..tbNurseSetup (Field, value, status). One
// shared instance, gParameters, is read by every window; only
// LoadParameters writes it. A new instance holds False, 0 and empty texts;
// the defaults are put in place by LoadParameters.
class clsParameters {
 public:
  bool ShowStocksMonitoring() const { return ShowStocksMonitoring_; }
  bool UseBFileFixRate() const { return UseBFileFixRate_; }
  QString BirCSlipFormat() const { return BirCSlipFormat_; }
  bool FifteenCSlipFormat() const { return FifteenCSlipFormat_; }
  QString NewCSlipFormat() const { return NewCSlipFormat_; }
  qint16 DiastolicMin() const { return DiastolicMin_; }
  qint16 SystolicMax() const { return SystolicMax_; }
  bool AskForHAMADetails() const { return AskForHAMADetails_; }
  QString RequireCF4Start() const { return RequireCF4Start_; }
  bool AskForReasonTransfer() const { return AskForReasonTransfer_; }
  bool NoPNFByPass() const { return NoPNFByPass_; }
  bool CheckPNF() const { return CheckPNF_; }
  QString TestServer() const { return TestServer_; }
  QString LiveServer() const { return LiveServer_; }
  bool HideServerIP() const { return HideServerIP_; }
  bool PipeOXNoInitialCharge() const { return PipeOXNoInitialCharge_; }
  qint16 MaxRespiratoryRate() const { return MaxRespiratoryRate_; }
  bool HideExtraMeal() const { return HideExtraMeal_; }
  bool DcrOrderValidateCF4() const { return DcrOrderValidateCF4_; }
  bool NursePrintCF4() const { return NursePrintCF4_; }
  bool Has3rd4thDxFields() const { return Has3rd4thDxFields_; }
  bool LabTabularSelection() const { return LabTabularSelection_; }
  bool ShowCF4() const { return ShowCF4_; }
  bool HistoricalUseLabFormat() const { return HistoricalUseLabFormat_; }
  bool AssessmentRemarksPerColumn() const { return AssessmentRemarksPerColumn_; }
  bool ReqNewBornLength() const { return ReqNewBornLength_; }
  bool ReqNewBornWeight() const { return ReqNewBornWeight_; }
  bool ReqRoomNewBornEntry() const { return ReqRoomNewBornEntry_; }
  bool ReqAbdCircum() const { return ReqAbdCircum_; }
  bool ReqChestCircum() const { return ReqChestCircum_; }
  bool ReqHeadCircum() const { return ReqHeadCircum_; }
  qint32 PortableAmount() const { return PortableAmount_; }
  QString OXTankItemCode() const { return OXTankItemCode_; }
  bool HideCSPHRequestAmt() const { return HideCSPHRequestAmt_; }
  bool DontAllowINCPackage() const { return DontAllowINCPackage_; }
  bool HMORateByRoomClass() const { return HMORateByRoomClass_; }
  bool EnableHMORate() const { return EnableHMORate_; }
  bool NoChargesAfterDOrder() const { return NoChargesAfterDOrder_; }
  bool ChkUnpaidAssessDOrder() const { return ChkUnpaidAssessDOrder_; }
  bool ClinAssessRequireDx() const { return ClinAssessRequireDx_; }
  bool DontRequireVSTemp() const { return DontRequireVSTemp_; }
  bool DontRequireVSBP() const { return DontRequireVSBP_; }
  bool HidePackageItemPrice() const { return HidePackageItemPrice_; }
  bool DontMixPackages() const { return DontMixPackages_; }
  bool OnlyShowPackageCSlip() const { return OnlyShowPackageCSlip_; }
  bool NoDirectReturnSupplies() const { return NoDirectReturnSupplies_; }
  bool DisableRoomTransferNotice() const { return DisableRoomTransferNotice_; }
  bool NoPackageRevoke() const { return NoPackageRevoke_; }
  bool NoPackageItemExclude() const { return NoPackageItemExclude_; }
  bool GetMotherName() const { return GetMotherName_; }
  bool MultiCancel() const { return MultiCancel_; }
  bool InventoryRoomClassRate() const { return InventoryRoomClassRate_; }
  bool AllowPrintHCPDraft() const { return AllowPrintHCPDraft_; }
  bool NewDischargeMedication() const { return NewDischargeMedication_; }
  bool DisablePackageIfNotTagged() const { return DisablePackageIfNotTagged_; }
  bool ShowNewFormatIncomeReport() const { return ShowNewFormatIncomeReport_; }
  bool DisableAutoUCaseHBPS() const { return DisableAutoUCaseHBPS_; }
  bool EnablePulmoResultPrint() const { return EnablePulmoResultPrint_; }
  bool ShowReprintLab() const { return ShowReprintLab_; }
  bool DisableLBCancellation() const { return DisableLBCancellation_; }
  bool ClinicalAssessmentRateByAccomodation() const { return ClinicalAssessmentRateByAccomodation_; }
  QString ClinicalAssessmentRate() const { return ClinicalAssessmentRate_; }
  bool NRMealDoctors() const { return NRMealDoctors_; }
  bool EnableCashAssessmentForAll() const { return EnableCashAssessmentForAll_; }
  bool SupervisorEditAmountPostCharge() const { return SupervisorEditAmountPostCharge_; }
  bool ShowDosagePostMedicines() const { return ShowDosagePostMedicines_; }
  bool HideNewEntryButton() const { return HideNewEntryButton_; }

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

  bool ShowStocksMonitoring_ = false;
  bool UseBFileFixRate_ = false;
  QString BirCSlipFormat_;
  bool FifteenCSlipFormat_ = false;
  QString NewCSlipFormat_;
  qint16 DiastolicMin_ = 0;
  qint16 SystolicMax_ = 0;
  bool AskForHAMADetails_ = false;
  QString RequireCF4Start_;
  bool AskForReasonTransfer_ = false;
  bool NoPNFByPass_ = false;
  bool CheckPNF_ = false;
  QString TestServer_;
  QString LiveServer_;
  bool HideServerIP_ = false;
  bool PipeOXNoInitialCharge_ = false;
  qint16 MaxRespiratoryRate_ = 0;
  bool HideExtraMeal_ = false;
  bool DcrOrderValidateCF4_ = false;
  bool NursePrintCF4_ = false;
  bool Has3rd4thDxFields_ = false;
  bool LabTabularSelection_ = false;
  bool ShowCF4_ = false;
  bool HistoricalUseLabFormat_ = false;
  bool AssessmentRemarksPerColumn_ = false;
  bool ReqNewBornLength_ = false;
  bool ReqNewBornWeight_ = false;
  bool ReqRoomNewBornEntry_ = false;
  bool ReqAbdCircum_ = false;
  bool ReqChestCircum_ = false;
  bool ReqHeadCircum_ = false;
  qint32 PortableAmount_ = 0;
  QString OXTankItemCode_;
  bool HideCSPHRequestAmt_ = false;
  bool DontAllowINCPackage_ = false;
  bool HMORateByRoomClass_ = false;
  bool EnableHMORate_ = false;
  bool NoChargesAfterDOrder_ = false;
  bool ChkUnpaidAssessDOrder_ = false;
  bool ClinAssessRequireDx_ = false;
  bool DontRequireVSTemp_ = false;
  bool DontRequireVSBP_ = false;
  bool HidePackageItemPrice_ = false;
  bool DontMixPackages_ = false;
  bool OnlyShowPackageCSlip_ = false;
  bool NoDirectReturnSupplies_ = false;
  bool DisableRoomTransferNotice_ = false;
  bool NoPackageRevoke_ = false;
  bool NoPackageItemExclude_ = false;
  bool GetMotherName_ = false;
  bool MultiCancel_ = false;
  bool InventoryRoomClassRate_ = false;
  bool AllowPrintHCPDraft_ = false;
  bool NewDischargeMedication_ = false;
  bool DisablePackageIfNotTagged_ = false;
  bool ShowNewFormatIncomeReport_ = false;
  bool DisableAutoUCaseHBPS_ = false;
  bool EnablePulmoResultPrint_ = false;
  bool ShowReprintLab_ = false;
  bool DisableLBCancellation_ = false;
  bool ClinicalAssessmentRateByAccomodation_ = false;
  QString ClinicalAssessmentRate_;
  bool NRMealDoctors_ = false;
  bool EnableCashAssessmentForAll_ = false;
  bool SupervisorEditAmountPostCharge_ = false;
  bool ShowDosagePostMedicines_ = false;
  bool HideNewEntryButton_ = false;
};

// The shared station setup, created (empty) on first use and kept until
// the program ends.
clsParameters& Parameters();
