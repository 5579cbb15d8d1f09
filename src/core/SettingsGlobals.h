/*
 * Declares the hospital, ward and station-setup settings as X-macro lists. Each entry gives a
 * type, a variable and a field name, and may add a fourth argument, settings::OnLoad. Each list is
 * expanded once with NURSERY_DECLARE_GLOBAL. Other code can expand the same lists with its own
 * macro, so adding an entry reaches every expansion at once. Of all the entries shown, only
 * gBygeneric carries OnLoad::Keep.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

#include "core/GlobalList.h"

// A forward declaration is enough to name std::unique_ptr<clsParameters> here. Any code that
// destroys or resets gParameters needs the full class.
class clsParameters;

// The hospital's and the ward's settings, loaded by LoadSettings() and only
// read after that. A new setting is one line here (type, variable, field)
// plus its column in the table's schema.
namespace settings {
// A flag or 16-bit number is cleared before every load, so that a NULL,
// unreadable or missing field leaves it False or 0; one marked Keep holds
// its earlier value instead, as texts, dates and doubles always do.
enum class OnLoad { Clear, Keep };
}  // namespace settings

// The hospital record (PATIENT_DATA..tbHospitalInfo), in the order its
// fields are read.
#define NURSERY_HOSPITAL_SETTINGS(X)                                                                       \
  X(QString, gCompany, "Company")                                                                          \
  X(QString, gAddress1, "Address1")                                                                        \
  /* start-up has already chosen the drug picker by it */                                                  \
  X(bool, gBygeneric, "Bygeneric", settings::OnLoad::Keep)                                                 \
  X(QString, gMTSServerName, "MTSServerName")                                                              \
  X(bool, gIsNursePrint, "IsNursePrint")                                                                   \
  X(QString, gPhoneNum, "PhoneNum")                                                                        \
  X(QString, gClientName, "ClientName") /* the client site, codes::site */                                 \
  X(bool, gIsLBDirectCharging, "IsLBDirectCharging")                                                       \
  X(bool, gIsXRDirectCharging, "IsXRDirectCharging")                                                       \
  X(bool, gIsUSDirectCharging, "IsUSDirectCharging")                                                       \
  X(bool, gIsCTDirectCharging, "IsCTDirectCharging")                                                       \
  X(bool, gIsHSDirectCharging, "IsHSDirectCharging")                                                       \
  X(bool, gIsShowAmount, "IsShowAmount")                                                                   \
  X(bool, gIsPrintChargeSlip, "IsPrintChargeSlip")                                                         \
  X(bool, gIsCutoffClearance, "IsCutoffClearance")                                                         \
  X(QDateTime, gCutoffClearanceTime, "CutoffClearanceTime")                                                \
  X(bool, gIsValidateRoomTransfer, "IsValidateRoomTransfer")                                               \
  X(bool, gIsAllowRoomTransferWithPendingRequest, "IsAllowRoomTransferWithPendingRequest")                 \
  X(bool, gISAllowTAVOPostChargesIfCashBasis, "ISAllowTAVOPostChargesIfCashBasis")                         \
  X(bool, gIsAllowSupervisorCodeForCancellationOfCharges, "IsAllowSupervisorCodeForCancellationOfCharges") \
  X(bool, gIsAllowPostReturnMedicinesInNursery, "IsAllowPostReturnMedicinesInNursery")                     \
  X(bool, gIsAllowClinicalAssessmentWithoutValidation, "IsAllowClinicalAssessmentWithoutValidation")       \
  X(bool, gIsAllowEntryOfReasonForCancellation, "IsAllowEntryOfReasonForCancellation")                     \
  X(bool, gIsAllowByPassClinicalDepartmentCashBasis, "IsAllowByPassClinicalDepartmentCashBasis")           \
  X(qint16, gPSIOxygenComputationType, "PSIOxygenComputationType")                                         \
  X(bool, gisallowopenclosetank, "isallowopenclosetank")                                                   \
  X(bool, gisstat, "isstat")                                                                               \
  X(double, gCashStatRate, "CashStatRate")                                                                 \
  X(double, gchargeStatRate, "chargeStatRate")                                                             \
  X(bool, gAllowZeroOnHand, "AllowZeroOnHand")                                                             \
  X(bool, gislistcost, "islistcost")                                                                       \
  X(bool, gisCompanyPrice, "isCompanyPrice")                                                               \
  X(bool, gisAllowEditAmount, "isAllowEditAmount")                                                         \
  X(bool, gAllowViewLabVerifiedResult, "AllowViewLabVerifiedResult")                                       \
  X(bool, gisClearFinalDiag, "isClearFinalDiag")                                                           \
  X(bool, gblnRequireRadioReason, "blnRequireRadioReason")                                                 \
  X(bool, gUseICDNurseDischarge, "UseICDNurseDischarge")                                                   \
  X(bool, gRequireNurseMedicalFee, "RequireNurseMedicalFee")                                               \
  X(bool, gIsAllowBillingCheckListEntry, "IsAllowBillingCheckListEntry")                                   \
  X(bool, gMultipleDxNurseCaseRate, "MultipleDxNurseCaseRate")                                             \
  X(bool, gRequireCaseRateTag, "RequireCaseRateTag")                                                       \
  X(bool, gEnableSaveButtonDischargeOrder, "EnableSaveButtonDischargeOrder")                               \
  X(bool, gHighAlert, "HighAlert")                                                                         \
  X(bool, gIsAutoSavingOfDischargeOrderDateTime, "IsAutoSavingOfDischargeOrderDateTime")                   \
  X(bool, gIsAllowNurseToDischarge, "IsAllowNurseToDischarge")

// The ward record (STATION..tbNursing_Settings), in the order its fields
// are read.
#define NURSERY_WARD_SETTINGS(X)                                         \
  X(bool, gTAVONoPreprinted, "TAVONoPreprinted")                         \
  X(bool, gValidateUnusedMedClearance, "ValidateUnusedMedClearance")     \
  X(bool, gisAllowNewBornEntry, "isAllowNewBornEntry")                   \
  X(bool, gShowPrecautions, "ShowPrecautions")                           \
  X(bool, gDOrderCaseRate, "DOrderCaseRate")                             \
  X(bool, gAdmMedsAdvQty, "AdmMedsAdvQty")                               \
  X(bool, gNoRoomTransfer, "NoRoomTransfer")                             \
  /* also switched on by the station setup's NoChargesAfterDOrder */     \
  X(bool, gNoRequestingAfterFinalNotice, "NoRequestingAfterFinalNotice") \
  X(bool, gPrintPHCSRequest, "PrintPHCSRequest")                         \
  X(bool, gAppendDrugDescCharge, "AppendDrugDescCharge")                 \
  X(qint16, gAssessmentMaxItems, "AssessmentMaxItems")                   \
  X(bool, gNurseResultDispositionOnly, "NurseResultDispositionOnly")     \
  X(bool, gPHICOneDay, "PHICOneDay")                                     \
  X(bool, gAutoBillingDate, "AutoBillingDate")                           \
  X(bool, gEditVSByAuthor, "EditVSByAuthor")                             \
  X(bool, gVSAllowINC, "VSAllowINC")                                     \
  X(bool, gAllowEditDeleteVitalSigns, "AllowEditDeleteVitalSigns")

// The station setup (STATION..tbNurseSetup): one shared instance, made on
// first use by Parameters(); its fields are listed in core/clsParameters.h.
#define NURSERY_STATION_SETUP_GLOBALS(X) X(std::unique_ptr<clsParameters>, gParameters)

// Under OnLoad::Clear, a NULL IsShowAmount turns gIsShowAmount false even if an earlier load had
// set it. A NULL CashStatRate, being a double, keeps the earlier rate.
// gNoRequestingAfterFinalNotice is cleared with the ward flags but can also be switched on by the
// station setup. That switch therefore survives only if the station setup is read after the ward
// record.
NURSERY_HOSPITAL_SETTINGS(NURSERY_DECLARE_GLOBAL)
NURSERY_WARD_SETTINGS(NURSERY_DECLARE_GLOBAL)
NURSERY_STATION_SETUP_GLOBALS(NURSERY_DECLARE_GLOBAL)
