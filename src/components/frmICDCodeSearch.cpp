/*
 * Looks up ICD-10 codes by keyword with SearchICDCodes and lets the user choose one. Prepare must
 * come first: it supplies the connection, the PhilHealth flag and the string that receives the
 * code. The results fill a two-column grid below a header row. OK, a double-click or Enter on the
 * grid writes the code in row 1 onward and closes the window.
 */
#include "components/frmICDCodeSearch.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "components/modICDCodeSearchQueries.h"
#include "db/Connection.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

frmICDCodeSearch::frmICDCodeSearch(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmICDCodeSearch"));
  setCaption(QStringLiteral("ICD-10 Code Search"));
  txtCode = ui::make<QLineEdit>(this, QStringLiteral("txtCode"));
  cmdSearch = ui::make<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
  grdCodes = ui::make<ui::FlexGrid>(this, QStringLiteral("grdCodes"));
  grdCodes->setFixedCols(0);
  grdCodes->setCols(2);
  // A header row plus one blank row, so row 1 exists for the cursor even before a search.
  grdCodes->setRows(2);
  grdCodes->setTextMatrix(0, 0, QStringLiteral("Code"));
  grdCodes->setTextMatrix(0, 1, QStringLiteral("Description"));
  grdCodes->setColWidth(0, 1000);
  grdCodes->horizontalHeader()->setStretchLastSection(true);
  cmdOk = ui::make<QPushButton>(this, QStringLiteral("cmdOk"), QStringLiteral("&OK"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  setCancelButton(cmdClose);

  auto* keyword = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("ICD-10 &Code or Description"), this);
  label->setBuddy(txtCode);
  keyword->addWidget(label);
  keyword->addWidget(txtCode, 1);
  keyword->addWidget(cmdSearch);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(keyword);
  layout->addWidget(grdCodes, 1);
  layout->addLayout(buttons);
  resize(640, 360);
  setTabOrder(txtCode, cmdSearch);
  setTabOrder(cmdSearch, grdCodes);
  setTabOrder(grdCodes, cmdOk);
  setTabOrder(cmdOk, cmdClose);

  // The handlers can throw; cmdSearch_Click throws when Prepare gave no connection. They are wired
  // through ui::connectGuarded.
  ui::connectGuarded(cmdSearch, &QPushButton::clicked, this, &frmICDCodeSearch::cmdSearch_Click);
  ui::connectGuarded(cmdOk, &QPushButton::clicked, this, &frmICDCodeSearch::cmdOk_Click);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
  ui::connectGuarded(grdCodes, &ui::FlexGrid::DblClick, this, &frmICDCodeSearch::cmdOk_Click);
  // Enter searches from the keyword and chooses from the list.
  ui::connectGuarded(txtCode, &QLineEdit::returnPressed, this, &frmICDCodeSearch::cmdSearch_Click);
  connect(grdCodes, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, Qt::KeyboardModifiers) {
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
    // Consumes Enter so the grid does not act on it too; a plain connect, so the call is wrapped
    // in ui::guarded here.
    keyCode = 0;
    ui::guarded([this] { cmdOk_Click(); });
  });
}

void frmICDCodeSearch::Prepare(db::Connection* conn, const QString& keyword, bool philhealth, QString* chosen) {
  conn_ = conn;
  philhealth_ = philhealth;
  chosen_ = chosen;
  txtCode->setText(keyword);
  // Called directly rather than through a guarded signal, so a search error here reaches Prepare's
  // caller.
  if (!keyword.isEmpty()) cmdSearch_Click();
}

void frmICDCodeSearch::Form_Activate() {
  txtCode->setFocus();
}

void frmICDCodeSearch::cmdSearch_Click() {
  if (!conn_) throw db::Error(QStringLiteral("The ICD-10 search has no connection to the code tables."));
  // Columns are read by position: column 0 is the code and column 1 is the description.
  const db::Recordset found = SearchICDCodes(*conn_, txtCode->text().trimmed(), philhealth_);
  // Keeps at least one blank row: 0 matches gives 2 rows, 5 matches give 6.
  grdCodes->setRows(std::max(2, found.RecordCount() + 1));
  // Blanks row 1 so an empty result leaves no earlier code that OK could choose.
  for (int c = 0; c < 2; ++c) grdCodes->setTextMatrix(1, c, QString());
  for (int r = 0; r < found.RecordCount(); ++r)
    for (int c = 0; c < 2; ++c) grdCodes->setTextMatrix(r + 1, c, found.at(r, c).toString());
  // Puts the cursor on the first match, so OK at once chooses it.
  grdCodes->setCurrentCell(1, 0);
  if (found.empty())
    ui::MessageBox::show(QStringLiteral("No ICD-10 code matches the keyword."), ui::Buttons::OKOnly,
                         ui::Icon::Information, QStringLiteral("ICD-10 Code Search"));
  else
    grdCodes->setFocus();
}

void frmICDCodeSearch::cmdOk_Click() {
  const int row = grdCodes->Row();
  const QString code = row >= 1 ? grdCodes->TextMatrix(row, 0) : QString();
  // The header row, or the blank row left by an empty search, yields no code; the window stays
  // open.
  if (code.isEmpty()) {
    ui::MessageBox::show(QStringLiteral("Please choose a code from the list."), ui::Buttons::OKOnly,
                         ui::Icon::Information, QStringLiteral("ICD-10 Code Search"));
    return;
  }
  // Without a target string the window just closes.
  if (chosen_) *chosen_ = code;
  Unload();
}
