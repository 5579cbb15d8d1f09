#include "patients/frmSearchCurrentPatients.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/clsParameters.h"
#include "patients/frmNewBornEntry.h"
#include "patients/modNewborn.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

namespace {

const QString kHeader = QStringLiteral(
    "  |<Hospital #|<Admission #|< Patient Name                    |<Admission Date     |<Discharged Date    "
    "|<Billing Date       ");
constexpr int kOpeningWidths[] = {1, 960, 960, 3340, 2160, 2160, 2160, 1, 1};
constexpr int kListWidths[] = {1, 960, 960, 3840, 2160, 0, 0};

// Columns of STATION..sp_Get_Current_PatientList as the list shows them.
constexpr int kAdmissionColumn = 2;
constexpr int kNameColumn = 3;
constexpr int kMiddleNameColumn = 5;
constexpr int kLastNameColumn = 6;

}  // namespace

frmSearchCurrentPatients::frmSearchCurrentPatients(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmSearchCurrentPatients"));
  // The window's heading names it; its title bar says the same.
  setCaption(QStringLiteral("Search Mother"));
  setKeyPreview(true);

  Label6[0] = ui::makeElement<QLabel>(this, QStringLiteral("Label6"), 0, QStringLiteral("Search Mother"));
  QFont heading = Label6[0]->font();
  heading.setBold(true);
  heading.setPointSize(heading.pointSize() + 4);
  Label6[0]->setFont(heading);
  Label3 = ui::make<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("Enter Lastname :"));
  txtSearch[0] = ui::makeElement<QLineEdit>(this, QStringLiteral("txtSearch"), 0);
  Command1 = ui::make<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Search"));
  MSHFlexList = ui::make<ui::FlexGrid>(this, QStringLiteral("MSHFlexList"));
  MSHFlexList->setSelectionBehavior(QAbstractItemView::SelectRows);
  MSHFlexList->setTabKeyNavigation(false);  // Tab leaves the list; the arrows move in it

  auto* search = new QHBoxLayout;
  search->addWidget(Label3);
  search->addWidget(txtSearch[0], 1);
  search->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label6[0]);
  layout->addLayout(search);
  layout->addWidget(MSHFlexList, 1);
  resize(8400 / ui::kTwipsPerPixel, 420);

  connect(txtSearch[0], &QLineEdit::textChanged, this, &frmSearchCurrentPatients::LoadMotherList);
  connect(Command1, &QPushButton::clicked, this, &frmSearchCurrentPatients::Command1_Click);
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::DblClick, this, &frmSearchCurrentPatients::MSHFlexList_DblClick);
  // Enter on a patient picks her, as a double click does.
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    MSHFlexList_DblClick();
  });
}

void frmSearchCurrentPatients::Form_Load() {
  gSelectedRow = 0;
  MSHFlexList->Clear();
  LayoutList(kOpeningWidths, int(std::size(kOpeningWidths)));
  MSHFlexList->setEnabled(false);
}

// The caller sets SearchKey after the window exists, so the opening search
// waits for the showing.
void frmSearchCurrentPatients::Form_Activate() {
  if (opened_) return;
  opened_ = true;
  {
    const QSignalBlocker once(txtSearch[0]);  // the search below is the one the new text asks for
    txtSearch[0]->setText(searchKey_);
  }
  LoadMotherList();
  txtSearch[0]->setFocus();
}

void frmSearchCurrentPatients::LayoutList(const int* widths, int count) {
  MSHFlexList->setRows(2);
  MSHFlexList->setFormatString(kHeader);
  MSHFlexList->setCols(qMax(count, MSHFlexList->Cols()));
  for (int c = 0; c < count; ++c) MSHFlexList->setColWidth(c, widths[c]);
}

// Run by typing, by the search and by the opening; a search that fails is
// told and leaves the list as it was.
void frmSearchCurrentPatients::LoadMotherList() {
  ui::guarded([&] {
    gHospNum.clear();
    gIdNum.clear();
    strName_.clear();
    const db::Recordset rs = GetMotherList(txtSearch[0]->text());
    MSHFlexList->setEnabled(true);
    MSHFlexList->bindRecordset(rs);
    // The list keeps its own header and one (empty) row when nobody matches.
    const QStringList headers = kHeader.split(QLatin1Char('|'));
    for (int c = 1; c < headers.size() && c < MSHFlexList->Cols(); ++c)
      MSHFlexList->setTextMatrix(0, c, headers[c].mid(1).trimmed());
    if (MSHFlexList->Rows() < 2) MSHFlexList->setRows(2);
    for (int c = 0; c < int(std::size(kListWidths)) && c < MSHFlexList->Cols(); ++c)
      MSHFlexList->setColWidth(c, kListWidths[c]);
    ui::fitGridToColumns(*MSHFlexList);  // no name or date cut short
  });
}

void frmSearchCurrentPatients::Command1_Click() {
  gHospNum.clear();
  gIdNum.clear();
  LoadMotherList();
}

void frmSearchCurrentPatients::Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers) {
  if (control != txtSearch[0]) return;
  if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
    keyCode = 0;
    LoadMotherList();
  } else if (keyCode == Qt::Key_Down && MSHFlexList->isEnabled() && MSHFlexList->Rows() > 1) {
    // Down from the search goes on to the first patient listed.
    keyCode = 0;
    MSHFlexList->setRow(1);
    MSHFlexList->setFocus(Qt::TabFocusReason);
  }
}

void frmSearchCurrentPatients::Form_KeyPress(QWidget*, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
}

void frmSearchCurrentPatients::MSHFlexList_DblClick() {
  const int row = MSHFlexList->Row();
  const auto cell = [&](int col) {
    return row >= 1 && row < MSHFlexList->Rows() && col < MSHFlexList->Cols() ? MSHFlexList->TextMatrix(row, col)
                                                                              : QString();
  };
  strName_ = cell(kNameColumn);
  if (frmNewBornEntry* entry = ui::Forms::find<frmNewBornEntry>()) {
    entry->txtMother->setText(strName_);
    entry->txtMotherIDnum->setText(cell(kAdmissionColumn));
    if (Parameters().GetMotherName()) {
      entry->txtLName->setText(cell(kLastNameColumn));
      entry->txtMName->setText(cell(kMiddleNameColumn));
    } else {
      entry->txtLName->setText(cell(kMiddleNameColumn));
    }
  }
  Unload();
}
