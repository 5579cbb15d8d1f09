/*
 * Fits the shared request-entry window to central supply: revenue "CS", inventory "21", and the
 * captions, messages and grid setup built in supplyKind. EnterItem turns what the nurse types into
 * a priced row: it resolves a code directly or through the supply picker, runs the refusal checks
 * in order, then fills the row's cells. RowStock gives the base window a row's stock on hand, and
 * IsItemRestricted asks the inventory master whether an item is blocked for cash-basis patients.
 */
#include "pharmacy/frmCSREntry.h"

#include <QLineEdit>
#include <stdexcept>

#include "charges/modChargeQueries.h"
#include "components/ItemPicker.h"
#include "components/clsDrug.h"
#include "components/clsListDrugs.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/modShared.h"
#include "hospitaldb/Codes.h"
#include "orders/ExamChecks.h"
#include "orders/OrderGlobals.h"
#include "patients/modPatientStatus.h"
#include "pharmacy/PharmacyEntryGrid.h"
#include "pharmacy/modPharmacyQueries.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

using S = SupplyEntry;

const QString kSupply = QStringLiteral("CS");
const QString kSupplyInventory = QStringLiteral("21");  // central supply's

// Builds a fresh kind on each call; the constructor hands it to RequestEntryWindow, which drives
// the window from it.
RequestWindowKind supplyKind() {
  RequestWindowKind k;
  k.revenue = kSupply;
  k.inventory = kSupplyInventory;
  k.objectName = QStringLiteral("frmCSREntry");
  k.caption = QStringLiteral("Central Supply Request Entry");
  k.note = QStringLiteral(
      "Upon hitting the SAVE button, all entered requests will be shown in the list of pending requests (Nursing "
      "Activity) and Central Supplies department will be notified. Once processed, requests will be transferred to "
      "list of processed requests.");
  k.loadHint = QStringLiteral("Type Item Code or first four letters of Item Name then Press <Enter>.");
  k.clearedBy = QStringLiteral("Central Supply Department");
  k.nothingToRequest = QStringLiteral("Please enter supplies to request.");
  k.dosageRequired = false;
  k.revalidationQuestion =
      QStringLiteral("You entered invalid user information. Entered request(s) will not be saved! ") +
      QStringLiteral("\r\n") + QStringLiteral("Do you want to save the request(s)?");
  k.saveError = QStringLiteral("Error while saving requested supplies.  ");
  k.saveErrorTitle = QStringLiteral("Warning");
  k.saveErrorIcon = ui::Icon::Critical;
  k.invalidStat = QStringLiteral("Invalid entry! Please Enter <Y> STAT and <N> Non STAT.");
  k.formCaption = QStringLiteral("CSSR REQUEST FORM");
  k.col = {S::DESCRIPTION, S::DOSAGE, S::QUANTITY, S::AMOUNT, S::REMARKS, S::UNITPRICE, S::STAT, -1};
  k.grid = SupplyEntryGridConfig;
  k.exemptSlots = SetSupplyExemptSlots;
  return k;
}

}  // namespace

frmCSREntry::frmCSREntry(QWidget* parent) : RequestEntryWindow(supplyKind(), parent) {}

bool frmCSREntry::IsDuplicateItem(const QString& code) const {
  return entry->IsDuplicateItem(code);
}

bool frmCSREntry::IsItemRestricted(const QString& itemCode) {
  try {
    const db::Recordset rs = GetItemUnrestrictedRow(itemCode.trimmed());
    // A missing item counts as not restricted, so the lookup goes on and fails later with its own
    // message.
    if (rs.empty()) {
      ShowError(QStringLiteral("The item ") + itemCode.trimmed() + QStringLiteral(" is not in the inventory master."));
      return false;
    }
    // Restricted exactly when the row's value is 0; any nonzero value lets the item through.
    return rs.firstValue(QStringLiteral("value")).toDouble() == 0;
  } catch (const std::exception& e) {
    ShowError(e);
    // A failed query blocks the item rather than letting it through.
    return true;
  }
}

// The lookup's error is told in the window's own box; the window stays
// open with its rows.
void frmCSREntry::ItemLookupFailed(const std::exception& error) {
  ui::showErrorBox(QStringLiteral("Error While Selecting Supply.  ") + ui::errorMessage(error), &error,
                   QStringLiteral("Notification"), ui::Icon::Information);
}

bool frmCSREntry::EnterItem(const QString& text) {
  const QString idNum = admission();
  clsDrugItem& item = RequestDrug();

  // Typed letters land in a blank code cell first, even when no supply is
  // then found or picked: such a row has no description and is never sent.
  if (cell(S::CODE).trimmed().isEmpty()) setCell(S::CODE, text);
  // A text with a positive leading number is taken as a code; any other text opens the supply
  // picker, whose choice replaces the entry text. An empty choice stops with no message.
  const bool typed = LeadingNumber(text) > 0;
  if (!typed) {
    if (!gSupplyList) throw std::runtime_error("The supply picker is not available.");
    const QString picked = gSupplyList->ShowList(text, false, kSupplyInventory);
    txtEntry->setText(picked);
    if (picked.isEmpty()) return false;
  }
  // The cash-basis restriction is checked only at the ZUV site. There switch89 also decides
  // whether the search passes the admission; other sites go by the inventory room-class-rate
  // parameter.
  const bool zuv = gClientName == QLatin1String(codes::site::kZUV);
  if (zuv && IsCashBasisAccount(idNum) && IsItemRestricted(txtEntry->text())) {
    notifyNurse(QStringLiteral("This ITEM/SERVICE/EXAM is restricted for cash basis patients."), ui::Icon::Exclamation);
    return false;
  }
  const bool withAdmission = zuv ? switch89() : Parameters().InventoryRoomClassRate();
  const bool found = withAdmission ? item.SearchDrug(txtEntry->text(), kSupplyInventory, idNum)
                                   : item.SearchDrug(txtEntry->text(), kSupplyInventory);
  if (!found) {
    notifyNurse(QStringLiteral("Code does not exist."), ui::Icon::Information);
    return false;
  }
  // A true Status marks an inactive record.
  if (item.Status()) {
    notifyNurse(typed ? QStringLiteral("Record is inactive. Please check build of items.")
                      : QStringLiteral("Record is inactive. Please check build file of items."),
                ui::Icon::Exclamation);
    ClearEntryRow();
    return false;
  }
  // The entry text is replaced with the found code before the duplicate check, so the check
  // compares the stored code and not what was typed.
  txtEntry->setText(item.DrugCode());
  if (IsDuplicateItem(item.DrugCode())) {
    notifyNurse(
        typed ? QStringLiteral("Can't request the same supply.") : QStringLiteral("Can't Request the Same Supply."),
        ui::Icon::Information);
    ClearEntryRow();
    return false;
  }
  const QString code = txtEntry->text().trimmed();
  // Either check passing clears the row and refuses the item, so a supply still pending or already
  // processed today is not requested again.
  if (ConfirmExamStatus(idNum, code, kSupply) || ConfirmExamProcessedToday(idNum, code, kSupply)) {
    ClearEntryRow();
    return false;
  }

  setCell(S::CODE, txtEntry->text());
  setCell(S::DESCRIPTION,
          gAppendDrugDescCharge ? item.DrugName() + QStringLiteral(" ") + item.Description() : item.DrugName());
  setCell(S::AMOUNT, PlainNumber(item.Invent.SellingPriceIn));
  // The company price replaces the selling price only when a company-price row exists. It is also
  // kept in companyPrice_.
  if (gisCompanyPrice && IsCompanyAccount(idNum)) {
    const db::Recordset rs = GetCompanyPriceRow(code, kSupplyInventory);
    if (!rs.empty()) {
      companyPrice_ = rs.firstValue(QStringLiteral("CompanyPrice")).toDouble();
      setCell(S::AMOUNT, PlainNumber(companyPrice_));
    }
  }
  // Copied after any company price, so the unit price is whichever price won.
  setCell(S::UNITPRICE, cell(S::AMOUNT));
  setCell(S::QUANTITY, QStringLiteral("1"));
  setCell(S::STAT, defaultStat());
  // The stock check runs last, after the cells are filled. A refusal therefore clears the filled
  // row.
  if (gAllowZeroOnHand && item.Invent.StockOnHand <= 0) {
    ui::MessageBox::critical(QStringLiteral("There is no stock left for ") + item.DrugName() +
                             QStringLiteral(". The system can't process the specified item."));
    ClearEntryRow();
    return false;
  }
  return true;
}

// The lookup here never passes the admission. A code not found gives no value and leaves name
// untouched.
std::optional<double> frmCSREntry::RowStock(int row, QString& name) {
  clsDrugItem& item = RequestDrug();
  const QString code = mshflexEntry->TextMatrix(row, S::CODE).trimmed();
  if (!item.SearchDrug(code, kSupplyInventory)) return std::nullopt;
  name = item.DrugName();
  return item.Invent.StockOnHand;
}
