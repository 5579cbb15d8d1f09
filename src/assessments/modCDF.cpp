#include "assessments/modCDF.h"

#include <QSet>
#include <cmath>

#include "core/modShared.h"
#include "db/Connection.h"
#include "db/Error.h"

namespace {

// How a bill transaction counts against the bill.
enum class Counted { Charge, Credit, FundPayment, Not };

bool isSpecialServiceItem(const QString& item) {
  return item == QLatin1String("SS1") || item == QLatin1String("SS2") || item == QLatin1String("SS3") ||
         item == QLatin1String("SS4");
}

Counted classify(const QString& revenue, const QString& item, const QString& drCr, const QString& lgrp) {
  static const QSet<QString> kCharges = {
      QStringLiteral("X1"), QStringLiteral("RA"), QStringLiteral("X2"), QStringLiteral("PH"), QStringLiteral("PC"),
      QStringLiteral("X3"), QStringLiteral("CS"), QStringLiteral("CC"), QStringLiteral("NS"), QStringLiteral("X4"),
      QStringLiteral("OR"), QStringLiteral("OS"), QStringLiteral("RM"), QStringLiteral("X5"), QStringLiteral("X6"),
      QStringLiteral("X7"), QStringLiteral("DI"), QStringLiteral("KS"), QStringLiteral("X8"), QStringLiteral("XR"),
      QStringLiteral("US"), QStringLiteral("CT"), QStringLiteral("X9"), QStringLiteral("NU"), QStringLiteral("Y1"),
      QStringLiteral("LB"), QStringLiteral("Y2"), QStringLiteral("PT"), QStringLiteral("Y3"), QStringLiteral("NE"),
      QStringLiteral("Y4"), QStringLiteral("EL"), QStringLiteral("HS"), QStringLiteral("Y5"), QStringLiteral("PA"),
      QStringLiteral("Y6"), QStringLiteral("PN"), QStringLiteral("MD")};
  static const QSet<QString> kCredits = {QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Z3"),
                                         QStringLiteral("Z4"), QStringLiteral("Z5"), QStringLiteral("PY"),
                                         QStringLiteral("Z6"), QStringLiteral("CD"), QStringLiteral("Z7"),
                                         QStringLiteral("PP"), QStringLiteral("Z8"), QStringLiteral("QF")};
  if (revenue == QLatin1String("CP")) return Counted::FundPayment;
  if (kCharges.contains(revenue)) return Counted::Charge;
  if (revenue == QLatin1String("SS")) return isSpecialServiceItem(item) ? Counted::Credit : Counted::Not;
  if (kCredits.contains(revenue)) return Counted::Credit;
  if (isSpecialServiceItem(item)) return Counted::Credit;
  if (drCr == QLatin1String("P")) return Counted::Charge;
  if (lgrp == QLatin1String("D")) return Counted::Credit;
  return Counted::Charge;
}

// An amount the computation counts: a null one ends it.
double requiredAmount(const db::Value& v) {
  if (v.isNull()) throw db::Error(QStringLiteral("Invalid use of Null."));
  return v.toDouble();
}

}  // namespace

QString UpperTrim(const db::Value& text) {
  return text.isNull() ? QString() : text.toString().toUpper().trimmed();
}

db::Recordset GetCDFTransactions(const QString& idNum) {
  if (idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive))
    return sqlConnection().call(
        QStringLiteral("BILLING..sp_billing_search_for_patient_transactions_Pelmor_Consolidated"), {QString(), idNum});
  return sqlConnection().call(QStringLiteral("BILLING..sp_billing_search_for_patient_transactions_Pelmor"),
                              {idNum, QString()});
}

db::Recordset GetCDFFundRows(const QString& hospNum) {
  return sqlConnection().query(QStringLiteral("SELECT Amount FROM BILLING..tbParsCDFTransaction WHERE HospNum = ?"),
                               {hospNum});
}

db::Recordset GetCDFFundSum(const QString& hospNum) {
  return sqlConnection().query(
      QStringLiteral("SELECT SUM(Amount) AS amount FROM BILLING..tbParsCDFTransaction WHERE HospNum = ?"), {hospNum});
}

db::Recordset GetUtilizedCDF(const QString& hospNum) {
  return sqlConnection().call(QStringLiteral("BILLING..sp_Pars_Get_UtilizedCDF"), {hospNum});
}

CDFDetails ComputeCDFDetails(const db::Recordset& transactions, const db::Recordset& fundRows,
                             const db::Recordset& fundSum, const db::Recordset& utilized) {
  double charges = 0;
  double credits = 0;
  double fundPayments = 0;
  if (!transactions.empty()) {
    const int revenueCol = transactions.field(QLatin1StringView("RevenueID"));
    const int itemCol = transactions.field(QLatin1StringView("ItemID"));
    const int drCrCol = transactions.field(QLatin1StringView("DrCr"));
    const int lgrpCol = transactions.field(QLatin1StringView("LGRP"));
    const int amountCol = transactions.field(QLatin1StringView("Amount"));
    for (int r = 0; r < transactions.RecordCount(); ++r) {
      const Counted counted =
          classify(UpperTrim(transactions.at(r, revenueCol)), UpperTrim(transactions.at(r, itemCol)),
                   UpperTrim(transactions.at(r, drCrCol)), UpperTrim(transactions.at(r, lgrpCol)));
      if (counted == Counted::Not) continue;
      const double amount = requiredAmount(transactions.at(r, amountCol));
      if (counted == Counted::Charge) {
        charges += amount;
      } else {
        credits += amount;
        if (counted == Counted::FundPayment) fundPayments += amount;
      }
    }
  }
  CDFDetails d;
  // Credits count against the bill whatever their sign.
  d.hospBill = charges - std::abs(credits);
  d.hasFund = !fundRows.empty();
  if (fundRows.RecordCount() == 1)
    d.totalCDF = requiredAmount(fundRows.first()[QStringLiteral("Amount")]);
  else if (fundRows.RecordCount() > 1)
    d.totalCDF = fundSum.first()[QStringLiteral("amount")].toDouble();
  // The fund used on top of the payments, away from zero.
  d.paidCDF = fundPayments;
  const double used = utilized.first()[QStringLiteral("Amount")].toDouble();
  if (!utilized.first()[QStringLiteral("Amount")].isNull() && used > 0)
    d.paidCDF = fundPayments < 0 ? fundPayments - used : fundPayments + used;
  d.cdfBalance = d.totalCDF - d.paidCDF;
  d.netHospBill = d.hospBill - d.totalCDF - d.paidCDF;
  return d;
}

CDFDetails ReadCDFDetails(const QString& idNum, const QString& hospNum) {
  const db::Recordset transactions = GetCDFTransactions(idNum);
  const db::Recordset fundRows = GetCDFFundRows(hospNum);
  const db::Recordset fundSum = fundRows.RecordCount() > 1 ? GetCDFFundSum(hospNum) : db::Recordset();
  return ComputeCDFDetails(transactions, fundRows, fundSum, GetUtilizedCDF(hospNum));
}
