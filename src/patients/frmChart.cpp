/*
 * Lays out the nursery chart: the shared patient header above a "Newborn" tab of care fields and
 * hearing screening, with Save, Clear and Exit buttons below. The header's hospital-number box
 * drives the window. Enter, or leaving the box by Tab, Backtab or mouse, runs txtHospNum_Validate,
 * which looks the patient up through PatientHeader and records in lookedUp_ whether the box shows
 * a found patient. Typing in the box clears that flag, so the next departure looks up again, and
 * letters typed there are upper-cased.
 */
#include "patients/frmChart.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "components/KeyPress.h"
#include "core/Globals.h"
#include "patients/PatientHeader.h"
#include "ui/Controls.h"
#include "ui/Guard.h"

namespace {

// "Pass" and "Refer" of one ear, in a frame of their own.
QGroupBox* earBox(QWidget* parent, const QString& caption, const QString& name, QRadioButton* (&options)[2]) {
  auto* frame = new QGroupBox(caption, parent);
  auto* row = new QHBoxLayout(frame);
  // The button group makes Pass and Refer exclusive within this ear only. Each ear gets its own
  // frame and group, so left and right are answered separately.
  auto* group = new QButtonGroup(frame);
  const QString texts[2] = {QStringLiteral("Pass"), QStringLiteral("Refer")};
  for (int i = 0; i < 2; ++i) {
    // Both options get the ear's name, with index 0 for Pass and 1 for Refer.
    options[i] = ui::makeElement<QRadioButton>(frame, name, i, texts[i]);
    group->addButton(options[i]);
    row->addWidget(options[i]);
  }
  return frame;
}

}  // namespace

frmChart::frmChart(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmChart"));
  setCaption(QStringLiteral("Nursery Chart"));
  setKeyPreview(true);

  patientHeader = new PatientHeader(this);
  // The window filters the box's events, so focus leaving it can trigger the lookup in
  // eventFilter.
  patientHeader->txtHospNum->installEventFilter(this);

  tabChart = ui::make<QTabWidget>(this, QStringLiteral("tabChart"));
  auto* care = new QWidget;
  txtNOD = ui::make<QLineEdit>(care, QStringLiteral("txtNOD"));
  txtPedia = ui::make<QLineEdit>(care, QStringLiteral("txtPedia"));
  txtOBGyne = ui::make<QLineEdit>(care, QStringLiteral("txtOBGyne"));
  auto* hearing = new QGroupBox(QStringLiteral("Hearing Screening"), care);
  dtpHearingScreening = ui::make<QDateTimeEdit>(hearing, QStringLiteral("dtpHearingScreening"));
  dtpHearingScreening->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm AP"));
  auto* ears = new QHBoxLayout(hearing);
  ears->addWidget(earBox(hearing, QStringLiteral("Left Ear"), QStringLiteral("optLeftEar"), optLeftEar));
  ears->addWidget(earBox(hearing, QStringLiteral("Right Ear"), QStringLiteral("optRightEar"), optRightEar));
  ears->addWidget(dtpHearingScreening);
  txtDischargedDiagnosis = ui::make<QPlainTextEdit>(care, QStringLiteral("txtDischargedDiagnosis"));
  auto* careLayout = new QFormLayout(care);
  careLayout->addRow(QStringLiteral("N.O.D"), txtNOD);
  careLayout->addRow(QStringLiteral("Pedia"), txtPedia);
  careLayout->addRow(QStringLiteral("O.B Gyne    :"), txtOBGyne);
  careLayout->addRow(hearing);
  careLayout->addRow(QStringLiteral("Discharged Diagnosis"), txtDischargedDiagnosis);
  tabChart->addTab(care, QStringLiteral("Newborn"));

  cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
  cmdClear = ui::make<QPushButton>(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
  cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdClear);
  buttons->addWidget(cmdExit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(patientHeader);
  layout->addWidget(tabChart, 1);
  layout->addLayout(buttons);
  resize(900, 600);

  // textEdited fires only on the user's edits, not on the lookup's setText, so filling the box
  // with the found number keeps lookedUp_ true.
  connect(patientHeader->txtHospNum, &QLineEdit::textEdited, this, [this] { lookedUp_ = false; });
}

bool frmChart::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the box for another control looks the patient up, unless it
  // already shows the looked-up patient; a patient not found keeps the focus
  // in the box once the focus has arrived elsewhere.
  QLineEdit* box = patientHeader->txtHospNum;
  if (watched == box && event->type() == QEvent::FocusOut && !lookedUp_) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Other focus reasons, such as the window losing activation, never look up.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason) &&
        !txtHospNum_Validate())
      QTimer::singleShot(0, box, [box] { box->setFocus(); });
  }
  // The event still goes on to the base filter, so the box loses focus as usual.
  return ui::Form::eventFilter(watched, event);
}

void frmChart::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  if (control == patientHeader->txtHospNum && (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter)) {
    // Zeroing keyCode takes Enter as handled here. The lookup then runs directly, whatever
    // lookedUp_ says.
    keyCode = 0;
    txtHospNum_Validate();
  }
}

void frmChart::Form_KeyPress(QWidget* control, int& keyAscii) {
  // Only positive key codes are changed. gKeyPress does the upper-casing when it is set; otherwise
  // a temporary KeyPress does it.
  if (control == patientHeader->txtHospNum && keyAscii > 0)
    keyAscii = gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}

// A lookup that fails is told and finds nothing.
bool frmChart::txtHospNum_Validate() {
  bool found = false;
  // If lookUp throws, guarded shows the error and neither found nor lookedUp_ is assigned, so the
  // call reports not found.
  ui::guarded([&] { found = lookedUp_ = patientHeader->lookUp(); });
  return found;
}
