/*
 * Slip numbers come from one counter row. SlipNumberFormFor picks a drawer's counter column,
 * prefix, picture and suffix. advance takes one value per call in a single UPDATE ... RETURNING,
 * and DrawSlipNumber formats that value. For drawers that pass used numbers over, DrawSlipNumber
 * repeats until IsRefNumUsed no longer finds the number. Every draw uses the caller's connection,
 * so it commits or rolls back with the save.
 */
#include "charges/modSlipNumbers.h"

#include <algorithm>

#include "charges/ChargeGlobals.h"
#include "core/MainMenu.h"
#include "core/clsParameters.h"
#include "core/modCoreQueries.h"
#include "db/Connection.h"
#include "db/Error.h"

namespace {

// One number from the counter: the value before the increment. An empty
// counter counts from 0, as the verification window sets it for an empty box.
qint64 advance(db::Connection& conn, SlipCounter counter) {
  QString sql;
  switch (counter) {
    case SlipCounter::Chargeslip:
      // RETURNING sees the updated column, so subtracting 1 gives the value before the increment.
      // A NULL counter becomes 1 and yields 0; a counter of 41 becomes 42 and yields 41.
      sql = QStringLiteral(
          "UPDATE STATION..tbNURChargeSlip SET Chargeslip = COALESCE(Chargeslip, 0) + 1 "
          "RETURNING Chargeslip - 1");
      break;
    case SlipCounter::AssessNum:
      sql = QStringLiteral(
          "UPDATE STATION..tbNURChargeSlip SET AssessNum = COALESCE(AssessNum, 0) + 1 "
          "RETURNING AssessNum - 1");
      break;
    case SlipCounter::OChargeSlip:
      sql = QStringLiteral(
          "UPDATE STATION..tbNURChargeSlip SET OChargeSlip = COALESCE(OChargeSlip, 0) + 1 "
          "RETURNING OChargeSlip - 1");
      break;
    case SlipCounter::IChargeSlip:
      sql = QStringLiteral(
          "UPDATE STATION..tbNURChargeSlip SET IChargeSlip = COALESCE(IChargeSlip, 0) + 1 "
          "RETURNING IChargeSlip - 1");
      break;
  }
  const db::Recordset rs = conn.query(sql);
  // No row updated means no row returned; throwing here ends DrawSlipNumber's loop with an error.
  if (rs.empty())
    throw db::Error(
        QStringLiteral("The charge-slip counter (STATION..tbNURChargeSlip) has no row: no slip number "
                       "can be drawn."));
  return rs.at(0, 0).toInt();
}

}  // namespace

SlipNumberForm SlipNumberFormFor(SlipDrawer drawer, const QString& admission) {
  const clsParameters& p = Parameters();
  const QString mask = p.NewCSlipFormat();
  SlipNumberForm form;
  // Only posting and receivables test for used numbers; assessment numbers are taken as drawn.
  form.passUsed = drawer == SlipDrawer::ChargePosting || drawer == SlipDrawer::Receivable;
  form.cashAssessmentsCount = p.FifteenCSlipFormat();
  // The "NU1"/"NU2" forms need a mask; the receivables know only "C".
  if (!mask.isEmpty() && p.FifteenCSlipFormat() &&
      (drawer == SlipDrawer::ChargePosting || drawer == SlipDrawer::CashAssessment)) {
    // A trailing "B" on the trimmed admission picks the out-patient counter and "NU1"; anything
    // else picks the in-patient counter and "NU2". These forms format with BirCSlipFormat, not the
    // mask.
    const bool outPatient = admission.trimmed().endsWith(QLatin1Char('B'));
    form.counter = outPatient ? SlipCounter::OChargeSlip : SlipCounter::IChargeSlip;
    form.prefix = outPatient ? QStringLiteral("NU1") : QStringLiteral("NU2");
    form.picture = p.BirCSlipFormat();
    return form;
  }
  form.picture = mask;
  if (drawer == SlipDrawer::CashAssessment || drawer == SlipDrawer::ClinicalAssessment) {
    form.counter = SlipCounter::AssessNum;
    form.prefix = QStringLiteral("NU");
    return form;
  }
  // Receivables always land here, and posting does too whenever the mask is empty or
  // FifteenCSlipFormat is off.
  form.counter = SlipCounter::Chargeslip;
  form.prefix = QStringLiteral("C");
  form.suffix = QString(QChar(0x00D1));
  return form;
}

QString FormatWithPicture(qint64 value, const QString& picture) {
  const QString digits = QString::number(value < 0 ? -value : value);
  const auto isPlace = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); };
  int places = int(std::count_if(picture.cbegin(), picture.cend(), isPlace));
  // Without any digit place the digits are simply appended: picture "X" with value 5 gives "X5".
  if (places == 0) return picture + digits;
  // Right to left: each digit place takes the next digit from the right;
  // the leftmost place takes every digit left over.
  QString out;
  int next = int(digits.size()) - 1;
  for (int i = int(picture.size()) - 1; i >= 0; --i) {
    const QChar c = picture.at(i);
    if (!isPlace(c)) {
      out.prepend(c);
      continue;
    }
    // Trace of "A-000" for 42: the last place takes 2 and the middle place takes 4. The first
    // place finds no digits left and, being "0", pads, giving "A-042". For 12345 in "###0", the
    // leftmost place takes "12" whole, giving "12345".
    if (--places == 0 && next >= 0) {
      out.prepend(digits.left(next + 1));
      next = -1;
    } else if (next >= 0) {
      out.prepend(digits.at(next--));
    } else if (c == QLatin1Char('0')) {
      out.prepend(QLatin1Char('0'));
    }
  }
  // The sign is taken off before formatting and put back in front of the whole result.
  return value < 0 ? QLatin1Char('-') + out : out;
}

QString DrawSlipNumber(db::Connection& conn, const SlipNumberForm& form) {
  for (;;) {
    // Every skipped number costs a counter step. The loop ends only on an unused number or on an
    // error from advance.
    const qint64 counter = advance(conn, form.counter);
    const QString number =
        form.prefix + (form.picture.isEmpty() ? QString::number(counter) : FormatWithPicture(counter, form.picture)) +
        form.suffix;
    // A used number is passed over for good: the counter stays past it.
    if (!form.passUsed || !IsRefNumUsed(conn, number, form.cashAssessmentsCount)) return number;
  }
}

QString DrawSlipNumber(db::Connection& conn, SlipDrawer drawer, const QString& admission) {
  const QString number = DrawSlipNumber(conn, SlipNumberFormFor(drawer, admission));
  // This is set only after a draw that returned; a draw that throws leaves it as it was.
  gSlipNumberTaken = true;
  return number;
}

bool IsRefNumUsed(db::Connection& conn, const QString& number, bool cashAssessmentsCount) {
  const QString n = number.trimmed();
  QString sql = QStringLiteral(
      "SELECT RefNum FROM BILLING..tbBillDailyBill WHERE RefNum = ? "
      "UNION ALL SELECT RefNum FROM BILLING..tbBillOPDailyOut WHERE RefNum = ? ");
  db::Params values{n, n};
  if (cashAssessmentsCount) {
    sql += QStringLiteral("UNION ALL SELECT RefNum FROM BILLING..tbCashAssessment WHERE RefNum = ? ");
    values.push_back(n);
  }
  // LIMIT 1 follows the whole UNION ALL, so at most one row comes back however many tables hold
  // the number.
  sql += QStringLiteral("UNION ALL SELECT RefNum FROM INVENTORY..tbInvStockCard WHERE RefNum = ? LIMIT 1");
  values.push_back(n);
  return !conn.query(sql, values).empty();
}

bool IsRefNumUsed(db::Connection& conn, const QString& number) {
  return IsRefNumUsed(conn, number, Parameters().FifteenCSlipFormat());
}

bool SetChargeSlipCounter(db::Connection& conn, qint64 next) {
  return conn.execute(QStringLiteral("UPDATE STATION..tbNURChargeSlip SET Chargeslip = ?"), {next}) > 0;
}

QString ChargeSlipCounter() {
  const db::Recordset rs = GetChargeSlipCounter();
  return rs.empty() ? QString() : rs.at(0, QStringLiteral("Chargeslip")).toString().trimmed();
}

void GetNextChargeSlip() {
  const db::Recordset rs = GetChargeSlipCounter();
  if (rs.empty()) return;
  if (MainMenu* menu = TheMainMenu())
    menu->ShowNextChargeSlip(rs.at(0, QStringLiteral("Chargeslip")).toString().trimmed());
}
