#include "results/frmAutoPrint.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "components/Labresultviewer.h"
#include "components/clsCurrentuser.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "results/modRadiologyReport.h"
#include "results/modResultQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace {

// The list columns the window reads (grid columns; column 0 is the fixed
// one). The radiology report reads the rest of its row by position too.
enum Column {
  kPatientName = 1,
  kExam = 2,
  kResultDate = 3,
  kChargeSlip = 4,  // laboratory
  kTransDate = 4,   // radiology
  kRequestNum = 5,  // laboratory request number; radiology result number
  kAdmission = 6,
  kHospitalNumber = 7,  // radiology from here on
  kRoom = 8,
  kSex = 9,
  kAge = 10,
  kAddress = 11,
  kCivilStatus = 12,
  kAttendingDoctor = 13,
  kResultDoctor = 14,
};

// The window's busy pointer, back to normal however the print ends.
class BusyPointer {
 public:
  explicit BusyPointer(QWidget& w) : w_(w) { w_.setCursor(Qt::WaitCursor); }
  ~BusyPointer() { w_.unsetCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  QWidget& w_;
};

// A tab's status label and progress bar, shown while its Print All runs.
class PrintAllProgress {
 public:
  PrintAllProgress(QLabel& status, QProgressBar& bar, int rows) : status_(status), bar_(bar) {
    bar_.setRange(0, rows);
    bar_.setValue(0);
    status_.setVisible(true);
    bar_.setVisible(true);
  }
  ~PrintAllProgress() {
    status_.setVisible(false);
    bar_.setVisible(false);
  }
  PrintAllProgress(const PrintAllProgress&) = delete;
  PrintAllProgress& operator=(const PrintAllProgress&) = delete;

 private:
  QLabel& status_;
  QProgressBar& bar_;
};

void restoreScreenPointer() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

RadiologyKind kindOf(frmAutoPrint::Tab tab) {
  return tab == frmAutoPrint::kCT           ? RadiologyKind::CT
         : tab == frmAutoPrint::kUltrasound ? RadiologyKind::Ultrasound
                                            : RadiologyKind::Xray;
}

}  // namespace

QString FormatAutoPrintDate(const QString& cell) {
  if (cell.trimmed().isEmpty()) return cell;
  const QDateTime at = db::parseDateTime(cell.left(19));
  return at.isValid() ? FormatDateTime(at) : cell;
}

frmAutoPrint::frmAutoPrint(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmAutoPrint"));
  setCaption(QStringLiteral("Verified Results"));
  tabViewResults = ui::make<QTabWidget>(this, QStringLiteral("tabViewResults"));
  const auto grid = [this](const QString& name) {
    auto* g = ui::make<ui::FlexGrid>(this, name);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setTabKeyNavigation(false);  // Tab leaves the list for the buttons
    return g;
  };
  const auto label = [this](const char* name) { return ui::make<QLabel>(this, QLatin1String(name)); };
  const auto bar = [this](const char* name) { return ui::make<QProgressBar>(this, QLatin1String(name)); };
  const auto button = [this](const char* name, const char* caption) {
    return ui::make<QPushButton>(this, QLatin1String(name), QLatin1String(caption));
  };
  grdResults = grid(QStringLiteral("grdResults"));
  for (int i = 0; i < 3; ++i) mshflexRadiology[i] = grid(ui::arrayName(QStringLiteral("mshflexRadiology"), i));
  lblStatus = label("lblStatus");
  lblXray = label("lblXray");
  lblCT = label("lblCT");
  lblUltra = label("lblUltra");
  pbarPrint = bar("pbarPrint");
  pbarXray = bar("pbarXray");
  pbarCT = bar("pbarCT");
  pbarUltra = bar("pbarUltra");
  cmdAll = button("cmdAll", "Print &All");
  cmdPrint = button("cmdPrint", "&Print Tagged");
  cmdClose = button("cmdClose", "&Close");
  cmdXrayPrintAll = button("cmdXrayPrintAll", "Print &All");
  cmdPrintTag = button("cmdPrintTag", "&Print Tagged");
  cmdXrayExit = button("cmdXrayExit", "&Close");
  cmdPrintAllCT = button("cmdPrintAllCT", "Print &All");
  cmdPrintCT = button("cmdPrintCT", "&Print Tagged");
  cmdCTExit = button("cmdCTExit", "&Close");
  cmdPrintAllUltra = button("cmdPrintAllUltra", "Print &All");
  cmdPrintUltra = button("cmdPrintUltra", "&Print Tagged");
  cmdUltraExit = button("cmdUltraExit", "&Close");

  buildTab(kLaboratory, QStringLiteral("Laboratory"), QStringLiteral("Patients with Results"), controls(kLaboratory));
  buildTab(kXray, QStringLiteral("Xray"), QStringLiteral("List of Patients With Results"), controls(kXray));
  buildTab(kCT, QStringLiteral("CT-Scan"), QStringLiteral("List of Patients With Results"), controls(kCT));
  buildTab(kUltrasound, QStringLiteral("Ultrasound"), QStringLiteral("List of Patients With Results"),
           controls(kUltrasound));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);  // the wide radiology lists take the screen's width
  layout->addWidget(tabViewResults);
  resize(900, 480);
}

frmAutoPrint::TabControls frmAutoPrint::controls(Tab tab) const {
  switch (tab) {
    case kXray:
      return {mshflexRadiology[0], lblXray, pbarXray, cmdXrayPrintAll, cmdPrintTag, cmdXrayExit};
    case kCT:
      return {mshflexRadiology[1], lblCT, pbarCT, cmdPrintAllCT, cmdPrintCT, cmdCTExit};
    case kUltrasound:
      return {mshflexRadiology[2], lblUltra, pbarUltra, cmdPrintAllUltra, cmdPrintUltra, cmdUltraExit};
    case kLaboratory:
      break;
  }
  return {grdResults, lblStatus, pbarPrint, cmdAll, cmdPrint, cmdClose};
}

// A frame with the list and its status label, then Print All with the
// progress bar beside it at the left, Print Tagged and Close at the right.
void frmAutoPrint::buildTab(Tab tab, const QString& caption, const QString& frameCaption, const TabControls& c) {
  static const char* const kFrames[] = {"fraLaboratory", "fraXray", "fraCT", "fraUltrasound"};
  auto* page = new QWidget;
  fraResults[tab] = ui::make<QGroupBox>(page, QLatin1String(kFrames[tab]), frameCaption);
  auto* frame = new QVBoxLayout(fraResults[tab]);
  frame->addWidget(c.grid, 1);
  frame->addWidget(c.status);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(c.printAll);
  buttons->addWidget(c.progress, 1);
  buttons->addStretch(1);
  buttons->addWidget(c.printTagged);
  buttons->addWidget(c.close);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);  // the tab's own frame is margin enough
  layout->addWidget(fraResults[tab], 1);
  layout->addLayout(buttons);
  tabViewResults->addTab(page, caption);

  c.status->setVisible(false);
  c.progress->setVisible(false);
  c.printTagged->setEnabled(false);
  // A click anywhere in the list, or a row reached by the keys, tags it.
  ui::connectGuarded(c.grid, &ui::FlexGrid::RowChosen, this, [this, tab] { grid_Click(tab); });
  ui::connectGuarded(c.printAll, &QPushButton::clicked, this, [this, tab] { PrintAll(tab); });
  ui::connectGuarded(c.printTagged, &QPushButton::clicked, this, [this, tab] { PrintTagged(tab); });
  ui::connectGuarded(c.close, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmAutoPrint::Form_Load() {
  hasRows_.fill(false);
  LoadResultLists();
}

void frmAutoPrint::LoadResultLists() {
  ui::guarded([this] {
    LoadLabList();
    LoadXrayList();
    LoadCTList();
    LoadUltrasoundList();
    EnableResultTabs();
  });
}

void frmAutoPrint::LoadLabList() {
  loadList(kLaboratory);
}
void frmAutoPrint::LoadXrayList() {
  loadList(kXray);
}
void frmAutoPrint::LoadCTList() {
  loadList(kCT);
}
void frmAutoPrint::LoadUltrasoundList() {
  loadList(kUltrasound);
}

void frmAutoPrint::loadList(Tab tab) {
  const db::Recordset rs = tab == kLaboratory ? GetLabAutoPrint(gStationID)
                                              : GetRadiologyAutoPrint(gStationID, static_cast<int>(kindOf(tab)));
  ui::FlexGrid& grid = *controls(tab).grid;
  grid.Clear();
  grid.setRows(1);
  hasRows_[tab] = !rs.empty();
  if (hasRows_[tab]) grid.bindRecordset(rs);
  FormatGrids();
  tabViewResults->setTabEnabled(tab, hasRows_[tab]);
  // Every date of the lists in the ward's format.
  for (int row = 1; row < grid.Rows(); ++row) {
    grid.setTextMatrix(row, kResultDate, FormatAutoPrintDate(grid.TextMatrix(row, kResultDate)));
    if (tab != kLaboratory) grid.setTextMatrix(row, kTransDate, FormatAutoPrintDate(grid.TextMatrix(row, kTransDate)));
  }
  grid.fitColumns();
}

void frmAutoPrint::FormatGrids() {
  for (ui::FlexGrid* grid : {grdResults, mshflexRadiology[0], mshflexRadiology[1], mshflexRadiology[2]}) {
    const int cols = grid->Cols();
    const int widths[] = {300, 3000, 4000, 2000};
    for (int c = 0; c < cols && c <= 10; ++c) grid->setColWidth(c, c < 4 ? widths[c] : 1000);
    grid->fitColumns();  // and no narrower than a heading or a text
    ui::fitGridToColumns(*grid);
  }
}

void frmAutoPrint::EnableResultTabs() {
  for (int tab = 0; tab < 4; ++tab) tabViewResults->setTabEnabled(tab, false);
  if (std::none_of(hasRows_.begin(), hasRows_.end(), [](bool b) { return b; })) {
    ui::MessageBox::information(QStringLiteral("No results are available for printing."));
    Unload();
    return;
  }
  for (int tab = 0; tab < 4; ++tab) tabViewResults->setTabEnabled(tab, hasRows_[tab]);
  for (int tab = 0; tab < 4; ++tab)
    if (hasRows_[tab]) {
      tabViewResults->setCurrentIndex(tab);
      break;
    }
}

void frmAutoPrint::grid_Click(Tab tab) {
  controls(tab).printTagged->setEnabled(true);
}

void frmAutoPrint::printRow(Tab tab) {
  switch (tab) {
    case kLaboratory:
      PrintLabResult();
      break;
    case kXray:
      PrintXrayResult();
      break;
    case kCT:
      PrintCTResult();
      break;
    case kUltrasound:
      PrintUltrasoundResult();
      break;
  }
}

// Every row present at the click, once, in the list's order. Whatever
// happens on the way (a laboratory print that fails ends the run; a
// radiology print reports its own failure and the run goes on), the
// pointer, the status label and the progress bar are put back and the
// lists are read again: what was printed has been marked and leaves them.
void frmAutoPrint::PrintAll(Tab tab) {
  const TabControls c = controls(tab);
  const int rows = hasRows_[tab] ? std::max(0, c.grid->Rows() - 1) : 0;
  const auto reload = qScopeGuard([this] { LoadResultLists(); });
  if (tab == kLaboratory) printingAll_ = true;
  const BusyPointer busy(*this);
  const PrintAllProgress progress(*c.status, *c.progress, rows);
  const QString prefix = tab == kLaboratory ? QStringLiteral("  Printing : ") : QStringLiteral("Printing : ");
  for (int row = 1; row <= rows; ++row) {
    c.grid->setRow(row);
    c.status->setText(prefix + QLatin1Char(' ') + c.grid->TextMatrix(row, kPatientName) + QStringLiteral("'s ") +
                      c.grid->TextMatrix(row, kExam) + QStringLiteral(" result."));
    c.progress->setValue(row);
    printRow(tab);
  }
}

void frmAutoPrint::PrintTagged(Tab tab) {
  const TabControls c = controls(tab);
  // A tab emptied by its last print stays selected: nothing to print.
  if (!hasRows_[tab] || c.grid->Row() < 1) return;
  const auto reload = qScopeGuard([this, tab] {
    if (tab == kLaboratory)
      LoadResultLists();
    else
      ui::guarded([this, tab] { loadList(tab); });
  });
  const auto untag = qScopeGuard([&c] { c.printTagged->setEnabled(false); });
  const BusyPointer busy(*this);
  if (tab == kLaboratory) printingAll_ = false;
  printRow(tab);
}

// The laboratory's own viewer prints the result: at client site DUJ a
// single print is shown to the nurse first; every Print All, and every
// print elsewhere, goes straight to the printer. Marked once it returns.
void frmAutoPrint::PrintLabResult() {
  if (!gLabResultViewer) throw db::Error(QStringLiteral("The laboratory result viewer is not available."));
  Labresultviewer& viewer = *gLabResultViewer;
  const int row = grdResults->Row();
  const QString requestNum = grdResults->TextMatrix(row, kRequestNum).trimmed();
  viewer.sqlConnection = &sqlConnection();
  viewer.RequestNum = requestNum;
  viewer.IDNumber = grdResults->TextMatrix(row, kAdmission);
  viewer.UserID = gCurrentUser->EmployeeCode();
  viewer.CSNumber = grdResults->TextMatrix(row, kChargeSlip);
  const bool viewFirst = gClientName == QLatin1String(codes::site::kDUJ) && !printingAll_;
  viewer.AutoPrint = !viewFirst;
  viewer.ViewMode = viewFirst ? 0 : 1;
  viewer.Show_Results();
  restoreScreenPointer();
  MarkResultPrinted(requestNum, QStringLiteral("LB"));
}

namespace {

// The radiology report's values from a list row, each trimmed.
RadiologyReportValues radiologyValues(const ui::FlexGrid& grid) {
  const int row = grid.Row();
  const auto cell = [&](int col) { return grid.TextMatrix(row, col).trimmed(); };
  RadiologyReportValues v;
  v.resultNumber = cell(kRequestNum);
  v.exam = cell(kExam);
  v.transactionDate = cell(kResultDate);
  v.resultDoctor = cell(kResultDoctor);
  v.patientName = cell(kPatientName);
  v.hospitalNumber = cell(kHospitalNumber);
  v.attendingDoctor = cell(kAttendingDoctor);
  v.civilStatus = cell(kCivilStatus);
  v.age = cell(kAge);
  v.sex = cell(kSex);
  v.admissionNumber = cell(kAdmission);
  v.room = cell(kRoom);
  v.patientAddress = cell(kAddress);
  return v;
}

}  // namespace

void frmAutoPrint::PrintXrayResult() {
  PrintRadiologyResult(RadiologyKind::Xray, RadiologyPrintMode::VerifiedResults, radiologyValues(*mshflexRadiology[0]));
}

void frmAutoPrint::PrintCTResult() {
  PrintRadiologyResult(RadiologyKind::CT, RadiologyPrintMode::VerifiedResults, radiologyValues(*mshflexRadiology[1]));
}

void frmAutoPrint::PrintUltrasoundResult() {
  PrintRadiologyResult(RadiologyKind::Ultrasound, RadiologyPrintMode::VerifiedResults,
                       radiologyValues(*mshflexRadiology[2]));
}
