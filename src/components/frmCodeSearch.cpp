/*
 * Shows one listing from clsCodeSearch in a shared modal window and returns the row the user
 * picks. ask fills the window through setListing and waits on the picked signal. Fill keeps every
 * field of the rows but shows only the listing's columns. Form_KeyDown and the buttons either run
 * the search function again through SearchAgain, or end the window: cmdSelect_Click emits the
 * pick, and cmdCancel_Click closes with none.
 */
#include "components/frmCodeSearch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/AskModal.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

frmCodeSearch::frmCodeSearch(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmCodeSearch"));
  // Key preview lets Form_KeyDown handle Escape, Enter and Down for the control that holds the
  // focus.
  setKeyPreview(true);

  lblCaption = ui::make<QLabel>(this, QStringLiteral("lblCaption"));
  QFont bold = lblCaption->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  lblCaption->setFont(bold);
  auto* lblSearch = ui::make<QLabel>(this, QStringLiteral("lblSearch"), QStringLiteral("Search code or name:"));
  txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
  grdList = ui::make<ui::FlexGrid>(this, QStringLiteral("grdList"));
  grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdList->setTabKeyNavigation(false);  // Tab leaves the list for the buttons
  cmdSelect = ui::make<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
  cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
  // Stays disabled until Fill finds at least one row, so an empty list cannot be picked from.
  cmdSelect->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSelect);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblCaption);
  layout->addWidget(lblSearch);
  layout->addWidget(txtSearch);
  layout->addWidget(grdList, 1);
  layout->addLayout(buttons);
  resize(560, 420);

  connect(grdList, &ui::FlexGrid::DblClick, this, [this] {
    if (cmdSelect->isEnabled()) cmdSelect_Click();
  });
  connect(cmdSelect, &QPushButton::clicked, this, &frmCodeSearch::cmdSelect_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmCodeSearch::cmdCancel_Click);
}

std::optional<frmCodeSearch::Pick> frmCodeSearch::ask(const QString& caption,
                                                      const QList<clsCodeSearch::Column>& columns, Search search,
                                                      const QString& text, const db::Recordset& rows) {
  // The form is one shared instance, so every call replaces its caption, columns, search function
  // and rows before it is shown.
  auto& picker = ui::Forms::get<frmCodeSearch>();
  picker.setListing(caption, columns, std::move(search), text, rows);
  return ui::askModal<Pick>(picker, &frmCodeSearch::picked);
}

void frmCodeSearch::setListing(const QString& caption, const QList<clsCodeSearch::Column>& columns, Search search,
                               const QString& text, const db::Recordset& rows) {
  setCaption(caption);
  lblCaption->setText(caption);
  columns_ = columns;
  search_ = std::move(search);
  txtSearch->setText(text);
  Fill(rows);
  // Set after Fill, so Enter on the unchanged text picks a row instead of searching the same text
  // again.
  searched_ = text;
}

void frmCodeSearch::Form_Activate() {
  txtSearch->setFocus();
  txtSearch->selectAll();
}

// The grid shows the listing's columns only; the rows keep every field for
// the record of the pick.
void frmCodeSearch::Fill(const db::Recordset& rows) {
  rows_ = rows;
  QStringList headers;
  QList<int> widths;
  for (const clsCodeSearch::Column& c : columns_) {
    headers.append(c.header);
    widths.append(c.widthTwips);
  }
  // Grid row 0 holds the headers, so grid row n shows record n-1.
  db::Recordset shown(headers);
  for (const db::Row r : rows) {
    std::vector<db::Value> cells;
    for (const clsCodeSearch::Column& c : columns_) cells.push_back(r[c.field]);
    shown.addRow(std::move(cells));
  }
  grdList->load(shown, widths, {.firstWidthColumn = 1});
  cmdSelect->setEnabled(rows.RecordCount() > 0);
}

void frmCodeSearch::SearchAgain() {
  try {
    const QString text = txtSearch->text();
    Fill(search_(text));
    // Set only after the search succeeds; after a failure the text still differs from searched_,
    // so the next Enter tries again.
    searched_ = text;
  } catch (const std::exception& e) {
    // The error is shown and the window stays open with the previous rows.
    ui::showErrorBox(ui::errorMessage(e), &e);
  }
}

void frmCodeSearch::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  const bool enter = keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
  if (keyCode == Qt::Key_Escape) {
    // Setting keyCode to zero consumes the key, so no control acts on it as well.
    keyCode = 0;
    cmdCancel_Click();
  } else if (enter && control == txtSearch) {
    keyCode = 0;
    if (txtSearch->text() != searched_) {
      SearchAgain();
    } else if (cmdSelect->isEnabled()) {
      // A single row counts as highlighted, so Enter picks it even when the list was never
      // entered.
      if (rows_.RecordCount() == 1) grdList->setRow(1);
      if (grdList->currentRow() >= 1) cmdSelect_Click();
    }
  } else if (enter && control == grdList) {
    keyCode = 0;
    if (cmdSelect->isEnabled()) cmdSelect_Click();
  } else if (keyCode == Qt::Key_Down && control == txtSearch && rows_.RecordCount() > 0) {
    keyCode = 0;
    // Down from the box moves to the first record row, grid row 1.
    grdList->setRow(1);
    grdList->setFocus();
  }
}

void frmCodeSearch::cmdSelect_Click() {
  // Converts the grid row to a record index: grid row 3 is record 2; the header row gives -1 and
  // is refused.
  const int row = grdList->Row() - 1;
  if (row < 0 || row >= rows_.RecordCount()) return;
  picked_ = row;
  valid_ = true;
  // Emitted before Unload so that ask's modal wait receives the pick.
  emit picked({rows_, picked_});
  Unload();
}

void frmCodeSearch::cmdCancel_Click() {
  valid_ = false;
  // No signal is emitted, so ask returns nothing.
  picked_ = -1;
  Unload();
}
