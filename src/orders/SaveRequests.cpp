#include "orders/SaveRequests.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>

#include "chart/frmFinal.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "orders/LabRequestForm.h"
#include "orders/OrderGlobals.h"
#include "orders/OrdersPage.h"
#include "orders/modOrderQueries.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

const QString kRequestDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

QString cell(const OrderRow& row, OrderRow::Column c) {
  return row[c].trimmed();
}

// The AM pick-up and portable columns as the bare numbers the log keeps:
// 1 for a ticked box, 0 for an unticked or empty one.
int flag(const QString& text) {
  return LeadingNumber(text) != 0 ? 1 : 0;
}

// The request log row of one order, as the ward's request windows send it.
hospitaldb::NurseLogBookEntry logRow(const RequestBatch& b, const OrderRow& row, const QString& requestDate) {
  using C = OrderRow::Column;
  hospitaldb::NurseLogBookEntry e;
  e.hospNum = b.hospNum;
  e.idNum = b.idNum;
  e.patientType = QStringLiteral("I");
  e.itemId = cell(row, C::CODE);
  e.amount = cell(row, C::AMOUNT);
  e.quantity = cell(row, C::QTY);
  e.dosage = QStringLiteral(" ");
  e.sectionId = cell(row, C::SECTION);
  e.requestDate = requestDate;
  e.revenueId = cell(row, C::DEPT);
  e.doctorId = b.doctorCode;
  e.spare1 = QStringLiteral(" ");
  e.userId = b.userId;
  e.remarks = cell(row, C::REMARKS);
  e.description = cell(row, C::DESCRIPTION);
  e.stationId = b.stationId;
  e.stat = cell(row, C::STAT);
  e.spare2 = QStringLiteral("0");
  e.specimenId = cell(row, C::SPECIMEN);
  e.transplantId = b.transplantId.trimmed();
  e.dialysisId = b.dialysisId.trimmed();
  e.amPickup = flag(row[C::AMPICKUP]);
  e.doctorName = b.doctorName;
  e.portable = flag(row[C::PORTABLE]);
  e.reason = cell(row, C::REASON);
  e.requestingDoctor = cell(row, C::REQDOCTOR);
  return e;
}

// Billing's note of an order a supervisor's bypass admitted.
hospitaldb::BillAdjustNote bypassNote(const RequestBatch& b, const RequestBatch::Order& order,
                                      const QString& requestNum) {
  hospitaldb::BillAdjustNote n;
  n.idNum = b.idNum.trimmed();
  n.revenueId = cell(order.row, OrderRow::DEPT);
  n.itemId = cell(order.row, OrderRow::CODE);
  n.amount = LeadingNumber(order.row[OrderRow::AMOUNT]);
  n.supervisorId = order.bypassSupervisor.trimmed();
  n.quantity = 1;
  n.refNum = requestNum;
  n.remarks = b.validationRemarks.trimmed() + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.");
  return n;
}

// The orders of the chart's grid, each with the supervisor whose bypass
// admitted it.
std::vector<RequestBatch::Order> gridOrders(frmFinal& chart) {
  OrdersGrid grid(*OrdersPage::of(chart).mshflexOrders);
  std::vector<RequestBatch::Order> orders;
  const int rows = grid.DataRows();
  for (int r = 1; r <= rows; ++r) orders.push_back({grid.Row(r), grid.BypassSupervisor(r)});
  return orders;
}

RequestBatch batchOf(frmFinal& chart, const QString& userId, const RequestingDoctor& doctor) {
  RequestBatch b;
  b.hospNum = chart.HospitalNumber();
  b.idNum = chart.AdmissionNumber();
  b.userId = userId;
  b.stationId = gStationID;
  b.doctorCode = doctor.code;
  b.doctorName = doctor.name;
  b.transplantId = gTransplantID;
  b.dialysisId = gDialysisID;
  b.validationRemarks = gValidationRemarks;
  b.serverTime = gServerTime;
  b.orders = gridOrders(chart);
  b.lbDirectCharging = gIsLBDirectCharging;
  b.xrDirectCharging = gIsXRDirectCharging;
  b.usDirectCharging = gIsUSDirectCharging;
  b.ctDirectCharging = gIsCTDirectCharging;
  b.hsDirectCharging = gIsHSDirectCharging;
  return b;
}

// The save's one message, with the error's description, and its line in
// the error log.
void showSaveError(const std::exception& e) {
  ui::showErrorBox(QStringLiteral("Error While Saving Request  ") + ui::errorMessage(e), &e,
                   QGuiApplication::applicationDisplayName(), ui::Icon::None);
}

}  // namespace

SentRequests SendRequests(db::Connection& conn, const RequestBatch& b) {
  SentRequests sent;
  const QString requestDate = FormatVb(b.serverTime, kRequestDateFormat);
  const QString idNum = b.idNum.trimmed();
  const QString userId = b.userId.trimmed();

  // The user's staged rows of the last save go first.
  ClearStagedRequests(conn, b.userId);

  bool xray = false, ultrasound = false, ct = false, heart = false;
  for (const RequestBatch::Order& order : b.orders) {
    const OrderRow& row = order.row;
    const QString department = cell(row, OrderRow::DEPT);
    const QString requestNum = AppendNurseLogBook(conn, logRow(b, row, requestDate)).trimmed();
    sent.requestNums << requestNum;
    if (department == QLatin1String("LB")) {
      SaveStatRequest(conn, cell(row, OrderRow::CODE), cell(row, OrderRow::SPECIMEN), cell(row, OrderRow::SECTION),
                      b.userId, cell(row, OrderRow::STAT), b.stationId, requestDate);
      sent.laboratory = true;
    }
    xray = xray || department == QLatin1String("XR");
    ultrasound = ultrasound || department == QLatin1String("US");
    ct = ct || department == QLatin1String("CT");
    heart = heart || department == QLatin1String("HS");
    // A note for the rows a supervisor's bypass admitted, and for those
    // alone.
    if (!order.bypassSupervisor.trimmed().isEmpty()) AppendBillAdjustInfo(conn, bypassNote(b, order, requestNum));
  }

  if (b.lbDirectCharging && sent.laboratory) {
    const db::Recordset last = GetRequestNumReferenceNum(conn, b.idNum, b.userId, QString(), QString());
    if (!last.empty()) sent.labRequestNum = last.firstValue(QStringLiteral("RequestNum")).toString();
    PrintToWard(conn, requestDate, b.stationId);
    LabNurseCharging(conn, idNum);
    const db::Recordset batch =
        GetRequestNumReferenceNum(conn, b.idNum, b.userId, sent.labRequestNum, QStringLiteral("X"));
    if (!batch.empty()) sent.referenceNo = batch.firstValue(QStringLiteral("ReferenceNum")).toString();
  }

  const std::pair<bool, const char*> charging[] = {{b.xrDirectCharging && xray, "XR"},
                                                   {b.usDirectCharging && ultrasound, "US"},
                                                   {b.ctDirectCharging && ct, "CT"},
                                                   {b.hsDirectCharging && heart, "HS"}};
  for (const auto& [on, charged] : charging)
    if (on) SaveDirectCharging(conn, QLatin1String(charged), idNum, userId);
  return sent;
}

bool Save_Requests(frmFinal& chart, const QString& userId, const RequestingDoctor& doctor) {
  // The bypass admitted the rows it was signed for (each keeps its
  // supervisor); no later save runs under it, whatever this one does.
  const auto endBypass = qScopeGuard([] { gSupervisorID.clear(); });
  SentRequests sent;
  try {
    db::Connection& conn = sqlConnection();
    db::Transaction tx(conn);
    GetServerDateTime();
    sent = SendRequests(conn, batchOf(chart, userId, doctor));
    tx.commit();
  } catch (const std::exception& e) {
    showSaveError(e);
    return false;
  }

  // The laboratory numbers are this save's: no batch, no reference number,
  // so the form never prints an earlier save's batch.
  if (!sent.labRequestNum.isEmpty()) gLastRequestNum = sent.labRequestNum;
  gLastReferenceNo = sent.referenceNo;
  if (!sent.laboratory) return true;
  // After the commit: a failure here has nothing to roll back, and the
  // requests stay sent.
  try {
    Save_LabRequestForm(chart, userId, gLastReferenceNo, doctor);
  } catch (const std::exception& e) {
    showSaveError(e);
  }
  return true;
}

void Check_PatientRoom(frmFinal& chart) {
  OrdersPage& page = OrdersPage::of(chart);
  page.PatientMoved = false;
  const db::Recordset rs = CheckPatientRoom(chart.AdmissionNumber(), chart.HospitalNumber(), chart.Header().room);
  if (rs.empty()) return;
  ui::MessageBox::show(QStringLiteral("Patient is transfered to room ") +
                           rs.firstValue(QStringLiteral("RoomID")).toString() + QStringLiteral("  -") +
                           rs.firstValue(QStringLiteral("StationID")).toString(),
                       ui::Buttons::OKOnly, ui::Icon::None, QGuiApplication::applicationDisplayName());
  page.PatientMoved = true;
}
