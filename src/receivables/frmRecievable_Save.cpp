// The receivable update's "&Save": the checks before anything is asked,
// the confirmation and re-validation, the dosage test of every line, then
// one transaction for the slip's number and every record; the slip, the
// posted list and the next number after it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "charges/ChargeGlobals.h"
#include "charges/EntrySaveSteps.h"
#include "charges/modSlipNumbers.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "receivables/ReceivableSave.h"
#include "receivables/frmRecievable.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

using C = ChargeEntry;

const QString kSaveLineBreak = QStringLiteral("\r\n");
// The posting's station argument is the ward's code at every site; the
// oxygen record still carries the station.
const QString kLateChargeStation = QStringLiteral("TAV");

}  // namespace

bool frmRecievable::HasPackageItems() const {
  return PackageRowsEntered(*mshflexEntry, entry->LastRow());
}

// The package items the picker left out, recorded with a slip that holds
// the package's lines.
std::vector<QStringList> frmRecievable::UnusedPackageItems() const {
  return LeftOutPackageItems(*mshflexPackageItems, HasPackageItems());
}

// The checks, in their order, before the nurse is asked anything: false
// when the save stops. A complete line is posted; an incomplete one that
// names an item is named, and kept for the nurse when she goes on.
bool frmRecievable::SaveChecks(std::vector<int>& complete, std::vector<int>& incomplete) {
  return EntrySaveChecks(*entry,
                         {QStringLiteral("Can't save a blank charge! Enter a charge first."),
                          QStringLiteral("Can't save a blank charge! Please enter charges first."),
                          /*onlyRowIsBlank=*/true},
                         complete, incomplete);
}

// A pharmacy line without its dosage cannot go to the stock card; told by
// the line's own item.
bool frmRecievable::DosageMissing(int row) {
  return DosageIdMissing(*mshflexEntry, row);
}

// Every line is checked before the first is written; the number, the
// stock issues and postings, the late-charges flag, the oxygen readings
// and the unused package items are one transaction. On any error nothing
// is stored, the counter stays, and the grid keeps every line.
void frmRecievable::SaveCharges() {
  if (!patient_) return;
  std::vector<int> complete, incomplete;
  if (!SaveChecks(complete, incomplete)) return;
  if (ui::MessageBox::show(
          QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the "
                         "Department Code and the Item Code of the Procedure/Item.") +
              QStringLiteral("\n\r") + QStringLiteral("Do you want to proceed in saving this charge(s)?"),
          ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Important Message")) != ui::Answer::Yes)
    return;
  if (!frmTransaction_UserValidation::askUntilAccepted(
          QStringLiteral("Selected charge(s) will not be saved! ") + kSaveLineBreak +
              QStringLiteral("Are you sure you want to save this Charge(s)?"),
          ui::Icon::Information))
    return;
  for (int r = 1; r <= entry->LastRow(); ++r)
    if (DosageMissing(r)) return;

  Command1[kSave]->setEnabled(false);
  const bool slipTaken = gSlipNumberTaken;
  ChargeSlipBatch batch;
  PostedSlip posted;
  try {
    GetServerDateTime();
    batch.hospNum = txtPno->text();
    batch.idNum = txtId->text();
    batch.room = txtRoom->text();
    batch.department = kLateChargeStation;
    batch.stationId = gStationID;
    batch.userId = gValidatedUserID;
    batch.patientType = txtId->text().trimmed().endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
    batch.savedAt = gServerTime;
    batch.numberForm = SlipNumberFormFor(SlipDrawer::Receivable, txtId->text());
    for (const int r : complete) batch.rows.push_back(GridRowCells(*mshflexEntry, r));
    batch.unusedItems = UnusedPackageItems();
    db::Connection& conn = sqlConnection();
    db::Transaction tx(conn);
    posted = PostReceivableSlip(conn, batch);
    gSlipNumberTaken = true;
    tx.commit();
  } catch (const std::exception& e) {
    gSlipNumberTaken = slipTaken;
    Command1[kSave]->setEnabled(true);
    ShowError(e);
    return;
  }

  // Stored: what fails from here on is told, and the posting stands.
  const QString userName = gValidatedUserName;
  const QString userId = gValidatedUserID;
  try {
    ResetAfterSave(incomplete);
    if (gIsPrintChargeSlip) {
      const QString at = FormatDateTime(batch.savedAt);
      const QVariantList values =
          ChargeSlipValues(posted.slip, at, {patient_->membership, patient_->company, patient_->admType}, userName,
                           QStringLiteral("(") + userId.trimmed() + QStringLiteral(") ") + userName, userName,
                           QStringLiteral("ORIGINAL COPY"));
      OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\Charge_Slip_New.RPT"), values);
      ShowReport(false, QStringLiteral("Print ChargeSlip"), false, false);
    }
    ListPostedCharges();
    GetNextChargeSlip();
  } catch (const std::exception& e) {
    Command1[kSave]->setEnabled(true);
    ShowError(e);
  }
}

// The grid laid out again under the settings as they are now, the
// package items cleared and the number free for the next save; then the
// lines not posted are put back for the nurse.
void frmRecievable::ResetAfterSave(const std::vector<int>& kept) {
  ReloadKeepingRows(*entry, kept, [this] { SetUpEntries(); });
  Command1[kSave]->setEnabled(true);
}

// Set-up of the entry: the settings read again, an empty grid with its
// first row, no package items and no slip number taken.
void frmRecievable::SetUpEntries() {
  gSlipNumberTaken = false;
  txtEntry->clear();
  LoadSettings();
  ConfigureEntryGrid();
  ClearEntries();
}
