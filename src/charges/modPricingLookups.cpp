#include "charges/modPricingLookups.h"

#include <exception>

#include "charges/ChargeGlobals.h"
#include "charges/modLookupQueries.h"
#include "core/Format.h"
#include "core/clsParameters.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "orders/modOrderQueries.h"
#include "ui/MessageBox.h"

namespace {

QString firstText(const db::Recordset& rs, const char* field) {
  return rs.empty() ? QString() : rs.firstValue(QLatin1String(field)).toString();
}

// The lookups whose errors the nurse sees in the error box, after which
// they answer their default.
template <typename Lookup>
bool orErrorBox(Lookup lookup) {
  try {
    return lookup();
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

}  // namespace

QString GetARCode(const QString& department, const QString& ward, const QString& kind) {
  return firstText(GetARCodeRow(department.trimmed(), ward.trimmed(), kind.trimmed()), "ARCode");
}

QString GetRoomClassification(const QString& room) {
  const db::Recordset rs =
      sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_RoomClassification"), {room.trimmed()});
  return firstText(rs, "RoomClassID");
}

bool ConfirmItemPostedToday(const QString& idNum, const QString& itemCode, const QString& department) {
  const db::Recordset rs = GetExamProcessedToday(idNum.trimmed(), itemCode.trimmed(), department.trimmed());
  if (rs.empty()) return false;
  const QString posted = FormatStoredDateTime(rs.firstValue(QStringLiteral("ProcessDate"))).trimmed();
  return ui::MessageBox::show(QStringLiteral("This item has been POSTED TODAY AT ") + posted +
                                  QStringLiteral(". Do you wish to REPEAT it ?"),
                              ui::Buttons::YesNo, ui::Icon::Critical, QStringLiteral("Confirmation")) == ui::Answer::No;
}

QString GetLocationInventoryType(const QString& location) {
  return firstText(GetLocationRow(location.trimmed()), "InventoryType");
}

double GetDoctorRate(const QString& doctor, const QString& rateClass) {
  const db::Recordset rs = GetDoctorRateRow(doctor.trimmed(), rateClass.trimmed());
  return rs.empty() ? 0 : rs.firstValue(QStringLiteral("Amount")).toDouble();
}

bool HasDoctorBillRate(const QString& doctor) {
  return !GetDoctorBillRow(doctor.trimmed()).empty();
}

QString GetOPDRateType(const QString& idNum) {
  return firstText(GetOPDClassificationRow(idNum.trimmed()), "RateType");
}

// The tag is read as the text it holds, "0" and "1" counting as the numbers.
QString GetTambrelRateLetter(const QString& idNum, const QString& patientType, const QString& room) {
  const QString type = patientType.trimmed();
  const db::Recordset rs = GetTambrelRow(idNum.trimmed(), type);
  if (rs.empty()) return QStringLiteral("A");
  const db::Value tag = rs.firstValue(QStringLiteral("tambrel"));
  const QString text = tag.toString().trimmed();
  bool isNumber = false;
  const double number = text.toDouble(&isNumber);
  if (isNumber && number == 0) return type == QLatin1String("O") ? QStringLiteral("B") : GetRoomClassification(room);
  if ((isNumber && number == 1) || text == QLatin1String("JC")) return QStringLiteral("F");
  return GetRoomClassification(room);
}

bool IsOtherRevenuePRC(const QString& itemCode) {
  return firstText(GetMealSectionRow(itemCode.trimmed()), "SectionID").trimmed() == QLatin1String("PRC");
}

bool HasPatientPackage(const db::Value& idNum) {
  try {
    return !GetPatientPackageRow(idNum.toString().trimmed()).empty();
  } catch (const std::exception&) {
    return false;
  }
}

bool GetRevenueLocation(const QString& department) {
  const QString location = firstText(GetRevenueLocationRow(department.trimmed()), "LocationID");
  if (location.trimmed().isEmpty()) return false;
  gRevenueLocation = location;
  return true;
}

bool IsRevenueDRCRP(const QString& department) {
  return orErrorBox([&] { return !GetRevenueDRCRPRow(department).empty(); });
}

bool IsPNF(const QString& itemCode) {
  return orErrorBox([&] { return !GetPNFRow(itemCode).empty(); });
}

bool IsValidPHICPatient(const QString& idNum) {
  return orErrorBox([&] { return !GetValidPHICRow(idNum).empty(); });
}

bool IsCF4Required(const QString& idNum) {
  return orErrorBox([&] {
    const QString start = Parameters().RequireCF4Start();
    if (!start.trimmed().isEmpty() && GetAdmittedSinceRow(idNum, start).empty()) return false;
    return IsValidPHICPatient(idNum);
  });
}

bool IsPharmacyRevenue(const QString& department) {
  return orErrorBox([&] { return !GetPharmacyRevenueRow(department).empty(); });
}

bool GetInventorySwitch89() {
  const db::Recordset rs = GetInventorySwitch89Row();
  return !rs.empty() && rs.firstValue(QStringLiteral("KeyValue")).toDouble() != 0;
}
