#pragma once

#include <QPixmap>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "charges/ChargeEntryForm.h"
#include "charges/ChargeEntryGrid.h"
#include "db/Recordset.h"
#include "receivables/frmSearchRecievable.h"
#include "ui/ChosenRow.h"

class QPushButton;
namespace ui {
class EntryGrid;
class FlexGrid;
}  // namespace ui

// "Receivable Update": late charges to patients already discharged or
// billed. A child window of the main window, opened by the main menu's
// "&Receivable Update" after right "13"; nothing is passed. "Search
// Patient" picks the patient, whom the window keeps in its own record
// (the ward's current patient stays as it is); the list below shows what
// is posted to that patient, and a slip of it is reprinted or a line
// revoked from there.
class frmRecievable : public ChargeEntryForm {
  Q_OBJECT

 public:
  explicit frmRecievable(QWidget* parent = nullptr);

  enum Command { kSave, kPackages, kExit, kSearchPatient, kDelete, kRefresh };
  enum Option { kReprint, kRevoke };
  // The patient of the window; none until a search chose one.
  const std::optional<ReceivablePatient>& Patient() const { return patient_; }
  // "I" an admission, "O" a visit; empty before the first patient.
  QString PatientTypeCode() const { return patient_ ? patient_->patientType : QString(); }

  void SearchPatient();
  // Rebuilds the posted list of the header's patient.
  void ListPostedCharges();
  void MSHFlexList_Click();
  // The revoke of the list's current line.
  void MSHFlexList_DblClick();
  // The reprint of the list's current line's slip.
  void ReprintChargeSlip();
  // "&Save": every line checked first, then the slip's number drawn and
  // every record written in one transaction (frmRecievable_Save.cpp).
  void SaveCharges();

  // The entry grid with the receivable rules (frmRecievable_Entry.cpp).
  ui::EntryGrid& Entry() const { return *entry; }

  std::array<QPushButton*, 6> Command1{};
  std::array<QPushButton*, 2> cmdOption{};
  ui::FlexGrid* MSHFlexList;
  QLineEdit* txtMessage;
  QLabel* lblMessage;
  QLabel* lblNote;
  QLineEdit* txtEntry;
  ui::FlexGrid* mshflexPackageItems;
  // The window's background picture, tiled from the top-left corner.
  QPixmap Image4;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

 private:
  struct Header;
  Header ReadHeader(const ReceivablePatient& chosen) const;
  void ShowHeader(const Header& header);
  // The list shows the rows; the line the nurse chose stays chosen
  // (ui::ChosenRow), a line of another patient's list never does.
  void ShowPostedCharges(const db::Recordset& rs);
  void SetPostedListLayout();
  void LoadChargingCodes();
  bool HasEnteredLines() const;
  void ClearEntries();
  void DeleteEntryRow();
  void CloseWindow();
  QString posted(int col) const;

  // The entry grid's keys and the Item Code lookup (frmRecievable_Entry.cpp).
  ChargeGridRules gridRules();
  void ConfigureEntryGrid();
  void txtEntry_KeyDown(int col, const QString& text);
  void EnterDepartment(const QString& text);
  void EnterItem(const QString& text);
  void EnterStockItem(const QString& text, const QString& dept);
  void EnterDoctorFee(const QString& text);
  void EnterOtherRevenue(const QString& text, const QString& dept);
  void ZeroPriceCheck();
  void ResetRow();
  void EnterQuantity(const QString& text);
  void RefuseQuantity(const QString& message);
  double RowStock(int row);
  void EnterUnitPrice(const QString& text);
  void EnterAmount(const QString& text);

  // The save's parts (frmRecievable_Save.cpp).
  bool SaveChecks(std::vector<int>& complete, std::vector<int>& incomplete);
  bool DosageMissing(int row);
  bool HasPackageItems() const;
  std::vector<QStringList> UnusedPackageItems() const;
  void ResetAfterSave(const std::vector<int>& kept);
  void SetUpEntries();

  std::optional<ReceivablePatient> patient_;
  bool maximised_ = false;
  std::unique_ptr<ui::ChosenRow> postedRow_;  // the posted list's chosen line
};
