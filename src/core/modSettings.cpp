#include "core/modSettings.h"

#include <optional>
#include <variant>
#include <vector>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/modShared.h"
#include "db/Connection.h"

namespace {

using G = SharedGlobals;

// One field of a settings record and the shared variable it loads.
struct Setting {
  const char* field;
  std::variant<bool G::*, qint16 G::*, double G::*, QDateTime G::*, QString G::*> variable;
  // Flags and 16-bit numbers are cleared before every load; gBygeneric is
  // not, because start-up has already chosen the drug picker by it.
  bool resetFirst = true;
};

Setting kept(const char* field, bool G::*variable) {
  return Setting{field, variable, false};
}

// The hospital record, in the order its fields are read.
const std::vector<Setting>& hospitalSettings() {
  static const std::vector<Setting> table = {
      {"Company", &G::gCompany},
      {"Address1", &G::gAddress1},
      kept("Bygeneric", &G::gBygeneric),
      {"MTSServerName", &G::gMTSServerName},
      {"IsNursePrint", &G::gIsNursePrint},
      {"PhoneNum", &G::gPhoneNum},
      {"ClientName", &G::gClientName},
      {"IsLBDirectCharging", &G::gIsLBDirectCharging},
      {"IsXRDirectCharging", &G::gIsXRDirectCharging},
      {"IsUSDirectCharging", &G::gIsUSDirectCharging},
      {"IsCTDirectCharging", &G::gIsCTDirectCharging},
      {"IsHSDirectCharging", &G::gIsHSDirectCharging},
      {"IsShowAmount", &G::gIsShowAmount},
      {"IsPrintChargeSlip", &G::gIsPrintChargeSlip},
      {"IsCutoffClearance", &G::gIsCutoffClearance},
      {"CutoffClearanceTime", &G::gCutoffClearanceTime},
      {"IsValidateRoomTransfer", &G::gIsValidateRoomTransfer},
      {"IsAllowRoomTransferWithPendingRequest", &G::gIsAllowRoomTransferWithPendingRequest},
      {"ISAllowTAVOPostChargesIfCashBasis", &G::gISAllowTAVOPostChargesIfCashBasis},
      {"IsAllowSupervisorCodeForCancellationOfCharges", &G::gIsAllowSupervisorCodeForCancellationOfCharges},
      {"IsAllowPostReturnMedicinesInNursery", &G::gIsAllowPostReturnMedicinesInNursery},
      {"IsAllowClinicalAssessmentWithoutValidation", &G::gIsAllowClinicalAssessmentWithoutValidation},
      {"IsAllowEntryOfReasonForCancellation", &G::gIsAllowEntryOfReasonForCancellation},
      {"IsAllowByPassClinicalDepartmentCashBasis", &G::gIsAllowByPassClinicalDepartmentCashBasis},
      {"PSIOxygenComputationType", &G::gPSIOxygenComputationType},
      {"isallowopenclosetank", &G::gisallowopenclosetank},
      {"isstat", &G::gisstat},
      {"CashStatRate", &G::gCashStatRate},
      {"chargeStatRate", &G::gchargeStatRate},
      {"AllowZeroOnHand", &G::gAllowZeroOnHand},
      {"islistcost", &G::gislistcost},
      {"isCompanyPrice", &G::gisCompanyPrice},
      {"isAllowEditAmount", &G::gisAllowEditAmount},
      {"AllowViewLabVerifiedResult", &G::gAllowViewLabVerifiedResult},
      {"isClearFinalDiag", &G::gisClearFinalDiag},
      {"blnRequireRadioReason", &G::gblnRequireRadioReason},
      {"UseICDNurseDischarge", &G::gUseICDNurseDischarge},
      {"RequireNurseMedicalFee", &G::gRequireNurseMedicalFee},
      {"IsAllowBillingCheckListEntry", &G::gIsAllowBillingCheckListEntry},
      {"MultipleDxNurseCaseRate", &G::gMultipleDxNurseCaseRate},
      {"RequireCaseRateTag", &G::gRequireCaseRateTag},
      {"EnableSaveButtonDischargeOrder", &G::gEnableSaveButtonDischargeOrder},
      {"HighAlert", &G::gHighAlert},
      {"IsAutoSavingOfDischargeOrderDateTime", &G::gIsAutoSavingOfDischargeOrderDateTime},
      {"IsAllowNurseToDischarge", &G::gIsAllowNurseToDischarge},
  };
  return table;
}

// The ward record, in the order its fields are read.
const std::vector<Setting>& wardSettings() {
  static const std::vector<Setting> table = {
      {"TAVONoPreprinted", &G::gTAVONoPreprinted},
      {"ValidateUnusedMedClearance", &G::gValidateUnusedMedClearance},
      {"isAllowNewBornEntry", &G::gisAllowNewBornEntry},
      {"ShowPrecautions", &G::gShowPrecautions},
      {"DOrderCaseRate", &G::gDOrderCaseRate},
      {"AdmMedsAdvQty", &G::gAdmMedsAdvQty},
      {"NoRoomTransfer", &G::gNoRoomTransfer},
      {"NoRequestingAfterFinalNotice", &G::gNoRequestingAfterFinalNotice},
      {"PrintPHCSRequest", &G::gPrintPHCSRequest},
      {"AppendDrugDescCharge", &G::gAppendDrugDescCharge},
      {"AssessmentMaxItems", &G::gAssessmentMaxItems},
      {"NurseResultDispositionOnly", &G::gNurseResultDispositionOnly},
      {"PHICOneDay", &G::gPHICOneDay},
      {"AutoBillingDate", &G::gAutoBillingDate},
      {"EditVSByAuthor", &G::gEditVSByAuthor},
      {"VSAllowINC", &G::gVSAllowINC},
      {"AllowEditDeleteVitalSigns", &G::gAllowEditDeleteVitalSigns},
  };
  return table;
}

// Conversions of one field; nullopt when the value is NULL or does not
// convert, and the variable is then left as it is.
std::optional<bool> toFlag(const db::Value& v) {
  switch (v.type()) {
    case db::Value::Type::Integer:
    case db::Value::Type::Real:
      return v.toDouble() != 0;
    case db::Value::Type::Text: {
      const QString t = v.toString().trimmed();
      if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
      if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
      bool ok = false;
      const double n = t.toDouble(&ok);
      if (ok) return n != 0;
      return std::nullopt;
    }
    case db::Value::Type::Null:
      break;
  }
  return std::nullopt;
}

std::optional<qint16> toInt16(const db::Value& v) {
  if (v.isNull()) return std::nullopt;
  bool ok = false;
  const qint16 n = ToInt16(v.toString(), &ok);
  return ok ? std::optional<qint16>(n) : std::nullopt;
}

std::optional<double> toDouble(const db::Value& v) {
  if (v.isNull()) return std::nullopt;
  if (v.type() != db::Value::Type::Text) return v.toDouble();
  bool ok = false;
  const double d = v.toString().trimmed().toDouble(&ok);
  return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<QDateTime> toDateTime(const db::Value& v) {
  const QDateTime dt = v.toDateTime();
  return dt.isValid() ? std::optional<QDateTime>(dt) : std::nullopt;
}

std::optional<QString> toText(const db::Value& v) {
  if (v.isNull()) return std::nullopt;
  return v.toString();
}

void reset(const Setting& s) {
  if (!s.resetFirst) return;
  if (auto flag = std::get_if<bool G::*>(&s.variable))
    gShared.*(*flag) = false;
  else if (auto number = std::get_if<qint16 G::*>(&s.variable))
    gShared.*(*number) = 0;
}

template <typename T>
void assign(T G::*variable, const std::optional<T>& value) {
  if (value) gShared.*variable = *value;
}

void read(const Setting& s, const db::Recordset& rs) {
  const int col = rs.fieldIndex(QString::fromLatin1(s.field));
  if (col < 0) return;  // a missing field leaves its variable as reset
  const db::Value& v = rs.at(0, col);
  if (auto flag = std::get_if<bool G::*>(&s.variable))
    assign(*flag, toFlag(v));
  else if (auto small = std::get_if<qint16 G::*>(&s.variable))
    assign(*small, toInt16(v));
  else if (auto number = std::get_if<double G::*>(&s.variable))
    assign(*number, toDouble(v));
  else if (auto time = std::get_if<QDateTime G::*>(&s.variable))
    assign(*time, toDateTime(v));
  else if (auto text = std::get_if<QString G::*>(&s.variable))
    assign(*text, toText(v));
}

void loadRecord(const QString& sql, const std::vector<Setting>& settings) {
  db::Recordset rs;
  try {
    rs = sqlConnection().query(sql);
  } catch (const std::exception&) {
    return;  // the table stays at its reset values; the next one still loads
  }
  if (rs.empty()) return;
  for (const Setting& s : settings) read(s, rs);
}

}  // namespace

void LoadSettings() {
  for (const Setting& s : hospitalSettings()) reset(s);
  for (const Setting& s : wardSettings()) reset(s);
  loadRecord(QStringLiteral("Select * from PATIENT_DATA..tbHospitalInfo"), hospitalSettings());
  loadRecord(QStringLiteral("Select * from STATION..tbNursing_Settings"), wardSettings());
  try {
    Parameters().LoadParameters();
  } catch (const std::exception&) {
    // The settings load never fails a window; what loaded before the
    // failing row stands.
  }
}
