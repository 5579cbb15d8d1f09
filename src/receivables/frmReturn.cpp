/*
 * Posts the medicines or supplies a patient gives back, either straight away as a credit memo or,
 * when the parameter says so, as return requests sent to the pharmacy. Form_Load fills the header
 * from the patient component for patientId_, and ReturnEntry runs the editor over flexMSEntry. A
 * pick (cmdEntry_Click) fills a line's slip, code, description, stock, price, issued quantity and
 * unit amount, and Commit checks the returned quantity and sets the amount. Post/Send copies the
 * complete lines into the hidden mshflexReturnDrugs, and PostCreditMemos writes them all in one
 * transaction under one credit memo number. Form_Load then runs again so the window starts anew.
 */
#include "receivables/frmReturn.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "chart/ChartDoors.h"
#include "components/Patient.h"
#include "components/clsDrug.h"
#include "components/clsIssuedMedicines.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/TypedNumber.h"
#include "core/clsParameters.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/orders/RequestArguments.h"
#include "orders/modOrderQueries.h"
#include "receivables/ReturnEntry.h"
#include "receivables/ReturnFormats.h"
#include "receivables/modCreditMemo.h"
#include "receivables/modReturnQueries.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace {

using Col = ReturnEntry::Column;

// Caption (Label1 index) of each header value label, in the value labels'
// order. The header holds no control to take an access key, so no caption
// has one.
const struct {
  // The caption's text; no caption carries an access key.
  const char* caption;
  // The Label1 element index the caption is made with. It is not the value label's index: the
  // table is indexed by the value label's enum, so its entries must follow that enum's order, the
  // same order as the values array in Form_Load.
  int captionIndex;
} kPatInfoCaptions[frmReturn::kPatInfoCount] = {
    {"Hospital No.", 1}, {"Station", 2},       {"Name", 3}, {"Doctor", 5}, {"Room No.", 4},
    {"Credit Memo", 6},  {"Total Charges", 7}, {"Age", 10}, {"Sex", 12},   {"Admission No.", 0}};
// Layout order of the caption/value pairs, two pairs to a grid row: Admission No. and Hospital No.
// on the first row, Credit Memo and Total Charges on the fifth and last.
const int kHeaderOrder[] = {frmReturn::kAdmissionNo, frmReturn::kHospitalNo, frmReturn::kStation, frmReturn::kName,
                            frmReturn::kDoctor,      frmReturn::kRoomNo,     frmReturn::kAge,     frmReturn::kSex,
                            frmReturn::kCreditMemo,  frmReturn::kTotal};

// Titles of the window's message boxes.
const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");

// Returns go to the pharmacy as requests instead of being posted.
bool sendsReturns() {
  return Parameters().NoDirectReturnSupplies();
}

// The number a cell's text starts with, as the posting reads it. Every quantity and amount test in
// this window goes through it, so any text after the number is ignored.
double value(const QString& text) {
  return LeadingNumber(text);
}

}  // namespace

// Builds the header, the entry grid with its editor, the hidden posting grid and the buttons, then
// wires every handler through ui::connectGuarded. No patient is read here.
frmReturn::frmReturn(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmReturn"));
  setCaption(QStringLiteral("Post Returned Medicines"));
  // Form_KeyDown below turns Escape into the close question.
  setKeyPreview(true);

  fraPatInfo = ui::make<QGroupBox>(this, QStringLiteral("fraPatInfo"), QStringLiteral("Patient Information"));
  auto* info = new QGridLayout(fraPatInfo);
  // Counts pairs: slot / 2 is the grid row, and slot % 2 picks the left pair (columns 0, 1) or the
  // right pair (columns 2, 3). For example Station, slot 2, lands on row 1, columns 0 and 1.
  int slot = 0;
  for (int i : kHeaderOrder) {
    auto* caption = ui::makeElement<QLabel>(fraPatInfo, QStringLiteral("Label1"), kPatInfoCaptions[i].captionIndex,
                                            QLatin1String(kPatInfoCaptions[i].caption));
    lblPatInfo[i] = ui::makeElement<QLabel>(fraPatInfo, QStringLiteral("lblPatInfo"), i);
    lblPatInfo[i]->setFrameShape(QFrame::Panel);
    lblPatInfo[i]->setFrameShadow(QFrame::Sunken);
    lblPatInfo[i]->setMinimumWidth(120);
    info->addWidget(caption, slot / 2, (slot % 2) * 2);
    info->addWidget(lblPatInfo[i], slot / 2, (slot % 2) * 2 + 1);
    ++slot;
  }
  // The value columns take the spare width.
  info->setColumnStretch(1, 1);
  info->setColumnStretch(3, 1);

  fraList = ui::make<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("&List of Requests"));
  flexMSEntry = ui::make<ui::FlexGrid>(fraList, QStringLiteral("flexMSEntry"));
  // Tab leaves the grid for the buttons instead of walking its cells; the tab order below starts
  // at the grid.
  flexMSEntry->setTabKeyNavigation(false);
  txtEntry = ui::make<QLineEdit>(fraList, QStringLiteral("txtEntry"));
  cmdEntry = ui::make<QToolButton>(fraList, QStringLiteral("cmdEntry"));
  cmdEntry->setText(QStringLiteral("..."));
  cmdEntry->setToolTip(QStringLiteral("List of issued items"));
  // A spinner of two stacked arrows; their clicks call entry_->spin with +1 or -1.
  UpDown = ui::make<QWidget>(fraList, QStringLiteral("UpDown"));
  auto* up = ui::make<QToolButton>(UpDown, QStringLiteral("UpDownUp"));
  up->setArrowType(Qt::UpArrow);
  auto* down = ui::make<QToolButton>(UpDown, QStringLiteral("UpDownDown"));
  down->setArrowType(Qt::DownArrow);
  auto* spin = new QVBoxLayout(UpDown);
  spin->setContentsMargins(0, 0, 0, 0);
  spin->setSpacing(0);
  spin->addWidget(up);
  spin->addWidget(down);
  // A click on an arrow leaves the focus where it is, so the editor stays active.
  for (QToolButton* b : {up, down}) b->setFocusPolicy(Qt::NoFocus);
  auto* list = new QVBoxLayout(fraList);
  list->addWidget(flexMSEntry);
  fraList->setFocusProxy(flexMSEntry);

  cmdPrintSave = ui::make<QPushButton>(this, QStringLiteral("cmdPrintSave"), QStringLiteral("&Post"));
  cmdClearRow = ui::make<QPushButton>(this, QStringLiteral("cmdClearRow"), QStringLiteral("&Delete Row"));
  cmdPosted = ui::make<QPushButton>(this, QStringLiteral("cmdPosted"), QStringLiteral("List of Posted Medicines"));
  cmdPosted->setToolTip(QStringLiteral("Posted Mediciines"));
  cmdRevoke = ui::make<QPushButton>(this, QStringLiteral("cmdRevoke"), QStringLiteral("&Pending Requests"));
  cmdRevoke->setToolTip(QStringLiteral("Posted Mediciines"));
  // Shown only when returns are sent as requests (Form_Load).
  cmdRevoke->hide();
  cmdClose = MakeCloseButton(this);

  // The posting grid stays out of sight.
  mshflexReturnDrugs = ui::make<ui::FlexGrid>(this, QStringLiteral("mshflexReturnDrugs"));
  // Hidden, and it never takes the focus either.
  mshflexReturnDrugs->setFocusPolicy(Qt::NoFocus);
  mshflexReturnDrugs->hide();

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {cmdPrintSave, cmdClearRow, cmdPosted, cmdRevoke}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraPatInfo);
  layout->addWidget(fraList, 1);
  layout->addLayout(buttons);
  resize(ui::largestClientSize(this).width(), 640);

  // Tab order: grid, Post/Send, Delete Row, posted list, pending requests, Close.
  setTabOrder(flexMSEntry, cmdPrintSave);
  setTabOrder(cmdPrintSave, cmdClearRow);
  setTabOrder(cmdClearRow, cmdPosted);
  setTabOrder(cmdPosted, cmdRevoke);
  setTabOrder(cmdRevoke, cmdClose);

  // ReturnEntry drives the editor over flexMSEntry: Enter asks for Commit, the "..." button asks
  // for the pick, Escape moves the focus to Close, and the editor's focus coming back refreshes
  // the buttons.
  entry_ = new ReturnEntry(*flexMSEntry, *txtEntry, *cmdEntry, *UpDown);
  ui::connectGuarded(entry_, &ReturnEntry::commitRequested, this, &frmReturn::Commit);
  ui::connectGuarded(entry_, &ReturnEntry::pickRequested, this, &frmReturn::cmdEntry_Click);
  ui::connectGuarded(entry_, &ReturnEntry::escapePressed, this, [this] { cmdClose->setFocus(); });
  ui::connectGuarded(entry_, &ReturnEntry::focusReturned, this, &frmReturn::updateButtons);
  ui::connectGuarded(flexMSEntry, &ui::FlexGrid::EnterCell, this, &frmReturn::flexMSEntry_EnterCell);
  ui::connectGuarded(flexMSEntry, &ui::FlexGrid::Click, this, [this] { entry_->OpenEditor(); });
  ui::connectGuarded(flexMSEntry->verticalScrollBar(), &QScrollBar::valueChanged, this, &frmReturn::flexMSEntry_Scroll);
  ui::connectGuarded(up, &QToolButton::clicked, this, [this] { entry_->spin(1); });
  ui::connectGuarded(down, &QToolButton::clicked, this, [this] { entry_->spin(-1); });
  ui::connectGuarded(cmdPrintSave, &QPushButton::clicked, this, &frmReturn::cmdPrintSave_Click);
  ui::connectGuarded(cmdClearRow, &QPushButton::clicked, this, &frmReturn::cmdClearRow_Click);
  ui::connectGuarded(cmdPosted, &QPushButton::clicked, this, &frmReturn::cmdPosted_Click);
  ui::connectGuarded(cmdRevoke, &QPushButton::clicked, this, &frmReturn::cmdRevoke_Click);
  // Whatever MakeCloseButton tied to the click is removed, so a click reaches only cmdClose_Click
  // with its question.
  disconnect(cmdClose, &QPushButton::clicked, nullptr, nullptr);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmReturn::cmdClose_Click);
}

// csrMode_ chooses supplies (true) or medicines (false), as Form_Load's captions show. revenue()
// and location() give that mode's revenue code and stock location, and every search and posting
// line uses them.
QString frmReturn::revenue() const {
  return csrMode_ ? QStringLiteral("CC") : QStringLiteral("PC");
}

QString frmReturn::location() const {
  return csrMode_ ? QStringLiteral("21") : QStringLiteral("20");
}

// Drops the leading space that every header value is written with.
QString frmReturn::label(int i) const {
  return lblPatInfo[size_t(i)]->text().trimmed();
}

// The opener sets the properties after the window is made; the loading
// runs when it is first shown.
void frmReturn::Form_Activate() {
  // Loads only on the first activation; later activations leave the lines as they are.
  if (loaded_) return;
  loaded_ = true;
  ui::guarded([this] { Form_Load(); });
}

// Runs on the first activation and again at the end of each Post/Send, so whatever it sets is the
// window's starting state.
void frmReturn::Form_Load() {
  // Cleared so the next Post/Send can post again.
  posted_ = false;
  done_ = false;
  const QString kind = csrMode_ ? QStringLiteral("Supplies") : QStringLiteral("Medicines");
  setCaption(QStringLiteral("Post Returned ") + kind);
  cmdPosted->setText(QStringLiteral("List of Posted ") + kind);
  entry_->Layout();
  // Stays disabled when no patient loads, and then nothing can be entered.
  flexMSEntry->setEnabled(false);
  LayoutReturnGrid();
  entry_->request(ReturnEntry::kFirstFocus);
  // LoadInfo fills the shared patient component, and the header copies its values at once.
  if (!patientId_.isEmpty() && gPatientInfo && gPatientInfo->LoadInfo(patientId_)) {
    const Patient& p = *gPatientInfo;
    // In the value labels' order. Credit Memo and Total Charges are left empty here and filled by
    // their own calls below.
    const QString values[kPatInfoCount] = {p.HospitalNumber, p.StationID + QStringLiteral(" - ") + p.Station,
                                           p.Patientname,    p.Doctor,
                                           p.RoomNumber,     QString(),
                                           QString(),        p.Age,
                                           p.Sex.left(1),    p.AdmissionNumber};
    for (int i = 0; i < kPatInfoCount; ++i)
      if (i != kCreditMemo && i != kTotal) lblPatInfo[size_t(i)]->setText(QLatin1Char(' ') + values[i]);
    // The current credit memo number. When it differs from what the label shows, the code columns
    // are blanked too (setCreditMemoLabel).
    setCreditMemoLabel(QLatin1Char(' ') + gDrug->Drug.Chargeslip.CurrentCreditMemo());
    flexMSEntry->setEnabled(true);
    flexMSEntry->setCurrentCell(1, Col::kCode);
    // Here the slips go as well, unlike a credit-memo change, which keeps them.
    entry_->blankRows(Col::kChargeSlip);
    txtEntry->clear();
  }
  RefreshTotal();
  // Both stay off until a line is complete or a row has content (updateButtons).
  cmdPrintSave->setEnabled(false);
  cmdClearRow->setEnabled(false);
  // Request mode: Post becomes Send and the pending-requests button appears.
  if (sendsReturns()) {
    cmdPrintSave->setText(QStringLiteral("&Send"));
    cmdRevoke->show();
  }
  if (flexMSEntry->isEnabled()) {
    flexMSEntry->setFocus();
    entry_->request(0);
    entry_->OpenEditor();
  }
}

// The hidden grid repeats the entry grid's first seven columns in the same order, because
// CopyRowsToReturnGrid copies by index and PostCreditMemos reads it with Col's names. It has two
// rows: the header and one empty line.
void frmReturn::LayoutReturnGrid() {
  mshflexReturnDrugs->Clear();
  mshflexReturnDrugs->setFormatString(
      QStringLiteral("<Charge Slip |<Code |<Product Description |<Qty. Issued |<Qty. Returned|<Stock#|<Amount "));
  mshflexReturnDrugs->setRows(2);
  const int widths[] = {1000, 600, 2000, 1000, 1000, 1000, 1000};
  for (int col = 0; col < 7; ++col) mshflexReturnDrugs->setColWidth(col, widths[col]);
}

// A line posts only with a positive returned quantity and amount and with both its slip and code.
// A picked line without a returned quantity fails here, and it is what Post/Send asks about.
bool frmReturn::CompleteRow(int row) const {
  const ui::FlexGrid& g = *flexMSEntry;
  return value(g.TextMatrix(row, Col::kQtyReturned)) > 0 && value(g.TextMatrix(row, Col::kAmount)) > 0 &&
         !g.TextMatrix(row, Col::kCode).trimmed().isEmpty() && !g.TextMatrix(row, Col::kChargeSlip).trimmed().isEmpty();
}

// Columns before kCode are not looked at.
bool frmReturn::EmptyRow(int row) const {
  for (int col = Col::kCode; col < Col::kColumns; ++col)
    if (!flexMSEntry->TextMatrix(row, col).trimmed().isEmpty()) return false;
  return true;
}

bool frmReturn::HasCompleteRows() const {
  // A grid not yet laid out has no lines.
  if (flexMSEntry->Rows() < ReturnEntry::kRows) return false;
  for (int row = 1; row <= ReturnEntry::kLastRow; ++row)
    if (CompleteRow(row)) return true;
  return false;
}

// Sums the amount of every line, complete or not. Amounts 12.5 and 7.25 show as " 19.75".
void frmReturn::RefreshTotal() {
  double total = 0;
  if (flexMSEntry->Rows() >= ReturnEntry::kRows)
    for (int row = 1; row <= ReturnEntry::kLastRow; ++row) total += value(flexMSEntry->TextMatrix(row, Col::kAmount));
  lblPatInfo[kTotal]->setText(QLatin1Char(' ') + QString::number(RoundCentavos(total), 'f', 2));
}

// Post/Send needs any complete line; Delete Row needs a current row with some content.
void frmReturn::updateButtons() {
  cmdPrintSave->setEnabled(HasCompleteRows());
  cmdClearRow->setEnabled(flexMSEntry->Row() >= 1 && !EmptyRow(flexMSEntry->Row()));
}

// Ignored while no patient is loaded. Otherwise the editor opens on the cell's own text.
void frmReturn::flexMSEntry_EnterCell() {
  if (!flexMSEntry->isEnabled()) return;
  txtEntry->setText(flexMSEntry->Text());
  entry_->OpenEditor();
  updateButtons();
}

// A changed credit-memo number starts the lines anew; the slips stay.
void frmReturn::setCreditMemoLabel(const QString& text) {
  // Callers pass the number with its leading space, as the label holds it.
  if (lblPatInfo[kCreditMemo]->text() == text) return;
  lblPatInfo[kCreditMemo]->setText(text);
  // Before the grid is laid out there are no rows to blank.
  if (flexMSEntry->Rows() < ReturnEntry::kRows) return;
  entry_->blankRows(Col::kCode);
  txtEntry->clear();
  cmdPrintSave->setEnabled(false);
  entry_->hideEditor();
}

// Returns 0 when not found. Slip and code are compared trimmed and case-insensitively, so the same
// code may stand on other lines under another slip.
int frmReturn::FindItemRow(const QString& chargeSlip, const QString& code) const {
  for (int row = 1; row <= ReturnEntry::kLastRow; ++row)
    if (flexMSEntry->TextMatrix(row, Col::kChargeSlip).trimmed().compare(chargeSlip.trimmed(), Qt::CaseInsensitive) ==
            0 &&
        flexMSEntry->TextMatrix(row, Col::kCode).trimmed().compare(code.trimmed(), Qt::CaseInsensitive) == 0)
      return row;
  return 0;
}

// The pick: from the list of what the admission may still give back, or
// the code already in the box when it was issued to the admission.
void frmReturn::cmdEntry_Click() {
  const int row = flexMSEntry->Row();
  if (row < 1) return;
  const QString idNum = patientId_.trimmed();
  // How much of the typed code was issued to the admission. Zero, as when nothing is typed, opens
  // the picker.
  const double q = gDrug->Drug.QuantityIssued(idNum, txtEntry->text().trimmed());
  QString slip;
  double issued = 0;
  if (q == 0) {
    if (!txtEntry->text().trimmed().isEmpty())
      ui::MessageBox::information(QStringLiteral("That medicine was not posted to the patient."), kNotification);
    const QString rowSlip = flexMSEntry->TextMatrix(row, Col::kChargeSlip).trimmed();
    // The picker is limited to the row's slip when the row has one, else it lists every item
    // issued in this mode.
    if (!rowSlip.isEmpty()) {
      txtEntry->setText(gIssuedMedicines->ShowList(idNum, rowSlip, lblPatInfo[kName]));
      slip = rowSlip;
    } else {
      gIssuedMedicines->DrugsORCSR = !csrMode_;
      txtEntry->setText(gIssuedMedicines->ListIssuedbyDrugs(
          idNum, csrMode_ ? QStringLiteral("List of Issued Supplies") : QStringLiteral("List of Issued Medicines")));
      slip = gIssuedMedicines->Chargeslip();
    }
    // The issued quantity of the item just picked.
    issued = gIssuedMedicines->IssuedQuantity();
  } else {
    // The box holds a code of a filled row: the row keeps its own slip and
    // issued quantity, whatever the last pick was.
    slip = flexMSEntry->TextMatrix(row, Col::kChargeSlip).trimmed();
    issued = value(flexMSEntry->TextMatrix(row, Col::kQtyIssued));
  }
  const QString code = txtEntry->text().trimmed();
  // The picker closed without a choice.
  if (code.isEmpty()) {
    txtEntry->setFocus();
    return;
  }
  // Request mode refuses a second request for the same slip and code while one is pending.
  if (sendsReturns() && HasPendingReturnRequest(sqlConnection(), idNum, slip, code)) {
    ui::MessageBox::information(QStringLiteral("Pending return request was detected for this item with the same "
                                               "chargeslip."),
                                kNotification);
    txtEntry->clear();
    txtEntry->setFocus();
    return;
  }
  bool picked = false;
  // Not on any line: the row is filled from the drug search. On this row: nothing is refilled. On
  // another row: refused, naming that line.
  const int found = FindItemRow(slip, code);
  if (found == 0) {
    // With room-class rates the search also takes the admission number.
    const bool searched = Parameters().InventoryRoomClassRate()
                              ? gDrug->Drug.SearchDrug(code, location(), lblPatInfo[kAdmissionNo]->text().trimmed())
                              : gDrug->Drug.SearchDrug(code, location());
    if (searched) {
      ui::FlexGrid& g = *flexMSEntry;
      g.setTextMatrix(row, Col::kDescription, gDrug->Drug.DrugName() + QLatin1Char(' ') + gDrug->Drug.Description());
      g.setTextMatrix(row, Col::kStock, ShortNumber(gDrug->Drug.Invent.StockOnHand));
      g.setTextMatrix(row, Col::kPrice, ShortNumber(gDrug->Drug.Invent.SellingPriceIn));
      // The unit amount is read only when something was issued.
      if (issued > 0) g.setTextMatrix(row, Col::kUnitAmount, GetActualAmount(sqlConnection(), slip, code));
      g.setTextMatrix(row, Col::kQtyIssued, ShortNumber(issued));
      // A row's slip is set once and then kept.
      if (g.TextMatrix(row, Col::kChargeSlip).isEmpty()) g.setTextMatrix(row, Col::kChargeSlip, slip);
      // Recomputed from any quantity already typed: 2 returned at 15.50 gives 31.
      g.setTextMatrix(
          row, Col::kAmount,
          FormatHashDecimals(value(g.TextMatrix(row, Col::kQtyReturned)) * value(g.TextMatrix(row, Col::kUnitAmount))));
      picked = true;
    }
  } else if (found == row) {
    picked = true;
  } else {
    ui::MessageBox::information(
        QStringLiteral("Drug code is already in line  ") + QString::number(found) + QLatin1Char('.'), kNotification);
  }
  // The code cell takes the box's text whether or not the pick went through; a refused pick leaves
  // the focus in the box to retype.
  flexMSEntry->setTextMatrix(row, Col::kCode, txtEntry->text());
  RefreshTotal();
  if (!picked) {
    txtEntry->setFocus();
    return;
  }
  txtEntry->clear();
  entry_->hideEditor();
  // On success the editor closes and moves on to the next cell.
  entry_->setRequest(ReturnEntry::kNextCell);
  flexMSEntry->setFocus();
  entry_->carryOutRequests();
}

void frmReturn::Commit() {
  const int row = flexMSEntry->Row();
  const int col = flexMSEntry->Col();
  if (row < 1) return;
  // Enter in any column but the returned quantity and the remarks runs the pick.
  if (col != Col::kQtyReturned && col != Col::kRemarks) {
    cmdEntry_Click();
    return;
  }
  if (col == Col::kQtyReturned) {
    const double returned = value(txtEntry->text());
    // With 3 issued, a typed 4 is refused and stays in the box.
    if (returned > value(flexMSEntry->TextMatrix(row, Col::kQtyIssued))) {
      ui::MessageBox::exclamation(QStringLiteral("Quantity returned is greater than quantity issued."), kNotification);
      txtEntry->setFocus();
      return;
    }
    // The cell keeps the text as typed and the posting reads the number it
    // starts with: "2..5" would be posted as 2.
    static const NumberField kReturned{QStringLiteral("The quantity returned"), 0, kLongMost, false};
    // Refused numbers stay in the box with the reason the field rules give.
    if (const TypedNumber typed = ReadTypedNumber(txtEntry->text(), kReturned); !typed.taken()) {
      ui::MessageBox::exclamation(typed.refusal, kNotification);
      txtEntry->setFocus();
      return;
    }
    // The amount is the unit amount times the returned quantity.
    flexMSEntry->setTextMatrix(row, Col::kAmount,
                               FormatHashCents(value(flexMSEntry->TextMatrix(row, Col::kUnitAmount)) * returned));
  }
  entry_->hideEditor();
  flexMSEntry->setTextMatrix(row, col, txtEntry->text());
  RefreshTotal();
  flexMSEntry->setFocus();
  // The next row's code column, but never past the last row.
  flexMSEntry->setCurrentCell(std::min(row + 1, int(ReturnEntry::kLastRow)), Col::kCode);
  // Entering the cell opens the editor; on row 30 the cell does not change.
  if (row == ReturnEntry::kLastRow) flexMSEntry_EnterCell();
}

// A quantity typed but not committed is dropped when the grid scrolls: it
// would miss the issued check and the amount.
void frmReturn::flexMSEntry_Scroll() {
  // Does nothing while the editor is closed. The focus goes back to the grid only if the grid or
  // the editor held it.
  if (!txtEntry->isVisible()) return;
  entry_->hideEditor();
  if (flexMSEntry->hasFocus() == false && !txtEntry->hasFocus()) return;
  flexMSEntry->setFocus();
}

void frmReturn::cmdClearRow_Click() {
  const int row = flexMSEntry->Row();
  if (row < 1 || EmptyRow(row)) return;
  if (ui::MessageBox::question(QStringLiteral("Are you sure to delete the item?"), ui::Buttons::YesNo, kConfirmation) !=
      ui::Answer::Yes)
    return;
  // Every column is emptied, the slip included.
  for (int col = 0; col < Col::kColumns; ++col) flexMSEntry->setTextMatrix(row, col, QString());
  RefreshTotal();
  cmdClearRow->setEnabled(false);
  entry_->hideEditor();
  txtEntry->clear();
  if (flexMSEntry->isEnabled()) flexMSEntry->setFocus();
  // The hidden grid is rebuilt from the lines still complete.
  CopyRowsToReturnGrid();
}

void frmReturn::cmdClose_Click() {
  if (ui::MessageBox::question(QStringLiteral("Are you sure to leave this window?"), ui::Buttons::YesNo,
                               kConfirmation) == ui::Answer::Yes)
    Unload();
}

void frmReturn::Form_KeyDown(QWidget*, int& keyCode, Qt::KeyboardModifiers) {
  if (keyCode != Qt::Key_Escape) return;
  // Escape stops here and goes no further.
  keyCode = 0;
  cmdClose->setFocus();
  ui::guarded([this] { cmdClose_Click(); });
}

void frmReturn::Form_Unload(bool& cancel) {
  // Asks only when a complete line would be lost. Any answer but Yes keeps the window open.
  if (HasCompleteRows() && ui::MessageBox::question(QStringLiteral("You have unsaved entry.  Do you wish to exit?"),
                                                    ui::Buttons::YesNo, kConfirmation) != ui::Answer::Yes)
    cancel = true;
}

void frmReturn::cmdPosted_Click() {
  // The posted list gets this window's mode and admission.
  QWidget& posted = LoadLaterWindow(QStringLiteral("frmListPosted"));
  posted.setProperty("isCSRMode", csrMode_);
  posted.setProperty("IdNum", patientId_.trimmed());
  ShowLaterWindow(QStringLiteral("frmListPosted"));
}

void frmReturn::cmdRevoke_Click() {
  QWidget& pending = LoadLaterWindow(QStringLiteral("frmPendingReturnedItems"));
  const struct {
    const char* property;
    int label;
  } header[] = {{"IdNum", kAdmissionNo}, {"HospNo", kHospitalNo}, {"Room", kRoomNo}, {"Station", kStation},
                {"PName", kName},        {"Doctor", kDoctor},     {"Age", kAge},     {"Sex", kSex}};
  // The values go with their leading space, as the labels show them.
  for (const auto& h : header) pending.setProperty(h.property, lblPatInfo[size_t(h.label)]->text());
  ShowLaterWindow(QStringLiteral("frmPendingReturnedItems"));
}

void frmReturn::CopyRowsToReturnGrid() {
  LayoutReturnGrid();
  for (int row = 1; row <= ReturnEntry::kLastRow; ++row) {
    if (!CompleteRow(row)) continue;
    int target = 1;
    if (!mshflexReturnDrugs->TextMatrix(1, 0).trimmed().isEmpty()) {
      target = mshflexReturnDrugs->Rows();
      mshflexReturnDrugs->setRows(target + 1);
    }
    for (int col = 0; col < 7; ++col) mshflexReturnDrugs->setTextMatrix(target, col, flexMSEntry->TextMatrix(row, col));
  }
}

void frmReturn::cmdPrintSave_Click() {
  // Nothing happens on a closed account.
  if (IsAccountClosed()) return;
  // Asked before anything is written: it answers 0 after its own error box.
  const bool withReason =
      GetProcParamCount(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Save_CreditMemo_CommunicationFile")) > 12;
  std::optional<Validation> user;
  // Validation is asked again until it succeeds or the nurse gives up.
  for (;;) {
    user = frmTransaction_UserValidation::ask(1);
    if (user) break;
    if (ui::MessageBox::question(QStringLiteral("Selected transaction(s) will not be saved. \r\nAre you sure you want "
                                                "to return this medicine(s)?"),
                                 ui::Buttons::YesNo, kConfirmation) != ui::Answer::Yes)
      return;
  }
  // The reason is the one given at the re-validation: the supervisor
  // dialog's own remark is not a reason.
  const QString reason = user->remarks;
  QString supervisor;
  // When the setting is on, a supervisor code is needed too. An empty ID counts as none given.
  if (gIsAllowSupervisorCodeForCancellationOfCharges) {
    for (;;) {
      const std::optional<Validation> super = frmSupervisorAccessCode::ask();
      if (super && !super->userId.trimmed().isEmpty()) {
        supervisor = super->userId.trimmed();
        break;
      }
      if (ui::MessageBox::question(QStringLiteral("Selected transaction(s) will not be saved. \r\nAre you sure you "
                                                  "want to save/continue this transaction(s)?"),
                                   ui::Buttons::YesNo, kConfirmation) != ui::Answer::Yes)
        return;
    }
  }
  // Set before the posting, even when it is empty.
  gSupervisorID = supervisor;
  if (!done_) {
    cmdPrintSave->setEnabled(false);
    for (int row = 1; row <= ReturnEntry::kLastRow; ++row) {
      const ui::FlexGrid& g = *flexMSEntry;
      // A line that was picked but has no valid returned quantity. Yes goes back to the grid; No
      // goes on, and the line is left out because it is not complete.
      const bool picked = !g.TextMatrix(row, Col::kQtyIssued).isEmpty() &&
                          !g.TextMatrix(row, Col::kDescription).isEmpty() && !g.TextMatrix(row, Col::kCode).isEmpty() &&
                          !g.TextMatrix(row, Col::kChargeSlip).isEmpty();
      if (!picked || CompleteRow(row)) continue;
      if (ui::MessageBox::show(QStringLiteral("Row  ") + QString::number(row) +
                                   QStringLiteral(" can't be saved. Please enter the quantity to be returned. Do you "
                                                  "want to enter the quantity now?"),
                               ui::Buttons::YesNo, ui::Icon::Critical, kConfirmation) == ui::Answer::Yes) {
        flexMSEntry->setFocus();
        return;
      }
    }
    // A posting that failed left nothing behind: the lines can go again.
    const auto again = qScopeGuard([this] {
      if (!posted_) updateButtons();
    });
    CopyRowsToReturnGrid();
    PostCreditMemos(reason, supervisor, withReason);
    // Only a direct posting prints; requests print nothing.
    if (!sendsReturns()) ShowReport(false, QStringLiteral("Reprint Credit Memo Slip"), false, true);
  }
  done_ = true;
  // Reloads the window, so the header shows the next credit memo number and the lines start anew.
  Form_Load();
}

void frmReturn::PostCreditMemos(const QString& reason, const QString& supervisor, bool withReason) {
  // Posts at most once until Form_Load clears the flag. An empty hidden grid posts nothing.
  if (posted_) return;
  if (mshflexReturnDrugs->TextMatrix(1, 0).trimmed().isEmpty()) return;
  const bool send = sendsReturns();
  GetServerDateTime();
  const QString rev = revenue();
  const QString idNum = label(kAdmissionNo);
  const QString user = gValidatedUserID.trimmed();
  db::Connection& conn = sqlConnection();
  QString number;
  {
    // Everything up to the commit is one transaction, the memo number included. An exception
    // leaves posted_ false.
    db::Transaction tx(conn);
    number = gDrug->Drug.Chargeslip.TakeCreditMemo();
    if (!send) EraseCreditMemo(user, idNum, number);
    const ui::FlexGrid& g = *mshflexReturnDrugs;
    // One pass for each copied complete line. Rows() counts the header row.
    for (int row = 1; row < g.Rows(); ++row) {
      const QString code = g.TextMatrix(row, Col::kCode);
      const QString slip = g.TextMatrix(row, Col::kChargeSlip);
      const double issued = value(g.TextMatrix(row, Col::kQtyIssued));
      const double returned = value(g.TextMatrix(row, Col::kQtyReturned));
      const double amount = value(g.TextMatrix(row, Col::kAmount));
      // Direct mode writes the stock card line and restamps the log book. Request mode writes only
      // the communication record.
      if (!send) {
        StockCardLine line;
        line.HospNum = label(kHospitalNo);
        line.IdNum = idNum;
        line.ItemCode = code;
        line.TransDate = gServerTime;
        line.RefNum = slip.trimmed();
        line.Quantity = returned;
        line.QuantityIssued = issued;
        line.Amount = amount;
        line.UserID = user;
        line.DoctorID = label(kDoctor);
        line.LocationID = location();
        line.RoomID = label(kRoomNo);
        line.RevenueID = rev;
        line.StockCardRevenueID = rev;
        line.Kind = QStringLiteral("C");
        line.Constant24 = 2;
        line.CreditMemo = number;
        line.ReturnUserID = user;
        gDrug->Drug.AppendStockCard(line);
        RestampLogBook(conn, gStationID, idNum, rev, code, slip);
      }
      ReturnLine comm;
      comm.hospNum = label(kHospitalNo);
      comm.idNum = idNum;
      comm.revenue = rev;
      comm.code = code;
      comm.chargeSlip = slip;
      comm.creditMemo = number;
      comm.qtyIssued = issued;
      comm.qtyReturned = returned;
      comm.amount = amount;
      comm.userId = user;
      comm.stationId = gStationID;
      comm.reason = reason;
      // Written in both modes; withReason decides whether the reason goes with it.
      SaveCreditMemoCommunication(conn, comm, withReason);
      if (!send) {
        hospitaldb::BillAdjustNote note;
        note.idNum = idNum;
        note.revenueId = rev;
        note.itemId = code;
        note.amount = amount;
        note.supervisorId = supervisor.trimmed();
        note.quantity = returned;
        note.refNum = number;
        note.remarks = reason.trimmed();
        AppendBillAdjustInfo(conn, note);
        // The memo line is appended only when the item is found at this mode's location.
        if (gDrug->Drug.SearchDrug(code, location()))
          AppendCreditMemo(user, number, BuildCreditMemoLine(gDrug->Drug, returned, amount, slip), idNum);
      }
    }
    // Remarks are set only when a reason was given.
    if (!send && !reason.trimmed().isEmpty()) SetCreditMemoRemarks(conn, number, reason);
    if (!send) {
      OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\CMSlip.rpt"),
                 {label(kName), patientId_.trimmed(), label(kRoomNo), label(kHospitalNo), QStringLiteral("INITIAL"),
                  gValidatedUserName.trimmed(), user, number, gCompany, gAddress1, reason.trimmed()});
      // The slip report is produced before the commit, on the same connection.
      gReport->document(conn);
    }
    tx.commit();
  }
  // Set only after the commit. The label is written directly, so the lines are not blanked the way
  // setCreditMemoLabel would blank them.
  posted_ = true;
  lblPatInfo[kCreditMemo]->setText(QLatin1Char(' ') + number);
}
