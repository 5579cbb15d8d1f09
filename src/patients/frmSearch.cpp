/*
 * The patient list: a left panel with the search mode (station or all patients), three search
 * boxes of which only one is used at a time, a colour legend, a row counter and three chart links,
 * beside a grid of admissions. LoadPatientList fetches rows through GetNurPatientList, binds them,
 * restores the headings and colours each row by billing and cash-basis state. Moving to a row
 * (EnterCell) writes its numbers into the shared globals gHospNum, gIdNum, gPatientRow and
 * gSelectedRow; a click also validates patient and admission through gPatientSearch, fills the
 * admission globals and sets the main menus; double-click, Enter and the links open the chart
 * after the room-transfer check. An AdmissionMoves signal reloads the list without taking the
 * focus, and inside an MDI area the window sizes itself to its columns and follows the area's
 * resizes.
 */
#include "patients/frmSearch.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "components/KeyPress.h"
#include "components/clsPatientSearch.h"
#include "core/AdmissionMoves.h"
#include "core/ChartWindow.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/MainMenu.h"
#include "core/clsParameters.h"
#include "core/modMouseWheel.h"
#include "core/modShared.h"
#include "db/Error.h"
#include "patients/modPatientStatus.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/NoRedraw.h"
#include "ui/WindowPlacement.h"

// Foreground of billed rows; also used for the legend swatch and accepted by EnterCell as a
// highlight colour.
const QColor frmSearch::kBilledColor = QColor(0, 0, 255);
const QColor frmSearch::kCashBasisColor = QColor(255, 0, 0);
// Background of even data rows; odd rows are white.
const QColor frmSearch::kEvenRowColor = QColor(197, 226, 254);

namespace {

// "<" makes a column left-aligned; columns 7 and 8 carry the cash-basis
// flag and note and are never seen (hidden, so that widening the columns to
// their texts never shows them).
const QString kListFormat = QStringLiteral(
    "  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     |<Discharged Date    "
    "|<Billing Date       |||<Room ID   |Birthdate      ");
// Widths per column in the order of kListFormat's fields: column 0 is 1 wide, and the two
// cash-basis columns are 0.
const int kColumnTwips[frmSearch::kColumns] = {1, 960, 960, 3840, 2160, 2160, 2160, 0, 0, 960, 2160};

// The main window's menus, found by name so that the list works with or
// without it (tests, or a list shown before the main window is up).
// The numeric value of a cell as the old grid code read it: a number, or 0.
double numericValue(const QString& text) {
  // For example " 1 " gives 1; "Y" or an empty cell gives 0.
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? v : 0;
}

// Painting off for a batch of cell changes.
using ui::NoRedraw;

// Every tab of the chart loads afresh; the shortcut links leave the
// operating-room schedule and the neurology results as they were.
void setReloadFlags(bool fromLink = false) {
  // All ten flags are set on every call, whatever fromLink is.
  for (bool* flag : {&gReloadXray, &gReloadUltrasound, &gReloadCT, &gReloadVitalSigns, &gReloadClinicalHistory,
                     &gReloadLaboratory, &gReloadHeartStation, &gReloadPT, &gReloadNuclear, &gReloadPulmonary})
    *flag = true;
  // The links pass true, so only a double-click also reloads the schedule and neurology tabs.
  if (fromLink) return;
  gReloadORSchedule = true;
  gReloadNeuro = true;
}

clsPatientSearch& patientSearch() {
  // Throws db::Error instead of dereferencing a null gPatientSearch; callers run under guarded
  // code.
  if (!gPatientSearch) throw db::Error(QStringLiteral("The patient search component is not available."));
  return *gPatientSearch;
}

}  // namespace

frmSearch::frmSearch(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmSearch"));
  setCaption(QStringLiteral("Patient List"));
  setKeyPreview(true);

  optSearchType[kStationPatients] = ui::makeElement<QRadioButton>(this, QStringLiteral("optSearchType"),
                                                                  kStationPatients, QStringLiteral("TAVO Patients"));
  optSearchType[kAllPatients] = ui::makeElement<QRadioButton>(this, QStringLiteral("optSearchType"), kAllPatients,
                                                              QStringLiteral("All Patients"));
  // Station mode is the default, so the first load sends mode "C".
  optSearchType[kStationPatients]->setChecked(true);

  const char* const prompts[] = {"Enter Lastname :", "Enter Hospital Number :", "Enter Admission Number :"};
  auto* category = new QGroupBox(QStringLiteral("Search Category"));
  auto* categoryLayout = new QVBoxLayout(category);
  // Each box's index matches its prompt; the event filter turns the box's focus-in into
  // txtSearch_GotFocus.
  for (int i = 0; i < int(txtSearch.size()); ++i) {
    txtSearch[i] = ui::makeElement<QLineEdit>(this, QStringLiteral("txtSearch"), i);
    txtSearch[i]->installEventFilter(this);
    categoryLayout->addWidget(new QLabel(QString::fromLatin1(prompts[i])));
    categoryLayout->addWidget(txtSearch[i]);
  }
  Command1 = ui::make<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Search"));
  Command2 = ui::make<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("&Refresh"));
  // Stays disabled until the box just changed has text (txtSearch_Change).
  Command1->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  categoryLayout->addLayout(buttons);

  MSHFlexList = ui::make<ui::FlexGrid>(this, QStringLiteral("MSHFlexList"));
  MSHFlexList->setSelectionBehavior(QAbstractItemView::SelectRows);
  MSHFlexList->setTabKeyNavigation(false);  // Tab leaves the list; the arrows move in it
  MSHFlexList->setStyleSheet(QStringLiteral("QTableView { outline: 0; }"));  // no focus rectangle
  // On the viewport, where the mouse presses arrive, so the filter can take right-clicks.
  MSHFlexList->viewport()->installEventFilter(this);

  lblLegend[0] = ui::makeElement<QLabel>(this, QStringLiteral("lblLegend"), 0, QStringLiteral("LEGEND:"));
  lblLegend[1] = ui::makeElement<QLabel>(this, QStringLiteral("lblLegend"), 1);
  lblLegend[1]->setWordWrap(true);
  // Holds the cash-basis note of the current row in red; hidden until EnterCell finds a cash-basis
  // row.
  lblLegend[1]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
  lblRecNum = ui::make<QLabel>(this, QStringLiteral("lblRecNum"));

  const char* const links[] = {"Send Requests / Post charges", "View Clinical Results", "Clinical Summary"};
  for (int i = 0; i < int(lblProcedures.size()); ++i) {
    lblProcedures[i] =
        ui::makeElement<QPushButton>(this, QStringLiteral("lblProcedures"), i, QString::fromLatin1(links[i]));
    lblProcedures[i]->setFlat(true);
    lblProcedures[i]->setCursor(Qt::PointingHandCursor);
    lblProcedures[i]->setStyleSheet(QStringLiteral("text-align: left; color: rgb(0, 0, 255);"));
    // The filter turns mouse entry into lblProcedures_MouseMove, which underlines the hovered
    // link.
    lblProcedures[i]->installEventFilter(this);
  }

  // Left panel: title, mode, search boxes, legend, counter and links; the
  // grid takes the rest of the window.
  auto* searchType = new QGroupBox(QStringLiteral("Search Type"));
  auto* typeLayout = new QVBoxLayout(searchType);
  typeLayout->addWidget(optSearchType[kStationPatients]);
  typeLayout->addWidget(optSearchType[kAllPatients]);

  // Builds a 14×14 square of the colour and a caption in the same colour, as one row of the
  // legend.
  const auto swatch = [](const QColor& color, const QString& text) {
    auto* row = new QHBoxLayout;
    auto* box = new QLabel;
    box->setFixedSize(14, 14);
    box->setStyleSheet(QStringLiteral("background: %1;").arg(color.name()));
    auto* caption = new QLabel(text);
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    row->addWidget(box);
    row->addWidget(caption, 1);
    return row;
  };
  auto* legend = new QVBoxLayout;
  legend->addWidget(lblLegend[0]);
  legend->addLayout(swatch(kBilledColor, QStringLiteral("Billed Patient")));
  legend->addLayout(swatch(kCashBasisColor, QStringLiteral("Cash Basis Patient")));
  legend->addWidget(lblLegend[1]);
  auto* counter = new QHBoxLayout;
  counter->addWidget(new QLabel(QStringLiteral("Rec. No.")));
  counter->addWidget(lblRecNum, 1);

  auto* procedures = new QGroupBox(QStringLiteral("Clinical Procedures"));
  auto* procedureLayout = new QVBoxLayout(procedures);
  for (QPushButton* link : lblProcedures) procedureLayout->addWidget(link);

  auto* title = new QLabel(QStringLiteral("Patient Searching"));
  QFont titleFont = title->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
  title->setFont(titleFont);

  auto* panel = new QVBoxLayout;
  panel->addWidget(title);
  panel->addWidget(searchType);
  panel->addWidget(category);
  panel->addLayout(legend);
  panel->addLayout(counter);
  panel->addWidget(procedures);
  panel->addStretch();
  auto* panelWidget = new QWidget;
  panelWidget->setLayout(panel);
  // A fixed panel width leaves all the extra width to the grid, which sizeHint relies on.
  panelWidget->setFixedWidth(250);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(panelWidget);
  layout->addWidget(MSHFlexList, 1);
  resize(1100, 600);

  for (int i = 0; i < int(optSearchType.size()); ++i)
    ui::connectGuarded(optSearchType[i], &QRadioButton::clicked, this, [this, i] { optSearchType_Click(i); });
  for (int i = 0; i < int(txtSearch.size()); ++i)
    connect(txtSearch[i], &QLineEdit::textChanged, this, [this, i] { txtSearch_Change(i); });
  for (int i = 0; i < int(lblProcedures.size()); ++i)
    ui::connectGuarded(lblProcedures[i], &QPushButton::clicked, this, [this, i] { lblProcedures_Click(i); });
  ui::connectGuarded(Command1, &QPushButton::clicked, this, &frmSearch::Command1_Click);
  ui::connectGuarded(Command2, &QPushButton::clicked, this, &frmSearch::Command2_Click);
  connect(MSHFlexList, &ui::FlexGrid::EnterCell, this, &frmSearch::MSHFlexList_EnterCell);
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::Click, this, &frmSearch::MSHFlexList_Click);
  ui::connectGuarded(MSHFlexList, &ui::FlexGrid::DblClick, this, &frmSearch::MSHFlexList_DblClick);
  connect(MSHFlexList, &ui::FlexGrid::KeyPress, this, &frmSearch::MSHFlexList_KeyPress);
  // Not guarded here; AdmissionMoved runs its own body under guarded code.
  connect(&AdmissionMoves::notifier(), &AdmissionMoves::moved, this, &frmSearch::AdmissionMoved);
  // Hooks the wheel; MouseWheel scrolls the grid under the pointer, and MousewheelUnload unhooks
  // it.
  MouseWheelSetup();
}

// ---- size ---------------------------------------------------------------------

QSize frmSearch::sizeHint() const {
  // Hidden columns, such as the two cash-basis ones, are left out of the width.
  int columns = 0;
  for (int c = 0; c < MSHFlexList->columnCount(); ++c)
    if (!MSHFlexList->isColumnHidden(c)) columns += MSHFlexList->columnWidth(c);
  // Adds the frame on both sides and one vertical scroll bar's width.
  const int grid = columns + 2 * MSHFlexList->frameWidth() +
                   MSHFlexList->QWidget::style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, MSHFlexList);
  const QSize laidOut = ui::Form::sizeHint();
  // Swaps the grid's own hint for its column width. For example a 900-wide layout with a 400-wide
  // grid hint and 1200 of columns asks for 1700 plus frame and scroll bar; the height is at least
  // 600.
  const QSize wanted(laidOut.width() - MSHFlexList->sizeHint().width() + grid, qMax(laidOut.height(), 600));
  // Without an MDI area the limit is the largest client size ui::largestClientSize gives for this
  // window.
  QSize room = ui::largestClientSize(this);  // a window of its own
  if (const QMdiArea* area = ui::Forms::mdiArea()) {
    // Less the frame and title of the window inside the area: its own once
    // it has them, else as the style draws them.
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    QSize frame(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
    // Once the sub-window is shown, its real frame replaces the style's estimate.
    if (const QMdiSubWindow* sub = subWindow(); sub && sub->isVisible()) frame = sub->size() - size();
    room = area->viewport()->size() - frame;
  }
  // The minimum size wins over the room, so a window can still exceed a very small area.
  return wanted.boundedTo(room).expandedTo(minimumSizeHint());
}

// Inside the main window the list follows its area: shown whole when the
// area shrinks, widened again to its columns when the area grows, unless
// the nurse has maximised or minimised it.
void frmSearch::FitToArea() {
  QMdiSubWindow* sub = subWindow();
  QMdiArea* area = sub ? sub->mdiArea() : nullptr;
  // A maximised or minimised window keeps the geometry the nurse gave it.
  if (!area || sub->isMaximized() || sub->isMinimized()) return;
  const QSize frame = sub->size() - size();  // its title bar and borders
  // Keeps the top-left corner and takes the size from sizeHint.
  QRect placed(sub->pos(), sizeHint() + frame);
  const QRect room = area->viewport()->rect();
  // Right and bottom are pulled in first and left and top after, so when the window is larger than
  // the room its top-left stays visible.
  if (placed.right() > room.right()) placed.moveRight(room.right());
  if (placed.bottom() > room.bottom()) placed.moveBottom(room.bottom());
  if (placed.left() < room.left()) placed.moveLeft(room.left());
  if (placed.top() < room.top()) placed.moveTop(room.top());
  sub->setGeometry(placed);
}

void frmSearch::Form_Activate() {
  QMdiSubWindow* sub = subWindow();
  // Activation can happen many times; watchingArea_ installs the viewport filter only once.
  if (!sub || !sub->mdiArea() || watchingArea_) return;
  watchingArea_ = true;
  sub->mdiArea()->viewport()->installEventFilter(this);
}

// ---- load and search ------------------------------------------------------

void frmSearch::Form_Load() {
  ui::guarded([this] { LoadWindow(); });
}

void frmSearch::LoadWindow() {
  // Zero until Search sets it to 1 after the list is loaded.
  gSelectedRow = 0;
  lblLegend[1]->hide();
  // The links stay disabled until a row is clicked.
  for (QPushButton* link : lblProcedures) link->setEnabled(false);
  MSHFlexList->Clear();
  MSHFlexList->setEnabled(false);
  Search();
}

void frmSearch::Search() {
  // Cleared before the load; EnterCell on row 1 may set them again while the list loads.
  gHospNum.clear();
  gIdNum.clear();
  LoadPatientList();
  gSelectedRow = 1;
  // The menus stay off until a row is clicked.
  SetMenuEnabled("mnuInquiry", false);
  SetMenuEnabled("mnuRS", false);
}

QString frmSearch::ModeLetter() const {
  // "C" for station patients, "A" for all; the first argument of GetNurPatientList.
  return optSearchType[kStationPatients]->isChecked() ? QStringLiteral("C") : QStringLiteral("A");
}

void frmSearch::SetListLayout() {
  MSHFlexList->setFormatString(kListFormat);
  MSHFlexList->setCols(kColumns);
  for (int c = 0; c < kColumns; ++c) MSHFlexList->setColWidth(c, kColumnTwips[c]);
}

// Binding puts the field names into the header row; the list shows its own
// headings there.
void frmSearch::SetListHeadings() {
  // The format splits into 11 fields; "< Patient Name     " becomes "Patient Name" and column 0's
  // blanks become an empty heading. The widths are set again after the bind.
  const QStringList columns = kListFormat.split(QLatin1Char('|'));
  for (int c = 0; c < kColumns && c < columns.size(); ++c) {
    QString heading = columns[c];
    if (heading.startsWith(QLatin1Char('<'))) heading.remove(0, 1);
    MSHFlexList->setTextMatrix(0, c, heading.trimmed());
    MSHFlexList->setColWidth(c, kColumnTwips[c]);
  }
}

void frmSearch::LoadPatientList() {
  gHospNum.clear();
  gIdNum.clear();
  lblRecNum->clear();
  MSHFlexList->setEnabled(true);
  {
    NoRedraw noRedraw(MSHFlexList);
    MSHFlexList->Clear();
    // One heading row and one empty data row.
    MSHFlexList->setRows(2);
    SetListLayout();

    // Set on every load, before the query.
    gPatientType = QStringLiteral("I");
    // The search texts go as typed; the procedure compares them as the
    // server does.
    const db::Recordset rs = GetNurPatientList(ModeLetter(), txtSearch[kLastName]->text(),
                                               txtSearch[kHospitalNumber]->text(), txtSearch[kAdmissionNumber]->text());
    if (!rs.empty()) {
      MSHFlexList->bindRecordset(rs, true);
      SetListHeadings();
      if (MSHFlexList->Rows() < 2) MSHFlexList->setRows(2);
      // A single record with a blank hospital number counts as no patient: the grid is cut back to
      // one empty row and disabled.
      if (rs.RecordCount() > 1 || !MSHFlexList->TextMatrix(1, kHospNumCol).trimmed().isEmpty()) {
        MSHFlexList->setEnabled(true);
        ColorPatientGrid();
        MSHFlexList->setRow(1);
        if (MSHFlexList->isVisible()) {
          // During a quiet reload the focus stays in the nurse's other window.
          if (!quietReload_) MSHFlexList->setFocus();
          // Called directly so the globals, legend and counter follow row 1; a hidden grid skips
          // it.
          MSHFlexList_EnterCell();
        }
      } else {
        MSHFlexList->setRows(2);
        MSHFlexList->setEnabled(false);
      }
    }
    // No number, name or date cut short; the grid scrolls when the window
    // is narrower than its columns.
    MSHFlexList->fitColumns();
  }
  // Hides the main window's progress display when there is a main window.
  if (MainMenu* main = TheMainMenu()) main->HideProgress();
}

void frmSearch::ColorPatientGrid() {
  NoRedraw noRedraw(MSHFlexList);
  const QColor windowText = MSHFlexList->palette().color(QPalette::Text);
  const QColor white(255, 255, 255);
  const int rows = MSHFlexList->Rows(), cols = MSHFlexList->Cols();
  {
    // One repaint for the whole grid, not one change notice per cell.
    QSignalBlocker quiet(MSHFlexList->model());
    // Row 0 is the heading. A billed row wins over cash basis: its cash flag is overwritten with
    // "0", so EnterCell shows no cash note for it.
    for (int r = 1; r < rows; ++r) {
      QColor fore = windowText;
      if (!MSHFlexList->TextMatrix(r, kBilledCol).trimmed().isEmpty()) {
        // A billed account is no longer on cash basis.
        fore = kBilledColor;
        MSHFlexList->setTextMatrix(r, kCashBasisCol, QStringLiteral("0"));
      } else if (numericValue(MSHFlexList->TextMatrix(r, kCashBasisCol)) == 1) {
        fore = kCashBasisColor;
      }
      // Columns 1 on: the bound list's plain cells.
      MSHFlexList->setRowColors(r, fore, r % 2 == 1 ? white : kEvenRowColor);
    }
  }
  // The blocker held back every change notice, so this one dataChanged over rows 1 to the last
  // repaints all cells; with only a heading row there is nothing to send.
  if (rows > 1 && cols > 1)
    emit MSHFlexList->model()->dataChanged(MSHFlexList->model()->index(1, 0),
                                           MSHFlexList->model()->index(rows - 1, cols - 1));
}

void frmSearch::Command1_Click() {
  Search();
}

void frmSearch::Command2_Click() {
  // Refresh runs the same search as Search.
  Command1_Click();
}

// Both options do the same; the checked one decides the mode letter.
void frmSearch::optSearchType_Click(int /*index*/) {
  gHospNum.clear();
  gIdNum.clear();
  lblRecNum->clear();
  LoadWindow();
  txtSearch[kLastName]->setFocus();
  // An arrow key that chose the mode puts the focus on the option once
  // this click is over; the box takes it back then.
  QTimer::singleShot(0, txtSearch[kLastName], [box = txtSearch[kLastName]] { box->setFocus(); });
}

// ---- search boxes -----------------------------------------------------------

// Only one criterion at a time: entering a box empties the other two.
void frmSearch::txtSearch_GotFocus(int index) {
  for (int i = 0; i < int(txtSearch.size()); ++i)
    if (i != index) txtSearch[i]->clear();
}

void frmSearch::txtSearch_Change(int index) {
  // Tracks only the box that changed. Entering the hospital-number box while the last name holds
  // text clears the last name, which disables Search until a digit is typed.
  Command1->setEnabled(!txtSearch[index]->text().isEmpty());
}

void frmSearch::Form_KeyPress(QWidget* control, int& keyAscii) {
  ui::swallowApostrophe(keyAscii);
  if (keyAscii == 0) return;
  // A control that is not one of the boxes gives the array's size and is left alone.
  const int box = static_cast<int>(std::find(txtSearch.begin(), txtSearch.end(), control) - txtSearch.begin());
  if (box >= int(txtSearch.size())) return;
  if (keyAscii == 13) {
    // Zeroed so the box never receives the Enter.
    keyAscii = 0;
    ui::guarded([this] { Command1_Click(); });  // even while "&Search" is disabled
    return;
  }
  if (box == kLastName) {
    // The key filter is stateless; the list works before start-up made one.
    const KeyPress keys = gKeyPress ? *gKeyPress : KeyPress();
    // In the last-name box digits are dropped and other keys uppercased.
    keyAscii = keys.IsNumber(keyAscii) ? 0 : keys.AllUppers(keyAscii);
  }
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
  // Returns false so the area still handles its own resize.
  if (event->type() == QEvent::Resize && subWindow() && subWindow()->mdiArea() &&
      watched == subWindow()->mdiArea()->viewport()) {
    FitToArea();
    return false;
  }
  if (event->type() == QEvent::FocusIn) {
    for (int i = 0; i < int(txtSearch.size()); ++i)
      if (watched == txtSearch[i]) txtSearch_GotFocus(i);
  } else if (event->type() == QEvent::Enter) {
    for (int i = 0; i < int(lblProcedures.size()); ++i)
      if (watched == lblProcedures[i]) lblProcedures_MouseMove(i);
  } else if (event->type() == QEvent::MouseButtonPress && watched == MSHFlexList->viewport()) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      ui::guarded([this] { MSHFlexList_RightButton(); });
      // Taking the press keeps the grid from moving its current row, so the menu acts on the row
      // already chosen.
      return true;
    }
  }
  return ui::Form::eventFilter(watched, event);
}

// ---- the grid -----------------------------------------------------------------

void frmSearch::MSHFlexList_EnterCell() {
  // Each step on its own: one that fails leaves the others to run.
  const auto step = [](auto&& work) {
    // Each step catches its own exceptions, so one that throws does not stop the later steps.
    try {
      work();
    } catch (const std::exception& e) {
      ui::logErrorLine(e);
    } catch (...) {
      ui::logErrorLine(QStringLiteral("Unknown error"));
    }
  };
  const int row = MSHFlexList->Row();
  step([&] {
    gHospNum = MSHFlexList->TextMatrix(row, kHospNumCol);
    gIdNum = MSHFlexList->TextMatrix(row, kIdNumCol);
    // Both globals get the row, narrowed to qint16.
    gPatientRow = gSelectedRow = static_cast<qint16>(row);
  });
  step([&] {
    if (MSHFlexList->Col() != kHospNumCol) {
      // Signals are blocked so this column change raises no EnterCell of its own.
      const QSignalBlocker quiet(MSHFlexList);
      MSHFlexList->setCol(kHospNumCol);
    }
    const QColor fore = MSHFlexList->CellForeColor(row, kHospNumCol);
    // The selected row's text keeps its billed, cash-basis or plain colour instead of the
    // palette's highlight colour.
    if (fore == MSHFlexList->palette().color(QPalette::Text) || fore == kCashBasisColor || fore == kBilledColor) {
      QPalette p = MSHFlexList->palette();
      p.setColor(QPalette::HighlightedText, fore);
      MSHFlexList->setPalette(p);
    }
  });
  step([&] {
    lblLegend[1]->clear();
    if (numericValue(MSHFlexList->TextMatrix(row, kCashBasisCol)) == 1) {
      // The trimmed note loses its last character; "CASH ONLY." shows as "CASH ONLY".
      lblLegend[1]->setText(MSHFlexList->TextMatrix(row, kCashNoteCol).trimmed().chopped(1));
      lblLegend[1]->show();
    } else {
      lblLegend[1]->hide();
    }
  });
  step([&] {
    // With 10 data rows (Rows() is 11), row 3 reads "3  out of  10".
    lblRecNum->setText(QString::number(row) + QStringLiteral("  out of  ") + QString::number(MSHFlexList->Rows() - 1));
  });
}

void frmSearch::MSHFlexList_Click() {
  // Enabled before any lookup, so they stay enabled even when the admission is not found.
  for (QPushButton* link : lblProcedures) link->setEnabled(true);
  gHospNum.clear();
  gIdNum.clear();
  const int row = MSHFlexList->Row();
  gHospNum = MSHFlexList->TextMatrix(row, kHospNumCol);
  gIdNum = MSHFlexList->TextMatrix(row, kIdNumCol);
  gPatientRow = gSelectedRow = static_cast<qint16>(row);

  clsPatientSearch& search = patientSearch();
  // An unknown patient leaves gPatientName and gCompleteAddress as they were.
  if (search.ValidatePatient(gHospNum.trimmed())) {
    const clsPatient& patient = search.PatientMaster();
    gPatientName = patient.Lastname.trimmed() + QStringLiteral(", ") + patient.FirstName.trimmed() + QLatin1Char(' ') +
                   patient.MiddleName.trimmed();
    gCompleteAddress = patient.Address.CompleteAddress;
  }
  // An admission that is not found leaves the admission globals and menus unchanged.
  if (!search.ValidateAdmission(gIdNum)) {
    ui::MessageBox::information(QStringLiteral("No records found."));
    return;
  }
  TakeAdmission(search.Admission());

  // Mothers are found in "All Patients"; only they can have a newborn added.
  const bool allPatients = optSearchType[kAllPatients]->isChecked();
  // Shown only in "All Patients" mode for a patient whose SEX is "F", case-insensitive.
  SetMenuVisible("mnuNewBorn", allPatients && GetPatientMasterField(gHospNum, QStringLiteral("SEX"))
                                                      .trimmed()
                                                      .compare(QLatin1String("F"), Qt::CaseInsensitive) == 0);
  SetMenuEnabled("mnuInquiry", true);
  // Only while the parameter is on, a pending room transfer turns Inquiry off again.
  if (Parameters().DisableRoomTransferNotice() && HasPendingRoomTransfer(MSHFlexList->TextMatrix(row, kIdNumCol)))
    SetMenuEnabled("mnuInquiry", false);
  for (const char* menu : {"mnuRS", "mnuInfo", "mnuLedger", "mnuCrib"}) SetMenuEnabled(menu, true);
  SetMenuEnabled("mnuMaintained", HasMaintainedRoom(gIdNum));
}

void frmSearch::TakeAdmission(const clsAdmission& admission) {
  gRoomClassID = admission.Room().RoomClassID;
  gRoomID = admission.Room().RoomID;
  gRoomRate = QString::number(admission.Room().RoomRate);
  gAdmissionDate = FormatDateTime(admission.AdmissionDate());
  // An invalid discharge date gives an empty string.
  gDischargeDate = admission.DischargeDate().isValid() ? FormatDateTime(admission.DischargeDate()) : QString();
  const QString account = admission.Account().AccountNumber.trimmed();
  // A blank account falls back to the hospital number; when the account equals the hospital
  // number, the company is "PERSONAL" (account "12345" for hospital number "12345").
  gAccountNumber = account.isEmpty() ? gHospNum.trimmed() : account;
  gAccountCompany = gAccountNumber.compare(gHospNum.trimmed(), Qt::CaseInsensitive) == 0 ? QStringLiteral("PERSONAL")
                                                                                         : admission.Account().Company;
}

int frmSearch::RowOf(const QString& idNum) const {
  // Zero means not listed; the loop starts at 1, so the heading row never matches.
  if (idNum.trimmed().isEmpty()) return 0;
  for (int row = 1; row < MSHFlexList->Rows(); ++row)
    if (MSHFlexList->TextMatrix(row, kIdNumCol).trimmed().compare(idNum.trimmed(), Qt::CaseInsensitive) == 0)
      return row;
  return 0;
}

// The nurse is in another window (the chart, the discharge window): the
// list changes behind it without taking the focus. When the chosen patient
// is no longer listed, the list is left as a search leaves it.
void frmSearch::AdmissionMoved(const QString& idNum) {
  ui::guarded([&] {
    // Read before the reload, which clears gIdNum.
    const QString chosen = gIdNum.trimmed();
    {
      // quietReload_ returns to its old value when the scope ends, even on an exception.
      const QScopedValueRollback quiet(quietReload_, true);
      LoadPatientList();
    }
    const int row = RowOf(chosen);
    if (row == 0) {
      gSelectedRow = 1;
      SetMenuEnabled("mnuInquiry", false);
      SetMenuEnabled("mnuRS", false);
      return;
    }
    MSHFlexList->setRow(row);
    MSHFlexList_EnterCell();
    // The admission globals and the Maintained menu are refreshed only when the moved admission is
    // the chosen one.
    if (chosen.compare(idNum, Qt::CaseInsensitive) != 0) return;
    clsPatientSearch& search = patientSearch();
    if (!search.ValidateAdmission(gIdNum)) return;
    TakeAdmission(search.Admission());
    SetMenuEnabled("mnuMaintained", HasMaintainedRoom(gIdNum));
  });
}

bool frmSearch::PassesRoomTransferCheck() {
  // With the parameter off every patient passes.
  if (!Parameters().DisableRoomTransferNotice()) return true;
  if (!HasPendingRoomTransfer(MSHFlexList->TextMatrix(MSHFlexList->Row(), kIdNumCol))) return true;
  // The nurse is told and the caller stops.
  ui::MessageBox::information(QStringLiteral("Patient has a pending request for room transfer.") +
                              QStringLiteral("\r\n\r\n") +
                              QStringLiteral("Please call Admitting department to process or cancel it."));
  return false;
}

void frmSearch::OpenChart(int row, int tab) {
  const QString hospNum = MSHFlexList->TextMatrix(row, kHospNumCol);
  const QString idNum = MSHFlexList->TextMatrix(row, kIdNumCol);
  ::OpenChart(hospNum, idNum, tab);
}

void frmSearch::MSHFlexList_DblClick() {
  setReloadFlags();
  if (!PassesRoomTransferCheck()) return;
  // Uses gPatientRow, the row last entered, not the grid's current row.
  OpenChart(gPatientRow, ChartWindow::kOrders);
}

void frmSearch::MSHFlexList_KeyPress(int& keyAscii) {
  if (keyAscii != 13) return;
  keyAscii = 0;
  // A patient not found is reported by the click; the chart still opens
  // with the row's numbers.
  ui::guarded([this] { MSHFlexList_Click(); });
  ui::guarded([this] { MSHFlexList_DblClick(); });
}

void frmSearch::MSHFlexList_RightButton() {
  if (!PassesRoomTransferCheck()) return;
  // Pops up at the pointer only when the main window has an Inquiry menu.
  if (QMenu* inquiry = MenuOf("mnuInquiry")) inquiry->popup(QCursor::pos());
}

// ---- links ----------------------------------------------------------------------

void frmSearch::lblProcedures_Click(int index) {
  // Link 0 opens the orders tab, link 1 the results and link 2 the clinical history.
  static constexpr int kTabs[] = {ChartWindow::kOrders, ChartWindow::kResults, ChartWindow::kClinicalHistory};
  if (!PassesRoomTransferCheck()) return;
  setReloadFlags(true);
  OpenChart(MSHFlexList->Row(), kTabs[index]);
}

void frmSearch::lblProcedures_MouseMove(int index) {
  for (int i = 0; i < int(lblProcedures.size()); ++i) {
    QFont f = lblProcedures[i]->font();
    // Only the link the pointer entered is underlined.
    f.setUnderline(i == index);
    lblProcedures[i]->setFont(f);
  }
}

void frmSearch::ChartClosed() {
  // Disabled again until the next click on a row.
  for (QPushButton* link : lblProcedures) link->setEnabled(false);
  MSHFlexList->setFocus();
}

// ---- closing and the wheel --------------------------------------------------------

void frmSearch::Form_Unload(bool& /*cancel*/) {
  // A closed list leaves no patient menu usable.
  for (const char* menu : {"mnuInquiry", "mnuMaintained", "mnuInfo", "mnuLedger", "mnuRS", "mnuCrib"})
    SetMenuEnabled(menu, false);
}

void frmSearch::MousewheelUnload() {
  UnhookMouseWheel(this);
}

void frmSearch::MouseWheel(int mouseKeys, int rotation, int x, int y) {
  // Every FlexGrid under the pointer is scrolled.
  for (ui::FlexGrid* grid : findChildren<ui::FlexGrid*>())
    if (IsPointInWindow(grid, x, y)) ScrollFlexGrid(*grid, mouseKeys, rotation, x, y);
}
