/*
 * Prints the NurseLogs.RPT log either for one transaction type or for one employee, each over its
 * own start and end dates. Two radio buttons switch between two group boxes that Arrange puts in
 * the same place. Option1_Click shows one box, hides the other and points Enter at that box's View
 * link. Each View link checks its input, then PrintLog opens the report with seven positional
 * values and shows it through ShowReport's medication-sheet path. Employees come only from the
 * frmUser picker, which fills the visible name and the hidden code.
 */
#include "reports/frmUserLogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmUser.h"
#include "core/modShared.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace {

// The transaction types in the order the combo box lists them.
const char* const kTransactionTypes[] = {"Cancel Request",
                                         "Change Diet",
                                         "Change Height and Weight",
                                         "Edit Patient Profile",
                                         "New Born Entry",
                                         "Revoke Discharge Order",
                                         "Revoke New Born Admission Request",
                                         "Send Request"};

// The report's letter of each type; the letters do not follow the list.
const struct {
  const char* letter;
  const char* type;
} kLetters[] = {
    {"A", "CANCEL REQUEST"},           {"B", "CHANGE DIET"},
    {"C", "CHANGE HEIGHT AND WEIGHT"}, {"D", "EDIT PATIENT PROFILE"},
    {"E", "REVOKE DISCHARGE ORDER"},   {"F", "SEND REQUEST"},
    {"G", "NEW BORN ENTRY"},           {"H", "REVOKE NEW BORN ADMISSION REQUEST"},
};

// A flat, underlined push button with a hand cursor. It looks like a link but can still be the
// default or cancel button.
QPushButton* makeLink(QWidget* parent, const QString& name, const QString& text) {
  auto* link = ui::make<QPushButton>(parent, name, text);
  link->setFlat(true);
  link->setCursor(Qt::PointingHandCursor);
  QFont f = link->font();
  f.setUnderline(true);
  link->setFont(f);
  return link;
}

// Tab goes on to the next control, as it leaves the old date picker; Left
// and Right move between month, day and year.
class DatePicker : public QDateEdit {
 public:
  using QDateEdit::QDateEdit;

 protected:
  // QDateTimeEdit uses Tab to step through its sections. Calling QWidget's version skips that and
  // moves focus to the next widget.
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

QDateEdit* makeDate(QWidget* parent, const QString& name) {
  auto* d = ui::make<DatePicker>(parent, name);
  d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
  d->setCalendarPopup(true);
  return d;
}

}  // namespace

frmUserLogs::frmUserLogs(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmUserLogs"));
  setCaption(QStringLiteral("User Logs"));

  lblTitle = ui::make<QLabel>(this, QStringLiteral("lblTitle"), QStringLiteral("User Logs -  Search Options"));
  QFont bold = lblTitle->font();
  bold.setBold(true);
  lblTitle->setFont(bold);
  Option1[kTransaction] =
      ui::makeElement<QRadioButton>(this, QStringLiteral("Option1"), kTransaction, QStringLiteral("Transaction"));
  Option1[kUser] = ui::makeElement<QRadioButton>(this, QStringLiteral("Option1"), kUser, QStringLiteral("User"));
  Option1[kTransaction]->setChecked(true);

  fTransactions = ui::make<QGroupBox>(this, QStringLiteral("fTransactions"), QStringLiteral("Search by Transaction"));
  cboTransactions = ui::make<QComboBox>(fTransactions, QStringLiteral("cboTransactions"));
  cboTransactions->setEditable(true);
  cboTransactions->setInsertPolicy(QComboBox::NoInsert);  // Enter views; it adds no type
  for (const char* type : kTransactionTypes) cboTransactions->addItem(QLatin1String(type));
  // No type is preselected, so an untouched box fails the check in lblSearch_Click and asks the
  // nurse to choose.
  cboTransactions->setCurrentIndex(-1);
  cboTransactions->setEditText(QString());
  dtpStartDate = makeDate(fTransactions, QStringLiteral("dtpStartDate"));
  dtpEndDate = makeDate(fTransactions, QStringLiteral("dtpEndDate"));
  lblSearch = makeLink(fTransactions, QStringLiteral("lblSearch"), QStringLiteral("View"));
  auto* tForm = new QFormLayout(fTransactions);
  tForm->addRow(QStringLiteral("Transaction Type:"), cboTransactions);
  tForm->addRow(QStringLiteral("Start Date:"), dtpStartDate);
  tForm->addRow(QStringLiteral("End Date:"), dtpEndDate);
  tForm->addRow(QString(), lblSearch);

  fUser = ui::make<QGroupBox>(this, QStringLiteral("fUser"), QStringLiteral("Search by User"));
  txtEmployee = ui::make<QLineEdit>(fUser, QStringLiteral("txtEmployee"));
  txtEmployee->setReadOnly(true);
  txtEmployee->setFocusPolicy(Qt::NoFocus);  // filled by the picker only
  txtCode = ui::make<QLineEdit>(fUser, QStringLiteral("txtCode"));
  // Hidden holder of the picked employee's code, which PrintLogByUser passes to the report;
  // txtEmployee shows the name.
  txtCode->setVisible(false);
  cmdSearch = ui::make<QToolButton>(fUser, QStringLiteral("cmdSearch"));
  cmdSearch->setText(QStringLiteral("..."));
  cmdSearch->setToolTip(QStringLiteral("Search employee"));
  dtpStartUser = makeDate(fUser, QStringLiteral("dtpStartUser"));
  dtpEndUser = makeDate(fUser, QStringLiteral("dtpEndUser"));
  lblViewUser = makeLink(fUser, QStringLiteral("lblViewUser"), QStringLiteral("View"));
  auto* employee = new QHBoxLayout;
  employee->addWidget(txtEmployee);
  employee->addWidget(cmdSearch);
  auto* uForm = new QFormLayout(fUser);
  uForm->addRow(QStringLiteral(" User Name"), employee);
  uForm->addRow(QStringLiteral("Start Date:"), dtpStartUser);
  uForm->addRow(QStringLiteral("End Date:"), dtpEndUser);
  uForm->addRow(QString(), lblViewUser);

  lblClose = makeLink(this, QStringLiteral("lblClose"), QStringLiteral("Close"));
  setCancelButton(lblClose);
  // Arrange places the widgets by hand after all texts are set, because its sizes come from their
  // size hints.
  Arrange();

  setTabOrder(Option1[kTransaction], Option1[kUser]);
  setTabOrder(Option1[kUser], cboTransactions);
  setTabOrder(cboTransactions, dtpStartDate);
  setTabOrder(dtpStartDate, dtpEndDate);
  setTabOrder(dtpEndDate, lblSearch);
  setTabOrder(lblSearch, cmdSearch);
  setTabOrder(cmdSearch, dtpStartUser);
  setTabOrder(dtpStartUser, dtpEndUser);
  setTabOrder(dtpEndUser, lblViewUser);
  setTabOrder(lblViewUser, lblClose);

  for (int i = 0; i < int(Option1.size()); ++i)
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
  ui::connectGuarded(cmdSearch, &QToolButton::clicked, this, &frmUserLogs::cmdSearch_Click);
  ui::connectGuarded(lblSearch, &QPushButton::clicked, this, &frmUserLogs::lblSearch_Click);
  ui::connectGuarded(lblViewUser, &QPushButton::clicked, this, &frmUserLogs::lblViewUser_Click);
  ui::connectGuarded(lblClose, &QPushButton::clicked, this, &frmUserLogs::Unload);
}

// The two frames share one place below the mode buttons, as large as the
// larger of them needs; the window is sized to hold it and its texts whole.
void frmUserLogs::Arrange() {
  constexpr int kMargin = 10;
  constexpr int kGap = 8;
  ensurePolished();
  const QSize title = lblTitle->sizeHint();
  const QSize transaction = Option1[kTransaction]->sizeHint();
  const QSize user = Option1[kUser]->sizeHint();
  const QSize frame = fTransactions->sizeHint().expandedTo(fUser->sizeHint());
  const QSize close = lblClose->sizeHint();
  // Example: title 180; radios 90 and 50 with 24 between, giving 164; larger frame 300; title bar
  // 250 less 20 of margins, giving 230. The width is 300 and the window 320 wide.
  const int width = std::max({title.width(), transaction.width() + 3 * kGap + user.width(), frame.width(),
                              ui::titleBarWidth(*this) - 2 * kMargin});

  // Rows stack top to bottom with an 8-pixel gap. With title 16, radios 20, frame 200 and Close 24
  // high, y runs 10, 34, 62, 270 and the window is 304 high.
  int y = kMargin;
  lblTitle->setGeometry(kMargin, y, width, title.height());
  y += title.height() + kGap;
  const int options = qMax(transaction.height(), user.height());
  Option1[kTransaction]->setGeometry(kMargin, y, transaction.width(), options);
  Option1[kUser]->setGeometry(kMargin + transaction.width() + 3 * kGap, y, user.width(), options);
  y += options + kGap;
  fTransactions->setGeometry(kMargin, y, width, frame.height());
  // Both frames get the same rectangle; Option1_Click then decides which one is seen.
  fUser->setGeometry(kMargin, y, width, frame.height());
  y += frame.height() + kGap;
  // Close sits right-aligned under the frames.
  lblClose->setGeometry(kMargin + width - close.width(), y, close.width(), close.height());
  setFixedSize(width + 2 * kMargin, y + close.height() + kMargin);
}

QString frmUserLogs::TransactionLetter(const QString& type) {
  // Upper-casing makes the match ignore case, and the lookup goes by name, not by list position.
  // "Send Request" becomes "SEND REQUEST" and gives "F", though it is last in the combo box.
  const QString upper = type.toUpper();
  for (const auto& l : kLetters)
    if (upper == QLatin1String(l.type)) return QLatin1String(l.letter);
  // Typed text that matches no type gives an empty letter.
  return QString();
}

void frmUserLogs::Form_Load() {
  GetServerDateTime();
  const QDate today = gServerTime.date();
  // All four pickers start on the server's date, refreshed by GetServerDateTime just above.
  for (QDateEdit* d : {dtpStartDate, dtpEndDate, dtpStartUser, dtpEndUser}) d->setDate(today);
  // Opens in transaction mode, with its frame shown and its View link as the default button.
  Option1_Click(kTransaction);
}

// Both frames share one place in the window; only one is ever visible.
// The user frame waits, hidden, right of the visible width; Enter views in
// the mode shown.
void frmUserLogs::Option1_Click(int index) {
  if (index == kTransaction) {
    fTransactions->setVisible(true);
    // Moving the hidden frame to x = width() puts it just past the window's right edge. It is also
    // disabled, so its controls take no focus or input.
    fUser->move(width(), fUser->y());
    fUser->setEnabled(false);
    fUser->setVisible(false);
    setDefaultButton(lblSearch);
  } else {
    fTransactions->setVisible(false);
    // Brought back to the transaction frame's left edge, so it takes the shared place.
    fUser->move(fTransactions->x(), fUser->y());
    fUser->setEnabled(true);
    fUser->setVisible(true);
    setDefaultButton(lblViewUser);
  }
}

void frmUserLogs::cmdSearch_Click() {
  // A cancelled pick (no value) clears both the name and the code, so a code from an earlier pick
  // cannot be sent with an empty name.
  const std::optional<frmUser::Employee> picked = frmUser::ask();
  txtEmployee->setText(picked ? picked->name : QString());
  txtCode->setText(picked ? picked->code : QString());
}

void frmUserLogs::lblSearch_Click() {
  if (cboTransactions->currentText().isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please select transaction type."));
    return;
  }
  // TransactionLetter turns the shown text into the report's letter.
  PrintLogByTransaction(TransactionLetter(cboTransactions->currentText()));
  // Reasserts transaction mode and makes its View link the default button again.
  Option1_Click(kTransaction);
}

void frmUserLogs::lblViewUser_Click() {
  if (txtEmployee->text().trimmed().isEmpty()) {
    ui::MessageBox::information(QStringLiteral("Please select employee."));
    return;
  }
  // User mode always sends the letter "V"; the employee is chosen by txtCode, not by transaction
  // type.
  PrintLogByUser(QStringLiteral("V"));
  Option1_Click(kUser);
}

void frmUserLogs::PrintLogByTransaction(const QString& letter) {
  // An empty letter opens no report and shows no message.
  if (letter.isEmpty()) return;
  PrintLog(letter, dtpStartDate->date(), dtpEndDate->date(), QString());
}

void frmUserLogs::PrintLogByUser(const QString& letter) {
  PrintLog(letter, dtpStartUser->date(), dtpEndUser->date(), txtCode->text());
}

void frmUserLogs::PrintLog(const QString& letter, const QDate& start, const QDate& end, const QString& employee) {
  // The values go to the report's parameter fields by position. They are hospital number, address,
  // letter, formatted start and end dates, employee code (empty in transaction mode) and an empty
  // seventh value.
  const QVariantList values{gHospNum, gAddress1, letter, FormatDate(start), FormatDate(end), employee, QString()};
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\NurseLogs.RPT"), values);
  // No group tree and no direct print; the last true sends it to the medication-sheet viewer when
  // one is set.
  ShowReport(false, QStringLiteral("Nurse Log"), false, true);
}
