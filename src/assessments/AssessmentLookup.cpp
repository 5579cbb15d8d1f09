/*
 * Holds the lookup and pricing steps that both assessment windows share as the editor's text is
 * entered into the current row. EnterByColumn sends the text to the step for its column, and the
 * department, item, quantity and unit-price steps fill cells through cell and setCell. Each step
 * then either moves on or refuses with a notice. Stock lookups go through the shared drug object,
 * gDrug->Drug, which keeps only the last item searched, so RowStock searches again before reading
 * stock. The fixed-rate flag sits in column 15 on the cash grid and 17 on the clinical grid, and
 * EmptyRow clears a row up to it.
 */
#include <QLineEdit>
#include <stdexcept>

#include "assessments/AssessmentEntryForm.h"
#include "assessments/modAssessmentQueries.h"
#include "charges/ChargeGlobals.h"
#include "charges/frmPSIReading.h"
#include "charges/modPricingLookups.h"
#include "components/clsDrug.h"
#include "components/clsListDrugs.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"

namespace {

using A = AssessmentEntry;

// The client site whose pharmacy items are always sold at the
// out-patients' price.
const char* const kLookupOutPriceSite = "TOXAB";

}  // namespace

void AssessmentEntryForm::Notify(const QString& text, ui::Icon icon, const QString& title) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, title);
}

bool AssessmentEntryForm::Confirm(const QString& text, int defaultButton) {
  return ui::MessageBox::show(text, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation"),
                              defaultButton) == ui::Answer::Yes;
}

void AssessmentEntryForm::EnterByColumn(int col, const QString& text) {
  // The totals are refreshed after the step whether it returns or throws, and the exception still
  // goes to the caller.
  try {
    switch (col) {
      case A::DeptCode:
        EnterDepartment(text);
        break;
      case A::ItemCode:
        EnterItem(text);
        break;
      case A::Quantity:
        EnterQuantity(text);
        break;
      case A::UnitPrice:
        EnterUnitPrice(text);
        break;
      default:
        // Columns without a lookup only move the editor on.
        entry->MoveOn();
        break;
    }
  } catch (...) {
    RefreshEnteredFor();
    throw;
  }
  RefreshEnteredFor();
}

int AssessmentEntryForm::FixRateColumn() const {
  return twin_ == Twin::Cash ? A::CashFixRateFlag : A::ClinicalFixRateFlag;
}

void AssessmentEntryForm::EnterDepartment(const QString& text) {
  const QString old = cell(A::DeptCode);
  // The typed code is written first and the old code put back on refusal.
  setCell(A::DeptCode, text);
  if (!entry->IsDepartmentCode(text.trimmed())) {
    Notify(QStringLiteral("Department code does not exist! Please refer to the list of department codes."),
           ui::Icon::Information, QStringLiteral("Notification."));
    setCell(A::DeptCode, old);
    return;
  }
  // A refused change leaves the editor where it is.
  if (!ConfirmDepartmentChange(A::DeptCode, old, text, cell(A::ItemDescription).trimmed(), A::ItemCode,
                               FixRateColumn()))
    return;
  entry->MoveOn();
}

bool AssessmentEntryForm::SearchDrug(const QString& code) {
  if (!gDrug) throw std::logic_error("The drug object is not available.");
  clsDrugItem& drug = gDrug->Drug;
  // With room-class rates, the patient's id joins the search.
  return Parameters().InventoryRoomClassRate() ? drug.SearchDrug(code, gRevenueLocation, txtId->text())
                                               : drug.SearchDrug(code, gRevenueLocation);
}

bool AssessmentEntryForm::LookUpStockItem(const QString& text, bool& listed) {
  if (!gDrug || !gSupplyList) throw std::logic_error("The drug object and the item list are not available.");
  QString code = text;
  // Text whose LeadingNumber is not above zero is taken as a search for the item list; listed
  // tells the caller the code came from there.
  listed = LeadingNumber(text) <= 0;
  if (listed) {
    code = gSupplyList->ShowList(text, false, gRevenueLocation);
    // A list closed without a pick ends quietly, with no notice.
    if (code.isEmpty()) return false;
    txtEntry->setText(code);
  }
  if (!SearchDrug(code)) {
    Notify(QStringLiteral("Code does not exist."), ui::Icon::Information);
    return false;
  }
  return true;
}

bool AssessmentEntryForm::StockItemTaken(const clsDrugItem& drug) {
  // The editor shows the found code even when the item is refused.
  txtEntry->setText(drug.DrugCode());
  if (!entry->IsDuplicateItem(drug.DrugCode())) return false;
  Notify(QStringLiteral("Can't charge the same Medicine/Supply."), ui::Icon::Information);
  setCell(A::ItemDescription, QString());
  return true;
}

bool AssessmentEntryForm::NoStockLeft(const clsDrugItem& drug) {
  // Refuses only while gAllowZeroOnHand is set and stock is zero or below.
  if (!gAllowZeroOnHand || drug.Invent.StockOnHand > 0) return false;
  Notify(drug.DrugName() + QStringLiteral(" has no stocks left. The system can't process the specified item."),
         ui::Icon::Critical);
  mshflexEntry->viewport()->update();
  return true;
}

void AssessmentEntryForm::PriceStockRow(const clsDrugItem& drug, bool inPatientPrice) {
  setCell(A::ItemCode, drug.DrugCode());
  setCell(A::ItemDescription,
          gAppendDrugDescCharge ? drug.DrugName() + QStringLiteral(" ") + drug.Description() : drug.DrugName());
  // Codes ending in "P" take the package rate of the room class.
  if (drug.DrugCode().trimmed().endsWith(QLatin1Char('P')))
    setCell(A::UnitPrice, GetPackageRate(drug.DrugCode(), Copies().roomClassID));
  else
    setCell(A::UnitPrice, ShortNumber(inPatientPrice ? drug.Invent.SellingPriceIn : drug.Invent.SellingPriceOut));
  if (gClientName == QLatin1String(kLookupOutPriceSite) && cell(A::DeptCode) == QLatin1String("PH"))
    setCell(A::UnitPrice, ShortNumber(drug.Invent.SellingPriceOut));
  setCell(A::Quantity, QStringLiteral("1"));
  // Example: unit price 12.5 with quantity 1 gives amount 12.5.
  setCell(A::Amount, ShortNumber(LeadingNumber(cell(A::UnitPrice)) * LeadingNumber(cell(A::Quantity))));
}

// The drug object holds whatever item was looked up last, which may be
// another row's.
double AssessmentEntryForm::RowStock(int row) {
  const QString code = mshflexEntry->TextMatrix(row, A::ItemCode).trimmed();
  if (code.isEmpty() || !SearchDrug(code)) return 0;
  return gDrug->Drug.Invent.StockOnHand;
}

bool AssessmentEntryForm::RefusedAboveStock(const QString& department, double quantity) {
  if (!gAllowZeroOnHand || !GetRevenueLocation(department)) return false;
  const double stock = RowStock(mshflexEntry->Row());
  // A quantity equal to the stock is taken; 5 against a stock of 3 is refused and the quantity
  // cell put back under the editor.
  if (quantity <= stock) return false;
  setCell(A::Quantity, QString());
  Notify(QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") + ShortNumber(stock),
         ui::Icon::Information);
  txtEntry->clear();
  txtEntry->hide();
  setCurrentColumn(A::Quantity);
  entry->EnterCell();
  return true;
}

std::optional<double> AssessmentEntryForm::UnitPriceToTake(const QString& text) {
  // Oxygen and pressure-read rows keep their given price: the typed text is dropped and the editor
  // moves on.
  if (cell(A::DeptCode).trimmed() == QLatin1String("OX") || psiEntryMode_) {
    entry->MoveOn();
    return std::nullopt;
  }
  const double typed = LeadingNumber(text);
  if (typed <= 0) {
    Notify(QStringLiteral("Unit price should be greater than zero(0)."), ui::Icon::Information);
    return std::nullopt;
  }
  return typed;
}

void AssessmentEntryForm::EmptyRow() {
  // Clears the row from its number to its fixed-rate flag, every column the twin uses.
  emptyCells(A::RowNo, FixRateColumn());
  txtEntry->clear();
  setCurrentColumn(A::DeptCode);
  entry->EnterCell();
}

qint64 AssessmentEntryForm::ReadPSIConsumed() {
  const int row = mshflexEntry->Row();
  // Reset so a dialog closed without a reading returns 0.
  gPSIConsumed = 0;
  // Marks the row as pressure-read and empties the old readings before the dialog fills them.
  setCell(A::PSIFlagOrApprover, QStringLiteral("1"));
  emptyCells(A::PSIInitialReading, A::PSITankNo);
  frmPSIReading& dialog = ui::Forms::get<frmPSIReading>();
  dialog.Code = cell(A::ItemCode);
  dialog.Description = cell(A::ItemDescription);
  dialog.Grid = mshflexEntry;
  dialog.SelectedRow = row;
  dialog.showModal();
  // The modal dialog works on the grid, so the row is chosen again afterwards.
  mshflexEntry->setRow(row);
  return gPSIConsumed;
}
