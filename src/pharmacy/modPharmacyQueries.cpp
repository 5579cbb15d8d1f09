#include "pharmacy/modPharmacyQueries.h"

#include "core/Format.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/orders/RequestArguments.h"
#include "orders/modOrderQueries.h"

db::Recordset GetPatientAccountRow(const QString& idNum) {
  return sqlConnection().query(QStringLiteral("SELECT IFNULL(HospNum, '') AS HospNum, IFNULL(AccountNum, '') AS "
                                              "AccountNum FROM PATIENT_DATA..tbPatient WHERE IdNum = ?"),
                               {idNum});
}

db::Recordset GetCompanyPriceRow(const QString& itemCode, const QString& location) {
  return sqlConnection().call(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), {itemCode, location});
}

db::Recordset GetHighAlertRow(const QString& itemCode) {
  return sqlConnection().call(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), {itemCode});
}

void RefreshPatientMedicines(const QString& idNum) {
  sqlConnection().call(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), {idNum});
}

db::Recordset GetNotAdministeredRow(const QString& idNum, const QString& itemCode, int mode) {
  return sqlConnection().call(QStringLiteral("STATION..Check_NotAdministeredMeds"),
                              {idNum, itemCode, QString::number(mode)});
}

QStringList SendPharmacyRequests(db::Connection& conn, const PharmacyRequestBatch& b) {
  const QString requestDate = FormatVb(b.serverTime, u"mm/dd/yyyy hh:mm:ss AM/PM");
  QStringList numbers;
  for (const PharmacyRequestRow& row : b.rows) {
    hospitaldb::NurseLogBookEntry e;
    e.hospNum = b.hospNum;
    e.idNum = b.idNum;
    e.patientType = b.patientType;
    e.itemId = row.code;
    e.amount = row.amount;
    e.quantity = row.quantity;
    e.dosage = row.dosage;
    e.sectionId = QStringLiteral(" ");
    e.requestDate = requestDate;
    e.revenueId = b.revenue;
    e.doctorId = b.doctorCode;
    e.spare1 = QStringLiteral(" ");
    e.userId = b.userId;
    e.remarks = row.remarks;
    e.description = row.description;
    e.stationId = b.stationId;
    e.stat = row.stat;
    e.spare2 = row.generic.trimmed();
    e.specimenId = QStringLiteral("0");
    e.transplantId = QStringLiteral("0");
    e.dialysisId = QStringLiteral("0");
    e.amPickup = 0;
    e.doctorName = b.doctorName;
    const QString number = AppendNurseLogBook(conn, e).trimmed();
    numbers << number;
    if (b.bypassSupervisor.trimmed().isEmpty()) continue;
    hospitaldb::BillAdjustNote n;
    n.idNum = b.idNum.trimmed();
    n.revenueId = b.revenue;
    n.itemId = row.code.trimmed();
    n.amount = LeadingNumber(row.amount.trimmed());
    n.supervisorId = b.bypassSupervisor.trimmed();
    n.quantity = LeadingNumber(row.quantity.trimmed());
    n.refNum = number;
    n.remarks = b.validationRemarks.trimmed() + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.");
    AppendBillAdjustInfo(conn, n);
  }
  return numbers;
}
