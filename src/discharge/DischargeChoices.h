#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class clssearcher;

// The discharge result, disposition and reasons that both discharge
// windows ask, with their rules: the option layout ("Result",
// "Disposition"), the ward's combo layout (frmNewDisposition), the reason
// frame frReason for a transfer (reason and receiving hospital) or a
// discharge against advice (reason), its picture buttons, the reads and
// writes of the saved reasons, and the checks of a reason and of a
// discharge date. The window owns the admission it works on and hands it
// over trimmed (setAdmission). Codes are the tables' keys: result "1"
// Recovered … "4" Died, "5" Diagnosis Only; disposition "1" Discharged,
// "2" Transferred, "3" Absconded, "4" Autopsied, "5" DAMA/HAMA, "6" HPR.
class DischargeChoices : public QWidget {
  Q_OBJECT

 public:
  // The two windows differ in their result clicks and the ward's combo
  // layout, restore flag and hospital box keys.
  enum class Window { Chart, Ward };
  static constexpr int kResults = 5;
  static constexpr int kDispositions = 6;
  static constexpr int kDied = 3;         // optResults index
  static constexpr int kTransferred = 1;  // optDisposition indexes
  static constexpr int kAutopsied = 3;
  static constexpr int kHama = 4;
  static constexpr int kTransferReasonTwips = 825;
  static constexpr int kHamaReasonTwips = 1485;

  DischargeChoices(Window window, QWidget* parent = nullptr);
  ~DischargeChoices() override;

  QGroupBox* fraResult;
  QRadioButton* optResults[kResults];
  QGroupBox* fraDisposition;
  QRadioButton* optDisposition[kDispositions];
  QToolButton* pctTransferred;
  QToolButton* pctHama;
  QGroupBox* frmNewDisposition;
  QComboBox* cboResult;
  QComboBox* cboDisposition;
  QToolButton* pctNewReason;
  QGroupBox* frReason;
  QPlainTextEdit* txtReason;
  QLabel* lblTransferTo;
  QLineEdit* txtTransferTo;
  QToolButton* cmdSearchHosp;
  QPushButton* cmdCloseHama;

  void setAdmission(const QString& idNum) { idNum_ = idNum.trimmed(); }
  QString admission() const { return idNum_; }
  // Set while a chosen patient's saved choices are put back: the next
  // disposition click leaves the reason boxes alone, and clears it.
  void setRestoring(bool on) { restoring_ = on; }
  bool restoring() const { return restoring_; }

  // The combo layout instead of the option frames (ward window only).
  void setComboLayout(bool on);
  bool comboLayout() const { return comboLayout_; }
  // Refills a combo with the names given; a combo is left as it was when
  // given none.
  void fillCombos(const QStringList& results, const QStringList& dispositions);
  // Every option unticked and both combos' texts emptied.
  void clearChoices();
  // The reason frame and its picture buttons hidden, both boxes emptied.
  void resetReasons();

  // The code of the option ticked now; "" when none.
  QString chosenResultCode() const;
  QString chosenDispositionCode() const;
  // Ticks the option of a saved code as a click does ("" or an unknown
  // code ticks nothing).
  void restoreResult(const QString& code);
  void restoreDisposition(const QString& code);

  // The click handlers.
  void optResults_Click(int index);
  void optDisposition_Click(int index);
  void cboDisposition_Click();
  void pctTransferred_Click();
  void pctHama_Click();
  void pctNewReason_Click();
  void cmdCloseHama_Click();
  void cmdSearchHosp_Click();

  // "Please provide <what>." for a blank reason, "Length of <what> too
  // short." for 7 characters or fewer (trimmed); each shows the frame.
  bool ValidateReasonText(const QString& what);
  // The code of a combo's name, as typed; "" after "Invalid selection for
  // RESULT." (or DISPOSITION) when the table has no such name.
  QString LookupResultID(const QString& name);
  QString LookupDispositionID(const QString& name);

  // The reasons written after a discharge, by the disposition code: "5"
  // keeps the DAMA/HAMA reason and clears the referral, "2" keeps the
  // referral (reason, hospital as typed, its id when the name is exactly a
  // hospital's) and clears the DAMA/HAMA reason, any other clears both.
  // Inside the caller's transaction; errors reach the caller.
  void SaveReasons(const QString& dispositionCode);

 private:
  void tickOnly(QRadioButton* const* options, int count, int index, bool on);
  void colourFrame(bool compulsory);
  void showFrameFor(const QString& dispositionCode);
  void layoutReason(bool transfer);
  void emptyReasons();

  Window window_;
  QString idNum_;
  bool restoring_ = false;
  bool comboLayout_ = false;
  std::unique_ptr<clssearcher> searcher_;
};

// Whether a discharge date-time lies from the admission date-time to the
// last server time read (gServerTime), bounds included, each taken to the
// whole second.
bool IsValidDischargeDate(const QDateTime& value, const QDateTime& admission);

// Whether the ward offers the combo layout (isAllowShowNewResult of the
// nursing settings, read as it stands now); False on any error.
bool IsShowNewResultAllowed();

// The F2 key of both discharge windows, while gPHICOneDay is on: the user
// re-validates; an audit row says "ALLOWED" or "DENIED" whatever follows;
// an accepted user is warned and answers. True when the next save may skip
// the 24-hour stay rule (the user answered Yes).
bool AskPhilHealthOverride(const QString& idNum);
