/*
 * Builds the hemodialysis notification window: a header of patient facts, the request's entry
 * fields, a dialyzer search panel that floats over the fields, and a list of the station's
 * requests shown only when the window is expanded. Form_Activate runs Open once, which sets the
 * date and time from the server clock, fills and hides the dialyzer panel and loads the header
 * from gPatientSearch for idNum_. Send checks for a pending request and saves the one Composed
 * builds in a single transaction, then closes; Revoke revokes the selected list row and reloads
 * the list. Place switches between the compact and expanded sizes and positions the window from
 * twip constants.
 */
#include "requests/frmNotificationforHemodialysis.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "components/clsCodeSearch.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "reports/DateBox.h"
#include "requests/modHemodialysis.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

namespace {

// Character codes the key-press handlers compare keyAscii against: 13 for Enter, 8 for Backspace.
constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// Indexed as lblInfo: the first kDataCount (9) captions label the header values lblData[i], the
// remaining 13 label entry fields from index 9, matching the Info enum; 9 + 13 gives kInfoCount,
// 22.
const char* const kInfoCaptions[frmNotificationforHemodialysis::kInfoCount] = {
    // the header's
    "Lastname", "Firstname", "Middlename", "BirthDate", "Age", "Sex", "Ward No.", "Room No.", "Classification",
    // the entry fields'
    "Hemodialysis Date", "Hemodialysis Time", "Duration", "Type of Access", "Dialyzer", "Consultant", "Resident",
    "Diagnosis", "Dialyzate", "Heparin", "Protamine Sulfate", "Others", "Transaction Type"};
// Indexes of the entry fields' captions in lblInfo, starting right after the header's nine;
// kInfoTransaction comes to 21, the last of 22.
enum Info {
  kInfoHemoDate = 9,
  kInfoHemoTime,
  kInfoDuration,
  kInfoAccessType,
  kInfoDialyzer,
  kInfoConsultant,
  kInfoResident,
  kInfoDiagnosis,
  kInfoDialysate,
  kInfoHeparin,
  kInfoPS,
  kInfoOthers,
  kInfoTransaction
};

// Captions of the option rows; the index of the checked option is what gets stored, so the order
// is part of the data: with "FC" checked the request carries "2".
const char* const kAccessTypes[] = {"AVF", "AVS", "FC", "GRAFT", "JC", "SC"};
const char* const kDialysates[] = {"Na", "K", "Glucose", "Ca", "KCL"};
const char* const kTransactions[] = {"Cash", "Charge"};

// The dialyzer panel's grid and the list, in twips.
const int kDialyzerWidths[] = {1, 600, 2500};
// One width per list column, kListColumns of them; column 0 gets width 0, so it takes no space.
const int kListWidths[] = {0, 1000, 1000, 2500, 2000, 2000, 1000, 1000, 1500, 1500, 1000};
constexpr int kListColumns = 11;
// The list column Revoke reads the request number from.
constexpr int kListRequestNum = 2;
// The list's date columns, shown as the grids show stored dates.
const int kListDates[] = {4, 5};

// Tab leaves the time at once, as it leaves every other field; Left and
// Right move between its parts.
class TimeBox : public QTimeEdit {
 public:
  using QTimeEdit::QTimeEdit;

 protected:
  // Goes straight to QWidget's focus move, bypassing the time edit's own Tab handling that steps
  // through the hour, minute, second and AM/PM sections.
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

void notify(const QString& text) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("Notification"));
}

// The index of the chosen option as text ("0", "1", …), empty with none.
template <std::size_t N>
QString chosen(const std::array<QRadioButton*, N>& options) {
  // The first checked option wins; radio buttons in one row are auto-exclusive, so at most one is
  // checked. With Ca checked among the dialysates this yields "3".
  for (std::size_t i = 0; i < N; ++i)
    if (options[i]->isChecked()) return QString::number(i);
  return QString();
}

// Makes N radio buttons sharing one row widget, so Qt's auto-exclusivity makes each row its own
// group; the first option starts checked, so chosen gives a non-empty value for these rows unless
// the user state changes that.
template <std::size_t N>
QWidget* optionRow(QWidget* parent, const QString& name, std::array<QRadioButton*, N>& options,
                   const char* const (&captions)[N]) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < N; ++i) {
    options[i] = ui::makeElement<QRadioButton>(row, name, int(i), QLatin1String(captions[i]));
    layout->addWidget(options[i]);
  }
  layout->addStretch();
  options[0]->setChecked(true);
  return row;
}

// A name box, its code box (filled by the picker alone) and the picker's
// button, on one line.
QWidget* pickerRow(QWidget* parent, const QString& name, std::array<QLineEdit*, 2>& boxes, QToolButton*& button,
                   const QString& buttonName, const QString& widest) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  boxes[frmNotificationforHemodialysis::kName] =
      ui::makeElement<QLineEdit>(row, name, frmNotificationforHemodialysis::kName);
  boxes[frmNotificationforHemodialysis::kCode] =
      ui::makeElement<QLineEdit>(row, name, frmNotificationforHemodialysis::kCode);
  QLineEdit* nameBox = boxes[frmNotificationforHemodialysis::kName];
  QLineEdit* codeBox = boxes[frmNotificationforHemodialysis::kCode];
  // The name box is at least as wide as the given sample text plus 16 pixels; the code box is
  // fixed to an eight-character sample.
  nameBox->setMinimumWidth(nameBox->fontMetrics().horizontalAdvance(widest) + 16);
  // The code box is read-only and skipped by focus, so only PickDialyzer or PickDoctor change it,
  // through setText.
  codeBox->setReadOnly(true);
  codeBox->setFocusPolicy(Qt::NoFocus);
  codeBox->setFixedWidth(codeBox->fontMetrics().horizontalAdvance(QStringLiteral("DOC00000")) + 16);
  button = ui::make<QToolButton>(row, buttonName);
  button->setIcon(row->style()->standardIcon(QStyle::SP_FileDialogContentsView));
  layout->addWidget(nameBox, 1);
  layout->addWidget(codeBox);
  layout->addWidget(button);
  return row;
}

}  // namespace

frmNotificationforHemodialysis::frmNotificationforHemodialysis(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmNotificationforHemodialysis"));
  setCaption(QStringLiteral("Notification for Hemodialysis"));
  setKeyPreview(true);

  // All 22 labels start on the form; the header's nine are moved into the group box in the loop
  // below.
  for (int i = 0; i < kInfoCount; ++i)
    lblInfo[i] = ui::makeElement<QLabel>(this, QStringLiteral("lblInfo"), i, QLatin1String(kInfoCaptions[i]));

  fraHemodialysis = ui::make<QGroupBox>(this, QStringLiteral("fraHemodialysis"));
  auto* header = new QGridLayout(fraHemodialysis);
  // Three label and value pairs per grid row: item i sits at row i/3, its label in column (i%3)*2
  // and its value one column right. kWard (6) lands on row 2, columns 0 and 1; kClassification (8)
  // on row 2, columns 4 and 5. Only the value columns stretch.
  for (int i = 0; i < kDataCount; ++i) {
    lblData[i] = ui::makeElement<QLabel>(fraHemodialysis, QStringLiteral("lblData"), i);
    lblData[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Wide enough for the longer classification text LoadHeader can write.
    lblData[i]->setMinimumWidth(lblData[i]->fontMetrics().horizontalAdvance(QStringLiteral("S-ervice Patient")) + 12);
    lblInfo[i]->setParent(fraHemodialysis);
    header->addWidget(lblInfo[i], i / 3, (i % 3) * 2);
    header->addWidget(lblData[i], i / 3, (i % 3) * 2 + 1);
    header->setColumnStretch((i % 3) * 2 + 1, 1);
  }

  // Open sets this box's minimum date to the server date, so only that day or later can be chosen.
  auto* date = ui::makeElement<reports::DateBox>(this, QStringLiteral("dtpHemo"), 0);
  date->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
  date->setCalendarPopup(true);
  dtpHemo[0] = date;
  auto* time = ui::makeElement<TimeBox>(this, QStringLiteral("dtpHemo"), 1);
  // The C locale keeps the AP part as AM/PM whatever the system locale is.
  time->setLocale(QLocale::c());
  time->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
  dtpHemo[1] = time;
  txtDuration = ui::make<QLineEdit>(this, QStringLiteral("txtDuration"));
  QWidget* accessTypes = optionRow(this, QStringLiteral("optAccessType"), optAccessType, kAccessTypes);
  QWidget* dialyzer = pickerRow(this, QStringLiteral("txtDialyzer"), txtDialyzer, cmdDialyzer,
                                QStringLiteral("cmdDialyzer"), QStringLiteral("POLYFLUX 210H HIGH FLUX"));
  QWidget* consultant = pickerRow(this, QStringLiteral("txtConsultant"), txtConsultant, cmdConsultant,
                                  QStringLiteral("cmdConsultant"), QStringLiteral("DELA CRUZ-SANTIAGO, MARIA"));
  QWidget* resident = pickerRow(this, QStringLiteral("txtResident"), txtResident, cmdResident,
                                QStringLiteral("cmdResident"), QStringLiteral("DELA CRUZ-SANTIAGO, MARIA"));
  txtDiagnosis = ui::make<QLineEdit>(this, QStringLiteral("txtDiagnosis"));
  QWidget* dialysates = optionRow(this, QStringLiteral("optDialysate"), optDialysate, kDialysates);
  txtHeparin = ui::make<QLineEdit>(this, QStringLiteral("txtHeparin"));
  txtPS = ui::make<QLineEdit>(this, QStringLiteral("txtPS"));
  txtOthers = ui::make<QLineEdit>(this, QStringLiteral("txtOthers"));
  QWidget* transactions = optionRow(this, QStringLiteral("optTransaction"), optTransaction, kTransactions);

  // Each label index is paired with its field; the left list fills grid columns 0 and 1, the right
  // one columns 2 and 3, each from row 0.
  const std::pair<int, QWidget*> left[] = {{kInfoHemoDate, dtpHemo[0]},  {kInfoHemoTime, dtpHemo[1]},
                                           {kInfoDuration, txtDuration}, {kInfoAccessType, accessTypes},
                                           {kInfoDialyzer, dialyzer},    {kInfoConsultant, consultant},
                                           {kInfoResident, resident},    {kInfoDiagnosis, txtDiagnosis}};
  const std::pair<int, QWidget*> right[] = {{kInfoDialysate, dialysates},
                                            {kInfoHeparin, txtHeparin},
                                            {kInfoPS, txtPS},
                                            {kInfoOthers, txtOthers},
                                            {kInfoTransaction, transactions}};
  auto* fields = new QGridLayout;
  int row = 0;
  for (const auto& [info, field] : left) {
    // A field with a focus proxy gets the proxy as buddy, otherwise the field itself; the picker
    // rows are corrected after both loops.
    lblInfo[info]->setBuddy(field->focusProxy() ? field->focusProxy() : field);
    fields->addWidget(lblInfo[info], row, 0);
    fields->addWidget(field, row++, 1);
  }
  row = 0;
  for (const auto& [info, field] : right) {
    fields->addWidget(lblInfo[info], row, 2);
    fields->addWidget(field, row++, 3);
  }
  // The picker rows are container widgets, so their labels are pointed at the name box instead.
  for (auto [info, box] :
       {std::pair{kInfoDialyzer, txtDialyzer[kName]}, std::pair{kInfoConsultant, txtConsultant[kName]},
        std::pair{kInfoResident, txtResident[kName]}})
    lblInfo[info]->setBuddy(box);
  fields->setColumnStretch(1, 1);
  fields->setColumnStretch(3, 1);

  cmdList = ui::make<QPushButton>(this, QStringLiteral("cmdList"), QStringLiteral("List of Request Entered"));
  cmdOption[kSend] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kSend,
                                                  QStringLiteral("Send Notification to Hemo"));
  cmdOption[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kClose, QStringLiteral("Close"));
  // Close also serves as the form's cancel button; Form_KeyDown clears Esc first when the focus is
  // inside the dialyzer panel.
  setCancelButton(cmdOption[kClose]);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdList);
  buttons->addStretch();
  buttons->addWidget(cmdOption[kSend]);
  buttons->addWidget(cmdOption[kClose]);

  fraList =
      ui::make<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("List of Notification for Hemodialysis"));
  mshflexLsitHemodialysis = ui::make<ui::FlexGrid>(fraList, QStringLiteral("mshflexLsitHemodialysis"));
  mshflexLsitHemodialysis->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the grid instead of moving between its cells.
  mshflexLsitHemodialysis->setTabKeyNavigation(false);
  (new QVBoxLayout(fraList))->addWidget(mshflexLsitHemodialysis);
  // Hidden until Place(true) expands the window.
  fraList->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraHemodialysis);
  layout->addLayout(fields);
  layout->addStretch();  // the buttons at the bottom of the compact window, above the list when expanded
  layout->addLayout(buttons);
  layout->addWidget(fraList, 1);

  // The panel lies over the fields below the dialyzer's box while it is
  // shown; it is not part of the layout.
  Picture6 = ui::make<QFrame>(this, QStringLiteral("Picture6"));
  Picture6->setFrameStyle(QFrame::Box | QFrame::Plain);
  mshflexDialyzer = ui::make<ui::FlexGrid>(Picture6, QStringLiteral("mshflexDialyzer"));
  mshflexDialyzer->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshflexDialyzer->setTabKeyNavigation(false);
  (new QVBoxLayout(Picture6))->addWidget(mshflexDialyzer);
  Picture6->hide();
  // The filter watches the grid's FocusOut to hide the panel.
  mshflexDialyzer->installEventFilter(this);

  // These free-text boxes pass Enter on to the next field.
  for (QLineEdit* box : {txtDuration, txtDiagnosis, txtHeparin, txtPS, txtOthers}) ui::enterMovesOn(box);

  // The dialyzer's box takes no typing: a dialyzer comes from the panel,
  // and Backspace shortens the description the search starts from.
  ui::setKeyPress(txtDialyzer[kName], [this](int& keyAscii) {
    if (keyAscii == kEnter) {
      keyAscii = 0;
      ui::guarded([this] { SearchDialyzers(); });
    } else if (keyAscii != kBackspace) {
      keyAscii = 0;
    }
  });
  // The loop goes over pointers to the two member arrays so each lambda knows which name and code
  // pair to fill; the arrays live as long as the form.
  for (std::array<QLineEdit*, 2>* boxes : {&txtConsultant, &txtResident})
    ui::setKeyPress((*boxes)[kName], [this, boxes](int& keyAscii) {
      if (keyAscii != kEnter) return;
      keyAscii = 0;
      ui::guarded([this, boxes] { PickDoctor(*boxes); });
    });
  ui::connectGuarded(cmdDialyzer, &QToolButton::clicked, this, &frmNotificationforHemodialysis::SearchDialyzers);
  ui::connectGuarded(cmdConsultant, &QToolButton::clicked, this, [this] { PickDoctor(txtConsultant); });
  ui::connectGuarded(cmdResident, &QToolButton::clicked, this, [this] { PickDoctor(txtResident); });
  // A click or Enter in the dialyzer grid takes its current row.
  ui::connectGuarded(mshflexDialyzer, &ui::FlexGrid::Click, this, &frmNotificationforHemodialysis::PickDialyzer);
  ui::connectGuarded(mshflexDialyzer, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    PickDialyzer();
  });
  for (int i = 0; i < 2; ++i)
    ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
  ui::connectGuarded(cmdList, &QPushButton::clicked, this, &frmNotificationforHemodialysis::cmdList_Click);
  // A double-click revokes the list's current row, after the confirmation in Revoke.
  ui::connectGuarded(mshflexLsitHemodialysis, &ui::FlexGrid::DblClick, this, &frmNotificationforHemodialysis::Revoke);
  // Enter on a row revokes as a double-click does, for the keyboard.
  ui::connectGuarded(mshflexLsitHemodialysis, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    Revoke();
  });
}

// The opener sets IdNum and HospNum between loading the window and showing
// it, so the window fills itself when it is first shown.
void frmNotificationforHemodialysis::Form_Activate() {
  // Activation recurs whenever the window regains focus; only the first loads, as a later load
  // would overwrite what the user entered.
  if (opened_) return;
  opened_ = true;
  Open();
}

void frmNotificationforHemodialysis::Open() {
  // Each step runs in its own ui::guarded call, so each is handled apart from the others.
  ui::guarded([this] {
    // GetServerDateTime refreshes gServerTime first. The date defaults to the server's day and the
    // time to one hour later: a server time of 14:20:05 gives 03:20:05 PM.
    GetServerDateTime();
    dtpHemo[0]->setMinimumDate(gServerTime.date());
    dtpHemo[0]->setDate(gServerTime.date());
    dtpHemo[1]->setTime(gServerTime.addSecs(3600).time());
  });
  ui::guarded([this] {
    // Fills the panel with the dialyzers matching the box's current text, then hides it again at
    // once, since SearchDialyzers shows and focuses the panel.
    SearchDialyzers();
    HideDialyzerPanel();
  });
  ui::guarded([this] { LoadHeader(); });
  Place(false);
  dtpHemo[0]->setFocus();
}

void frmNotificationforHemodialysis::LoadHeader() {
  // The header's patient fields fill only when the search component exists and accepts the trimmed
  // idNum_; the admitting diagnosis is pre-filled into txtDiagnosis from the same admission.
  if (gPatientSearch) {
    gPatientSearch->Admission().Refresh();
    if (gPatientSearch->ValidateAdmission(idNum_.trimmed())) {
      const clsAdmission& admission = gPatientSearch->Admission();
      const clsPatient& patient = admission.Patient();
      lblData[kLastname]->setText(patient.Lastname.trimmed());
      lblData[kFirstname]->setText(patient.FirstName.trimmed());
      lblData[kMiddlename]->setText(patient.MiddleName.trimmed());
      lblData[kBirthDate]->setText(FormatDate(patient.BirthDate));
      // Any value other than "M", the empty one included, shows as FEMALE.
      lblData[kSex]->setText(patient.Sex == QLatin1String("M") ? QStringLiteral("MALE") : QStringLiteral("FEMALE"));
      lblData[kWard]->setText(admission.Room().Station.Code);
      lblData[kRoom]->setText(admission.Room().RoomID);
      txtDiagnosis->setText(admission.History().admittingdiagnosis);
      lblData[kAge]->setText(admission.Age());
    }
  }
  // The classification comes from its own query, independently of gPatientSearch: "P" shows the
  // pay text and any other value the service text; no value leaves the label blank. Composed later
  // sends its first letter.
  if (const std::optional<QString> patientClass = GetPatientClass(idNum_))
    lblData[kClassification]->setText(*patientClass == QLatin1String("P") ? QStringLiteral("P-ay Patient")
                                                                          : QStringLiteral("S-ervice Patient"));
}

// The dialyzers whose description starts with what the box holds.
void frmNotificationforHemodialysis::SearchDialyzers() {
  ui::FlexGrid& grid = *mshflexDialyzer;
  // The grid is rebuilt on every search. Rows become 1 plus the larger of 1 and the record count,
  // so a header and at least one row remain: 0 records give 2 rows, 5 records give 6.
  grid.Clear();
  grid.setRows(2);
  grid.setCols(3);
  grid.setFormatString(QStringLiteral(" |<Code  |<Description"));
  for (int col = 0; col < 3; ++col) grid.setColWidth(col, kDialyzerWidths[col]);
  // The leading :: calls the free query function of the same name rather than this member.
  const db::Recordset rs = ::SearchDialyzers(txtDialyzer[kName]->text());
  grid.setRows(1 + qMax(1, rs.RecordCount()));
  for (int r = 0; r < rs.RecordCount(); ++r) {
    grid.setTextMatrix(r + 1, 1, rs.at(r, 0).toString());
    grid.setTextMatrix(r + 1, 2, rs.at(r, 1).toString());
  }
  grid.fitColumns();
  grid.setRow(1);
  // The panel's top left is the name box's bottom left, mapped from the box's row widget into form
  // coordinates and moved 1 pixel down; its width covers the code and description columns (600 +
  // 2500 twips) plus the grid's frames and 40 pixels, never narrower than the box; its height is
  // 2400 twips.
  const QRect box = txtDialyzer[kName]->geometry();
  const QPoint below = txtDialyzer[kName]->parentWidget()->mapTo(this, box.bottomLeft());
  const int width = ui::twipsToPixels(600 + 2500) + 2 * grid.frameWidth() + 40;
  Picture6->setGeometry(below.x(), below.y() + 1, qMax(width, box.width()), ui::twipsToPixels(2400));
  Picture6->show();
  Picture6->raise();
  // The grid takes the focus, so the event filter can hide the panel when the focus later leaves
  // it.
  grid.setFocus();
}

void frmNotificationforHemodialysis::PickDialyzer() {
  // On a search with no results row 1 is blank, so picking it empties both the name and the code.
  const int row = mshflexDialyzer->Row();
  txtDialyzer[kName]->setText(mshflexDialyzer->TextMatrix(row, 2));
  txtDialyzer[kCode]->setText(mshflexDialyzer->TextMatrix(row, 1));
  HideDialyzerPanel();
  txtDialyzer[kName]->setFocus();
}

void frmNotificationforHemodialysis::HideDialyzerPanel() {
  Picture6->hide();
}

// The panel goes when its grid loses the focus.
bool frmNotificationforHemodialysis::eventFilter(QObject* watched, QEvent* event) {
  // The panel is hidden only when the focus moves outside it; the event is always passed on to the
  // base filter.
  if (watched == mshflexDialyzer && event->type() == QEvent::FocusOut && Picture6->isVisible() &&
      !Picture6->isAncestorOf(focusWidget()))
    HideDialyzerPanel();
  return ui::Form::eventFilter(watched, event);
}

// Esc in the panel closes the panel, not the window.
void frmNotificationforHemodialysis::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) {
  Q_UNUSED(shift);
  // Applies only when the key came from a control inside the visible panel; keyCode 0 stops the
  // key there.
  if (keyCode == Qt::Key_Escape && Picture6->isVisible() && Picture6->isAncestorOf(control)) {
    keyCode = 0;
    HideDialyzerPanel();
    txtDialyzer[kName]->setFocus();
  }
}

void frmNotificationforHemodialysis::PickDoctor(std::array<QLineEdit*, 2>& boxes) {
  // The error propagates to the guarded caller. The typed name is the search's starting text; a
  // search that returns false leaves both boxes unchanged. The name box is rewritten as "Lastname,
  // FirstName".
  if (!gCodeSearch) throw db::Error(QStringLiteral("The code search component is not available."));
  if (!gCodeSearch->SearchListing(boxes[kName]->text(), clsCodeSearch::kDoctors)) return;
  const clsDoctorRecord& doctor = gCodeSearch->DoctorRecord();
  boxes[kCode]->setText(doctor.ResultCode);
  boxes[kName]->setText(doctor.Lastname.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
}

void frmNotificationforHemodialysis::cmdOption_Click(int index) {
  if (index == kSend)
    Send();
  else
    Unload();
}

// The check and the send hold the ward's write lock together, so no other
// workstation can send for the admission in between; the lock is let go
// before any box is shown. An error leaves everything as typed.
void frmNotificationforHemodialysis::Send() {
  // Set to the pending request's stored time when one exists; then nothing is saved.
  std::optional<db::Value> pendingSince;
  {
    // The transaction ends at the closing brace; commit is reached only on the save path, and a
    // throw from the query or the save leaves the block without it.
    db::Transaction tx(sqlConnection());
    pendingSince = GetPendingHemodialysis(idNum_);
    if (!pendingSince) {
      // Refreshes gServerTime so Composed stamps transDate with the time of this send.
      GetServerDateTime();
      SaveHemodialysisRequest(Composed());
      tx.commit();
    }
  }
  // The pending message is shown only after the block has ended.
  if (pendingSince) {
    ui::MessageBox::show(QStringLiteral("A notification was previously sent to HEMODIALYSIS at ") +
                             FormatStoredDateTime(*pendingSince).trimmed() + QStringLiteral("  and it is Pending."),
                         ui::Buttons::OKOnly, ui::Icon::Question, QStringLiteral("Confirmation"));
    return;
  }
  notify(QStringLiteral("Hemodialysis notification successfully sent."));
  Unload();
}

// Reads the whole request from the window. hemoDate joins the date box's date with its time, the
// time formatted through a fixed day that only carries it; patientClass is the classification
// label's first letter, empty when the label is blank.
hospitaldb::HemodialysisRequest frmNotificationforHemodialysis::Composed() const {
  hospitaldb::HemodialysisRequest r;
  r.hospNum = hospNum_;
  r.idNum = idNum_;
  r.transDate = FormatDateTime(gServerTime);
  r.stationId = lblData[kWard]->text();
  r.roomId = lblData[kRoom]->text();
  r.patientClass = lblData[kClassification]->text().left(1);
  r.hemoDate = FormatDate(dtpHemo[0]->date()) + QLatin1Char(' ') +
               FormatVb(QDateTime(QDate(2000, 1, 1), dtpHemo[1]->time()), u"hh:mm:ss AM/PM");
  r.duration = txtDuration->text();
  // The option indexes are stored as text, as chosen gives them.
  r.accessType = chosen(optAccessType);
  r.dialyzerId = txtDialyzer[kCode]->text();
  r.consultantId = txtConsultant[kCode]->text();
  r.residentId = txtResident[kCode]->text();
  r.diagnosis = txtDiagnosis->text();
  r.dialysate = chosen(optDialysate);
  r.heparin = txtHeparin->text();
  r.others = txtOthers->text();
  r.protamineSulfate = txtPS->text();
  // Cash sends "0", Charge "1".
  r.chargeType = optTransaction[kCash]->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
  r.patientType = QStringLiteral("I");
  return r;
}

// Expanding shows and loads the list; going back leaves it as it was.
void frmNotificationforHemodialysis::cmdList_Click() {
  // expanded_ is changed only by Place, so each click toggles between the two sizes.
  if (!expanded_) {
    Place(true);
    LoadList();
  } else {
    Place(false);
  }
}

void frmNotificationforHemodialysis::LoadList() {
  ui::FlexGrid& grid = *mshflexLsitHemodialysis;
  grid.Clear();
  // Set up as in SearchDialyzers; grid.load then fills the rows from the recordset.
  grid.setRows(2);
  grid.setCols(kListColumns);
  for (int col = 0; col < kListColumns; ++col) grid.setColWidth(col, kListWidths[col]);
  const db::Recordset rs = GetHemodialysisRequests(gStationID);
  grid.load(rs, kListWidths);
  // Row 0 is the header, so the date reformat starts at row 1 and covers columns 4 and 5 of each
  // row.
  for (int r = 1; r < grid.Rows(); ++r)
    for (int col : kListDates) grid.setTextMatrix(r, col, FormatStoredDateTime(grid.TextMatrix(r, col)));
  // With no requests two rows are kept and the grid is disabled, so neither a double-click nor
  // Enter can revoke the blank row.
  if (grid.Rows() <= 1) {
    grid.setRows(2);
    grid.setEnabled(false);
  } else {
    grid.setEnabled(true);
  }
}

void frmNotificationforHemodialysis::Revoke() {
  // The request number is taken from column 2 of the current row and trimmed before use.
  const QString requestNum = mshflexLsitHemodialysis->TextMatrix(mshflexLsitHemodialysis->Row(), kListRequestNum);
  if (ui::MessageBox::show(QStringLiteral("Are you sure you want to revoke this request?"), ui::Buttons::YesNo,
                           ui::Icon::Question, QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  {
    // The revoke runs in its own transaction; the list reloads only after the commit and the
    // notice.
    db::Transaction tx(sqlConnection());
    RevokeHemodialysisRequest(requestNum.trimmed());
    tx.commit();
  }
  notify(QStringLiteral("Request successfully revoked."));
  LoadList();
}

// The designed place on the ward's screen, kept inside it; a height the
// fields need beyond the design is given.
void frmNotificationforHemodialysis::Place(bool expanded) {
  // The layout is activated after the list's visibility changes so minimumSizeHint reflects it;
  // the height is the designed one unless the fields need more.
  expanded_ = expanded;
  fraList->setVisible(expanded);
  if (QLayout* l = layout()) l->activate();
  const int designed = ui::twipsToPixels(expanded ? kExpandedHeightTwips : kCompactHeightTwips);
  const int height = qMax(designed, minimumSizeHint().height());
  resize(qMax(width(), sizeHint().width()), height);
  // Without a screen a 1366 by 728 area is assumed.
  const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1366, 728);
  const int top = expanded ? 0 : ui::twipsToPixels(kCompactTopTwips);
  // The compact window sits kCompactTopTwips down, the expanded one at the top; the offset is
  // clamped between 0 and the area height less the window height less 40, so with an area 728 high
  // and a window 650 high the top is at most 38 pixels down.
  move(area.left() + ui::twipsToPixels(kLeftTwips), area.top() + qMax(0, qMin(top, area.height() - height - 40)));
}
