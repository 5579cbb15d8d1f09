/*
 * A modal list chooser. ask hands the caption, starting text and statement to the shared instance,
 * and the first activation runs the statement and fills the grid: headings in row 0, description
 * in column 1, code in column 2. Enter in the search box reruns the statement with the box's text,
 * and moving in the grid copies the row's description into the box. Select, a double-click or
 * Enter in the grid stores the row, sets valid_ and emits chosen. Cancel, Escape or a failed first
 * load leave valid_ false.
 */
#include "core/frmSearcher.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/modLookup.h"
#include "core/modShared.h"
#include "ui/AskModal.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/TabFocus.h"
#include "ui/WindowPlacement.h"

namespace {

constexpr int kDescriptionColumn = 1;
constexpr int kCodeColumn = 2;
// One width per grid column: the fixed column, the description and the code.
constexpr int kWidths[] = {200, 4150, 2000};

}  // namespace

frmSearcher::frmSearcher(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmSearcher"));
  // Lets Form_KeyDown and Form_KeyPress handle keys aimed at the focused control.
  setKeyPreview(true);

  lblTitle = ui::make<QLabel>(this, QStringLiteral("lblTitle"));
  QFont bold = lblTitle->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  lblTitle->setFont(bold);
  lblSTitle = ui::make<QLabel>(this, QStringLiteral("lblSTitle"));
  lblHospital = ui::make<QLabel>(this, QStringLiteral("lblHospital"), QStringLiteral("#Hospital#"));
  txtSearchStr = ui::make<QLineEdit>(this, QStringLiteral("txtSearchStr"));
  txtSearchStr->installEventFilter(this);
  fraDispWinFrame = ui::make<QGroupBox>(this, QStringLiteral("fraDispWinFrame"), QStringLiteral("Records List"));
  grdDispWindow = ui::make<ui::FlexGrid>(fraDispWinFrame, QStringLiteral("grdDispWindow"));
  grdDispWindow->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdDispWindow->setTabKeyNavigation(false);  // Tab leaves the grid for the buttons
  (new QVBoxLayout(fraDispWinFrame))->addWidget(grdDispWindow);
  cmdSelect = ui::make<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("SELECT"));
  cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("CANCEL"));
  // Stays off until a search returns at least one data row.
  cmdSelect->setEnabled(false);

  auto* heading = new QHBoxLayout;
  heading->addWidget(lblTitle, 1);
  heading->addWidget(lblHospital);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSelect);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(heading);
  layout->addWidget(lblSTitle);
  layout->addWidget(txtSearchStr);
  layout->addWidget(fraDispWinFrame, 1);
  layout->addLayout(buttons);
  resize(ui::twipsToPixels(6800), 420);

  setTabOrder(txtSearchStr, grdDispWindow);
  setTabOrder(grdDispWindow, cmdSelect);
  setTabOrder(cmdSelect, cmdCancel);

  ui::connectGuarded(grdDispWindow, &ui::FlexGrid::EnterCell, this, &frmSearcher::grdDispWindow_EnterCell);
  ui::connectGuarded(grdDispWindow, &ui::FlexGrid::DblClick, this, &frmSearcher::grdDispWindow_DblClick);
  ui::connectGuarded(cmdSelect, &QPushButton::clicked, this, &frmSearcher::cmdSelect_Click);
  ui::connectGuarded(cmdCancel, &QPushButton::clicked, this, &frmSearcher::cmdCancel_Click);
}

std::optional<frmSearcher::Choice> frmSearcher::ask(const QString& caption, const QString& criteria,
                                                    const QString& statement) {
  // The setters run before askModal so the first activation reads the new caption, text and
  // statement.
  auto& dialog = ui::Forms::get<frmSearcher>();
  dialog.setSearchCaption(caption);
  dialog.setCriteria(criteria);
  dialog.setQuery(statement);
  return ui::askModal<Choice>(dialog, &frmSearcher::chosen);
}

// The caller sets the statement after the window exists, so the first run
// waits for the window's showing.
void frmSearcher::Form_Activate() {
  if (!opened_) {
    opened_ = true;
    LoadSearch();
    // A failed load has already unloaded the form, so focus is not touched.
    if (isUnloaded()) return;
  }
  txtSearchStr->setFocus();
  txtSearchStr->selectAll();
}

void frmSearcher::LoadSearch() {
  try {
    txtSearchStr->setText(criteria_);
    RunSearch(criteria_);
    lblHospital->setText(gHospNum);
    setCaption(searchCaption_);
    lblSTitle->setText(searchCaption_);
    lblTitle->setText(searchCaption_);
    QFont header = grdDispWindow->font();
    header.setBold(true);
    // Starts at column 1, past the fixed column; row 0 holds the headings.
    for (int c = 1; c < grdDispWindow->Cols(); ++c)
      if (QTableWidgetItem* cell = grdDispWindow->item(0, c)) cell->setFont(header);
    ui::fitGridToColumns(*grdDispWindow);  // the bold headings are wider
    if (grdDispWindow->Rows() > 1) grdDispWindow->setRow(1);
    if (grdDispWindow->Cols() > kDescriptionColumn) grdDispWindow->setCol(kDescriptionColumn);
  } catch (const std::exception& e) {
    // A list that cannot be read offers nothing to choose.
    ShowError(e);
    // Leaving valid_ false makes ask answer nothing.
    valid_ = false;
    Unload();
  }
}

void frmSearcher::RunSearch(const QString& text) {
  grdDispWindow->Clear();
  // Disabled before loading, so a statement that throws leaves Select off.
  cmdSelect->setEnabled(false);
  grdDispWindow->load(RunLookupStatement(query_, text), kWidths);
  // Row 0 is the heading row; a statement returning no rows leaves Rows() at 1 and Select off.
  cmdSelect->setEnabled(grdDispWindow->Rows() > 1);
}

void frmSearcher::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  const bool enter = keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
  if (keyCode == Qt::Key_Escape) {
    // Zeroing keyCode marks the key as handled.
    keyCode = 0;
    ui::guarded([this] { cmdCancel_Click(); });
  } else if (enter && control == txtSearchStr) {
    keyCode = 0;
    // A search that fails is shown; the nurse still moves on.
    ui::guarded([this] { RunSearch(txtSearchStr->text()); });
    ui::TabFrom(txtSearchStr);
  } else if (enter && qobject_cast<QAbstractButton*>(control)) {
    keyCode = 0;
    ui::TabFrom(control);
  } else if (enter && control == grdDispWindow) {
    keyCode = 0;
    // Enter in the grid picks the row only when Select is enabled.
    ui::guarded([this] { grdDispWindow_DblClick(); });
  } else if (keyCode == Qt::Key_Down && control == txtSearchStr) {
    keyCode = 0;
    // The Down arrow in the box moves into the grid.
    ui::guarded([this] { FirstVisibleRowToGrid(); });
  }
}

void frmSearcher::Form_KeyPress(QWidget* control, int& keyAscii) {
  // Keys in the grid are left as they are.
  if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QAbstractButton*>(control)) return;
  ui::swallowApostrophe(keyAscii);
  // swallowApostrophe may zero the key, which is then left alone; otherwise "a" becomes "A".
  if (keyAscii > 0) keyAscii = QChar(keyAscii).toUpper().unicode();
}

bool frmSearcher::eventFilter(QObject* watched, QEvent* event) {
  // Selecting on focus lets typing replace the whole text; the base filter still gets the event.
  if (watched == txtSearchStr && event->type() == QEvent::FocusIn) txtSearchStr->selectAll();
  return ui::Form::eventFilter(watched, event);
}

void frmSearcher::FirstVisibleRowToGrid() {
  if (grdDispWindow->Rows() <= grdDispWindow->FixedRows()) return;
  const int top = grdDispWindow->ShownRowAt(grdDispWindow->scrolledArea().top());
  // The topmost visible row, never a heading: if row 0 is at the top, row 1 is chosen.
  grdDispWindow->setRow(qMax(top, grdDispWindow->FixedRows()));
  grdDispWindow->setFocus();
}

void frmSearcher::grdDispWindow_EnterCell() {
  // The copied description becomes the text that Enter in the box would search next.
  if (grdDispWindow->Cols() > kDescriptionColumn)
    txtSearchStr->setText(grdDispWindow->TextMatrix(grdDispWindow->Row(), kDescriptionColumn));
}

void frmSearcher::grdDispWindow_DblClick() {
  // On an empty grid Select is disabled, so a double-click does nothing.
  if (cmdSelect->isEnabled()) cmdSelect_Click();
}

void frmSearcher::cmdSelect_Click() {
  const int row = grdDispWindow->Row();
  code_ = grdDispWindow->TextMatrix(row, kCodeColumn);
  description_ = grdDispWindow->TextMatrix(row, kDescriptionColumn);
  valid_ = true;
  // The fields and valid_ are set before the signal, so a slot on chosen and later reads of Valid
  // agree.
  emit chosen({code_, description_});
  Unload();
}

void frmSearcher::cmdCancel_Click() {
  valid_ = false;
  Unload();
}
