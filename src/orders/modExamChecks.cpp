/*
 * Checks an exam before it is ordered and shows the nurse what they find, using the shared
 * connection. The pending and processed-today checks pass their result on as a yes-or-no and show
 * a message only when a row is found. The specimen lookup leaves its answer in the globals
 * gLabHasSeveralSpecimens and gLabSpecimen as well as in its out-parameter. The restriction and
 * price lookups read the departments' catalogs and turn the amount into the text the order rows
 * show.
 */
#include "orders/modExamChecks.h"

#include <stdexcept>

#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "orders/OrderGlobals.h"
#include "ui/MessageBox.h"

namespace {

// Trims the admission number, exam code and department, then binds them to the procedure in that
// order.
db::Recordset checkRequests(const char* procedure, const QString& idNum, const QString& code,
                            const QString& department) {
  return sqlConnection().call(QLatin1String(procedure), {idNum.trimmed(), code.trimmed(), department.trimmed()});
}

}  // namespace

// True only when a pending request exists; the OK-only message then shows its request date. An
// empty recordset answers false and shows nothing.
bool ConfirmExamStatus(const QString& idNum, const QString& code, const QString& department) {
  const db::Recordset rs = checkRequests("STATION..Nurse_CheckExamStatus", idNum, code, department);
  if (rs.empty()) return false;
  const QString requested = FormatStoredDateTime(rs.firstValue(QStringLiteral("Requestdate"))).trimmed();
  ui::MessageBox::show(gSameExamRequestedText + requested + gExamStillPendingText, ui::Buttons::OKOnly, ui::Icon::None,
                       QStringLiteral("Confirmation"));
  return true;
}

// True means the exam was processed today and the nurse answered No to repeating it. False means
// either nothing was processed today or the nurse chose Yes, so the caller goes on with the order
// only on false.
bool ConfirmExamProcessedToday(const QString& idNum, const QString& code, const QString& department) {
  const db::Recordset rs = checkRequests("STATION..Nurse_CheckExam_Posted", idNum, code, department);
  if (rs.empty()) return false;
  const QString processed = FormatStoredDateTime(rs.firstValue(QStringLiteral("ProcessDate"))).trimmed();
  return ui::MessageBox::show(QStringLiteral("This Request has been PROCCESSED TODAY AT ") + processed +
                                  QStringLiteral("! Do you wish to REPEAT it ?"),
                              ui::Buttons::YesNo, ui::Icon::Critical,
                              QStringLiteral("Confirmation ")) == ui::Answer::No;
}

// Picks one of three cases by row count. Two or more rows clear specimenCode and return an empty
// description, which leaves the choice open. No rows give code "0" and "None". Exactly one row
// gives its Code and Description. For example, two rows set gLabHasSeveralSpecimens true,
// gLabSpecimen "" and return "".
QString LoadLabSpecimens(const QString& examCode, QString& specimenCode) {
  const db::Recordset rs =
      sqlConnection().call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {examCode.trimmed()});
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
  // gLabSpecimen always ends up equal to the out-parameter, the empty code included.
  gLabSpecimen = specimenCode;
  return description;
}

double GetLabMaxQuantity(const QString& examCode) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT CASE WHEN ISNULL(IsProcedure, 0) = 1 AND ISNULL(OpenQuantity, 0) = 1 "
                     "THEN ISNULL(MaxQty, 1) ELSE 1 END AS MaxQty "
                     "FROM BUILD_FILE..tbCoLabExam WHERE LabExamID = ?"),
      {examCode.trimmed()});
  // A code missing from tbCoLabExam still allows one unit.
  return rs.empty() ? 1 : rs.firstValue(QStringLiteral("MaxQty")).toDouble();
}

bool IsLabExamRestricted(const QString& examCode) {
  return IsExamRestricted(QStringLiteral("LB"), examCode);
}

// Restricted means the catalog has the exam and its Unrestricted is 0 or NULL. An exam the catalog
// lacks counts as unrestricted.
bool IsExamRestricted(const QString& department, const QString& examCode) {
  // The departments' own catalogs, each keyed by its exam code.
  static const struct {
    const char* department;
    const char* statement;
  } kCatalogs[] = {
      {"LB", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoLabExam WHERE LabExamID = ?"},
      {"XR", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoXrayExam WHERE XrayExamID = ?"},
      {"US", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoUltraExam WHERE UltraExamID = ?"},
      {"CT", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoCTExam WHERE CTExamID = ?"},
      {"HS", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoHSExam WHERE HSExamID = ?"},
      {"PT", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoPTExam WHERE PTExamID = ?"},
      {"PA", "SELECT ISNULL(Unrestricted, 0) AS Value FROM BUILD_FILE..tbCoRTSExam WHERE RTSExamID = ?"},
  };
  // The trimmed department is compared case-sensitively, so "lb" matches no entry.
  for (const auto& c : kCatalogs) {
    if (department.trimmed() != QLatin1String(c.department)) continue;
    const db::Recordset rs = sqlConnection().query(QLatin1String(c.statement), {examCode.trimmed()});
    return !rs.empty() && rs.firstValue(QStringLiteral("Value")).toDouble() == 0;
  }
  // Reached only for a department outside the seven listed, before any query runs.
  throw std::invalid_argument("No department keeps restricted exams under the code " +
                              department.trimmed().toStdString() + ".");
}

// Returns an empty string both when there is no price row and when the row's Amount is NULL;
// otherwise it returns the amount in AmountText's form.
QString GetExamAmount(const QString& department, const QString& roomClass, const QString& examCode) {
  const db::Recordset rs = sqlConnection().call(QStringLiteral("STATION..Nurse_GetExamAmount"),
                                                {department.trimmed(), roomClass, examCode.trimmed()});
  // A price row without an amount is no price either.
  if (rs.empty() || rs.firstValue(QStringLiteral("Amount")).isNull()) return QString();
  return AmountText(rs.firstValue(QStringLiteral("Amount")).toDouble());
}

QString AmountText(double amount) {
  // -0.0 compares equal to 0, so this assignment replaces it with +0 before formatting.
  if (amount == 0) amount = 0;  // no "-0"
  // Up to fifteen significant digits, as the old number-to-text conversion gave.
  const QString digits = QString::number(amount, 'g', 15);
  // Non-negative amounts get a leading space where a minus sign would go. For example, 12.5 gives
  // " 12.5" and -3 gives "-3". Because of 'g', a value as large as 1e16 comes out as " 1e+16".
  return amount < 0 ? digits : QStringLiteral(" ") + digits;
}
