// The case-rate order's diagnosis grid: ICD-10 codes typed or searched
// into it, the posted procedures beside them, and what a saved order left
// restored when the window opens.
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QVariant>

#include "components/ICDCodeSearch.h"
#include "components/KeyPress.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "db/Connection.h"
#include "dischargeorder/frmCustomMessage.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/frmSpecificDiagnosis.h"
#include "dischargeorder/modCaseRateDiagnosisQueries.h"
#include "dischargeorder/modCaseRateLookups.h"
#include "ui/ColumnsInView.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"

namespace {

const QColor kPackageBlue(0, 0, 255);
const QColor kNoPackageRed(255, 0, 0);
constexpr int kDataRows = 9;  // rows shown at load, and search buttons
const QString kNoCaseRate = QStringLiteral("No case rate.");

// Column 1 of the diagnosis grid is the ICD-10 code, 2 the RVS code.
enum DiagnosisColumn { kFinalICD = 0, kICD, kRVS, kDescription, kUnits, kCaseRate, kHospitalFee, kProfessionalFee };

QString feeText(const QString& amount) {
  return FormatThousands(AmountNumber(amount));
}

// The search buttons' picture. The style reads and decodes its picture
// files at every call, for each of their sizes; the icon is taken once and
// kept with the style, which it goes with.
QIcon searchIcon(QStyle& style) {
  static const char* const kKept = "nurseryICDSearchIcon";
  const QVariant kept = style.property(kKept);
  if (kept.isValid()) return kept.value<QIcon>();
  const QIcon icon = style.standardIcon(QStyle::SP_FileDialogContentsView);
  style.setProperty(kKept, QVariant::fromValue(icon));
  return icon;
}

// The entry box's key release: a code being retyped empties its row.
class DiagEntryKeyUp : public QObject {
 public:
  DiagEntryKeyUp(QObject* parent, std::function<void()> onRelease)
      : QObject(parent), onRelease_(std::move(onRelease)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) onRelease_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onRelease_;
};

}  // namespace

// The controls made here live beside those of the window's layout.
void frmHBPSCaseRate::MakeDiagnosisControls() {
  mnuPop = new QMenu(QStringLiteral("PopMenu"), this);
  mnuPop->setObjectName(QStringLiteral("mnuPop"));
  const struct {
    QAction** item;
    const char* name;
    const char* caption;
  } items[] = {{&mnuCase1, "mnuCase1", "PHIC First Case Rate"},
               {&mnuCase2, "mnuCase2", "PHIC Second Case Rate"},
               {&mnuUntag, "mnuUntag", "Untag"},
               {&mnuEdit, "mnuEdit", "Edit ICD Description"},
               {&mnuEditRVS, "mnuEditRVS", "Edit RVS Description"}};
  for (int action = 0; action < int(std::size(items)); ++action) {
    QAction* item = mnuPop->addAction(QLatin1String(items[action].caption));
    item->setObjectName(QLatin1String(items[action].name));
    *items[action].item = item;
    connect(item, &QAction::triggered, this, [action] { gCaseRateMenuAction = qint16(action); });
  }

  mshflxICD->setContextMenuPolicy(Qt::CustomContextMenu);
  ui::connectGuarded(mshflxICD, &ui::FlexGrid::Click, this, &frmHBPSCaseRate::mshflxICD_Click);
  connect(mshflxICD, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ui::guarded([&] { mshflxICD_MouseDown(Qt::RightButton, at); }); });
  // Enter or F2 on a code cell opens its entry box, as a click does; Shift
  // and F10 opens the menu of the current row.
  connect(mshflxICD, &ui::FlexGrid::KeyDown, this, [this](int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == Qt::Key_F10 && shift.testFlag(Qt::ShiftModifier)) {
      keyCode = 0;
      const QRect cell = mshflxICD->visualRect(mshflxICD->model()->index(mshflxICD->Row(), kDescription));
      ui::guarded([&] { mshflxICD_MouseDown(Qt::RightButton, cell.center()); });
      return;
    }
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter && keyCode != Qt::Key_F2) return;
    keyCode = 0;
    ui::guarded([this] { mshflxICD_Click(); });
  });
  // The rows are walked (current row moved and put back) to read them, which
  // may scroll the grid there and back: the box follows its cell once the
  // scrolling is over, and goes only if its cell is out of view.
  for (QScrollBar* bar : {mshflxICD->verticalScrollBar(), mshflxICD->horizontalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      QMetaObject::invokeMethod(
          this, [this] { FollowDiagEntry(); }, Qt::QueuedConnection);
    });
  txtDiagEntry->installEventFilter(
      new DiagEntryKeyUp(txtDiagEntry, [this] { ui::guarded([this] { txtDiagEntry_KeyUp(); }); }));
}

frmHBPSCaseRate::CaseRateTag frmHBPSCaseRate::CaseRateTagOfRow(int row) const {
  return rowTags_.value(row, CaseRateTag::NeverSet);
}

void frmHBPSCaseRate::SetRowTag(int row, CaseRateTag tag) {
  rowTags_[row] = tag;
  static const QColor kFirst(192, 255, 192), kSecond(192, 255, 255), kWhite(255, 255, 255);
  mshflxICD->setRowBackColor(row, tag == CaseRateTag::First ? kFirst : tag == CaseRateTag::Second ? kSecond : kWhite);
}

// The tag of a row being recoded or emptied goes, and with it what the
// case-rate doctor grids held for it.
void frmHBPSCaseRate::RemoveRowTag(int row) {
  if (CaseRateTagOfRow(row) == CaseRateTag::First) {
    lblCase1->setText(QStringLiteral("Attending Doctor:"));
    flxCaseRate1Dr->setTextMatrix(1, 2, QString());
  } else if (CaseRateTagOfRow(row) == CaseRateTag::Second) {
    flxCaseRate2Dr->setEnabled(false);
    flxCaseRate2Dr->setTextMatrix(1, 2, QString());
  }
  SetRowTag(row, CaseRateTag::Untagged);
}

void frmHBPSCaseRate::SetCaseRateColumn(int row, const QString& name, bool hasPackage) {
  mshflxICD->setTextMatrix(row, kCaseRate, name);
  mshflxICD->setCellForeColor(row, kCaseRate, hasPackage ? kPackageBlue : kNoPackageRed);
}

void frmHBPSCaseRate::AddDiagnosisRow() {
  mshflxICD->setRows(mshflxICD->Rows() + 1);
}

bool frmHBPSCaseRate::IsICDListed(const QString& icdCode, int row) const {
  for (int i = 1; i < mshflxICD->Rows(); ++i) {
    const QString cell = mshflxICD->TextMatrix(i, kICD);
    if (i != row && !cell.isEmpty() && cell.compare(icdCode, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool frmHBPSCaseRate::IsRVSListed(const QString& rvsCode) const {
  for (int j = 1; j < flxRVS->Rows(); ++j)
    if (flxRVS->TextMatrix(j, 0) == rvsCode) return true;
  return false;
}

// What a handler found when it started, put back when it fails part way:
// the nurse goes on with the grid as it was.
struct frmHBPSCaseRate::GridState {
  int rows = 0;
  QList<QString> texts;
  QList<QColor> fore;
  QList<QColor> back;
  QHash<int, CaseRateTag> tags;
  QString case1Caption;
  bool case2Enabled = false;
  QList<QString> doctorAmounts;
  int firstPF = 0, secondPF = 0;
  QString hf, pf;
};

frmHBPSCaseRate::GridState frmHBPSCaseRate::SaveGridState() const {
  GridState s;
  s.rows = mshflxICD->Rows();
  for (int r = 0; r < s.rows; ++r)
    for (int c = 0; c < mshflxICD->Cols(); ++c) {
      s.texts << mshflxICD->TextMatrix(r, c);
      s.fore << mshflxICD->CellForeColor(r, c);
      s.back << mshflxICD->CellBackColor(r, c);
    }
  s.tags = rowTags_;
  s.case1Caption = lblCase1->text();
  s.case2Enabled = flxCaseRate2Dr->isEnabled();
  for (const ui::FlexGrid* grid : {flxCaseRate1Dr, flxCaseRate2Dr})
    for (int r = 0; r < grid->Rows(); ++r)
      for (int c = 0; c < 3; ++c) s.doctorAmounts << grid->TextMatrix(r, c);
  s.firstPF = FirstCaseRatePF;
  s.secondPF = SecondCaseRatePF;
  s.hf = lblHF->text();
  s.pf = lblPF->text();
  return s;
}

void frmHBPSCaseRate::RestoreGridState(const GridState& s) {
  mshflxICD->setRows(s.rows);
  int i = 0;
  for (int r = 0; r < s.rows; ++r)
    for (int c = 0; c < mshflxICD->Cols(); ++c, ++i) {
      mshflxICD->setTextMatrix(r, c, s.texts[i]);
      mshflxICD->setCellForeColor(r, c, s.fore[i]);
      mshflxICD->setCellBackColor(r, c, s.back[i]);
    }
  rowTags_ = s.tags;
  lblCase1->setText(s.case1Caption);
  flxCaseRate2Dr->setEnabled(s.case2Enabled);
  i = 0;
  for (ui::FlexGrid* grid : {flxCaseRate1Dr, flxCaseRate2Dr})
    for (int r = 0; r < grid->Rows(); ++r)
      for (int c = 0; c < 3 && i < s.doctorAmounts.size(); ++c, ++i) grid->setTextMatrix(r, c, s.doctorAmounts[i]);
  FirstCaseRatePF = s.firstPF;
  SecondCaseRatePF = s.secondPF;
  lblHF->setText(s.hf);
  lblPF->setText(s.pf);
}

void frmHBPSCaseRate::KeepingGridOnFailure(const std::function<void()>& handler) {
  const GridState before = SaveGridState();
  try {
    handler();
  } catch (...) {
    RestoreGridState(before);
    throw;
  }
}

// The procedures posted to the admission, as the query gives them: its
// columns are the grid's seven headings.
void frmHBPSCaseRate::LoadPostedProcedures() {
  const db::Recordset posted = GetCurrentPostedProcedures(IdNum().trimmed());
  if (posted.empty()) return;
  flxRVS->bindRecordset(posted, false);
  flxRVS->fitColumns();
  ui::fitColumnsInView(*flxRVS);
}

// The codes of the posted procedures grid, where the restore looks up the
// procedures the saved lines name.
QStringList frmHBPSCaseRate::PostedRVSCodes() const {
  QStringList codes;
  for (int j = 1; j < flxRVS->Rows(); ++j) codes << flxRVS->TextMatrix(j, 0);
  return codes;
}

// The saved diagnoses are written cell by cell: the grid keeps its nine
// columns and their headings. Their lookups are read for every row at once.
void frmHBPSCaseRate::LoadICDDiagnoses() {
  rowTags_.clear();
  const QString idNum = IdNum();
  const db::Recordset saved = GetSavedDiagnoses(idNum);
  QStringList codes;
  if (!saved.empty()) {
    mshflxICD->setRows(saved.RecordCount() + 1);
    for (int r = 0; r < saved.RecordCount(); ++r) {
      codes << saved.at(r, 0).toString().trimmed();
      mshflxICD->setTextMatrix(r + 1, kICD, codes.last());
    }
  }
  lblCase1->setText(QStringLiteral("Attending Doctor:"));
  if (mshflxICD->Rows() < 11) mshflxICD->setRows(kDataRows + 1);
  if (saved.empty()) return;
  RestoreLookups find(idNum, codes, PostedRVSCodes());
  // Rows are written by number; the load makes its cell current at the end.
  for (int i = 1; i < mshflxICD->Rows(); ++i) {
    const QString c = mshflxICD->TextMatrix(i, kICD);
    if (c.isEmpty()) continue;
    const QString p = find.CaseRatePackage(c);
    mshflxICD->setTextMatrix(i, kCaseRate, find.MedPackageName(p));
    mshflxICD->setTextMatrix(i, kHospitalFee, feeText(find.PackageHCIAmounts(p, kFirstCaseRate)));
    mshflxICD->setTextMatrix(i, kProfessionalFee, feeText(find.PackagePFAmounts(p, kFirstCaseRate)));
    QString description = find.SavedICDDescription(c);
    if (description.isEmpty()) description = p.isEmpty() ? find.ICDDescription(c) : find.CaseRateDescription(c);
    mshflxICD->setTextMatrix(i, kDescription, description);
    mshflxICD->setTextMatrix(i, kFinalICD, description);
    const QString name = mshflxICD->TextMatrix(i, kCaseRate);
    SetCaseRateColumn(i, name.isEmpty() ? kNoCaseRate : name, !name.isEmpty());
    LoadSavedCaseRates(find, c, i);
  }
}

void frmHBPSCaseRate::LoadSavedCaseRates(RestoreLookups& find, const QString& icdCode, int row) {
  const std::optional<SavedCaseRateLine> line = find.SavedLineByICD(icdCode);
  if (!line) return;
  const QString v = line->rvs.trimmed();
  if (!v.isEmpty()) {
    // A procedure no longer posted: neither it nor the line's tag comes back.
    if (!IsRVSListed(v)) return;
    mshflxICD->setTextMatrix(row, kRVS, v);
    const QString saved = find.SavedRVSDescription(v);
    mshflxICD->setTextMatrix(row, kDescription, saved.isEmpty() ? find.RVSDescription(v) : saved);
    mshflxICD->setTextMatrix(row, kUnits, find.RVSUnit(v));
    const QString name = find.RVSPackageName(v);
    SetCaseRateColumn(row, name, !name.isEmpty() && name != kNoCaseRate);
    const QString p = find.RVSPackage(v);
    mshflxICD->setTextMatrix(row, kHospitalFee, feeText(find.PackageHCIAmounts(p, kFirstCaseRate)));
    mshflxICD->setTextMatrix(row, kProfessionalFee, feeText(find.PackagePFAmounts(p, kFirstCaseRate)));
  }
  ApplySavedCaseType(find, *line, row);
}

void frmHBPSCaseRate::LoadProcedureRows() {
  const auto coded = [this](int row) {
    return !mshflxICD->TextMatrix(row, kICD).isEmpty() || !mshflxICD->TextMatrix(row, kRVS).isEmpty();
  };
  // Where each procedure not yet shown goes, found before any is written so
  // that the grid grows once: the first free row on, a row already holding
  // a code never written over. With every row coded the procedures go into
  // rows added at the end; an empty row is always left last.
  struct Place {
    int procedure;
    int row;
  };
  QList<Place> places;
  QSet<QString> shown;
  for (int i = 1; i < mshflxICD->Rows(); ++i) shown.insert(mshflxICD->TextMatrix(i, kRVS));
  const int had = mshflxICD->Rows();
  int rows = had;
  int f = 1;
  while (f < had && !mshflxICD->TextMatrix(f, kICD).isEmpty()) ++f;
  for (int j = 1; j < flxRVS->Rows(); ++j) {
    const QString v = flxRVS->TextMatrix(j, 0);
    if (shown.contains(v)) continue;
    shown.insert(v);
    if (f >= rows - 1) {
      rows = f + 2;
      shown.insert(QString());  // the rows added hold no code
    }
    places.append({j, f});
    do {
      ++f;
    } while (f < rows && f < had && coded(f));  // rows added are empty
  }
  if (rows != had) mshflxICD->setRows(rows);
  RestoreLookups find(IdNum(), {}, PostedRVSCodes());
  for (const Place& place : places) {
    const int j = place.procedure;
    const int r = place.row;
    const QString v = flxRVS->TextMatrix(j, 0);
    mshflxICD->setTextMatrix(r, kRVS, v);
    mshflxICD->setTextMatrix(r, kDescription, flxRVS->TextMatrix(j, 1));
    mshflxICD->setTextMatrix(r, kUnits, flxRVS->TextMatrix(j, 2));
    const QString name = find.RVSPackageName(v);
    SetCaseRateColumn(r, name, !name.isEmpty() && name != kNoCaseRate);
    mshflxICD->setTextMatrix(r, kHospitalFee, feeText(flxRVS->TextMatrix(j, 4)));
    mshflxICD->setTextMatrix(r, kProfessionalFee, feeText(flxRVS->TextMatrix(j, 5)));
    LoadSavedCaseRateByRVS(find, v, r);
  }
  KeepUnshownLines(find);
}

// A saved line whose procedure is no longer posted cannot come back into
// the grid (its diagnosis shows alone). It is kept aside, so that a save
// stores it again instead of losing it with its case rate and its place in
// the procedures text.
void frmHBPSCaseRate::KeepUnshownLines(RestoreLookups& find) {
  unshownLines_.clear();
  for (const SavedCaseRateLine& line : find.SavedLinesWithProcedure())
    if (!IsRVSListed(line.rvs.trimmed())) unshownLines_ << line;
}

void frmHBPSCaseRate::LoadSavedCaseRateByRVS(RestoreLookups& find, const QString& rvsCode, int row) {
  if (rvsCode.isEmpty()) return;
  const std::optional<SavedCaseRateLine> line = find.SavedLineByRVS(rvsCode);
  if (!line) return;
  // A saved description, the nurse's own wording included, comes before the
  // posted charge's.
  const QString saved = find.SavedRVSDescription(rvsCode);
  if (!saved.isEmpty()) mshflxICD->setTextMatrix(row, kDescription, saved);
  ApplySavedCaseType(find, *line, row);
}

// The saved case type of a line: its tag, and for a second case rate the
// package's second fees.
void frmHBPSCaseRate::ApplySavedCaseType(RestoreLookups& find, const SavedCaseRateLine& line, int row) {
  const QString caseType = line.caseType.trimmed();
  if (caseType == QLatin1String("1")) {
    SetRowTag(row, CaseRateTag::First);
    lblCase1->setText(QStringLiteral("Case Rate 1 Doctor:"));
  } else if (caseType == QLatin1String("2")) {
    SetRowTag(row, CaseRateTag::Second);
    flxCaseRate2Dr->setEnabled(true);
    secondCaseRateRestored_ = true;
    const QString rvs = line.rvs.trimmed();
    const QString p = !rvs.isEmpty() ? find.RVSPackage(rvs) : find.CaseRatePackage(mshflxICD->TextMatrix(row, kICD));
    mshflxICD->setTextMatrix(row, kHospitalFee, feeText(find.PackageHCIAmounts(p, kSecondCaseRate)));
    mshflxICD->setTextMatrix(row, kProfessionalFee, feeText(find.PackagePFAmounts(p, kSecondCaseRate)));
  }
}

// The buttons stay where they are made: beside the first nine rows as the
// grid opens, whatever it scrolls to.
void frmHBPSCaseRate::PlaceICDSearchButtons() {
  const int last = std::min(kDataRows, mshflxICD->Rows() - 1);
  const QRect viewport = mshflxICD->viewport()->geometry();
  const QIcon icon = searchIcon(*style());
  // A kept window's buttons from its last opening are placed again; only
  // those it lacks are made.
  while (cmdICDSearch.size() > last) delete cmdICDSearch.takeLast();
  for (int i = 1; i <= last; ++i) {
    const int index = i - 1;
    QPushButton* button = cmdICDSearch.value(index);
    if (!button) {
      button = new QPushButton(mshflxICD);
      button->setObjectName(QStringLiteral("cmdICDSearch_%1").arg(index));
      button->setIcon(icon);
      button->setToolTip(QStringLiteral("Search the ICD-10 codes"));
      // The keyboard searches from the entry box (Enter on an empty box).
      button->setFocusPolicy(Qt::NoFocus);
      cmdICDSearch.append(button);
      ui::connectGuarded(button, &QPushButton::clicked, this, [this, index] { cmdICDSearch_Click(index); });
    }
    button->setDown(false);
    const QRect cell = mshflxICD->visualRect(mshflxICD->model()->index(i, kICD));
    const int side = std::max(cell.height(), 1);
    button->setGeometry(viewport.x() + cell.right() - side + 1, viewport.y() + cell.top(), side, side);
    button->show();
    button->raise();
    button->setEnabled(true);
  }
}

void frmHBPSCaseRate::cmdICDSearch_Click(int index) {
  const QPushButton* button = cmdICDSearch.value(index);
  if (!button) return;
  const int row = mshflxICD->ShownRowAt(button->geometry().center().y() - mshflxICD->viewport()->y());
  if (row < 1 || row >= mshflxICD->Rows()) return;  // no row beside the button
  mshflxICD->setCol(kICD);
  mshflxICD->setRow(row);
  txtDiagEntry->clear();
  txtDiagEntry->hide();
  txtDiagEntry_KeyDown(Qt::Key_Return);
  mshflxICD->setCol(kDescription);
}

void frmHBPSCaseRate::PositionDiagEntryBox(int col, int row) {
  const QRect cell = mshflxICD->visualRect(mshflxICD->model()->index(row, col));
  txtDiagEntry->setGeometry(cell.adjusted(1, 1, -1, -1));
  if (!txtDiagEntry->isVisible()) txtDiagEntry->show();
  txtDiagEntry->setText(mshflxICD->TextMatrix(row, col));
}

void frmHBPSCaseRate::FollowDiagEntry() {
  if (!txtDiagEntry->isVisible()) return;
  const int row = mshflxICD->Row();
  const QRect cell = mshflxICD->visualRect(mshflxICD->model()->index(row, kICD));
  if (row < 1 || !mshflxICD->scrolledArea().contains(cell)) {
    txtDiagEntry->hide();
    return;
  }
  txtDiagEntry->setGeometry(cell.adjusted(1, 1, -1, -1));
}

void frmHBPSCaseRate::mshflxICD_Click() {
  if (mshflxICD->Col() != kICD || mshflxICD->Row() < 1) {
    txtDiagEntry->hide();
    return;
  }
  PositionDiagEntryBox(kICD, mshflxICD->Row());
  txtDiagEntry->setFocus();
  txtDiagEntry->setCursorPosition(int(txtDiagEntry->text().size()));
}

void frmHBPSCaseRate::txtDiagEntry_KeyUp() {
  if (!txtDiagEntry->isVisible()) return;
  const int r = mshflxICD->Row();
  if (r >= 1 && txtDiagEntry->text() != mshflxICD->TextMatrix(r, kICD))
    KeepingGridOnFailure([this] { ClearDiagnosisRow(); });
}

void frmHBPSCaseRate::txtDiagEntry_KeyDown(int keyCode) {
  if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
  // The grid is locked while the key is handled, through any window the
  // handling opens; the box, laid in the grid, takes the focus back.
  mshflxICD->setEnabled(false);
  struct Unlock {
    frmHBPSCaseRate* window;
    ~Unlock() {
      window->mshflxICD->setEnabled(true);
      if (window->txtDiagEntry->isVisible()) window->txtDiagEntry->setFocus();
    }
  } unlock{this};
  KeepingGridOnFailure([this] { EnterICDCode(); });
}

void frmHBPSCaseRate::EnterICDCode() {
  const QString t = txtDiagEntry->text();
  const int r = mshflxICD->Row();
  if (!t.isEmpty() && t.size() < 3) {
    QString message = QStringLiteral("Please enter at least three characters for the search keyword.");
    ShowCustomMessage(message);
    return;
  }
  if (mshflxICD->Col() != kICD || r < 1) return;
  if (!gICDCodeSearch) throw db::Error(QStringLiteral("The ICD-10 search component is not available."));
  gICDCodeSearch->clsICD.isphilhealth = true;
  if (!gICDCodeSearch->ValidateICDCode(t, QStringLiteral("Diagnosis"))) return;
  const QString c = gICDCodeSearch->clsICD.ICDCode;
  if (IsICDListed(c, r)) {
    QString message = c.toUpper() + QStringLiteral(" is already selected. Please double-check the code.");
    ShowCustomMessage(message);
    return;
  }
  blnCancelled = false;
  const QString p = GetCaseRatePackage(c);
  const int descriptionColumn = mshflxICD->TextMatrix(r, kRVS).isEmpty() ? kDescription : kFinalICD;
  if (!p.isEmpty()) {
    QString d = GetCaseRateDescription(c).trimmed();
    QString code = c.trimmed();
    qint16 mode = 34;
    if (PickSubDescription(d, code, mode)) {
      frmSpecificDiagnosis& dialog = ui::Forms::get<frmSpecificDiagnosis>();
      dialog.txtICD->setText(code);
      QString codeAsFound = c;
      dialog.SplitDiagnosis(d, codeAsFound);
      dialog.showModal();  // OK writes the current row
      if (blnCancelled) return;
    } else {
      mshflxICD->setTextMatrix(r, descriptionColumn, d);
    }
  } else {
    mshflxICD->setTextMatrix(r, descriptionColumn, GetICDDescription(c).trimmed());
  }
  if (mshflxICD->TextMatrix(r, kRVS).isEmpty()) {
    RemoveRowTag(r);
    mshflxICD->setCol(kICD);
    if (!p.isEmpty()) {
      if (mshflxICD->TextMatrix(r, kDescription).isEmpty()) return;
      SetCaseRateColumn(r, GetMedPackageName(p), true);
      mshflxICD->setTextMatrix(r, kHospitalFee, feeText(GetPackageHCIAmounts(p, kFirstCaseRate)));
      mshflxICD->setTextMatrix(r, kProfessionalFee, feeText(GetPackagePFAmounts(p, kFirstCaseRate)));
    } else {
      SetCaseRateColumn(r, kNoCaseRate, false);
      mshflxICD->setTextMatrix(r, kHospitalFee, QString());
      mshflxICD->setTextMatrix(r, kProfessionalFee, QString());
    }
    mshflxICD->setCol(kICD);
  }
  mshflxICD->setTextMatrix(r, kICD, c.trimmed());
  if (r == mshflxICD->Rows() - 1) {
    AddDiagnosisRow();
    if (mshflxICD->Rows() > 10)
      mshflxICD->scrollTo(mshflxICD->model()->index(mshflxICD->Rows() - 8, kICD), QAbstractItemView::PositionAtTop);
  }
  txtDiagEntry->hide();
  mshflxICD->setCol(kDescription);
  ShowFeeTotals();
}

void frmHBPSCaseRate::ClearDiagnosisRow() {
  const int r = mshflxICD->Row();
  mshflxICD->setTextMatrix(r, kICD, QString());
  mshflxICD->setTextMatrix(r, kFinalICD, QString());
  if (mshflxICD->TextMatrix(r, kRVS).isEmpty()) {
    for (int c = kDescription; c < mshflxICD->Cols(); ++c) mshflxICD->setTextMatrix(r, c, QString());
    const CaseRateTag tag = CaseRateTagOfRow(r);
    if (tag == CaseRateTag::First) {
      lblCase1->setText(QStringLiteral("Attending Doctor:"));
      flxCaseRate1Dr->setTextMatrix(1, 2, QString());
    } else if (tag == CaseRateTag::Second) {
      flxCaseRate2Dr->setEnabled(false);
      flxCaseRate2Dr->setTextMatrix(1, 2, QString());
    }
    if (!GridAllowsSecondCaseRate()) {
      flxCaseRate2Dr->setTextMatrix(1, 1, QString());
      flxCaseRate2Dr->setTextMatrix(1, 0, QString());
    }
    mshflxICD->setRow(r);
    SetRowTag(r, CaseRateTag::Untagged);
    mshflxICD->setCol(kICD);
  }
  ShowFeeTotals();
  mshflxICD->setRow(r);
}
