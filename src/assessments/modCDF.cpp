/*
 * Computes the hospital bill and the patient-fund figures from billing rows. ReadCDFDetails reads
 * the transactions, the fund rows, the fund sum (only when there are several fund rows) and the
 * used fund. ComputeCDFDetails then classifies each transaction as a charge, credit, fund payment
 * or not counted, sums them, and derives the balance and the net bill. Codes are compared
 * uppercased and trimmed through Code, which reads short ASCII text in place without building a
 * string.
 */
#include "assessments/modCDF.h"

#include <cmath>
#include <string_view>

#include "core/modShared.h"
#include "db/Connection.h"
#include "db/Error.h"

namespace {

// How a bill transaction counts against the bill.
enum class Counted { Charge, Credit, FundPayment, Not };

// Exactly these four item codes count, compared after Code has uppercased and trimmed them.
bool isSpecialServiceItem(std::string_view item) {
  return item == "SS1" || item == "SS2" || item == "SS3" || item == "SS4";
}

// Whether a code is one of the two-letter codes of the list ("X1 RA ..."):
// a long bill asks for every line.
bool oneOf(std::string_view code, std::string_view codes) {
  // The list is read in three-character steps (two letters and a blank), so "RA" matches at offset
  // 3. A code of any other length never matches.
  if (code.size() != 2) return false;
  for (size_t i = 0; i + 1 < codes.size(); i += 3)
    if (codes[i] == code[0] && codes[i + 1] == code[1]) return true;
  return false;
}

// The tests run in order and the first match wins. Revenue CP is a fund payment before any other
// rule. Revenue SS with item SS5 is not counted and is skipped, so its amount may be null. Revenue
// ZZ with item SS2 is a credit. With no match on revenue or item, DrCr P makes a charge even when
// LGRP is D.
Counted classify(std::string_view revenue, std::string_view item, std::string_view drCr, std::string_view lgrp) {
  if (revenue == "CP") return Counted::FundPayment;
  if (oneOf(revenue,
            "X1 RA X2 PH PC X3 CS CC NS X4 OR OS RM X5 X6 X7 DI KS X8 XR US CT X9 NU Y1 LB Y2 PT Y3 NE Y4 EL HS Y5 PA "
            "Y6 PN MD"))
    return Counted::Charge;
  if (revenue == "SS") return isSpecialServiceItem(item) ? Counted::Credit : Counted::Not;
  if (oneOf(revenue, "Z1 Z2 Z3 Z4 Z5 PY Z6 CD Z7 PP Z8 QF")) return Counted::Credit;
  if (isSpecialServiceItem(item)) return Counted::Credit;
  if (drCr == "P") return Counted::Charge;
  if (lgrp == "D") return Counted::Credit;
  return Counted::Charge;
}

// A code of a bill transaction as the computation compares it: UpperTrim's
// text. Plain ASCII text, as the billing rows hold their codes, is read in
// place: a long bill makes no string per code.
class Code {
 public:
  // Text values try the in-place path first. A null, a non-text value, or text longer than 16
  // characters or non-ASCII goes through UpperTrim and is held as UTF-8.
  explicit Code(const db::Value& v) {
    if (v.type() == db::Value::Type::Text && readPlain(v.rawText())) return;
    other_ = UpperTrim(v).toUtf8();
    view_ = std::string_view(other_.constData(), size_t(other_.size()));
  }
  // Copying is deleted because view_ points into this object's own plain_ or other_, and a copy
  // would keep viewing the source's buffer.
  Code(const Code&) = delete;
  Code& operator=(const Code&) = delete;
  std::string_view view() const { return view_; }

 private:
  // Space, tab, line feed, vertical tab, form feed and carriage return are trimmed.
  static bool blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  bool readPlain(const std::string& text) {
    size_t first = 0, end = text.size();
    while (first < end && blank(text[first])) ++first;
    while (end > first && blank(text[end - 1])) --end;
    // More than 16 characters after trimming would not fit plain_, so the code falls back to
    // UpperTrim.
    if (end - first > sizeof plain_) return false;
    for (size_t i = first; i < end; ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      // A byte of 0x80 or above falls back to UpperTrim, because only ASCII letters are uppercased
      // here.
      if (c >= 0x80) return false;
      plain_[i - first] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : char(c);
    }
    view_ = std::string_view(plain_, end - first);
    return true;
  }

  char plain_[16];
  QByteArray other_;
  std::string_view view_;
};

// An amount the computation counts: a null one ends it.
double requiredAmount(const db::Value& v) {
  // A null amount on a counted row throws and ends the whole computation, rather than counting as
  // zero.
  if (v.isNull()) throw db::Error(QStringLiteral("Invalid use of Null."));
  return v.toDouble();
}

}  // namespace

QString UpperTrim(const db::Value& text) {
  return text.isNull() ? QString() : text.toString().toUpper().trimmed();
}

db::Recordset GetCDFTransactions(const QString& idNum) {
  // A number ending in B uses the consolidated statement, which takes the number as its second
  // parameter; the plain statement takes it first.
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
    // Column positions are looked up once per call, not once per row.
    const int revenueCol = transactions.field(QLatin1StringView("RevenueID"));
    const int itemCol = transactions.field(QLatin1StringView("ItemID"));
    const int drCrCol = transactions.field(QLatin1StringView("DrCr"));
    const int lgrpCol = transactions.field(QLatin1StringView("LGRP"));
    const int amountCol = transactions.field(QLatin1StringView("Amount"));
    for (int r = 0; r < transactions.RecordCount(); ++r) {
      const Code revenue(transactions.at(r, revenueCol)), item(transactions.at(r, itemCol)),
          drCr(transactions.at(r, drCrCol)), lgrp(transactions.at(r, lgrpCol));
      const Counted counted = classify(revenue.view(), item.view(), drCr.view(), lgrp.view());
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
  // No fund rows leave totalCDF at 0. One row uses its own Amount, which must not be null. Several
  // rows use the sum's row.
  if (fundRows.RecordCount() == 1)
    d.totalCDF = requiredAmount(fundRows.first()[QStringLiteral("Amount")]);
  else if (fundRows.RecordCount() > 1)
    d.totalCDF = fundSum.first()[QStringLiteral("amount")].toDouble();
  // The fund used on top of the payments, away from zero.
  d.paidCDF = fundPayments;
  const double used = utilized.first()[QStringLiteral("Amount")].toDouble();
  // A null or non-positive used amount leaves paidCDF equal to the fund payments. Otherwise
  // paidCDF grows away from zero: payments of -200 with 50 used give -250, and payments of 200
  // give 250.
  if (!utilized.first()[QStringLiteral("Amount")].isNull() && used > 0)
    d.paidCDF = fundPayments < 0 ? fundPayments - used : fundPayments + used;
  // For example, hospBill 700, totalCDF 500 and paidCDF 250 give a balance of 250 and a net bill
  // of -50.
  d.cdfBalance = d.totalCDF - d.paidCDF;
  d.netHospBill = d.hospBill - d.totalCDF - d.paidCDF;
  return d;
}

CDFDetails ReadCDFDetails(const QString& idNum, const QString& hospNum) {
  const db::Recordset transactions = GetCDFTransactions(idNum);
  const db::Recordset fundRows = GetCDFFundRows(hospNum);
  // With one fund row or none, an empty recordset is passed, and ComputeCDFDetails never reads it
  // in those cases.
  const db::Recordset fundSum = fundRows.RecordCount() > 1 ? GetCDFFundSum(hospNum) : db::Recordset();
  return ComputeCDFDetails(transactions, fundRows, fundSum, GetUtilizedCDF(hospNum));
}
