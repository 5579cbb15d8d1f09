// The receivable update's entry grid: Enter in each column (department,
// item lookup, quantity with the oxygen read by pressure, unit price,
// amount) and the row's reset. Every price and test reads the window's own
// patient (its header and receivable record), never the ward's current
// patient.
#include <QLineEdit>
#include <QTreeWidget>
#include <stdexcept>

#include "charges/ChargeGlobals.h"
#include "charges/EntryQuantity.h"
#include "charges/ItemLookup.h"
#include "charges/frmDoctorsFee.h"
#include "charges/modPricingLookups.h"
#include "components/clsCodeSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "receivables/frmRecievable.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

using C = ChargeEntry;

const QString kOxygenDept = QStringLiteral("OX");
const QString kEntryLineBreak = QStringLiteral("\r\n");
// A late charge's receivable code is the ward's, kind "3", at every site.
const QString kLateChargeWard = QStringLiteral("TAV");
const QString kLateChargeKind = QStringLiteral("3");

void entryNotice(const QString& text, ui::Icon icon = ui::Icon::Information) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

}  // namespace

ChargeGridRules frmRecievable::gridRules() {
  ChargeGridRules rules;
  rules.isShowAmount = gIsShowAmount;
  rules.isAllowEditAmount = gisAllowEditAmount;
  rules.showDosagePostMedicines = Parameters().ShowDosagePostMedicines();
  rules.isRevenueDRCRP = IsRevenueDRCRP;
  rules.departmentCodes = [this] { return DepartmentCodes(); };
  return rules;
}

// The settings just read decide the widths and where a row ends; the
// columns passed over stay as the last department left them.
void frmRecievable::ConfigureEntryGrid() {
  entry->config() = ReceivableEntryGridConfig(gridRules());
}

// Enter in the editor, by the current column. An error goes to the
// grid's guarded handler: the error box, and the cells written before it
// keep their values.
void frmRecievable::txtEntry_KeyDown(int col, const QString& text) {
  switch (col) {
    case C::DeptCode:
      EnterDepartment(text);
      return;
    case C::ItemCode:
      EnterItem(text);
      return;
    case C::Quantity:
      EnterQuantity(text);
      return;
    case C::UnitPrice:
      EnterUnitPrice(text);
      return;
    case C::Amount:
      EnterAmount(text);
      return;
    default:
      entry->MoveOn();
  }
}

// The department decides which of Item Description, Unit Price and Amount
// the editor passes over, for every row from now on: the amount is typed
// where the hospital allows it (then never the unit price), else the unit
// price of a doctor's fee alone.
void frmRecievable::EnterDepartment(const QString& text) {
  const QString old = cell(C::DeptCode);
  setCell(C::DeptCode, text);
  if (!entry->IsDepartmentCode(text.trimmed())) {
    entryNotice(QStringLiteral("Department code does not exist."));
    return;
  }
  if (!ConfirmDepartmentChange(C::DeptCode, old, text, cell(C::ItemDescription), C::ItemCode, mshflexEntry->Cols() - 1))
    return;
  const bool doctorsFee = IsRevenueDRCRP(cell(C::DeptCode));
  for (int slot = 0; slot < entry->config().exemptSlots; ++slot) entry->setExemptSlot(slot, 0);
  entry->setExemptSlot(1, C::ItemDescription);
  entry->setExemptSlot(2, gisAllowEditAmount ? int(C::UnitPrice) : int(C::Amount));
  entry->setExemptSlot(3, gisAllowEditAmount || doctorsFee ? 0 : int(C::UnitPrice));
  entry->MoveOn();
}

// The department's kind decides the lookup: a stocked department's items,
// a doctor's fee, or the department's services.
void frmRecievable::EnterItem(const QString& text) {
  if (!entry->IsDepartmentCode(cell(C::DeptCode))) {
    entry->MoveOn();
    return;
  }
  const QString dept = cell(C::DeptCode).trimmed();
  if (GetRevenueLocation(dept)) {
    EnterStockItem(text, dept);
    return;
  }
  if (IsRevenueDRCRP(cell(C::DeptCode))) {
    EnterDoctorFee(text);
    return;
  }
  EnterOtherRevenue(text, dept);
}

// A medicine or supply: priced for an admission or a visit as the
// receivable record says.
void frmRecievable::EnterStockItem(const QString& text, const QString& dept) {
  const QString code = StockCodeFor(text, gRevenueLocation);
  if (code.isEmpty()) return;
  if (code != text) txtEntry->setText(code);
  const std::optional<StockItem> item =
      FindStockItem(code, gRevenueLocation, Parameters().InventoryRoomClassRate(), txtId->text());
  if (!item) {
    entryNotice(QStringLiteral("Code does not exist."));
    return;
  }
  if (item->inactive) {
    entryNotice(QStringLiteral("Record is inactive. Please check build file of items."), ui::Icon::Exclamation);
    return;
  }
  if (gAllowZeroOnHand && item->stockOnHand <= 0) {
    entryNotice(item->name + QStringLiteral(" has no stocks left. The system can't process the specified item."),
                ui::Icon::Critical);
    mshflexEntry->viewport()->update();
    return;
  }
  txtEntry->setText(item->code);
  if (entry->IsDuplicateItem(item->code)) {
    entryNotice(QStringLiteral("Can't charge the same Medicine/Supply."));
    setCell(C::ItemDescription, QString());
    return;
  }
  if (RefusedOffFormulary(item->code, gRevenueLocation, txtId->text())) return;

  setCell(C::ItemCode, item->code);
  setCell(C::ItemDescription,
          gAppendDrugDescCharge ? item->name + QStringLiteral(" ") + item->description : item->name);
  setCell(C::Quantity, QStringLiteral("1"));
  const bool admission = PatientTypeCode() == QLatin1String("I");
  setCell(C::UnitPrice, ShortNumber(admission ? item->sellingPriceIn : item->sellingPriceOut));
  setCell(C::Amount, ShortNumber(LeadingNumber(cell(C::Quantity)) * LeadingNumber(cell(C::UnitPrice))));
  setCell(C::LocationID, gRevenueLocation);
  setCell(C::ARCode, GetARCode(dept, kLateChargeWard, kLateChargeKind));
  setCell(C::MinUnitPrice, cell(C::UnitPrice));
  if (Parameters().ShowDosagePostMedicines() && IsPharmacyRevenue(cell(C::DeptCode))) {
    if (DosageRefused(*mshflexEntry, mshflexEntry->Row(), *txtEntry, *item, gAllowZeroOnHand)) return;
    // The dosage's frequency is the quantity: the amount follows it, so a
    // line never goes to the save charging one dose for several.
    setCell(C::Amount, ShortNumber(LeadingNumber(cell(C::Quantity)) * LeadingNumber(cell(C::UnitPrice))));
  }
  ZeroPriceCheck();
}

// A doctor by code or name: the standard rate when no fee is on file and
// amounts are shown, else the fee picker. The same doctor may be charged
// on several rows.
void frmRecievable::EnterDoctorFee(const QString& text) {
  if (!PickDoctor(*mshflexEntry, mshflexEntry->Row(), *txtEntry, text)) return;
  if (!HasDoctorBillRate(cell(C::ItemCode).trimmed()) && gIsShowAmount) {
    setCell(C::UnitPrice, ShortNumber(StandardDoctorRate(cell(C::ItemCode), txtId->text(), txtRoom->text())));
  } else {
    if (!DoctorFeeOnFile(txtEntry->text())) {
      ResetRow();
      return;
    }
    // Closed without a choice, no other doctor's fee is left behind: the
    // zero-price test decides.
    const std::optional<double> fee = frmDoctorsFee::ask(txtEntry->text(), cell(C::ItemDescription));
    setCell(C::UnitPrice, fee ? ShortNumber(*fee) : QString());
  }
  setCell(C::Amount, cell(C::UnitPrice));
  setCell(C::MinUnitPrice, cell(C::UnitPrice));
  ZeroPriceCheck();
}

// A service of the department, priced by the receivable patient's rate
// letter (an HMO patient's "H"). The letter is the receivable record's,
// so the patient component need not be read again here.
void frmRecievable::EnterOtherRevenue(const QString& text, const QString& dept) {
  const std::optional<clsOtherRevenueRecord> picked = PickService(text, dept, *txtEntry);
  if (!picked) return;
  const clsOtherRevenueRecord& service = *picked;
  if (entry->IsDuplicateItem(service.ResultCode)) {
    entryNotice(QStringLiteral("Can't charge the same Service."));
    return;
  }
  setCell(C::ItemCode, service.ResultCode);
  setCell(C::ItemDescription, service.OtherRevenue);
  const QString letter = patient_ ? patient_->roomClassId : QString();
  const std::optional<double> price =
      ServiceRate(service, letter, txtId->text(), txtRoom->text(), cell(C::DeptCode), cell(C::ItemCode));
  // A letter without a rate leaves no earlier service's price behind.
  setCell(C::UnitPrice, price ? ShortNumber(*price) : QString());
  setCell(C::ARCode, GetARCode(dept, kLateChargeWard, kLateChargeKind));
  setCell(C::Quantity, QStringLiteral("1"));
  setCell(C::MinUnitPrice, cell(C::UnitPrice));
  setCell(C::Amount, ShortNumber(LeadingNumber(cell(C::Quantity)) * LeadingNumber(cell(C::UnitPrice))));
  ZeroPriceCheck();
}

// With amounts hidden a zero price cannot be seen, so the row goes; with
// them shown the nurse types the amount after the quantity.
void frmRecievable::ZeroPriceCheck() {
  if (LeadingNumber(cell(C::UnitPrice)) <= 0 && !gIsShowAmount) {
    entryNotice(QStringLiteral("Record(s) indicate that the amount of the item is zero! ") + kEntryLineBreak +
                    QStringLiteral("Please contact EDP for further assistance."),
                ui::Icon::Critical);
    ResetRow();
    return;
  }
  entry->MoveOn();
}

// The row emptied up to its package code (the last columns are not this
// window's) and the editor back on its department.
void frmRecievable::ResetRow() {
  emptyCells(C::DeptCode, C::PackageCode);
  txtEntry->clear();
  setCurrentColumn(C::DeptCode);
  entry->EnterCell();
}

void frmRecievable::EnterQuantity(const QString& text) {
  if (cell(C::DeptCode).trimmed() == kOxygenDept) {
    if (const QString refusal = EnterOxygenQuantity(*mshflexEntry, mshflexEntry->Row(), text); !refusal.isEmpty()) {
      RefuseQuantity(refusal);
      return;
    }
    entry->MoveOn();
    return;
  }
  if (const QString refusal = WholeQuantityRefusal(text); !refusal.isEmpty()) {
    RefuseQuantity(refusal);
    return;
  }
  const double quantity = LeadingNumber(text);
  if (GetRevenueLocation(cell(C::DeptCode).trimmed()) && gAllowZeroOnHand) {
    const double stock = RowStock(mshflexEntry->Row());
    if (quantity > stock) {
      entryNotice(QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") +
                  ShortNumber(stock));
      setCell(C::Quantity, QString());
      txtEntry->clear();
      txtEntry->hide();
      setCurrentColumn(C::Quantity);
      entry->EnterCell();
      return;
    }
  }
  setCell(C::Amount, ShortNumber(quantity * LeadingNumber(cell(C::UnitPrice))));
  setCell(C::Quantity, text);
  entry->MoveOn();
}

void frmRecievable::RefuseQuantity(const QString& message) {
  entryNotice(message);
  txtEntry->hide();
}

// The stock of the row's own item at the row's own location, searched
// again: the drug object holds whatever was looked up last, which may be
// another row's item.
double frmRecievable::RowStock(int row) {
  const QString code = mshflexEntry->TextMatrix(row, C::ItemCode).trimmed();
  QString location = mshflexEntry->TextMatrix(row, C::LocationID).trimmed();
  if (location.isEmpty()) location = gRevenueLocation;
  if (code.isEmpty()) return 0;
  const std::optional<StockItem> item =
      FindStockItem(code, location, Parameters().InventoryRoomClassRate(), txtId->text());
  return item ? item->stockOnHand : 0;
}

// A price below the one found is refused.
void frmRecievable::EnterUnitPrice(const QString& text) {
  if (cell(C::DeptCode).trimmed() == kOxygenDept) {
    entry->MoveOn();
    return;
  }
  if (LeadingNumber(cell(C::MinUnitPrice)) > LeadingNumber(text)) {
    entryNotice(QStringLiteral("Unit Price should be greater >= ") + cell(C::MinUnitPrice));
    setCell(C::UnitPrice, cell(C::MinUnitPrice));
    txtEntry->setText(cell(C::MinUnitPrice));
    return;
  }
  setCell(C::UnitPrice, text);
  setCell(C::Amount, ShortNumber(LeadingNumber(cell(C::Quantity)) * LeadingNumber(cell(C::UnitPrice))));
  entry->MoveOn();
}

// An amount no lower than quantity times unit price, both to the centavo;
// a line without a price takes its unit price from the amount.
void frmRecievable::EnterAmount(const QString& text) {
  if (cell(C::DeptCode).trimmed() == kOxygenDept) {
    entry->MoveOn();
    return;
  }
  const double typed = LeadingNumber(text);
  if (typed <= 0) {
    entryNotice(QStringLiteral("Amount should be greater than zero(0)."));
    return;
  }
  const double quantity = LeadingNumber(cell(C::Quantity));
  const double price = LeadingNumber(cell(C::UnitPrice));
  if (AmountCoversLine(typed, quantity, price)) {
    setCell(C::Amount, ShortNumber(typed));
    if (price == 0 && quantity > 0) setCell(C::UnitPrice, ShortNumber(typed / quantity));
    entry->MoveOn();
    return;
  }
  entryNotice(QStringLiteral("Total Amount should be greater than or equal to QTY * Unit Price."));
  setCell(C::Amount, ShortNumber(quantity * price));
  txtEntry->setText(cell(C::Amount));
}
