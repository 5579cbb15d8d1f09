// The charge window's button bar: Save with its slip, the package picker,
// Close, Refresh, Delete and Ignore All, and the reprint of a posted slip.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include "charges/ChargeEntryGrid.h"
#include "charges/ChargeGlobals.h"
#include "charges/ChargeSave.h"
#include "charges/DuplicateItems.h"
#include "charges/EntrySaveSteps.h"
#include "charges/frmCharge.h"
#include "charges/frmListPackage.h"
#include "charges/modChargeSaveQueries.h"
#include "charges/modPricingLookups.h"
#include "charges/modSlipNumbers.h"
#include "chart/ChartGlobals.h"
#include "components/clsCurrentuser.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

using C = ChargeEntry;

const QString kLineBreak = QStringLiteral("\r\n");
constexpr int kSecondButton = 2;  // No, the default of the form question
// The package-items grid as the picker fills it: code, revenue,
// description, quantity, unit price, location, package code.
enum PackageItemColumn { kPackageItemColumns = 8 };

void tellNurse(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

bool confirmed(const QString& text, ui::Icon icon) {
  return ui::MessageBox::show(text, ui::Buttons::YesNo, icon, QStringLiteral("Confirmation")) == ui::Answer::Yes;
}

const QString kBlankSave = QStringLiteral("Can't save a blank data. Please enter charges first.");

}  // namespace

void frmCharge::Command1_Click(int index) {
  switch (index) {
    case kSave: {
      // The save's questions and re-validation reactivate the window; the
      // list is filled again once, after the save.
      const QScopedValueRollback hold(holdPostedList_, true);
      SaveCharges();
      return;
    }
    case kViewPackages:
      ViewPackages();
      return;
    case kClose:
      CloseWindow();
      return;
    case kRefresh:
      ListPostedCharges();
      return;
    case kDelete:
      DeleteEntryRow();
      return;
    case kIgnoreAll:
      IgnoreAll();
      return;
  }
}

bool frmCharge::HasDuplicateItems() const {
  return ::HasDuplicateItems(*mshflexEntry, entry->LastRow());
}

bool frmCharge::HasPackageItems() const {
  return PackageRowsEntered(*mshflexEntry, entry->LastRow());
}

// The checks of the save, in their order, before the nurse is asked
// anything: false when the save stops. A row is complete or passed over;
// an incomplete row that holds an item is named and kept.
bool frmCharge::SaveChecks(std::vector<int>& complete, std::vector<int>& incomplete) {
  return EntrySaveChecks(*entry, {kBlankSave, kBlankSave}, complete, incomplete);
}

// A pharmacy row without its dosage cannot be issued; told by name.
bool frmCharge::DosageMissing(int row) {
  return DosageIdMissing(*mshflexEntry, row);
}

void frmCharge::SaveCharges() {
  if (IsAccountClosed()) return;
  std::vector<int> complete, incomplete;
  if (!SaveChecks(complete, incomplete)) return;
  if (!confirmed(QStringLiteral("Please verify that the items entered are true and correct. ") +
                     QStringLiteral("\n\r") + QStringLiteral("Do you want to proceed in saving these charges?"),
                 ui::Icon::Information))
    return;
  if (!frmTransaction_UserValidation::askUntilAccepted(
          QStringLiteral("Selected charges will not be saved! ") + kLineBreak +
              QStringLiteral("Are you sure you want to save these charges?"),
          ui::Icon::Information))
    return;
  Command1[kSave]->setEnabled(false);
  const bool slipTaken = gSlipNumberTaken;
  PostedSlip posted;
  ChargeSlipBatch batch;
  try {
    GetServerDateTime();
    // Every row is checked before the first is written.
    for (int r = 1; r <= entry->LastRow(); ++r)
      if (DosageMissing(r)) {
        Command1[kSave]->setEnabled(true);
        return;
      }
    batch.hospNum = txtPno->text();
    batch.idNum = txtId->text();
    batch.room = txtRoom->text();
    batch.department = lblDeptCode->text();
    batch.stationId = gStationID;
    batch.userId = gValidatedUserID;
    batch.savedAt = gServerTime;
    batch.numberForm = SlipNumberFormFor(SlipDrawer::ChargePosting, txtId->text());
    for (const int r : complete) batch.rows.push_back(GridRowCells(*mshflexEntry, r));
    batch.unusedItems = SaveUnusedPackageItems();
    batch.openCloseTank = gisallowopenclosetank;
    batch.tankItemCode = Parameters().OXTankItemCode();
    batch.pipeNoInitialCharge = Parameters().PipeOXNoInitialCharge();
    batch.allowEditAmount = gisAllowEditAmount;
    batch.onlyShowPackageCSlip = Parameters().OnlyShowPackageCSlip();
    db::Connection& conn = sqlConnection();
    db::Transaction tx(conn);
    posted = PostChargeSlip(conn, batch);
    gSlipNumberTaken = true;
    tx.commit();
  } catch (const TankStillOpen&) {
    gSlipNumberTaken = slipTaken;
    Command1[kSave]->setEnabled(true);
    ui::MessageBox::show(QStringLiteral("Sorry, patient still has an open oxygen tank."), ui::Buttons::OKOnly,
                         ui::Icon::Critical, QStringLiteral("Warning"));
    return;
  } catch (const std::exception& e) {
    gSlipNumberTaken = slipTaken;
    Command1[kSave]->setEnabled(true);
    ShowError(e);
    return;
  }

  // Stored: what fails from here on is told, and the posting stands.
  for (int i = 0; i < posted.tanksOpened; ++i) ReportTankOpened();
  const QString userName = gValidatedUserName;
  const QString userId = gValidatedUserID;
  try {
    ResetAfterSave(incomplete);
    if (gIsPrintChargeSlip) {
      const QString at = FormatDateTime(batch.savedAt);
      PrintChargeSlip(ChargeSlipValues(posted.slip, at, {gMembership, gAccountCompany, gAdmType}, userName,
                                       QStringLiteral("(") + userId.trimmed() + QStringLiteral(") ") + userName,
                                       userName, QStringLiteral("ORIGINAL COPY")),
                      QStringLiteral("Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                      QStringLiteral("Print ChargeSlip"));
    }
    ListPostedCharges();
    GetNextChargeSlip();
  } catch (const std::exception& e) {
    Command1[kSave]->setEnabled(true);
    ShowError(e);
  }
}

std::vector<QStringList> frmCharge::SaveUnusedPackageItems() const {
  return LeftOutPackageItems(*mshflexPackageItems, HasPackageItems());
}

// The window loaded again (an empty grid, the flag down, the settings
// read), then the rows not posted put back for the nurse.
void frmCharge::ResetAfterSave(const std::vector<int>& kept) {
  ReloadKeepingRows(*entry, kept, [this] { Form_Load(); });
  entry->setRowCounter(entry->LastRow());
  RefreshEnteredFor();
  Command1[kSave]->setEnabled(true);
}

// The slip on pre-printed or blank paper, as the station says or the
// nurse answers; shown in the report viewer.
void frmCharge::PrintChargeSlip(const QVariantList& values, const QString& question, const QString& caption) {
  bool blankPaper = true;
  if (!gTAVONoPreprinted)
    blankPaper = ui::MessageBox::show(question, ui::Buttons::YesNo, ui::Icon::Information,
                                      QStringLiteral("Confirmation"), kSecondButton) != ui::Answer::Yes;
  const QString file = blankPaper ? QStringLiteral("Charge_Slip_BlankForm.RPT") : QStringLiteral("Charge_Slip_New.RPT");
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\") + file, values);
  ShowReport(false, caption, false, false);
}

void frmCharge::ReprintChargeSlip(const QString& slip, const QString& postedAt, const QString& postedUserId,
                                  const QString& postedUserName) {
  if (!gIsPrintChargeSlip) return;
  {
    db::Connection& conn = sqlConnection();
    db::Transaction tx(conn);
    ReprintChargeSlipLines(conn, slip);
    tx.commit();
  }
  QString at = FormatStoredDateTime(db::Value(postedAt.trimmed()));
  if (at.isEmpty()) at = postedAt.trimmed();
  const QString reprintedBy = gCurrentUser ? gCurrentUser->EmployeeName() : QString();
  PrintChargeSlip(
      ChargeSlipValues(slip.trimmed(), at, {gMembership, gAccountCompany, gAdmType}, reprintedBy,
                       QStringLiteral("(") + postedUserId.trimmed() + QStringLiteral(") ") + postedUserName.trimmed(),
                       postedUserName.trimmed(), QStringLiteral("REPRINTED COPY")),
      QStringLiteral("Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
      QStringLiteral("Reprint ChargeSlip"));
}

void frmCharge::ReprintPostedSlip(int listRow) {
  if (listRow < 1 || listRow >= MSHFlexList->Rows()) return;
  const auto at = [&](int col) {
    return col < MSHFlexList->Cols() ? MSHFlexList->TextMatrix(listRow, col) : QString();
  };
  ReprintChargeSlip(at(6), at(7), at(8), at(10));
}

void frmCharge::ViewPackages() {
  if (Parameters().DisablePackageIfNotTagged() && !HasPatientPackage(txtId->text().trimmed())) {
    tellNurse(QStringLiteral("Sorry, no package was tagged for this patient.") + kLineBreak + kLineBreak +
                  QStringLiteral("Please call the Admitting Department."),
              ui::Icon::Information);
    txtEntry->hide();
    return;
  }
  frmListPackage& picker = ui::Forms::get<frmListPackage>();
  picker.SourceGrid = mshflexEntry;
  picker.PackageGrid = mshflexPackageItems;
  picker.showModal();
  ColourPackageRows();
  mshflexEntry->setCurrentCell(entry->LastRow(), C::DeptCode);
  entry->EnterCell();
  RefreshEnteredFor();
  txtEntry->hide();
}

void frmCharge::CloseWindow() {
  if (ui::MessageBox::question(QStringLiteral("Are you sure you want to leave Post Charges?"), ui::Buttons::YesNo,
                               QStringLiteral("Confirmation")) == ui::Answer::Yes)
    Unload();
}

void frmCharge::DeleteEntryRow() {
  const int row = mshflexEntry->Row();
  if (row < 1) return;
  if (Parameters().NoPackageItemExclude() && !mshflexEntry->TextMatrix(row, C::PackageCode).trimmed().isEmpty()) {
    tellNurse(QStringLiteral("Sorry, you are not allowed to exclude package items.") + kLineBreak + kLineBreak +
                  QStringLiteral("If you want to clear the grid, please use Ignore All button."),
              ui::Icon::Information);
    return;
  }
  // The rows renumber by position; the grid keeps no last-entry counter.
  DeleteCurrentRow(C::ItemDescription);
}

void frmCharge::IgnoreAll() {
  if (ui::MessageBox::question(QStringLiteral("Entered data will be cleared. Do you want to continue?"),
                               ui::Buttons::YesNo, QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  entry->FormatEntryGrid();
  FormatPackageItemsGrid();
  RefreshEnteredFor();
}

// Empty, with the picker's columns: what one save left out is never
// recorded again by the next.
void frmCharge::FormatPackageItemsGrid() {
  mshflexPackageItems->Clear();
  mshflexPackageItems->setCols(kPackageItemColumns);
  mshflexPackageItems->setRows(2);
  mshflexPackageItems->setFixedRows(1);
  for (int c = 0; c < kPackageItemColumns; ++c) mshflexPackageItems->setTextMatrix(1, c, QString());
}
