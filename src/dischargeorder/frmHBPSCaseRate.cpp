#include "dischargeorder/frmHBPSCaseRate.h"

#include <QAction>
#include <QColor>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "chart/ChartDoors.h"
#include "chart/frmFinal.h"
#include "components/KeyPress.h"
#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/modShared.h"
#include "dischargeorder/OrderPickers.h"
#include "dischargeorder/frmSpecificDiagnosis.h"
#include "dischargeorder/frmSpecificProcedure.h"
#include "dischargeorder/modDischargeOrder.h"
#include "hospitaldb/Codes.h"
#include "ui/ColumnsInView.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowRegistry.h"

namespace {

const QColor kPanelBlue(0, 0, 192);

// Setting a box's text rebuilds its document even when the text is the
// same. A box already holding the text as a new box would (no undo or redo
// history, unmodified, the cursor at the start, scrolled to the start) is
// left as it is: most orders leave some boxes empty, and a reopening for
// the same order finds the texts it showed.
void setBoxText(QPlainTextEdit& box, const QString& text) {
  const QTextDocument& document = *box.document();
  const QTextCursor cursor = box.textCursor();
  if (!document.isUndoAvailable() && !document.isRedoAvailable() && !document.isModified() && cursor.position() == 0 &&
      !cursor.hasSelection() && box.verticalScrollBar()->value() == 0 && box.horizontalScrollBar()->value() == 0 &&
      box.toPlainText() == text)
    return;
  box.setPlainText(text);
}
const QColor kCheckListRed(192, 0, 0);
// The pickers' dates as a new window holds them until the load sets them.
const QDate kPickerDate(2000, 1, 1);
const QTime kPickerTime(0, 0);
const QColor kRequiredRed(255, 0, 0);
const QColor kLightGrey(224, 224, 224);

QPlainTextEdit* caseRateTextBox(QWidget* parent, const char* name) {
  auto* box = ui::make<QPlainTextEdit>(parent, QLatin1String(name));
  box->setTabChangesFocus(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return box;
}

QGroupBox* caseRatePanel(QWidget* parent, const char* name, const QString& caption, const QColor& color) {
  auto* panel = ui::make<QGroupBox>(parent, QLatin1String(name), caption);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::WindowText, color);
  panel->setPalette(palette);
  return panel;
}

void setCaptionColor(QGroupBox* panel, const QColor& color) {
  ui::setPaletteColor(*panel, QPalette::WindowText, color);
}

// The status bar's panels as made: a caption before each value.
QString panelCaption(int panel) {
  switch (panel) {
    case 0:
      return QStringLiteral("USERID");
    case 2:
      return QStringLiteral("BILLING DATE");
    case 4:
      return QStringLiteral("NOTICE DATE");
    default:
      return {};
  }
}

QLabel* buddyLabel(QWidget* parent, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

frmHBPSCaseRate::frmHBPSCaseRate(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmHBPSCaseRate"));
  setCaption(QStringLiteral("Discharge Order"));
  setKeyPreview(true);
  setKeptWhenUnloaded(true);

  // Final diagnosis, coded.
  Frame6 = caseRatePanel(this, "Frame6", QStringLiteral("Final Diagnosis (ICD)"), kPanelBlue);
  mshflxICD = ui::make<ui::FlexGrid>(Frame6, QStringLiteral("mshflxICD"));
  txtDiagEntry = ui::make<QLineEdit>(mshflxICD->viewport(), QStringLiteral("txtDiagEntry"));
  lblHF = ui::make<QLabel>(Frame6, QStringLiteral("lblHF"));
  lblPF = ui::make<QLabel>(Frame6, QStringLiteral("lblPF"));
  auto* first = new QLabel(QStringLiteral("           PHIC First Case Rate"), Frame6);
  first->setAutoFillBackground(true);
  first->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
  auto* second = new QLabel(QStringLiteral("           PHIC Second Case Rate"), Frame6);
  second->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 255);"));
  auto* icd = new QGridLayout(Frame6);
  icd->addWidget(mshflxICD, 0, 0, 1, 6);
  icd->addWidget(new QLabel(QStringLiteral("Total Hospital Fee      :"), Frame6), 1, 0);
  icd->addWidget(lblHF, 1, 1);
  icd->addWidget(new QLabel(QStringLiteral("LEGEND:"), Frame6), 1, 2);
  icd->addWidget(first, 1, 3);
  icd->addWidget(second, 1, 4);
  icd->addWidget(new QLabel(QStringLiteral("Total Professional Fee :"), Frame6), 2, 0);
  icd->addWidget(lblPF, 2, 1);
  icd->addWidget(new QLabel(QStringLiteral("Total PhilHealth Benefit"), Frame6), 2, 2);
  icd->addWidget(
      new QLabel(QStringLiteral("NOTE: Right-click on diagnosis to tag as PHIC First Case Rate or Second Case Rate."),
                 Frame6),
      3, 0, 1, 6);
  icd->setColumnStretch(5, 1);

  // Final diagnosis, typed.
  Frame3 = caseRatePanel(this, "Frame3", QStringLiteral("Final Diagnosis"), kPanelBlue);
  txtMedDiagnosis = caseRateTextBox(Frame3, "txtMedDiagnosis");
  (new QVBoxLayout(Frame3))->addWidget(txtMedDiagnosis);

  // The posted procedures.
  frmNewOR = caseRatePanel(this, "frmNewOR", QStringLiteral("Operation Information"), kPanelBlue);
  flxRVS = ui::make<ui::FlexGrid>(frmNewOR, QStringLiteral("flxRVS"));
  (new QVBoxLayout(frmNewOR))->addWidget(flxRVS);

  optWithOperation[kYes] =
      ui::makeElement<QRadioButton>(this, QStringLiteral("optWithOperation"), kYes, QStringLiteral("&Yes"));
  optWithOperation[kNo] =
      ui::makeElement<QRadioButton>(this, QStringLiteral("optWithOperation"), kNo, QStringLiteral("&No"));
  lblServerDateTime = ui::make<QLabel>(this, QStringLiteral("lblServerDateTime"));

  Frame2 = caseRatePanel(this, "Frame2", QStringLiteral("Operation Information"), kPanelBlue);
  txtOperation = caseRateTextBox(Frame2, "txtOperation");
  dtpOperation = orderDatePicker(Frame2, "dtpOperation");
  dtpOperTime = orderTimePicker(Frame2, "dtpOperTime");
  auto* operation = new QGridLayout(Frame2);
  operation->addWidget(buddyLabel(Frame2, QStringLiteral("Operation &Procedure "), txtOperation), 0, 0, Qt::AlignTop);
  operation->addWidget(txtOperation, 0, 1, 1, 3);
  operation->addWidget(buddyLabel(Frame2, QStringLiteral("Operation &Date"), dtpOperation), 1, 0);
  operation->addWidget(dtpOperation, 1, 1);
  operation->addWidget(buddyLabel(Frame2, QStringLiteral("Operation T&ime"), dtpOperTime), 1, 2);
  operation->addWidget(dtpOperTime, 1, 3);

  Frame1 = caseRatePanel(this, "Frame1", QStringLiteral("Discharge Information"), kPanelBlue);
  dtpOrder = orderDatePicker(Frame1, "dtpOrder");
  dtpOrderTime = orderTimePicker(Frame1, "dtpOrderTime");
  lblAuto = ui::make<QLabel>(Frame1, QStringLiteral("lblAuto"), QStringLiteral(" Auto (Server Time)"));
  lblAuto->setStyleSheet(QStringLiteral("background-color: white;"));
  dtpBill = orderDatePicker(Frame1, "dtpBill");
  auto* discharge = new QGridLayout(Frame1);
  discharge->addWidget(buddyLabel(Frame1, QStringLiteral("Date &Ordered"), dtpOrder), 0, 0);
  discharge->addWidget(dtpOrder, 0, 1);
  discharge->addWidget(buddyLabel(Frame1, QStringLiteral("Time Ordered"), dtpOrderTime), 1, 0);
  discharge->addWidget(dtpOrderTime, 1, 1);
  discharge->addWidget(lblAuto, 1, 1);
  discharge->addWidget(buddyLabel(Frame1, QStringLiteral("&Bill Up To"), dtpBill), 2, 0);
  discharge->addWidget(dtpBill, 2, 1);

  Frame5 = caseRatePanel(this, "Frame5", QStringLiteral("Remarks"), kPanelBlue);
  txtRemarks = caseRateTextBox(Frame5, "txtRemarks");
  (new QVBoxLayout(Frame5))->addWidget(txtRemarks);

  frmGridPF = caseRatePanel(this, "frmGridPF", QStringLiteral("Professional Fees"), kPanelBlue);
  lblCase1 = ui::make<QLabel>(frmGridPF, QStringLiteral("lblCase1"));
  flxCaseRate1Dr = ui::make<ui::FlexGrid>(frmGridPF, QStringLiteral("flxCaseRate1Dr"));
  lblcase2 = ui::make<QLabel>(frmGridPF, QStringLiteral("lblcase2"));
  flxCaseRate2Dr = ui::make<ui::FlexGrid>(frmGridPF, QStringLiteral("flxCaseRate2Dr"));
  mshflxPF = ui::make<ui::FlexGrid>(frmGridPF, QStringLiteral("mshflxPF"));
  lblCase1->setBuddy(flxCaseRate1Dr);
  txtCase1Dr = ui::make<QLineEdit>(flxCaseRate1Dr->viewport(), QStringLiteral("txtCase1Dr"));
  txtCase2Dr = ui::make<QLineEdit>(flxCaseRate2Dr->viewport(), QStringLiteral("txtCase2Dr"));
  txtEntry = ui::make<QLineEdit>(mshflxPF->viewport(), QStringLiteral("txtEntry"));
  auto* fees = new QVBoxLayout(frmGridPF);
  fees->addWidget(lblCase1);
  fees->addWidget(flxCaseRate1Dr, 1);
  fees->addWidget(lblcase2);
  fees->addWidget(flxCaseRate2Dr, 1);
  fees->addWidget(buddyLabel(frmGridPF, QStringLiteral("Other Doctors:"), mshflxPF));
  fees->addWidget(mshflxPF, 1);
  fees->addWidget(new QLabel(QStringLiteral("All amount must be VAT-inclusive."), frmGridPF));

  fraCheckList = caseRatePanel(this, "fraCheckList", QStringLiteral("Billing Checklist"), kCheckListRed);
  mshFlexCheckList = ui::make<ui::FlexGrid>(fraCheckList, QStringLiteral("mshFlexCheckList"));
  auto* checkList = new QGridLayout(fraCheckList);
  checkList->addWidget(mshFlexCheckList, 0, 0, 1, 3);
  checkList->addWidget(new QLabel(QStringLiteral("LEGEND:"), fraCheckList), 1, 0);
  checkList->addWidget(new QLabel(QStringLiteral("Checked/Done"), fraCheckList), 1, 1);
  checkList->addWidget(new QLabel(QStringLiteral("Pending"), fraCheckList), 1, 2);
  checkList->addWidget(new QLabel(QStringLiteral("Guideline: Click on the item to Select/Unselect"), fraCheckList), 2,
                       0, 1, 3);

  btnDischargeMedication =
      ui::make<QPushButton>(this, QStringLiteral("btnDischargeMedication"),
                            QStringLiteral("Discharge Instructions and &Medications Sheet/Home Care Plan"));
  Command1[kSave] = ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), kSave, QStringLiteral("&Save"));
  cmdRevoke = ui::make<QPushButton>(this, QStringLiteral("cmdRevoke"), QStringLiteral("&Revoke Discharge Order"));
  Command1[kSend] = ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), kSend,
                                                 QStringLiteral("S&end Final Discharge Order to Billing"));
  Command1[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), kClose, QStringLiteral("&Close"));

  StatusBar1 = ui::make<QStatusBar>(this, QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  for (int i = 0; i < 6; ++i) {
    Panels[i] = ui::makeElement<QLabel>(StatusBar1, QStringLiteral("StatusBar1"), i + 1);
    StatusBar1->addWidget(Panels[i], i % 2 == 1 ? 1 : 0);
  }

  MakeDiagnosisControls();

  tmrServerDateTime = new QTimer(this);
  tmrServerDateTime->setObjectName(QStringLiteral("tmrServerDateTime"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));

  // Upper half: the diagnoses beside the operation; lower band: checklist,
  // discharge information over the remarks, professional fees.
  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel(QStringLiteral("With Operation ?"), this));
  choice->addWidget(optWithOperation[kYes]);
  choice->addWidget(optWithOperation[kNo]);
  choice->addStretch(1);
  choice->addWidget(lblServerDateTime);
  auto* right = new QVBoxLayout;
  right->addLayout(choice);
  right->addWidget(frmNewOR, 1);
  right->addWidget(Frame2);
  auto* upper = new QHBoxLayout;
  upper->addWidget(Frame6, 1);
  upper->addWidget(Frame3, 1);
  upper->addLayout(right, 1);
  auto* middle = new QVBoxLayout;
  middle->addWidget(Frame1);
  middle->addWidget(Frame5, 1);
  auto* lower = new QHBoxLayout;
  lower->addWidget(fraCheckList, 1);
  lower->addLayout(middle, 1);
  lower->addWidget(frmGridPF, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnDischargeMedication);
  buttons->addStretch(1);
  buttons->addWidget(Command1[kSave]);
  buttons->addWidget(cmdRevoke);
  buttons->addWidget(Command1[kSend]);
  buttons->addWidget(Command1[kClose]);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper, 1);
  layout->addLayout(lower, 1);
  layout->addLayout(buttons);
  layout->addWidget(StatusBar1);
  // The whole order fits a 1366x768 screen: the lists and boxes scroll
  // rather than push the window taller.
  for (QAbstractScrollArea* area :
       std::initializer_list<QAbstractScrollArea*>{mshflxICD, flxRVS, flxCaseRate1Dr, flxCaseRate2Dr, mshflxPF,
                                                   mshFlexCheckList, txtMedDiagnosis, txtOperation, txtRemarks})
    area->setMinimumHeight(44);
  resize(1350, 640);

  SetInitialStates();
  setCancelButton(Command1[kClose]);

  QWidget* order[] = {
      mshflxICD,   optWithOperation[kYes], optWithOperation[kNo], flxRVS,   txtOperation,           dtpOperation,
      dtpOperTime, txtMedDiagnosis,        mshFlexCheckList,      dtpOrder, dtpOrderTime,           dtpBill,
      txtRemarks,  flxCaseRate1Dr,         flxCaseRate2Dr,        mshflxPF, btnDischargeMedication, Command1[kSave],
      cmdRevoke,   Command1[kSend],        Command1[kClose]};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // Tab leaves a grid for the next control; the arrows move in it.
  for (ui::FlexGrid* grid : {mshflxICD, flxRVS, mshFlexCheckList, flxCaseRate1Dr, flxCaseRate2Dr, mshflxPF})
    grid->setTabKeyNavigation(false);

  for (int i : {kSave, kSend, kClose})
    ui::connectGuarded(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  ui::connectGuarded(cmdRevoke, &QPushButton::clicked, this, &frmHBPSCaseRate::cmdRevoke_Click);
  ui::connectGuarded(mshFlexCheckList, &ui::FlexGrid::Click, this, &frmHBPSCaseRate::mshFlexCheckList_Click);
  // Space on a checklist item ticks it as a click does.
  connect(mshFlexCheckList, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, Qt::KeyboardModifiers) {
    if (keyCode != Qt::Key_Space) return;
    keyCode = 0;
    ui::guarded([this] { mshFlexCheckList_Click(); });
  });
  ui::connectGuarded(btnDischargeMedication, &QPushButton::clicked, this,
                     &frmHBPSCaseRate::btnDischargeMedication_Click);
  for (int i : {kYes, kNo})
    ui::connectGuarded(optWithOperation[i], &QRadioButton::clicked, this, [this, i] { optWithOperation_Click(i); });
  for (QDateEdit* picker : {dtpOrder, dtpBill, dtpOperation}) {
    ui::connectGuarded(picker, &QDateEdit::dateChanged, this, [this, picker] {
      if (!restoring_) ApplyDateRange(picker);
    });
    ui::connectGuarded(picker, &QDateEdit::editingFinished, this, [this, picker] { ApplyDateRange(picker); });
  }
  ui::connectGuarded(tmrServerDateTime, &QTimer::timeout, this, &frmHBPSCaseRate::tmrServerDateTime_Timer);
  ui::connectGuarded(Timer1, &QTimer::timeout, this, &frmHBPSCaseRate::Timer1_Timer);
  for (ui::FlexGrid* grid : {mshflxPF, flxCaseRate1Dr, flxCaseRate2Dr}) {
    const int number = GridNumber(grid);
    ui::connectGuarded(grid, &ui::FlexGrid::Click, this, [this, number] { feeGrid_Click(number); });
    QLineEdit* box = EntryBox(number);
    ui::connectGuarded(box, &QLineEdit::textEdited, this, [this, grid, box] { FormatAmountEntry(grid, box); });
    ui::setKeyPress(box, [this, grid](int& keyAscii) { keyAscii = FilterFeeGridKey(keyAscii, grid); });
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, box, &QWidget::hide);
    // Enter or F2 on a cell edits it, as a click does.
    connect(grid, &ui::FlexGrid::KeyDown, this, [this, number](int& keyCode, Qt::KeyboardModifiers) {
      if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter && keyCode != Qt::Key_F2) return;
      keyCode = 0;
      ui::guarded([this, number] { feeGrid_Click(number); });
    });
  }
}

const frmFinal& frmHBPSCaseRate::Chart() const {
  const frmFinal* chart = ui::Forms::find<frmFinal>();
  if (!chart) throw db::Error(QStringLiteral("The discharge order opens from the patient's chart."));
  return *chart;
}

QString frmHBPSCaseRate::IdNum() const {
  return Chart().AdmissionNumber();
}

void frmHBPSCaseRate::Form_Load() {
  clsAdmission& admission = ChartAdmission(Chart());
  admissionDate_ = admission.AdmissionDate().date();
  // The pickers' latest dates are the server's today, also for an order
  // restored as it was stored.
  GetServerDateTime();
  Panels[3]->clear();
  Panels[5]->clear();
  SetOperationEnabled(false);
  gOpenDischargeSheetForPatient = true;
  Command1[kSave]->setVisible(gEnableSaveButtonDischargeOrder);
  if (gisClearFinalDiag) {
    setCaptionColor(Frame6, kRequiredRed);
    setCaptionColor(Frame3, kRequiredRed);
  }
  if (gRequireNurseMedicalFee) setCaptionColor(frmGridPF, kRequiredRed);
  if (gMultipleDxNurseCaseRate) {
    lblCase1->setText(QStringLiteral("Case Rate 1 Doctors:"));
    lblcase2->setText(QStringLiteral("Case Rate 2 Doctors:"));
  }
  frmGridPF->show();
  frmNewOR->show();

  flxRVS->Clear();
  flxRVS->setFixedCols(0);
  flxRVS->setCols(7);
  flxRVS->setRows(2);
  const QString rvsHeadings[] = {QStringLiteral("RVS Code"),     QStringLiteral("Description"),
                                 QStringLiteral("RUV Points"),   QStringLiteral("Operation Date"),
                                 QStringLiteral("Hospital Fee"), QStringLiteral("Professional Fee"),
                                 QStringLiteral("Case Rate")};
  const int rvsWidths[] = {1000, 4000, 1000, 1300, 1200, 1500, 4000};
  for (int c = 0; c < 7; ++c) {
    flxRVS->setTextMatrix(0, c, rvsHeadings[c]);
    flxRVS->setColWidth(c, rvsWidths[c]);
  }
  // The headings are shown whole whatever the screen's font, and the
  // columns in the panel's width as far as their texts allow.
  flxRVS->fitColumns();
  ui::fitColumnsInView(*flxRVS);
  for (ui::FlexGrid* grid : {mshflxPF, flxCaseRate1Dr, flxCaseRate2Dr}) LayOutFeeGrid(grid);

  LoadProfessionalFees();
  LoadPostedProcedures();
  if (gUseICDNurseDischarge) {
    Frame6->show();
    Frame3->hide();
    mshflxICD->Clear();
    mshflxICD->setFixedCols(0);
    mshflxICD->setCols(9);
    mshflxICD->setRows(3);
    const QString icdHeadings[] = {QString(),
                                   QStringLiteral("ICD"),
                                   QStringLiteral("RVS Code"),
                                   QStringLiteral("Description/Diagnosis"),
                                   QStringLiteral("RUV Pts."),
                                   QStringLiteral("Case Rate/Subgroup"),
                                   QStringLiteral("Hosp. Fee"),
                                   QStringLiteral("Prof. Fee"),
                                   QStringLiteral("Operation Date")};
    const int icdWidths[] = {0, 1000, 1000, 4300, 1000, 4000, 1000, 1000, 2000};
    for (int c = 0; c < 9; ++c) {
      mshflxICD->setTextMatrix(0, c, icdHeadings[c]);
      mshflxICD->setColWidth(c, icdWidths[c]);
    }
    mshflxICD->fitColumns();
    mshflxICD->setCurrentCell(1, 1);
    LoadICDDiagnoses();
    PlaceICDSearchButtons();
    LoadProcedureRows();
    ShowFeeTotals();
    // The totals leave the last row current; the grid would scroll to it
    // when it takes the focus, hiding the headings and leaving each search
    // button beside another row than the one it searches for.
    mshflxICD->setCurrentCell(1, 1);
    mshflxICD->scrollToTop();
  } else {
    Frame6->hide();
    Frame3->show();
    // No codes are entered: no search buttons, as in a new window.
    qDeleteAll(cmdICDSearch);
    cmdICDSearch.clear();
  }

  // The second case rate's doctors are entered only for a row restored
  // with that case rate.
  flxCaseRate2Dr->setEnabled(secondCaseRateRestored_);

  if (Check_Notice()) {
    admission.Refresh();
    Panels[3]->setText(FormatDateTime(admission.BillingDate()));
  } else {
    restoring_ = true;
    optWithOperation[kNo]->setChecked(true);
    optWithOperation_Click(kNo);
    admission.Refresh();
    admissionDate_ = admission.AdmissionDate().date();
    GetServerDateTime();
    ApplyFreshDates();
    restoring_ = false;
  }
  dtpOrder->setEnabled(!gIsAutoSavingOfDischargeOrderDateTime);
  dtpOrderTime->setEnabled(!gIsAutoSavingOfDischargeOrderDateTime);
  lblAuto->setVisible(!NoticeFound);
  lblAuto->setEnabled(!NoticeFound);
  dtpOrderTime->setVisible(NoticeFound);
  Panels[1]->setText(gCurrentUser ? gCurrentUser->EmployeeCode() : QString());
  Timer1->start(1000);
  LoadBillingCheckList();
  tmrServerDateTime->start(1000);
}

void frmHBPSCaseRate::Form_Activate() {
  tmrServerDateTime_Timer();
}

void frmHBPSCaseRate::Form_Unload(bool& cancel) {
  Q_UNUSED(cancel);
  tmrServerDateTime->stop();
  Timer1->stop();
  if (auto* dialog = ui::Forms::find<frmSpecificDiagnosis>()) dialog->Unload();
  if (auto* dialog = ui::Forms::find<frmSpecificProcedure>()) dialog->Unload();
}

// Everything an opening or the nurse may have changed goes back to where
// the constructor left it.
void frmHBPSCaseRate::Form_Reset() {
  tmrServerDateTime->stop();
  Timer1->stop();
  // The search buttons are kept, hidden: the load places them again beside
  // the rows it fills.
  for (QPushButton* button : cmdICDSearch) button->hide();
  for (ui::FlexGrid* grid : {mshflxICD, flxRVS, flxCaseRate1Dr, flxCaseRate2Dr, mshflxPF, mshFlexCheckList})
    grid->resetToNew();
  SetInitialStates();
}

// The states a new window starts in: its captions, what is shown and
// enabled, the texts, dates and members. The constructor sets them once its
// controls are made, and a kept window's reset sets them again, so that a
// window opened again starts where a new one does.
void frmHBPSCaseRate::SetInitialStates() {
  restoring_ = true;  // the pickers' dates below are the program's
  setCaption(QStringLiteral("Discharge Order"));

  blnCancelled = false;
  FirstCaseRatePF = 0;
  SecondCaseRatePF = 0;
  NoticeStatus.clear();
  NoticeFound = false;
  admissionDate_ = QDate();
  rowTags_.clear();
  unshownLines_.clear();

  for (QGroupBox* panel : {Frame6, Frame3, frmNewOR, Frame2, Frame1, Frame5, frmGridPF})
    setCaptionColor(panel, kPanelBlue);
  setCaptionColor(fraCheckList, kCheckListRed);
  Frame6->show();
  Frame3->hide();
  // The operation and fee panels are left shown: the load shows them at
  // once, and a panel shown again lays out its contents again.
  fraCheckList->setEnabled(true);

  // Each control is set to its state once: enabling a control and disabling
  // it again tells each of its parts twice. The checklist and the second
  // case rate's doctors are left to the load, which sets them for every
  // opening (LoadBillingCheckList, and after the restore).
  for (ui::FlexGrid* grid : {mshflxICD, flxRVS, flxCaseRate1Dr, mshflxPF}) grid->setEnabled(true);
  secondCaseRateRestored_ = false;
  mshFlexCheckList->setRows(11);
  mshFlexCheckList->setCols(2);
  for (QLineEdit* box : {txtDiagEntry, txtCase1Dr, txtCase2Dr, txtEntry}) box->clear();
  // The entry boxes show only over the cell they edit, placed there each
  // time one is opened.
  for (QLineEdit* box : {txtDiagEntry, txtCase1Dr, txtCase2Dr, txtEntry}) box->hide();
  for (QAction* item : {mnuCase1, mnuCase2, mnuUntag, mnuEdit, mnuEditRVS}) {
    item->setVisible(true);
    item->setEnabled(true);
  }

  // A box as new stays as it is: emptying it rebuilds its document all the
  // same. The remarks and the typed diagnosis are left to the load, which
  // sets them for every opening (Check_Notice).
  setBoxText(*txtOperation, QString());
  // Without an operation, as the load starts.
  SetOperationEnabled(false);
  ui::setBoxColor(*txtOperation, kLightGrey);
  optWithOperation[kNo]->setChecked(true);
  // The load sets the order's and the bill's dates and the order's time
  // whatever the order (Check_Notice, ApplyFreshDates), in pickers without
  // a range: only the operation's are set here, as the load may leave them.
  for (QDateEdit* picker : {dtpOperation, dtpOrder, dtpBill}) {
    picker->clearMinimumDate();
    picker->clearMaximumDate();
  }
  dtpOperation->setDate(kPickerDate);
  dtpOrder->setEnabled(true);
  dtpBill->setEnabled(true);
  for (QTimeEdit* picker : {dtpOperTime, dtpOrderTime}) {
    picker->clearMinimumTime();
    picker->clearMaximumTime();
  }
  dtpOperTime->setTime(kPickerTime);
  dtpOrderTime->setEnabled(true);
  dtpOrderTime->show();
  lblAuto->hide();
  lblAuto->setEnabled(true);
  lblServerDateTime->clear();
  lblHF->clear();
  lblPF->clear();
  lblCase1->setText(QStringLiteral("Case Rate 1 Doctor:"));
  lblcase2->setText(QStringLiteral("Case Rate 2 Doctor:"));

  for (QPushButton* button : Command1) button->setEnabled(true);
  Command1[kSave]->hide();
  cmdRevoke->setEnabled(false);
  for (int i = 0; i < 6; ++i) Panels[i]->setText(panelCaption(i));
  restoring_ = false;  // also after a load that failed part way
}

// The dates of a new order: today by the clock as last read.
void frmHBPSCaseRate::ApplyFreshDates() {
  const bool wasRestoring = restoring_;
  restoring_ = true;
  const QDate today = gServerTime.date();
  dtpOrder->setDateRange(today, QDate(9999, 12, 31));
  dtpBill->setDateRange(today, QDate(9999, 12, 31));
  dtpOperation->setDateRange(today, today);
  for (QDateEdit* picker : {dtpOrder, dtpBill, dtpOperation}) picker->setDate(today);
  dtpOrderTime->setTime(gServerTime.time());
  dtpOperTime->setTime(gServerTime.time());
  restoring_ = wasRestoring;
}

// Order and operation from the admission to the server's date as last
// read; bill up to from the admission on, its latest date kept.
void frmHBPSCaseRate::ApplyDateRange(QDateEdit* picker) {
  const QDate today = gServerTime.date();
  const QDate from = admissionDate_.isValid() ? admissionDate_ : today;
  const bool wasRestoring = restoring_;
  restoring_ = true;
  if (picker == dtpBill)
    dtpBill->setDateRange(from, dtpBill->maximumDate());
  else
    picker->setDateRange(from, std::max(from, today));
  restoring_ = wasRestoring;
}

bool frmHBPSCaseRate::Check_Notice() {
  const std::optional<DischargeOrderRecord> order = ReadDischargeOrder(IdNum().trimmed());
  if (!order) {
    setBoxText(*txtRemarks, QString());
    setBoxText(*txtMedDiagnosis, QString());
    NoticeStatus.clear();
    NoticeFound = false;
    return false;
  }
  const QString s = order->status();
  const bool wasRestoring = restoring_;
  restoring_ = true;
  if (s == QLatin1String("S")) {
    ApplyFreshDates();
  } else {
    const bool riq = gClientName == QLatin1String(codes::site::kRIQ);
    const bool sent = s == QLatin1String("P") || s == QLatin1String("F");
    Command1[kSave]->setEnabled(sent ? riq : true);
    Command1[kSend]->setEnabled(!sent && s != QLatin1String("R"));
    cmdRevoke->setEnabled(s == QLatin1String("F") || !(sent || s == QLatin1String("R")));

    // A date the order lacks shows as a new picker's.
    dtpBill->setDate(order->billUpTo.isValid() ? order->billUpTo : kPickerDate);
    if (!order->hasOperation()) {
      optWithOperation[kNo]->setChecked(true);
      optWithOperation_Click(kNo);
    } else {
      const bool none = order->procedures == QLatin1String("NONE") || order->procedures.isEmpty();
      optWithOperation[none ? kNo : kYes]->setChecked(true);
      optWithOperation_Click(none ? kNo : kYes);
      ui::setBoxColor(*txtOperation, palette().color(none ? QPalette::Button : QPalette::Base));
      dtpOperation->setDate(order->operationDate.date());
      dtpOperTime->setTime(order->operationDate.time());
      setBoxText(*txtOperation, order->procedures);
    }
    const bool ordered = order->orderedDate.isValid();
    dtpOrder->setDate(ordered ? order->orderedDate.date() : kPickerDate);
    dtpOrderTime->setTime(ordered ? order->orderedDate.time() : kPickerTime);
  }
  restoring_ = wasRestoring;
  setBoxText(*txtRemarks, order->remarks);
  setBoxText(*txtMedDiagnosis, order->finalDiagnosis);
  const bool sent = s == QLatin1String("P") || s == QLatin1String("F");
  Panels[5]->setText(sent ? FormatDateTime(order->noticeDate) : QString());
  NoticeStatus = order->recordStatus;
  NoticeFound = true;
  return true;
}

void frmHBPSCaseRate::optWithOperation_Click(int index) {
  ApplyDateRange(dtpOperation);
  SetOperationEnabled(index == kYes);
  ui::setBoxColor(*txtOperation, index == kYes ? QColor(255, 255, 255) : kLightGrey);
}

void frmHBPSCaseRate::SetOperationEnabled(bool on) {
  dtpOperation->setEnabled(on);
  dtpOperTime->setEnabled(on);
  txtOperation->setEnabled(on);
}

void frmHBPSCaseRate::tmrServerDateTime_Timer() {
  GetServerDateTime();
  lblServerDateTime->setText(QStringLiteral(" SERVER DATE/TIME: ") + FormatDateTime(gServerTime));
}

void frmHBPSCaseRate::Timer1_Timer() {
  if (NoticeStatus != QLatin1String("Y")) return;
  // Stopped before the box: a tick under it would announce it again.
  Timer1->stop();
  ui::MessageBox::show(QStringLiteral("The patient`s processing sheet has been forwarded to Billing."),
                       ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("Notification"));
  Unload();
}

void frmHBPSCaseRate::btnDischargeMedication_Click() {
  const QString sheet = Parameters().NewDischargeMedication() ? QStringLiteral("frmDCRInstructionMedicationSheetNew")
                                                              : QStringLiteral("frmDCRInstructionMedicationSheet");
  if (Parameters().NewDischargeMedication()) {
    QWidget* window = ui::WindowRegistry::load(sheet);
    if (!window) throw db::Error(QStringLiteral("The window %1 is not part of this program.").arg(sheet));
    window->setProperty("SetIDNo", Chart().AdmissionNumber());
  }
  if (!ui::WindowRegistry::show(sheet))
    throw db::Error(QStringLiteral("The window %1 is not part of this program.").arg(sheet));
}

void frmHBPSCaseRate::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) {
  // Esc in a cell's entry box leaves the cell for its grid; only Esc on the
  // window itself closes the order with all that is typed in it.
  if (keyCode == Qt::Key_Escape && shift == Qt::NoModifier) {
    const int number = GridNumber(control);
    ui::FlexGrid* grid = control == txtDiagEntry                      ? mshflxICD
                         : number != 0 && control == EntryBox(number) ? FeeGrid(number)
                                                                      : nullptr;
    if (!grid) return;
    control->hide();
    grid->setFocus();
    keyCode = 0;
    return;
  }
  if (control == txtDiagEntry) {
    const bool enter = keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
    ui::guarded([&] { txtDiagEntry_KeyDown(keyCode); });
    if (enter) {
      keyCode = 0;
      // A code written hides the box while the grid is locked, which sends
      // the focus nowhere a nurse can see: back to the grid, as Esc does.
      if (!txtDiagEntry->isVisible() && isVisible()) mshflxICD->setFocus();
    }
    return;
  }
  const int number = GridNumber(control);
  if (number == 0 || control != EntryBox(number) || (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)) return;
  ui::guarded([&] { ValidateDoctorEntry(13, FeeGrid(number), EntryBox(number), number); });
  keyCode = 0;
}

void frmHBPSCaseRate::Form_KeyPress(QWidget* control, int& keyAscii) {
  if (keyAscii == '\'') {
    keyAscii = 0;
    return;
  }
  // The window's own boxes take capitals whatever the station setup says.
  if (control == txtMedDiagnosis || control == txtOperation || control == txtRemarks || control == txtDiagEntry)
    keyAscii = gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}
