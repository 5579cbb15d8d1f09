#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "pharmacy/modMedicationQueries.h"
#include "ui/Form.h"

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class frmFinal;

namespace ui {
class FlexGrid;
}

// "Entry for Administered Medicines": the doses given to the chart's
// patient out of the medicines the pharmacy issued. Choosing a medicine in
// the list shows what was posted (issued less handed back) and given, its
// issues and its doses; a dose up to what remains is saved by the acting
// nurse (the one re-validated when the chart opened the window, or at the
// latest Update), with the setting on as an amount drawn from an open
// container (the advance dialog), the entry stored with the dose in one
// transaction. Update records what the patient handed back and the
// doctor's order date after a fresh re-validation; the unused area sets
// the going-home quantity on the issue's stock-card row. Every write ends
// with the window loaded again, no medicine chosen.
class frmAdministeredMeds : public ui::Form {
  Q_OBJECT

 public:
  explicit frmAdministeredMeds(QWidget* parent = nullptr);

  // The medicine list's columns, as the list procedure gives them.
  enum Column {
    kCode = 1,
    kDescription = 2,
    kFrequency = 3,
    kIssued = 4,
    kAdministered = 5,
    kRequestNum = 6,
    kFromPatient = 7,
    kOrderDate = 8,
    kUnused = 9,
    kSequenceNumber = 10,
    kRefNum = 11,
  };
  static constexpr int kSave = 0;
  static constexpr int kClose = 1;

  ui::FlexGrid* MSHFlexList;
  ui::FlexGrid* mshflexMeds;
  ui::FlexGrid* mshFlexTrans;
  ui::FlexGrid* mshflexDetails;
  std::array<QPushButton*, 2> cmdOption{};  // (0) "&Save", (1) "&Close"
  QGroupBox* fraEntry;
  QLineEdit* txtQuantity;
  QDateTimeEdit* dtpADM;
  QPlainTextEdit* txtRemarks;
  QLabel* lblEquivalent;
  QPushButton* cmdAdvQty;
  QPushButton* cmdReset;
  std::array<QLabel*, 8> lblMed{};  // 1 to 7
  QCheckBox* chkFromPx;
  QLineEdit* txtRecievedFromPx;
  QCheckBox* chkOrder;
  QDateTimeEdit* dtpOrder;
  QPushButton* cmdUpdate;
  QPushButton* cmdPrintMedsSheet;
  QGroupBox* fraUnusedMeds;
  QCheckBox* chkUnusedEntry;
  QLineEdit* txtUnused;
  QPushButton* cmdUpdateUnusedMeds;
  QTabWidget* tabAdministered;

  // The advance entry waiting for the next dose save; nothing when none.
  const std::optional<AdvanceEntry>& AdvanceQtyQuery() const { return pending_; }
  // The nurse the doses are saved under.
  const QString& ActingNurse() const { return actingNurse_; }

  void LoadWindow();
  void FormatMedicineGrids();
  void LoadPatientMedicines();
  void LoadAdministeredPerItem();
  void LoadAdministrationDetails();

 protected:
  void Form_Load() override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MSHFlexList_Click();
  void mshflexMeds_Click();
  // The stock-card lines of the issue on a row of the issues.
  void ShowIssueLines(int row);
  // The issues and doses laid out empty, and the issue's lines.
  void FormatChoiceGrids();
  void LayOutIssues();
  void LayOutDoses();
  void LayOutIssueLines();
  void cmdOption_Click(int index);
  void SaveDose();
  void cmdAdvQty_Click();
  void cmdReset_Click();
  void cmdPrintMedsSheet_Click();
  void chkFromPx_Click();
  void chkOrder_Click();
  void cmdUpdate_Click();
  void chkUnusedEntry_Click();
  void cmdUpdateUnusedMeds_Click();

  frmFinal& chart() const;
  // Posted less administered, as the labels show them.
  double RemainingQuantity() const;
  bool medicineChosen() const { return !drugCode_.isEmpty(); }
  void ShowNoMoreAvailable();
  void ClearPending();
  void SetServerTime();
  // The row shown red, every other in the text colour.
  void MarkRow(ui::FlexGrid& grid, int row);
  // Fits a grid to its columns, once the outermost fill running ends: a
  // choice lays out and fills three grids, each measured once.
  // A grid to fit, with the widths of the layout it shows (none: as its
  // columns are).
  struct Unfitted {
    ui::FlexGrid* grid;
    const QList<int>* widths;
  };
  class FitOnce;
  void Refit(ui::FlexGrid& grid, const QList<int>* widths = nullptr);

  QString actingNurse_;
  QString idNum_;
  QString drugCode_;
  QString requestNum_;
  QString transRequestNum_;
  int chosenRow_ = -1;
  std::optional<AdvanceEntry> pending_;
  bool warning_ = false;
  QHash<const ui::FlexGrid*, int> markedRows_;  // the row each list shows red
  int filling_ = 0;                             // fills running inside one another
  std::vector<Unfitted> unfitted_;              // to fit as the outermost ends
};
