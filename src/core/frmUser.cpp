/*
 * Runs a modal employee picker: the ID typed in txtEmployeeID is searched with
 * SearchNurseUsersInto into the grid, and choosing a row fills both fields, the globals
 * gPickedEmployeeCode and gPickedEmployeeName, and the picked signal that ask returns. Form_Load
 * empties the fields and globals, so closing without a choice leaves them empty. Enter in the ID
 * box searches, Down moves into a filled and enabled grid, and Enter or a double click on the grid
 * picks its current row and closes.
 */
#include "core/frmUser.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/modShared.h"
#include "core/modUserSearch.h"
#include "ui/AskModal.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

frmUser::frmUser(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmUser"));
  setCaption(QStringLiteral("List Of Users"));
  setKeyPreview(true);

  lblTitle = ui::make<QLabel>(this, QStringLiteral("lblTitle"), QStringLiteral("List Of Users"));
  QFont bold = lblTitle->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  lblTitle->setFont(bold);
  txtEmployeeID = ui::make<QLineEdit>(this, QStringLiteral("txtEmployeeID"));
  txtEmployee = ui::make<QLineEdit>(this, QStringLiteral("txtEmployee"));
  txtEmployee->setReadOnly(true);
  txtEmployee->setFocusPolicy(Qt::NoFocus);
  cmdSearch = ui::make<QToolButton>(this, QStringLiteral("cmdSearch"));
  cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdSearch->setToolTip(QStringLiteral("Search"));
  fmeUsers = ui::make<QGroupBox>(this, QStringLiteral("fmeUsers"));
  grdUsers = ui::make<ui::FlexGrid>(fmeUsers, QStringLiteral("grdUsers"));
  grdUsers->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdUsers->setTabKeyNavigation(false);  // Tab leaves the grid for Close
  FormatUserGrid(*grdUsers);
  ui::fitGridToColumns(*grdUsers);
  (new QVBoxLayout(fmeUsers))->addWidget(grdUsers);
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  // Escape presses Close as the cancel button, which closes without a choice.
  setCancelButton(cmdClose);

  auto* search = new QHBoxLayout;
  search->addWidget(txtEmployeeID, 1);
  search->addWidget(cmdSearch);
  search->addWidget(txtEmployee, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitle);
  layout->addLayout(search);
  layout->addWidget(fmeUsers, 1);
  layout->addLayout(buttons);
  resize(520, 400);

  setTabOrder(txtEmployeeID, cmdSearch);
  setTabOrder(cmdSearch, grdUsers);
  setTabOrder(grdUsers, cmdClose);

  ui::connectGuarded(cmdSearch, &QToolButton::clicked, this, &frmUser::cmdSearch_Click);
  ui::connectGuarded(grdUsers, &ui::FlexGrid::DblClick, this, &frmUser::PickUser);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmUser::cmdClose_Click);
}

std::optional<frmUser::Employee> frmUser::ask() {
  return ui::askModal<Employee>(ui::Forms::get<frmUser>(), &frmUser::picked);
}

void frmUser::Form_Load() {
  txtEmployeeID->clear();
  txtEmployee->clear();
  gPickedEmployeeCode.clear();
  gPickedEmployeeName.clear();
}

void frmUser::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  const bool enter = keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
  if (control == txtEmployeeID && enter) {
    keyCode = 0;
    // Setting keyCode to 0 keeps Enter from also reaching the ID box.
    ui::guarded([this] { cmdSearch_Click(); });
  } else if (control == txtEmployeeID && keyCode == Qt::Key_Down) {
    // Down moves into the grid only when it lists users and is enabled; otherwise the key goes on
    // to the ID box.
    if (GridHasUsers(*grdUsers) && grdUsers->isEnabled()) {
      keyCode = 0;
      grdUsers->setFocus();
    }
  } else if (control == grdUsers && enter) {
    keyCode = 0;
    ui::guarded([this] { PickUser(); });
  }
}

void frmUser::Form_KeyPress(QWidget*, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
}

void frmUser::cmdSearch_Click() {
  SearchUsers();
}

void frmUser::SearchUsers() {
  const bool found = SearchNurseUsersInto(*grdUsers, txtEmployeeID->text());
  ui::fitGridToColumns(*grdUsers);
  // A search that finds nothing disables the grid, which also stops Down from moving into it.
  grdUsers->setEnabled(found);
  // On no match the frame and focus stay as they were.
  if (!found) return;
  fmeUsers->setEnabled(true);
  fmeUsers->show();
  grdUsers->setFocus();
}

void frmUser::PickUser() {
  if (!GridHasUsers(*grdUsers)) return;
  const int row = grdUsers->Row();
  // Rows above FixedRows are headings, so a current row there picks nothing; columns 1 and 2 of a
  // user row are taken as code and name.
  if (row < grdUsers->FixedRows()) return;
  txtEmployeeID->setText(grdUsers->TextMatrix(row, 1));
  gPickedEmployeeCode = grdUsers->TextMatrix(row, 1);
  txtEmployee->setText(grdUsers->TextMatrix(row, 2));
  gPickedEmployeeName = grdUsers->TextMatrix(row, 2);
  // The globals are filled before the signal, so a caller reading them sees the same employee the
  // signal carries.
  emit picked({gPickedEmployeeCode, gPickedEmployeeName});
  Unload();
}

void frmUser::cmdClose_Click() {
  Unload();
}
