/*
 * A dialog in which a nurse types pharmacy or central supply requests row by row and sends the
 * complete rows in one database transaction. Everything that differs between the two kinds
 * (captions, column numbers, grid config, exempt slots, revenue code and messages) comes from
 * kind_. The constructor builds the widgets with an interim config. Form_Load replaces it with one
 * chosen from the current settings. A typed value goes from txtEntry through the EntryGrid to
 * txtEntry_Enter, which dispatches by column and calls MoveOn only when the value is accepted.
 * Save runs its account and row checks, then asks for a doctor and a revalidation before writing.
 */
#include "pharmacy/RequestEntryWindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "charges/EntryQuantity.h"
#include "charges/modPricingLookups.h"
#include "chart/frmFinal.h"
#include "components/clsDrug.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "orders/OrderGlobals.h"
#include "patients/modPatientStatus.h"
#include "pharmacy/PharmacyEntryGrid.h"
#include "pharmacy/RequestForm.h"
#include "pharmacy/modPharmacyQueries.h"
#include "requests/frmRequestingDoctor.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/Twips.h"

namespace {

// All three sizes are in twips and are converted with ui::twipsToPixels.
constexpr int kGridHeight = 3600;  // twips
constexpr int kButtonWidth = 1035;
constexpr int kButtonHeight = 435;

// A row's cells as they were, put back when its lookup fails on the way
// (a database error), so that the row never stays half-filled.
class RowSnapshot {
 public:
  // Copies every column of the row, hidden ones included, so restore() also resets the lookup's
  // values.
  RowSnapshot(ui::FlexGrid& grid, int row) : grid_(grid), row_(row) {
    for (int c = 0; c < grid.Cols(); ++c) cells_.push_back(grid.TextMatrix(row, c));
  }
  void restore() {
    // If the grid has shrunk below the saved row, nothing is written back.
    if (row_ >= grid_.Rows()) return;
    for (int c = 0; c < int(cells_.size()); ++c) grid_.setTextMatrix(row_, c, cells_[size_t(c)]);
  }

 private:
  ui::FlexGrid& grid_;
  const int row_;
  std::vector<QString> cells_;
};

}  // namespace

void notifyNurse(const QString& text, ui::Icon icon) {
  // An OK-only box titled "Notification".
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

RequestEntryWindow::RequestEntryWindow(RequestWindowKind kind, QWidget* parent)
    : ui::Form(parent), kind_(std::move(kind)) {
  setObjectName(kind_.objectName);
  setCaption(kind_.caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  // Key preview lets Form_KeyDown and Form_KeyPress see keys before the focused control does.
  setKeyPreview(true);

  Label1 = ui::make<QLabel>(this, QStringLiteral("Label1"), kind_.note);
  Label1->setWordWrap(true);
  Image1 = ui::make<QLabel>(this, QStringLiteral("Image1"));
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

  auto* gridFrame = new QWidget(this);
  mshflexEntry = ui::make<ui::FlexGrid>(gridFrame, QStringLiteral("mshflexEntry"));
  txtEntry = ui::make<QLineEdit>(gridFrame, QStringLiteral("txtEntry"));
  txtEntry->setFrame(false);
  // Hidden until the grid opens it over a cell.
  txtEntry->hide();
  auto* gridLayout = new QVBoxLayout(gridFrame);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->addWidget(mshflexEntry);

  lblMessage = ui::make<QLabel>(this, QStringLiteral("lblMessage"));
  lblMessage->setWordWrap(true);
  lblMessage->setMinimumHeight(2 * lblMessage->fontMetrics().lineSpacing());

  const char* const captions[] = {"&Save", "&Close", "&Delete"};
  // captions has three entries and is indexed by i, so cmdMedOption must not hold more than three
  // buttons.
  for (int i = 0; i < int(cmdMedOption.size()); ++i) {
    cmdMedOption[size_t(i)] =
        ui::makeElement<QPushButton>(this, QStringLiteral("cmdMedOption"), i, QString::fromLatin1(captions[i]));
    cmdMedOption[size_t(i)]->setFixedSize(ui::twipsToPixels(kButtonWidth), ui::twipsToPixels(kButtonHeight));
    cmdMedOption[size_t(i)]->setAutoDefault(false);
    // i is captured by value, so each button reaches cmdMedOption_Click with its own index.
    ui::connectGuarded(cmdMedOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdMedOption_Click(i); });
  }
  setCancelButton(cmdMedOption[kClose]);

  auto* top = new QHBoxLayout;
  top->addWidget(Image1, 0, Qt::AlignTop);
  top->addWidget(Label1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblMessage, 1);
  // Left to right: Save, Close, Delete.
  for (const int i : {kSave, kClose, kDelete}) bottom->addWidget(cmdMedOption[size_t(i)], 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(gridFrame);
  layout->addLayout(bottom);

  // kind_.grid(true, false) is the interim config: amount shown and no bypass. Form_Load replaces
  // it.
  entry = new ui::EntryGrid(*mshflexEntry, *txtEntry, *lblMessage, kind_.grid(true, false));
  entry->setEnterHandler([this](int col, const QString& text) { txtEntry_Enter(col, text); });
  ui::connectGuarded(txtEntry, &QLineEdit::textChanged, this, [this] { txtEntry_Change(); });
}

clsDrugItem& RequestDrug() {
  // Throws when gDrug is null, so callers get an exception instead of a null dereference.
  if (!gDrug) throw std::runtime_error("The drug object is not available.");
  return gDrug->Drug;
}

// The nurse types at once, on opening and back from a picker or notice.
void RequestEntryWindow::Form_Activate() {
  if (txtEntry->isVisible()) txtEntry->setFocus();
}

void RequestEntryWindow::Form_Load() {
  // Reread on each load.
  switch89_ = GetInventorySwitch89();
  companyPrice_ = 0;
  cmdMedOption[kSave]->setText(gPrintPHCSRequest ? QStringLiteral("Save/&Print") : QStringLiteral("&Save"));
  // The settings as they stand now, the amount's column among them.
  LoadSettings();

  // The bypass cannot change while the window is open: the grid's rules
  // for STAT are chosen once.
  const bool showAmount = gIsShowAmount && !Parameters().HideCSPHRequestAmt();
  // The whole config is replaced here, so deleteKey has to be set again after this line.
  entry->config() = kind_.grid(showAmount, gStatBypass);
  entry->config().deleteKey = [this](int) { DeleteRow(); };
  // Clears every slot of the new config before the kind fills its own, so no slot from the interim
  // config remains.
  for (int slot = 0; slot < entry->config().exemptSlots; ++slot) entry->setExemptSlot(slot, 0);
  kind_.exemptSlots(*entry, gStatBypass);
  entry->FormatEntryGrid();
  // The designed widths, widened where a heading would be cut.
  mshflexEntry->fitColumns(kCode, kind_.col.remarks);
  mshflexEntry->fitColumns(kind_.col.stat, kind_.col.stat);

  // The grid's fixed width is the sum of its column widths plus two frame widths and 24 extra
  // pixels.
  int width = 2 * mshflexEntry->frameWidth() + 24;
  for (int c = 0; c < mshflexEntry->Cols(); ++c) width += mshflexEntry->columnWidth(c);
  mshflexEntry->setFixedSize(width, ui::twipsToPixels(kGridHeight));
  lblMessage->setText(kind_.loadHint);
}

// The supervisor a STAT bypass signed in admitted this window's requests
// alone: no later save may write notes in the supervisor's name.
void RequestEntryWindow::Form_Unload(bool&) {
  // Only under a bypass, when gSupervisorID holds the supervisor who admitted this window's
  // requests.
  if (gStatBypass) gSupervisorID.clear();
}

void RequestEntryWindow::Form_KeyDown(QWidget*, int& keyCode, Qt::KeyboardModifiers) {
  // The editor and the grid take their own F3 (the grid's deleteKey).
  if (keyCode != Qt::Key_F3) return;
  // Zeroing keyCode stops F3 from going on to the focused control.
  keyCode = 0;
  ui::guarded([this] { DeleteRow(); });
}

void RequestEntryWindow::Form_KeyPress(QWidget*, int& keyAscii) {
  // An apostrophe is swallowed wherever it is typed in the window.
  if (keyAscii == '\'') keyAscii = 0;
}

frmFinal& RequestEntryWindow::chart() const {
  frmFinal* chart = ui::Forms::find<frmFinal>();
  // Throws when no frmFinal is open, so Save stops at its first line before any check.
  if (!chart) throw std::runtime_error("The patient's chart is not open.");
  return *chart;
}

QString RequestEntryWindow::admission() const {
  return chart().AdmissionNumber();
}

QString RequestEntryWindow::cell(int col) const {
  // Reads from the grid's current row.
  return mshflexEntry->TextMatrix(mshflexEntry->Row(), col);
}

void RequestEntryWindow::setCell(int col, const QString& text) {
  mshflexEntry->setTextMatrix(mshflexEntry->Row(), col, text);
}

void RequestEntryWindow::ClearEntryRow() {
  txtEntry->clear();
  const int row = mshflexEntry->Row();
  // A row that is not the last is removed, provided more than one row exists. Otherwise its cells
  // from column 1 on are blanked and column 0, the number, is kept. With rows 1 to 3, a refused
  // row 2 is removed, while a refused row 3 is only blanked.
  if (row != entry->LastRow() && entry->LastRow() > 1) {
    // Dropping a refused row is no deletion: the counter stays.
    const int counter = entry->RowCounter();
    entry->RemoveRow(row);
    entry->setRowCounter(counter);
  } else {
    for (int c = 1; c < mshflexEntry->Cols(); ++c) mshflexEntry->setTextMatrix(row, c, QString());
  }
  const int last = entry->LastRow();
  // If the cursor already sits on the last row's CODE cell, moving there would not reopen the
  // editor, so EnterCell is called instead.
  if (mshflexEntry->Row() == last && mshflexEntry->Col() == kCode)
    entry->EnterCell();
  else
    mshflexEntry->setCurrentCell(last, kCode);
}

void RequestEntryWindow::txtEntry_Change() {
  const int col = mshflexEntry->Col();
  // Shows the column's hint while typing. A column with no hint leaves the message as it was.
  if (col >= 0 && col < entry->config().columns.size() && !entry->config().columns[col].hint.isEmpty())
    lblMessage->setText(entry->config().columns[col].hint);
}

void RequestEntryWindow::txtEntry_Enter(int col, const QString& text) {
  if (col == kCode) {
    // A lookup that fails on the way leaves the row as it was.
    RowSnapshot before(*mshflexEntry, mshflexEntry->Row());
    try {
      // When EnterItem returns false, MoveOn is skipped and the row stays as EnterItem left it.
      if (!EnterItem(text)) return;
    } catch (const std::exception& e) {
      before.restore();
      ItemLookupFailed(e);
      return;
    } catch (...) {
      // Exceptions that are not std::exception also put the row back before they propagate.
      before.restore();
      throw;
    }
  } else if (col == kind_.col.remarks) {
    setCell(col, text);
  } else if (col == kind_.col.quantity) {
    if (!EnterQuantity(text)) return;
  } else if (col == kind_.col.stat) {
    if (!EnterStat(text)) return;
  } else if (!EnterColumn(col, text)) {
    return;
  }
  entry->MoveOn();
}

bool RequestEntryWindow::EnterColumn(int, const QString&) {
  return true;
}

void RequestEntryWindow::BackTo(int col) {
  txtEntry->clear();
  txtEntry->hide();
  const int row = mshflexEntry->Row();
  // Same reasoning as ClearEntryRow: staying on the same cell needs EnterCell to reopen the
  // editor.
  if (mshflexEntry->Col() == col)
    entry->EnterCell();
  else
    mshflexEntry->setCurrentCell(row, col);
}

bool RequestEntryWindow::EnterQuantity(const QString& text) {
  // A non-empty refusal text means the quantity is refused. The message is shown and the editor
  // returns to QUANTITY.
  if (const QString refusal = WholeQuantityRefusal(text); !refusal.isEmpty()) {
    notifyNurse(refusal, ui::Icon::Information);
    BackTo(kind_.col.quantity);
    return false;
  }
  const double quantity = LeadingNumber(text);
  // Stock is checked only under this setting, and only when RowStock returns a value.
  if (gAllowZeroOnHand) {
    QString name;
    const std::optional<double> stock = RowStock(mshflexEntry->Row(), name);
    // Example: quantity 12 with stock 10 shows "Remaining stock is: 10", clears the quantity and
    // reopens it.
    if (stock && quantity > *stock) {
      notifyNurse(
          QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") + PlainNumber(*stock),
          ui::Icon::Information);
      setCell(kind_.col.quantity, QString());
      BackTo(kind_.col.quantity);
      return false;
    }
  }
  setCell(kind_.col.quantity, text);
  // The amount is computed from the stored cell texts: "3" times a unit price of "12.5" gives
  // 37.5, stored as "37.5".
  setCell(kind_.col.amount, PlainNumber(RoundCentavos(LeadingNumber(cell(kind_.col.quantity)) *
                                                      LeadingNumber(cell(kind_.col.unitPrice)))));
  return true;
}

bool RequestEntryWindow::EnterStat(const QString& text) {
  const QString answer = text.trimmed().toUpper();
  if (answer == QLatin1String("Y") || answer == QLatin1String("N")) {
    // "y" and " N " are accepted, but the text is stored as typed, not normalized.
    setCell(kind_.col.stat, text);
    return true;
  }
  notifyNurse(kind_.invalidStat, ui::Icon::Information);
  // On a refusal the cell gets the default, "Y" under the bypass and "N" otherwise. Returning
  // false keeps the editor on STAT.
  setCell(kind_.col.stat, defaultStat());
  return false;
}

void RequestEntryWindow::cmdMedOption_Click(int index) {
  switch (index) {
    case kSave:
      Save();
      return;
    case kClose:
      CloseWindow();
      return;
    case kDelete:
      DeleteRow();
      return;
  }
}

void RequestEntryWindow::Save() {
  frmFinal& chartWindow = chart();
  const ChartHeader header = chartWindow.Header();
  const QString idNum = chartWindow.AdmissionNumber();
  if (IsAccountClosed()) return;
  // The clearance check uses this kind's revenue department.
  if (GetDepartmentClearDate(idNum, kind_.revenue)) {
    notifyNurse(QStringLiteral("Patient is already cleared by (") + kind_.clearedBy + QStringLiteral("). ") +
                    QStringLiteral("If you have requests to make, notify the Billing staff") +
                    QStringLiteral(" immediately for further instructions."),
                ui::Icon::Information);
    return;
  }
  // The discharge-notice check runs only when this setting is on.
  if (gNoRequestingAfterFinalNotice && HasDischargeNotice(idNum)) {
    notifyNurse(
        QStringLiteral("Final discharge order was already sent for ") + header.patientName + QStringLiteral("."),
        ui::Icon::Critical);
    return;
  }
  const ui::FlexGrid& grid = *mshflexEntry;
  // Only row 1's description decides whether anything was entered.
  if (grid.TextMatrix(1, kind_.col.description).isEmpty()) {
    notifyNurse(kind_.nothingToRequest, ui::Icon::Information);
    return;
  }
  // The first row that fails either check stops the save, with its description in the message.
  for (int r = 1; r <= entry->LastRow(); ++r) {
    const QString description = grid.TextMatrix(r, kind_.col.description);
    if (kind_.dosageRequired && grid.TextMatrix(r, kind_.col.dosage).trimmed().isEmpty() &&
        !description.trimmed().isEmpty()) {
      notifyNurse(QStringLiteral("Please provide dosage for ") + description + QStringLiteral("."),
                  ui::Icon::Information);
      return;
    }
    if (!description.isEmpty() && grid.TextMatrix(r, kind_.col.quantity).isEmpty()) {
      notifyNurse(QStringLiteral("Please enter quantity to request for ") + description + QStringLiteral("."),
                  ui::Icon::Information);
      txtEntry->hide();
      txtEntry->clear();
      return;
    }
  }

  // A described row that is not complete (no amount) is named, never
  // dropped behind the nurse's back: Yes sends the complete ones and keeps
  // the others in the window.
  std::vector<int> complete;
  QStringList incomplete;
  for (int r = 1; r <= entry->LastRow(); ++r) {
    // Example: rows 1 to 3 where row 2 has no amount give complete {1, 3} and name row 2. A row
    // that has no description and is not complete is skipped without a message.
    if (CompleteRow(r))
      complete.push_back(r);
    else if (!grid.TextMatrix(r, kind_.col.description).trimmed().isEmpty())
      incomplete << grid.TextMatrix(r, kind_.col.description).trimmed();
  }
  if (complete.empty()) {
    notifyNurse(QStringLiteral("No request is complete. Please check the amount of ") +
                    incomplete.join(QStringLiteral(", ")) + QStringLiteral("."),
                ui::Icon::Information);
    return;
  }
  // The confirmation is asked only when at least one row is incomplete. Any answer other than Yes
  // cancels.
  if (!incomplete.isEmpty() &&
      ui::MessageBox::show(QStringLiteral("These requests are incomplete and will not be sent: ") +
                               incomplete.join(QStringLiteral(", ")) + QStringLiteral(".") + QStringLiteral("\r\n") +
                               QStringLiteral("Do you want to send the complete requests?"),
                           ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;

  // The doctor's answer is not enforced: without one the requests go out
  // with no doctor.
  const RequestingDoctor doctor = frmRequestingDoctor::ask();
  // A refused validation cancels the save. The validated user is read right after, before anything
  // else can change it.
  if (!frmTransaction_UserValidation::askUntilAccepted(kind_.revalidationQuestion, ui::Icon::Information)) return;
  const QString userId = gValidatedUserID;
  const QString userName = gValidatedUserName;

  try {
    // Called before gServerTime is copied into the batch.
    GetServerDateTime();
    PharmacyRequestBatch batch;
    batch.revenue = kind_.revenue;
    batch.hospNum = chartWindow.HospitalNumber();
    batch.idNum = idNum;
    // The chart patient's own type: gPatientType may be another patient's,
    // left by a lookup elsewhere.
    batch.patientType = idNum.trimmed().endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
    batch.stationId = gStationID;
    batch.userId = userId;
    batch.doctorCode = doctor.code;
    batch.doctorName = doctor.name;
    batch.serverTime = gServerTime;
    if (gStatBypass) batch.bypassSupervisor = gSupervisorID;
    batch.validationRemarks = gValidationRemarks;
    for (int r : complete)
      batch.rows.push_back({grid.TextMatrix(r, kCode), grid.TextMatrix(r, kind_.col.description),
                            grid.TextMatrix(r, kind_.col.dosage), grid.TextMatrix(r, kind_.col.quantity),
                            grid.TextMatrix(r, kind_.col.amount), grid.TextMatrix(r, kind_.col.remarks),
                            kind_.col.generic < 0 ? QStringLiteral("0") : grid.TextMatrix(r, kind_.col.generic),
                            grid.TextMatrix(r, kind_.col.stat)});
    db::Connection& conn = sqlConnection();
    // commit() runs only after SendPharmacyRequests returns. Any exception skips it and reaches
    // the error box below.
    db::Transaction tx(conn);
    SendPharmacyRequests(conn, batch);
    tx.commit();
  } catch (const std::exception& e) {
    ui::showErrorBox(kind_.saveError + ui::errorMessage(e), &e,
                     kind_.saveErrorTitle.isEmpty() ? QGuiApplication::applicationDisplayName() : kind_.saveErrorTitle,
                     kind_.saveErrorIcon);
    return;
  }

  // Printing happens only after the commit succeeded.
  if (gPrintPHCSRequest) PrintForm(userId, userName);
  if (incomplete.isEmpty()) {
    Unload();
    return;
  }
  // The rows sent leave the grid; the incomplete ones stay for the nurse.
  for (auto it = complete.rbegin(); it != complete.rend(); ++it) entry->RemoveRow(*it);
  entry->RenumberRows();
  // After renumbering, the counter equals the number of remaining rows.
  entry->setRowCounter(entry->LastRow());
  mshflexEntry->setCurrentCell(1, kCode);
  entry->EnterCell();
}

void RequestEntryWindow::CloseWindow() {
  // Only row 1's description decides whether to ask before closing.
  if (!mshflexEntry->TextMatrix(1, kind_.col.description).isEmpty() &&
      ui::MessageBox::show(QStringLiteral("You will lose entered requests. Do you want to close the window?"),
                           ui::Buttons::YesNo, ui::Icon::Exclamation,
                           QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  Unload();
}

void RequestEntryWindow::DeleteRow() {
  const int row = mshflexEntry->Row();
  // Row 0 is the heading and is never deleted.
  if (row < 1) return;
  if (!RowHasEntries(row)) {
    notifyNurse(QStringLiteral("Row cannot be deleted because there are no entries yet."), ui::Icon::Information);
    return;
  }
  if (ui::MessageBox::question(QStringLiteral("Are you sure to delete ") +
                                   mshflexEntry->TextMatrix(row, kind_.col.description) + QStringLiteral("?"),
                               ui::Buttons::YesNo, QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  const int counter = entry->RowCounter();
  entry->RemoveOrBlankRow(row);
  entry->RenumberRows();
  // Unlike ClearEntryRow, a real deletion lowers the counter by one.
  entry->setRowCounter(counter - 1);
}

// ---- Row operations -------------------------------------------------------

bool RequestEntryWindow::CompleteRow(int row) const {
  return entry->CompleteRow(row);
}

void RequestEntryWindow::AddRow(int row) {
  entry->AddRow(row);
}

bool RequestEntryWindow::RowHasEntries(int row) const {
  return entry->RowHasEntries(row);
}

QString RequestEntryWindow::defaultStat() const {
  return gStatBypass ? QStringLiteral("Y") : QStringLiteral("N");
}

bool RequestEntryWindow::IsCompanyAccount(const QString& idNum) {
  const db::Recordset rs = GetPatientAccountRow(idNum);
  if (rs.empty()) return false;
  // A company account is one whose AccountNum differs from its HospNum. The two are compared as
  // exact text, untrimmed. No row gives false.
  return rs.firstValue(QStringLiteral("AccountNum")).toString() != rs.firstValue(QStringLiteral("HospNum")).toString();
}

void RequestEntryWindow::PrintForm(const QString& userId, const QString& userName) {
  PrintRequestForm(chart().Header(), {kind_.revenue, userId, userName, false, QString()}, kind_.formCaption);
}
