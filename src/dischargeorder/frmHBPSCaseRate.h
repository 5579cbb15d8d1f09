#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "db/Recordset.h"
#include "dischargeorder/modCaseRateLookups.h"
#include "ui/Form.h"

class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimeEdit;
class QTimer;
class frmFinal;
namespace ui {
class FlexGrid;
}

// "Discharge Order" in its PhilHealth case-rate form, opened modally by the
// chart's discharge-order button where case rates are on, for the chart's
// admission.
//
// The load lays out the grids, fills the professional fees (the saved ones,
// else the admission's doctors), and restores the stored order: its status
// decides the buttons ("P" and "F" keep Save for the site RIQ alone; "R"
// keeps Save alone; a preliminary "S" shows fresh dates from the clock as
// last read, not the stored ones). A forwarded order ("Y", untrimmed) is
// announced a second after the window opens and closes it. The server
// clock runs in the corner. Typed apostrophes are dropped everywhere; the
// window's own text boxes always take capitals.
//
// The professional fees are three grids of one kind, told apart by their
// number: 1 the other doctors, 2 the first case rate (the attending doctor
// goes here), 3 the second. A doctor is entered by code (looked up) or as
// "0" with a typed name, then an amount of at most nine digits. A doctor
// of the other-doctors grid stands in no other row of any grid; a
// case-rate doctor is in neither the other-doctors grid nor twice in its
// own, though he may carry both case rates. Without several doctors per
// case rate, a case-rate grid takes one entry at a time and its amounts
// must reach the tagged case rate's professional fee.
//
// A date the program sets (the restore, the fresh dates) does not count as
// a change for the date ranges: only the nurse's changes and leaving a
// picker set them again.
//
// Its many grids and pickers are slow to make: the window is made once and
// kept between openings, every control put back as new before each load.
class frmHBPSCaseRate : public ui::Form {
  Q_OBJECT

 public:
  static constexpr int kSave = 0;   // Command1(0)
  static constexpr int kSend = 1;   // Command1(1)
  static constexpr int kClose = 2;  // Command1(2)
  static constexpr int kYes = 0;    // optWithOperation(0)
  static constexpr int kNo = 1;     // optWithOperation(1)
  // The fee grids' numbers.
  static constexpr int kOtherDoctors = 1;
  static constexpr int kFirstCaseRateDoctors = 2;
  static constexpr int kSecondCaseRateDoctors = 3;

  explicit frmHBPSCaseRate(QWidget* parent = nullptr);

  // Reads the stored order of the chart's admission, shows it and sets the
  // buttons by its status; true (and NoticeFound) when there is one.
  bool Check_Notice();
  // Lays a fee grid's entry box over its current cell when the cell may be
  // edited; hides it otherwise.
  void flxDx_Click(ui::FlexGrid* grid, QLineEdit* box);

  // The final-description dialog was cancelled.
  bool blnCancelled = false;
  // The professional fees of the rows tagged first and second case rate.
  int FirstCaseRatePF = 0;
  int SecondCaseRatePF = 0;

  QGroupBox* Frame6;  // "Final Diagnosis (ICD)"
  ui::FlexGrid* mshflxICD;
  QLineEdit* txtDiagEntry;
  QLabel* lblHF;
  QLabel* lblPF;
  QGroupBox* Frame3;  // "Final Diagnosis"
  QPlainTextEdit* txtMedDiagnosis;
  QGroupBox* frmNewOR;
  ui::FlexGrid* flxRVS;
  QGroupBox* Frame2;
  QPlainTextEdit* txtOperation;
  QDateEdit* dtpOperation;
  QTimeEdit* dtpOperTime;
  QRadioButton* optWithOperation[2];
  QLabel* lblServerDateTime;
  QGroupBox* Frame1;
  QDateEdit* dtpOrder;
  QTimeEdit* dtpOrderTime;
  QLabel* lblAuto;
  QDateEdit* dtpBill;
  QGroupBox* Frame5;
  QPlainTextEdit* txtRemarks;
  QGroupBox* frmGridPF;
  QLabel* lblCase1;
  ui::FlexGrid* flxCaseRate1Dr;
  QLabel* lblcase2;
  ui::FlexGrid* flxCaseRate2Dr;
  ui::FlexGrid* mshflxPF;
  QLineEdit* txtCase1Dr;
  QLineEdit* txtCase2Dr;
  QLineEdit* txtEntry;
  QGroupBox* fraCheckList;
  ui::FlexGrid* mshFlexCheckList;
  QPushButton* btnDischargeMedication;
  QPushButton* Command1[3];
  QPushButton* cmdRevoke;
  QStatusBar* StatusBar1;
  QLabel* Panels[6];  // StatusBar1's panels 1 to 6
  QTimer* tmrServerDateTime;
  QTimer* Timer1;

  // The diagnosis grid, its case-rate tags and totals
  // (frmHBPSCaseRate_Diagnoses.cpp, frmHBPSCaseRate_Tags.cpp).
  // A row's case-rate tag, drawn as its colour. A row filled without a tag
  // and never coloured since is untagged yet not white: it still offers
  // "Untag".
  enum class CaseRateTag { NeverSet, Untagged, First, Second };
  CaseRateTag CaseRateTagOfRow(int row) const;
  void SetRowTag(int row, CaseRateTag tag);
  // The popup's items, then the popup itself (shown by a right click).
  QMenu* mnuPop;
  QAction* mnuCase1;
  QAction* mnuCase2;
  QAction* mnuUntag;
  QAction* mnuEdit;
  QAction* mnuEditRVS;
  QList<QPushButton*> cmdICDSearch;  // made at load, one beside each of the first nine rows
  void ShowFeeTotals();
  bool GridAllowsSecondCaseRate();
  bool IsICDListed(const QString& icdCode, int row) const;
  bool IsRVSListed(const QString& rvsCode) const;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  void Form_Reset() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  // Filled by the diagnosis grid, the tags and totals, the checklist and
  // the save; the load calls them in their places.
  void LoadBillingCheckList();
  void Command1_Click(int index);
  void cmdRevoke_Click();

  void SetInitialStates();
  void ApplyFreshDates();
  void ApplyDateRange(QDateEdit* picker);
  void optWithOperation_Click(int index);
  void SetOperationEnabled(bool on);
  Q_INVOKABLE void tmrServerDateTime_Timer();
  Q_INVOKABLE void Timer1_Timer();
  void btnDischargeMedication_Click();
  QString IdNum() const;  // the chart's admission, as shown
  const frmFinal& Chart() const;

  // The professional-fee grids (frmHBPSCaseRate_Fees.cpp).
  void LayOutFeeGrid(ui::FlexGrid* grid);
  void LoadProfessionalFees();
  void AddDoctorToGrid(const QString& code, const QString& name, ui::FlexGrid* grid, int gridNumber);
  void LoadAdditionalDoctors();
  void AddFeeGridDoctor(const QString& code, const QString& name);
  bool IsDoctorListed(const QString& code, int row, int gridNumber) const;
  void PositionEntryBox(int col, int row, ui::FlexGrid* grid, QLineEdit* box);
  int FilterFeeGridKey(int keyAscii, const ui::FlexGrid* grid) const;
  void FormatAmountEntry(ui::FlexGrid* grid, QLineEdit* box);
  void ValidateDoctorEntry(int keyCode, ui::FlexGrid* grid, QLineEdit* box, int gridNumber);
  void SetRowColor(ui::FlexGrid* grid, int row, bool attending);
  ui::FlexGrid* FeeGrid(int gridNumber) const;
  QLineEdit* EntryBox(int gridNumber) const;
  int GridNumber(const QObject* gridOrBox) const;
  void feeGrid_Click(int gridNumber);
  bool FeeAmountsRefused();

  QString NoticeStatus;  // as loaded, untrimmed; empty without an order
  bool NoticeFound = false;
  bool restoring_ = false;
  QDate admissionDate_;  // the program sets the pickers: no range change

  // The diagnosis grid, its case-rate tags and totals.
  void MakeDiagnosisControls();
  void LoadPostedProcedures();
  void LoadICDDiagnoses();
  void PlaceICDSearchButtons();
  void LoadProcedureRows();
  QStringList PostedRVSCodes() const;
  void LoadSavedCaseRates(RestoreLookups& find, const QString& icdCode, int row);
  void LoadSavedCaseRateByRVS(RestoreLookups& find, const QString& rvsCode, int row);
  void ApplySavedCaseType(RestoreLookups& find, const SavedCaseRateLine& line, int row);
  void KeepUnshownLines(RestoreLookups& find);
  void ClearDiagnosisRow();
  void PositionDiagEntryBox(int col, int row);
  void FollowDiagEntry();
  void mshflxICD_Click();
  void mshflxICD_MouseDown(Qt::MouseButton button, const QPoint& at);
  void cmdICDSearch_Click(int index);
  void txtDiagEntry_KeyDown(int keyCode);
  void txtDiagEntry_KeyUp();
  void EnterICDCode();
  void RemoveRowTag(int row);
  void RefreshRowFees(int row, qint16 caseType);
  QString RowPackage(int row) const;
  void SetCaseRateColumn(int row, const QString& name, bool hasPackage);
  void ClearAmounts(ui::FlexGrid* grid, bool firstRowOnly);
  void AddDiagnosisRow();
  void mnuPop_Action(int row);
  struct GridState;
  GridState SaveGridState() const;
  void RestoreGridState(const GridState& state);
  void KeepingGridOnFailure(const std::function<void()>& handler);
  QHash<int, CaseRateTag> rowTags_;      // rows absent: never set
  bool secondCaseRateRestored_ = false;  // this load tagged a row as the second case rate
  // The saved lines whose procedure is no longer posted to the admission:
  // the grid cannot show them, and every save stores them back.
  QList<SavedCaseRateLine> unshownLines_;

  // Save, Send and Revoke (frmHBPSCaseRate_Save.cpp,
  // frmHBPSCaseRate_Revoke.cpp) and the billing checklist
  // (frmHBPSCaseRate_CheckList.cpp).
  struct DiagnosisFindings {
    bool diagnosis = false;    // the first coded row is a code the send accepts
    bool firstTagged = false;  // a row is tagged first case rate
    bool caseRate = false;     // a row has a case rate
  };
  // The texts of one click, taken at its start.
  struct OrderTexts {
    QString orderDate;
    QString operationDate;
    QString finalDiagnosis;
  };
  OrderTexts StartCommand();
  void SaveOrder(OrderTexts texts);
  void SendOrder(OrderTexts texts);
  bool ExamineDiagnosisGrid(bool send, DiagnosisFindings& findings);
  bool PassesSharedChecks(const DiagnosisFindings& findings);
  bool ClaimForm4Complete();
  QString SavedCaseType(int row) const;
  QString WriteProfessionalFees(const QString& idNum);
  QString WriteDiagnoses(const QString& idNum);
  QList<SavedCaseRateLine> CaseRateLinesToStore() const;
  QString ProceduresText() const;
  void SendCaseRateOrder(const QString& status, const QString& userId, const OrderTexts& texts,
                         const QString& procedures, const QString& medicalFees);
  void mshFlexCheckList_Click();
  void SetCheckListPicture(int row, int picture);
  void SaveBillingCheckList(const QString& userId);
};
