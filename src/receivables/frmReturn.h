#pragma once

#include <QString>
#include <array>

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ReturnEntry;
namespace ui {
class FlexGrid;
}

// "Post Returned Medicines" (or "Supplies"): the nurse picks what the
// pharmacy or central supply issued to the admission, slip by slip, enters
// the quantity given back and posts the lines as one credit memo, or, when
// the station sends returns to the pharmacy, sends them as return requests.
// The pharmacy and supplies menu sets isCSRMode, PatientID and
// ReturnOrAdjustment and shows it modally.
class frmReturn : public ui::Form {
  Q_OBJECT
  Q_PROPERTY(bool isCSRMode READ isCSRMode WRITE setIsCSRMode)
  Q_PROPERTY(QString PatientID READ PatientID WRITE setPatientID)
  Q_PROPERTY(int ReturnOrAdjustment READ ReturnOrAdjustment WRITE setReturnOrAdjustment)

 public:
  // The header's value labels (lblPatInfo_i).
  enum PatInfo {
    kHospitalNo,
    kStation,
    kName,
    kDoctor,
    kRoomNo,
    kCreditMemo,
    kTotal,
    kAge,
    kSex,
    kAdmissionNo,
    kPatInfoCount
  };

  explicit frmReturn(QWidget* parent = nullptr);

  bool isCSRMode() const { return csrMode_; }
  void setIsCSRMode(bool on) { csrMode_ = on; }
  QString PatientID() const { return patientId_; }
  void setPatientID(const QString& idNum) { patientId_ = idNum; }
  int ReturnOrAdjustment() const { return returnOrAdjustment_; }
  void setReturnOrAdjustment(int mode) { returnOrAdjustment_ = mode; }

  // Row rules the posting relies on.
  bool CompleteRow(int row) const;
  bool EmptyRow(int row) const;
  bool HasCompleteRows() const;
  // The posting grid rebuilt from the complete entry rows, in order.
  void CopyRowsToReturnGrid();

  QGroupBox* fraPatInfo;
  QGroupBox* fraList;
  std::array<QLabel*, kPatInfoCount> lblPatInfo{};
  ui::FlexGrid* flexMSEntry;
  QLineEdit* txtEntry;
  QToolButton* cmdEntry;
  QWidget* UpDown;
  QPushButton* cmdPrintSave;
  QPushButton* cmdClearRow;
  QPushButton* cmdPosted;
  QPushButton* cmdRevoke;
  QPushButton* cmdClose;
  ui::FlexGrid* mshflexReturnDrugs;

 protected:
  void Form_Activate() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_Unload(bool& cancel) override;

 private:
  void Form_Load() override;
  void LayoutReturnGrid();
  void flexMSEntry_EnterCell();
  void updateButtons();
  void cmdEntry_Click();
  void Commit();
  void flexMSEntry_Scroll();
  void setCreditMemoLabel(const QString& text);
  void RefreshTotal();
  int FindItemRow(const QString& chargeSlip, const QString& code) const;
  void cmdClearRow_Click();
  void cmdClose_Click();
  void cmdPosted_Click();
  void cmdRevoke_Click();
  void cmdPrintSave_Click();
  // One transaction: the number taken, every line written, the slip's
  // lines staged; on any error nothing stays and the lines are kept.
  void PostCreditMemos(const QString& reason, const QString& supervisor, bool withReason);
  QString revenue() const;
  QString location() const;
  QString label(int i) const;

  ReturnEntry* entry_ = nullptr;
  bool csrMode_ = false;
  QString patientId_;
  int returnOrAdjustment_ = 0;
  bool loaded_ = false;
  bool posted_ = false;  // this loading's lines are posted
  bool done_ = false;    // and its slip shown: Post only reloads
};
