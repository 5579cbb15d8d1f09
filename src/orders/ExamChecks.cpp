/*
 * The checks the orders tab runs before taking an exam, plus its price and specimen lookups. Each
 * function runs one query from modOrderQueries and turns the recordset into a yes/no, a text or
 * the shared globals.
 */
#include "orders/ExamChecks.h"

#include "core/Format.h"
#include "orders/OrderGlobals.h"
#include "orders/modOrderQueries.h"
#include "ui/MessageBox.h"

// True when the exam is already pending, after telling the nurse when it was requested; false,
// with nothing shown, when it is not.
bool ConfirmExamStatus(const QString& idNum, const QString& code, const QString& department) {
  const db::Recordset rs = GetPendingExam(idNum, code, department);
  if (rs.empty()) return false;
  const QString requested = FormatStoredDateTime(rs.firstValue(QStringLiteral("Requestdate"))).trimmed();
  ui::MessageBox::show(gSameExamRequestedText + requested + gExamStillPendingText, ui::Buttons::OKOnly, ui::Icon::None,
                       QStringLiteral("Confirmation"));
  return true;
}

// True only when it was processed today and the nurse answers No, meaning the request should stop.
bool ConfirmExamProcessedToday(const QString& idNum, const QString& code, const QString& department) {
  const db::Recordset rs = GetExamProcessedToday(idNum, code, department);
  if (rs.empty()) return false;
  const QString processed = FormatStoredDateTime(rs.firstValue(QStringLiteral("ProcessDate"))).trimmed();
  return ui::MessageBox::show(QStringLiteral("This Request has been PROCCESSED TODAY AT ") + processed +
                                  QStringLiteral("! Do you wish to REPEAT it ?"),
                              ui::Buttons::YesNo, ui::Icon::Critical,
                              QStringLiteral("Confirmation ")) == ui::Answer::No;
}

// Several specimens leave the code and the answered description empty; none gives code "0" and
// "None". Either way gLabSpecimen ends equal to specimenCode.
QString LoadLabSpecimens(const QString& examCode, QString& specimenCode) {
  const db::Recordset rs = GetLabSpecimens(examCode);
  gLabHasSeveralSpecimens = rs.RecordCount() > 1;
  QString description;
  if (rs.RecordCount() > 1) {
    specimenCode.clear();
  } else if (rs.empty()) {
    specimenCode = QStringLiteral("0");
    description = QStringLiteral("None");
  } else {
    specimenCode = rs.firstValue(QStringLiteral("Code")).toString();
    description = rs.firstValue(QStringLiteral("Description")).toString();
  }
  gLabSpecimen = specimenCode;
  return description;
}

QString GetExamAmount(const QString& department, const QString& roomClass, const QString& examCode) {
  // A price row without an amount is no price either.
  const std::optional<double> price = GetExamPrice(department, roomClass, examCode);
  return price ? AmountText(*price) : QString();
}

// Only non-negative amounts get a leading blank, so 150 gives " 150" and -12.5 gives "-12.5".
QString AmountText(double amount) {
  // Turns -0 into 0, so it is not written as "-0".
  if (amount == 0) amount = 0;  // no "-0"
  // Up to fifteen significant digits, as the old number-to-text conversion gave.
  const QString digits = QString::number(amount, 'g', 15);
  return amount < 0 ? digits : QStringLiteral(" ") + digits;
}
