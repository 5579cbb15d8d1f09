/*
 * Shows one admission's posted pharmacy or supply lines with their totals, and prints the list,
 * the drug profile and a returned line's credit memo. The opener sets csrMode_ and idNum_ before
 * the first Form_Activate, which runs Open once. Open lays out the grid and, given an IdNum, runs
 * cmdFind_Click. That loads the patient into gPatientInfo, reads the posted recordset into
 * posted_, binds it and recomputes the totals from the grid text. chosen_ tracks the line Reprint
 * CM acts on across reloads. cmdPrint_Click passes a Returned line's reference to
 * GetChargeRecords, which rebuilds the slip's print lines in a transaction and shows the slip.
 * Cell colours and the row tooltip follow the current cell and the mouse.
 */
#include "receivables/frmListPosted.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "components/Patient.h"
#include "components/clsCurrentuser.h"
#include "components/clsDrug.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "receivables/modCreditMemo.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/ChosenRow.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/NoRedraw.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"

namespace {

// Captions in PatInfo order; each one pairs with the lblPatInfo label of the same index, two pairs
// to a grid row.
const char* const kPatInfoCaptions[] = {"&Admission No.", "Hospital No.", "Station", "Name",
                                        "Doctor",         "Room No.",     "Age",     "Sex"};

const QString kMedicinesCaption = QStringLiteral("List of Posted Medicines");
const QString kSuppliesCaption = QStringLiteral("List of Posted Supplies");
// Appended to the message of every error GetChargeRecords rethrows, except an unreachable server,
// to name where it arose.
const QString kChargeRecordsSource = QStringLiteral("frmListPosted.GetChargeRecords");

QString commasRemoved(const QString& text) {
  return QString(text).remove(QLatin1Char(','));
}

}  // namespace

frmListPosted::frmListPosted(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmListPosted"));
  setCaption(kMedicinesCaption);
  setKeyPreview(true);

  fraPatInfo = ui::make<QGroupBox>(this, QStringLiteral("fraPatInfo"), QStringLiteral("Patient Information"));
  txtFind = ui::make<QLineEdit>(fraPatInfo, QStringLiteral("txtFind"));
  cmdFind = ui::make<QToolButton>(fraPatInfo, QStringLiteral("cmdFind"));
  cmdFind->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdFind->setToolTip(QStringLiteral("Find"));
  auto* info = new QGridLayout(fraPatInfo);
  auto* find = new QHBoxLayout;
  find->addWidget(txtFind, 1);
  find->addWidget(cmdFind);
  // Index i goes to grid row i/2 + 1 and column pair (i%2)*2; for example, i = 5 (Room No.) lands
  // on row 3, with its caption in column 2 and its label in column 3. Row 0 is kept for the search
  // box and the senior flag.
  for (int i = 0; i < kPatInfoCount; ++i) {
    auto* caption = new QLabel(QLatin1String(kPatInfoCaptions[i]), fraPatInfo);
    lblPatInfo[i] = ui::makeElement<QLabel>(fraPatInfo, QStringLiteral("lblPatInfo"), i);
    lblPatInfo[i]->setFrameShape(QFrame::Panel);
    lblPatInfo[i]->setFrameShadow(QFrame::Sunken);
    lblPatInfo[i]->setMinimumWidth(120);
    const int row = i / 2;
    const int col = (i % 2) * 2;
    info->addWidget(caption, row + 1, col);
    info->addWidget(lblPatInfo[i], row + 1, col + 1);
    // The caption's access key moves focus to the search box, because the label it stands beside
    // cannot take focus.
    if (i == kAdmissionNo) caption->setBuddy(txtFind);
  }
  info->addLayout(find, 0, 1);
  info->addWidget(new QLabel(QStringLiteral("Search:"), fraPatInfo), 0, 0);
  info->setColumnStretch(1, 1);
  info->setColumnStretch(3, 1);
  chkSenior = ui::make<QCheckBox>(fraPatInfo, QStringLiteral("chkSenior"), QStringLiteral("&Senior Citizen"));
  info->addWidget(chkSenior, 0, 3);

  fraList = ui::make<QGroupBox>(this, QStringLiteral("fraList"), kMedicinesCaption);
  flexMSHList = ui::make<ui::FlexGrid>(fraList, QStringLiteral("flexMSHList"));
  flexMSHList->setSelectionMode(QAbstractItemView::SingleSelection);
  flexMSHList->setTabKeyNavigation(false);  // Tab leaves the list for the buttons
  // Tracking on the viewport delivers mouse moves with no button pressed, so eventFilter can
  // update the row tooltip; the filter on the grid itself catches focus-in.
  flexMSHList->setMouseTracking(true);
  flexMSHList->viewport()->setMouseTracking(true);
  flexMSHList->viewport()->installEventFilter(this);
  flexMSHList->installEventFilter(this);
  auto* list = new QVBoxLayout(fraList);
  list->addWidget(flexMSHList);

  auto* totals = new QFormLayout;
  // Builds one sunken, right-aligned total label and adds it to the totals form under its caption.
  const auto total = [this, totals](const char* name, const char* caption) {
    auto* label = ui::make<QLabel>(this, QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(110);
    totals->addRow(QLatin1String(caption), label);
    return label;
  };
  lblTotalPosted = total("lblTotalPosted", "Total Posted:");
  lblTotalReturn = total("lblTotalReturn", "Total Returned:");
  lblAdjusted = total("lblAdjusted", "Total Adjusted:");
  lblDiscount = total("lblDiscount", "Total Discount:");
  lblTotal = total("lblTotal", "Total:");

  cdmPrintPosted = ui::make<QPushButton>(this, QStringLiteral("cdmPrintPosted"), QStringLiteral("&Print List"));
  cdmPrintPosted->setToolTip(QStringLiteral("Print Posted Drugs"));
  cmdDrugProfile = ui::make<QPushButton>(this, QStringLiteral("cmdDrugProfile"), QStringLiteral("Print &Drug Profile"));
  cmdDrugProfile->setToolTip(QStringLiteral("Print Posted Drugs"));
  cmdPrint = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Reprint CM"));
  cmdPrint->setToolTip(QStringLiteral("Print Charge Slip/Credit Memo"));
  // Reprint CM starts disabled; it is enabled only once a Returned line is clicked.
  cmdPrint->setEnabled(false);
  cmdClose = MakeCloseButton(this);
  cmdClose->setToolTip(QStringLiteral("Close this Window"));
  setCancelButton(cmdClose);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cdmPrintPosted);
  buttons->addWidget(cmdDrugProfile);
  buttons->addWidget(cmdPrint);
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(totals);
  bottom->addStretch();
  auto* side = new QHBoxLayout;
  side->addWidget(fraList, 1);
  side->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraPatInfo);
  layout->addLayout(side, 1);
  layout->addLayout(bottom);
  // As wide as the screen allows: the list's columns are shares of its
  // width and reach past it (scrolled sideways).
  resize(ui::largestClientSize(this).width(), 640);

  setTabOrder(txtFind, cmdFind);
  setTabOrder(cmdFind, flexMSHList);
  setTabOrder(flexMSHList, cdmPrintPosted);
  setTabOrder(cdmPrintPosted, cmdDrugProfile);
  setTabOrder(cmdDrugProfile, cmdPrint);
  setTabOrder(cmdPrint, cmdClose);
  chkSenior->setFocusPolicy(Qt::NoFocus);  // it only shows the flag

  // The empty grid is laid out now so the window shows its headings at once; Open lays it out
  // again after the opener has set csrMode_.
  SetPostedListLayout();

  // textEdited fires only for the user's own edits, so the setText below does not re-enter this
  // handler; the cursor is put back because setText moves it to the end.
  connect(txtFind, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Every typed letter goes in upper case.
    const QString upper = text.toUpper();
    if (upper != text) {
      const int cursor = txtFind->cursorPosition();
      txtFind->setText(upper);
      txtFind->setCursorPosition(cursor);
    }
  });
  // Any change to the box, typed or set, re-enables Find; cmdFind_Click disables it again after a
  // search that succeeds.
  connect(txtFind, &QLineEdit::textChanged, this, [this] { cmdFind->setEnabled(true); });
  ui::connectGuarded(cmdFind, &QToolButton::clicked, this, &frmListPosted::cmdFind_Click);
  ui::connectGuarded(cdmPrintPosted, &QPushButton::clicked, this, &frmListPosted::cdmPrintPosted_Click);
  ui::connectGuarded(cmdDrugProfile, &QPushButton::clicked, this, &frmListPosted::cmdDrugProfile_Click);
  ui::connectGuarded(cmdPrint, &QPushButton::clicked, this, &frmListPosted::cmdPrint_Click);
  // chosen_ follows the line Reprint CM acts on, using these five columns and treating cmdPrint as
  // the control that depends on a choice.
  chosen_ = std::make_unique<ui::ChosenRow>(
      *flexMSHList, QList<int>{kTransDate, kRefNum, kItemCode, kTransaction, kQuantity}, QList<QWidget*>{cmdPrint});
  ui::connectGuarded(flexMSHList, &ui::FlexGrid::Click, this, &frmListPosted::flexMSHList_Click);
  // EnterCell tints the new current cell; LeaveCell restores the old cell by its own row and
  // column, because the current cell has already moved.
  ui::connectGuarded(flexMSHList, &ui::FlexGrid::EnterCell, this, [this] { SetSelectionColors(true); });
  ui::connectGuarded(flexMSHList, &ui::FlexGrid::LeaveCell, this,
                     [this](int row, int col) { SetSelectionColors(false, row, col); });
}

// The opener sets isCSRMode and IdNum after the window is made; the opening
// runs when it is first shown. An error in it is shown and leaves the
// window as far as it got.
void frmListPosted::Form_Activate() {
  // Activation recurs whenever the window regains focus; opened_ limits Open to the first time.
  if (opened_) return;
  opened_ = true;
  ui::guarded([this] { Open(); });
}

void frmListPosted::Open() {
  SetPostedListLayout();
  // With an IdNum the box is filled and locked and the list loads at once; without one the nurse
  // types the number and presses Enter.
  if (!idNum_.isEmpty()) {
    txtFind->setText(idNum_.trimmed());
    txtFind->setEnabled(false);
    cmdFind_Click();
  }
  chkSenior->setEnabled(false);
  // A locked box takes no focus, so after an IdNum search focus stays where the search left it.
  if (txtFind->isEnabled()) txtFind->setFocus();
}

void frmListPosted::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  if (control == txtFind && (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter)) {
    keyCode = 0;
    ui::guarded([this] { cmdFind_Click(); });
  }
}

void frmListPosted::Form_Unload(bool&) {
  // Dropping the recordset leaves SetSelectionColors with no posted_, so it does nothing.
  posted_.reset();
}

void frmListPosted::SetPostedListLayout() {
  ui::FlexGrid& grid = *flexMSHList;
  grid.Clear();
  // The caption, the frame title and the headings all follow csrMode_, so the layout has to run
  // again after the mode changes.
  const QString& caption = csrMode_ ? kSuppliesCaption : kMedicinesCaption;
  setCaption(caption);
  fraList->setTitle(caption);
  grid.setFixedCols(0);
  grid.setCols(kColumns);
  grid.setRows(2);
  grid.setFixedRows(1);
  grid.setFormatString(csrMode_ ? QStringLiteral("<Trans. Date |<Ref. # |<Issued by |<Supply Name |<Item Code "
                                                 "|<Transaction |<Quantity |<Encoder")
                                : QStringLiteral("<Trans. Date |<Ref. # |<Issued by |<Drug Name |<Drug Code "
                                                 "|<Transaction |<Quantity |<Encoder"));
  // The format string names only eight columns, so setCols restores all fourteen, including the
  // amount and tooltip columns the window reads.
  grid.setCols(kColumns);
  // The widths in elevenths of the grid's width, as the list was drawn.
  const int w = static_cast<int>(std::lround(grid.width() * ui::kTwipsPerPixel / 11.0));
  const int widths[kColumns] = {w + 200, w + 100, 3 * w - 100, 3 * w - 100, w, w + 100, w,
                                w,       w,       3 * w - 100, 3 * w - 100, w, 0,       0};
  for (int col = 0; col < kColumns; ++col) grid.setColWidth(col, widths[col]);
}

void frmListPosted::ClearPatientInfo() {
  txtFind->clear();
  for (QLabel* label : lblPatInfo) label->clear();
  SetPostedListLayout();
}

// Everything the search shows is read before the window changes, so a
// search that fails leaves the header, the list and the totals as they were.
// Listing the same admission again keeps the line the nurse chose.
void frmListPosted::cmdFind_Click() {
  // A blank search does nothing and leaves the window as it is.
  const QString search = txtFind->text().trimmed();
  if (search.isEmpty()) return;
  // LoadInfo fills the shared gPatientInfo. After a failure, focus returns to the box only while
  // it can still be edited.
  if (!gPatientInfo->LoadInfo(search)) {
    ui::MessageBox::information(QStringLiteral("Patient number not found."));
    if (txtFind->isEnabled()) txtFind->setFocus();
    return;
  }
  const Patient& p = *gPatientInfo;
  db::Recordset list = csrMode_ ? gDrug->Drug.ListPostedCSR(search, 2) : gDrug->Drug.ListPostedDrugs(search, 2);
  // An unread flag (nullopt) shows as unchecked through value_or below.
  const std::optional<bool> senior = PharmaSeniorDiscounted(p.AdmissionNumber.trimmed());

  // keep is held to the end of the function, across the clear and the rebind, so chosen_ can find
  // the chosen line again afterwards.
  const ui::ChosenRow::Reload keep(*chosen_);
  ClearPatientInfo();
  const ui::NoRedraw noRedraw(flexMSHList);
  // Each shown value gets a leading space; the report buttons trim it back off before use.
  const auto blank = [](const QString& text) { return QStringLiteral(" ") + text; };
  txtFind->setText(blank(p.AdmissionNumber));
  lblPatInfo[kAdmissionNo]->setText(blank(p.AdmissionNumber));
  lblPatInfo[kHospitalNo]->setText(blank(p.HospitalNumber));
  lblPatInfo[kStation]->setText(blank(p.StationID + QStringLiteral(" - ") + p.Station));
  lblPatInfo[kName]->setText(blank(p.Patientname));
  lblPatInfo[kDoctor]->setText(blank(p.Doctor));
  lblPatInfo[kRoomNo]->setText(blank(p.RoomNumber + QStringLiteral(" - ") + p.Room));
  lblPatInfo[kAge]->setText(blank(p.Age));
  // Only the first letter of the sex is shown.
  lblPatInfo[kSex]->setText(blank(p.Sex.left(1)));
  cmdFind->setEnabled(false);

  // posted_ keeps the recordset after binding, and SetSelectionColors treats an empty or absent
  // one as no list.
  posted_ = std::move(list);
  if (posted_->empty()) {
    SetPostedListLayout();
    chkSenior->setEnabled(false);
  } else {
    // The widths set by SetPostedListLayout are saved before binding and put back after it, so the
    // columns keep their shares of the grid.
    const QList<int> widths = [this] {
      QList<int> w;
      for (int col = 0; col < kColumns; ++col) w << flexMSHList->ColWidth(col);
      return w;
    }();
    flexMSHList->bindRecordset(*posted_, false);
    // The loop is bounded by the columns the recordset bound, which may be fewer than fourteen.
    for (int col = 0; col < kColumns && col < flexMSHList->Cols(); ++col) flexMSHList->setColWidth(col, widths[col]);
    chkSenior->setEnabled(true);
  }
  // An empty list counts as nothing posted: the previous patient's totals
  // must not stay in view, nor print with this patient's list.
  ComputePostedTotals();
  chkSenior->setChecked(senior.value_or(false));

  // Row 1 is the first line under the heading, and is blank in an empty list.
  flexMSHList->setCurrentCell(1, 0);
  // Focus moves to the list only after a search typed by hand; with an IdNum, focus stays where
  // Open leaves it.
  if (idNum_.isEmpty() && flexMSHList->isEnabled()) flexMSHList->setFocus();
  SetSelectionColors(true);
}

void frmListPosted::ComputePostedTotals() {
  // Totals are read from the grid's text, not from posted_, so they always match what is on
  // screen.
  totalPosted_ = totalReturned_ = totalAdjusted_ = 0;
  const ui::FlexGrid& grid = *flexMSHList;
  for (int row = 1; row < grid.Rows(); ++row) {
    const QString transaction = grid.TextMatrix(row, kTransaction).trimmed().toUpper();
    // The blank line of an empty list counts as nothing.
    if (transaction.isEmpty() && grid.TextMatrix(row, kAmount).trimmed().isEmpty()) continue;
    const double amount = AmountNumber(grid.TextMatrix(row, kAmount));
    // Transactions are compared in upper case. ISSUED adds to posted, ADJUSTED adds to adjusted,
    // and any other text adds to returned. For example, ISSUED 500, Returned 120 and ADJUSTED 30
    // give a Total of 350.
    if (transaction == QLatin1String("ISSUED"))
      totalPosted_ += amount;
    else if (transaction == QLatin1String("ADJUSTED"))
      totalAdjusted_ += amount;
    else
      totalReturned_ += amount;
  }
  lblTotalPosted->setText(FormatMoney(totalPosted_));
  lblTotalReturn->setText(FormatMoney(totalReturned_));
  lblAdjusted->setText(FormatMoney(totalAdjusted_));
  lblTotal->setText(FormatMoney(totalPosted_ - totalAdjusted_ - totalReturned_));
}

void frmListPosted::cdmPrintPosted_Click() {
  // The report takes the totals as shown but without thousands separators; the fourth value is a
  // fixed 0.
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\PostedByIndividual.rpt"),
             {txtFind->text().trimmed(), commasRemoved(lblTotalPosted->text()), commasRemoved(lblTotalReturn->text()),
              0, commasRemoved(lblAdjusted->text()), gCompany, gAddress1});
  // The caption names medicines in supplies mode too.
  ShowReport(false, kMedicinesCaption, false, true);
}

void frmListPosted::cmdDrugProfile_Click() {
  // The admission number is passed twice, as both the first and the fourth value.
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\DrugProfile.rpt"),
             {txtFind->text().trimmed(), lblPatInfo[kName]->text().trimmed(), lblPatInfo[kDoctor]->text().trimmed(),
              txtFind->text().trimmed(), lblPatInfo[kRoomNo]->text().trimmed(),
              lblPatInfo[kHospitalNo]->text().trimmed(), lblPatInfo[kStation]->text().trimmed()});
  ShowReport(false, QStringLiteral("Drug Profile"), false, true);
}

// The reprint works on exactly "Returned"; a failure is shown and the button
// comes back.
void frmListPosted::cmdPrint_Click() {
  // The button is disabled while the slip is built; the scope guard turns it back on at every
  // exit, including the early returns and a thrown error.
  cmdPrint->setEnabled(false);
  const auto enabled = qScopeGuard([this] { cmdPrint->setEnabled(true); });
  const int row = chosen_->row();
  // chosen_ may report -1, or a row past the end after a reload.
  if (row < 1 || row >= flexMSHList->Rows()) return;
  if (flexMSHList->TextMatrix(row, kTransaction).trimmed() != QLatin1String("Returned")) return;
  GetChargeRecords(txtFind->text().trimmed(), flexMSHList->TextMatrix(row, kRefNum).trimmed(), kCreditMemoSlip);
}

void frmListPosted::flexMSHList_Click() {
  const int row = flexMSHList->Row();
  const bool returned = row >= 1 && row < flexMSHList->Rows() &&
                        flexMSHList->TextMatrix(row, kTransaction).trimmed() == QLatin1String("Returned");
  // A click enables Reprint CM only on a Returned line and disables it anywhere else, including
  // the heading.
  cmdPrint->setEnabled(returned);
}

void frmListPosted::SetSelectionColors(bool focused) {
  // A row below 0 from chosen_ means no line is chosen.
  if (chosen_->row() < 0) return;  // no line is current
  SetSelectionColors(focused, flexMSHList->Row(), flexMSHList->Col());
}

void frmListPosted::SetSelectionColors(bool focused, int row, int col) {
  ui::FlexGrid& grid = *flexMSHList;
  // An empty or unloaded list has only its blank line, and that line keeps its colours.
  if (grid.Rows() <= 1 || !posted_ || posted_->empty()) return;
  if (row < 1 || row >= grid.Rows() || col < 0 || col >= grid.Cols()) return;
  const QPalette& palette = grid.palette();
  // ToolTipBase marks the focused cell, and Base restores the normal background when the cell is
  // left.
  grid.setCellBackColor(row, col, palette.color(focused ? QPalette::ToolTipBase : QPalette::Base));
  grid.setCellForeColor(row, col, palette.color(QPalette::WindowText));
}

void frmListPosted::ShowRowTooltip(int y) {
  // ShownRowAt maps the mouse's y within the viewport to a grid row; the heading and space below
  // the last row leave the tooltip unchanged.
  const int row = flexMSHList->ShownRowAt(y);
  if (row < 1 || row >= flexMSHList->Rows() || flexMSHList->Cols() <= kTooltip) return;
  flexMSHList->setToolTip(flexMSHList->TextMatrix(row, kTooltip));
}

bool frmListPosted::eventFilter(QObject* watched, QEvent* event) {
  if (watched == flexMSHList->viewport() && event->type() == QEvent::MouseMove)
    ShowRowTooltip(static_cast<QMouseEvent*>(event)->position().toPoint().y());
  else if (watched == flexMSHList && event->type() == QEvent::FocusIn)
    ui::guarded([this] { SetSelectionColors(true); });
  // The event is passed on in both cases, so the grid still handles its own mouse moves and focus.
  return ui::Form::eventFilter(watched, event);
}

// Server-unreachable errors pass through unchanged. Other db errors keep their statement and gain
// the source name, and any other std::exception becomes a db::Error with the same source.
void frmListPosted::GetChargeRecords(const QString& admissionNo, const QString& refNum, qint16 kind) {
  try {
    GetChargeRecordsOrThrow(admissionNo, refNum, kind);
  } catch (const db::Error& e) {
    if (e.isServerUnreachable()) throw;
    throw db::Error(QStringLiteral("%1 (%2)").arg(e.message(), kChargeRecordsSource), e.statement());
  } catch (const std::exception& e) {
    throw db::Error(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(e.what()), kChargeRecordsSource));
  }
}

void frmListPosted::GetChargeRecordsOrThrow(const QString& admissionNo, const QString& refNum, qint16 kind) {
  // A credit memo with no remark gets an empty string in its place.
  const QString remarks = CreditMemoRemarks(refNum.trimmed()).value_or(QString());
  const db::Recordset lines = GetCMPrint(admissionNo.trimmed(), refNum.trimmed());
  // When there are no print lines, nothing is staged or shown and no error is raised.
  if (lines.empty()) return;
  const QString dispenser = lines.firstValue(QStringLiteral("DispenserName")).toString();
  const QString encoder = lines.firstValue(QStringLiteral("Encoder")).toString();
  const QString user = gCurrentUser->EmployeeCode();
  const QString admission = txtFind->text().trimmed();
  // Drugs are looked up at location 20 and supplies at 21, following csrMode_.
  const QString location = csrMode_ ? QStringLiteral("21") : QStringLiteral("20");
  const bool creditMemo = kind == kCreditMemoSlip;
  {
    // The slip's lines are replaced whole or not at all, and the slip is
    // filled from them before they are committed: a slip that cannot be
    // filled leaves the lines as they were. The viewer opens after the
    // commit, holding no lock while the nurse reads.
    db::Transaction tx(sqlConnection());
    // Erasing and then appending replaces this user's staged lines for the slip; both steps run
    // inside tx.
    EraseCreditMemo(user, admission, refNum.trimmed());
    for (const db::Row& r : lines) {
      // Lines whose item SearchDrug cannot find at the location are left off the slip.
      if (!gDrug->Drug.SearchDrug(r["ItemID"].toString(), location)) continue;
      AppendCreditMemo(
          user, refNum,
          BuildCreditMemoLine(gDrug->Drug, r["Quantity"].toDouble(), r["Amount"].toDouble(), r["REFNUM"].toString()),
          admission);
    }
    // If the patient cannot be loaded, the staged lines are still committed but no slip is shown.
    if (!gPatientInfo->LoadInfo(admissionNo)) {
      tx.commit();
      return;
    }
    const Patient& p = *gPatientInfo;
    QVariantList values = {p.Patientname.trimmed(),
                           p.AdmissionNumber.trimmed(),
                           p.RoomNumber.trimmed(),
                           p.HospitalNumber.trimmed(),
                           dispenser.trimmed(),
                           encoder.trimmed(),
                           user.trimmed(),
                           refNum.trimmed(),
                           gCompany,
                           gAddress1};
    // Only the credit memo's report gets the remarks, as an eleventh value after the ten shared
    // ones.
    if (creditMemo) {
      values << remarks;
      OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\CMSlip.rpt"), values);
    } else {
      // The adjustment slip lies in the program folder itself.
      OpenReport(reports::ProgramFolder() + QStringLiteral("\\AdjustSlip_2.rpt"), values);
    }
    // The report document is built on the same connection while tx is open, so it reads the lines
    // staged above.
    gReport->document(sqlConnection());
    tx.commit();
  }
  ShowReport(false, creditMemo ? QStringLiteral("Reprint Credit Memo Slip") : QStringLiteral("Reprint Adjustment Slip"),
             false, true);
}
