/*
 * Implements the exam picker shared by seven departments; each department is a thin subclass bound
 * to one constant Config that names its widgets and chooses its pricing, STAT, requesting-doctor,
 * cash-basis and close-box behaviour. A tick in the list runs lstList_Click, which finds the open
 * chart, checks the exam, asks for order details and appends an OrderRow to the chart's orders
 * grid. An untick removes the row found by the item's full text. Close unticks the department in
 * the chart's other-departments list and only hides the window. registerExamPickers registers each
 * subclass under its config's window name and hands its list to the orders tab.
 */
#include "requests/frmExamPicker.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "chart/ChartDoors.h"
#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "orders/Catalogs.h"
#include "orders/ExamChecks.h"
#include "orders/OrderDetails.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderRow.h"
#include "orders/OrdersPage.h"
#include "orders/modOrderQueries.h"
#include "requests/modRates.h"
#include "ui/CheckList.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowRegistry.h"

namespace {

using Price = frmExamPicker::Price;

// Audiometry alone has no price and no STAT answer. Audiometry and Physical Therapy put the
// requesting doctor in the row. Audiometry, Nuclear Medicine and Neurology have no cash-basis
// flag. Neurology alone prices by room class and keeps a close box.
const frmExamPicker::Config kAudio = {.window = "frmAudio",
                                      .caption = "Audiometry Examinations",
                                      .department = "AU",
                                      .list = "lstListAudio",
                                      .departmentBox = "txtAUDept",
                                      .closeButton = "cmdAUexit",
                                      .price = Price::None,
                                      .requestingDoctor = true};
const frmExamPicker::Config kCT = {.window = "frmCTfile",
                                   .caption = "CT Scan Examinations",
                                   .department = "CT",
                                   .list = "lstListCT",
                                   .departmentBox = "txtCtdept",
                                   .closeButton = "cmdCTExit",
                                   .price = Price::RateLetter,
                                   .statAnswer = true,
                                   .cashBasisFlag = &clsAdmission::OkeyCT};
const frmExamPicker::Config kHeart = {.window = "frmHeart",
                                      .caption = "Heart Station Examinations",
                                      .department = "HS",
                                      .list = "lstListHS",
                                      .departmentBox = "txtHSDept",
                                      .closeButton = "cmdHSexit",
                                      .price = Price::RateLetter,
                                      .statAnswer = true,
                                      .cashBasisFlag = &clsAdmission::OkeyHS};
const frmExamPicker::Config kNuclear = {.window = "frmNuclear",
                                        .caption = "Nuclear Medicine Examinations",
                                        .department = "NU",
                                        .list = "lstListNuclear",
                                        .departmentBox = "txtNUDept",
                                        .closeButton = "cmdNUexit",
                                        .price = Price::RateLetter,
                                        .statAnswer = true};
const frmExamPicker::Config kPT = {.window = "frmPTFile",
                                   .caption = "PTExaminations",
                                   .department = "PT",
                                   .list = "lstListPT",
                                   .departmentBox = "txtPtDept",
                                   .closeButton = "cmdPTExit",
                                   .price = Price::RateLetter,
                                   .statAnswer = true,
                                   .requestingDoctor = true,
                                   .cashBasisFlag = &clsAdmission::OkeyPT};
const frmExamPicker::Config kPulmonary = {.window = "frmRTfile",
                                          .caption = "Pulmonary Examinations",
                                          .department = "PA",
                                          .list = "lstListRTS",
                                          .departmentBox = "txtRTdept",
                                          .closeButton = "cmdRTExit",
                                          .price = Price::RateLetter,
                                          .statAnswer = true,
                                          .cashBasisFlag = &clsAdmission::OkeyRTS};
const frmExamPicker::Config kNeurology = {.window = "frmNeuRoExams",
                                          .caption = "Neurology Examinations",
                                          .department = "NE",
                                          .list = "lstListNeuro",
                                          .departmentBox = "txtNEDept",
                                          .closeButton = "cmdNEexit",
                                          .price = Price::RoomClass,
                                          .statAnswer = true,
                                          .closeBox = true};

// The chart the picker orders for; its other-departments list opened it.
frmFinal& chartWindow() {
  frmFinal* chart = ui::Forms::find<frmFinal>();
  // Throws when no chart is open; lstList_Click calls this before it changes any of the picker's
  // state.
  if (!chart) throw std::runtime_error("The patient's chart is not open.");
  return *chart;
}

QString latin(const char* text) {
  // The Config strings are plain char literals, read as Latin-1.
  return QString::fromLatin1(text);
}

}  // namespace

frmExamPicker::frmExamPicker(const Config& config, QWidget* parent) : ui::Form(parent), config_(config) {
  // The object name is the same config.window under which registerPicker registers the type.
  setObjectName(latin(config.window));
  setCaption(latin(config.caption));
  // Without closeBox, CustomizeWindowHint with only the title hint leaves the title bar with no
  // close button.
  setWindowFlags(config.closeBox ? Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                 : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  // The list's fixed-pitch font lines its entries' columns up.
  lstList = ui::make<ui::CheckList>(this, latin(config.list));
  // The whole entry shows, its exam code included.
  const QFontMetrics fixed(lstList->font());
  lstList->setMinimumWidth(fixed.horizontalAdvance(QString(60, QLatin1Char('M'))));
  lstList->setMinimumHeight(fixed.lineSpacing() * 14);
  // Only the Close button reads the department's entry.
  txtDept = ui::make<QLineEdit>(this, latin(config.departmentBox));
  txtDept->hide();
  cmdExit = ui::make<QPushButton>(this, latin(config.closeButton), QStringLiteral("&Close"));
  setCancelButton(cmdExit);

  ui::connectTick(lstList, this, [this] { lstList_Click(); });
  ui::connectGuarded(cmdExit, &QPushButton::clicked, this, &frmExamPicker::cmdExit_Click);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdExit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstList, 1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border
}

void frmExamPicker::Form_Unload(bool& cancel) {
  // A picker that is not shown modally, or is already hidden, unloads normally. A shown picker is
  // closed as if by Close and the unload is cancelled, so the window and its ticks survive.
  if (!isShownModal() || isHidden()) return;
  cmdExit_Click();
  cancel = true;
}

// A tick orders the exam, an untick withdraws it. A refused exam and a
// cancelled order-details dialog untick it again; an exam already ordered
// keeps the tick without a second row. Every check runs before
// the grid is touched, so an error on the way leaves the grid as it was.
void frmExamPicker::lstList_Click() {
  const int index = lstList->ListIndex();
  // No current item (index -1) means there is nothing to order or withdraw.
  if (index < 0) return;
  frmFinal& chart = chartWindow();
  currentItem_ = lstList->List(index);
  // alreadyOrdered_ is refreshed here for the tick path below; the untick path searches again on
  // its own.
  IsExamInOrders(chart);
  if (!lstList->Selected(index)) {
    RemoveExamFromOrders(chart);
    return;
  }

  const QString department = EntryDepartment(currentItem_);
  const QString code = EntryCode(currentItem_);
  const QString idNum = chart.AdmissionNumber();
  // A flag the billing office never set is no cash basis.
  if (config_.cashBasisFlag && gClientName == QLatin1String(codes::site::kZUV)) {
    const std::optional<bool> chargesAllowed = (ChartAdmission(chart).*config_.cashBasisFlag)();
    // Only an engaged false refuses, and only for exams the department's catalog restricts. This
    // check runs only at ZUV and only for pickers with a flag (CT, HS, PT, PA).
    if (chargesAllowed == false && IsExamRestricted(latin(config_.department), code)) {
      ui::MessageBox::exclamation(QStringLiteral("Item/Exam is restricted for Cash Basis Patients! "),
                                  QStringLiteral("Restricted"));
      UntickCurrentItem();
      return;
    }
  }
  // If the pending check already refuses, the processed-today check is not asked.
  if (ConfirmExamStatus(idNum, code, department) || ConfirmExamProcessedToday(idNum, code, department)) {
    UntickCurrentItem();
    return;
  }
  // This comes after the checks, so an exam already in the grid is still checked and can be
  // unticked, but no details dialog opens for it.
  if (alreadyOrdered_) return;

  const std::optional<OrderDetails> details = ShowOrderDetails(code, department);
  if (!details) {
    // The nurse withdrew the exam: the list shows only what the orders hold.
    UntickCurrentItem();
    return;
  }

  OrderRow row;
  row[OrderRow::DEPT] = department;
  row[OrderRow::CODE] = code;
  row[OrderRow::DESCRIPTION] = EntryDescription(currentItem_);
  // The quantity always starts at 1.
  row[OrderRow::QTY] = QStringLiteral("1");
  if (config_.price != Price::None) {
    const QString amount = ExamPrice(chart, department, code);
    // The amount is also kept in gRequestAmount, even when it is empty.
    gRequestAmount = amount;
    row[OrderRow::AMOUNT] = amount;
  }
  if (config_.statAnswer) row[OrderRow::STAT] = details->stat;
  row[OrderRow::REMARKS] = details->remarks;
  row[OrderRow::LIST] = latin(config_.list);
  // STRING holds the item's whole text, which is the key FindExamInOrders matches on; LIST and
  // INDEX record the list and the position the item came from.
  row[OrderRow::STRING] = currentItem_;
  row[OrderRow::INDEX] = QString::number(index);
  row[OrderRow::SPECIMEN] = details->specimen;
  row[OrderRow::TRANSPLANT] = gTransplantID;
  row[OrderRow::DIALYSIS] = gDialysisID;
  row[OrderRow::AMPICKUP] = details->amPickup ? QStringLiteral("1") : QStringLiteral("0");
  row[OrderRow::REASON] = details->reason;
  // REQDOCTOR is left unset unless the config asks for it, as are STAT and AMOUNT.
  if (config_.requestingDoctor) row[OrderRow::REQDOCTOR] = details->requestingDoctor;
  OrdersGrid(*OrdersPage::of(chart).mshflexOrders).Add(row);
}

// Unticks the department's entry in the chart's other-departments list
// (the entry goes and the box's text comes back, unticked, at its sorted
// place) and hides the picker with its ticks.
void frmExamPicker::cmdExit_Click() {
  // With no chart open, only the hide below happens.
  if (frmFinal* chart = ui::Forms::find<frmFinal>()) {
    ui::CheckList& others = *OrdersPage::of(*chart).lstListOthers;
    const QString entry = txtDept->text();
    // The count is taken once; each match is removed and its entry added back, so the list keeps
    // its length.
    const int count = others.ListCount();
    for (int i = 0; i < count; ++i) {
      // Both sides are trimmed, so padding in the list or in the box does not prevent a match.
      if (others.List(i).trimmed() != entry.trimmed()) continue;
      others.RemoveItem(i);
      others.AddItem(entry);
    }
  }
  // Hiding instead of closing keeps the window and its ticks for the next opening.
  hide();
}

// The search starts at row 1 and returns the first match, so 0 is free to mean none.
int frmExamPicker::FindExamInOrders(frmFinal& chart) const {
  const OrdersGrid orders(*OrdersPage::of(chart).mshflexOrders);
  // The whole text, blanks and case included: the row of this very item.
  for (int r = 1; r <= orders.DataRows(); ++r)
    if (orders.Row(r)[OrderRow::STRING] == currentItem_) return r;
  return 0;
}

void frmExamPicker::IsExamInOrders(frmFinal& chart) {
  // Caches the search for lstList_Click, which reads it after the checks.
  alreadyOrdered_ = FindExamInOrders(chart) > 0;
}

void frmExamPicker::RemoveExamFromOrders(frmFinal& chart) {
  // Does nothing when the item has no row.
  if (const int row = FindExamInOrders(chart)) OrdersGrid(*OrdersPage::of(chart).mshflexOrders).Remove(row);
}

void frmExamPicker::UntickCurrentItem() {
  // Unticks the list's current index, which is the item lstList_Click just read.
  lstList->Untick(lstList->ListIndex());
}

// The price as the order rows carry it; empty when none is on record.
QString frmExamPicker::ExamPrice(frmFinal& chart, const QString& department, const QString& code) const {
  // Rate F applies only to RateLetter pickers and to a patient whose price type is "F". The rate
  // then comes from the picker's own department code, and a missing rate gives an empty amount.
  if (config_.price == Price::RateLetter &&
      GetPatientPriceType(chart.AdmissionNumber(), gPatientType, chart.Header().room) == QLatin1String("F")) {
    const std::optional<double> amount = GetRateFAmount(latin(config_.department), code);
    return amount ? AmountText(*amount) : QString();
  }
  // Every other case, RoomClass always included, uses the exam's price for the patient's price
  // room class and the entry's department.
  return GetExamAmount(department, chart.Patient().priceRoomClass, code);
}

// config_ refers to these file-level constants, which live for the whole program.
frmAudio::frmAudio(QWidget* parent) : frmExamPicker(kAudio, parent) {}
frmCTfile::frmCTfile(QWidget* parent) : frmExamPicker(kCT, parent) {}
frmHeart::frmHeart(QWidget* parent) : frmExamPicker(kHeart, parent) {}
frmNuclear::frmNuclear(QWidget* parent) : frmExamPicker(kNuclear, parent) {}
frmPTFile::frmPTFile(QWidget* parent) : frmExamPicker(kPT, parent) {}
frmRTfile::frmRTfile(QWidget* parent) : frmExamPicker(kPulmonary, parent) {}
frmNeuRoExams::frmNeuRoExams(QWidget* parent) : frmExamPicker(kNeurology, parent) {}

namespace {

template <class T>
void registerPicker(const frmExamPicker::Config& config) {
  ui::registerWindow<T>(latin(config.window), ui::Shown::Modal);
  // The list is fetched each time the getter is called, not at registration.
  setExamPickerList(latin(config.list), [] { return ui::Forms::get<T>().lstList; });
}

}  // namespace

void registerExamPickers() {
  // Each subclass is paired with the Config its constructor uses.
  registerPicker<frmAudio>(kAudio);
  registerPicker<frmCTfile>(kCT);
  registerPicker<frmHeart>(kHeart);
  registerPicker<frmNuclear>(kNuclear);
  registerPicker<frmPTFile>(kPT);
  registerPicker<frmRTfile>(kPulmonary);
  registerPicker<frmNeuRoExams>(kNeurology);
}
