/*
 * Finds patients with receivables and hands one back to the caller. The nurse picks in- or
 * out-patient and types in one of three boxes. ListReceivablePatients fills and colours the grid
 * from GetRecievablePatients. A double-click or Enter on a row runs SelectPatient, which checks
 * the patient through the shared patient search component, stores a ReceivablePatient in choice_
 * and hides the window. The caller then collects it once with takeChoice. Selecting enables the
 * ledger menus; unloading disables them again.
 */
#include "receivables/frmSearchRecievable.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/MainMenu.h"
#include "core/SessionGlobals.h"
#include "receivables/modReceivableQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/NoRedraw.h"
#include "ui/Twips.h"

namespace {

// Headings for the seven columns, separated by '|'. The first, narrow column has no heading and is
// never filled, because ListReceivablePatients writes from column 1 on.
const QString kCandidatesFormat = QStringLiteral(
    "  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     |<Discharged Date    "
    "|<Billing Date       ");
// Must match the headings in kCandidatesFormat and the widths array in LayoutList.
constexpr int kCandidateColumns = 7;

void notifyNurse(const QString& text) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("Notification"));
}

// Gives the company only when the account differs from the hospital number. SelectPatient calls
// accountOrHospNum first, so a blank account has already become the hospital number here and
// yields "PERSONAL".
QString personalOrCompany(const QString& accountNumber, const QString& hospNum, const QString& company) {
  return accountNumber.trimmed() != hospNum.trimmed() ? company : QStringLiteral("PERSONAL");
}

// A blank or all-space account falls back to the trimmed hospital number.
QString accountOrHospNum(const QString& accountNumber, const QString& hospNum) {
  return accountNumber.trimmed().isEmpty() ? hospNum.trimmed() : accountNumber.trimmed();
}

// An invalid date, such as a discharge that has not happened yet, becomes an empty string.
QString dateText(const QDateTime& at) {
  return at.isValid() ? FormatDateTime(at) : QString();
}

}  // namespace

// The legend swatches and ColorPatientRows use the same two colours, so the legend matches the
// rows.
const QColor frmSearchRecievable::kBilledColor = QColor(0, 0, 255);
const QColor frmSearchRecievable::kCashBasisColor = QColor(255, 0, 0);

// The range runs from 0 to the item count, and a last of 0 leaves the bar as it was. For first 1
// and last 25 the maximum is 25, which setValue(i + 1) reaches on the final row.
void SetProgressRange(QProgressBar& bar, int first, int last) {
  if (last == 0) return;
  bar.setMinimum(0);
  bar.setMaximum(last - first + 1);
}

frmSearchRecievable::frmSearchRecievable(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmSearchRecievable"));
  setCaption(QStringLiteral("Search Patient"));
  setKeyPreview(true);

  auto* types = new QGroupBox(this);
  optPatientType[0] =
      ui::make<QRadioButton>(types, ui::arrayName(QStringLiteral("optPatientType"), 0), QStringLiteral("&In Patient"));
  optPatientType[1] =
      ui::make<QRadioButton>(types, ui::arrayName(QStringLiteral("optPatientType"), 1), QStringLiteral("&Out Patient"));
  // In-patient is the default search type.
  optPatientType[0]->setChecked(true);
  auto* typeLayout = new QHBoxLayout(types);
  typeLayout->addWidget(optPatientType[0]);
  typeLayout->addWidget(optPatientType[1]);

  auto* boxes = new QGridLayout;
  const QString captions[] = {QStringLiteral("Enter &Lastname :"), QStringLiteral("Enter &Hospital Number :"),
                              QStringLiteral("Enter A&dmission Number :")};
  for (int i = 0; i < 3; ++i) {
    txtSearch[size_t(i)] = ui::make<QLineEdit>(this, ui::arrayName(QStringLiteral("txtSearch"), i));
    auto* label = new QLabel(captions[i], this);
    label->setBuddy(txtSearch[size_t(i)]);
    boxes->addWidget(label, i, 0);
    boxes->addWidget(txtSearch[size_t(i)], i, 1);
    // Lets eventFilter clear the other two boxes when this one gets the focus.
    txtSearch[size_t(i)]->installEventFilter(this);
  }
  Command1 = ui::make<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Search"));
  // Stays disabled until a box has text; the Enter key can list regardless.
  Command1->setEnabled(false);
  Command2 = ui::make<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("&Close"));
  MSHFlexList = ui::make<ui::FlexGrid>(this, QStringLiteral("MSHFlexList"));
  MSHFlexList->setSelectionBehavior(QAbstractItemView::SelectRows);
  MSHFlexList->setTabKeyNavigation(false);
  ProgressBar1 = ui::make<QProgressBar>(this, QStringLiteral("ProgressBar1"));
  // Shown only while a non-empty result is loading.
  ProgressBar1->hide();
  lblMessage = ui::make<QLabel>(this, QStringLiteral("lblMessage"), QStringLiteral("Loading..."));
  lblMessage->hide();

  // Builds one legend entry: a small square filled with the colour, followed by its caption.
  const auto swatch = [this](const QColor& colour, const QString& text) {
    auto* row = new QHBoxLayout;
    auto* mark = new QLabel(this);
    mark->setFixedSize(14, 14);
    mark->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    row->addWidget(mark);
    row->addWidget(new QLabel(text, this));
    return row;
  };
  auto* legend = new QHBoxLayout;
  legend->addLayout(swatch(kBilledColor, QStringLiteral("Billed Patient")));
  legend->addLayout(swatch(kCashBasisColor, QStringLiteral("Cash Basis Patient")));
  legend->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* progress = new QHBoxLayout;
  progress->addWidget(lblMessage);
  progress->addWidget(ProgressBar1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(types);
  layout->addLayout(boxes);
  layout->addLayout(buttons);
  layout->addWidget(MSHFlexList, 1);
  layout->addLayout(progress);
  layout->addLayout(legend);
  resize(900, 520);
  setTabOrder(optPatientType[0], optPatientType[1]);
  setTabOrder(optPatientType[1], txtSearch[0]);
  setTabOrder(txtSearch[0], txtSearch[1]);
  setTabOrder(txtSearch[1], txtSearch[2]);
  setTabOrder(txtSearch[2], Command1);
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, MSHFlexList);
  // Starts with an empty, disabled grid, so nothing can be selected before a search.
  FormatReceivableGrid();

  ui::connectGuarded(Command1, &QPushButton::clicked, this, &frmSearchRecievable::ListReceivablePatients);
  ui::connectGuarded(Command2, &QPushButton::clicked, this, [this] { hide(); });
  for (QRadioButton* option : optPatientType)
    ui::connectGuarded(option, &QRadioButton::clicked, this, &frmSearchRecievable::FormatReceivableGrid);
  for (QLineEdit* box : txtSearch)
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { Command1->setEnabled(!text.isEmpty()); });
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::DblClick, this, &frmSearchRecievable::SelectPatient);
}

// Swapping empties choice_, so a choice is handed over only once; a second call returns nothing.
std::optional<ReceivablePatient> frmSearchRecievable::takeChoice() {
  std::optional<ReceivablePatient> chosen;
  chosen.swap(choice_);
  return chosen;
}

bool frmSearchRecievable::inPatient() const {
  return optPatientType[0]->isChecked();
}

// A box that takes the focus empties the other two: one key searches.
bool frmSearchRecievable::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (QLineEdit* box : txtSearch)
      if (box != watched) box->clear();
  }
  // The event is only observed here, never consumed.
  return ui::Form::eventFilter(watched, event);
}

void frmSearchRecievable::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  const bool enter = keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
  if (keyCode == Qt::Key_Escape) {
    // Zeroing the key code keeps it from going any further.
    keyCode = 0;
    hide();
  } else if (enter && control == MSHFlexList) {
    keyCode = 0;
    ui::guarded([this] { SelectPatient(); });
  } else if (enter && std::find(txtSearch.begin(), txtSearch.end(), control) != txtSearch.end()) {
    // Enter lists even while "&Search" is disabled.
    keyCode = 0;
    ui::guarded([this] { ListReceivablePatients(); });
  }
}

// An apostrophe is dropped wherever it is typed. In the lastname box, digits are dropped and ASCII
// letters are upper-cased. Control keys below 32, such as Backspace, pass unchanged.
void frmSearchRecievable::Form_KeyPress(QWidget* control, int& keyAscii) {
  if (keyAscii == '\'') {
    keyAscii = 0;
  } else if (control == txtSearch[0] && keyAscii >= 32) {
    if (keyAscii >= '0' && keyAscii <= '9')
      keyAscii = 0;
    else if (keyAscii < 128)
      keyAscii = QChar(keyAscii).toUpper().unicode();
  }
}

void frmSearchRecievable::LayoutList() {
  MSHFlexList->setRows(2);
  MSHFlexList->setFormatString(kCandidatesFormat);
  MSHFlexList->setCols(kCandidateColumns);
  // Column widths are computed in twips from the grid's current pixel width.
  const int width = MSHFlexList->width() * ui::kTwipsPerPixel;
  // For a 13000-twip grid, w = 1000 + 350 = 1350. The widths then come out as 300, 1350, 1350,
  // 5400, 2400, 2400, 2400.
  const int w = int(std::lround(width / 13.0 + 350));
  const int widths[kCandidateColumns] = {300, w, w, 4 * w, w + 1050, w + 1050, w + 1050};
  for (int col = 0; col < kCandidateColumns; ++col) MSHFlexList->setColWidth(col, widths[col]);
  MSHFlexList->fitColumns();  // a heading wider than its share widens its column
}

// Runs when the patient type changes and at construction. The grid is left disabled so
// SelectPatient ignores it until a new list is made.
void frmSearchRecievable::FormatReceivableGrid() {
  MSHFlexList->Clear();
  LayoutList();
  MSHFlexList->setEnabled(false);
}

// The list is filled and coloured with redrawing off; a failing query
// leaves it as far as it got, with redrawing back on and the bar hidden.
void frmSearchRecievable::ListReceivablePatients() {
  MSHFlexList->setEnabled(true);
  MSHFlexList->Clear();
  // Redrawing stays off until this object goes out of scope at the end of the method.
  const ui::NoRedraw noRedraw(MSHFlexList);
  // Hides the bar and message on every exit, including when the query throws.
  const auto restore = qScopeGuard([this] {
    ProgressBar1->hide();
    lblMessage->hide();
  });
  LayoutList();
  const db::Recordset rs =
      GetRecievablePatients(inPatient(), txtSearch[0]->text(), txtSearch[1]->text(), txtSearch[2]->text());
  const int count = rs.RecordCount();
  // The max() keeps the vector size from going negative if the count ever is.
  std::vector<bool> cashBasis(size_t(std::max(count, 0)), false);
  if (count > 0) {
    ProgressBar1->show();
    lblMessage->setText(QStringLiteral("Loading..."));
    lblMessage->show();
    SetProgressRange(*ProgressBar1, 1, count);
  }
  // An empty result keeps one blank data row and disables the grid, so Enter and double-click
  // select nothing.
  if (count == 0) {
    MSHFlexList->setRows(2);
    MSHFlexList->setEnabled(false);
  } else {
    // One header row plus one row per record.
    MSHFlexList->setRows(count + 1);
    const QString fields[] = {QStringLiteral("Hospital #"),      QStringLiteral("Admission #"),
                              QStringLiteral("Patient Name"),    QStringLiteral("Admission Date"),
                              QStringLiteral("Discharged Date"), QStringLiteral("Billing Date")};
    for (int i = 0; i < count; ++i) {
      const auto row = rs.row(i);
      // Fields 0 to 5 go into columns 1 to 6. From index 3 on, the fields are dates and are
      // formatted.
      for (int f = 0; f < 6; ++f) {
        const db::Value v = row[fields[f]];
        MSHFlexList->setTextMatrix(i + 1, f + 1, f >= 3 ? FormatStoredDateTime(v) : v.toString());
      }
      // The flag is kept aside for colouring, not shown in the grid.
      cashBasis[size_t(i)] = row[QStringLiteral("Cash Basis")].toInt() == 1;
      ProgressBar1->setValue(i + 1);
    }
    // Puts the cursor on the first result so Enter selects it at once.
    MSHFlexList->setCurrentCell(1, kHospNum);
    MSHFlexList->setFocus();
  }
  ColorPatientRows(cashBasis);
}

// Blue for a billed row even under cash basis; red when billing holds the
// ward charges on cash basis. The list's statement brought each row's
// cash-basis flag: a call per row cost a round trip each on the server.
void frmSearchRecievable::ColorPatientRows(const std::vector<bool>& cashBasis) {
  const QColor text = MSHFlexList->palette().color(QPalette::Text);
  // Column 0 is never coloured. A row that is neither billed nor cash basis gets the grid's normal
  // text colour.
  for (int row = 1; row < MSHFlexList->Rows(); ++row) {
    QColor colour = text;
    if (!MSHFlexList->TextMatrix(row, kBilled).trimmed().isEmpty())
      colour = kBilledColor;
    else if (size_t(row - 1) < cashBasis.size() && cashBasis[size_t(row - 1)])
      colour = kCashBasisColor;
    for (int col = 1; col < MSHFlexList->Cols(); ++col) MSHFlexList->setCellForeColor(row, col, colour);
  }
}

// Every failed attempt hands nothing back; a successful one hides the
// window with the patient in choice_. The ward's current patient is not
// touched; the patient component moves to this patient (the receivable
// window moves it back when it closes).
void frmSearchRecievable::SelectPatient() {
  // Cleared first, so every early return leaves no choice behind.
  choice_.reset();
  // A disabled grid means no list has been made, or the result was empty.
  if (!MSHFlexList->isEnabled()) return;
  const int row = MSHFlexList->Row();
  if (row < 1 || row >= MSHFlexList->Rows()) return;
  ReceivablePatient p;
  p.hospNum = MSHFlexList->TextMatrix(row, kHospNum);
  p.idNum = MSHFlexList->TextMatrix(row, kIdNum);
  // A blank admission number, as in the placeholder row, is not a patient.
  if (p.idNum.trimmed().isEmpty()) return;
  if (!IsReceivableUpdateAllowed(p.idNum)) {
    notifyNurse(QStringLiteral("Record indicates that the Patient's Account was already been invoiced ! ") +
                QStringLiteral("\r\n") + QStringLiteral(" Please contact Accounts Receivable Section."));
    return;
  }
  clsPatientSearch& search = *gPatientSearch;
  // The name and address are filled only when the hospital number validates; otherwise they stay
  // empty and selection goes on.
  if (search.ValidatePatient(p.hospNum.trimmed())) {
    const clsPatient& master = search.PatientMaster();
    p.name = master.Lastname.trimmed() + QStringLiteral(", ") + master.FirstName.trimmed() + QStringLiteral(" ") +
             master.MiddleName.trimmed();
    p.address = master.Address.CompleteAddress;
  }
  clsAccount account;
  if (inPatient()) {
    if (!search.ValidateAdmission(p.idNum)) {
      notifyNurse(QStringLiteral("No Records Found."));
      return;
    }
    const clsAdmission& admission = search.Admission();
    p.patientType = QStringLiteral("I");
    p.roomClassId = admission.Room().RoomClassID;
    p.roomId = admission.Room().RoomID;
    p.admissionDate = dateText(admission.AdmissionDate());
    p.dischargeDate = dateText(admission.DischargeDate());
    account = admission.Account();
  } else {
    clsOutPatient& visit = search.PatientClass().clsOutPatient;
    if (!visit.OpenOutPatient(p.hospNum, p.idNum)) {
      notifyNurse(QStringLiteral("No record found."));
      return;
    }
    p.patientType = QStringLiteral("O");
    // Out-patients get fixed room values instead of a room from an admission.
    p.roomClassId = QStringLiteral("A");
    p.roomId = QStringLiteral("OPD");
    p.admissionDate = dateText(visit.AdmissionDate());
    p.dischargeDate = dateText(visit.DischargeDate());
    account = visit.Account();
  }
  // The account number must be settled before personalOrCompany compares it with the hospital
  // number.
  p.accountNumber = accountOrHospNum(account.AccountNumber, p.hospNum);
  p.company = personalOrCompany(p.accountNumber, p.hospNum, account.Company);
  choice_ = p;
  // These menus only become usable once a patient has been chosen.
  for (const char* name : {"mnuLedger", "mnuRS", "mnuCrib"}) SetMenuEnabled(name, true);
  hide();
}

// The receivable window unloads the search with it: the main window's
// patient entries wait for the patient list again.
void frmSearchRecievable::Form_Unload(bool&) {
  // Also disables mnuInfo, which selection never enables again.
  for (const char* name : {"mnuInfo", "mnuLedger", "mnuRS", "mnuCrib"}) SetMenuEnabled(name, false);
}
