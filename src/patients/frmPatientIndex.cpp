#include "patients/frmPatientIndex.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "components/KeyPress.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "patients/PatientHeader.h"
#include "patients/modPatientRecord.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/TabFocus.h"
#include "ui/WindowPlacement.h"

namespace {

const QString kGuideline = QStringLiteral(
    "Guideline: Enter hospital # or type in the name of the patient (Lastname, FirstName, MiddleName) then press "
    "enter to continue...");

// Widths of the procedure list's columns; the seventh is for the program only.
constexpr int kProcedureWidths[] = {1000, 2000, 1000, 1000, 4000, 2000, 0};

}  // namespace

frmPatientIndex::frmPatientIndex(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmPatientIndex"));
  setCaption(QStringLiteral("Update Patient Operating Procedure"));
  setKeyPreview(true);

  patientHeader = new PatientHeader(this);
  QLineEdit* txtHospNum = patientHeader->txtHospNum;
  txtHospNum->installEventFilter(this);
  Label3 = ui::make<QLabel>(this, QStringLiteral("Label3"));
  Label3->setWordWrap(true);

  tabAdmissions = ui::make<QTabWidget>(this, QStringLiteral("tabAdmissions"));
  grdAdmissionList = ui::make<ui::FlexGrid>(nullptr, QStringLiteral("grdAdmissionList"));
  grdAdmissionList->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdAdmissionList->setTabKeyNavigation(false);  // Tab leaves the list; the arrows move in it
  grdUpdates = ui::make<ui::FlexGrid>(nullptr, QStringLiteral("grdUpdates"));
  tabAdmissions->addTab(grdAdmissionList, QStringLiteral("Operating Procedures"));
  tabAdmissions->addTab(grdUpdates, QStringLiteral("Updates"));

  cmdRefresh = ui::make<QPushButton>(this, QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  Command1 = ui::make<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("..."));
  Command1->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Label3, 1);
  buttons->addWidget(Command1);
  buttons->addWidget(cmdRefresh);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(patientHeader);
  layout->addWidget(tabAdmissions, 1);
  layout->addLayout(buttons);
  resize(960, 560);

  // The buttons leave the box without a lookup, as a nurse closing the
  // window or refreshing expects.
  cmdRefresh->setFocusPolicy(Qt::TabFocus);
  cmdClose->setFocusPolicy(Qt::TabFocus);
  connect(txtHospNum, &QLineEdit::textEdited, this, [this] { lookedUp_ = false; });
  ui::connectGuarded(cmdRefresh, &QPushButton::clicked, this, &frmPatientIndex::cmdRefresh_Click);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmPatientIndex::Unload);
  ui::connectGuarded(Command1, &QPushButton::clicked, this, &frmPatientIndex::Command1_Click);
}

// The window opens centred over the main window (not in the screen's
// corner), where the nurse is looking.
void frmPatientIndex::Form_Load() {
  tabAdmissions->setTabVisible(1, false);
  tabAdmissions->setTabEnabled(1, false);
  tabAdmissions->setCurrentIndex(0);
  grdAdmissionList->setEnabled(false);
  patientHeader->txtHospNum->setFocus();
}

bool frmPatientIndex::eventFilter(QObject* watched, QEvent* event) {
  QLineEdit* txtHospNum = patientHeader->txtHospNum;
  if (watched == txtHospNum) {
    if (event->type() == QEvent::FocusIn) {
      Label3->setText(kGuideline);
    } else if (event->type() == QEvent::FocusOut) {
      Label3->clear();
      // Leaving the box for another control of the window looks the patient
      // up, unless the box already shows the looked-up patient; losing the
      // focus to another window, or to a button, does not.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      QWidget* next = QApplication::focusWidget();
      const bool toButton = next == cmdClose || next == cmdRefresh;
      if (!lookedUp_ && !toButton &&
          (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)) {
        // The focus is still moving; it is taken back once it has arrived.
        if (!txtHospNum_Validate()) QTimer::singleShot(0, txtHospNum, [box = txtHospNum] { box->setFocus(); });
      }
    }
  }
  return ui::Form::eventFilter(watched, event);
}

void frmPatientIndex::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  try {
    if (qobject_cast<QAbstractButton*>(control)) return;
    if (keyCode == Qt::Key_Escape) {
      keyCode = 0;
      Unload();
    } else if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
      keyCode = 0;
      if (control == patientHeader->txtHospNum) {
        if (!txtHospNum_Validate() || !patientHeader->txtHospNum->hasFocus()) return;
      }
      ui::TabFrom(control);
    }
  } catch (const std::exception& e) {
    // A key that cannot be handled is dropped.
    ui::logErrorLine(e);
  }
}

void frmPatientIndex::Form_KeyPress(QWidget* control, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
  if (control == patientHeader->txtHospNum && keyAscii > 0)
    keyAscii = gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}

// A lookup that fails is told and finds nothing.
bool frmPatientIndex::txtHospNum_Validate() {
  bool found = false;
  ui::guarded([&] {
    lookedUp_ = patientHeader->lookUp();
    if (!lookedUp_) return;
    LoadPostedProcedures(patientHeader->txtHospNum->text());
    found = true;
  });
  return found;
}

void frmPatientIndex::LoadPostedProcedures(const QString& hospNum) {
  const db::Recordset rs = GetPostedProcedures(hospNum);
  grdAdmissionList->setEnabled(!rs.empty());
  grdAdmissionList->bindRecordset(rs, false);
  if (rs.empty()) {
    ui::MessageBox::show(QStringLiteral("This patient has no operating procedure record on file."), ui::Buttons::OKOnly,
                         ui::Icon::Critical, QStringLiteral("Notification"));
    return;
  }
  for (int c = 0; c < grdAdmissionList->Cols() && c < int(std::size(kProcedureWidths)); ++c)
    grdAdmissionList->setColWidth(c, kProcedureWidths[c]);
  ui::fitGridToColumns(*grdAdmissionList);  // no description or date cut short
  grdAdmissionList->setFocus();
}

void frmPatientIndex::cmdRefresh_Click() {
  if (gPatientSearch) gPatientSearch->PatientMaster().Refresh();
  if (!txtHospNum_Validate()) patientHeader->txtHospNum->setFocus();
}

void frmPatientIndex::Command1_Click() {
  QLineEdit* txtHospNum = patientHeader->txtHospNum;
  if (!txtHospNum->isVisible() || !txtHospNum->isEnabled()) return;
  txtHospNum->setFocus();
  if (!txtHospNum_Validate()) return;
  ui::TabFrom(txtHospNum);
}

void frmPatientIndex::Form_Unload(bool&) {
  // The window closes whatever happens here.
  ui::guarded([this] { RestoreCurrentPatient(); });
}

// Points the component back at the patient chosen in the patient list: the
// patient master and the admission (or the out-patient visit).
void frmPatientIndex::RestoreCurrentPatient() {
  const QString hospNum = gHospNum.trimmed();
  const QString idNum = gIdNum.trimmed();
  if (hospNum.isEmpty() || idNum.isEmpty() || !gPatientSearch) return;
  gPatientSearch->ValidatePatient(hospNum);
  bool found = false;
  if (!IsOutPatientNumber(idNum)) {
    found = gPatientSearch->ValidateAdmission(idNum);
    if (found) gPatientSearch->Admission().Refresh();
  } else {
    clsOutPatient& visit = gPatientSearch->PatientClass().clsOutPatient;
    found = visit.OpenOutPatient(idNum, hospNum);
    if (found) visit.Refresh();
  }
  if (!found)
    ui::MessageBox::show(QStringLiteral("No records found."), ui::Buttons::OKOnly, ui::Icon::Information,
                         QStringLiteral("Notification"));
}
