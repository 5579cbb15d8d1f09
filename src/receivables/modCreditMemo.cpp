/*
 * Builds the printed lines of a credit-memo slip from a drug item, then stages, erases and reads
 * those lines through Inventory procedures on the shared connection. It also answers two lookups
 * the posted-items list needs: the bill-adjustment remarks and the admission's senior-discount
 * flag. The erase and append calls cut each text to the widths defined here before calling, so an
 * over-long text is shortened rather than refused.
 */
#include "receivables/modCreditMemo.h"

#include <cmath>

#include "components/clsDrug.h"
#include "core/modShared.h"
#include "db/Connection.h"

namespace {

// The width of the procedures' key parameters: user, admission, reference and charge slip.
constexpr int kKeyLength = 10;
// The description's width in Pharma_AppendCM.
constexpr int kDescriptionLength = 90;

}  // namespace

CreditMemoLine BuildCreditMemoLine(const clsDrugItem& item, double quantity, double amount, const QString& chargeSlip) {
  // With generic name "GENERIC", description "500MG TAB" and drug name "BRAND", this gives
  // "GENERIC 500MG TAB (BRAND)". A blank generic name gives "BRAND 500MG TAB" instead.
  QString description =
      item.GenericName().trimmed().isEmpty()
          ? QStringLiteral("%1 %2").arg(item.DrugName().trimmed(), item.Description().trimmed())
          : QStringLiteral("%1 %2 (%3)")
                .arg(item.GenericName().trimmed(), item.Description().trimmed(), item.DrugName().trimmed());
  if (item.Classification().ClassificationCode == QLatin1String("I"))
    description += QStringLiteral(" (%1)").arg(item.Classification().Classification);
  // A return's negative quantity, -3, is stored as 3, and qtyIssued stays 0.
  return {description, std::abs(quantity), amount, chargeSlip, 0};
}

void EraseCreditMemo(const QString& userID, const QString& admissionNo, const QString& refNum) {
  sqlConnection().call(QStringLiteral("Inventory.dbo.Pharma_EraseCM"),
                       {userID.left(kKeyLength), admissionNo.left(kKeyLength), refNum.left(kKeyLength)});
}

void AppendCreditMemo(const QString& userID, const QString& refNum, const CreditMemoLine& line,
                      const QString& admissionNo) {
  sqlConnection().call(
      QStringLiteral("Inventory.dbo.Pharma_AppendCM"),
      {userID.left(kKeyLength), refNum.left(kKeyLength), line.description.left(kDescriptionLength), line.quantity,
       line.amount, line.chargeSlip.left(kKeyLength), line.qtyIssued, admissionNo.left(kKeyLength)});
}

db::Recordset GetCMPrint(const QString& admissionNo, const QString& refNum) {
  return sqlConnection().call(QStringLiteral("Inventory.dbo.Pharma_GetCMPrint"), {admissionNo, refNum});
}

std::optional<QString> CreditMemoRemarks(const QString& refNum) {
  const db::Recordset rs =
      sqlConnection().query(QStringLiteral("SELECT IFNULL(Remarks, '') AS Remarks FROM BILLING..tbBillAdjustInfo WHERE "
                                           "RefNum = ? ORDER BY AdjustID LIMIT 1"),
                            {refNum});
  // No row means there is no adjustment note of that number, which the caller can tell apart from
  // a note with empty remarks.
  if (rs.empty()) return std::nullopt;
  return rs.firstValue(QStringLiteral("Remarks")).toString();
}

std::optional<bool> PharmaSeniorDiscounted(const QString& admissionNo) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT PharmaSeniorDiscounted FROM PATIENT_DATA..tbPatient WHERE IdNum = ?"), {admissionNo});
  if (rs.empty()) return std::nullopt;
  // Any nonzero stored number counts as discounted; no row gives nothing rather than false.
  return rs.firstValue(QStringLiteral("PharmaSeniorDiscounted")).toDouble() != 0;
}
