#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "db/Recordset.h"
#include "ui/ChosenRow.h"
#include "ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace ui {
class FlexGrid;
}

// "List of Posted Medicines" (or "Supplies"): every issue, return and
// adjustment the pharmacy or central supply posted to one admission, with
// their totals; the list and the patient's drug profile printed, and the
// credit-memo slip of a returned line printed again. The returns window sets
// isCSRMode and IdNum (the admission, which fills the list as the window
// opens and locks the search box) and shows it modally; without an IdNum
// the nurse types the admission number and presses Enter.
class frmListPosted : public ui::Form {
  Q_OBJECT
  Q_PROPERTY(bool isCSRMode READ isCSRMode WRITE setIsCSRMode)
  Q_PROPERTY(QString IdNum READ IdNum WRITE setIdNum)

 public:
  // The columns of the posted list the window reads.
  enum Column {
    kTransDate = 0,
    kRefNum = 1,
    kItemCode = 4,
    kTransaction = 5,
    kQuantity = 6,
    kAmount = 7,
    kTooltip = 13,
    kColumns = 14
  };
  // The header's labels (lblPatInfo_i).
  enum PatInfo { kAdmissionNo, kHospitalNo, kStation, kName, kDoctor, kRoomNo, kAge, kSex, kPatInfoCount };
  // The slips GetChargeRecords prints.
  enum SlipKind : qint16 { kCreditMemoSlip = 1, kAdjustmentSlip = 2 };

  explicit frmListPosted(QWidget* parent = nullptr);

  bool isCSRMode() const { return csrMode_; }
  void setIsCSRMode(bool on) { csrMode_ = on; }
  QString IdNum() const { return idNum_; }
  void setIdNum(const QString& idNum) { idNum_ = idNum; }

  // Stages the print lines of the admission's credit memo (kind 1) or
  // revoked slip (any other kind) under the signed-in user and shows its
  // slip in the modal report window. Nothing is printed when the stock card
  // has no line of that number. Errors reach the caller, naming this
  // function as their source.
  void GetChargeRecords(const QString& admissionNo, const QString& refNum, qint16 kind);
  // The three totals from the list's lines as the grid shows them.
  void ComputePostedTotals();

  QLineEdit* txtFind;
  QToolButton* cmdFind;
  QCheckBox* chkSenior;
  QPushButton* cdmPrintPosted;
  QPushButton* cmdDrugProfile;
  QPushButton* cmdPrint;
  QPushButton* cmdClose;
  QGroupBox* fraList;
  ui::FlexGrid* flexMSHList;
  QGroupBox* fraPatInfo;
  std::array<QLabel*, kPatInfoCount> lblPatInfo{};
  QLabel* lblTotalPosted;
  QLabel* lblTotalReturn;
  QLabel* lblAdjusted;
  QLabel* lblTotal;
  QLabel* lblDiscount;

 protected:
  void Form_Activate() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Open();
  void SetPostedListLayout();
  void ClearPatientInfo();
  void cmdFind_Click();
  void cdmPrintPosted_Click();
  void cmdDrugProfile_Click();
  void cmdPrint_Click();
  void flexMSHList_Click();
  // The current cell's colours, or those of the cell the grid left.
  void SetSelectionColors(bool focused);
  void SetSelectionColors(bool focused, int row, int col);
  void ShowRowTooltip(int y);
  void GetChargeRecordsOrThrow(const QString& admissionNo, const QString& refNum, qint16 kind);

  bool csrMode_ = false;
  QString idNum_;
  bool opened_ = false;
  std::optional<db::Recordset> posted_;
  double totalPosted_ = 0;
  double totalReturned_ = 0;
  double totalAdjusted_ = 0;
  std::unique_ptr<ui::ChosenRow> chosen_;  // the line whose credit memo Reprint CM prints
};
