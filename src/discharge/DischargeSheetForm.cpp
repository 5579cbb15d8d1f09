/*
 * The shared base of the discharge instructions and medications sheets. It builds a tab that holds
 * the station's patient list, a refresh button, a colour legend and a Close button, and it gives
 * the sheets helpers to add a header row and an entry tab. LoadInstructionList fills the grid,
 * rewrites its date columns and colours each row by whether column 4 holds a discharge time.
 * HighlightInStatusColour then keeps the selected row's highlighted text in that colour. A
 * double-click or Enter on a row calls the sheet's OpenListedPatient, which reads the row through
 * CurrentListedPatient. SelectTab raises selectingTab_ while it switches tabs, so tab handlers can
 * tell the switch from the nurse's own choice.
 */
#include "discharge/DischargeSheetForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Value.h"
#include "discharge/modDischargeQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/NoRedraw.h"
#include "ui/WindowPlacement.h"

namespace {

// Columns 1 to 6 are the procedure's first six; 4 to 6 are date-times, 7 and
// 8 are not shown.
constexpr int kListColumns = 9;
// The widths go to setColWidth. Columns 0, 6, 7 and 8 get zero width, so the admission date in
// column 6 is read by CurrentListedPatient but never shown.
constexpr int kColumnWidths[kListColumns] = {0, 1000, 1000, 3000, 2150, 2150, 0, 0, 0};
constexpr int kDischargeDate = 4;
// These columns are reformatted after binding. Each one is checked against the bound column count,
// so a recordset with fewer columns just skips the ones it lacks.
constexpr int kDateColumns[] = {4, 5, 6};
// This is the pattern FormatStoredVb writes. CurrentListedPatient parses the same cells back with
// "MM/dd/yyyy hh:mm:ss AM/PM", so the two patterns must stay in step.
constexpr auto kListDateTime = u"mm/dd/yyyy hh:mm:ss AM/PM";
// List columns the sheets read.
constexpr int kListIdNum = 1;
constexpr int kListName = 3;
constexpr int kListAdmitted = 6;

// A 14-pixel square filled with the given colour, shown before each legend label.
QLabel* legendBox(QWidget* parent, const QColor& colour) {
  auto* box = new QLabel(parent);
  box->setFixedSize(14, 14);
  box->setAutoFillBackground(true);
  QPalette p = box->palette();
  p.setColor(QPalette::Window, colour);
  box->setPalette(p);
  return box;
}

}  // namespace

const QColor DischargeSheetForm::kOddLine(255, 255, 255);
const QColor DischargeSheetForm::kEvenLine(197, 226, 254);
const QColor DischargeSheetForm::kDischarged(192, 64, 0);
const QColor DischargeSheetForm::kForDischarge(0, 128, 0);

// Only the list tab and Close are built here. A sheet later adds its header through AddHeader,
// which inserts into the QVBoxLayout made below and casts layout() back to that type.
DischargeSheetForm::DischargeSheetForm(const QString& objectName, QWidget* parent) : ui::Form(parent) {
  setObjectName(objectName);
  setCaption(QStringLiteral("Discharge Instructions and Medications Sheet"));
  tabDcr = ui::make<QTabWidget>(this, QStringLiteral("tabDcr"));
  listPage = new QWidget;
  listPage->setObjectName(QStringLiteral("tabDcr_0"));
  mshFlexDcrList = ui::make<ui::FlexGrid>(listPage, QStringLiteral("mshFlexDcrList"));
  mshFlexDcrList->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshFlexDcrList->setTabKeyNavigation(false);                                   // Tab leaves the list
  mshFlexDcrList->setStyleSheet(QStringLiteral("QTableView { outline: 0; }"));  // no focus rectangle
  cmdRefreshList = ui::make<QToolButton>(listPage, QStringLiteral("cmdRefreshList"));
  cmdRefreshList->setText(QStringLiteral("Refresh &List"));
  cmdRefreshList->setToolTip(QStringLiteral("Refresh List"));
  cmdRefreshList->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  cmdRefreshList->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  lblLegend[0] = ui::makeElement<QLabel>(listPage, QStringLiteral("lblLegend"), 0, QStringLiteral("For Discharge"));
  lblLegend[1] =
      ui::makeElement<QLabel>(listPage, QStringLiteral("lblLegend"), 1, QStringLiteral("Discharged Patient(s)"));
  auto* legend = new QHBoxLayout;
  legend->addWidget(cmdRefreshList);
  legend->addStretch();
  legend->addWidget(new QLabel(QStringLiteral("LEGEND:"), listPage));
  legend->addWidget(legendBox(listPage, kForDischarge));
  legend->addWidget(lblLegend[0]);
  legend->addWidget(legendBox(listPage, kDischarged));
  legend->addWidget(lblLegend[1]);
  auto* page = new QVBoxLayout(listPage);
  page->addWidget(mshFlexDcrList, 1);
  page->addLayout(legend);
  tabDcr->addTab(listPage, QStringLiteral("List of Patients for Discharge or Discharged &Today"));
  cmdClose = MakeCloseButton(this);
  setCancelButton(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabDcr, 1);
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  resize(900, 560);

  // The row highlight: column 1 current, the highlighted row written in
  // its status colour.
  ui::connectGuarded(mshFlexDcrList, &ui::FlexGrid::EnterCell, this, [this] {
    ui::FlexGrid& grid = *mshFlexDcrList;
    // This keeps the current cell on column 1. setCol fires EnterCell again, and that second call
    // reaches the highlight. The Cols() > 1 test stops a grid without a column 1 from calling
    // setCol forever.
    if (grid.Col() != 1 && grid.Cols() > 1) {
      grid.setCol(1);
      return;  // entered again on column 1
    }
    HighlightInStatusColour();
  });
  ui::connectGuarded(mshFlexDcrList, &ui::FlexGrid::DblClick, this, [this] { OpenListedPatient(); });
  // Enter on a listed patient opens it, as the double-click does.
  ui::connectGuarded(mshFlexDcrList, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, Qt::KeyboardModifiers) {
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
    // Zeroing the key code consumes Enter, so the grid does not also act on it.
    keyCode = 0;
    OpenListedPatient();
  });
}

bool DischargeSheetForm::CurrentListedPatient(ListedPatient& patient) const {
  const ui::FlexGrid& grid = *mshFlexDcrList;
  const int row = grid.Row();
  // A disabled grid is the empty list that LoadInstructionList left as one blank line. Row 0 is
  // the header, so only rows from 1 up are patients.
  if (!grid.isEnabled() || row < 1 || row >= grid.Rows()) return false;
  patient.idNum = grid.TextMatrix(row, kListIdNum);
  patient.name = grid.TextMatrix(row, kListName).trimmed();
  patient.admitted = ParseVb(grid.TextMatrix(row, kListAdmitted), u"MM/dd/yyyy hh:mm:ss AM/PM");
  // For a patient still waiting for discharge, column 4 is blank.
  patient.discharged = ParseVb(grid.TextMatrix(row, kDischargeDate), u"MM/dd/yyyy hh:mm:ss AM/PM");
  return true;
}

void DischargeSheetForm::SelectTab(int index) {
  // The flag stays true only while setCurrentIndex runs. Handlers that run synchronously inside
  // that call see it set.
  selectingTab_ = true;
  tabDcr->setCurrentIndex(index);
  selectingTab_ = false;
}

void DischargeSheetForm::MakeHeaderParts(QLabel* title, const QString& closeName, const QString& closeTip) {
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  imgPatient = ui::make<QLabel>(this, QStringLiteral("imgPatient"));
  imgPatient->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(24, 24));
  lblPatient = ui::make<QLabel>(this, QStringLiteral("lblPatient"));
  lblPatient->setFont(bold);
  imgLegend = ui::make<QToolButton>(this, closeName);
  imgLegend->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  imgLegend->setToolTip(closeTip);
  imgLegend->setFocusPolicy(Qt::NoFocus);
}

void DischargeSheetForm::AddHeader(QWidget* title, QLabel* picture, QLabel* name, QToolButton* close) {
  auto* header = new QHBoxLayout;
  header->addWidget(title);
  header->addWidget(picture);
  header->addWidget(name, 1);
  header->addWidget(close);
  // Inserting at index 0 puts the header above the tab widget and the Close button.
  static_cast<QVBoxLayout*>(layout())->insertLayout(0, header);
}

void DischargeSheetForm::AddEntryTab(QWidget* entry, QWidget* information, QLayout* texts, QLayout* buttons) {
  auto* columns = new QHBoxLayout;
  columns->addWidget(information);
  columns->addLayout(texts, 1);
  auto* entryLayout = new QVBoxLayout(entry);
  entryLayout->addLayout(columns, 1);
  entryLayout->addLayout(buttons);
  // The tab is added after the list tab, so the entry tab is index 1 unless the sheet lays out its
  // own tabs.
  tabDcr->addTab(entry, QStringLiteral("Discharge Instructions && Medications Sheet &Entry"));
}

QLineEdit* DischargeSheetForm::ReadOnlyLine(QWidget* parent, const char* name) {
  auto* box = ui::make<QLineEdit>(parent, QString::fromLatin1(name));
  box->setReadOnly(true);
  return box;
}

void DischargeSheetForm::ShowDateAndTime(QLineEdit* date, QLineEdit* time, const QDateTime& when) {
  date->setText(FormatVb(when, u"MM/DD/YYYY"));
  time->setText(FormatVb(when, u"hh:mm:ss AM/PM"));
}

void DischargeSheetForm::HighlightInStatusColour() {
  ui::FlexGrid& grid = *mshFlexDcrList;
  // The check guards against a current cell on the header, on column 0 or past the grid's end, as
  // after a reload.
  if (grid.Row() < 1 || grid.Row() >= grid.Rows() || grid.Col() < 1 || grid.Col() >= grid.Cols()) return;
  const QColor fore = grid.CellForeColor(grid.Row(), grid.Col());
  // Only cells coloured by LoadInstructionList change the highlight; any other cell leaves the
  // palette as it was last set.
  if (fore != kDischarged && fore != kForDischarge) return;
  QPalette p = grid.palette();
  p.setColor(QPalette::HighlightedText, fore);
  grid.setPalette(p);
}

void DischargeSheetForm::Form_Load() {
  ui::guarded([this] {
    // When the window is opened for one chosen patient, the list is not loaded here.
    if (!gOpenDischargeSheetForPatient) LoadInstructionList();
  });
}

void DischargeSheetForm::LoadInstructionList() {
  ui::FlexGrid& grid = *mshFlexDcrList;
  const ui::NoRedraw noRedraw(&grid);
  grid.Clear();
  // Two rows means that an empty result leaves the header plus one blank line.
  grid.setRows(2);
  grid.setCols(kListColumns);
  const db::Recordset rs = GetPatientsForDischargeSheet(gStationID.trimmed());
  if (rs.empty()) {
    grid.setEnabled(false);
  } else {
    grid.bindRecordset(rs);
    // After bindRecordset the column count may differ from kListColumns. Using the smaller count
    // keeps every loop inside both the grid and kColumnWidths.
    const int cols = std::min(grid.Cols(), kListColumns);
    for (int row = 1; row < grid.Rows(); ++row) {
      for (int col : kDateColumns)
        if (col < cols) grid.setTextMatrix(row, col, FormatStoredVb(grid.TextMatrix(row, col), kListDateTime));
      // Row 1 is white, row 2 light blue, row 3 white again, and so on.
      const QColor& back = row % 2 == 1 ? kOddLine : kEvenLine;
      // The test runs after the dates are reformatted. A blank discharge cell marks a patient
      // still for discharge (green); any text marks one already discharged (orange).
      const QColor& fore = grid.TextMatrix(row, kDischargeDate).trimmed().isEmpty() ? kForDischarge : kDischarged;
      for (int col = 1; col < cols; ++col) {
        grid.setCellBackColor(row, col, back);
        grid.setCellForeColor(row, col, fore);
      }
    }
    grid.setEnabled(true);
  }
  // The widths are applied after binding, so the bound columns get them.
  for (int col = 0; col < kListColumns && col < grid.Cols(); ++col) grid.setColWidth(col, kColumnWidths[col]);
  ui::fitGridToColumns(grid);
  HighlightInStatusColour();
  // The nurse picks from the list with the arrows and Enter at once.
  if (grid.isEnabled()) grid.setFocus();
}
