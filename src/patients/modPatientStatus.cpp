/*
 * Answers small questions about an admission or account, each with one stored-procedure call or
 * one parameterized query on sqlConnection(), and reads only whether rows came back or one value
 * of the first row. Most keys pass through key() before they are bound. The patient list sends its
 * arguments unchanged, and the room-transfer check strips only trailing blanks. BuildPatientBanner
 * combines several of these checks. It reads the loaded chart's admission, rebuilds the chart
 * caption from the extension row, IsSeniorPatient and GetAdmissionPackage, and writes the
 * transplant and dialysis codes and their labels into globals.
 */
#include "patients/modPatientStatus.h"

#include "core/ChartWindow.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "ui/Forms.h"
#include "ui/Guard.h"

namespace {

// The shared server ignores trailing blanks when it compares keys.
QString withoutTrailingBlanks(const QString& text) {
  // Steps back from the end while the last character is whitespace, so an all-blank text ends at 0
  // and gives an empty string. Leading blanks are kept: "  12 " becomes "  12", while key() would
  // give "12".
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  return text.left(end);
}

// The existence checks read nothing from the row, so any columns the procedure or query returns
// are ignored.
bool anyRow(const db::Recordset& rs) {
  return !rs.empty();
}

// The number as the server stores it; the checks get it as typed or as a
// box holds it.
QString key(const QString& text) {
  // Trims both ends: " 123B " becomes "123B".
  return text.trimmed();
}

}  // namespace

bool HasMaintainedRoom(const QString& idNum) {
  // True as soon as the procedure returns at least one row, whatever its columns.
  return anyRow(sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Check_Maintained_Room"), {key(idNum)}));
}

bool GetDepartmentClearDate(const QString& idNum, const QString& departmentCode) {
  const db::Recordset rs = sqlConnection().call(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"),
                                                {key(idNum), key(departmentCode)});
  // Only the first row is read. An empty result and a ClearDate that converts to empty text both
  // give false.
  return !rs.empty() && !rs.firstValue(QStringLiteral("ClearDate")).toString().isEmpty();
}

bool IsCashBasisAccount(const QString& idNum) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT Isnull(OkeyTAVO,0) as OKeyTAVO FROM Patient_data..tbPatient2 WHERE IDNum = ?"),
      {key(idNum)});
  // Isnull turns a null flag into 0, so an existing row with no OkeyTAVO counts as cash basis. No
  // row gives false.
  return !rs.empty() && !rs.firstValue(QStringLiteral("OKeyTAVO")).toBool();
}

QString GetAdmissionPackage(const QString& idNum, const QString& patientKind) {
  // Only "I" after trimming selects tbPatient2. Anything else, including empty text or a lowercase
  // "i", reads tbOutPatient.
  const bool inPatient = patientKind.trimmed() == QLatin1String("I");
  const QString sql = inPatient ? QStringLiteral(
                                      "SELECT A.*, Isnull(B.Package,'') AS Package FROM Patient_data..tbPatient2 A "
                                      "LEFT OUTER JOIN Build_file..tbCoADmPackage B On A.PackageID = B.PackageID "
                                      "WHERE A.IDnum = ?")
                                : QStringLiteral(
                                      "SELECT A.*, Isnull(B.Package,'') AS Package FROM Patient_data..tbOutPatient A "
                                      "LEFT OUTER JOIN Build_file..tbCoADmPackage B On A.PackageID = B.PackageID "
                                      "WHERE A.IDnum = ?");
  // Both queries left-join the package table, so an admission with no package still yields a row
  // with Package ''.
  return sqlConnection().query(sql, {key(idNum)}).firstValue(QStringLiteral("Package")).toString();
}

bool IsSeniorPatient(const QString& idNum) {
  return anyRow(sqlConnection().call(QStringLiteral("Station..sp_Nurse_Check_Patient_IsSeniorCitizen"), {key(idNum)}));
}

bool HasDischargeNotice(const QString& idNum) {
  // RTRIM and UPPER make "f " and "F" match alike. LIMIT 1 stops at the first matching notice.
  return anyRow(
      sqlConnection().query(QStringLiteral("SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ? "
                                           "AND UPPER(RTRIM(IFNULL(RECORDSTATUS, ''))) IN ('F', 'P') LIMIT 1"),
                            {key(idNum)}));
}

bool IsCompanyClassS(const QString& accountNumber) {
  return anyRow(sqlConnection().query(QStringLiteral("SELECT 1 FROM Build_File..tbCoCompany WHERE Accountnum = ? "
                                                     "AND UPPER(RTRIM(Isnull(Class,''))) = 'S' LIMIT 1"),
                                      {key(accountNumber)}));
}

bool HasPendingRoomTransfer(const QString& idNum) {
  bool pending = false;
  ui::guarded([&] {
    // pending starts false and is only assigned when the guarded query finishes, so an error
    // inside ui::guarded returns false. The key keeps any leading blanks.
    pending =
        anyRow(sqlConnection().query(QStringLiteral("SELECT 1 FROM STATION..tbRoomTransferRequest WHERE IDNUM = ? "
                                                    "AND UPPER(RTRIM(IFNULL(recordstatus, ''))) = 'P' LIMIT 1"),
                                     {withoutTrailingBlanks(idNum)}));
  });
  return pending;
}

db::Recordset GetNurPatientList(const QString& mode, const QString& lastName, const QString& hospNum,
                                const QString& idNum) {
  db::Connection& conn = sqlConnection();
  // Set on the shared connection itself and never reset here, so later calls on that connection
  // keep client-side cursors.
  conn.CursorLocation = codes::kUseClientCursors;
  // Arguments are sent untrimmed, in the order mode, last name, hospital number, admission number.
  db::Recordset rs = conn.call(QStringLiteral("STATION..sp_Get_NUR_PatientList"), {mode, lastName, hospNum, idNum});
  // The list shows its dates as every grid does; the procedure gives them
  // as stored.
  const int dateTimes[] = {rs.fieldIndex(QStringLiteral("AdmissionDate")),
                           rs.fieldIndex(QStringLiteral("DischargedDate")),
                           rs.fieldIndex(QStringLiteral("BillingDate"))};
  // Field positions are looked up once, outside the row loop.
  const int born = rs.fieldIndex(QStringLiteral("Birthdate"));
  // Every row's three date-times and its birth date are rewritten in place. Birthdate gets the
  // date-only format.
  for (int r = 0; r < rs.RecordCount(); ++r) {
    for (const int c : dateTimes) rs.setValue(r, c, FormatStoredDateTime(rs.at(r, c)));
    rs.setValue(r, born, FormatStoredDate(rs.at(r, born)));
  }
  return rs;
}

void SplitCommaText(const QString& text, QString& first, QString& second, QString& third) {
  // Example: "a ,b, c,d" gives "a", then "b", then "c,d". The comma after "c" stays in the third
  // piece.
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  // The three outputs are always overwritten, never appended to. With no comma the whole trimmed
  // text goes to first and the other two are cleared.
  if (comma < 0) {
    first = text.trimmed();
    second.clear();
    third.clear();
    return;
  }
  first = text.left(comma).trimmed();
  const QString rest = text.mid(comma + 1).trimmed();
  const qsizetype next = rest.indexOf(QLatin1Char(','));
  if (next < 0) {
    // rest is already trimmed here, so it is stored as is.
    second = rest;
    third.clear();
    return;
  }
  second = rest.left(next).trimmed();
  third = rest.mid(next + 1).trimmed();
}

int TrimmedLength(const QString& text) {
  // The trimmed length is narrowed from qsizetype to int.
  return static_cast<int>(text.trimmed().size());
}

void BuildPatientBanner() {
  ChartWindow* chart = LoadedChart();
  // Without a loaded chart the function returns before touching the caption or the globals.
  if (!chart) return;
  const QString idNum = chart->AdmissionNumber();
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("select isnull(A.transplantID,'0') as transplantID,isnull(A.dialysisID,'0') as dialysisID, "
                     "isnull(B.Description,'') As Package, IsNull(A.VIP,0) As VIP "
                     "from PATIENT_DATA..tbPatient2 A "
                     "LEFT OUTER JOIN build_file..tbExecPackageCode B On A.PackageId = B.PackageID "
                     "Where A.idnum = ?"),
      {key(idNum)});
  // With no tbPatient2 row the function returns before the globals are assigned, so they keep
  // their earlier values.
  if (rs.empty()) return;
  const db::Row r = rs.first();
  gTransplantID = r["transplantID"].toString();
  gDialysisID = r["dialysisID"].toString();

  QString title = chart->ChartCaption();
  const QString executive = r["Package"].toString().trimmed();
  // An executive package replaces the caption outright; it is not appended to it.
  if (!executive.isEmpty()) title = QStringLiteral(" Executive Package Type : ") + executive;
  if (r["VIP"].toBool())
    title = title.trimmed() + QString(10, QLatin1Char(' ')) + QStringLiteral("( Patient is Tag As VIP PATIENT )");
  if (IsSeniorPatient(idNum)) title = title.trimmed() + QStringLiteral(" ( Patient is Senior Citizen )");
  const QString trimmedId = idNum.trimmed();
  // An admission number ending in "B" (either case) is treated as out-patient "O", anything else
  // as in-patient "I". GetAdmissionPackage uses this to pick its table.
  const QString kind = trimmedId.toUpper().endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
  const QString package = GetAdmissionPackage(idNum, kind).trimmed();
  // The admission package text is appended with no separating blank.
  title = package.isEmpty() ? title.trimmed() : title.trimmed() + QStringLiteral("Executive Package Type : ") + package;
  chart->SetChartCaption(title);

  const QString transplant = gTransplantID.trimmed();
  // A trimmed code other than "0" or "1" leaves gTransplantType unchanged; the dialysis codes
  // below work the same way with "0" to "2".
  if (transplant == QLatin1String("0"))
    gTransplantType = QStringLiteral("Non_Transplant");
  else if (transplant == QLatin1String("1"))
    gTransplantType = QStringLiteral("Transplant");
  const QString dialysis = gDialysisID.trimmed();
  if (dialysis == QLatin1String("0"))
    gDialysisType = QStringLiteral("None");
  else if (dialysis == QLatin1String("1"))
    gDialysisType = QStringLiteral("Pre-Dialysis");
  else if (dialysis == QLatin1String("2"))
    gDialysisType = QStringLiteral("Post-Dialysis");
}
