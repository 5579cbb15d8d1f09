#pragma once

#include <QString>
#include <array>
#include <optional>

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class frmFinal;

namespace ui {
class EntryGrid;
class FlexGrid;
}  // namespace ui

// "Pharmacy Request Entry": the medicines the chart's patient needs from
// the pharmacy, one a row. Enter on a code (or the first letters of a name,
// through the drug picker) looks the item up in the pharmacy's inventory
// "20", or as a generic name with gBygeneric on, refuses what may not be
// requested (restricted, inactive, twice in the grid, still pending,
// processed today, issued and not yet given, outside the formulary, out of
// stock) and prices the row; DOSAGE presets the quantity from the dosage's
// frequency, QUANTITY takes a whole number within the stock, STAT Y or N.
// Save asks the requesting doctor and re-validates, then sends every
// complete row to the request log in one transaction and prints the
// request form; Close and Delete ask first.
//
// Opened modally from the chart (F6) and the pharmacy menu, which may run
// it under a supervisor's STAT bypass (gStatBypass on while it is shown):
// every row is then STAT, each request gets billing's note naming the
// supervisor, and the supervisor is let go when the window closes.
class frmPHEntry : public ui::Form {
  Q_OBJECT

 public:
  explicit frmPHEntry(QWidget* parent = nullptr);

  static constexpr int kSave = 0;
  static constexpr int kClose = 1;
  static constexpr int kDelete = 2;

  ui::FlexGrid* mshflexEntry;
  QLineEdit* txtEntry;
  QLabel* lblMessage;
  QLabel* Label1;
  QLabel* Image1;
  std::array<QPushButton*, 3> cmdMedOption{};  // (0) "&Save" or "Save/&Print", (1) "&Close", (2) "&Delete"
  ui::EntryGrid* entry;

  // The row operations of the grid.
  bool CompleteRow(int row) const;
  void AddRow(int row);
  // Another data row than the current one, the last included, holds the
  // code (both trimmed).
  bool IsDuplicateItem(const QString& code) const;
  bool RowHasEntries(int row) const;
  // Drops the row being entered after a refusal: a middle row goes, the
  // last (or only) one is blanked; the editor goes to CODE of the last row.
  void ClearEntryRow();

  // Whether the admission is charged to an account other than the
  // patient's own (a company's).
  static bool GetHospAccountNum(const QString& idNum);
  static bool IsCompanyAccount(const QString& idNum) { return GetHospAccountNum(idNum); }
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
  void PrintPharmacyRequestForm(const QString& userId, const QString& userName);

 protected:
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void cmdMedOption_Click(int index);
  void Save();
  void CloseWindow();
  void DeleteRow();

  void txtEntry_Change();
  void txtEntry_Enter(int col, const QString& text);
  bool EnterItem(const QString& text);
  bool EnterDosage(const QString& text);
  bool EnterQuantity(const QString& text);
  bool EnterStat(const QString& text);
  // The row's own item searched again, so that its stock is the one
  // tested; nothing when it is no longer found.
  std::optional<double> RowStock(int row, QString& name);
  // The editor back on the column of the current row after a refusal.
  void BackTo(int col);

  frmFinal& chart() const;
  QString admission() const;
  QString cell(int col) const;
  void setCell(int col, const QString& text);

  double companyPrice_ = 0;
  bool switch89_ = false;
};
