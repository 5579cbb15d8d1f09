#pragma once

#include <QString>
#include <QVariantList>
#include <array>
#include <memory>
#include <optional>

#include "assessments/AssessmentEntryGrid.h"
#include "charges/ChargeEntryForm.h"
#include "ui/ChosenRow.h"
#include "ui/MessageBox.h"

class QGroupBox;
class clsDrugItem;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class EntryGrid;
class FlexGrid;
}  // namespace ui

// The patient an assessment window works for, copied from the chart's
// patient each time a chart door hands the window its header. Every later
// step reads these copies, never the shared current-patient variables,
// which the patient list rewrites while the window stays open.
struct AssessmentPatient {
  QString idNum;
  QString hospNum;
  QString membership;
  QString accountCompany;
  QString admType;
  QString roomClassID;                        // the package rate letter
  QString patientType = QStringLiteral("I");  // assessments price as in-patients
};

// The entry window the cash and the clinical assessments share: the
// chart's patient in its header, the department codes that may be typed,
// the entry grid with its floating editor and hint, the command buttons
// and the list of assessments entered. The twins differ only in their
// grid's configuration, their captions and what the subclass adds.
class AssessmentEntryForm : public ChargeEntryForm {
  Q_OBJECT

 public:
  enum class Twin { Cash, Clinical };

  // Command1's buttons.
  static constexpr int kSave = 0;
  static constexpr int kIgnore = 1;
  static constexpr int kExit = 2;
  static constexpr int kRefresh = 3;
  static constexpr int kDelete = 4;

  Twin twin() const { return twin_; }
  // The last answer to "Is this a PSI Oxygen?" in this window: while it
  // was Yes, unit prices typed on any row are passed over.
  bool PSIEntryMode() const { return psiEntryMode_; }
  const AssessmentPatient& Copies() const { return copies_; }

  // The hand-over of a chart door: the patient's values copied from the
  // chart whose patient is the one in the header, and the fund test run
  // again. A chart of another patient hands nothing.
  void TakeHandOver();

  QGroupBox* fraDepartments;  // "Department Codes"
  QGroupBox* fraCharges;
  QLineEdit* txtEntry;
  QGroupBox* fraMessage;  // "Message"
  QLabel* lblMessage;
  QGroupBox* fraList;
  ui::FlexGrid* MSHFlexList;
  QLineEdit* txtMessage;
  QLabel* lblNote;
  std::array<QPushButton*, 5> Command1{};   // Save, Ignore (All), Exit, Refresh, Delete
  std::array<QPushButton*, 2> cmdOption{};  // (0) "Reprint", (1) "Revoke"
  QPushButton* cmdCDF;

 protected:
  AssessmentEntryForm(Twin twin, const QString& name, const QString& caption, QWidget* parent);

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

  // The grid's rules under the settings as they were last loaded.
  AssessmentGridRules gridRules();
  // The cash window's fund test: the CDF button is enabled when the
  // patient of the copies has a fund.
  virtual void FundTest() {}
  void Command1_Click(int index);
  void cmdOption_Click(int index);
  // Refills the list of the assessments entered for the admission; the
  // line the nurse chose stays chosen (ui::ChosenRow).
  void LoadAssessmentStatus();

  // Enter in the editor, by the current column: the department is
  // checked here, the item, the quantity and the unit price by the twin.
  // Whatever fails reaches the guarded editor (ShowError) and the row stays
  // as it was left; either way whether a row holds an entry is told again.
  void EnterByColumn(int col, const QString& text);
  virtual void EnterItem(const QString& text) = 0;
  virtual void EnterQuantity(const QString& text) = 0;
  virtual void EnterUnitPrice(const QString& text) = 0;

  // The steps of Enter the two lookups share.
  static void Notify(const QString& text, ui::Icon icon, const QString& title = QStringLiteral("Notification"));
  // A Yes/No question titled "Confirmation"; defaultButton 2 makes No the
  // default.
  static bool Confirm(const QString& text, int defaultButton = 1);
  // The column of the row's fixed-rate flag in this window's grid.
  int FixRateColumn() const;
  // The department column: a listed code, asking before a described row
  // loses its item.
  void EnterDepartment(const QString& text);
  // The drug object's search at the department's location.
  bool SearchDrug(const QString& code);
  // The stock item a typed text stands for, searched at the department's
  // location: a text that starts with a number above zero is a code,
  // anything else opens the item list, whose pick is the code. False when
  // nothing was picked (nothing changes) or the code is not kept there
  // (told). listed: the code came from the list.
  bool LookUpStockItem(const QString& text, bool& listed);
  // The item's code in the editor; true when another row charges it
  // already (told, and the row's description emptied).
  bool StockItemTaken(const clsDrugItem& drug);
  // True when the station refuses an item without stock and none is left
  // (told).
  bool NoStockLeft(const clsDrugItem& drug);
  // The item's code, name and unit price on the row, quantity 1 and its
  // amount. A package (its code ends in "P") is priced by the patient's
  // rate letter, any other item at its in-patients' price where
  // inPatientPrice, else the out-patients'.
  void PriceStockRow(const clsDrugItem& drug, bool inPatientPrice);
  // The stock of the row's own item, searched again.
  double RowStock(int row);
  // With the stock tested, a quantity above the stock of the row's own
  // item in a stocked department is refused: told, the quantity emptied
  // and the editor laid over it again. True when refused.
  bool RefusedAboveStock(const QString& department, double quantity);
  // Enter on the unit price: an oxygen row, and every row while the last
  // oxygen was read by pressure, keeps the price it was given and moves
  // on; a price not above zero is refused (told). The typed price when the
  // twin is to take it.
  std::optional<double> UnitPriceToTake(const QString& text);
  // Every cell of the row, its number too; the editor starts the row again.
  void EmptyRow();
  // The pressure dialog on the current row; answers the consumed pressure
  // (0: closed without a reading).
  qint64 ReadPSIConsumed();

  bool psiEntryMode_ = false;

 private:
  // The save of the complete rows as one numbered assessment, its slip
  // and the list reloaded.
  void Save();
  bool SaveChecks();
  void IgnoreAll();
  // The slip's seventeen values; the date, the copy marker and the
  // remarks are the caller's.
  QVariantList slipValues(const QString& number, const QString& at, const QString& copy, const QString& remarks) const;
  void ShowSlip(const QVariantList& values, const QString& file, const QString& caption);
  QString headerBox(const char* name) const;
  void MSHFlexList_Click();
  // The revoke of the selected line.
  void MSHFlexList_DblClick();
  void Reprint();
  QString listText(int col) const;

  Twin twin_;
  AssessmentPatient copies_;
  std::unique_ptr<ui::ChosenRow> listRow_;  // the list's chosen line
};
