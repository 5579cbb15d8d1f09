#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class ItemPicker;
class Labresultviewer;
class KeyPress;
class ICDCodeSearch;
class Patient;
class clsCF4;
class clsChargeSlip;
class clsCodeSearch;
class clsConfinement;
class clsConfinementResults;
class clsCurrentuser;
class clsDrug;
class clsIssuedMedicines;
class clsListDrugs;
class clsRequest;
class clsResults;
class clsParameters;
class clsPatientSearch;
namespace reports {
class Report;
}

// The shared variables of the program, in one place. Each lives in
// SharedGlobals and keeps its usual name through a reference, so that
// resetGlobals() can put every one back to its start-up value (tests do,
// between cases). Add a variable as a member and as a reference, in the
// section of the subsystem that writes it.
struct SharedGlobals {
  // --- sign-in and start-up -------------------------------------------
  std::unique_ptr<clsCurrentuser> gCurrentUser;
  std::unique_ptr<clsPatientSearch> gPatientSearch;
  std::unique_ptr<clsCodeSearch> gCodeSearch;
  std::unique_ptr<ItemPicker> gDrugList;  // clsListGeneric or clsListDrugs, by gBygeneric
  std::unique_ptr<clsDrug> gDrug;
  std::unique_ptr<clsListDrugs> gSupplyList;
  std::unique_ptr<Labresultviewer> gLabResultViewer;
  std::unique_ptr<KeyPress> gKeyPress;
  std::unique_ptr<ICDCodeSearch> gICDCodeSearch;
  std::unique_ptr<clsRequest> gRequestBrowser;
  std::unique_ptr<clsResults> gResultsBrowser;
  std::unique_ptr<clsConfinementResults> gConfinementResults;
  std::unique_ptr<clsConfinement> gConfinementBrowser;
  std::unique_ptr<clsChargeSlip> gChargeSlipList;
  std::unique_ptr<clsIssuedMedicines> gIssuedMedicines;
  std::unique_ptr<Patient> gPatientInfo;
  clsCF4* gCF4 = nullptr;  // the current user's claim form 4 component, not owned
  bool gLoggedIn = false;
  bool gAllowReportPrint = false;
  QString gStationName;
  QString gStationID;
  bool gGenieLoaded = false;
  QDateTime gServerTime;
  bool gOpenDischargeSheetForPatient = false;  // the discharge sheet opens on the chart's patient

  // --- hospital record (PATIENT_DATA..tbHospitalInfo) -------------------
  QString gCompany;
  QString gAddress1;
  bool gBygeneric = false;
  QString gMTSServerName;
  bool gIsNursePrint = false;
  QString gPhoneNum;
  QString gClientName;
  bool gIsLBDirectCharging = false;
  bool gIsXRDirectCharging = false;
  bool gIsUSDirectCharging = false;
  bool gIsCTDirectCharging = false;
  bool gIsHSDirectCharging = false;
  bool gIsShowAmount = false;
  bool gIsPrintChargeSlip = false;
  bool gIsCutoffClearance = false;
  QDateTime gCutoffClearanceTime;
  bool gIsValidateRoomTransfer = false;
  bool gIsAllowRoomTransferWithPendingRequest = false;
  bool gISAllowTAVOPostChargesIfCashBasis = false;
  bool gIsAllowSupervisorCodeForCancellationOfCharges = false;
  bool gIsAllowPostReturnMedicinesInNursery = false;
  bool gIsAllowClinicalAssessmentWithoutValidation = false;
  bool gIsAllowEntryOfReasonForCancellation = false;
  bool gIsAllowByPassClinicalDepartmentCashBasis = false;
  qint16 gPSIOxygenComputationType = 0;
  bool gisallowopenclosetank = false;
  bool gisstat = false;
  double gCashStatRate = 0;
  double gchargeStatRate = 0;
  bool gAllowZeroOnHand = false;
  bool gislistcost = false;
  bool gisCompanyPrice = false;
  bool gisAllowEditAmount = false;
  bool gAllowViewLabVerifiedResult = false;
  bool gisClearFinalDiag = false;
  bool gblnRequireRadioReason = false;
  bool gUseICDNurseDischarge = false;
  bool gRequireNurseMedicalFee = false;
  bool gIsAllowBillingCheckListEntry = false;
  bool gMultipleDxNurseCaseRate = false;
  bool gRequireCaseRateTag = false;
  bool gEnableSaveButtonDischargeOrder = false;
  bool gHighAlert = false;
  bool gIsAutoSavingOfDischargeOrderDateTime = false;
  bool gIsAllowNurseToDischarge = false;

  // --- ward record (STATION..tbNursing_Settings) ------------------------
  bool gTAVONoPreprinted = false;
  bool gValidateUnusedMedClearance = false;
  bool gisAllowNewBornEntry = false;
  bool gShowPrecautions = false;
  bool gDOrderCaseRate = false;
  bool gAdmMedsAdvQty = false;
  bool gNoRoomTransfer = false;
  bool gNoRequestingAfterFinalNotice = false;
  bool gPrintPHCSRequest = false;
  bool gAppendDrugDescCharge = false;
  qint16 gAssessmentMaxItems = 0;
  bool gNurseResultDispositionOnly = false;
  bool gPHICOneDay = false;
  bool gAutoBillingDate = false;
  bool gEditVSByAuthor = false;
  bool gVSAllowINC = false;
  bool gAllowEditDeleteVitalSigns = false;

  // --- station setup -----------------------------------------------------
  std::unique_ptr<clsParameters> gParameters;

  // --- current patient (set by the patient list) ---------------------------
  QString gHospNum;
  QString gIdNum;
  QString gPatientName;
  QString gCompleteAddress;
  QString gRoomID;
  QString gAdmissionDate;
  QString gDischargeDate;
  QString gAccountNumber;
  QString gAccountCompany;
  QString gRoomClassID;
  QString gRoomRate;
  QString gPatientType;
  qint16 gPatientRow = 0;  // grid row of the last click or cell entry
  qint16 gSelectedRow = 0;
  // Set by the patient list when it opens the chart; each tab of the chart
  // loads its records on its next view while its flag is set, then clears it.
  bool gReloadXray = false;
  bool gReloadUltrasound = false;
  bool gReloadCT = false;
  bool gReloadVitalSigns = false;
  bool gReloadClinicalHistory = false;
  bool gReloadLaboratory = false;
  bool gReloadHeartStation = false;
  bool gReloadPT = false;
  bool gReloadNuclear = false;
  bool gReloadPulmonary = false;
  bool gReloadORSchedule = false;
  bool gReloadNeuro = false;
  // The chart's admission, as its banner reads it.
  QString gTransplantID;
  QString gDialysisID;
  QString gTransplantType;
  QString gDialysisType;

  // --- patient-record windows ---------------------------------------------
  QString gXrayInquiryMode;  // "XR", "US" or "CT": the list the exam inquiry shows

  // --- reports -------------------------------------------------------------
  std::shared_ptr<reports::Report> gReport;  // the open report; viewers hold their own reference
  QString gReportDateFrom;                   // answers of the date dialogs, empty when cancelled
  QString gReportDateTo;
  bool gAllowIncomeExport = false;  // income reports offer the spreadsheet export (client site DUJ)
  QString gExportFileName;          // the export dialog's file name, offered again next time

  // --- re-validation, supervisor approval and pickers ----------------------
  QString gValidatedUserID;
  QString gValidatedUserName;
  QString gValidationRemarks;
  QString gSupervisorID;
  QString gPickedEmployeeCode;
  QString gPickedEmployeeName;
  QString gInventoryLocationID;
  QString gInventoryLocationName;

  SharedGlobals();
  ~SharedGlobals();
  SharedGlobals& operator=(SharedGlobals&&);
};

inline SharedGlobals gShared;

inline std::unique_ptr<clsCurrentuser>& gCurrentUser = gShared.gCurrentUser;
inline std::unique_ptr<clsPatientSearch>& gPatientSearch = gShared.gPatientSearch;
inline std::unique_ptr<clsCodeSearch>& gCodeSearch = gShared.gCodeSearch;
inline std::unique_ptr<ItemPicker>& gDrugList = gShared.gDrugList;
inline std::unique_ptr<clsDrug>& gDrug = gShared.gDrug;
inline std::unique_ptr<clsListDrugs>& gSupplyList = gShared.gSupplyList;
inline std::unique_ptr<Labresultviewer>& gLabResultViewer = gShared.gLabResultViewer;
inline std::unique_ptr<KeyPress>& gKeyPress = gShared.gKeyPress;
inline std::unique_ptr<ICDCodeSearch>& gICDCodeSearch = gShared.gICDCodeSearch;
inline std::unique_ptr<clsRequest>& gRequestBrowser = gShared.gRequestBrowser;
inline std::unique_ptr<clsResults>& gResultsBrowser = gShared.gResultsBrowser;
inline std::unique_ptr<clsConfinementResults>& gConfinementResults = gShared.gConfinementResults;
inline std::unique_ptr<clsConfinement>& gConfinementBrowser = gShared.gConfinementBrowser;
inline std::unique_ptr<clsChargeSlip>& gChargeSlipList = gShared.gChargeSlipList;
inline std::unique_ptr<clsIssuedMedicines>& gIssuedMedicines = gShared.gIssuedMedicines;
inline std::unique_ptr<Patient>& gPatientInfo = gShared.gPatientInfo;
inline clsCF4*& gCF4 = gShared.gCF4;
inline bool& gLoggedIn = gShared.gLoggedIn;
inline bool& gAllowReportPrint = gShared.gAllowReportPrint;
inline QString& gStationName = gShared.gStationName;
inline QString& gStationID = gShared.gStationID;
inline bool& gGenieLoaded = gShared.gGenieLoaded;
inline QDateTime& gServerTime = gShared.gServerTime;
inline bool& gOpenDischargeSheetForPatient = gShared.gOpenDischargeSheetForPatient;

inline QString& gCompany = gShared.gCompany;
inline QString& gAddress1 = gShared.gAddress1;
inline bool& gBygeneric = gShared.gBygeneric;
inline QString& gMTSServerName = gShared.gMTSServerName;
inline bool& gIsNursePrint = gShared.gIsNursePrint;
inline QString& gPhoneNum = gShared.gPhoneNum;
inline QString& gClientName = gShared.gClientName;
inline bool& gIsLBDirectCharging = gShared.gIsLBDirectCharging;
inline bool& gIsXRDirectCharging = gShared.gIsXRDirectCharging;
inline bool& gIsUSDirectCharging = gShared.gIsUSDirectCharging;
inline bool& gIsCTDirectCharging = gShared.gIsCTDirectCharging;
inline bool& gIsHSDirectCharging = gShared.gIsHSDirectCharging;
inline bool& gIsShowAmount = gShared.gIsShowAmount;
inline bool& gIsPrintChargeSlip = gShared.gIsPrintChargeSlip;
inline bool& gIsCutoffClearance = gShared.gIsCutoffClearance;
inline QDateTime& gCutoffClearanceTime = gShared.gCutoffClearanceTime;
inline bool& gIsValidateRoomTransfer = gShared.gIsValidateRoomTransfer;
inline bool& gIsAllowRoomTransferWithPendingRequest = gShared.gIsAllowRoomTransferWithPendingRequest;
inline bool& gISAllowTAVOPostChargesIfCashBasis = gShared.gISAllowTAVOPostChargesIfCashBasis;
inline bool& gIsAllowSupervisorCodeForCancellationOfCharges = gShared.gIsAllowSupervisorCodeForCancellationOfCharges;
inline bool& gIsAllowPostReturnMedicinesInNursery = gShared.gIsAllowPostReturnMedicinesInNursery;
inline bool& gIsAllowClinicalAssessmentWithoutValidation = gShared.gIsAllowClinicalAssessmentWithoutValidation;
inline bool& gIsAllowEntryOfReasonForCancellation = gShared.gIsAllowEntryOfReasonForCancellation;
inline bool& gIsAllowByPassClinicalDepartmentCashBasis = gShared.gIsAllowByPassClinicalDepartmentCashBasis;
inline qint16& gPSIOxygenComputationType = gShared.gPSIOxygenComputationType;
inline bool& gisallowopenclosetank = gShared.gisallowopenclosetank;
inline bool& gisstat = gShared.gisstat;
inline double& gCashStatRate = gShared.gCashStatRate;
inline double& gchargeStatRate = gShared.gchargeStatRate;
inline bool& gAllowZeroOnHand = gShared.gAllowZeroOnHand;
inline bool& gislistcost = gShared.gislistcost;
inline bool& gisCompanyPrice = gShared.gisCompanyPrice;
inline bool& gisAllowEditAmount = gShared.gisAllowEditAmount;
inline bool& gAllowViewLabVerifiedResult = gShared.gAllowViewLabVerifiedResult;
inline bool& gisClearFinalDiag = gShared.gisClearFinalDiag;
inline bool& gblnRequireRadioReason = gShared.gblnRequireRadioReason;
inline bool& gUseICDNurseDischarge = gShared.gUseICDNurseDischarge;
inline bool& gRequireNurseMedicalFee = gShared.gRequireNurseMedicalFee;
inline bool& gIsAllowBillingCheckListEntry = gShared.gIsAllowBillingCheckListEntry;
inline bool& gMultipleDxNurseCaseRate = gShared.gMultipleDxNurseCaseRate;
inline bool& gRequireCaseRateTag = gShared.gRequireCaseRateTag;
inline bool& gEnableSaveButtonDischargeOrder = gShared.gEnableSaveButtonDischargeOrder;
inline bool& gHighAlert = gShared.gHighAlert;
inline bool& gIsAutoSavingOfDischargeOrderDateTime = gShared.gIsAutoSavingOfDischargeOrderDateTime;
inline bool& gIsAllowNurseToDischarge = gShared.gIsAllowNurseToDischarge;

inline bool& gTAVONoPreprinted = gShared.gTAVONoPreprinted;
inline bool& gValidateUnusedMedClearance = gShared.gValidateUnusedMedClearance;
inline bool& gisAllowNewBornEntry = gShared.gisAllowNewBornEntry;
inline bool& gShowPrecautions = gShared.gShowPrecautions;
inline bool& gDOrderCaseRate = gShared.gDOrderCaseRate;
inline bool& gAdmMedsAdvQty = gShared.gAdmMedsAdvQty;
inline bool& gNoRoomTransfer = gShared.gNoRoomTransfer;
inline bool& gNoRequestingAfterFinalNotice = gShared.gNoRequestingAfterFinalNotice;
inline bool& gPrintPHCSRequest = gShared.gPrintPHCSRequest;
inline bool& gAppendDrugDescCharge = gShared.gAppendDrugDescCharge;
inline qint16& gAssessmentMaxItems = gShared.gAssessmentMaxItems;
inline bool& gNurseResultDispositionOnly = gShared.gNurseResultDispositionOnly;
inline bool& gPHICOneDay = gShared.gPHICOneDay;
inline bool& gAutoBillingDate = gShared.gAutoBillingDate;
inline bool& gEditVSByAuthor = gShared.gEditVSByAuthor;
inline bool& gVSAllowINC = gShared.gVSAllowINC;
inline bool& gAllowEditDeleteVitalSigns = gShared.gAllowEditDeleteVitalSigns;

inline std::unique_ptr<clsParameters>& gParameters = gShared.gParameters;

inline QString& gHospNum = gShared.gHospNum;
inline QString& gIdNum = gShared.gIdNum;
inline QString& gPatientName = gShared.gPatientName;
inline QString& gCompleteAddress = gShared.gCompleteAddress;
inline QString& gRoomID = gShared.gRoomID;
inline QString& gAdmissionDate = gShared.gAdmissionDate;
inline QString& gDischargeDate = gShared.gDischargeDate;
inline QString& gAccountNumber = gShared.gAccountNumber;
inline QString& gAccountCompany = gShared.gAccountCompany;
inline QString& gRoomClassID = gShared.gRoomClassID;
inline QString& gRoomRate = gShared.gRoomRate;
inline QString& gPatientType = gShared.gPatientType;
inline qint16& gPatientRow = gShared.gPatientRow;
inline qint16& gSelectedRow = gShared.gSelectedRow;
inline bool& gReloadXray = gShared.gReloadXray;
inline bool& gReloadUltrasound = gShared.gReloadUltrasound;
inline bool& gReloadCT = gShared.gReloadCT;
inline bool& gReloadVitalSigns = gShared.gReloadVitalSigns;
inline bool& gReloadClinicalHistory = gShared.gReloadClinicalHistory;
inline bool& gReloadLaboratory = gShared.gReloadLaboratory;
inline bool& gReloadHeartStation = gShared.gReloadHeartStation;
inline bool& gReloadPT = gShared.gReloadPT;
inline bool& gReloadNuclear = gShared.gReloadNuclear;
inline bool& gReloadPulmonary = gShared.gReloadPulmonary;
inline bool& gReloadORSchedule = gShared.gReloadORSchedule;
inline bool& gReloadNeuro = gShared.gReloadNeuro;
inline QString& gTransplantID = gShared.gTransplantID;
inline QString& gDialysisID = gShared.gDialysisID;
inline QString& gTransplantType = gShared.gTransplantType;
inline QString& gDialysisType = gShared.gDialysisType;

inline QString& gXrayInquiryMode = gShared.gXrayInquiryMode;

inline std::shared_ptr<reports::Report>& gReport = gShared.gReport;
inline QString& gReportDateFrom = gShared.gReportDateFrom;
inline QString& gReportDateTo = gShared.gReportDateTo;
inline bool& gAllowIncomeExport = gShared.gAllowIncomeExport;
inline QString& gExportFileName = gShared.gExportFileName;

inline QString& gValidatedUserID = gShared.gValidatedUserID;
inline QString& gValidatedUserName = gShared.gValidatedUserName;
inline QString& gValidationRemarks = gShared.gValidationRemarks;
inline QString& gSupervisorID = gShared.gSupervisorID;
inline QString& gPickedEmployeeCode = gShared.gPickedEmployeeCode;
inline QString& gPickedEmployeeName = gShared.gPickedEmployeeName;
inline QString& gInventoryLocationID = gShared.gInventoryLocationID;
inline QString& gInventoryLocationName = gShared.gInventoryLocationName;

// Every shared variable back to its start-up value; the components held
// here are released.
void resetGlobals();
