// The receivable update window: the patient header taken from the
// receivable search, the posted list with its reprint and revoke, the
// entry grid's layout and the command bar.
#include "receivables/frmRecievable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "charges/ChargeEntryGrid.h"
#include "charges/ChargeRevoke.h"
#include "charges/frmListPackage.h"
#include "charges/modChargeSaveQueries.h"
#include "charges/modPostedChargeQueries.h"
#include "charges/modPricingLookups.h"
#include "chart/modChartQueries.h"
#include "components/clsCurrentuser.h"
#include "components/clsDrug.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/orders/RequestArguments.h"
#include "orders/modOrderQueries.h"
#include "patients/modPatientRecord.h"
#include "receivables/modReceivableQueries.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/ChosenRow.h"
#include "ui/Controls.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/NoRedraw.h"
#include "ui/Twips.h"

namespace {

// The receivable window's own background, told apart from the ward's
// charge window at a glance: a pale tile with a fine diagonal.
QPixmap BackgroundTile() {
  // Each 24-pixel tile is a flat pale fill with one diagonal drawn corner to corner, so tiles
  // joined edge to edge keep the diagonals running across the window.
  QPixmap tile(24, 24);
  tile.fill(QColor(236, 242, 250));
  QPainter painter(&tile);
  painter.setPen(QColor(222, 231, 244));
  painter.drawLine(0, 23, 23, 0);
  return tile;
}

// The first segment is the fixed column with no heading, and each later one is '<' plus a heading.
// ShowPostedCharges splits on '|' and drops that '<' to write the headings back after a bind. The
// list is then widened to eight columns, so the last one has no heading.
const QString kReceivablePostedFormat =
    QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #");
// Joins the two lines of the revoke's second confirmation.
const QString kCrLf = QStringLiteral("\r\n");
// The revoke's AR code is asked for the "ICU" ward, kind "2".
const QString kRevokeArWard = QStringLiteral("ICU");
const QString kRevokeArKind = QStringLiteral("2");

// Every plain notice of this window goes through here with one OK button and the same title.
void notice(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

// Only an explicit Yes counts. Closing the box or answering No both give false.
bool confirmed(const QString& text, ui::Icon icon) {
  return ui::MessageBox::show(text, ui::Buttons::YesNo, icon, QStringLiteral("Confirmation")) == ui::Answer::Yes;
}

// An invalid date, such as a patient not yet discharged, shows as a blank box rather than a
// formatted null.
QString dateText(const QDateTime& at) {
  return at.isValid() ? FormatDateTime(at) : QString();
}

// A year of 1900 or earlier is taken as no birth date and shows blank, so a stored 01/01/1900
// gives an empty box.
QString birthDate(const QDateTime& at) {
  return at.isValid() && at.date().year() > 1900 ? at.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// Gives "Last, First Middle". With a blank middle name the text ends in a single trailing space.
QString fullName(const clsPatient& p) {
  return p.Lastname.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() + QStringLiteral(" ") +
         p.MiddleName.trimmed();
}

// Auto-default is off, so Enter pressed in the entry grid does not also click one of these
// buttons.
QPushButton* commandButton(QWidget* parent, const char* array, int index, const QString& caption) {
  // The object name is the array's name with the index, so the buttons can be found by name as a
  // control array.
  auto* button = ui::make<QPushButton>(parent, ui::arrayName(QString::fromLatin1(array), index), caption);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// The header's sixteen boxes and the patient as the header completes it,
// read whole before any of it shows.
struct frmRecievable::Header {
  // Starts as the search's choice and gains the room, account, address, type and membership the
  // lookups find.
  ReceivablePatient patient;
  // Keyed by the header line edit's object name. ShowHeader finds each box by that name.
  QMap<QString, QString> boxes;
};

frmRecievable::frmRecievable(QWidget* parent)
    : ChargeEntryForm(QStringLiteral("frmRecievable"), QStringLiteral("Receivable Update"), {/*handedByDoor=*/false},
                      parent) {
  // Key preview lets the form see keys before the focused control does.
  setKeyPreview(true);
  Image4 = BackgroundTile();
  // Must run before patientHeader is placed in frame3 below.
  SetUpEntryHeader();

  auto* frame3 = ui::make<QGroupBox>(this, QStringLiteral("frame3"));
  auto* frame3Layout = new QVBoxLayout(frame3);
  frame3Layout->addWidget(patientHeader);
  QGroupBox* fraDepartments = MakeDepartmentsFrame();

  auto* fraCharges = ui::make<QGroupBox>(this, QStringLiteral("fraCharges"));
  mshflexEntry = ui::make<ui::FlexGrid>(fraCharges, QStringLiteral("mshflexEntry"));
  txtEntry = ui::make<QLineEdit>(fraCharges, QStringLiteral("txtEntry"));
  mshflexPackageItems = ui::make<ui::FlexGrid>(fraCharges, QStringLiteral("mshflexPackageItems"));
  // Packages picked in frmListPackage are written here. The grid is never laid out or shown, but
  // HasEnteredLines still counts its cells.
  mshflexPackageItems->hide();
  // The window fits a laptop's screen: the grids scroll.
  mshflexEntry->setMinimumHeight(ui::twipsToPixels(1200));
  auto* chargesLayout = new QVBoxLayout(fraCharges);
  chargesLayout->addWidget(mshflexEntry);

  auto* fraMessage = ui::make<QGroupBox>(this, QStringLiteral("fraMessage"), QStringLiteral("Message"));
  lblMessage = ui::make<QLabel>(fraMessage, QStringLiteral("lblMessage"));
  lblMessage->setWordWrap(true);
  auto* messageLayout = new QVBoxLayout(fraMessage);
  messageLayout->addWidget(lblMessage);

  // Ordered to match the Command1 indices kSave through kRefresh used below.
  const QString captions[] = {QStringLiteral("&Save"),   QStringLiteral("&View TAVO Packages"),
                              QStringLiteral("E&xit"),   QStringLiteral("Search &Patient"),
                              QStringLiteral("&Delete"), QStringLiteral("&Refresh")};
  for (int i = 0; i < int(Command1.size()); ++i) Command1[size_t(i)] = commandButton(this, "Command1", i, captions[i]);
  // Save stays off until SearchPatient fills both the hospital number and the ID number.
  Command1[kSave]->setEnabled(false);

  auto* fraList = ui::make<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("List of Charges Entered"));
  MSHFlexList = ui::make<ui::FlexGrid>(fraList, QStringLiteral("MSHFlexList"));
  MSHFlexList->setSelectionBehavior(QAbstractItemView::SelectRows);
  MSHFlexList->setTabKeyNavigation(false);
  MSHFlexList->setMinimumHeight(ui::twipsToPixels(1200));
  txtMessage = ui::make<QLineEdit>(fraList, QStringLiteral("txtMessage"));
  txtMessage->setText(QStringLiteral("No Charges Entered"));
  txtMessage->setReadOnly(true);
  txtMessage->setFocusPolicy(Qt::NoFocus);
  cmdOption[kReprint] = commandButton(fraList, "cmdOption", kReprint, QStringLiteral("Repr&int"));
  cmdOption[kRevoke] = commandButton(fraList, "cmdOption", kRevoke, QStringLiteral("Re&voke"));
  // Both options wait for a posted line to be chosen.
  for (QPushButton* option : cmdOption) option->setEnabled(false);
  auto* options = new QHBoxLayout;
  options->addWidget(txtMessage);
  options->addWidget(cmdOption[kReprint]);
  options->addWidget(cmdOption[kRevoke]);
  options->addStretch();
  auto* listLayout = new QVBoxLayout(fraList);
  listLayout->addWidget(MSHFlexList, 1);
  listLayout->addLayout(options);
  lblNote = ui::make<QLabel>(this, QStringLiteral("lblNote"),
                             QStringLiteral("Note  :  To cancel charges, click on the list of charges entered. Use "
                                            "the Arrow Keys to choose and then press the Enter Key or Double Click "
                                            "the Charges.."));
  lblNote->setWordWrap(true);

  auto* top = new QHBoxLayout;
  top->addWidget(frame3, 3);
  top->addWidget(fraDepartments, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(fraMessage, 1);
  for (QPushButton* button : Command1) buttons->addWidget(button);
  auto* body = new QVBoxLayout;
  body->addLayout(top);
  body->addWidget(fraCharges);
  body->addLayout(buttons);
  body->addWidget(fraList, 1);
  body->addWidget(lblNote);
  // The body goes in at index 0 of the base form's layout, above anything the base class put
  // there.
  static_cast<QBoxLayout*>(layout())->insertLayout(0, body);
  setTabOrder(txtEntry, Command1[kSave]);
  // Tab runs through the command buttons in index order, from Save to Refresh, then on to the list
  // and its two options.
  for (int i = 1; i < int(Command1.size()); ++i) setTabOrder(Command1[size_t(i - 1)], Command1[size_t(i)]);
  setTabOrder(Command1[kRefresh], MSHFlexList);
  setTabOrder(MSHFlexList, cmdOption[kReprint]);
  setTabOrder(cmdOption[kReprint], cmdOption[kRevoke]);

  // The entry grid drives mshflexEntry through the one txtEntry editor and reports to lblMessage.
  // The config is built from the base form's grid rules.
  entry = new ui::EntryGrid(*mshflexEntry, *txtEntry, *lblMessage, ReceivableEntryGridConfig(gridRules()));
  entry->setEnterHandler([this](int col, const QString& text) { txtEntry_KeyDown(col, text); });
  ui::connectGuarded(Command1[kSave], &QPushButton::clicked, this, &frmRecievable::SaveCharges);

  // The picker reads the entry grid and fills the hidden package grid. Afterwards the cursor goes
  // back to the department-code cell of the entry grid's last row.
  ui::connectGuarded(Command1[kPackages], &QPushButton::clicked, this, [this] {
    frmListPackage& picker = ui::Forms::get<frmListPackage>();
    picker.SourceGrid = mshflexEntry;
    picker.PackageGrid = mshflexPackageItems;
    picker.showModal();
    mshflexEntry->setCurrentCell(entry->LastRow(), ChargeEntry::DeptCode);
    entry->EnterCell();
  });
  ui::connectGuarded(Command1[kExit], &QPushButton::clicked, this, &frmRecievable::CloseWindow);
  ui::connectGuarded(Command1[kSearchPatient], &QPushButton::clicked, this, &frmRecievable::SearchPatient);
  ui::connectGuarded(Command1[kDelete], &QPushButton::clicked, this, &frmRecievable::DeleteEntryRow);
  ui::connectGuarded(Command1[kRefresh], &QPushButton::clicked, this, &frmRecievable::ListPostedCharges);
  // The chosen posted line is tracked by PostedLineKey, and the two option buttons are handed to
  // it.
  postedRow_ = std::make_unique<ui::ChosenRow>(*MSHFlexList, PostedLineKey(),
                                               QList<QWidget*>{cmdOption[kReprint], cmdOption[kRevoke]});
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::RowChosen, this, &frmRecievable::MSHFlexList_Click);
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::DblClick, this, &frmRecievable::MSHFlexList_DblClick);
  // Enter on the list, a double click and the Revoke button all run the same revoke.
  ActOnEnter(MSHFlexList, [this] { MSHFlexList_DblClick(); });
  ui::connectGuarded(cmdOption[kReprint], &QPushButton::clicked, this, &frmRecievable::ReprintChargeSlip);
  ui::connectGuarded(cmdOption[kRevoke], &QPushButton::clicked, this, &frmRecievable::MSHFlexList_DblClick);
  resize(640, 420);
}

// Set-up: an empty grid and package-items grid, no patient, the
// departments. Runs once per opening.
void frmRecievable::Form_Load() {
  // The list starts with one blank data row under its headings and stays disabled until a
  // patient's postings are bound.
  SetUpEntries();
  MSHFlexList->Clear();
  MSHFlexList->setRows(2);
  MSHFlexList->setFormatString(kReceivablePostedFormat);
  MSHFlexList->setCols(8);
  MSHFlexList->setEnabled(false);
  // Runs on every load, so each opening lists the departments again in lvwDepartments.
  LoadChargingCodes();
}

// A work window like the chart: the first time it shows as a child window it
// fills the main window's area, once its subwindow has finished showing.
// The entry grid's first layout restores a subwindow maximised at once, so
// the maximising waits a moment.
void frmRecievable::Form_Activate() {
  // maximised_ makes this happen only on the first activation, and only when the form is hosted in
  // a subwindow.
  if (maximised_ || !subWindow()) return;
  maximised_ = true;
  // The subwindow is the timer's context, so if it is destroyed within the 100 ms the call is
  // dropped.
  QTimer::singleShot(100, subWindow(), &QMdiSubWindow::showMaximized);
}

// The search moved the patient component to the receivable patient: it
// goes back to the ward's current patient.
void frmRecievable::Form_Unload(bool&) {
  // Errors are contained here so that the search form below is unloaded even if the restore fails.
  ui::guarded([] {
    const QString idNum = gIdNum.trimmed();
    if (idNum.isEmpty() || !gPatientSearch) return;
    // An ID ending in 'B' is an outpatient visit, and it is reopened with the global hospital
    // number. Any other ID is revalidated as an admission.
    if (!idNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive)) {
      if (gPatientSearch->ValidateAdmission(gIdNum)) gPatientSearch->Admission().Refresh();
    } else {
      clsOutPatient& visit = gPatientSearch->PatientClass().clsOutPatient;
      if (visit.OpenOutPatient(gHospNum, gIdNum)) visit.Refresh();
    }
  });
  // The search form is only unloaded if it already exists; it is not created just to close it.
  if (frmSearchRecievable* search = ui::Forms::find<frmSearchRecievable>()) search->Unload();
}

void frmRecievable::LoadChargingCodes() {
  const db::Recordset rs = GetChargingCodes();
  for (int i = 0; i < rs.RecordCount(); ++i) {
    auto* item = new QTreeWidgetItem(lvwDepartments);
    // Column 0 holds the revenue ID and column 1 the item name. The view is only appended to and
    // is not cleared here.
    item->setText(0, rs.row(i)[QStringLiteral("RevenueID")].toString());
    item->setText(1, rs.row(i)[QStringLiteral("ItemName")].toString());
  }
}

bool frmRecievable::HasEnteredLines() const {
  // Row 0 is the heading, so the scan starts at row 1.
  for (int r = 1; r < mshflexEntry->Rows(); ++r)
    if (entry->RowHasEntries(r)) return true;
  // Any non-blank cell in any package row counts, even without a typed line.
  for (int r = 1; r < mshflexPackageItems->Rows(); ++r)
    for (int c = 0; c < mshflexPackageItems->Cols(); ++c)
      if (!mshflexPackageItems->TextMatrix(r, c).trimmed().isEmpty()) return true;
  return false;
}

// Lines and package items belong to the patient they were entered for.
// The designed widths are the old grid's font's: the headings show whole.
void frmRecievable::ClearEntries() {
  // Rebuilds the entry grid empty first; the fits below then size its columns to the headings.
  entry->FormatEntryGrid();
  mshflexEntry->fitColumns(ChargeEntry::RowNo, ChargeEntry::Amount);
  mshflexEntry->fitColumns(ChargeEntry::DosageID, ChargeEntry::DosageID);
  // The package grid goes back to a heading row and one blank row with eight columns.
  mshflexPackageItems->Clear();
  mshflexPackageItems->setCols(8);
  mshflexPackageItems->setRows(2);
  mshflexPackageItems->setFixedRows(1);
}

// Lines entered for the present patient are given up only when the nurse
// says so. Only a choice that passed every check replaces the patient; the
// new header and posted list are read before any of them shows, so a
// failure leaves the window as it was.
void frmRecievable::SearchPatient() {
  const auto focusEntry = [this] {
    if (txtEntry->isVisible()) txtEntry->setFocus();
  };
  // With no patient yet, or nothing typed, the search opens without asking.
  if (patient_ && HasEnteredLines() &&
      !confirmed(QStringLiteral("Entered data will be cleared. Do you want to continue?"), ui::Icon::Question)) {
    focusEntry();
    return;
  }
  frmSearchRecievable& search = ui::Forms::get<frmSearchRecievable>();
  search.showModal();
  const std::optional<ReceivablePatient> chosen = search.takeChoice();
  // An empty choice means the search was closed without a pick. The current patient, lines and
  // list stay as they were.
  if (!chosen) {
    focusEntry();
    return;
  }
  // Both reads happen before patient_ changes. The posted list is keyed by the hospital number and
  // ID that the header lookup returned, not by the search's own values.
  const Header read = ReadHeader(*chosen);
  const db::Recordset postedRows = ListAllNURCharges(read.boxes.value(QStringLiteral("txtPno")),
                                                     read.boxes.value(QStringLiteral("txtId")), gStationID);
  patient_ = read.patient;
  ShowHeader(read);
  ClearEntries();
  ShowPostedCharges(postedRows);
  // Read back from the header's hospital-number and ID boxes, which ShowHeader just filled.
  Command1[kSave]->setEnabled(!txtPno->text().trimmed().isEmpty() && !txtId->text().trimmed().isEmpty());
  focusEntry();
}

frmRecievable::Header frmRecievable::ReadHeader(const ReceivablePatient& chosen) const {
  Header h;
  h.patient = chosen;
  auto& b = h.boxes;
  // Every box starts blank, so a failed lookup shows empty boxes instead of the last patient's
  // values.
  for (const QString& name : HeaderBoxes()) b[name] = QString();
  clsPatientSearch& search = *gPatientSearch;
  // The 'B' suffix picks the outpatient branch, as in Form_Unload. Any other ID is read as an
  // admission of type "I".
  if (!chosen.idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive)) {
    h.patient.patientType = QStringLiteral("I");
    if (search.ValidateAdmission(chosen.idNum)) {
      const clsAdmission& a = search.Admission();
      const clsPatient& p = a.Patient();
      b[QStringLiteral("txtPatient")] = fullName(p);
      b[QStringLiteral("txtSex")] = p.Sex;
      b[QStringLiteral("txtStatus")] = p.CivilStatus.Description;
      b[QStringLiteral("txtDob")] = birthDate(p.BirthDate);
      b[QStringLiteral("txtDiagnosis")] = a.History().admittingdiagnosis;
      b[QStringLiteral("txtAge")] = a.Age();
      b[QStringLiteral("txtPno")] = a.HospitalNumber();
      b[QStringLiteral("txtId")] = a.IDNumber();
      b[QStringLiteral("txtRoom")] = a.Room().RoomID;
      h.patient.roomId = a.Room().RoomID;
      h.patient.roomClassId = a.Room().RoomClassID;
      b[QStringLiteral("txtDateAdmitted")] = dateText(a.AdmissionDate());
      b[QStringLiteral("txtDateDischarged")] = dateText(a.DischargeDate());
      b[QStringLiteral("txtDoctor2")] = a.AttendingDoctor1().CompleteName;
      b[QStringLiteral("txtDoctor3")] = a.AttendingDoctor2().CompleteName;
      b[QStringLiteral("txtDoctor1")] = a.AdmittingDoctor().CompleteName;
      const QString account = a.Account().AccountNumber;
      if (search.PatientMaster().LoadPatient(a.HospitalNumber())) {
        h.patient.address = search.PatientMaster().Address.CompleteAddress;
        // The account falls back to the trimmed hospital number when the admission's account is
        // blank. Address, account and blood type are set only when the master record loads.
        h.patient.accountNumber = account.trimmed().isEmpty() ? a.HospitalNumber().trimmed() : account.trimmed();
        b[QStringLiteral("txtBloodType")] = search.PatientMaster().BloodType;
      }
      // Looked up by the ID the admission returned. Diet is only read for inpatients.
      b[QStringLiteral("txtAdiet")] = GetAdmissionDiet(b[QStringLiteral("txtId")]);
    }
  } else {
    h.patient.patientType = QStringLiteral("O");
    clsOutPatient& visit = search.PatientClass().clsOutPatient;
    if (visit.OpenOutPatient(chosen.hospNum, chosen.idNum)) {
      // An outpatient is priced as room class "A" in room "OPD", whether or not the patient record
      // loads.
      h.patient.roomClassId = QStringLiteral("A");
      h.patient.roomId = QStringLiteral("OPD");
      clsPatient& p = visit.Patient();
      if (p.LoadPatient(chosen.hospNum)) {
        b[QStringLiteral("txtPatient")] = fullName(p);
        b[QStringLiteral("txtSex")] = p.Sex;
        b[QStringLiteral("txtStatus")] = p.CivilStatus.Description;
        b[QStringLiteral("txtDob")] = birthDate(p.BirthDate);
        b[QStringLiteral("txtAge")] = p.Age;
        b[QStringLiteral("txtPno")] = p.HospitalNumber;
        b[QStringLiteral("txtRoom")] = QStringLiteral("ER/OPD");
        h.patient.accountNumber = p.Account.AccountNumber;
        b[QStringLiteral("txtId")] = visit.IDNumber();
        b[QStringLiteral("txtDoctor3")] = visit.Doctor3().CompleteName;
        b[QStringLiteral("txtDoctor1")] = visit.Doctor1().CompleteName;
      }
      // The second doctor box shows Doctor1's name, even when the patient record failed to load.
      b[QStringLiteral("txtDoctor2")] = visit.Doctor1().CompleteName;
      b[QStringLiteral("txtDateAdmitted")] = dateText(visit.AdmissionDate());
      b[QStringLiteral("txtDateDischarged")] = dateText(visit.DischargeDate());
    }
  }
  // Runs for both kinds, using the ID box as filled above. When it finds nothing, the membership
  // and admission type from the search's choice stay.
  if (const auto m = GetAdmissionMembership(b[QStringLiteral("txtId")].trimmed())) {
    h.patient.membership = m->membership;
    h.patient.admType = m->admType;
  }
  return h;
}

void frmRecievable::ShowHeader(const Header& h) {
  // Names with no matching line edit in patientHeader are skipped.
  for (auto it = h.boxes.cbegin(); it != h.boxes.cend(); ++it)
    if (auto* box = patientHeader->findChild<QLineEdit*>(it.key())) box->setText(it.value());
}

QString frmRecievable::posted(int col) const {
  // With no chosen line, or a column past the list's width, this gives an empty string instead of
  // reading a cell.
  const int row = postedRow_->row();
  return col < MSHFlexList->Cols() && row >= 1 ? MSHFlexList->TextMatrix(row, col) : QString();
}

void frmRecievable::SetPostedListLayout() {
  // Widths are worked in twips from the list's pixel width. For example, 9000 twips gives dept
  // 600, item number 692, description 4500, quantity 450, amount 1260 (0 when amounts are hidden),
  // slip 1360 and a fixed 2000 for the last column.
  const int width = MSHFlexList->width() * ui::kTwipsPerPixel;
  const int dept = width / 15;
  const int widths[] = {1,
                        dept,
                        width / 13,
                        int(std::nearbyint(dept * 7.5)),
                        width / 20,
                        gIsShowAmount ? dept * 2 + 60 : 0,
                        dept * 2 + 160,
                        2000};
  // Stops at the shorter of the eight widths and the list's column count.
  for (int col = 0; col < int(std::size(widths)) && col < MSHFlexList->Cols(); ++col)
    MSHFlexList->setColWidth(col, widths[col]);
}

void frmRecievable::ListPostedCharges() {
  // Re-reads the list using whatever the header boxes hold now, not patient_.
  ShowPostedCharges(ListAllNURCharges(txtPno->text(), txtId->text(), gStationID));
}

void frmRecievable::ShowPostedCharges(const db::Recordset& rs) {
  // Reload keeps the chosen line across the rebuild, and NoRedraw holds off painting until both go
  // out of scope at the end.
  const ui::ChosenRow::Reload keep(*postedRow_);
  const ui::NoRedraw noRedraw(MSHFlexList);
  MSHFlexList->Clear();
  MSHFlexList->setRows(2);
  MSHFlexList->setFormatString(kReceivablePostedFormat);
  MSHFlexList->setCols(8);
  SetPostedListLayout();
  // An empty result leaves the disabled one-row list with its message "No Charges Entered".
  if (rs.empty()) {
    MSHFlexList->setEnabled(false);
    txtMessage->show();
  } else {
    MSHFlexList->bindRecordset(rs);
    const QStringList headings = kReceivablePostedFormat.split(QLatin1Char('|'));
    // The format splits into seven parts, so columns 1 to 6 get the headings "Dept.", "Item. #",
    // "Item   Description", "QTY", "Amount" and "ChargeSlip #".
    for (int col = 1; col < int(headings.size()); ++col)
      MSHFlexList->setTextMatrix(0, col, headings[col].mid(1).trimmed());
    // Row r+1, because row 0 holds the headings. The posted-date column is rewritten from each
    // record's TransDate.
    for (int r = 0; r < rs.RecordCount(); ++r)
      MSHFlexList->setTextMatrix(r + 1, kPostedDate, FormatStoredDateTime(rs.row(r)[QStringLiteral("TransDate")]));
    // Sized a second time, after the bind and the heading rewrite.
    SetPostedListLayout();
    txtMessage->hide();
    MSHFlexList->setEnabled(true);
  }
}

void frmRecievable::MSHFlexList_Click() {
  // Reprint follows the print setting, while Revoke is always offered once a line is chosen.
  cmdOption[kReprint]->setEnabled(gIsPrintChargeSlip);
  cmdOption[kRevoke]->setEnabled(true);
  cmdOption[kRevoke]->setVisible(true);
}

void frmRecievable::ReprintChargeSlip() {
  if (!gIsPrintChargeSlip) {
    notice(QStringLiteral("Sorry, printing is disabled. Please notify your IT department."), ui::Icon::Information);
    return;
  }
  const int row = postedRow_->row();
  // The print-setting notice above comes before this check, and a disabled list or a row outside
  // the data rows does nothing.
  if (!MSHFlexList->isEnabled() || row < 1 || row >= MSHFlexList->Rows()) return;
  const QString slip = posted(kPostedSlip).trimmed();
  {
    // The slip's lines are marked as reprinted and committed before the paper question, so even a
    // report that fails to open leaves them marked.
    db::Connection& conn = sqlConnection();
    db::Transaction tx(conn);
    ReprintChargeSlipLines(conn, slip);
    tx.commit();
  }
  // When preprinted forms are turned off, blank paper is used without asking. Otherwise Yes picks
  // the preprinted form and No picks blank paper.
  const bool blankPaper =
      gTAVONoPreprinted ||
      !confirmed(QStringLiteral("Reprint Charge Slip! [YES] Preprinted Form [NO] Blank Paper"), ui::Icon::Information);
  // The posted date is parsed back from the list's text. If that fails, the text is printed as
  // shown.
  QString at = FormatStoredDateTime(db::Value(posted(kPostedDate).trimmed()));
  if (at.isEmpty()) at = posted(kPostedDate).trimmed();
  const QString user = gCurrentUser ? gCurrentUser->EmployeeName() : QString();
  const QString userCode = gCurrentUser ? gCurrentUser->EmployeeCode().trimmed() : QString();
  const ReceivablePatient none;
  // With no patient, the slip carries empty membership, company and admission type.
  const ReceivablePatient& p = patient_ ? *patient_ : none;
  // On blank paper the slip names the user who posted the line, from the list. On a preprinted
  // form it names the user reprinting it, with their code.
  const QVariantList values =
      ChargeSlipValues(slip, at, {p.membership, p.company, p.admType}, user,
                       blankPaper ? QStringLiteral("(") + posted(kPostedUser).trimmed() + QStringLiteral(") ") +
                                        posted(kPostedUserName).trimmed()
                                  : QStringLiteral("(") + userCode + QStringLiteral(") ") + user,
                       blankPaper ? posted(kPostedUserName).trimmed() : user, QStringLiteral("REPRINTED COPY"));
  const QString file = blankPaper ? QStringLiteral("Charge_Slip_BlankForm.RPT") : QStringLiteral("Charge_Slip_New.RPT");
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\") + file, values);
  ShowReport(false, QStringLiteral("Reprint ChargeSlip"), false, false);
}

// The revoke of the list's current line. Every refusal writes nothing.
// The verify and every write run in one transaction, the total checked
// again inside it; a failure rolls all of it back and the list stays.
// The reason typed at re-validation goes with the revoke whatever the
// supervisor dialog leaves behind, and the room is the header's; a
// reversed posting carries the date and time of the posting.
void frmRecievable::MSHFlexList_DblClick() {
  const int row = postedRow_->row();
  // Needs a chosen data row in an enabled list and a patient from the search. Otherwise nothing
  // happens.
  if (!MSHFlexList->isEnabled() || row < 1 || row >= MSHFlexList->Rows() || !patient_) return;
  const PostedLine line = ReadPostedLine([this](int col) { return posted(col); });
  const QString idNum = txtId->text();
  const QString hospNum = txtPno->text();
  // "I" selects the admission's room below. Any other type is charged to "OPD/ER".
  const QString patientType = PatientTypeCode();
  // Reprint is turned off for the rest of the revoke.
  cmdOption[kReprint]->setEnabled(false);
  cmdOption[kRevoke]->setEnabled(true);

  const RevokeAccount account{hospNum,
                              idNum,
                              patientType,
                              txtRoom->text(),
                              patientType == QLatin1String("I") ? patient_->roomId : QStringLiteral("OPD/ER"),
                              kRevokeArWard,
                              kRevokeArKind,
                              /*reversalAtPostingTime=*/true};
  const QString again = QStringLiteral("Selected charge(s) will not be cancelled! ") + kCrLf +
                        QStringLiteral("Are you sure you want to revoke ") + line.description + QStringLiteral("?");
  // The same question with the item's description is used for both of the later confirmations.
  const RevokeTexts texts{QStringLiteral("Are you sure you want to revoke this charge?"), again, again,
                          QStringLiteral("Sorry, you don't have access right to Cancel Charge(s)."),
                          QStringLiteral("Can't cancel these Charges. The Total Amount is already zero.")};
  // The list is re-read after anything but a refusal, so a revoke that failed inside its
  // transaction still refreshes the list.
  if (RevokePostedLine(line, account, texts) != RevokeOutcome::Refused) ListPostedCharges();
}

void frmRecievable::CloseWindow() {
  if (confirmed(QStringLiteral("Are you sure you want to leave Receivable Entry?"), ui::Icon::Question)) Unload();
}

// The receivable window counts its rows down as they go.
void frmRecievable::DeleteEntryRow() {
  // The counter never goes below 1. At 1 it stays 1, and at 4 a deleted row takes it to 3.
  if (DeleteCurrentRow(ChargeEntry::ItemDescription)) entry->setRowCounter(std::max(1, entry->RowCounter() - 1));
}

void frmRecievable::paintEvent(QPaintEvent* event) {
  // The base class paints first and the tile is then drawn over the whole form, so this background
  // is what shows behind the child widgets.
  ChargeEntryForm::paintEvent(event);
  QPainter painter(this);
  painter.drawTiledPixmap(rect(), Image4);
}
