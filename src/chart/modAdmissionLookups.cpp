#include "chart/modAdmissionLookups.h"

#include "core/modShared.h"
#include "db/Connection.h"
#include "ui/ErrorBox.h"

namespace {

// What one read of an admission's account finds; found is false when the
// admission is not on file or the read failed.
struct AccountRow {
  bool found = false;
  QString hospNum;
  QString accountNum;
  QString companyName;
};

// The admission's hospital number, the account in the given column and the
// company that holds it. The column is one of our two constants.
AccountRow readAccount(const QString& accountColumn, const QString& idNum) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT IFNULL(P.HospNum, '') AS HospNum, IFNULL(P.%1, '') AS AccountNum, "
                     "IFNULL(C.Company, '') AS CompanyName FROM PATIENT_DATA..tbPatient P "
                     "LEFT OUTER JOIN BUILD_FILE..tbCoCompany C ON C.AccountNum = P.%1 WHERE P.IdNum = ?")
          .arg(accountColumn),
      {idNum});
  if (rs.empty()) return {};
  const db::Row row = rs.first();
  return {true, row["HospNum"].toString(), row["AccountNum"].toString(), row["CompanyName"].toString()};
}

// Runs one read of the account text; a failure is logged and skipped, as
// the header shows what it could read.
AccountRow readAccountOrSkip(const QString& accountColumn, const QString& idNum) {
  try {
    return readAccount(accountColumn, idNum);
  } catch (const db::Error& e) {
    ui::logErrorLine(e);
  }
  return {};
}

}  // namespace

bool HasOwnMedicines(const QString& idNum) {
  const db::Recordset rs = sqlConnection().query(
      QStringLiteral("SELECT IFNULL(PatientsMed, 0) AS PatientsMed FROM PATIENT_DATA..tbPatient2 WHERE IdNum = ?"),
      {idNum.trimmed()});
  return !rs.empty() && rs.first()["PatientsMed"].toBool();
}

QString GetPatientAccount(const QString& idNum) {
  QString account;
  // The account is the patient's own when it is the hospital number itself,
  // exactly as stored.
  const AccountRow primary = readAccountOrSkip(QStringLiteral("AccountNum"), idNum);
  if (primary.found) account = primary.accountNum == primary.hospNum ? QStringLiteral("PERSONAL") : primary.companyName;
  const AccountRow second = readAccountOrSkip(QStringLiteral("AccountNumII"), idNum);
  if (second.found) {
    if (second.accountNum == second.hospNum)
      account += QStringLiteral("/PERSONAL");
    else if (!second.accountNum.trimmed().isEmpty())
      account += QLatin1Char('/') + second.companyName;
  }
  return account;
}

bool HasUnpaidAssessments(const QString& idNum, const QString& departmentCode) {
  try {
    return !sqlConnection().call(QStringLiteral("STATION..Check_UnpaidAssessments"), {idNum, departmentCode}).empty();
  } catch (const std::exception& e) {
    ShowError(e);
    // The callers hold the discharge order back while this is True: an
    // unanswered check must not let an order through past unpaid bills.
    return true;
  }
}

bool IsHMOPatient(const QString& idNum) {
  try {
    const db::Recordset rs = sqlConnection().call(QStringLiteral("RADIOLOGY..Radiology_CheckIfHMO"), {idNum.trimmed()});
    return !rs.empty() && rs.first()["Class"].toString() == QLatin1String("P");
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

bool IsProcedureMissing(const QString& database, const QString& procedure) {
  try {
    db::Connection& conn = sqlConnection();
    const QString name = database.trimmed();
    if (!db::Connection::databaseNames().contains(name, Qt::CaseInsensitive))
      throw db::Error(
          QStringLiteral("Database '%1' does not exist. Make sure that the name is entered correctly.").arg(name));
    return conn.procedures().find(name + QStringLiteral("..") + procedure) == nullptr;
  } catch (const std::exception& e) {
    ShowError(e);
    return true;
  }
}
