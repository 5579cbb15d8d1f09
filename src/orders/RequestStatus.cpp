#include "orders/RequestStatus.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

#include "chart/RequestStatusPage.h"
#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "orders/OrdersPage.h"
#include "orders/modOrderQueries.h"
#include "ui/CheckList.h"
#include "ui/ColumnsInView.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/NoRedraw.h"

namespace {

constexpr int kRevoked = 0;
constexpr int kPending = 1;
constexpr int kProcessed = 2;
constexpr int kDeptColumn = 3;
constexpr int kListColumns = 12;     // the fixed column and the eleven named ones
constexpr int kPendingColumns = 13;  // and the request number

const char* const kHeaders[kPendingColumns] = {"",
                                               "ITEM DESCRIPTION",
                                               "QTY",
                                               "DEPT",
                                               "REQUEST DATE/TIME",
                                               "Code",
                                               "REQUESTED BY",
                                               "PROCESS DATE/TIME",
                                               "PROCESSED BY",
                                               "RESULT DATE/TIME",
                                               "RESULT BY",
                                               "REMARKS",
                                               ""};
// The result's dates, by field: request, process, result.
constexpr int kDateFields[] = {3, 6, 8};

enum class Layout { List, PendingInFull, PendingAlone };

// W/13 or W/5 of the grid's own width in twips, to the nearest twip. A
// list loaded while its tab is hidden has no width of its own yet: the
// loads widen each shown column to its heading and texts after.
int share(const ui::FlexGrid& grid, int parts) {
  return int(std::lround(double(grid.width()) * ui::kTwipsPerPixel / parts));
}

void layOut(ui::FlexGrid& grid, Layout layout) {
  const int cols = layout == Layout::List ? kListColumns : kPendingColumns;
  const bool alone = layout == Layout::PendingAlone;
  grid.Clear();
  grid.setRows(2);
  grid.setCols(cols);
  for (int c = 0; c < cols; ++c) grid.setTextMatrix(0, c, QString::fromLatin1(kHeaders[c]));
  const int w13 = share(grid, 13);
  const int w5 = share(grid, 5);
  const int widths[kPendingColumns] = {1,
                                       3001,
                                       w13,
                                       w13,
                                       2001,
                                       alone ? w13 + 200 : w13,
                                       w5,
                                       alone ? 0 : 2001,
                                       alone ? 0 : w5,
                                       alone ? 0 : 2001,
                                       alone ? 0 : w5,
                                       3001,
                                       1000};
  for (int c = 0; c < cols; ++c) grid.setColWidth(c, widths[c]);
}

// The stored dates as the lists show them.
db::Recordset shownRequests(frmFinal& chart, const char* kind) {
  if (!gRequestBrowser) gRequestBrowser = std::make_unique<clsRequest>();
  db::Recordset rs = gRequestBrowser->GetRequests(sqlConnection(), chart.AdmissionNumber(), QLatin1String(kind));
  for (int r = 0; r < rs.RecordCount(); ++r)
    for (const int f : kDateFields)
      if (f < rs.FieldCount()) rs.setValue(r, f, db::Value(FormatStoredDateTime(rs.at(r, f))));
  return rs;
}

// The waiting requests bound whole; the grid keeps its widths. None: the
// grid keeps its blank row and cannot be clicked.
void loadPending(frmFinal& chart) {
  ui::FlexGrid& grid = *chart.RequestStatus().mshflexProcessed[kPending];
  const db::Recordset rs = shownRequests(chart, "2");
  if (rs.RecordCount() == 0) {
    grid.setEnabled(false);
    return;
  }
  QList<int> widths;
  for (int c = 0; c < grid.Cols(); ++c) widths << grid.ColWidth(c);
  grid.bindRecordset(rs);
  for (int c = 0; c < kPendingColumns; ++c) grid.setTextMatrix(0, c, QString::fromLatin1(kHeaders[c]));
  for (int c = 0; c < widths.size() && c < grid.Cols(); ++c) grid.setColWidth(c, widths[c]);
  grid.setEnabled(true);
}

// A revoked or processed list, filled by column name row by row while the
// meter shows how far it has come. None: the short heading, and the grid
// cannot be clicked.
void loadList(frmFinal& chart, int index, const char* kind) {
  static const char* const fields[] = {"ITEM DESCRIPTION",  "QTY",          "DEPT",
                                       "Request Date/Time", "Code",         "REQUESTED BY",
                                       "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME",
                                       "RESULT BY",         "Remarks"};
  ui::FlexGrid& grid = *chart.RequestStatus().mshflexProcessed[index];
  const db::Recordset rs = shownRequests(chart, kind);
  const int count = rs.RecordCount();
  if (count == 0) {
    grid.setFormatString(
        QStringLiteral(" |<ITEM DESCRIPTION                                     |QTY|DEPT|<DATE/TIME  "
                       "                   |<Code"));
    grid.setEnabled(false);
    return;
  }
  {
    const ui::NoRedraw noRedraw(&grid);
    for (int r = 0; r < count; ++r) {
      chart.ShowProgress(int((r + 1) * 100.0 / count));
      int row = 1;
      if (!grid.TextMatrix(1, 1).isEmpty()) {
        row = grid.Rows();
        grid.setRows(row + 1);
      }
      for (int c = 0; c < int(std::size(fields)); ++c)
        grid.setTextMatrix(row, c + 1, rs.at(r, QLatin1String(fields[c])).toString());
    }
  }
  grid.setEnabled(true);
}

void loadAssessments(frmFinal& chart) {
  RequestStatusPage& status = chart.RequestStatus();
  ui::FlexGrid& list = *status.MSHFlexList;
  list.Clear();
  list.setRows(2);
  list.setCols(12);
  db::Recordset shown = GetClinicalAssessmentStatus(chart.AdmissionNumber());
  const int amount = shown.fieldIndex(QStringLiteral("Amount"));
  for (int r = 0; amount >= 0 && r < shown.RecordCount(); ++r)
    shown.setValue(r, amount, db::Value(FormatMoney(shown.at(r, amount).toDouble())));
  const int date = shown.fieldIndex(QStringLiteral("Date"));
  for (int r = 0; date >= 0 && r < shown.RecordCount(); ++r)
    shown.setValue(r, date, db::Value(FormatStoredDateTime(shown.at(r, date))));
  list.bindRecordset(shown);
  const int widths[] = {1, 0, 0, 1000, 0, gIsShowAmount ? 3000 : 0, 0, 0, 2500, 1000, 0, 1000};
  for (int c = 0; c < int(std::size(widths)) && c < list.Cols(); ++c) list.setColWidth(c, widths[c]);
  list.fitColumns();
  if (list.Rows() <= 1) {
    status.txtMessage->show();
  } else {
    status.txtMessage->hide();
    list.setRow(1);
  }
}

void notify(const QString& text) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("Notification"));
}

// The re-validation in cancellation mode until a user is accepted, or
// until the nurse gives up; then the request is revoked in a transaction
// of its own. True when it was.
bool revokeAfterValidation(const QString& requestNum, const QString& description) {
  for (;;) {
    auto& validation = ui::Forms::get<frmTransaction_UserValidation>();
    validation.setPostOrCancel(1);
    validation.showModal();
    if (!gValidatedUserID.isEmpty()) {
      GetServerDateTime();
      db::Transaction tx(sqlConnection());
      RevokeRequest(requestNum, gValidatedUserID, gValidationRemarks);
      tx.commit();
      return true;
    }
    if (ui::MessageBox::show(QStringLiteral("Request was not cancelled! ") + QStringLiteral("\r\n") +
                                 QStringLiteral("Are you sure you want to cancel ") + description + QStringLiteral("?"),
                             ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation")) != ui::Answer::Yes)
      return false;
  }
}

void cancelPending(frmFinal& chart) {
  const ui::FlexGrid& grid = *chart.RequestStatus().mshflexProcessed[kPending];
  const int row = grid.Row();
  if (row < 1) return;
  // The department's code as the log keeps it: letter case counts.
  if (Parameters().DisableLBCancellation() && grid.TextMatrix(row, kDeptColumn).trimmed() == QLatin1String("LB")) {
    notify(QStringLiteral("Sorry, cancellation of laboratory requests was disabled by your administrator.") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral("Please notify the laboratory department to do the cancellation instead."));
    return;
  }
  if (!HasUserRight(QLatin1String(codes::right::kCancelRequest))) {
    notify(QStringLiteral("Sorry, you don't have access right to Cancel Requested Exams."));
    return;
  }
  const QString requestNum = grid.TextMatrix(row, grid.Cols() - 1);
  const QString description = grid.TextMatrix(row, 1);
  if (!CheckRequestRevoked(requestNum) &&
      ui::MessageBox::show(QStringLiteral("Are you sure you want to cancel ") + description + QStringLiteral("?"),
                           ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation")) == ui::Answer::Yes)
    revokeAfterValidation(requestNum, description);
  Get_CanPenProc(chart);
}

}  // namespace

void Get_CanPenProc(frmFinal& chart) {
  RequestStatusPage& status = chart.RequestStatus();
  layOut(*status.mshflexProcessed[kRevoked], Layout::List);
  layOut(*status.mshflexProcessed[kPending], Layout::PendingInFull);
  layOut(*status.mshflexProcessed[kProcessed], Layout::List);
  loadPending(chart);
  loadList(chart, kRevoked, "1");
  loadList(chart, kProcessed, "3");
  loadAssessments(chart);
  // Each list shows its headings whole in the page's width where its
  // columns can give up width they do not need.
  for (int i = kRevoked; i <= kProcessed; ++i) {
    status.mshflexProcessed[i]->fitColumns();
    ui::fitColumnsInView(*status.mshflexProcessed[i]);
  }
}

void Reload_PendingRequests(frmFinal& chart) {
  RequestStatusPage& status = chart.RequestStatus();
  layOut(*status.mshflexProcessed[kPending], Layout::PendingAlone);
  loadPending(chart);
  status.mshflexProcessed[kPending]->fitColumns();
}

// The cancellation's own message for any error; a transaction begun is
// rolled back by its guard, and none is touched before it begins.
void mshflexProcessed_DblClick(frmFinal& chart, int index) {
  if (index != kPending) {
    Get_CanPenProc(chart);
    return;
  }
  try {
    cancelPending(chart);
  } catch (const std::exception& e) {
    ui::showErrorBox(QStringLiteral("Error while cancelling request. ") + ui::errorMessage(e), &e,
                     QStringLiteral("Warning"));
  }
}

bool CheckRequestRevoked(const QString& requestNum) {
  const db::Recordset rs = GetRequestStanding(requestNum);
  if (rs.empty()) return false;
  const QString station = rs.at(0, QStringLiteral("StationID")).toString().trimmed();
  if (station != gStationID.trimmed()) {
    if (gIsAllowRoomTransferWithPendingRequest) return false;
    notify(QStringLiteral("You can't revoked item(s)/exam(s) requested from station: ") + station);
    return true;
  }
  const QString status = rs.at(0, QStringLiteral("RecordStatus")).toString();
  if (status == QLatin1String("R")) {
    notify(QStringLiteral("Item(s)/exam(s) requested has been revoked By: ") +
           rs.at(0, QStringLiteral("RevokeBy")).toString() + QStringLiteral(" at ") +
           FormatStoredDateTime(rs.at(0, QStringLiteral("RevokeDate"))));
    return true;
  }
  if (status == QLatin1String("X")) {
    notify(QStringLiteral("Item(s)/exam(s) requested has been processed By: ") +
           rs.at(0, QStringLiteral("ProcessBy")).toString() + QStringLiteral(" at ") +
           FormatStoredDateTime(rs.at(0, QStringLiteral("ProcessDate"))));
    return true;
  }
  return false;
}

// The chart's own part (the clinical assessment, pharmacy and supplies
// buttons) ran before; with clinical assessments allowed without the
// admission's validation the catalogs keep the state they had.
void Set_CashBasisFlags(frmFinal& chart) {
  if (gIsAllowClinicalAssessmentWithoutValidation || !gPatientSearch) return;
  const clsAdmission& a = gPatientSearch->Admission();
  const struct {
    std::optional<bool> okey;
    QWidget* list;
    QPushButton* more;
  } departments[] = {{a.OkeyLab(), OrdersPage::of(chart).lstListLaboratory, OrdersPage::of(chart).cmdLabMore},
                     {a.OkeyXray(), OrdersPage::of(chart).lstListXray, OrdersPage::of(chart).cmdXrayMore},
                     {a.OkeyUltra(), OrdersPage::of(chart).lstListUltra, OrdersPage::of(chart).cmdUltraMore}};
  for (const auto& d : departments) {
    const bool onCashBasis = !d.okey.value_or(true);
    d.list->setEnabled(!onCashBasis);
    if (!onCashBasis) d.more->setEnabled(true);
  }
}

void ConnectRequestStatus(frmFinal& chart) {
  for (int i = kRevoked; i <= kProcessed; ++i)
    ui::connectGuarded(chart.RequestStatus().mshflexProcessed[i], &ui::FlexGrid::DblClick, &chart,
                       [&chart, i] { mshflexProcessed_DblClick(chart, i); });
}
