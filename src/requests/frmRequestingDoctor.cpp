#include "requests/frmRequestingDoctor.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>

#include "chart/ChartGlobals.h"
#include "components/KeyPress.h"
#include "components/clsCodeSearch.h"
#include "core/Globals.h"
#include "db/Error.h"
#include "orders/OrderGlobals.h"
#include "ui/AskModal.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kEnter = 13;

clsCodeSearch& CodeSearch() {
  if (!gCodeSearch) throw db::Error(QStringLiteral("The code search component is not available."));
  return *gCodeSearch;
}

int AllUppers(int keyAscii) {
  return gKeyPress ? gKeyPress->AllUppers(keyAscii) : KeyPress().AllUppers(keyAscii);
}

void notify(const QString& text, ui::Icon icon = ui::Icon::Information) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

}  // namespace

frmRequestingDoctor::frmRequestingDoctor(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmRequestingDoctor"));
  setCaption(QStringLiteral("Enter Requesting Doctor"));
  // A fixed border and no close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setKeyPreview(true);

  txtRequestingDoctor[kCode] = ui::makeElement<QLineEdit>(this, QStringLiteral("txtRequestingDoctor"), kCode);
  txtRequestingDoctor[kName] = ui::makeElement<QLineEdit>(this, QStringLiteral("txtRequestingDoctor"), kName);
  txtRequestingDoctor[kName]->setEnabled(false);
  txtRequestingDoctor[kCode]->setMinimumWidth(
      txtRequestingDoctor[kCode]->fontMetrics().horizontalAdvance(QStringLiteral("DOC00000")) + 16);
  txtRequestingDoctor[kName]->setMinimumWidth(txtRequestingDoctor[kName]->fontMetrics().horizontalAdvance(
                                                  QStringLiteral("DELA CRUZ-SANTIAGO, MARIA CRISTINA")) +
                                              16);
  cmdReqDoc = ui::make<QToolButton>(this, QStringLiteral("cmdReqDoc"));
  cmdReqDoc->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdReqDoc->setToolTip(QStringLiteral("Search Doctor"));
  cmdOption = ui::make<QPushButton>(this, QStringLiteral("cmdOption"), QStringLiteral("OK"));

  auto* label = new QLabel(QStringLiteral("Requesting Doctor :"));
  label->setBuddy(txtRequestingDoctor[kCode]);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(txtRequestingDoctor[kCode]);
  layout->addWidget(new QLabel(QStringLiteral("-")));
  layout->addWidget(txtRequestingDoctor[kName], 1);
  layout->addWidget(cmdReqDoc);
  layout->addWidget(cmdOption);
  setTabOrder(txtRequestingDoctor[kCode], txtRequestingDoctor[kName]);
  setTabOrder(txtRequestingDoctor[kName], cmdReqDoc);
  setTabOrder(cmdReqDoc, cmdOption);
  setDefaultButton(cmdOption);

  for (QLineEdit* box : txtRequestingDoctor) box->installEventFilter(this);
  ui::setKeyPress(txtRequestingDoctor[kCode], [this](int& keyAscii) {
    ui::swallowApostrophe(keyAscii);
    if (keyAscii != kEnter) {
      keyAscii = AllUppers(keyAscii);
      return;
    }
    keyAscii = 0;
    txtRequestingDoctor[kName]->clear();
    bool found = false;
    ui::guarded([this, &found] { found = ValidateCode(); });
    // A doctor of the master file: the code is done with, the next Enter is OK's.
    if (found) cmdOption->setFocus();
  });
  ui::setKeyPress(txtRequestingDoctor[kName], [this](int& keyAscii) {
    ui::swallowApostrophe(keyAscii);
    if (keyAscii != kEnter) {
      keyAscii = AllUppers(keyAscii);
      return;
    }
    keyAscii = 0;
    cmdOption->setFocus();  // the name is the last field: on to OK
  });
  ui::connectGuarded(cmdReqDoc, &QToolButton::clicked, this, &frmRequestingDoctor::cmdReqDoc_Click);
  ui::connectGuarded(cmdOption, &QPushButton::clicked, this, &frmRequestingDoctor::cmdOption_Click);
}

RequestingDoctor frmRequestingDoctor::ask() {
  auto& dialog = ui::Forms::get<frmRequestingDoctor>();
  return ui::askModal<RequestingDoctor>(dialog, &frmRequestingDoctor::answered).value_or(RequestingDoctor{});
}

// The doctor of this save only: the shared names are emptied, and a known
// first attending doctor arrives looked up. The focus starts in the code
// box, its text selected, so that a code typed at once replaces it.
void frmRequestingDoctor::Form_Load() {
  QLineEdit* code = txtRequestingDoctor[kCode];
  code->setText(gAttendingDoctor1);
  code->setFocus();
  gRequestingDoctorCode.clear();
  gRequestingDoctorName.clear();
  if (!code->text().trimmed().isEmpty()) ui::guarded([this] { ValidateCode(); });
  code->selectAll();
}

// Esc does not close the window.
void frmRequestingDoctor::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) {
  Q_UNUSED(control);
  Q_UNUSED(shift);
  if (keyCode == Qt::Key_Escape) keyCode = 0;
}

// Leaving either box looks the code up, unless the focus only went to a
// box or picker the lookup itself opened. A name typed for code "0" is
// what that code asks for: leaving its box looks nothing up (the lookup
// would take the focus back into the box).
bool frmRequestingDoctor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !validating_) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    const bool nameGiven = watched == txtRequestingDoctor[kName] && !txtRequestingDoctor[kName]->text().isEmpty() &&
                           txtRequestingDoctor[kCode]->text().trimmed() == QLatin1String("0");
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible() && !nameGiven)
      ui::guarded([this] { ValidateCode(); });
  }
  return ui::Form::eventFilter(watched, event);
}

bool frmRequestingDoctor::ValidateCode() {
  if (validating_) return false;
  // A second lookup waits: its message or picker takes the focus from the box, which would ask again.
  const QScopedValueRollback<bool> once(validating_, true);
  QLineEdit* code = txtRequestingDoctor[kCode];
  QLineEdit* name = txtRequestingDoctor[kName];
  if (code->text().trimmed() == QLatin1String("0")) {
    name->setEnabled(true);
    name->setFocus();
    if (name->text().isEmpty()) {
      notify(QStringLiteral("Please Enter the Name of the requesting Doctor."), ui::Icon::Exclamation);
      name->setFocus();
    }
    return false;
  }
  name->setEnabled(false);
  clsCodeSearch& search = CodeSearch();
  search.SearchMode = true;
  if (!search.SearchListing(code->text().trimmed(), clsCodeSearch::kDoctors)) {
    notify(QStringLiteral("Doctor code not exist."));
    code->setFocus();
    return false;
  }
  ShowDoctor();
  return true;
}

void frmRequestingDoctor::cmdReqDoc_Click() {
  // A second lookup waits: its message or picker takes the focus from the box, which would ask again.
  const QScopedValueRollback<bool> once(validating_, true);
  clsCodeSearch& search = CodeSearch();
  search.SearchMode = true;
  if (!search.SearchListing(txtRequestingDoctor[kCode]->text().trimmed(), clsCodeSearch::kDoctors)) {
    notify(QStringLiteral("Doctor code does not exist."));
    return;
  }
  ShowDoctor();
}

void frmRequestingDoctor::ShowDoctor() {
  const clsDoctorRecord& doctor = CodeSearch().DoctorRecord();
  txtRequestingDoctor[kCode]->setText(doctor.ResultCode);
  txtRequestingDoctor[kName]->setText(doctor.Lastname.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
}

void frmRequestingDoctor::cmdOption_Click() {
  const QString code = txtRequestingDoctor[kCode]->text();
  const QString name = txtRequestingDoctor[kName]->text();
  if (code.isEmpty() || name.isEmpty()) {
    notify(QStringLiteral("Please provide requesting doctor."));
    return;
  }
  gRequestingDoctorCode = code;
  gRequestingDoctorName = name;
  emit answered({code, name});
  Unload();
}
