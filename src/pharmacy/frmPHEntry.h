#pragma once

#include <QString>
#include <optional>

#include "pharmacy/RequestEntryWindow.h"

// "Pharmacy Request Entry": the medicines the chart's patient needs from
// the pharmacy, one a row. Enter on a code (or the first letters of a name,
// through the drug picker) looks the item up in the pharmacy's inventory
// "20", or as a generic name with gBygeneric on, refuses what may not be
// requested (restricted, inactive, twice in the grid, still pending,
// processed today, issued and not yet given, outside the formulary, out of
// stock) and prices the row; DOSAGE presets the quantity from the dosage's
// frequency, QUANTITY takes a whole number within the stock, STAT Y or N.
// The rest is the request windows' (RequestEntryWindow).
class frmPHEntry : public RequestEntryWindow {
  Q_OBJECT

 public:
  explicit frmPHEntry(QWidget* parent = nullptr);

  // Another data row than the current one, the last included, holds the
  // code (both trimmed).
  bool IsDuplicateItem(const QString& code) const;

  // Whether the admission is charged to an account other than the
  // patient's own (a company's).
  static bool GetHospAccountNum(const QString& idNum) { return IsCompanyAccount(idNum); }
  // Whether the item may not be requested for a cash-basis patient. An
  // item the inventory master lacks is not; a failed check is (after the
  // error box): nothing passes unchecked.
  static bool IsItemRestricted(const QString& itemCode);
  // True when the item is refused because earlier requests of it are not
  // yet given (with gValidateUnusedMedClearance on), or because that could
  // not be checked.
  bool CheckUnadministeredMeds(const QString& itemCode);
  // Whether the admission still has some of the item to be given; a
  // failed check answers true after its error box.
  static bool WarnNotAdministeredMeds(const QString& idNum, const QString& itemCode, int mode);
  // The high-alert and refrigerated notice of the item in the editor.
  void ShowHighAlertNotice();
  void PrintPharmacyRequestForm(const QString& userId, const QString& userName) { PrintForm(userId, userName); }

 protected:
  bool EnterItem(const QString& text) override;
  bool EnterColumn(int col, const QString& text) override;
  std::optional<double> RowStock(int row, QString& name) override;

 private:
  bool EnterDosage(const QString& text);
};
