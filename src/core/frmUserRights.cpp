/*
 * Edits one employee's rights: a search fills the user grid, choosing a row reads that employee's
 * stored rights and ticks the matching lines of the offered-rights list, and Save writes the
 * ticked codes back, passing the current user's employee code as well. Each list line is the
 * description, 120 blanks and the right's code, and the code is read back as the line's last two
 * characters, so the list text and the stored codes are tied by that layout. chosenEmployee_ gates
 * saving: it stays empty until a user's rights were read, and cmdSave_Click does nothing while it
 * is empty. From Form_Load until a user is chosen, the rights frame and Save are disabled.
 */
#include "core/frmUserRights.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "components/clsCurrentuser.h"
#include "core/Globals.h"
#include "core/modCoreQueries.h"
#include "core/modUserSearch.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace {

// Each line carries its code far to the right of the description, out of
// sight in the list's width.
constexpr int kCodeGap = 120;

// The code of a line: its last two characters, trimmed.
QString RightCodeOfLine(const QString& line) {
  // Works only for codes of at most two characters: a line ending "...   5" yields " 5" and then
  // "5".
  return line.right(2).trimmed();
}

}  // namespace

frmUserRights::frmUserRights(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmUserRights"));
  setCaption(QStringLiteral("User Rights"));
  setKeyPreview(true);

  lblTitle = ui::make<QLabel>(this, QStringLiteral("lblTitle"), QStringLiteral("Add/ Edit User Rights "));
  QFont bold = lblTitle->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  lblTitle->setFont(bold);

  fraSearchUser = ui::make<QGroupBox>(this, QStringLiteral("fraSearchUser"), QStringLiteral("1. Search User"));
  txtEmployeeID = ui::make<QLineEdit>(fraSearchUser, QStringLiteral("txtEmployeeID"));
  txtEmployee = ui::make<QLineEdit>(fraSearchUser, QStringLiteral("txtEmployee"));
  txtEmployee->setReadOnly(true);
  txtEmployee->setFocusPolicy(Qt::NoFocus);
  cmdSearch = ui::make<QToolButton>(fraSearchUser, QStringLiteral("cmdSearch"));
  cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdSearch->setToolTip(QStringLiteral("Search"));
  auto* search = new QHBoxLayout(fraSearchUser);
  search->addWidget(txtEmployeeID, 1);
  search->addWidget(cmdSearch);
  search->addWidget(txtEmployee, 3);

  fmeUsers = ui::make<QGroupBox>(this, QStringLiteral("fmeUsers"));
  grdUsers = ui::make<ui::FlexGrid>(fmeUsers, QStringLiteral("grdUsers"));
  grdUsers->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdUsers->setTabKeyNavigation(false);  // Tab leaves the grid for the rights
  FormatUserGrid(*grdUsers);
  ui::fitGridToColumns(*grdUsers);
  (new QVBoxLayout(fmeUsers))->addWidget(grdUsers);
  fmeUsers->hide();

  fraRights = ui::make<QGroupBox>(this, QStringLiteral("fraRights"), QStringLiteral("2. Select User Rights"));
  chkSelectAll = ui::make<QCheckBox>(fraRights, QStringLiteral("chkSelectAll"), QStringLiteral("Select &All"));
  lstRights = ui::make<QListWidget>(fraRights, QStringLiteral("lstRights"));
  // A fixed-width font, no horizontal scroll bar and no eliding keep the code past the right edge,
  // where it cannot be scrolled into view and no ellipsis hints at it.
  lstRights->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  lstRights->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstRights->setTextElideMode(Qt::ElideNone);
  auto* rights = new QVBoxLayout(fraRights);
  rights->addWidget(chkSelectAll);
  rights->addWidget(lstRights, 1);

  cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  // Enter in a control that does not consume it presses Save, and Escape presses Close as the
  // cancel button.
  cmdSave->setDefault(true);
  setCancelButton(cmdClose);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdClose);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitle);
  layout->addWidget(fraSearchUser);
  layout->addWidget(fmeUsers, 1);
  layout->addWidget(fraRights, 2);
  layout->addLayout(buttons);
  resize(560, 560);

  setTabOrder(txtEmployeeID, cmdSearch);
  setTabOrder(cmdSearch, grdUsers);
  setTabOrder(grdUsers, chkSelectAll);
  setTabOrder(chkSelectAll, lstRights);
  setTabOrder(lstRights, cmdSave);
  setTabOrder(cmdSave, cmdClose);

  ui::connectGuarded(cmdSearch, &QToolButton::clicked, this, &frmUserRights::cmdSearch_Click);
  ui::connectGuarded(grdUsers, &ui::FlexGrid::DblClick, this, &frmUserRights::ChooseUser);
  connect(chkSelectAll, &QCheckBox::toggled, this, &frmUserRights::chkSelectAll_Click);
  ui::connectGuarded(cmdSave, &QPushButton::clicked, this, &frmUserRights::cmdSave_Click);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmUserRights::cmdClose_Click);
}

void frmUserRights::Form_Load() {
  // Nothing can be ticked or saved before a user is chosen; ChooseUser enables both.
  fraRights->setEnabled(false);
  cmdSave->setEnabled(false);
  // A list that cannot be read is shown as an error; the window still opens.
  ui::guarded([this] { LoadRightsList(); });
}

void frmUserRights::LoadRightsList() {
  lstRights->clear();
  // Each offered right's ItemID becomes the hidden code at the end of its line, and its
  // Description becomes the visible text.
  for (const db::Row r : GetOfferedUserRights()) {
    auto* line = new QListWidgetItem(
        r["Description"].toString() + QString(kCodeGap, QLatin1Char(' ')) + r["ItemID"].toString(), lstRights);
    // Lines are checkable so that Space, a click or Select All can tick them.
    line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    line->setCheckState(Qt::Unchecked);
  }
  FitRightsList();
}

// Wide enough for every description; the code beyond it stays out of sight.
void frmUserRights::FitRightsList() {
  const QFontMetrics metrics(lstRights->font());
  int widest = 0;
  const QString gap(kCodeGap, QLatin1Char(' '));
  for (int i = 0; i < lstRights->count(); ++i) {
    const QString line = lstRights->item(i)->text();
    // Measures only the description, the text before the first run of 120 blanks; when there is no
    // such run, indexOf gives -1 and left(-1) measures the whole line.
    widest = qMax(widest, metrics.horizontalAdvance(line.left(line.indexOf(gap))));
  }
  const int check = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, lstRights);
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstRights);
  constexpr int kAround = 48;  // the window's margins and the frame the list sits in
  // E.g. a widest description of 200 pixels, a check box of 13, a scroll bar of 16 and a frame of
  // 1 ask for 200+13+16+2+24 = 255 pixels, unless the screen's client width minus 48 is smaller.
  lstRights->setMinimumWidth(qMin(widest + check + scrollBar + 2 * lstRights->frameWidth() + 24,
                                  ui::largestClientSize(this).width() - kAround));
  // The window only grows to fit the wider list and is never shrunk below its current size.
  resize(size().expandedTo(sizeHint()));
}

void frmUserRights::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  const bool enter = keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
  if (control == txtEmployeeID && enter) {
    keyCode = 0;
    ui::guarded([this] { cmdSearch_Click(); });
  } else if (control == txtEmployeeID && keyCode == Qt::Key_Down) {
    // Unlike the picker, the grid must also be visible, because choosing a user hides its frame
    // while the grid keeps its rows.
    if (GridHasUsers(*grdUsers) && grdUsers->isVisibleTo(this) && grdUsers->isEnabled()) {
      keyCode = 0;
      grdUsers->setFocus();
    }
  } else if (control == grdUsers && enter) {
    keyCode = 0;
    ui::guarded([this] { ChooseUser(); });
  }
}

void frmUserRights::Form_KeyPress(QWidget*, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
}

void frmUserRights::cmdSearch_Click() {
  fmeUsers->show();
  SearchUsers();
}

void frmUserRights::SearchUsers() {
  const bool found = SearchNurseUsersInto(*grdUsers, txtEmployeeID->text());
  ui::fitGridToColumns(*grdUsers);
  grdUsers->setEnabled(found);
  // The frame is enabled or disabled together with the grid, and it is shown even when nothing was
  // found.
  fmeUsers->setEnabled(found);
  fmeUsers->show();
  if (found) grdUsers->setFocus();
}

void frmUserRights::ChooseUser() {
  if (!GridHasUsers(*grdUsers)) return;
  const int row = grdUsers->Row();
  if (row < grdUsers->FixedRows()) return;
  const QString code = grdUsers->TextMatrix(row, 1);
  txtEmployeeID->setText(code);
  txtEmployee->setText(grdUsers->TextMatrix(row, 2));
  // Until the new user's rights are read, nothing may be saved for them.
  chosenEmployee_.clear();
  fraRights->setEnabled(false);
  cmdSave->setEnabled(false);
  // Ticks left from the user shown before must not be saved for this one.
  ClearTicks();
  // The code is trimmed both for reading the rights and for chosenEmployee_, so the rights are
  // saved under the same key they were read from.
  LoadUserRights(code.trimmed());
  // Set only after LoadUserRights returns, so if reading fails with an exception, chosenEmployee_
  // stays empty and Save stays disabled.
  chosenEmployee_ = code.trimmed();
  fmeUsers->hide();
  fraRights->setEnabled(true);
  cmdSave->setEnabled(true);
  // On to the rights: arrows move, Space ticks.
  lstRights->setFocus();
  // Makes the first line current so Space has a line to tick at once.
  if (lstRights->count() > 0 && lstRights->currentRow() < 0) lstRights->setCurrentRow(0);
}

void frmUserRights::ClearTicks() {
  {
    // Blocking signals unticks Select All without running chkSelectAll_Click; the loop below
    // unticks the lines itself.
    const QSignalBlocker quiet(chkSelectAll);
    chkSelectAll->setChecked(false);
  }
  for (int i = 0; i < lstRights->count(); ++i) lstRights->item(i)->setCheckState(Qt::Unchecked);
}

void frmUserRights::LoadUserRights(const QString& employeeId) {
  const QString rights = GetEmployeeRights(employeeId).firstValue(QStringLiteral("EmployeeRights")).toString();
  // A stored value shorter than two characters (empty, or a lone bar) ticks nothing.
  if (rights.size() < 2) return;
  // E.g. "|05|12" splits into "", "05" and "12"; each part is compared exactly with the code of
  // every line, and it ticks at most the first line that matches.
  const QStringList parts = rights.split(QLatin1Char('|'));
  // The part before the first bar is never a code.
  for (qsizetype p = 1; p < parts.size(); ++p) {
    for (int i = 0; i < lstRights->count(); ++i) {
      if (RightCodeOfLine(lstRights->item(i)->text()) == parts[p]) {
        lstRights->item(i)->setCheckState(Qt::Checked);
        break;
      }
    }
  }
}

void frmUserRights::chkSelectAll_Click(bool ticked) {
  // Runs on every toggle, by hand or from code, and sets every line to the box's new state.
  for (int i = 0; i < lstRights->count(); ++i) lstRights->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QString frmUserRights::RightsString() const {
  QString rights;
  for (int i = 0; i < lstRights->count(); ++i)
    if (lstRights->item(i)->checkState() == Qt::Checked)
      rights += QLatin1Char('|') + RightCodeOfLine(lstRights->item(i)->text());
  return rights;
}

void frmUserRights::cmdSave_Click() {
  if (chosenEmployee_.isEmpty()) return;
  // Saved under chosenEmployee_, not under whatever txtEmployeeID holds now, since the ID box can
  // be edited after the choice.
  SaveUserRights(chosenEmployee_, RightsString(), gCurrentUser->EmployeeCode());
  // Reached only if SaveUserRights returned without throwing; the window then closes.
  ui::MessageBox::information(QStringLiteral("User rights successfully updated."));
  Unload();
}

void frmUserRights::cmdClose_Click() {
  Unload();
}
