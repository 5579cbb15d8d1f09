/*
 * Sends the chart's order grid to the ward's request tables in one transaction and keeps the
 * laboratory numbers it gets back. Save_Requests reads the server time, copies the chart and the
 * globals into a RequestBatch (batchOf, gridOrders) and hands it to SendRequests. SendRequests
 * clears the user's staged rows, logs each order, stages the laboratory STAT rows, notes the rows
 * a bypass admitted and then runs the direct-charging procedures of the departments present. The
 * laboratory request form is printed only after the commit. Check_PatientRoom and Has_StatRequests
 * are single calls on the same connection.
 */
#include "orders/modSaveRequests.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>

#include "chart/frmFinal.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "orders/OrderGlobals.h"
#include "orders/modLabRequestForm.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

const QString kRequestDateFormat = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");

QString cell(const OrderRow& row, OrderRow::Column c) {
  return row[c].trimmed();
}

// An empty AM pick-up or portable column is 0, as the order-details
// dialog's unticked box is.
QString flagOrZero(const QString& text) {
  // Example: "" and "  " both give "0", and " 1 " gives "1".
  const QString t = text.trimmed();
  return t.isEmpty() ? QStringLiteral("0") : t;
}

// The request log row of one order: the 26 values the ward's request
// windows send, in the procedure's order.
db::Params logRow(const RequestBatch& b, const OrderRow& row, const QString& requestDate) {
  using C = OrderRow::Column;
  // The procedure binds these by position, so moving or dropping one value shifts every later one.
  // The "I", " " and "0" items are fixed values sent with every row.
  return {b.hospNum,
          b.idNum,
          QStringLiteral("I"),
          cell(row, C::CODE),
          cell(row, C::AMOUNT),
          cell(row, C::QTY),
          QStringLiteral(" "),
          cell(row, C::SECTION),
          requestDate,
          cell(row, C::DEPT),
          b.doctorCode,
          QStringLiteral(" "),
          b.userId,
          cell(row, C::REMARKS),
          cell(row, C::DESCRIPTION),
          b.stationId,
          cell(row, C::STAT),
          QStringLiteral("0"),
          cell(row, C::SPECIMEN),
          b.transplantId.trimmed(),
          b.dialysisId.trimmed(),
          flagOrZero(row[C::AMPICKUP]),
          b.doctorName,
          flagOrZero(row[C::PORTABLE]),
          cell(row, C::REASON),
          cell(row, C::REQDOCTOR)};
}

// The orders of the chart's grid, each with the supervisor whose bypass
// admitted it.
std::vector<RequestBatch::Order> gridOrders(frmFinal& chart) {
  OrdersGrid grid(*chart.mshflexOrders);
  std::vector<RequestBatch::Order> orders;
  const int rows = grid.DataRows();
  // Rows run from 1 through DataRows inclusive. A grid with no data rows gives an empty batch, and
  // SendRequests then only clears the user's staged rows.
  for (int r = 1; r <= rows; ++r) orders.push_back({grid.Row(r), grid.BypassSupervisor(r)});
  return orders;
}

// Save_Requests calls this after GetServerDateTime, so serverTime is the time just read. Every
// other field is copied from the chart's boxes and the globals as they stand at this call.
RequestBatch batchOf(frmFinal& chart, const QString& userId, const RequestingDoctor& doctor) {
  RequestBatch b;
  b.hospNum = chart.txtPno->text();
  b.idNum = chart.txtId->text();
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
  // One date string is shared by every log row, the STAT rows and the print call, so all requests
  // of one save carry the same time.
  const QString requestDate = FormatVb(b.serverTime, kRequestDateFormat);
  const QString idNum = b.idNum.trimmed();
  const QString userId = b.userId.trimmed();

  // The user's staged rows of the last save go first.
  conn.execute(QStringLiteral("DELETE FROM STATION..tbNurse_StatRequest WHERE UserID = ?"), {b.userId});
  conn.execute(QStringLiteral("DELETE FROM STATION..tbNurse_DepartmentCharging WHERE UserID = ?"), {b.userId});

  // Each flag records whether any row belonged to its department. The charging procedures below
  // run once per department, not once per row.
  bool xray = false, ultrasound = false, ct = false, heart = false;
  for (const RequestBatch::Order& order : b.orders) {
    const OrderRow& row = order.row;
    const QString department = cell(row, OrderRow::DEPT);
    // The log procedure returns the new request's number. One number per order goes into
    // requestNums, in grid order, trimmed.
    const QString requestNum =
        conn.call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), logRow(b, row, requestDate))
            .firstValue(QStringLiteral("RequestNum"))
            .toString()
            .trimmed();
    sent.requestNums << requestNum;
    if (department == QLatin1String("LB")) {
      // Only laboratory rows are also staged as STAT requests under this user; Has_StatRequests
      // later counts these staged rows.
      conn.call(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
                {cell(row, OrderRow::CODE), cell(row, OrderRow::SPECIMEN), cell(row, OrderRow::SECTION), b.userId,
                 cell(row, OrderRow::STAT), b.stationId, requestDate});
      sent.laboratory = true;
    }
    xray = xray || department == QLatin1String("XR");
    ultrasound = ultrasound || department == QLatin1String("US");
    ct = ct || department == QLatin1String("CT");
    heart = heart || department == QLatin1String("HS");
    // A note for the rows a supervisor's bypass admitted, and for those
    // alone.
    if (!order.bypassSupervisor.trimmed().isEmpty())
      conn.call(
          QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"),
          {idNum, department, cell(row, OrderRow::CODE), LeadingNumber(row[OrderRow::AMOUNT]),
           order.bypassSupervisor.trimmed(), 1, requestNum,
           b.validationRemarks.trimmed() + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.")});
  }

  // Runs once per save, after every row is logged. The first lookup passes empty strings; the
  // second passes the request number just found together with "X". When a lookup returns no row,
  // its number stays empty.
  if (b.lbDirectCharging && sent.laboratory) {
    const db::Recordset last = conn.call(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                                         {b.idNum, b.userId, QString(), QString()});
    if (!last.empty()) sent.labRequestNum = last.firstValue(QStringLiteral("RequestNum")).toString();
    conn.call(QStringLiteral("STATION..spNurse_PrintToWard"), {requestDate, b.stationId});
    conn.call(QStringLiteral("LABORATORY..Lab_NurseCharging2"), {idNum});
    const db::Recordset batch = conn.call(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                                          {b.idNum, b.userId, sent.labRequestNum, QStringLiteral("X")});
    if (!batch.empty()) sent.referenceNo = batch.firstValue(QStringLiteral("ReferenceNum")).toString();
  }

  // A department's charging runs only when its direct-charging switch is on and at least one of
  // its rows was sent. For example, xray rows with xrDirectCharging off call nothing.
  const std::pair<bool, const char*> charging[] = {
      {b.xrDirectCharging && xray, "STATION..sp_Nurse_Save_XRCharging"},
      {b.usDirectCharging && ultrasound, "STATION..sp_Nurse_Save_USCharging"},
      {b.ctDirectCharging && ct, "STATION..sp_Nurse_Save_CTCharging"},
      {b.hsDirectCharging && heart, "STATION..sp_Nurse_Save_HSCharging"}};
  for (const auto& [on, procedure] : charging)
    if (on) conn.call(QLatin1String(procedure), {idNum, userId});
  return sent;
}

bool Save_Requests(frmFinal& chart, const QString& userId, const RequestingDoctor& doctor) {
  // The bypass admitted the rows it was signed for (each keeps its
  // supervisor); no later save runs under it, whatever this one does.
  const auto endBypass = qScopeGuard([] { gSupervisorID.clear(); });
  // The failure path returns before either global is written, so a failed save leaves
  // gLastRequestNum and gLastReferenceNo as they were.
  SentRequests sent;
  try {
    db::Connection& conn = sqlConnection();
    db::Transaction tx(conn);
    // Refreshes gServerTime before batchOf copies it, so the request date is the server's time for
    // this save.
    GetServerDateTime();
    sent = SendRequests(conn, batchOf(chart, userId, doctor));
    // An exception from any call above skips commit() and lands in the handler, which shows one
    // message and reports failure.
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
    // Passes the reference number just stored. It is empty when laboratory direct charging is off.
    Save_LabRequestForm(chart, userId, gLastReferenceNo, doctor);
  } catch (const std::exception& e) {
    showSaveError(e);
  }
  // True here means the requests were committed, even when the form step failed and showed its own
  // error.
  return true;
}

void Check_PatientRoom(frmFinal& chart) {
  // Reset first, so an empty result leaves the chart marked as not moved; a thrown error also
  // leaves it false.
  chart.PatientMoved = false;
  const db::Recordset rs = sqlConnection().call(QStringLiteral("STATION..Nurse_CheckPatientRoom"),
                                                {chart.txtId->text(), chart.txtPno->text(), chart.txtRoom->text()});
  // An empty result means the room on the chart still matches. Any row means the patient is
  // elsewhere, and that row's RoomID and StationID are shown.
  if (rs.empty()) return;
  ui::MessageBox::show(QStringLiteral("Patient is transfered to room ") +
                           rs.firstValue(QStringLiteral("RoomID")).toString() + QStringLiteral("  -") +
                           rs.firstValue(QStringLiteral("StationID")).toString(),
                       ui::Buttons::OKOnly, ui::Icon::None, QGuiApplication::applicationDisplayName());
  chart.PatientMoved = true;
}

bool Has_StatRequests(const QString& userId) {
  // Staged STAT rows stay until this user's next SendRequests deletes them, so this is true after
  // a save that sent laboratory rows.
  return sqlConnection()
             .query(QStringLiteral("SELECT COUNT(*) AS Exams FROM STATION..tbNurse_StatRequest WHERE UserID = ?"),
                    {userId})
             .firstValue(QStringLiteral("Exams"))
             .toInt() > 0;
}
