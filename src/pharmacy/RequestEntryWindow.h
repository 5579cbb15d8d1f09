#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

#include "ui/EntryGrid.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"

class QLabel;
class QLineEdit;
class QPushButton;
class frmFinal;

namespace ui {
class FlexGrid;
}  // namespace ui

// Everything in which the pharmacy's request window and central supply's
// differ outside their item lookups: the department, the grid and the
// texts.
struct RequestWindowKind {
  QString revenue;    // "PH", "CS"
  QString inventory;  // the location of the department's items: "20", "21"
  QString objectName;
  QString caption;
  QString note;       // the label above the grid
  QString loadHint;   // the hint when the window opens
  QString clearedBy;  // the department in the cleared-patient box
  QString nothingToRequest;
  bool dosageRequired = false;
  QString revalidationQuestion;
  QString saveError;  // the save's error box: its text before the error's, title and icon
  QString saveErrorTitle;
  ui::Icon saveErrorIcon = ui::Icon::None;
  QString invalidStat;
  QString formCaption;  // the request form's viewer

  // The columns the window itself reads and writes; the item column is 1.
  struct Columns {
    int description = 2;
    int dosage = 3;
    int quantity = 4;
    int amount = 5;
    int remarks = 6;
    int unitPrice = 0;
    int stat = 0;
    int generic = -1;  // none: the request's generic flag is "0"
  } col;

  // The grid as the window loads it, and the exempt slots it sets then.
  std::function<ui::EntryGridConfig(bool showAmount, bool statBypass)> grid;
  std::function<void(ui::EntryGrid&, bool statBypass)> exemptSlots;
};

class clsDrugItem;

// The drug object both request windows look items up with (gDrug);
// throws when the program has none.
clsDrugItem& RequestDrug();

// The request windows of the chart's patient: the rows a nurse enters in
// the entry grid, checked and priced by the window's item lookup, sent to
// the request log in one transaction by Save with the requesting doctor
// and a re-validation, then the request form. Close and Delete ask first.
//
// Opened modally from the chart and the pharmacy menu, which may run a
// window under a supervisor's STAT bypass (gStatBypass on while it is
// shown): every row is then STAT, each request gets billing's note naming
// the supervisor, and the supervisor is let go when the window closes.
class RequestEntryWindow : public ui::Form {
  Q_OBJECT

 public:
  static constexpr int kSave = 0;
  static constexpr int kClose = 1;
  static constexpr int kDelete = 2;
  static constexpr int kCode = 1;

  ui::FlexGrid* mshflexEntry;
  QLineEdit* txtEntry;
  QLabel* lblMessage;
  QLabel* Label1;
  QLabel* Image1;
  std::array<QPushButton*, 3> cmdMedOption{};  // (0) "&Save" or "Save/&Print", (1) "&Close", (2) "&Delete"
  ui::EntryGrid* entry;

  const RequestWindowKind& kind() const { return kind_; }

  bool CompleteRow(int row) const;
  void AddRow(int row);
  bool RowHasEntries(int row) const;
  // Drops the row being entered after a refusal: a middle row goes, the
  // last (or only) one is blanked; the editor goes to the code of the last
  // row.
  void ClearEntryRow();

  // Whether the admission is charged to an account other than the
  // patient's own (a company's).
  static bool IsCompanyAccount(const QString& idNum);

 protected:
  RequestWindowKind kind_;

  explicit RequestEntryWindow(RequestWindowKind kind, QWidget* parent = nullptr);

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

  // The item column's lookup: true when the row took the item and the
  // editor moves on.
  virtual bool EnterItem(const QString& text) = 0;
  // A lookup that failed on the way (a database error): the row is back as
  // it was; by default the guarded key handler shows the error.
  virtual void ItemLookupFailed(const std::exception&) { throw; }
  // Enter on a column the window handles beyond the item, quantity,
  // remarks and STAT; true moves on.
  virtual bool EnterColumn(int col, const QString& text);
  // The row's own item searched again, so that its stock is the one
  // tested; nothing when it is no longer found.
  virtual std::optional<double> RowStock(int row, QString& name) = 0;
  // The request form of the save just made.
  virtual void PrintForm(const QString& userId, const QString& userName);

  // The editor back on the column of the current row after a refusal.
  void BackTo(int col);
  frmFinal& chart() const;
  QString admission() const;
  QString cell(int col) const;
  void setCell(int col, const QString& text);
  QString defaultStat() const;
  bool switch89() const { return switch89_; }
  double companyPrice_ = 0;

 private:
  void cmdMedOption_Click(int index);
  void Save();
  void CloseWindow();
  void DeleteRow();
  void txtEntry_Change();
  void txtEntry_Enter(int col, const QString& text);
  bool EnterQuantity(const QString& text);
  bool EnterStat(const QString& text);

  bool switch89_ = false;
};

// Shows a notification box as the request windows do (title
// "Notification", OK only).
void notifyNurse(const QString& text, ui::Icon icon);
