#include "requests/frmRequest.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "chart/ChartDoors.h"
#include "chart/frmFinal.h"
#include "chart/modAdmissionLookups.h"
#include "components/clsCodeSearch.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/TypedNumber.h"
#include "core/clsParameters.h"
#include "hospitaldb/Codes.h"
#include "orders/ExamChecks.h"
#include "orders/LabProfiles.h"
#include "orders/OrderDetails.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/RequestGate.h"
#include "orders/modOrderQueries.h"
#include "requests/RequestEntryGrid.h"
#include "requests/modRates.h"
#include "requests/modRequestQueries.h"
#include "ui/Controls.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

namespace {

using C = RequestEntry;

// Designed sizes, in twips.
constexpr int kGridWidth = RequestEntry::kGridWidthTwips;
constexpr int kGridHeight = 3600;
constexpr int kMessageWidth = 7155;
constexpr int kButtonWidth = 1035;
constexpr int kButtonHeight = 435;

// The profile list's columns.
enum ProfileColumn { kExamID = 1, kExamName, kProfileID, kProfileName };

const QString kLaboratory = QStringLiteral("LB");
const QString kXray = QStringLiteral("XR");
const QString kUltrasound = QStringLiteral("US");

// How a department's code is looked up and priced.
enum class RateFrom { RoomClass, PatientPriceType };
struct Lookup {
  const char* department;  // nullptr: any other department (its other revenues)
  int kind;
  RateFrom rate;
  std::optional<bool> (clsAdmission::*cashBasisFlag)() const;  // at ZUV
};
// In this order, the first match wins.
const Lookup kLookups[] = {
    {"XR", clsCodeSearch::kXrayExams, RateFrom::RoomClass, &clsAdmission::OkeyXray},
    {"LB", clsCodeSearch::kLabExams, RateFrom::RoomClass, &clsAdmission::OkeyLab},
    {"US", clsCodeSearch::kUltrasoundExams, RateFrom::RoomClass, &clsAdmission::OkeyUltra},
    {"HS", clsCodeSearch::kHSExams, RateFrom::PatientPriceType, nullptr},
    {"PT", clsCodeSearch::kPTExams, RateFrom::PatientPriceType, nullptr},
    {"PA", clsCodeSearch::kRTSExams, RateFrom::PatientPriceType, nullptr},
    {"NU", clsCodeSearch::kNuclearExams, RateFrom::PatientPriceType, nullptr},
    {"CT", clsCodeSearch::kCTExams, RateFrom::PatientPriceType, nullptr},
    {nullptr, clsCodeSearch::kOtherRevenues, RateFrom::RoomClass, nullptr},
};

const Lookup& lookupFor(const QString& department) {
  for (const Lookup& l : kLookups)
    if (!l.department || department == QLatin1String(l.department)) return l;
  return kLookups[std::size(kLookups) - 1];
}

// The chart the rows are entered for.
frmFinal& chartWindow() {
  frmFinal* chart = ui::Forms::find<frmFinal>();
  if (!chart) throw std::runtime_error("The patient's chart is not open.");
  return *chart;
}

clsCodeSearch& codeSearch() {
  if (!gCodeSearch) throw std::runtime_error("The code search is not available.");
  return *gCodeSearch;
}

// Enter on a code that no exam's code or name begins with.
const QString kNothingMatched = QStringLiteral("No examination matches the code or name entered.");

void notify(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

// A code's look-up changes the row and the profile list step by step; when
// it fails on the way, both are put back as they were, so that a failed
// look-up leaves no half-made row.
class RowRollback {
 public:
  RowRollback(ui::FlexGrid& grid, int row, ui::FlexGrid& profiles) : grid_(grid), row_(row), profiles_(profiles) {
    for (int c = 0; c < grid.Cols(); ++c) cells_.push_back(grid.TextMatrix(row, c));
    for (int r = 0; r < profiles.Rows(); ++r) {
      QStringList texts;
      for (int c = 0; c < profiles.Cols(); ++c) texts << profiles.TextMatrix(r, c);
      members_.push_back(texts);
    }
  }
  ~RowRollback() {
    if (done_) return;
    for (int c = 0; c < int(cells_.size()); ++c) grid_.setTextMatrix(row_, c, cells_[size_t(c)]);
    profiles_.setRows(int(members_.size()));
    for (int r = 0; r < int(members_.size()); ++r)
      for (int c = 0; c < members_[size_t(r)].size(); ++c) profiles_.setTextMatrix(r, c, members_[size_t(r)][c]);
  }
  RowRollback(const RowRollback&) = delete;
  RowRollback& operator=(const RowRollback&) = delete;
  void commit() { done_ = true; }

 private:
  ui::FlexGrid& grid_;
  const int row_;
  ui::FlexGrid& profiles_;
  std::vector<QString> cells_;
  std::vector<QStringList> members_;
  bool done_ = false;
};

}  // namespace

frmRequest::frmRequest(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmRequest"));
  setCaption(QStringLiteral("Request Entry"));  // each opener names the department's
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setKeyPreview(true);

  fraEntry = ui::make<QFrame>(this, QStringLiteral("fraEntry"));
  mshflexEntry = ui::make<ui::FlexGrid>(fraEntry, QStringLiteral("mshflexEntry"));
  mshflexEntry->setFixedSize(ui::twipsToPixels(kGridWidth), ui::twipsToPixels(kGridHeight));
  txtEntry = ui::make<QLineEdit>(fraEntry, QStringLiteral("txtEntry"));
  txtEntry->setFrame(false);
  txtEntry->hide();
  auto* entryLayout = new QVBoxLayout(fraEntry);
  entryLayout->setContentsMargins(0, 0, 0, 0);
  entryLayout->addWidget(mshflexEntry);

  fraMessage = ui::make<QGroupBox>(this, QStringLiteral("fraMessage"), QStringLiteral("Message"));
  fraMessage->setFixedWidth(ui::twipsToPixels(kMessageWidth));
  lblMessage = ui::make<QLabel>(fraMessage, QStringLiteral("lblMessage"));
  lblMessage->setWordWrap(true);
  // Room for the longest hint, so that the window keeps its size from cell
  // to cell.
  lblMessage->setMinimumHeight(2 * lblMessage->fontMetrics().lineSpacing());
  auto* messageLayout = new QVBoxLayout(fraMessage);
  messageLayout->addWidget(lblMessage);

  cmdOption[kAccept] =
      ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kAccept, QStringLiteral("&Accept"));
  cmdOption[kExit] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kExit, QStringLiteral("&Exit"));
  cmdOption[kDelete] =
      ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kDelete, QStringLiteral("&Delete"));
  for (int i = 0; i < int(cmdOption.size()); ++i) {
    cmdOption[size_t(i)]->setFixedSize(ui::twipsToPixels(kButtonWidth), ui::twipsToPixels(kButtonHeight));
    cmdOption[size_t(i)]->setAutoDefault(false);
    ui::connectGuarded(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
  }

  txtDept = ui::make<QLineEdit>(this, QStringLiteral("txtDept"));
  txtDept->hide();
  mshflexProfileList = ui::make<ui::FlexGrid>(this, QStringLiteral("mshflexProfileList"));
  mshflexProfileList->hide();

  setCancelButton(cmdOption[kExit]);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(fraMessage);
  buttons->addStretch();
  for (const int i : {kDelete, kAccept, kExit}) buttons->addWidget(cmdOption[size_t(i)], 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraEntry);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  entry = new ui::EntryGrid(*mshflexEntry, *txtEntry, *lblMessage, RequestEntryGridConfig());
  // A profile's row deleted takes its members with it.
  entry->config().rowDeleting = [this](const ui::FlexGrid& grid, int row) {
    ClearOrderRow(grid.TextMatrix(row, C::CODE), *mshflexProfileList);
  };
  entry->setEnterHandler([this](int col, const QString& text) { txtEntry_Enter(col, text); });
}

void frmRequest::Form_Load() {
  SetStatBypassSlot(*entry, gStatBypass);
  entry->FormatEntryGrid();
  // The designed widths are wider than the designed grid; the grid shows
  // every column whole instead of scrolling sideways.
  int shown = 2 * mshflexEntry->frameWidth() + mshflexEntry->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < mshflexEntry->Cols(); ++c) shown += mshflexEntry->columnWidth(c);
  mshflexEntry->setFixedWidth(std::max(ui::twipsToPixels(kGridWidth), shown));

  ui::FlexGrid& profiles = *mshflexProfileList;
  profiles.Clear();
  profiles.setRows(2);
  profiles.setFormatString(QStringLiteral(" |<ExamID|<ExamName") + QString(25, QLatin1Char(' ')) +
                           QStringLiteral("|<ProfileID|<ProfileName") + QString(22, QLatin1Char(' ')));
  profiles.setFixedRows(1);
  profiles.setFixedCols(1);
  const int widths[] = {1, 700, 2000, 700, 2000};
  for (int c = 0; c < int(std::size(widths)); ++c) profiles.setColWidth(c, widths[c]);
}

// Every activation: QTY is typed only for the departments that count
// exams; the STAT slot keeps what the load set.
void frmRequest::Form_Activate() {
  SetQuantitySlotsForDepartment(*entry, Department());
  // The nurse types at once, on opening and back from the order details.
  if (txtEntry->isVisible()) txtEntry->setFocus();
}

void frmRequest::Form_KeyDown(QWidget*, int& keyCode, Qt::KeyboardModifiers) {
  // The editor and the grid take their F3 themselves.
  if (keyCode != Qt::Key_F3) return;
  keyCode = 0;
  ui::guarded([this] { entry->DeleteRow(mshflexEntry->Row()); });
}

void frmRequest::Form_KeyPress(QWidget*, int& keyAscii) {
  if (keyAscii == '\'') keyAscii = 0;
}

QString frmRequest::cell(int col) const {
  return mshflexEntry->TextMatrix(mshflexEntry->Row(), col);
}

void frmRequest::setCell(int col, const QString& text) {
  mshflexEntry->setTextMatrix(mshflexEntry->Row(), col, text);
}

void frmRequest::cmdOption_Click(int index) {
  switch (index) {
    case kAccept:
      Accept();
      return;
    case kExit:
      Unload();
      return;
    case kDelete:
      DeleteCurrentRow();
      return;
  }
}

// Every row with a code becomes one order of the chart's orders grid, in
// the grid's order; the profiles' members go to the chart's profile list,
// and the chart's orders that an entered profile covers leave it.
void frmRequest::Accept() {
  bool anyRow = false;
  for (int r = 1; r <= entry->LastRow(); ++r) anyRow = anyRow || !mshflexEntry->TextMatrix(r, C::CODE).isEmpty();
  const bool anyMember = !mshflexProfileList->TextMatrix(1, kExamID).isEmpty() || mshflexProfileList->Rows() > 2;
  if (anyRow || anyMember) {
    frmFinal& chart = chartWindow();
    if (anyMember)
      UpdateProfileRows(*mshflexProfileList, *OrdersPage::of(chart).mshflexOrders, OrderRow::CODE,
                        OrdersPage::of(chart).lstListLaboratory);
    OrdersGrid orders(*OrdersPage::of(chart).mshflexOrders);
    static const std::pair<int, OrderRow::Column> kCopied[] = {
        {C::CODE, OrderRow::CODE},
        {C::DESCRIPTION, OrderRow::DESCRIPTION},
        {C::QTY, OrderRow::QTY},
        {C::AMOUNT, OrderRow::AMOUNT},
        {C::SECTION, OrderRow::SECTION},
        {C::STAT, OrderRow::STAT},
        {C::REMARKS, OrderRow::REMARKS},
        {C::SPECIMEN, OrderRow::SPECIMEN},
        {C::TRANSPLANT, OrderRow::TRANSPLANT},
        {C::DIALYSIS, OrderRow::DIALYSIS},
        {C::AMPICKUP, OrderRow::AMPICKUP},
        {C::PORTABLE, OrderRow::PORTABLE},
        {C::REASON, OrderRow::REASON},
        {C::REQDOCTOR, OrderRow::REQDOCTOR},
    };
    for (int r = 1; r <= entry->LastRow(); ++r) {
      if (mshflexEntry->TextMatrix(r, C::CODE).isEmpty()) continue;
      OrderRow order;
      order[OrderRow::DEPT] = txtDept->text().trimmed();
      for (const auto& [from, to] : kCopied) order[to] = mshflexEntry->TextMatrix(r, from);
      orders.Add(order);
    }
    CopyProfileList(chart);
  }
  Unload();
}

void frmRequest::CopyProfileList(frmFinal& chart) {
  const ui::FlexGrid& from = *mshflexProfileList;
  if (from.TextMatrix(1, kExamID).isEmpty() && from.Rows() <= 2) return;
  ui::FlexGrid& to = *OrdersPage::of(chart).mshflexProfileList;
  for (int r = 1; r < from.Rows(); ++r) {
    int target = 1;
    if (!to.TextMatrix(1, kExamID).isEmpty()) {
      target = to.Rows();
      to.setRows(target + 1);
    }
    for (int c = kExamID; c <= kProfileName; ++c) to.setTextMatrix(target, c, from.TextMatrix(r, c));
  }
}

// The Delete button: the current row after a question; the only data row
// is emptied instead. The editor goes out of sight either way.
void frmRequest::DeleteCurrentRow() {
  const int row = mshflexEntry->Row();
  if (row >= 1 && !entry->RowHasEntries(row)) {
    notify(QStringLiteral("Row cannot be deleted because there are no entries yet."), ui::Icon::Information);
  } else if (row >= 1 &&
             ui::MessageBox::question(QStringLiteral("Are you sure to delete the request?"), ui::Buttons::YesNo,
                                      QStringLiteral("Confirmation")) == ui::Answer::Yes) {
    ClearOrderRow(mshflexEntry->TextMatrix(row, C::CODE), *mshflexProfileList);
    entry->RemoveOrBlankRow(row);
  }
  entry->RenumberRows();
}

void frmRequest::EmptyRow(int row) {
  ClearOrderRow(mshflexEntry->TextMatrix(row, C::CODE), *mshflexProfileList);
  for (int c = 0; c < mshflexEntry->Cols(); ++c) mshflexEntry->setTextMatrix(row, c, QString());
}

void frmRequest::txtEntry_Enter(int col, const QString& text) {
  switch (col) {
    case C::CODE:
      if (!EnterCode(text)) return;
      break;
    case C::QTY:
      if (!EnterQuantity(text)) return;
      break;
    case C::STAT:
      EnterStat(text);
      break;
    case C::REMARKS:
      setCell(C::REMARKS, text);
      break;
    default:
      break;
  }
  entry->MoveOn();
}

// The exam of the typed code (or of the first letters of its name), found
// in the department's catalog, priced, checked and given its order
// details.
bool frmRequest::EnterCode(const QString& text) {
  frmFinal& chart = chartWindow();
  const QString idNum = chart.AdmissionNumber();
  gPatientType = idNum.trimmed().endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");

  const QString department = txtDept->text().trimmed();
  const Lookup& lookup = lookupFor(department);
  clsCodeSearch& search = codeSearch();
  if (lookup.kind == clsCodeSearch::kOtherRevenues) search.OtherSectionID = department;
  if (!search.SearchListing(text.trimmed(), lookup.kind)) {
    // A picker closed without a pick was the nurse's choice; a text that
    // matches no exam is told, or the Enter seems to have done nothing.
    if (search.FoundNothing()) notify(kNothingMatched, ui::Icon::Information);
    return false;
  }

  const int row = mshflexEntry->Row();
  RowRollback rollback(*mshflexEntry, row, *mshflexProfileList);
  // The exam the row held goes, with the members its profile brought.
  ClearOrderRow(cell(C::CODE), *mshflexProfileList);

  const bool otherRevenue = lookup.kind == clsCodeSearch::kOtherRevenues;
  const clsRates& rates = otherRevenue ? static_cast<const clsRates&>(search.OtherRevenueRecord())
                                       : static_cast<const clsRates&>(search.ExamRecord(lookup.kind));
  const QString code =
      otherRevenue ? search.OtherRevenueRecord().ResultCode : search.ExamRecord(lookup.kind).ResultCode;
  txtEntry->setText(code);
  setCell(C::DESCRIPTION,
          otherRevenue ? search.OtherRevenueRecord().OtherRevenue : search.ExamRecord(lookup.kind).Description);
  setCell(C::CODE, code);

  // At client site ZUV, an account on cash basis for the department is
  // refused the items its catalog restricts.
  if (gClientName == QLatin1String(codes::site::kZUV)) {
    if (lookup.cashBasisFlag) {
      if ((ChartAdmission(chart).*lookup.cashBasisFlag)() == false &&
          IsRestrictedForCashBasis(department, txtEntry->text().trimmed())) {
        rollback.commit();
        return false;
      }
    } else if (otherRevenue) {
      for (const Door::CashBasis flag : {Door::CashBasis::OkeyMRI, Door::CashBasis::OkeyMammo})
        if (AdmissionImagingFlag(idNum, flag) == false &&
            IsRestrictedForCashBasis(department, txtEntry->text().trimmed())) {
          rollback.commit();
          return false;
        }
    }
  }

  // The price of one: the catalog's rate of the patient's letter, or the
  // health plans' rate.
  const QString letter = lookup.rate == RateFrom::RoomClass
                             ? gRoomClassID.trimmed()
                             : GetPatientPriceType(idNum, gPatientType, chart.Header().room);
  if (const std::optional<double> rate = rates.Rate(letter)) setCell(C::AMOUNT, AmountText(*rate));
  const clsParameters& setup = Parameters();
  if (setup.EnableHMORate() && IsHMOPatient(idNum)) {
    setCell(C::AMOUNT, AmountText(setup.HMORateByRoomClass()
                                      ? LookupHMORate(idNum, chart.Header().room, txtDept->text(), cell(C::CODE))
                                      : rates.RateH));
  }
  setCell(C::UNITPRICE, cell(C::AMOUNT));
  if (department == kLaboratory) setCell(C::SECTION, search.ExamRecord(lookup.kind).LabSectionID);
  setCell(C::QTY, QStringLiteral("1"));
  setCell(C::STAT, gStatBypass ? QStringLiteral("Y") : QStringLiteral("N"));

  // Refusals: the row is emptied and the editor stays on the code.
  const auto refuse = [&](bool emptyEditor) {
    EmptyRow(row);
    if (emptyEditor) txtEntry->clear();
    rollback.commit();
    return false;
  };
  if (entry->IsDuplicateItem(txtEntry->text())) {
    notify(QStringLiteral("Can't request the same examination."), ui::Icon::Exclamation);
    return refuse(true);
  }
  if (IsExamInOrders(txtEntry->text())) {
    notify(QStringLiteral("Examination is already in the Orders List."), ui::Icon::Exclamation);
    return refuse(true);
  }
  const QString examCode = cell(C::CODE).trimmed();
  if (ConfirmExamStatus(idNum, examCode, department) || ConfirmExamProcessedToday(idNum, examCode, department))
    return refuse(false);

  // A laboratory profile brings its members. An exam of the chart's orders
  // or of this grid that the profile covers is named; the chart's leaves
  // the orders at Accept, this grid's once the order details are given. An
  // exam that a profile already ordered is refused.
  bool profile = false;
  if (department == kLaboratory) {
    profile = LoadLabProfiles(txtEntry->text().trimmed(), *mshflexProfileList);
    if (profile) {
      if (!CheckExamInProfile(*mshflexProfileList, *mshflexEntry, C::CODE))
        CheckExamInProfile(*mshflexProfileList, *OrdersPage::of(chart).mshflexOrders, OrderRow::CODE);
    } else if (CheckProfileHasExam(examCode, *mshflexProfileList) ||
               CheckProfileHasExam(examCode, *OrdersPage::of(chart).mshflexProfileList)) {
      return refuse(false);
    }
  }

  const std::optional<OrderDetails> details =
      ShowOrderDetails(department == kLaboratory ? examCode : code.trimmed(), Department().trimmed());
  if (!details) {
    // The nurse withdrew the exam: nothing of it stays, its members neither.
    return refuse(false);
  }
  setCell(C::STAT, details->stat);
  QString remarks = details->remarks;
  remarks.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  setCell(C::REMARKS, remarks);
  setCell(C::SPECIMEN, details->specimen);
  setCell(C::TRANSPLANT, gTransplantID);
  setCell(C::DIALYSIS, gDialysisID);
  setCell(C::AMPICKUP, details->amPickup ? QStringLiteral("1") : QStringLiteral("0"));
  setCell(C::PORTABLE, details->portable ? QStringLiteral("1") : QStringLiteral("0"));
  setCell(C::REASON, details->reason);

  // QTY is typed only for an exam that allows more than one.
  if (department == kLaboratory)
    SetQuantitySlotsForMaximum(*entry, GetLabMaxQuantity(cell(C::CODE)));
  else if (department == kXray)
    SetQuantitySlotsForMaximum(*entry, GetXrayMaxQuantity(cell(C::CODE)));
  else if (department == kUltrasound)
    SetQuantitySlotsForMaximum(*entry, GetUltraMaxQuantity(cell(C::CODE)));
  rollback.commit();

  if (profile) {
    UpdateProfileRows(*mshflexProfileList, *mshflexEntry, C::CODE, nullptr);
    entry->RenumberRows();
    entry->setRowCounter(entry->LastRow());
  }
  return true;
}

// The laboratory's, X-ray's and ultrasound's quantity, up to the exam's
// maximum; the amount is always the quantity times the price of one. The
// other departments whose QTY is open (CT, MRI) set no maximum: a quantity
// typed there is kept, not dropped behind the nurse's back, and anything
// that is no quantity leaves the cell as it was.
bool frmRequest::EnterQuantity(const QString& text) {
  const QString department = Department().trimmed();
  if (department != kLaboratory && department != kXray && department != kUltrasound) {
    if (LeadingNumber(text) <= 0) return true;
    if (!QuantityFits(text)) return false;
    setQuantity(text);
    return true;
  }
  const QString code = cell(C::CODE);
  const double max = department == kLaboratory ? GetLabMaxQuantity(code)
                     : department == kXray     ? GetXrayMaxQuantity(code)
                                               : GetUltraMaxQuantity(code);
  const double quantity = LeadingNumber(text);
  if (quantity <= 0 || quantity > max) {
    QString message;
    if (max == 1)
      message = department == kLaboratory ? QStringLiteral("You may only enter one(1) as quantity for this procedure.")
                                          : QStringLiteral("You can only enter one(1) as quantity for this procedure.");
    else
      message = QStringLiteral("Quantity should be > 0 and <= ") + QString::number(max) + QStringLiteral(".");
    notify(message, ui::Icon::Information);
    entry->EnterCell();
    return false;
  }
  if (!QuantityFits(text)) return false;
  setQuantity(text);
  return true;
}

// What the departments' checks let through, read by the number it starts
// with, must be a number as a whole ("2..5" is none) that a quantity can
// hold; else the nurse is told and the editor goes back on QTY.
bool frmRequest::QuantityFits(const QString& text) {
  static const NumberField kQuantity{QStringLiteral("The quantity"), 0, kLongMost, false};
  const TypedNumber typed = ReadTypedNumber(text, kQuantity);
  if (typed.taken()) return true;
  notify(typed.refusal, ui::Icon::Information);
  entry->EnterCell();
  return false;
}

void frmRequest::setQuantity(const QString& text) {
  setCell(C::QTY, text);
  const double amount = std::round(LeadingNumber(cell(C::QTY)) * LeadingNumber(cell(C::UNITPRICE)) * 100) / 100;
  setCell(C::AMOUNT, AmountText(amount));
}

void frmRequest::EnterStat(const QString& text) {
  const QString answer = text.toUpper();
  if (answer == QLatin1String("Y") || answer == QLatin1String("N")) {
    setCell(C::STAT, answer);
    return;
  }
  txtEntry->clear();
  notify(QStringLiteral("Please enter Y (STAT) or N (Routine)."), ui::Icon::Information);
}

bool frmRequest::IsExamInOrders(const QString& code) const {
  return OrdersGrid(*OrdersPage::of(chartWindow()).mshflexOrders).FindOrder(txtDept->text().trimmed(), code) > 0;
}

bool frmRequest::IsRestrictedForCashBasis(const QString& department, const QString& code) {
  const bool restricted = department == kLaboratory || department == kXray || department == kUltrasound
                              ? IsExamRestricted(department, code)
                              : IsOtherRevenueRestricted(code);
  if (!restricted) return false;
  setCell(C::DESCRIPTION, QString());
  setCell(C::CODE, QString());
  ui::MessageBox::exclamation(QStringLiteral("Item/Exam is restricted for Cash Basis Patients! "),
                              QStringLiteral("Restricted"));
  return true;
}
