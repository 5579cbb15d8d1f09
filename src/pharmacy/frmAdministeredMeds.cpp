/*
 * The window that records the doses of medicine given to the chart's admitted patient. Loading
 * fills the medicine list of the admission. Choosing a medicine, by click or Enter, fills the
 * labels, its issues, the first issue's stock-card lines and its administration details, and
 * choosing an issue shows that issue's lines. Save records a dose in one transaction, checked
 * against what remains (posted minus administered), with any advance entry from frmMedQuantity.
 * Update writes the quantity from the patient and the order date after a re-validation, and the
 * unused box saves the unused or going-home quantity; each save reloads the whole window. Fills
 * nest under FitOnce, so each grid is fitted once, when the outermost fill ends.
 */
#include "pharmacy/frmAdministeredMeds.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "chart/frmFinal.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "db/Value.h"
#include "pharmacy/frmMedQuantity.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"

namespace {

// The format of both date pickers, also used to read the admission date and to show the issue
// dates.
constexpr auto kPickerFormat = u"mm/dd/yyyy hh:mm:ss AM/PM";
// The quantity box's colour while an advance entry holds it read-only.
const QColor kLocked(0xE0, 0xE0, 0xE0);  // &HE0E0E0
// Red marks a ticked box's caption and the chosen row of a list; blue is the caption of an
// unticked box.
const QColor kRed(0xFF, 0, 0);
const QColor kBlue(0, 0, 0xFF);  // &HFF0000
// Character codes compared in the quantity boxes' key handler.
constexpr int kEnterKey = 13;
constexpr int kEscapeKey = 27;

// Clearing a box that is empty and has nothing to undo changes nothing,
// yet makes its document anew: a choice clears the remarks twice.
void clearBox(QPlainTextEdit& box) {
  const QTextDocument& doc = *box.document();
  // Only an untouched empty box is skipped. A box with undo history is cleared, and
  // QPlainTextEdit::clear drops that history too.
  if (doc.isEmpty() && !doc.isUndoAvailable() && !doc.isRedoAvailable()) return;
  box.clear();
}

void setCaptionColor(QCheckBox* tick, const QColor& color) {
  QPalette palette = tick->palette();
  // A check box draws its caption in the WindowText colour of its palette.
  palette.setColor(QPalette::WindowText, color);
  tick->setPalette(palette);
}

// A grid cleared to its empty layout: a header row and one blank row. The
// caller fits it to its columns with the layout's widths; given here, they
// stand as they are should the fill fail before the fit.
void layOut(ui::FlexGrid& grid, const QStringList& headers, const QList<int>* widths = nullptr) {
  grid.Clear();
  grid.setCols(int(headers.size()));
  // Two rows with one fixed row leave a single blank data row, which hasRows reads as empty.
  grid.setRows(2);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  for (int col = 0; col < headers.size(); ++col) grid.setTextMatrix(0, col, headers[col]);
  // Widths past the grid's columns are ignored, and so are columns the list leaves out.
  if (widths)
    for (int col = 0; col < widths->size() && col < grid.Cols(); ++col) grid.setColWidth(col, (*widths)[col]);
}

// Binds a result to a grid under the layout's headers (blank past them),
// the first record's cell in `currentCol` current. The caller fits it with
// the layout's widths, columns past them hidden.
void bindUnder(ui::FlexGrid& grid, const db::Recordset& rs, const QStringList& headers, int currentCol = -1) {
  grid.bindRecordset(rs, {.captions = headers, .currentCol = currentCol});
}

// Column 0 is the fixed column, so a grid has rows only when its first data row has text in column
// 1. The blank row that layOut leaves counts as none.
bool hasRows(const ui::FlexGrid& grid) {
  return grid.Rows() > 1 && !grid.TextMatrix(1, 1).isEmpty();
}

// The medicine list.
const QStringList kListHeaders = {QString(),
                                  QStringLiteral("Code"),
                                  QStringLiteral("Description"),
                                  QStringLiteral("Frequency"),
                                  QStringLiteral("Qty"),
                                  QStringLiteral("Administered"),
                                  QStringLiteral("Requestnum"),
                                  QString(),
                                  QString(),
                                  QStringLiteral("Unused/GHM"),
                                  QString(),
                                  QString()};
const QList<int> kListWidths = {0, 0, 4000, 1000, 500, 1400, 0, 0, 0, 1000, 0, 0};

// The transaction list, its details and the administration details, as
// filled and as laid out empty.
const QStringList kMedsHeaders = {QString(),
                                  QStringLiteral("Trans. Date"),
                                  QStringLiteral("Drug Name"),
                                  QStringLiteral("Drug Code"),
                                  QStringLiteral("Qty"),
                                  QStringLiteral("Administered"),
                                  QStringLiteral("Requestnum")};
const QList<int> kMedsWidths = {0, 1700, 4000, 0, 600, 0, 0};
const QList<int> kMedsEmptyWidths = {0, 1000, 4000, 0, 600, 0, 0};
// Fourteen columns, of which only 1, 3, 6 and 7 have headings. The quantity heading is "Quantity"
// in the empty layout and "Qty" once lines are bound.
QStringList transHeaders(const QString& quantity) {
  QStringList headers(14);
  headers[1] = QStringLiteral("Trans. Date");
  headers[3] = QStringLiteral("Issued By");
  headers[6] = QStringLiteral("Transaction");
  headers[7] = quantity;
  return headers;
}
// The filled and empty layouts differ only in the widths of the shown columns.
const QList<int> kTransWidths = {0, 1800, 0, 2300, 0, 0, 1000, 700, 0, 0, 0, 0, 0, 0};
const QList<int> kTransEmptyWidths = {0, 2100, 0, 2500, 0, 0, 1200, 900, 0, 0, 0, 0, 0, 0};
const QStringList kDetailsHeaders = {QString(),
                                     QStringLiteral("Date/Time Entered"),
                                     QStringLiteral("Date/Time Administered"),
                                     QStringLiteral("Administered By"),
                                     QStringLiteral("Qty"),
                                     QString()};
const QList<int> kDetailsWidths = {0, 2000, 2000, 2000, 800, 2000};

}  // namespace

frmAdministeredMeds::frmAdministeredMeds(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmAdministeredMeds"));
  setCaption(QStringLiteral("Entry for Administered Medicines"));
  setKeyPreview(true);  // the apostrophe is swallowed in every box

  // Every grid selects whole rows.
  const auto grid = [this](const char* name) {
    auto* g = ui::make<ui::FlexGrid>(this, QLatin1String(name));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setTabKeyNavigation(false);  // Tab leaves a list for the next control
    return g;
  };
  MSHFlexList = grid("MSHFlexList");
  mshflexMeds = grid("mshflexMeds");
  mshFlexTrans = grid("mshFlexTrans");
  mshflexDetails = grid("mshflexDetails");
  cmdOption[kSave] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kSave, QStringLiteral("&Save"));
  cmdOption[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kClose, QStringLiteral("&Close"));

  // Only elements 1 to 7 are made. Labels 1 to 3 are captions; labels 4 to 7 take the chosen
  // medicine's request number, description, posted quantity and administered quantity.
  for (int i = 1; i <= 7; ++i) lblMed[size_t(i)] = ui::makeElement<QLabel>(this, QStringLiteral("lblMed"), i);
  lblMed[1]->setText(QStringLiteral("Drug Name:"));
  lblMed[2]->setText(QStringLiteral("Qty. Posted"));
  lblMed[3]->setText(QStringLiteral("Qty. Administered:"));

  fraEntry = new QGroupBox(this);
  fraEntry->setObjectName(QStringLiteral("fraEntry"));
  txtQuantity = ui::make<QLineEdit>(fraEntry, QStringLiteral("txtQuantity"));
  dtpADM = ui::make<QDateTimeEdit>(fraEntry, QStringLiteral("dtpADM"));
  dtpADM->setDisplayFormat(VbDateFormat(kPickerFormat));
  txtRemarks = ui::make<QPlainTextEdit>(fraEntry, QStringLiteral("txtRemarks"));
  txtRemarks->setTabChangesFocus(true);
  lblEquivalent = ui::make<QLabel>(fraEntry, QStringLiteral("lblEquivalent"));
  cmdAdvQty = ui::make<QPushButton>(fraEntry, QStringLiteral("cmdAdvQty"), QStringLiteral("Ad&vance Quantity Entry"));
  cmdReset = ui::make<QPushButton>(fraEntry, QStringLiteral("cmdReset"), QStringLiteral("R&eset"));
  auto* entry = new QGridLayout(fraEntry);
  // The label goes in its buddy's parent, and the buddy is the control its & key focuses.
  const auto caption = [](const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
  };
  entry->addWidget(caption(QStringLiteral("&Qty Administered:"), txtQuantity), 0, 0);
  entry->addWidget(txtQuantity, 0, 1);
  entry->addWidget(lblEquivalent, 0, 2);
  entry->addWidget(caption(QStringLiteral("Date/&Time Administered:"), dtpADM), 1, 0);
  entry->addWidget(dtpADM, 1, 1, 1, 2);
  entry->addWidget(caption(QStringLiteral("Re&marks:"), txtRemarks), 2, 0, Qt::AlignTop);
  entry->addWidget(txtRemarks, 2, 1, 1, 2);
  auto* advance = new QHBoxLayout;
  advance->addWidget(cmdAdvQty);
  advance->addWidget(cmdReset);
  advance->addStretch();
  entry->addLayout(advance, 3, 1, 1, 2);

  chkFromPx = ui::make<QCheckBox>(this, QStringLiteral("chkFromPx"), QStringLiteral("Qty. &From Patient"));
  txtRecievedFromPx = ui::make<QLineEdit>(this, QStringLiteral("txtRecievedFromPx"));
  chkOrder = ui::make<QCheckBox>(this, QStringLiteral("chkOrder"), QStringLiteral("&Order Date"));
  dtpOrder = ui::make<QDateTimeEdit>(this, QStringLiteral("dtpOrder"));
  dtpOrder->setDisplayFormat(VbDateFormat(kPickerFormat));
  cmdUpdate = ui::make<QPushButton>(this, QStringLiteral("cmdUpdate"), QStringLiteral("&Update"));
  cmdPrintMedsSheet =
      ui::make<QPushButton>(this, QStringLiteral("cmdPrintMedsSheet"), QStringLiteral("&Print/View Medication Sheet"));

  fraUnusedMeds = new QGroupBox(this);
  fraUnusedMeds->setObjectName(QStringLiteral("fraUnusedMeds"));
  chkUnusedEntry = ui::make<QCheckBox>(fraUnusedMeds, QStringLiteral("chkUnusedEntry"),
                                       QStringLiteral("Enter Qty of U&nused Medicine(s) / Going Home Medicine(s)"));
  txtUnused = ui::make<QLineEdit>(fraUnusedMeds, QStringLiteral("txtUnused"));
  cmdUpdateUnusedMeds =
      ui::make<QPushButton>(fraUnusedMeds, QStringLiteral("cmdUpdateUnusedMeds"), QStringLiteral("Save/Up&date"));
  auto* unused = new QHBoxLayout(fraUnusedMeds);
  unused->addWidget(chkUnusedEntry);
  unused->addWidget(txtUnused);
  unused->addWidget(cmdUpdateUnusedMeds);

  tabAdministered = ui::make<QTabWidget>(this, QStringLiteral("tabAdministered"));
  auto* page = new QWidget;
  auto* transactions = new QGroupBox(QStringLiteral("List of Transactions"), page);
  (new QVBoxLayout(transactions))->addWidget(mshflexMeds);
  auto* details = new QGroupBox(QStringLiteral("Details of Transaction"), page);
  (new QVBoxLayout(details))->addWidget(mshFlexTrans);
  auto* pageLayout = new QHBoxLayout(page);
  pageLayout->addWidget(transactions, 3);
  pageLayout->addWidget(details, 2);
  tabAdministered->addTab(page, QStringLiteral("Details of Medicine"));

  auto* medicines = new QGroupBox(QStringLiteral("List Of Medicines"), this);
  (new QVBoxLayout(medicines))->addWidget(MSHFlexList);
  auto* administered = new QGroupBox(QStringLiteral("Administered Medicine Details"), this);
  auto* administeredLayout = new QVBoxLayout(administered);
  administeredLayout->addWidget(mshflexDetails);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption[kSave]);
  buttons->addWidget(cmdOption[kClose]);
  administeredLayout->addLayout(buttons);

  auto* labels = new QGridLayout;
  labels->addWidget(lblMed[1], 0, 0);
  labels->addWidget(lblMed[4], 0, 1);
  labels->addWidget(lblMed[5], 0, 2, 1, 3);
  labels->addWidget(lblMed[2], 1, 0);
  labels->addWidget(lblMed[6], 1, 1);
  labels->addWidget(lblMed[3], 1, 2);
  labels->addWidget(lblMed[7], 1, 3);
  labels->setColumnStretch(4, 1);
  auto* update = new QGridLayout;
  update->addWidget(chkFromPx, 0, 0);
  update->addWidget(txtRecievedFromPx, 0, 1);
  update->addWidget(chkOrder, 1, 0);
  update->addWidget(dtpOrder, 1, 1);
  update->addWidget(cmdUpdate, 0, 2);
  update->addWidget(cmdPrintMedsSheet, 1, 2);
  update->setColumnStretch(3, 1);

  auto* right = new QVBoxLayout;
  right->addLayout(labels);
  right->addWidget(fraEntry);
  right->addLayout(update);
  right->addWidget(fraUnusedMeds);
  auto* top = new QHBoxLayout;
  top->addWidget(medicines, 1);
  top->addLayout(right);
  // The issues and their stock-card lines need the whole width; the doses
  // and the window's buttons below them.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 2);
  layout->addWidget(tabAdministered, 1);
  layout->addWidget(administered, 1);
  resize(1280, 680);

  // The Close button answers Esc, which the quantity boxes let through.
  setCancelButton(cmdOption[kClose]);
  // Tab runs down the entry controls, then through the doses, the buttons and the issue grids.
  setTabOrder(MSHFlexList, txtQuantity);
  setTabOrder(txtQuantity, dtpADM);
  setTabOrder(dtpADM, txtRemarks);
  setTabOrder(txtRemarks, cmdAdvQty);
  setTabOrder(cmdAdvQty, cmdReset);
  setTabOrder(cmdReset, chkFromPx);
  setTabOrder(chkFromPx, txtRecievedFromPx);
  setTabOrder(txtRecievedFromPx, chkOrder);
  setTabOrder(chkOrder, dtpOrder);
  setTabOrder(dtpOrder, cmdUpdate);
  setTabOrder(cmdUpdate, cmdPrintMedsSheet);
  setTabOrder(cmdPrintMedsSheet, chkUnusedEntry);
  setTabOrder(chkUnusedEntry, txtUnused);
  setTabOrder(txtUnused, cmdUpdateUnusedMeds);
  setTabOrder(cmdUpdateUnusedMeds, mshflexDetails);
  setTabOrder(mshflexDetails, cmdOption[kSave]);
  setTabOrder(cmdOption[kSave], cmdOption[kClose]);
  setTabOrder(cmdOption[kClose], mshflexMeds);
  setTabOrder(mshflexMeds, mshFlexTrans);

  // The quantity boxes type digits, ".", "/" and Backspace alone; Esc is
  // the window's Close and Enter moves on to the next field, as Tab does.
  for (QLineEdit* box : {txtQuantity, txtUnused})
    ui::setKeyPress(box, [box](int& keyAscii) {
      // Esc is left as it is, so it reaches the window's Close.
      if (keyAscii == kEscapeKey) return;
      if (keyAscii == kEnterKey) {
        // Enter is consumed here and turned into a move to the next control.
        keyAscii = 0;
        ui::focusNext(box);
        return;
      }
      FilterDecimalKey(keyAscii);
    });
  // Lets eventFilter see the quantity box's focus-in.
  txtQuantity->installEventFilter(this);

  // Save and Close share one handler, which tells them apart by index.
  for (int i : {kSave, kClose})
    ui::connectGuarded(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::Click, this, &frmAdministeredMeds::MSHFlexList_Click);
  ui::connectGuarded(mshflexMeds, &ui::FlexGrid::Click, this, &frmAdministeredMeds::mshflexMeds_Click);
  // Enter on a list row chooses it, as a click does.
  for (ui::FlexGrid* list : {MSHFlexList, mshflexMeds})
    connect(list, &ui::FlexGrid::KeyDown, this, [this, list](int& keyCode, Qt::KeyboardModifiers) {
      if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
      // The key is consumed before the choice, which runs guarded as the clicks do.
      keyCode = 0;
      ui::guarded([this, list] {
        if (list == MSHFlexList)
          MSHFlexList_Click();
        else
          mshflexMeds_Click();
      });
    });
  ui::connectGuarded(cmdAdvQty, &QPushButton::clicked, this, &frmAdministeredMeds::cmdAdvQty_Click);
  ui::connectGuarded(cmdReset, &QPushButton::clicked, this, &frmAdministeredMeds::cmdReset_Click);
  ui::connectGuarded(cmdPrintMedsSheet, &QPushButton::clicked, this, &frmAdministeredMeds::cmdPrintMedsSheet_Click);
  ui::connectGuarded(chkFromPx, &QCheckBox::toggled, this, &frmAdministeredMeds::chkFromPx_Click);
  ui::connectGuarded(chkOrder, &QCheckBox::toggled, this, &frmAdministeredMeds::chkOrder_Click);
  ui::connectGuarded(cmdUpdate, &QPushButton::clicked, this, &frmAdministeredMeds::cmdUpdate_Click);
  ui::connectGuarded(chkUnusedEntry, &QCheckBox::toggled, this, &frmAdministeredMeds::chkUnusedEntry_Click);
  ui::connectGuarded(cmdUpdateUnusedMeds, &QPushButton::clicked, this, &frmAdministeredMeds::cmdUpdateUnusedMeds_Click);
  // Clicking the first tab reloads the whole window, and the chosen medicine with it.
  ui::connectGuarded(tabAdministered->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
    if (index == 0) LoadWindow();
  });
}

frmFinal& frmAdministeredMeds::chart() const {
  frmFinal* chart = ui::Forms::find<frmFinal>();
  // Every load and choice goes through here, so a closed chart stops them with this error.
  if (!chart) throw std::runtime_error("The patient's chart is not open.");
  return *chart;
}

void frmAdministeredMeds::Form_Load() {
  // The nurse the chart re-validated before opening the window.
  actingNurse_ = gValidatedUserID.trimmed();
  // The entry frame stays off until a medicine is chosen.
  fraEntry->setEnabled(false);
  // Guarded, so a failed first load shows its error and the window stays open.
  ui::guarded([this] { LoadWindow(); });
}

void frmAdministeredMeds::Form_KeyPress(QWidget*, int& keyAscii) {
  // With key preview on, this sees each key typed in any box.
  ui::swallowApostrophe(keyAscii);
}

bool frmAdministeredMeds::eventFilter(QObject* watched, QEvent* event) {
  // Entering the quantity box of a medicine with nothing left says so; the
  // focus coming back from that very box does not ask again.
  if (watched == txtQuantity && event->type() == QEvent::FocusIn && !warning_ &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason && medicineChosen() &&
      RemainingQuantity() == 0) {
    // Set before the box opens and cleared after it closes, so there is only one box at a time.
    warning_ = true;
    ui::guarded([this] { ShowNoMoreAvailable(); });
    warning_ = false;
  }
  return ui::Form::eventFilter(watched, event);
}

void frmAdministeredMeds::ShowNoMoreAvailable() {
  // Label 5 holds the description with a trailing space, which keeps the sentence spaced.
  ui::MessageBox::information(QStringLiteral("No more available ") + lblMed[5]->text() +
                              QStringLiteral(" to administer. Please request from Pharmacy department."));
}

double frmAdministeredMeds::RemainingQuantity() const {
  // Posted (label 6) minus administered (label 7), passed through ShortNumber's text and read
  // back, so the remainder matches the number the labels would show. For example, posted 3 and
  // administered 2.5 leave 0.5.
  return LeadingNumber(ShortNumber(LeadingNumber(lblMed[6]->text()) - LeadingNumber(lblMed[7]->text())));
}

void frmAdministeredMeds::ClearPending() {
  // Drops any advance entry and unlocks the quantity box. A choice, Reset and every reload come
  // through here.
  pending_.reset();
  lblEquivalent->clear();
  txtQuantity->setReadOnly(false);
  ui::setBoxColor(*txtQuantity, Qt::white);
}

void frmAdministeredMeds::SetServerTime() {
  // The server time is fetched first; it is both the latest time that may be picked and the
  // default.
  GetServerDateTime();
  dtpADM->setMaximumDateTime(gServerTime);
  dtpADM->setDateTime(gServerTime);
}

// While any fill runs, the grids it lays out and fills wait; the outermost
// fits each once as it ends, however it ends, to the texts it then shows.
class frmAdministeredMeds::FitOnce {
 public:
  // Counts the fills nested on this window.
  explicit FitOnce(frmAdministeredMeds& window) : window_(window) { ++window_.filling_; }
  ~FitOnce() {
    // An inner fill only unwinds its count; the outermost one fits.
    if (--window_.filling_ > 0) return;
    // The queue is taken out before fitting, so the next fill starts with none pending.
    for (const Unfitted& u : std::exchange(window_.unfitted_, {})) fit(u);
  }
  FitOnce(const FitOnce&) = delete;
  FitOnce& operator=(const FitOnce&) = delete;

  // Each column at its layout's width, widened to its texts, each width
  // set once; a grid with no layout given as its columns are.
  static void fit(const Unfitted& u) {
    if (u.widths)
      ui::fitGridToColumns(*u.grid, *u.widths);
    else
      ui::fitGridToColumns(*u.grid);
  }

 private:
  frmAdministeredMeds& window_;
};

void frmAdministeredMeds::Refit(ui::FlexGrid& grid, const QList<int>* widths) {
  // Outside any fill the grid is fitted at once.
  if (filling_ == 0) {
    FitOnce::fit({&grid, widths});
    return;
  }
  const auto had =
      std::find_if(unfitted_.begin(), unfitted_.end(), [&grid](const Unfitted& u) { return u.grid == &grid; });
  // Each grid is queued once. A later call that gives widths replaces the layout, and a call
  // without widths keeps the queued one. For example, LoadAdministeredPerItem queues the issues
  // grid bare, then with kMedsWidths once bound, so the filled layout is the one fitted.
  if (had == unfitted_.end())
    unfitted_.push_back({&grid, widths});
  else if (widths)
    had->widths = widths;  // the layout the grid shows last
}

void frmAdministeredMeds::LoadWindow() {
  // Every grid laid out or filled below is fitted once, when this reload ends.
  const FitOnce fit(*this);
  chkFromPx->setChecked(false);
  chkOrder->setChecked(false);
  // setChecked emits toggled only when the state changes, so the handlers are called directly. The
  // enabled states and colours are reset even when the boxes were already unticked.
  chkFromPx_Click();
  chkOrder_Click();
  txtRecievedFromPx->setText(QStringLiteral("0"));
  tabAdministered->setCurrentIndex(0);

  cmdAdvQty->setVisible(gAdmMedsAdvQty);
  cmdReset->setVisible(gAdmMedsAdvQty);
  // The remarks box is taller when the advance buttons are hidden.
  txtRemarks->setFixedHeight(ui::twipsToPixels(gAdmMedsAdvQty ? 360 : 870));

  idNum_.clear();
  drugCode_.clear();
  requestNum_.clear();
  transRequestNum_.clear();
  chosenRow_ = -1;
  for (int i = 4; i <= 7; ++i) lblMed[size_t(i)]->clear();
  // The employee picked earlier is forgotten.
  gPickedEmployeeCode.clear();
  gPickedEmployeeName.clear();
  txtQuantity->clear();
  clearBox(*txtRemarks);
  fraEntry->setEnabled(false);

  // The grids are laid out empty before the list is read, so a failed read leaves no rows of an
  // earlier medicine.
  FormatMedicineGrids();
  LoadPatientMedicines();
  SetServerTime();

  fraUnusedMeds->setEnabled(false);
  chkUnusedEntry->setChecked(false);
  txtUnused->clear();
  txtUnused->setEnabled(false);
  cmdUpdateUnusedMeds->setEnabled(false);
  ClearPending();
  // The keys start on the first medicine: Down moves along, Enter chooses.
  if (MSHFlexList->isEnabled()) {
    MSHFlexList->setCurrentCell(1, kDescription);
    MSHFlexList->setFocus();
  }
}

void frmAdministeredMeds::FormatMedicineGrids() {
  // Both calls queue their grids, and all are fitted together here.
  const FitOnce fit(*this);
  FormatChoiceGrids();
  LayOutIssueLines();
}

void frmAdministeredMeds::FormatChoiceGrids() {
  // The tab has no caption until a medicine is chosen.
  tabAdministered->setTabText(0, QString());
  LayOutIssues();
  LayOutDoses();
}

void frmAdministeredMeds::LayOutIssues() {
  layOut(*mshflexMeds, kMedsHeaders);
  Refit(*mshflexMeds, &kMedsEmptyWidths);
}

void frmAdministeredMeds::LayOutDoses() {
  layOut(*mshflexDetails, kDetailsHeaders);
  Refit(*mshflexDetails, &kDetailsWidths);
}

void frmAdministeredMeds::LayOutIssueLines() {
  layOut(*mshFlexTrans, transHeaders(QStringLiteral("Quantity")));
  Refit(*mshFlexTrans, &kTransEmptyWidths);
}

void frmAdministeredMeds::LoadPatientMedicines() {
  const FitOnce fit(*this);
  // Laid out at its widths first, so a failed read still leaves the headings shown.
  layOut(*MSHFlexList, kListHeaders, &kListWidths);
  const db::Recordset rs = LoadPatientMedicineRows(chart().AdmissionNumber().trimmed());
  // An empty result leaves the blank layout in place.
  if (!rs.empty()) bindUnder(*MSHFlexList, rs, kListHeaders);
  Refit(*MSHFlexList, &kListWidths);
  for (int col : {kIssued, kAdministered, kUnused}) MSHFlexList->setColAlignment(col, Qt::AlignCenter);
  const bool any = hasRows(*MSHFlexList);
  // With no medicines, the list, Save, the other grids, both ticks and the sheet button are all
  // off.
  for (QWidget* w : std::initializer_list<QWidget*>{MSHFlexList, cmdOption[kSave], mshflexMeds, mshFlexTrans,
                                                    mshflexDetails, chkFromPx, chkOrder, cmdPrintMedsSheet})
    w->setEnabled(any);
}

void frmAdministeredMeds::MarkRow(ui::FlexGrid& grid, int row) {
  // Only the row marked before changes back: a long stay's list is not
  // recoloured cell by cell on every choice (the grid draws the changed
  // cells once, after the choice).
  const QColor text = grid.palette().color(QPalette::Text);
  const auto paint = [&grid](int r, const QColor& color) {
    // Rows out of range are ignored, so -1 (nothing marked yet) or a row gone after a rebind does
    // nothing. Column 0 is the fixed column and is left unpainted.
    if (r < grid.FixedRows() || r >= grid.Rows()) return;
    for (int c = 1; c < grid.Cols(); ++c) grid.setCellForeColor(r, c, color);
  };
  // Each grid keeps its own marked row.
  const int before = markedRows_.value(&grid, -1);
  if (before != row) paint(before, text);
  paint(row, kRed);
  markedRows_.insert(&grid, row);
}

void frmAdministeredMeds::MSHFlexList_Click() {
  const int row = MSHFlexList->Row();
  // A disabled list, the header row, a cursor past the rows, or a row with a blank code (the empty
  // layout's row) chooses nothing.
  if (!MSHFlexList->isEnabled() || row < 1 || row >= MSHFlexList->Rows() ||
      MSHFlexList->TextMatrix(row, kCode).trimmed().isEmpty())
    return;
  const FitOnce fit(*this);
  const QString idNum = chart().AdmissionNumber().trimmed();
  const auto cell = [this, row](int col) { return MSHFlexList->TextMatrix(row, col); };
  const QString orderDate = cell(kOrderDate).trimmed();  // the last column read: the others are there
  // Each grid of the choice is laid out empty only where its rows do not
  // come (none, or the choice ends before they are read), never emptied
  // just before it is filled: a grid changes shape once per choice. The
  // labels, the tab's caption and the quantity from the patient are
  // written once, with the chosen medicine's, as nothing between can fail.
  auto noIssues = qScopeGuard([this] { LayOutIssues(); });
  auto noDoses = qScopeGuard([this] { LayOutDoses(); });
  transRequestNum_.clear();
  txtQuantity->clear();
  clearBox(*txtRemarks);
  ClearPending();
  fraUnusedMeds->setEnabled(true);

  requestNum_ = cell(kRequestNum).trimmed();
  drugCode_ = cell(kCode).trimmed();
  idNum_ = idNum;
  chosenRow_ = row;
  // Posted is issued minus the quantity from the patient. For example, 10 issued and 2 from the
  // patient show 8.
  const double posted = LeadingNumber(cell(kIssued)) - LeadingNumber(cell(kFromPatient));
  lblMed[4]->setText(requestNum_ + QLatin1Char(' '));
  lblMed[5]->setText(cell(kDescription).trimmed() + QLatin1Char(' '));
  lblMed[6]->setText(QLatin1Char(' ') + BlankSignedNumber(posted));
  lblMed[7]->setText(cell(kAdministered).trimmed() + QLatin1Char(' '));
  txtRecievedFromPx->setText(cell(kFromPatient));
  tabAdministered->setTabText(0,
                              QStringLiteral("Detailed Transaction of ( ") + cell(kDescription) + QStringLiteral(" )"));

  // Entry opens before the loads, so a failed load still leaves the labels' medicine enterable.
  fraEntry->setEnabled(true);
  LoadAdministeredPerItem();
  noIssues.dismiss();
  LoadAdministrationDetails();
  noDoses.dismiss();

  if (!orderDate.isEmpty()) {
    // Ticking first runs chkOrder_Click, which resets the picker to the admission date. The stored
    // order date is set after it, so it is the one that stays.
    chkOrder->setChecked(true);
    dtpOrder->setDateTime(db::parseDateTime(orderDate));
    dtpOrder->setEnabled(true);
  } else {
    // Unticked, the handler keeps the picker off as well.
    dtpOrder->setEnabled(false);
    chkOrder->setChecked(false);
  }

  MarkRow(*MSHFlexList, row);
  // The first column shown: the arrow keys move on from a hidden one.
  MSHFlexList->setCurrentCell(row, kDescription);
  // Set after the loads, so the focus that ShowIssueLines gave the issues list goes back to the
  // medicine list.
  MSHFlexList->setFocus();

  // The entry is cleared once more, after the loads and the focus moves.
  ClearPending();
  txtQuantity->clear();
  clearBox(*txtRemarks);
}

// The medicine's issues fill their grid, bound over the rows it had; with
// none it is laid out empty (and by the choice where the reading fails). The first issue's lines fill their grid;
// with no issue shown, however the reading ends, it is laid out empty.
void frmAdministeredMeds::LoadAdministeredPerItem() {
  const FitOnce fit(*this);
  // The grid is queued bare, so it is fitted even if the read below throws.
  Refit(*mshflexMeds);
  auto noLines = qScopeGuard([this] { LayOutIssueLines(); });
  const db::Recordset rs = GetAdministeredPerItemRows(idNum_, drugCode_);
  if (rs.empty()) {
    LayOutIssues();
  } else {
    // The first issue current where its lines are shown from: set once.
    bindUnder(*mshflexMeds, rs, kMedsHeaders, 0);
    Refit(*mshflexMeds, &kMedsWidths);
  }
  const bool any = hasRows(*mshflexMeds);
  // Save is on only when the medicine has issues to record a dose against.
  mshflexMeds->setEnabled(any);
  cmdOption[kSave]->setEnabled(any);
  if (!any) return;
  // Bound, the first issue is current: its lines are shown.
  noLines.dismiss();
  // The first issue's lines fill their grid and set transRequestNum_.
  ShowIssueLines(1);
  for (int row = 1; row < mshflexMeds->Rows(); ++row)
    mshflexMeds->setTextMatrix(row, 1, FormatStoredVb(mshflexMeds->TextMatrix(row, 1).left(19), kPickerFormat));
  // Fitted to the dates as the ward reads them, longer than as stored.
}

void frmAdministeredMeds::mshflexMeds_Click() {
  const int row = mshflexMeds->Row();
  // A disabled grid, the header row or a cursor past the rows shows nothing.
  if (!mshflexMeds->isEnabled() || row < 1 || row >= mshflexMeds->Rows()) return;
  ShowIssueLines(row);
}

void frmAdministeredMeds::ShowIssueLines(int row) {
  const FitOnce fit(*this);
  const QStringList headers = transHeaders(QStringLiteral("Qty"));
  Refit(*mshFlexTrans);
  // The issue's request number, saved with every dose as transRequestNum_.
  transRequestNum_ = mshflexMeds->TextMatrix(row, 6).trimmed();
  // Binding replaces every row, heading and width: the grid is laid out
  // empty only when no lines come, so that no issue's lines stay under another.
  db::Recordset rs;
  try {
    // The lines of the issue's drug code (column 3) and request number.
    rs = GetPostedDrugRows(idNum_, mshflexMeds->TextMatrix(row, 3), transRequestNum_);
  } catch (...) {
    // On a failed read the grid is emptied, at the filled widths, and the error goes on to the
    // caller's guard.
    layOut(*mshFlexTrans, headers);
    Refit(*mshFlexTrans, &kTransWidths);
    throw;
  }
  bindUnder(*mshFlexTrans, rs, headers);
  Refit(*mshFlexTrans, &kTransWidths);
  // Column 1's stored date is rewritten for display.
  for (int r = 1; r < mshFlexTrans->Rows(); ++r)
    mshFlexTrans->setTextMatrix(r, 1, FormatStoredDateTimeText(mshFlexTrans->TextMatrix(r, 1)));
  MarkRow(*mshflexMeds, row);
  // Column 0 is made current and the issues list takes the focus, so the arrow keys move through
  // the issues.
  mshflexMeds->setCurrentCell(row, 0);
  mshflexMeds->setFocus();
}

void frmAdministeredMeds::LoadAdministrationDetails() {
  const FitOnce fit(*this);
  Refit(*mshflexDetails);
  // The doses of this admission, drug code and request number.
  const db::Recordset rs = GetAdministrationDetailRows(idNum_, drugCode_, requestNum_);
  if (rs.empty()) {
    LayOutDoses();
    return;
  }
  bindUnder(*mshflexDetails, rs, kDetailsHeaders);
  Refit(*mshflexDetails, &kDetailsWidths);
  for (int row = 1; row < mshflexDetails->Rows(); ++row)
    for (int col : {1, 2})
      mshflexDetails->setTextMatrix(row, col, FormatStoredDateTimeText(mshflexDetails->TextMatrix(row, col)));
}

void frmAdministeredMeds::cmdOption_Click(int index) {
  if (index == kClose) {
    Unload();
    return;
  }
  SaveDose();
}

void frmAdministeredMeds::SaveDose() {
  if (!medicineChosen()) return;
  const double remaining = RemainingQuantity();
  // Empty when the text is not a plain number.
  const std::optional<double> q = PlainDecimal(txtQuantity->text());
  if (!q) {
    ui::MessageBox::information(QStringLiteral("Qty Administered must be a number such as 1 or 0.5."));
  } else if (remaining >= *q && *q != 0) {
    if (ui::MessageBox::question(QStringLiteral("Save administered medicine?"), ui::Buttons::YesNo,
                                 QStringLiteral("Confirmation")) != ui::Answer::Yes)
      return;
  } else {
    ui::MessageBox::information(QStringLiteral("You have entered an invalid quantity."));
  }
  // The same test again: after either refusal the box takes the focus and nothing is saved.
  if (!q || !(remaining >= *q && *q != 0)) {
    if (txtQuantity->isEnabled()) {
      txtQuantity->setFocus();
      txtQuantity->selectAll();
    }
    return;
  }

  // The dose and its advance entry together, checked against what remains
  // now: a dose saved meanwhile at another workstation counts.
  db::Connection& conn = sqlConnection();
  db::Transaction tx(conn);
  // The advance entry, if one is pending, is written in the same transaction.
  const RecordedDose recorded = RecordDose(conn,
                                           {idNum_, drugCode_, *q, requestNum_, dtpADM->dateTime(), actingNurse_,
                                            transRequestNum_, txtRemarks->toPlainText()},
                                           pending_);
  // Nothing is stored when less is left than the dose. recorded.left is what remained, and the
  // rollback undoes any part that was written.
  if (!recorded.stored) {
    tx.rollback();
    ui::MessageBox::information(QStringLiteral("Only ") + ShortNumber(recorded.left) + QLatin1Char(' ') +
                                lblMed[5]->text().trimmed() +
                                QStringLiteral(" is left to administer: a dose was recorded meanwhile. "
                                               "Nothing was saved."));
    return;
  }
  tx.commit();
  // The entry is spent by the commit and is not written again.
  pending_.reset();
  ui::MessageBox::information(QStringLiteral("Administered medicines successfully recorded."));
  // The reload shows the new dose and the new remainder.
  LoadWindow();
}

void frmAdministeredMeds::cmdAdvQty_Click() {
  if (!medicineChosen()) return;
  const double remaining = RemainingQuantity();
  // With nothing left, the advance entry does not open.
  if (remaining == 0) {
    ShowNoMoreAvailable();
    return;
  }
  const std::optional<AdvanceDose> dose = frmMedQuantity::ask(
      {idNum_, drugCode_, lblMed[5]->text(), int(RoundHalfEven(LeadingNumber(lblMed[6]->text()), 0)), remaining});
  // Empty when the nurse backs out, and then nothing changes.
  if (!dose) return;
  // The advance dose holds the quantity box read-only at its quantity until ClearPending runs
  // (Reset, a choice or a reload).
  pending_ = dose->entry;
  txtQuantity->setReadOnly(true);
  ui::setBoxColor(*txtQuantity, kLocked);
  txtQuantity->setText(ShortNumber(dose->quantity));
  lblEquivalent->setText(dose->equivalent);
}

void frmAdministeredMeds::cmdReset_Click() {
  // Clears the entry and takes the time back to the server's time.
  ClearPending();
  txtQuantity->clear();
  clearBox(*txtRemarks);
  SetServerTime();
}

void frmAdministeredMeds::cmdPrintMedsSheet_Click() {
  // The chart's own patient: the list may have moved the current one.
  const ChartPatient& patient = chart().Patient();
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\Medication_Sheet.rpt"),
             {chart().AdmissionNumber().trimmed(), patient.hospNum, gAddress1});
  ShowReport(false, QStringLiteral("Medication Sheet"), false, true);
}

void frmAdministeredMeds::chkFromPx_Click() {
  txtRecievedFromPx->setEnabled(chkFromPx->isChecked());
  setCaptionColor(chkFromPx, chkFromPx->isChecked() ? kRed : kBlue);
  // Update is on while either box is ticked.
  cmdUpdate->setEnabled(chkFromPx->isChecked() || chkOrder->isChecked());
}

void frmAdministeredMeds::chkOrder_Click() {
  // Each toggle resets the order date to the admission date, which is also its minimum. An
  // admission date that cannot be read leaves the picker's range and value as they were.
  const QDateTime admitted = ParseVb(chart().Patient().admissionDate, kPickerFormat);
  if (admitted.isValid()) {
    dtpOrder->setMinimumDateTime(admitted);
    dtpOrder->setDateTime(admitted);
  }
  dtpOrder->setEnabled(chkOrder->isChecked());
  setCaptionColor(chkOrder, chkOrder->isChecked() ? kRed : kBlue);
  cmdUpdate->setEnabled(chkFromPx->isChecked() || chkOrder->isChecked());
}

void frmAdministeredMeds::cmdUpdate_Click() {
  if (!medicineChosen()) return;
  // A failed read stops the update before any question is asked.
  const std::optional<double> received = PlainDecimal(txtRecievedFromPx->text());
  if (!received) {
    ui::MessageBox::information(QStringLiteral("Qty. From Patient must be a number such as 1 or 0.5."));
    if (txtRecievedFromPx->isEnabled()) txtRecievedFromPx->setFocus();
    return;
  }
  // Only a ticked order date is confirmed.
  if (chkOrder->isChecked() &&
      ui::MessageBox::show(QStringLiteral("Are you sure you entered the correct Order Date of the Doctor?"),
                           ui::Buttons::YesNo, ui::Icon::Critical, QStringLiteral("Confirmation")) != ui::Answer::Yes) {
    dtpOrder->setFocus();
    return;
  }
  // The validation is asked again until a user validates, or the nurse answers No and nothing is
  // saved.
  for (;;) {
    ui::Forms::get<frmTransaction_UserValidation>().showModal();
    if (!gValidatedUserID.trimmed().isEmpty()) break;
    if (ui::MessageBox::question(QStringLiteral("Transaction data will not be saved! ") + QStringLiteral("\r\n") +
                                     QStringLiteral("Are you sure you want to save this transaction?"),
                                 ui::Buttons::YesNo, QStringLiteral("Confirmation")) != ui::Answer::Yes)
      return;
  }
  // The re-validated nurse acts from now on; one who backed out did not
  // replace the one before.
  actingNurse_ = gValidatedUserID.trimmed();
  db::Connection& conn = sqlConnection();
  db::Transaction tx(conn);
  // A quantity of zero or less is stored as 0. An unticked order date is passed as none.
  UpdatePatientMedicine(conn, requestNum_, *received > 0 ? *received : 0,
                        chkOrder->isChecked() ? std::optional<QDateTime>(dtpOrder->dateTime()) : std::nullopt,
                        actingNurse_);
  tx.commit();
  ui::MessageBox::information(QStringLiteral("Medicine : ") + lblMed[5]->text().trimmed() +
                              QStringLiteral(" Successfully Updated."));
  // The reload unticks both boxes.
  LoadWindow();
  cmdUpdate->setEnabled(false);
}

void frmAdministeredMeds::chkUnusedEntry_Click() {
  const bool on = chkUnusedEntry->isChecked();
  txtUnused->setEnabled(on);
  cmdUpdateUnusedMeds->setEnabled(on);
  // Unticking clears the box, so the next tick refills it from the list.
  if (!on) {
    txtUnused->clear();
    return;
  }
  // Prefilled with the chosen medicine's current unused quantity.
  if (chosenRow_ > 0) txtUnused->setText(MSHFlexList->TextMatrix(chosenRow_, kUnused));
  txtUnused->selectAll();
  txtUnused->setFocus();
}

void frmAdministeredMeds::cmdUpdateUnusedMeds_Click() {
  // The medicine the labels show, whichever row the list's cursor is on.
  if (!medicineChosen() || chosenRow_ < 1) return;
  const auto cell = [this](int col) { return MSHFlexList->TextMatrix(chosenRow_, col); };
  // The limit is issued minus administered. For example, 10 issued and 7 administered allow up to
  // 3.
  const double ceiling = LeadingNumber(cell(kIssued)) - LeadingNumber(cell(kAdministered));
  if (txtUnused->text().trimmed().isEmpty()) {
    ui::MessageBox::critical(QStringLiteral("Please enter quantity of unused medicine(s)."));
    txtUnused->setFocus();
    return;
  }
  const std::optional<double> quantity = PlainDecimal(txtUnused->text());
  if (!quantity) {
    ui::MessageBox::information(QStringLiteral("Unused quantity must be a number such as 1 or 0.5."));
    txtUnused->setFocus();
    return;
  }
  // The small margin lets a quantity equal to the limit pass despite rounding in the subtraction.
  if (*quantity > ceiling + 1e-9) {
    ui::MessageBox::information(QStringLiteral("Invalid quantity entered! It should be <=") +
                                BlankSignedNumber(ceiling));
    // The refused entry is put back to the stored value.
    txtUnused->setText(cell(kUnused));
    txtUnused->setFocus();
    return;
  }
  db::Connection& conn = sqlConnection();
  db::Transaction tx(conn);
  // The issue is found by the row's sequence number and reference number. The result is false when
  // that issue is no longer on the stock card.
  if (!SaveUnusedQuantity(conn, cell(kSequenceNumber), cell(kRefNum), *quantity)) {
    tx.rollback();
    ui::MessageBox::critical(QStringLiteral("The issue of ") + lblMed[5]->text().trimmed() +
                             QStringLiteral(" is no longer on the stock card. Nothing was saved."));
    return;
  }
  tx.commit();
  ui::MessageBox::information(QStringLiteral("Unused medicine(s) successfully saved."));
  LoadWindow();
}
