/*
 * Wraps the global search objects and the pressure-reading dialog for the entry windows' Item Code
 * and Quantity steps. Each lookup throws std::logic_error when its global object is absent, so a
 * missing object is told apart from a search that found nothing. Results are written straight into
 * the caller's grid by the ChargeEntry column numbers. The oxygen reading passes through the
 * global gPSIConsumed, which is zeroed before the dialog opens and read after it closes.
 */
#include "charges/ItemLookup.h"

#include <QLineEdit>
#include <cmath>
#include <stdexcept>

#include "charges/ChargeEntryGrid.h"
#include "charges/ChargeGlobals.h"
#include "charges/EntryQuantity.h"
#include "charges/frmDoctorsFee.h"
#include "charges/frmPSIReading.h"
#include "charges/modPricingLookups.h"
#include "chart/modAdmissionLookups.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "components/clsListDrugs.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "requests/modRates.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

using C = ChargeEntry;

// The number is trimmed before the test; StandardDoctorRate and ServiceRate both use this to tell
// a visit from an admission.
bool isOutPatientVisit(const QString& idNum) {
  return idNum.trimmed().endsWith(QLatin1Char('B'));
}

}  // namespace

QString StockCodeFor(const QString& text, const QString& location) {
  // The text is returned untouched, neither trimmed nor cut to its leading number.
  if (LeadingNumber(text) > 0) return text;
  if (!gSupplyList) throw std::logic_error("The item picker is not available.");
  return gSupplyList->ShowList(text, false, location);
}

std::optional<StockItem> FindStockItem(const QString& code, QString& location, bool withAdmission,
                                       const QString& idNum) {
  if (!gDrug) throw std::logic_error("The drug object is not available.");
  clsDrugItem& drug = gDrug->Drug;
  // idNum is used only by the admission search. In both forms, location is passed by reference and
  // may come back changed, which is why the caller's location is not const.
  const bool found = withAdmission ? drug.SearchDrug(code, location, idNum) : drug.SearchDrug(code, location);
  if (!found) return std::nullopt;
  // The values are copied out of the drug object right after the search, so a later search on
  // gDrug does not change this StockItem.
  return StockItem{drug.DrugCode(),
                   drug.DrugName(),
                   drug.Description(),
                   drug.Status(),
                   drug.Invent.StockOnHand,
                   drug.Invent.SellingPriceIn,
                   drug.Invent.SellingPriceOut,
                   drug.Invent.averagecost};
}

bool RefusedOffFormulary(const QString& code, const QString& location, const QString& idNum) {
  // The conditions are evaluated left to right and stop at the first false one, so the
  // inventory-type, formulary and CF4 lookups run only when the earlier tests pass.
  const bool tested = Parameters().CheckPNF() && !code.isEmpty() &&
                      GetLocationInventoryType(location) != QLatin1String("C") && !IsPNF(code) && IsCF4Required(idNum);
  if (!tested) return false;
  // Without a by-pass, the notice is followed by a refusal; with one, only an explicit No refuses.
  if (Parameters().NoPNFByPass()) {
    ui::MessageBox::show(QStringLiteral("Item is not under PNF list."), ui::Buttons::OKOnly, ui::Icon::Information,
                         QStringLiteral("Notification"));
    return true;
  }
  return ui::MessageBox::show(QStringLiteral("Item is not under PNF list. Would you like to continue?"),
                              ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation")) == ui::Answer::No;
}

void RefuseNoStockLeft(ui::FlexGrid& grid, int row, QLineEdit& editor, const QString& itemName) {
  ui::MessageBox::show(QStringLiteral("There is no stock left for ") + itemName +
                           QStringLiteral(". The system can't process the specified item."),
                       ui::Buttons::OKOnly, ui::Icon::Critical, QStringLiteral("Notification"));
  // Clears every cell from ItemCode to the last column; columns before ItemCode keep their text.
  for (int c = ChargeEntry::ItemCode; c < grid.Cols(); ++c) grid.setTextMatrix(row, c, QString());
  editor.clear();
  grid.setCurrentCell(row, ChargeEntry::ItemCode);
}

bool DosageRefused(ui::FlexGrid& grid, int row, QLineEdit& editor, const StockItem& item, bool testStock) {
  if (!gCodeSearch) throw std::logic_error("The code search is not available.");
  // An empty search text opens the whole dosage list; a true result means a dosage was chosen.
  if (gCodeSearch->SearchListing(QString(), clsCodeSearch::kDosages)) {
    grid.setTextMatrix(row, C::DosageID, gCodeSearch->DosageRecord().ResultCode);
    // The frequency is written as the quantity, and the stock test below reads this written cell
    // back.
    grid.setTextMatrix(row, C::Quantity, ShortNumber(gCodeSearch->DosageRecord().Frequency));
    // Example: 4 on hand against a frequency of 6 gives 4 < 6, so the row is cleared. With
    // testStock false, the stock is never compared.
    if (testStock && item.stockOnHand < LeadingNumber(grid.TextMatrix(row, C::Quantity))) {
      RefuseNoStockLeft(grid, row, editor, item.name);
      return true;
    }
    return false;
  }
  if (!grid.TextMatrix(row, C::DosageID).isEmpty()) return false;
  ui::MessageBox::show(QStringLiteral("DOSAGE ID for ") + item.name +
                           QStringLiteral(" is empty. The system can't process the specified item."),
                       ui::Buttons::OKOnly, ui::Icon::Critical, QStringLiteral("Notification"));
  // Only the current cell moves here; the editor and the row's other cells are left as they were.
  grid.setCurrentCell(row, C::ItemCode);
  return true;
}

double StandardDoctorRate(const QString& doctor, const QString& idNum, const QString& room) {
  // Either string becomes the rate type that GetDoctorRate takes with the doctor's code.
  const QString rateType = isOutPatientVisit(idNum) ? GetOPDRateType(idNum.trimmed()) : GetRoomClassification(room);
  return GetDoctorRate(doctor, rateType);
}

bool DoctorFeeOnFile(const QString& doctor) {
  // The picker is a shared form, and DoctorCode is set on it before SearchRecord. On success it
  // stays loaded, since only a failure unloads it.
  frmDoctorsFee& picker = ui::Forms::get<frmDoctorsFee>();
  picker.DoctorCode = doctor;
  if (picker.SearchRecord()) return true;
  picker.Unload();
  ui::MessageBox::show(QStringLiteral("No Record(s) found in the Doctor's Fee table! \r\n"
                                      "Please contact EDP for further assistance."),
                       ui::Buttons::OKOnly, ui::Icon::Critical, QStringLiteral("Notification"));
  return false;
}

std::optional<double> ServiceRate(const clsOtherRevenueRecord& service, const QString& letter, const QString& idNum,
                                  const QString& room, const QString& dept, const QString& itemCode) {
  // Example: letter B for an HMO patient, with HMO rates enabled, becomes H. An admission then
  // goes to LookupHMORate where room-class HMO rates apply, while a visit takes service.Rate of H.
  QString used = letter.trimmed();
  if (Parameters().EnableHMORate() && IsHMOPatient(idNum)) used = QStringLiteral("H");
  if (used == QLatin1String("H") && !isOutPatientVisit(idNum) && Parameters().HMORateByRoomClass())
    return LookupHMORate(idNum, room, dept, itemCode);
  return service.Rate(used);
}

void ChargeOxygenByPressure(ui::FlexGrid& grid, int row) {
  const auto setCell = [&](int col, const QString& text) { grid.setTextMatrix(row, col, text); };
  // Zeroed first, so a dialog closed without a reading counts as no consumption rather than an
  // earlier row's reading.
  gPSIConsumed = 0;
  // Flag 1 marks the row as read by pressure, and the reading columns are emptied before the
  // dialog, which is handed the grid and the row.
  setCell(C::PSIFlagOrApprover, QStringLiteral("1"));
  for (int c = C::PSIInitialReading; c <= C::PSITankNo; ++c) setCell(c, QString());
  frmPSIReading& dialog = ui::Forms::get<frmPSIReading>();
  dialog.Code = grid.TextMatrix(row, C::ItemCode);
  dialog.Description = grid.TextMatrix(row, C::ItemDescription);
  dialog.Grid = &grid;
  dialog.SelectedRow = row;
  dialog.showModal();
  // The grid's current row is set back to this row once the modal dialog returns.
  grid.setRow(row);

  const qint64 consumed = gPSIConsumed;
  setCell(C::Quantity, consumed > 0 ? QString::number(consumed) : QStringLiteral("1"));
  const double quantity = LeadingNumber(grid.TextMatrix(row, C::Quantity));
  const double price = LeadingNumber(grid.TextMatrix(row, C::UnitPrice));
  double amount = quantity * price;
  // Example at a unit price of 40.00: type 1 with 250 consumed gives 250 × 40 = 10,000.00. Any
  // other type gives: 0 consumed unmarks the row at 1 × 40 = 40.00; 50 consumed charges 40.00
  // once; 250 consumed charges 40 × 250 / 100 = 100.00. The quantity cell keeps the consumption in
  // each case.
  if (gPSIOxygenComputationType != 1) {
    if (consumed < 1) {
      setCell(C::PSIFlagOrApprover, QStringLiteral("0"));
      for (int c = C::PSIInitialReading; c <= C::PSITankNo; ++c) setCell(c, QString());
    } else if (consumed < 100) {
      amount = price;
    } else {
      amount = price * double(consumed) / 100;
    }
  }
  setCell(C::Amount, ShortNumber(amount));
}

QString EnterOxygenQuantity(ui::FlexGrid& grid, int row, const QString& text) {
  constexpr int kNoIsDefault = 2;
  // kNoIsDefault makes the second button, No, the default, so Enter on the question takes the
  // typed-quantity path.
  if (ui::MessageBox::show(QStringLiteral("Is this a PSI Oxygen?"), ui::Buttons::YesNo, ui::Icon::Question,
                           QStringLiteral("Confirmation"), kNoIsDefault) == ui::Answer::Yes) {
    ChargeOxygenByPressure(grid, row);
    // The pressure path ignores the typed text entirely.
    return QString();
  }
  // Oxygen not read by pressure keeps its quantity as typed.
  if (QString refusal = OxygenQuantityRefusal(text); !refusal.isEmpty()) return refusal;
  grid.setTextMatrix(row, C::PSIFlagOrApprover, QStringLiteral("0"));
  for (int c = C::PSIInitialReading; c <= C::PSITankNo; ++c) grid.setTextMatrix(row, c, QString());
  // The amount is worked out from the typed text before the quantity cell is written. Example: 1.5
  // at a unit price of 80 gives 120.
  grid.setTextMatrix(row, C::Amount,
                     ShortNumber(LeadingNumber(text) * LeadingNumber(grid.TextMatrix(row, C::UnitPrice))));
  grid.setTextMatrix(row, C::Quantity, text);
  return QString();
}

bool PickDoctor(ui::FlexGrid& grid, int row, QLineEdit& editor, const QString& text) {
  if (!gCodeSearch) throw std::logic_error("The code search is not available.");
  // The typed text reaches the search untrimmed, unlike in PickService.
  if (!gCodeSearch->SearchListing(text, clsCodeSearch::kDoctors)) return false;
  const clsDoctorRecord& doctor = gCodeSearch->DoctorRecord();
  editor.setText(doctor.ResultCode);
  grid.setTextMatrix(row, C::ItemCode, doctor.ResultCode);
  // Both name parts are trimmed, and the quantity is reset to 1 each time a doctor is picked.
  grid.setTextMatrix(row, C::ItemDescription,
                     doctor.Lastname.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
  grid.setTextMatrix(row, C::Quantity, QStringLiteral("1"));
  return true;
}

std::optional<clsOtherRevenueRecord> PickService(const QString& text, const QString& dept, QLineEdit& editor) {
  if (!gCodeSearch) throw std::logic_error("The code search is not available.");
  // OtherSectionID stays set on the shared search object after the search.
  gCodeSearch->OtherSectionID = dept;
  if (!gCodeSearch->SearchListing(text.trimmed(), clsCodeSearch::kOtherRevenues)) return std::nullopt;
  // The record is copied out of gCodeSearch, so it stays as picked if the search object is used
  // again.
  clsOtherRevenueRecord service = gCodeSearch->OtherRevenueRecord();
  editor.setText(service.ResultCode);
  return service;
}

bool AmountCoversLine(double typed, double quantity, double price) {
  // A number as "#####.##" shows it, read back.
  const auto inCentavos = [](double value) { return std::round(value * 100) / 100; };
  const double entered = inCentavos(typed);
  const double least = price == 0 ? entered : inCentavos(quantity * price);
  // Example: 3 × 12.50 = 37.50, so 37.50 or 40 passes, while 37.49 or 0 fails.
  return entered > 0 && entered >= least;
}
