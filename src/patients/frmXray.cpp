/*
 * Lists the current patient's examinations with results for the inquiry mode held in
 * gXrayInquiryMode, and shows the interpretation of the clicked row in a read-only box. Form_Load
 * disables Print and calls LoadExaminations. LoadExaminations sizes a nine-column grid, binds the
 * recordset from GetExamResults and turns rich-text readings in column 8 into plain text. A click
 * copies the current row's column 8 into the box and enables the hidden Print button. Exit unloads
 * the form.
 */
#include "patients/frmXray.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "patients/modPatientRecord.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/RtfText.h"
#include "ui/WindowPlacement.h"

namespace {

constexpr int kPrint = 0;
constexpr int kExit = 1;
// The reading sits in the ninth column, index 8. Loading and clicking both check Cols() > 8 before
// reading it, because a result with fewer columns has no such cell.
constexpr int kInterpretationColumn = 8;

// Widths of columns 1 to 8, added to the width of the fixed column 0.
constexpr int kColumnAddends[] = {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500};

}  // namespace

frmXray::frmXray(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmXray"));
  setCaption(QStringLiteral("Xray Examination Inquiry"));

  fraList = ui::make<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("List of Examinations with Results"));
  mshflexXray = ui::make<ui::FlexGrid>(fraList, QStringLiteral("mshflexXray"));
  mshflexXray->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshflexXray->setTabKeyNavigation(false);  // Tab leaves the list; the arrows move in it
  (new QVBoxLayout(fraList))->addWidget(mshflexXray);

  fraInterp = ui::make<QGroupBox>(this, QStringLiteral("fraInterp"), QStringLiteral("INTERPRETATIONS"));
  txtXrayInterp = ui::make<QPlainTextEdit>(fraInterp, QStringLiteral("txtXrayInterp"));
  txtXrayInterp->setReadOnly(true);
  txtXrayInterp->setTabChangesFocus(true);
  (new QVBoxLayout(fraInterp))->addWidget(txtXrayInterp);

  cmdOption[kPrint] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kPrint, QStringLiteral("&Print"));
  cmdOption[kPrint]->hide();
  cmdOption[kExit] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kExit, QStringLiteral("&Exit"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOption[kPrint]);
  buttons->addWidget(cmdOption[kExit]);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraList, 3);
  layout->addWidget(fraInterp, 2);
  layout->addLayout(buttons);
  resize(900, 560);
  setDefaultButton(cmdOption[kExit]);  // the list keeps its own Enter
  setCancelButton(cmdOption[kExit]);

  ui::connectGuarded(mshflexXray, &ui::FlexGrid::Click, this, &frmXray::mshflexXray_Click);
  ui::connectGuarded(cmdOption[kExit], &QPushButton::clicked, this, [this] { cmdOption_Click(kExit); });
}

void frmXray::Form_Load() {
  ui::guarded([&] {
    // Print stays disabled until a row with a reading has been clicked.
    cmdOption[kPrint]->setEnabled(false);
    LoadExaminations();
  });
}

void frmXray::LoadExaminations() {
  mshflexXray->Clear();
  mshflexXray->setCols(9);
  mshflexXray->setRows(2);
  mshflexXray->setColWidth(0, 1);
  // Column 0 is 1 wide and each later column adds its addend to that width: column 2 becomes 1 +
  // 3000 = 3001.
  for (int c = 1; c <= 8; ++c) mshflexXray->setColWidth(c, mshflexXray->ColWidth(0) + kColumnAddends[c - 1]);
  const std::optional<db::Recordset> examinations = GetExamResults(gXrayInquiryMode, gHospNum);
  // For a mode other than XR, US or CT there is no recordset. The grid then stays cleared, with
  // the nine columns and two rows set above.
  if (!examinations) return;
  mshflexXray->bindRecordset(*examinations);
  // The radiology department stores its readings as rich text: the list
  // shows the text a reader sees, not the document's codes.
  if (mshflexXray->Cols() > kInterpretationColumn)
    for (int row = 1; row < mshflexXray->Rows(); ++row) {
      const QString reading = mshflexXray->TextMatrix(row, kInterpretationColumn);
      if (ui::isRtf(reading)) mshflexXray->setTextMatrix(row, kInterpretationColumn, ui::rtfToPlainText(reading));
    }
  ui::fitGridToColumns(*mshflexXray);  // the examinations as the procedure gives them, uncut
}

void frmXray::mshflexXray_Click() {
  // With only the header row, or without column 8, a click changes nothing. The box and Print keep
  // their state.
  if (mshflexXray->Rows() <= 1 || mshflexXray->Cols() <= kInterpretationColumn) return;
  txtXrayInterp->setPlainText(mshflexXray->TextMatrix(mshflexXray->Row(), kInterpretationColumn));
  cmdOption[kPrint]->setEnabled(true);
}

void frmXray::cmdOption_Click(int index) {
  // Only Exit is connected; any other index does nothing here.
  if (index == kExit) Unload();
}
