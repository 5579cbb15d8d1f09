/*
 * Reads the pricing inputs of request lines: the rate letter, from the patient-type procedure and
 * the room classification; the HMO rate by room class; the largest quantities from the X-ray and
 * ultrasound catalogs; and rate F from one of five department catalogs chosen by a fixed table.
 * Each function sends one statement of its own. GetPatientPriceType and LookupHMORate also call
 * RoomClassification, and LookupHMORate calls IsHMOPatient first.
 */
#include "requests/modRates.h"

#include <optional>
#include <stdexcept>

#include "chart/modAdmissionLookups.h"
#include "core/LaterWindows.h"
#include "core/modShared.h"
#include "db/Connection.h"

namespace {

// The special pricing class as a number: a number as stored, or a text that
// reads as one ("9" is 9); nothing for NULL or any other text.
std::optional<double> specialClass(const db::Value& v) {
  // NULL is checked first; otherwise the value's trimmed text is parsed, so " 1 " reads as 1 and
  // "A" as nothing.
  if (v.isNull()) return std::nullopt;
  bool isNumber = false;
  const double n = v.toString().trimmed().toDouble(&isNumber);
  return isNumber ? std::optional<double>(n) : std::nullopt;
}

double maxQuantity(const QString& statement, const QString& examCode) {
  const db::Recordset rs = sqlConnection().query(statement, {examCode.trimmed()});
  // No catalog row means the default of 1.
  return rs.empty() ? 1 : rs.firstValue(QStringLiteral("MaxQty")).toDouble();
}

}  // namespace

QString GetPatientPriceType(const QString& idNum, const QString& patientType, const QString& room) {
  const QString type = patientType.trimmed();
  const db::Recordset rs =
      sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Get_PatientType"), {idNum.trimmed(), type});
  // When the procedure returns no row, the room alone decides.
  if (rs.empty()) return RoomClassification(room);
  const std::optional<double> special = specialClass(rs.firstValue(QStringLiteral("isSpecial")));
  // A std::optional compares equal to a number only when it holds one, so a NULL or non-numeric
  // class fails both tests and falls to the room's class. Example: class 0 with type "O" gives
  // "A"; with type "I" it gives the room's letter.
  if (special == 0.0) return type == QLatin1String("O") ? QStringLiteral("A") : RoomClassification(room);
  if (special == 1.0 || special == 9.0) return QStringLiteral("F");
  return RoomClassification(room);
}

double LookupHMORate(const QString& idNum, const QString& room, const QString& department, const QString& itemCode) {
  // Returning here skips both the room lookup and the rate call for a patient who is not an HMO's.
  if (!IsHMOPatient(idNum)) return 0;
  const QString roomClass = RoomClassification(room);
  // A blank class stops here, so the procedure is only asked about a class the room has.
  if (roomClass.trimmed().isEmpty()) return 0;
  // The codes go as the caller has them; the procedure compares keys as the
  // server does.
  const db::Recordset rs =
      sqlConnection().call(QStringLiteral("STATION..Nurse_GetHMORateByClass"), {department, itemCode, roomClass});
  return rs.empty() ? 0 : rs.firstValue(QStringLiteral("HMORate")).toDouble();
}

double GetXrayMaxQuantity(const QString& examCode) {
  return maxQuantity(QStringLiteral("SELECT CASE WHEN ISNULL(IsProcedure, 0) = 1 AND ISNULL(OpenQuantity, 0) = 1 "
                                    "THEN ISNULL(MaxQty, 1) ELSE 1 END AS MaxQty "
                                    "FROM BUILD_FILE..tbCoXrayExam WHERE XrayExamID = ?"),
                     examCode);
}

double GetUltraMaxQuantity(const QString& examCode) {
  return maxQuantity(QStringLiteral("SELECT CASE WHEN ISNULL(IsProcedure, 0) = 1 AND ISNULL(OpenQuantity, 0) = 1 "
                                    "THEN ISNULL(MaxQty, 1) ELSE 1 END AS MaxQty "
                                    "FROM BUILD_FILE..tbCoUltraExam WHERE UltraExamID = ?"),
                     examCode);
}

std::optional<double> GetRateFAmount(const QString& department, const QString& examCode) {
  // The departments' own catalogs, each keyed by its exam code.
  static const struct {
    const char* department;
    const char* statement;
  } kCatalogs[] = {
      {"CT", "SELECT CTExamID AS Code, RateF AS Amount FROM BUILD_FILE..tbCoCTExam WHERE CTExamID = ?"},
      {"HS", "SELECT HSExamID AS Code, RateF AS Amount FROM BUILD_FILE..tbCoHSExam WHERE HSExamID = ?"},
      {"NU", "SELECT NucExamID AS Code, RateF AS Amount FROM BUILD_FILE..tbCoNucExam WHERE NucExamID = ?"},
      {"PT", "SELECT PTExamID AS Code, RateF AS Amount FROM BUILD_FILE..tbCoPTExam WHERE PTExamID = ?"},
      {"PA", "SELECT RTSExamID AS Code, RateF AS Amount FROM BUILD_FILE..tbCoRTSExam WHERE RTSExamID = ?"},
  };
  for (const auto& c : kCatalogs) {
    // The department is trimmed and compared case-sensitively: " CT" matches, while "ct" matches
    // nothing and ends in the exception.
    if (department.trimmed() != QLatin1String(c.department)) continue;
    const db::Recordset rs = sqlConnection().query(QLatin1String(c.statement), {examCode});
    // A row whose RateF is NULL is treated like a missing exam.
    if (rs.empty() || rs.firstValue(QStringLiteral("Amount")).isNull()) return std::nullopt;
    return rs.firstValue(QStringLiteral("Amount")).toDouble();
  }
  // Reached only when no table entry matched the department.
  throw std::invalid_argument("No department keeps a rate F under the code " + department.trimmed().toStdString() +
                              ".");
}
