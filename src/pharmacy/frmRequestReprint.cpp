/*
 * Lists the open chart patient's request transactions for one revenue, shows the items of the
 * selected transaction, and reprints that transaction's form. setRevenueID stores the revenue,
 * shows or hides the frequency column, and loads the transaction list. Moving the current cell in
 * that list calls LoadRequestItems, which reads the hidden request number and fills the item list.
 * The reprint requires a current item row, then user validation, then a print, and finally reloads
 * the transactions. Every load and the print reach the patient through chart(), which throws when
 * no frmFinal is open.
 */
#include "pharmacy/frmRequestReprint.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "chart/frmFinal.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "pharmacy/RequestForm.h"
#include "pharmacy/modPharmacyQueries.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace {

// Every shown column as wide as its heading and texts, the window grown to
// show them.
void fitList(ui::FlexGrid& grid) {
  grid.fitColumns();
  ui::fitGridToColumns(grid);
}

// The procedure's rows into the list from column 1, under the list's own
// headers; the date and time as the ward reads them.
void fillList(ui::FlexGrid& grid, const db::Recordset& rs, int dateField) {
  // Row 0 holds the headers, so there is one row per record plus one: with 3 records the items
  // land in rows 1 to 3.
  grid.setRows(rs.RecordCount() + 1);
  for (int r = 0; r < rs.RecordCount(); ++r) {
    // Column 0 takes a running 1-based number, not a field.
    grid.setTextMatrix(r + 1, 0, QString::number(r + 1));
    // Field f goes to column f + 1. Fields beyond the grid's last column are dropped. A dateField
    // of -1 formats no field.
    for (int f = 0; f < rs.FieldCount() && f + 1 < grid.Cols(); ++f)
      grid.setTextMatrix(
          r + 1, f + 1,
          f == dateField ? FormatVb(rs.at(r, f).toDateTime(), u"mm/dd/yyyy hh:mm:ss AM/PM") : rs.at(r, f).toString());
  }
}

}  // namespace

frmRequestReprint::frmRequestReprint(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmRequestReprint"));
  setCaption(QStringLiteral("REQUEST FORM REPRINTING"));
  fraTransactions = ui::make<QGroupBox>(this, QStringLiteral("fraTransactions"),
                                        QStringLiteral("List of Requests (per transaction)"));
  mshPerTransaction = ui::make<ui::FlexGrid>(fraTransactions, QStringLiteral("mshPerTransaction"));
  fraDetailed = ui::make<QGroupBox>(this, QStringLiteral("fraDetailed"), QStringLiteral("Detailed list"));
  mshDetailed = ui::make<ui::FlexGrid>(fraDetailed, QStringLiteral("mshDetailed"));
  cmdPrint = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Reprint"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

  (new QVBoxLayout(fraTransactions))->addWidget(mshPerTransaction);
  (new QVBoxLayout(fraDetailed))->addWidget(mshDetailed);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdPrint);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraTransactions);
  layout->addWidget(fraDetailed);
  layout->addLayout(buttons);
  setCancelButton(cmdClose);
  setMinimumWidth(360);  // the caption whole in the title bar
  // Both lists get their headings and widths before any data arrives.
  LayOutLists();

  // A transaction chosen by the pointer or the arrow keys shows its items.
  ui::connectGuarded(mshPerTransaction, &ui::FlexGrid::RowColChange, this, [this] { LoadRequestItems(); });
  ui::connectGuarded(cmdPrint, &QPushButton::clicked, this, &frmRequestReprint::cmdPrint_Click);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmRequestReprint::LayOutLists() {
  mshPerTransaction->setFormatString(
      QStringLiteral("<# |<Date/Time Requested |<Requesting Nurse    |<No. of Items  |Request No."));
  // The header plus one empty row. A blank request number in that row keeps LoadRequestItems from
  // querying.
  mshPerTransaction->setRows(2);
  // A width of 0 hides the number column and the request-number column, which LoadRequestItems
  // still reads.
  const int transactionWidths[] = {0, 4000, 4000, 1200, 0};
  for (int c = 0; c < 5; ++c) mshPerTransaction->setColWidth(c, transactionWidths[c]);
  mshDetailed->setFormatString(QStringLiteral("<# |<Code |<Description    |<Frequency   |<Quantity  |<Remarks"));
  mshDetailed->setRows(2);
  const int itemWidths[] = {0, 1000, 5000, 1300, 1500, 2000};
  for (int c = 0; c < 6; ++c) mshDetailed->setColWidth(c, itemWidths[c]);
  fitList(*mshPerTransaction);
  fitList(*mshDetailed);
}

void frmRequestReprint::setRevenueID(const QString& revenue) {
  revenue_ = revenue;
  // Only "CS" hides the frequency column. Any other revenue restores 1300, so a window reused for
  // another department shows it again.
  mshDetailed->setColWidth(kFrequency, revenue == QLatin1String("CS") ? 0 : 1300);
  fitList(*mshDetailed);
  // The load uses revenue_, so it must follow the assignment above; the RevenueID property writes
  // through here as well.
  LoadRequestTransactions();
}

frmFinal& frmRequestReprint::chart() const {
  frmFinal* chart = ui::Forms::find<frmFinal>();
  if (!chart) throw std::runtime_error("The patient's chart is not open.");
  return *chart;
}

void frmRequestReprint::LoadRequestTransactions() {
  // dateField 0: the first field is formatted as a date and time, into the "Date/Time Requested"
  // column.
  const db::Recordset rs = GetRequestTransactions(revenue_, chart().AdmissionNumber());
  // No transaction: the list keeps what it showed.
  if (rs.RecordCount() > 0) fillList(*mshPerTransaction, rs, 0);
}

void frmRequestReprint::LoadRequestItems() {
  const int row = mshPerTransaction->Row();
  // Row 0 is the header row, and rows past the end hold nothing to read.
  if (row < 1 || row >= mshPerTransaction->Rows()) return;
  const QString requestNum = mshPerTransaction->TextMatrix(row, kRequestNum);
  if (requestNum.trimmed().isEmpty()) return;
  try {
    // Zero items leaves the item list as it was.
    const db::Recordset rs = GetRequestItems(revenue_, chart().AdmissionNumber(), requestNum);
    if (rs.RecordCount() > 0) {
      // No field here is formatted as a date.
      fillList(*mshDetailed, rs, -1);
      // The first item is current, as a bound list has it.
      mshDetailed->setCurrentCell(1, kCode);
    }
  } catch (const std::exception& e) {
    // The item list stays as it was; the failure goes to the log.
    ui::logErrorLine(ui::errorMessage(e), &e);
  }
}

void frmRequestReprint::cmdPrint_Click() {
  const int row = mshDetailed->Row();
  // The reprint requires a current row with a code in the item list, not merely a transaction row.
  if (row < 1 || row >= mshDetailed->Rows() || mshDetailed->TextMatrix(row, kCode).isEmpty()) {
    ui::MessageBox::show(QStringLiteral("Please select request transaction to reprint."), ui::Buttons::OKOnly,
                         ui::Icon::Information, QStringLiteral("Notification"));
    return;
  }
  // A refused or cancelled validation returns with nothing printed. The validated user's ID and
  // name are read from globals in ReprintRequestForm.
  if (!frmTransaction_UserValidation::ask()) return;
  ReprintRequestForm();
  // The transaction list is reloaded after printing.
  LoadRequestTransactions();
}

void frmRequestReprint::ReprintRequestForm() {
  const int row = mshPerTransaction->Row();
  // The request number comes from the transaction list's current row, or is empty when that row is
  // out of range.
  const QString requestNum =
      row >= 1 && row < mshPerTransaction->Rows() ? mshPerTransaction->TextMatrix(row, kRequestNum) : QString();
  // Only "PH" gets the pharmacy title; any other revenue prints the central-supplies title.
  const bool pharmacy = revenue_ == QLatin1String("PH");
  PrintRequestForm(
      chart().Header(), {revenue_, gValidatedUserID, gValidatedUserName, true, requestNum},
      pharmacy ? QStringLiteral("PHARMACY REQUEST FORM") : QStringLiteral("CENTRAL SUPPLIES REQUEST FORM"));
}
