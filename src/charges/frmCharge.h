#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "charges/ChargeEntryForm.h"
#include "charges/ChargeEntryGrid.h"
#include "ui/ChosenRow.h"

struct clsOtherRevenueRecord;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class EntryGrid;
class FlexGrid;
}  // namespace ui

// Charge posting for one patient, opened beside the chart by its "Post
// Charges" door, which loads it, fills its departments and header and shows
// it. The header it was handed is its patient from then on: every lookup,
// check and row of the window uses its own txtId, txtPno and txtRoom,
// whatever chart is opened or patient clicked meanwhile.
//
// The nurse types a department, then an item by code or by the first
// letters of its name (the item picker opens); a medicine or supply is
// searched in the inventory of its department, checked (inactive, no
// stock, posted today, duplicate, formulary) and priced, and its dosage is
// asked where the setting says. A service, meal or oxygen is priced by the
// patient's rate letter; a doctor's fee by the fee picker or the doctor's
// standard rate. The quantity is checked (oxygen may be read by tank
// pressure), the Stat/Holiday surcharge and the doctors' meals are added,
// and a typed unit price is floored at the price found and, where the
// station says, approved by a supervisor. A failed key is reported and the
// window keeps its rows; only a failed load closes it.
class frmCharge : public ChargeEntryForm {
  Q_OBJECT

 public:
  explicit frmCharge(QWidget* parent = nullptr);

  // Command1's buttons.
  static constexpr int kSave = 0;
  static constexpr int kViewPackages = 1;
  static constexpr int kClose = 2;
  static constexpr int kRefresh = 3;
  static constexpr int kDelete = 4;
  static constexpr int kIgnoreAll = 5;

  // Set by the meals dialog.
  void setMealAmount(double amount) { mealAmount_ = amount; }
  void setMealRemarks(const QString& remarks) { mealRemarks_ = remarks; }
  double MealAmount() const { return mealAmount_; }
  QString MealRemarks() const { return mealRemarks_; }

  // The mark-up the last item lookup decided, which the quantity column
  // applies again.
  bool MarkUpApplies() const { return markUp_; }
  QString MarkUpPercent() const { return markUpPercent_; }

  // Lists the admission's posted charges, reversing lines in red and, with
  // tank tracking on, each tank's line in its tank's colour. A failure is
  // told; the list stays as far as it was filled. The line the nurse chose
  // stays chosen (ui::ChosenRow).
  void ListPostedCharges();
  // The entry grid's package rows in light red; with the station's
  // setting, their prices in the same colour, so they cannot be read.
  void ColourPackageRows();
  void HidePackagePrices();

  // Save: every check before anything is written, then the slip's number
  // and every row's records in one transaction; the slip is printed and
  // the lists refreshed once it has committed. A refusal or an error
  // leaves nothing stored and the window as it was.
  void SaveCharges();
  // Two rows repeat a department, item and description (DuplicateItems.h).
  bool HasDuplicateItems() const;
  // A row of the entry grid belongs to a package.
  bool HasPackageItems() const;
  // The package-items grid's rows, for the save to record as left out of
  // the slip (none when no row of the entry grid is a package's).
  std::vector<QStringList> SaveUnusedPackageItems() const;
  // Reprints a posted slip: its lines staged again from what was posted
  // under it, then the slip with its posting's time and user. The posted
  // list's Reprint button calls it with its row's values.
  void ReprintChargeSlip(const QString& slip, const QString& postedAt, const QString& postedUserId,
                         const QString& postedUserName);
  // The same for a row of the posted list (its slip, time, user and the
  // user's name in columns 6, 7, 8 and 10); nothing for a row outside it.
  void ReprintPostedSlip(int listRow);

  // Oxygen tanks. Whether the admission has an open tank; whether the tank
  // of a slip is closed (not silent: "Sorry, this tank is already
  // closed."); whether a tank record of the slip exists. A failed query is
  // told (HasTankRecord: silently) and answers false.
  bool IsTankOpen(const QString& idNum);
  bool IsTankClosed(const QString& slip, const QString& idNum, bool silent);
  bool HasTankRecord(const QString& slip, const QString& idNum);
  // The save's steps for one posted row, inside its transaction: the
  // oxygen tank of a tank row is opened (true when it was; the save says
  // ReportTankOpened once it has committed), and a pressure-read oxygen row
  // gets its monitoring row (true when written). Errors reach the save.
  bool OpenTank(const QString& slip, int row);
  static void ReportTankOpened();
  bool SaveOxygenMonitoring(const QString& slip, int row);
  // Adds the doctors' meal amount of a meal row to its amount, where the
  // station shows doctors' meals.
  void AddDoctorMealAmount(int row);
  // Whether the item or service is restricted for cash-basis patients;
  // then the nurse has been told. A missing row is reported and lets it
  // through; a check that cannot be made is reported and refuses it.
  bool CheckCashBasisRestriction(const QString& itemCode, const QString& revenueCode);

  QGroupBox* fraDepartments;  // "Department Codes"
  QLineEdit* txtEntry;
  ui::FlexGrid* mshflexPackageItems;  // filled by the package picker; never shown
  QGroupBox* fraMessage;              // "Message"
  QLabel* lblMessage;
  QGroupBox* fraList;  // "List of Charges Entered"
  ui::FlexGrid* MSHFlexList;
  QLineEdit* txtMessage;
  std::array<QPushButton*, 2> cmdOption{};  // (0) "Reprint", (1) "Revoke"
  std::array<QPushButton*, 6> Command1{};   // Save, View TAVO Packages, Close, Refresh, Delete, Ignore All
  QPushButton* cmdCloseTank;
  QGroupBox* frOxLegend;
  QLabel* Label1;  // "OPEN"
  QLabel* Label2;  // "CLOSED"
  QLabel* lblNote;
  QPushButton* cmdCDF;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

 private:
  // The found item, as the search left the drug object.
  struct FoundItem {
    QString code, name, description;
    double stockOnHand = 0, sellingPrice = 0, averageCost = 0;
  };

  ChargeGridRules gridRules();
  // The posted list (PostedCharges.cpp).
  void ConnectPostedList();
  void SetPostedListLayout();
  void ColourNegativeRows();
  void ColourTankRows();
  void MSHFlexList_Click();
  void MSHFlexList_DblClick();
  void cmdCloseTank_Click();
  bool PostedAccountClosed();
  QString posted(int col) const;
  void Command1_Click(int index);
  // The save's parts.
  bool SaveChecks(std::vector<int>& complete, std::vector<int>& incomplete);
  bool DosageMissing(int row);
  void ResetAfterSave(const std::vector<int>& kept);
  void PrintChargeSlip(const QVariantList& values, const QString& question, const QString& caption);
  // The other buttons.
  void ViewPackages();
  void CloseWindow();
  void DeleteEntryRow();
  void IgnoreAll();
  void FormatPackageItemsGrid();
  void txtEntry_KeyDown(int col, const QString& text);
  void EnterDepartment(const QString& text);
  void EnterItem(const QString& text);
  void EnterStockItem(const QString& text, const QString& dept);
  bool ItemRefused(const FoundItem& item, const QString& dept);
  void WriteStockItem(const FoundItem& item);
  bool DosageRefused(const FoundItem& item, const QString& dept);
  void RefuseNoStock(const FoundItem& item);
  void ZeroPriceCheck();
  void EnterDoctorFee(const QString& text, const QString& dept);
  void EnterOtherRevenue(const QString& text, const QString& dept);
  std::optional<double> ServicePrice(const clsOtherRevenueRecord& service);
  void EnterQuantity(const QString& text);
  void RefuseQuantity(const QString& message);
  double RowStock(int row);
  void StatHolidayStep();
  void MealStep();
  void EnterUnitPrice(const QString& text);
  void EnterAmount(const QString& text);
  void DecideMarkUp();
  bool SearchItem(const QString& code);

  double mealAmount_ = 0;
  double doctorFee_ = 0;  // the fee last chosen in the fee picker
  QString mealRemarks_;
  bool drugSearchMode_ = false;  // inventory switch 89 as the window loaded
  bool markUp_ = false;
  QString markUpPercent_;
  // While a save, a revocation or Close Tank asks its questions, the dialogs that
  // close give the window back its activation: the list is not rebuilt
  // under them (they rebuild it once done).
  bool holdPostedList_ = false;
  std::unique_ptr<ui::ChosenRow> postedRow_;  // the posted list's chosen line
};
