#pragma once

#include <QString>
#include <optional>

#include "components/clsCodeSearch.h"

class QLineEdit;
namespace ui {
class FlexGrid;
}

// The Item Code column's lookups that the entry windows share (the ward's
// charges and the receivable update): how a typed text finds a stock item,
// the formulary question, a pharmacy row's dosage, a doctor's standard
// rate and a service's price under the patient's rate letter. Each window
// keeps its own refusals and texts around them and hands in its own
// patient; none of these reads the ward's current patient.

// A stock item as the drug object's search left it.
struct StockItem {
  QString code, name, description;
  bool inactive = false;
  double stockOnHand = 0, sellingPriceIn = 0, sellingPriceOut = 0, averageCost = 0;
};

// The code a typed text stands for: a text whose leading number is above
// zero is the code itself (12AB too); zero, letters or nothing open the
// supply list of the location, whose choice is the code (empty: none).
QString StockCodeFor(const QString& text, const QString& location);

// The item of the code at the location, which the drug object may rewrite
// as it does gRevenueLocation; with the admission where prices go by room
// class. Nothing when the item is not kept there.
std::optional<StockItem> FindStockItem(const QString& code, QString& location, bool withAdmission,
                                       const QString& idNum);

// The formulary test of a stock item for an admission under the CF4
// rules, when the station checks it: an item off the national formulary
// is refused where no by-pass is allowed, else the nurse is asked. True
// when the item is refused (told, or the nurse said No).
bool RefusedOffFormulary(const QString& code, const QString& location, const QString& idNum);

// The stock left is below what the row asks: the nurse is told, the row
// keeps its department alone and the editor waits, empty, on the item.
void RefuseNoStockLeft(ui::FlexGrid& grid, int row, QLineEdit& editor, const QString& itemName);

// A pharmacy row takes its dosage from the dosage list: its code, and its
// frequency as the quantity. A chosen dosage above the stock (tested
// where `testStock`) refuses the row as RefuseNoStockLeft; closed without
// a choice, a row that has a dosage keeps it and one without is refused,
// naming the item. True when the row is refused.
bool DosageRefused(ui::FlexGrid& grid, int row, QLineEdit& editor, const StockItem& item, bool testStock);

// A doctor's standard rate for the admission: by the out-patient rate
// type for a visit (its number ending in "B"), else by the room's
// classification.
double StandardDoctorRate(const QString& doctor, const QString& idNum, const QString& room);

// The doctors' fee table holds the doctor, as the fee picker searches it.
// Else the picker is closed and the nurse told; the row is the caller's.
bool DoctorFeeOnFile(const QString& doctor);

// A service's unit price under the rate letter: an HMO patient's letter is
// "H" where the station enables HMO rates, and an admission's "H" is
// looked up by room class where the station says so. Nothing for a letter
// outside A to H.
std::optional<double> ServiceRate(const clsOtherRevenueRecord& service, const QString& letter, const QString& idNum,
                                  const QString& room, const QString& dept, const QString& itemCode);

// The Quantity of an oxygen row the nurse says is read by tank pressure
// (shared with the lookups' windows as their Quantity step): the row is
// marked, the pressure-reading dialog shown for it, and the quantity and
// amount written from the pressure consumed. Up to 99 it is charged as
// one unit and from 100 on by the hundred, unless the hospital charges it
// as quantity times unit price; no reading unmarks the row at quantity 1.
void ChargeOxygenByPressure(ui::FlexGrid& grid, int row);

// The Quantity of an oxygen row: the nurse is asked (No by default)
// whether it is read by tank pressure, and the row charged so; else it is
// unmarked and the typed quantity times the unit price is its amount. A
// typed quantity that is no number, or none a quantity can be, leaves the
// row as it was: the refusal to show (OxygenQuantityRefusal) is answered,
// else an empty text.
QString EnterOxygenQuantity(ui::FlexGrid& grid, int row, const QString& text);

// A doctor picked by code or name from the code search: the editor shows
// the code and the row takes the doctor's code, name and a quantity of 1.
// False when nothing was picked.
bool PickDoctor(ui::FlexGrid& grid, int row, QLineEdit& editor, const QString& text);

// A service of the department picked from the code search, its code shown
// in the editor; nothing when none was picked.
std::optional<clsOtherRevenueRecord> PickService(const QString& text, const QString& dept, QLineEdit& editor);

// A typed amount stands when, to the centavo, it is above zero and no
// lower than quantity times unit price (any amount where there is no
// price).
bool AmountCoversLine(double typed, double quantity, double price);
