#include "charges/frmCharge.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "charges/ChargeEntryGrid.h"
#include "charges/ChargeGlobals.h"
#include "charges/EntryQuantity.h"
#include "charges/ItemLookup.h"
#include "charges/frmDoctorsFee.h"
#include "charges/frmMeals.h"
#include "charges/frmPSIReading.h"
#include "charges/modChargeQueries.h"
#include "charges/modPricingLookups.h"
#include "charges/modTankQueries.h"
#include "chart/frmFinal.h"
#include "chart/modAdmissionLookups.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "components/clsListDrugs.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/LaterWindows.h"
#include "core/clsParameters.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "db/Error.h"
#include "hospitaldb/Codes.h"
#include "patients/modPatientStatus.h"
#include "requests/modRates.h"
#include "requests/modRequestQueries.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/Twips.h"
#include "ui/WindowRegistry.h"

namespace {

using C = ChargeEntry;

const QString kOxygen = QStringLiteral("OX");
const QString kMeals = QStringLiteral("NR");
// The client site whose services are priced by the Tambrel tag.
const char* const kTIRV = "TIRV";
// The second button of a Yes/No question.
constexpr int kNoByDefault = 2;

const QString kCrLf = QStringLiteral("\r\n");
// The admission type priced at cost plus the mark-up.
const QString kMarkUpAdmissionType = QStringLiteral("9");
// Whatever the station is called, the ward's receivable codes are its own.
const QString kWardARCode = QStringLiteral("TAV");
const QString kPostingKind = QStringLiteral("1");

// Designed sizes, in twips.
constexpr int kEntryGridHeight = 1950;
constexpr int kListHeight = 1500;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 435;

// The numbers the error box gives: a failed statement as the database
// provider numbered it, any other fault as a general one.
constexpr long kStatementFailed = -2147217900L;
constexpr long kOtherFault = 5;

bool isSite(const char* site) {
  return gClientName == QLatin1String(site);
}

void notify(const QString& text, ui::Icon icon, const QString& title = QStringLiteral("Notification")) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, title);
}

// A key that failed: the nurse is told, and the window and its rows stay.
void showPostingError(const std::exception& e) {
  const long number = dynamic_cast<const db::Error*>(&e) ? kStatementFailed : kOtherFault;
  ui::showErrorBox(QStringLiteral("Error While Posting Charges") + kCrLf + QStringLiteral("Error No.: ") +
                       QString::number(number) + kCrLf + ui::errorMessage(e),
                   &e, QStringLiteral("Notification"), ui::Icon::Critical);
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& title) {
  return ui::make<QGroupBox>(parent, QLatin1String(name), title);
}

QPushButton* makeButton(QPushButton* button) {
  button->setFixedSize(ui::twipsToPixels(kButtonWidth), ui::twipsToPixels(kButtonHeight));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

frmCharge::frmCharge(QWidget* parent)
    : ChargeEntryForm(QStringLiteral("frmCharge"), QStringLiteral("Post Charges"), {}, parent) {
  setKeyPreview(true);
  SetUpEntryHeader();
  fraDepartments = MakeDepartmentsFrame();

  auto* entryFrame = new QWidget(this);
  mshflexEntry = ui::make<ui::FlexGrid>(entryFrame, QStringLiteral("mshflexEntry"));
  mshflexEntry->setFixedHeight(ui::twipsToPixels(kEntryGridHeight));
  txtEntry = ui::make<QLineEdit>(entryFrame, QStringLiteral("txtEntry"));
  txtEntry->setFrame(false);
  txtEntry->hide();
  auto* entryLayout = new QVBoxLayout(entryFrame);
  entryLayout->setContentsMargins(0, 0, 0, 0);
  entryLayout->addWidget(mshflexEntry);
  mshflexPackageItems = ui::make<ui::FlexGrid>(this, QStringLiteral("mshflexPackageItems"));
  mshflexPackageItems->hide();

  fraMessage = makeFrame(this, "fraMessage", QStringLiteral("Message"));
  lblMessage = ui::make<QLabel>(fraMessage, QStringLiteral("lblMessage"));
  lblMessage->setWordWrap(true);
  lblMessage->setMinimumHeight(2 * lblMessage->fontMetrics().lineSpacing());
  (new QVBoxLayout(fraMessage))->addWidget(lblMessage);

  fraList = makeFrame(this, "fraList", QStringLiteral("List of Charges Entered"));
  MSHFlexList = ui::make<ui::FlexGrid>(fraList, QStringLiteral("MSHFlexList"));
  MSHFlexList->setFixedHeight(ui::twipsToPixels(kListHeight));
  txtMessage = ui::make<QLineEdit>(fraList, QStringLiteral("txtMessage"));
  txtMessage->setText(QStringLiteral("No Charges Entered"));
  txtMessage->setReadOnly(true);
  cmdOption[0] =
      makeButton(ui::makeElement<QPushButton>(fraList, QStringLiteral("cmdOption"), 0, QStringLiteral("Re&print")));
  cmdOption[1] =
      makeButton(ui::makeElement<QPushButton>(fraList, QStringLiteral("cmdOption"), 1, QStringLiteral("Rev&oke")));
  cmdCloseTank =
      makeButton(ui::make<QPushButton>(fraList, QStringLiteral("cmdCloseTank"), QStringLiteral("Close &Tank")));
  frOxLegend = makeFrame(fraList, "frOxLegend", QStringLiteral("Oxygen Tank  Legend"));
  Label1 = ui::make<QLabel>(frOxLegend, QStringLiteral("Label1"), QStringLiteral("OPEN"));
  Label1->setStyleSheet(QStringLiteral("background-color: #80FF80"));
  Label2 = ui::make<QLabel>(frOxLegend, QStringLiteral("Label2"), QStringLiteral("CLOSED"));
  Label2->setStyleSheet(QStringLiteral("background-color: #FF0000"));
  auto* legendLayout = new QHBoxLayout(frOxLegend);
  legendLayout->addWidget(Label1);
  legendLayout->addWidget(Label2);
  lblNote = ui::make<QLabel>(fraList, QStringLiteral("lblNote"),
                             QStringLiteral("Note  :  To cancel charges, click on the list of charges entered.Use the "
                                            "Arrow Keys to choose and then press the Enter Key or Double Click the "
                                            "Charges.."));
  lblNote->setWordWrap(true);
  auto* listSide = new QGridLayout;
  listSide->addWidget(txtMessage, 0, 0, 1, 2);
  listSide->addWidget(cmdOption[0], 1, 0);
  listSide->addWidget(cmdOption[1], 1, 1);
  listSide->addWidget(cmdCloseTank, 2, 0);
  listSide->addWidget(frOxLegend, 2, 1);
  listSide->setRowStretch(3, 1);
  auto* listLayout = new QGridLayout(fraList);
  listLayout->addWidget(MSHFlexList, 0, 0);
  listLayout->addLayout(listSide, 0, 1);
  listLayout->addWidget(lblNote, 1, 0, 1, 2);
  listLayout->setColumnStretch(0, 1);

  const char* const captions[] = {"&Save", "&View TAVO Packages", "&Close", "&Refresh", "&Delete", "&Ignore All"};
  for (int i = 0; i < int(Command1.size()); ++i) {
    Command1[size_t(i)] =
        makeButton(ui::makeElement<QPushButton>(this, QStringLiteral("Command1"), i, QString::fromLatin1(captions[i])));
    ui::connectGuarded(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  Command1[kViewPackages]->setFixedWidth(ui::twipsToPixels(2 * kButtonWidth));
  cmdCDF = makeButton(ui::make<QPushButton>(this, QStringLiteral("cmdCDF"), QStringLiteral("CDF")));
  cmdCDF->setEnabled(false);
  ui::connectGuarded(cmdCDF, &QPushButton::clicked, this, &ChargeEntryForm::OpenFund);
  for (QPushButton* b : {cmdOption[0], cmdOption[1]}) b->setEnabled(false);
  ConnectPostedList();

  auto* top = new QHBoxLayout;
  top->addWidget(patientHeader, 1);
  top->addWidget(fraDepartments);
  auto* buttons = new QGridLayout;
  buttons->addWidget(cmdCDF, 0, 0);
  int column = 1;
  for (const int i : {kSave, kViewPackages, kRefresh, kDelete, kIgnoreAll, kClose})
    buttons->addWidget(Command1[size_t(i)], 0, column++);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(fraMessage, 1);
  bottom->addLayout(buttons);
  auto* body = new QVBoxLayout;
  body->addLayout(top);
  body->addWidget(entryFrame);
  body->addWidget(fraList);
  body->addLayout(bottom);
  static_cast<QBoxLayout*>(layout())->insertLayout(0, body);

  entry = new ui::EntryGrid(*mshflexEntry, *txtEntry, *lblMessage, ChargeEntryGridConfig(gridRules()));
  entry->setEnterHandler([this](int col, const QString& text) { txtEntry_KeyDown(col, text); });
}

// The grid's rules under the settings as they were last loaded.
ChargeGridRules frmCharge::gridRules() {
  ChargeGridRules rules;
  rules.isShowAmount = gIsShowAmount;
  rules.isAllowEditAmount = gisAllowEditAmount;
  rules.showDosagePostMedicines = Parameters().ShowDosagePostMedicines();
  rules.noPackageItemExclude = Parameters().NoPackageItemExclude();
  rules.dontMixPackages = Parameters().DontMixPackages();
  rules.isRevenueDRCRP = IsRevenueDRCRP;
  rules.isOtherRevenuePRC = [](const QString& code) {
    try {
      return IsOtherRevenuePRC(code);
    } catch (const std::exception& e) {
      ui::logErrorLine(e);
      return false;
    }
  };
  rules.isPackageRow = [](const ui::FlexGrid& grid, int row) {
    return !grid.TextMatrix(row, C::PackageCode).trimmed().isEmpty();
  };
  rules.departmentCodes = [this] { return DepartmentCodes(); };
  return rules;
}

// In its order. A failure drops the window: the door that loads it
// reports the error.
void frmCharge::Form_Load() {
  gSlipNumberTaken = false;
  txtEntry->clear();
  LoadSettings();
  // The settings just read decide the widths and which prices are typed.
  entry->config() = ChargeEntryGridConfig(gridRules());
  FollowRowDeletions();
  entry->FormatEntryGrid();
  FormatPackageItemsGrid();
  // The designed widths are the font's of the old grid: the headings are
  // shown whole (the working columns stay out of sight).
  mshflexEntry->fitColumns(C::RowNo, C::Amount);
  mshflexEntry->fitColumns(C::DosageID, C::DosageID);
  MSHFlexList->setEnabled(false);
  for (QPushButton* b : {cmdOption[0], cmdOption[1], cmdCloseTank}) b->setEnabled(false);

  if (!isSite(codes::site::kBRAQ)) {
    cmdCDF->hide();
  } else {
    // The window loads before the door copies the header into it: the
    // fund is the patient's whose chart opens it.
    const frmFinal* chart = ui::Forms::find<frmFinal>();
    const bool hasFund = chart && LoadCDFDetails(chart->Patient().idNum, chart->Patient().hospNum);
    cmdCDF->setEnabled(hasFund);
    cmdCDF->show();
  }

  lblNote->setVisible(!gisallowopenclosetank);
  frOxLegend->setVisible(gisallowopenclosetank);
  cmdCloseTank->setVisible(gisallowopenclosetank);

  drugSearchMode_ = GetInventorySwitch89();
}

void frmCharge::Form_Activate() {
  if (!holdPostedList_) ListPostedCharges();
  if (txtEntry->isVisible()) txtEntry->setFocus();
}

void frmCharge::Form_Unload(bool&) {
  setEnteredFor(QString());
}

// Enter in the editor, by the current column. A key that fails is told
// and changes nothing more: the window and its rows stay.
void frmCharge::txtEntry_KeyDown(int col, const QString& text) {
  try {
    switch (col) {
      case C::DeptCode:
        EnterDepartment(text);
        break;
      case C::ItemCode:
        EnterItem(text);
        break;
      case C::Quantity:
        EnterQuantity(text);
        break;
      case C::UnitPrice:
        EnterUnitPrice(text);
        break;
      case C::Amount:
        EnterAmount(text);
        break;
      default:
        entry->MoveOn();
        break;
    }
  } catch (const ui::UnscriptedModal&) {
    throw;
  } catch (const std::exception& e) {
    showPostingError(e);
  }
  RefreshEnteredFor();
}

void frmCharge::EnterDepartment(const QString& text) {
  const QString old = cell(C::DeptCode);
  setCell(C::DeptCode, text);
  if (!entry->IsDepartmentCode(text.trimmed())) {
    notify(QStringLiteral("Department code does not exist. Please refer to the list of department codes."),
           ui::Icon::Information, QStringLiteral("Notification."));
    setCell(C::DeptCode, old);
    return;
  }
  if (!ConfirmDepartmentChange(C::DeptCode, old, text, cell(C::ItemDescription), C::ItemCode, mshflexEntry->Cols() - 1))
    return;
  entry->MoveOn();
}

// Every lookup of the row uses the window's own patient (its header), not
// the chart's nor the patient list's.
void frmCharge::EnterItem(const QString& text) {
  if (!entry->IsDepartmentCode(cell(C::DeptCode))) {
    entry->MoveOn();
    return;
  }
  DecideMarkUp();
  const QString dept = cell(C::DeptCode).trimmed();
  if (GetRevenueLocation(dept)) {
    EnterStockItem(text, dept);
    return;
  }
  if (IsRevenueDRCRP(cell(C::DeptCode))) {
    EnterDoctorFee(text, dept);
    return;
  }
  EnterOtherRevenue(text, dept);
}

// Admission type "9" is priced at cost plus the type's mark-up; another
// type is not; an admission not on file keeps what the last lookup
// decided.
void frmCharge::DecideMarkUp() {
  const db::Recordset type = GetAdmissionTypeRow(txtId->text());
  if (type.empty()) return;
  if (type.firstValue(QStringLiteral("AdmissiontypeID")).toString() != kMarkUpAdmissionType) {
    markUp_ = false;
    return;
  }
  const db::Recordset markUp = GetMarkUpRow(kMarkUpAdmissionType);
  markUpPercent_ = markUp.empty() ? QStringLiteral("0") : markUp.firstValue(QStringLiteral("Markup")).toString();
  markUp_ = true;
}

bool frmCharge::SearchItem(const QString& code) {
  clsDrugItem& drug = gDrug->Drug;
  const bool withAdmission = isSite(codes::site::kZUV) ? drugSearchMode_ : Parameters().InventoryRoomClassRate();
  return withAdmission ? drug.SearchDrug(code, gRevenueLocation, txtId->text())
                       : drug.SearchDrug(code, gRevenueLocation);
}

void frmCharge::EnterStockItem(const QString& text, const QString& dept) {
  if (!gDrug || !gSupplyList) throw std::logic_error("The drug object and the item picker are not available.");
  // A text that starts with a number above zero is a code (12AB too);
  // zero, letters or nothing open the picker.
  const QString code = StockCodeFor(text, gRevenueLocation);
  if (code.isEmpty()) return;
  if (code != text) txtEntry->setText(code);
  if (isSite(codes::site::kZUV) && IsCashBasisAccount(txtId->text()) && CheckCashBasisRestriction(code, dept)) return;

  const bool found = SearchItem(code);
  if (!found) {
    notify(QStringLiteral("Item code does not exist."), ui::Icon::Information);
    return;
  }
  const clsDrugItem& drug = gDrug->Drug;
  const FoundItem item{
      drug.DrugCode(),        drug.DrugName(), drug.Description(), drug.Invent.StockOnHand, drug.Invent.SellingPriceIn,
      drug.Invent.averagecost};
  if (drug.Status()) {
    notify(QStringLiteral("Record is inactive. Please check build file of items."), ui::Icon::Exclamation);
    return;
  }
  // gAllowZeroOnHand on means the stock is tested.
  if (gAllowZeroOnHand && item.stockOnHand <= 0) {
    RefuseNoStock(item);
    return;
  }
  txtEntry->setText(item.code);
  if (ItemRefused(item, dept)) return;
  WriteStockItem(item);
  if (DosageRefused(item, dept)) return;
  ZeroPriceCheck();
}

void frmCharge::RefuseNoStock(const FoundItem& item) {
  RefuseNoStockLeft(*mshflexEntry, mshflexEntry->Row(), *txtEntry, item.name);
}

// Posted today (the nurse declined to repeat it), a duplicate, or off the
// national formulary.
bool frmCharge::ItemRefused(const FoundItem& item, const QString& dept) {
  const QString idNum = txtId->text();
  if (ConfirmItemPostedToday(idNum, item.code, dept)) return true;
  if (entry->IsDuplicateItem(item.code)) {
    notify(QStringLiteral("Can't charge the same Medicine/Supply."), ui::Icon::Information);
    setCell(C::ItemDescription, QString());
    return true;
  }
  return RefusedOffFormulary(item.code, gRevenueLocation, idNum);
}

// Under the mark-up the unit price is the average cost and the amount adds
// the mark-up on it: q * p + m * p / 100.
void frmCharge::WriteStockItem(const FoundItem& item) {
  setCell(C::ItemCode, item.code);
  setCell(C::ItemDescription, gAppendDrugDescCharge ? item.name + QStringLiteral(" ") + item.description : item.name);
  setCell(C::Quantity, QStringLiteral("1"));
  const bool atCost = gislistcost && markUp_ && !isSite(codes::site::kVORB);
  setCell(C::UnitPrice, ShortNumber(atCost ? item.averageCost : item.sellingPrice));
  const double q = LeadingNumber(cell(C::Quantity));
  const double p = LeadingNumber(cell(C::UnitPrice));
  setCell(C::Amount, ShortNumber(atCost ? q * p + LeadingNumber(markUpPercent_) * p / 100 : q * p));
  setCell(C::LocationID, gRevenueLocation);
  setCell(C::ARCode, GetARCode(cell(C::DeptCode).trimmed(), kWardARCode, kPostingKind));
  setCell(C::MinUnitPrice, cell(C::UnitPrice));
}

// A pharmacy row takes its dosage, whose frequency is the quantity; a row
// without one is refused.
bool frmCharge::DosageRefused(const FoundItem& item, const QString& dept) {
  if (!Parameters().ShowDosagePostMedicines() || !IsPharmacyRevenue(cell(C::DeptCode))) return false;
  StockItem held;
  held.name = item.name;
  held.stockOnHand = item.stockOnHand;
  return ::DosageRefused(*mshflexEntry, mshflexEntry->Row(), *txtEntry, held,
                         GetRevenueLocation(dept) && gAllowZeroOnHand);
}

// With the amounts hidden a zero price cannot be seen, so the row goes;
// with them shown it is left to the nurse.
void frmCharge::ZeroPriceCheck() {
  if (LeadingNumber(cell(C::UnitPrice)) <= 0 && !gIsShowAmount) {
    notify(QStringLiteral("Record(s) indicate that the amount of the item is zero(0)! ") + kCrLf +
               QStringLiteral("Please contact EDP for further assistance."),
           ui::Icon::Critical);
    emptyCells(C::RowNo, mshflexEntry->Cols() - 1);
    txtEntry->clear();
    setCurrentColumn(C::DeptCode);
    entry->EnterCell();
    return;
  }
  entry->MoveOn();
}

// At ZUV: an item or service the billing restricted for cash-basis
// patients is refused.
bool frmCharge::CheckCashBasisRestriction(const QString& itemCode, const QString& revenueCode) {
  try {
    // A department or item not on file is told, and let through.
    const db::Recordset location = GetRevenueStockLocationRow(revenueCode.trimmed());
    if (location.empty()) {
      ShowError(QStringLiteral("The department ") + revenueCode.trimmed() + QStringLiteral(" is not on file."));
      return false;
    }
    const bool stock = !location.firstValue(QStringLiteral("LocationID")).toString().isEmpty();
    // A service, or a doctor, who is no service: a code without a service
    // row is not restricted.
    if (!stock && !IsOtherRevenueRestricted(itemCode)) return false;
    const db::Recordset flag = stock ? GetItemUnrestrictedRow(itemCode.trimmed()) : db::Recordset();
    if (stock && flag.empty()) {
      ShowError(QStringLiteral("The item ") + itemCode.trimmed() + QStringLiteral(" is not on file."));
      return false;
    }
    if (stock && flag.firstValue(QStringLiteral("value")).toInt() != 0) return false;
  } catch (const db::Error& e) {
    // A check that could not be made never lets a restricted item through.
    ShowError(e);
    return true;
  }
  notify(QStringLiteral("This ITEM/SERVICE/EXAM is restricted for cash basis patients."), ui::Icon::Exclamation);
  return true;
}

// ---- doctors' fees and other revenue ------------------------------------------------

// A doctor picked by code or name; priced at the doctor's standard rate
// when no fee is on file and the amounts are shown, else by the fee
// picker. The same doctor may be charged on several rows.
void frmCharge::EnterDoctorFee(const QString& text, const QString& dept) {
  if (!PickDoctor(*mshflexEntry, mshflexEntry->Row(), *txtEntry, text)) return;
  if (isSite(codes::site::kZUV) && IsCashBasisAccount(txtId->text()) &&
      CheckCashBasisRestriction(txtEntry->text(), dept))
    return;

  if (!HasDoctorBillRate(cell(C::ItemCode).trimmed()) && gIsShowAmount) {
    setCell(C::UnitPrice, ShortNumber(StandardDoctorRate(cell(C::ItemCode), txtId->text(), txtRoom->text())));
  } else {
    frmDoctorsFee& picker = ui::Forms::get<frmDoctorsFee>();
    picker.DoctorCode = txtEntry->text();
    if (!picker.SearchRecord()) {
      picker.Unload();
      notify(QStringLiteral("No Record(s) found in the Doctor's Fee table! ") + kCrLf +
                 QStringLiteral("Please contact IT Department for further assistance."),
             ui::Icon::Critical);
      emptyCells(C::DeptCode, mshflexEntry->Cols() - 1);
      txtEntry->clear();
      setCurrentColumn(C::DeptCode);
      entry->EnterCell();
      return;
    }
    // Closed without a choice, the fee chosen last stands.
    if (const std::optional<double> fee = frmDoctorsFee::ask(txtEntry->text(), cell(C::ItemDescription)))
      doctorFee_ = *fee;
    setCell(C::UnitPrice, ShortNumber(doctorFee_));
  }
  setCell(C::Amount, cell(C::UnitPrice));
  setCell(C::MinUnitPrice, cell(C::UnitPrice));
  ZeroPriceCheck();
}

// A service, meal or oxygen of the department, priced by the patient's
// rate letter.
void frmCharge::EnterOtherRevenue(const QString& text, const QString& dept) {
  const std::optional<clsOtherRevenueRecord> picked = PickService(text, dept, *txtEntry);
  if (!picked) return;
  const clsOtherRevenueRecord& service = *picked;
  const QString idNum = txtId->text();
  if (isSite(codes::site::kZUV) && IsCashBasisAccount(idNum) && CheckCashBasisRestriction(txtEntry->text(), dept))
    return;
  if (ConfirmItemPostedToday(idNum, txtEntry->text(), dept)) return;
  if (entry->IsDuplicateItem(txtEntry->text())) {
    notify(QStringLiteral("Can't charge the same service."), ui::Icon::Information);
    return;
  }
  setCell(C::ItemCode, service.ResultCode);
  setCell(C::ItemDescription, service.OtherRevenue);
  if (cell(C::DeptCode) == kOxygen && gisallowopenclosetank && Parameters().OXTankItemCode() == cell(C::ItemCode) &&
      IsTankOpen(idNum)) {
    notify(QStringLiteral("Sorry, patient still has an open oxygen tank."), ui::Icon::Critical,
           QStringLiteral("Warning"));
    return;
  }
  const std::optional<double> price = ServicePrice(service);
  // A letter without a rate leaves no earlier service's price behind: the
  // price is empty and the zero-price check decides.
  setCell(C::UnitPrice, price ? ShortNumber(*price) : QString());
  setCell(C::ARCode, GetARCode(cell(C::DeptCode).trimmed(), kWardARCode, kPostingKind));
  setCell(C::Quantity, QStringLiteral("1"));
  setCell(C::MinUnitPrice, cell(C::UnitPrice));
  setCell(C::Amount, ShortNumber(LeadingNumber(cell(C::Quantity)) * LeadingNumber(cell(C::UnitPrice))));
  AddDoctorMealAmount(mshflexEntry->Row());
  ZeroPriceCheck();
}

// The service's rate under the patient's rate letter, taken from the
// window's own admission and room; nothing for a letter outside A to H.
std::optional<double> frmCharge::ServicePrice(const clsOtherRevenueRecord& service) {
  const QString idNum = txtId->text();
  const bool outPatient = idNum.trimmed().endsWith(QLatin1Char('B'));
  gPatientType = outPatient ? QStringLiteral("O") : QStringLiteral("I");
  const QString letter = isSite(kTIRV) ? GetTambrelRateLetter(idNum, gPatientType, txtRoom->text())
                                       : GetPatientPriceType(idNum, gPatientType, txtRoom->text());
  return ServiceRate(service, letter, idNum, txtRoom->text(), cell(C::DeptCode), cell(C::ItemCode));
}

// ---- quantity, unit price and amount ------------------------------------------------

void frmCharge::EnterQuantity(const QString& text) {
  const QString dept = cell(C::DeptCode).trimmed();
  if (dept == kOxygen) {
    if (const QString refusal = EnterOxygenQuantity(*mshflexEntry, mshflexEntry->Row(), text); !refusal.isEmpty()) {
      RefuseQuantity(refusal);
      return;
    }
  } else {
    if (const QString refusal = WholeQuantityRefusal(text); !refusal.isEmpty()) {
      RefuseQuantity(refusal);
      return;
    }
    const double quantity = LeadingNumber(text);
    const bool stocked = GetRevenueLocation(dept);
    if (stocked && gAllowZeroOnHand) {
      const double stock = RowStock(mshflexEntry->Row());
      if (quantity > stock) {
        setCell(C::Quantity, QString());
        RefuseQuantity(QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") +
                       ShortNumber(stock));
        return;
      }
    }
    const double price = LeadingNumber(cell(C::UnitPrice));
    // Here the mark-up is taken on the whole line: q * p * (1 + m / 100).
    const bool markUp = gislistcost && markUp_ && stocked && !isSite(codes::site::kVORB);
    setCell(C::Amount, ShortNumber(markUp ? quantity * price + price * quantity * LeadingNumber(markUpPercent_) / 100
                                          : quantity * price));
    setCell(C::Quantity, text);
  }
  StatHolidayStep();
  MealStep();
  AddDoctorMealAmount(mshflexEntry->Row());
  entry->MoveOn();
}

void frmCharge::RefuseQuantity(const QString& message) {
  notify(message, ui::Icon::Information);
  txtEntry->clear();
  txtEntry->hide();
  setCurrentColumn(C::Quantity);
  entry->EnterCell();
}

// The stock of the row's own item, searched again: the drug object holds
// whatever item was looked up last, which may be another row's.
double frmCharge::RowStock(int row) {
  if (!gDrug) throw std::logic_error("The drug object is not available.");
  const QString code = mshflexEntry->TextMatrix(row, C::ItemCode).trimmed();
  if (code.isEmpty() || !SearchItem(code)) return 0;
  return gDrug->Drug.Invent.StockOnHand;
}

// The surcharge is added to the amount already computed (by pressure or
// with the mark-up), once, on one unit price.
void frmCharge::StatHolidayStep() {
  GetServerDateTime();
  if (!gisstat) return;
  const bool stat = ui::MessageBox::show(QStringLiteral("Is it Stat/Holiday?"), ui::Buttons::YesNo, ui::Icon::Question,
                                         QStringLiteral("Confirmation"), kNoByDefault) == ui::Answer::Yes;
  gStatHoliday = stat ? QStringLiteral("Y") : QStringLiteral("N");
  if (!stat) return;
  const double amount = LeadingNumber(cell(C::Amount));
  setCell(C::Amount, ShortNumber(amount + LeadingNumber(cell(C::UnitPrice)) * gCashStatRate / 100));
}

// Doctors' meals of a meal row; closed without OK, the row keeps its own.
void frmCharge::MealStep() {
  if (!Parameters().NRMealDoctors() || cell(C::DeptCode) != kMeals) return;
  const std::optional<MealEntry> meal =
      frmMeals::ask(cell(C::ItemDescription), cell(C::DoctorMealRemarks), LeadingNumber(cell(C::DoctorMealAmount)));
  if (!meal) return;
  setMealAmount(meal->amount);
  setMealRemarks(meal->remarks);
  setCell(C::DoctorMealAmount, ShortNumber(MealAmount()));
  setCell(C::DoctorMealRemarks, MealRemarks());
}

void frmCharge::AddDoctorMealAmount(int row) {
  try {
    if (!Parameters().NRMealDoctors() || mshflexEntry->TextMatrix(row, C::DeptCode) != kMeals) return;
    const double total = LeadingNumber(mshflexEntry->TextMatrix(row, C::DoctorMealAmount)) +
                         LeadingNumber(mshflexEntry->TextMatrix(row, C::Amount));
    mshflexEntry->setTextMatrix(row, C::Amount, ShortNumber(total));
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// A price below the one found is refused; a changed one needs a
// supervisor where the station says so.
void frmCharge::EnterUnitPrice(const QString& text) {
  const double typed = LeadingNumber(QString(text).remove(QLatin1Char(',')));
  const double quantity = LeadingNumber(cell(C::Quantity));
  const int row = mshflexEntry->Row();
  if (cell(C::DeptCode).trimmed() != kOxygen) {
    if (LeadingNumber(cell(C::MinUnitPrice)) > typed) {
      notify(QStringLiteral("Unit Price should be greater >= ") + cell(C::MinUnitPrice), ui::Icon::Information);
      setCell(C::UnitPrice, cell(C::MinUnitPrice));
      txtEntry->setText(cell(C::MinUnitPrice));
      return;
    }
    setCell(C::UnitPrice, ShortNumber(typed));
    setCell(C::Amount, ShortNumber(quantity * typed));
    AddDoctorMealAmount(row);
  }
  const bool needsSupervisor = Parameters().SupervisorEditAmountPostCharge() && gisAllowEditAmount &&
                               !IsRevenueDRCRP(cell(C::DeptCode)) && cell(C::PSIFlagOrApprover).trimmed().isEmpty() &&
                               typed != LeadingNumber(cell(C::MinUnitPrice));
  if (needsSupervisor) {
    frmSupervisorAccessCode::ask();
    if (gSupervisorID.isEmpty()) {
      const double listed = LeadingNumber(cell(C::MinUnitPrice));
      setCell(C::UnitPrice, cell(C::MinUnitPrice));
      txtEntry->setText(cell(C::MinUnitPrice));
      setCell(C::Amount, ShortNumber(listed * quantity));
      AddDoctorMealAmount(row);
      return;
    }
    setCell(C::PSIFlagOrApprover, gSupervisorID);
    setCell(C::UnitPrice, ShortNumber(typed));
    setCell(C::Amount, ShortNumber(typed * quantity));
    AddDoctorMealAmount(row);
  }
  entry->MoveOn();
}

void frmCharge::EnterAmount(const QString& text) {
  if (cell(C::DeptCode).trimmed() == kOxygen) {
    entry->MoveOn();
    return;
  }
  const double typed = LeadingNumber(text);
  if (typed <= 0) {
    notify(QStringLiteral("Amount should be greater than zero(0)."), ui::Icon::Information);
    return;
  }
  const double quantity = LeadingNumber(cell(C::Quantity));
  const double price = LeadingNumber(cell(C::UnitPrice));
  const int row = mshflexEntry->Row();
  if (AmountCoversLine(typed, quantity, price)) {
    setCell(C::Amount, ShortNumber(typed));
    AddDoctorMealAmount(row);
    if (price == 0 && quantity > 0) setCell(C::UnitPrice, ShortNumber(LeadingNumber(cell(C::Amount)) / quantity));
    entry->MoveOn();
    return;
  }
  notify(QStringLiteral("Total amount should be greater than or equal to QTY * Unit Price."), ui::Icon::Information);
  setCell(C::Amount, ShortNumber(quantity * price));
  txtEntry->setText(cell(C::Amount));
  AddDoctorMealAmount(row);
}

// ---- oxygen tanks ------------------------------------------------------------------

bool frmCharge::IsTankOpen(const QString& idNum) {
  try {
    return !GetOpenTankRow(idNum).empty();
  } catch (const db::Error& e) {
    ShowError(e);
    return false;
  }
}

bool frmCharge::IsTankClosed(const QString& slip, const QString& idNum, bool silent) {
  try {
    if (!GetOpenTankOfSlipRow(slip, idNum).empty()) return false;
  } catch (const db::Error& e) {
    ShowError(e);
    return false;
  }
  if (!silent)
    notify(QStringLiteral("Sorry, this tank is already closed."), ui::Icon::Critical, QStringLiteral("Warning"));
  return true;
}

bool frmCharge::HasTankRecord(const QString& slip, const QString& idNum) {
  try {
    return !GetTankRecordRow(slip, idNum).empty();
  } catch (const db::Error& e) {
    ui::logErrorLine(e);
    return false;
  }
}

bool frmCharge::OpenTank(const QString& slip, int row) {
  const QString dept = mshflexEntry->TextMatrix(row, C::DeptCode).trimmed();
  const QString item = mshflexEntry->TextMatrix(row, C::ItemCode);
  if (dept != kOxygen || !gisallowopenclosetank || Parameters().OXTankItemCode() != item.trimmed()) return false;
  GetServerDateTime();
  TankOpening tank;
  tank.stationId = gStationID;
  tank.hospNum = txtPno->text();
  tank.idNum = txtId->text();
  tank.itemCode = item;
  tank.slip = slip;
  tank.quantity = mshflexEntry->TextMatrix(row, C::Quantity);
  tank.unitPrice = mshflexEntry->TextMatrix(row, C::UnitPrice);
  tank.userId = gValidatedUserID;
  tank.openedAt = gServerTime;
  tank.noInitialCharge = Parameters().PipeOXNoInitialCharge();
  ::OpenTank(sqlConnection(), tank);
  return true;
}

void frmCharge::ReportTankOpened() {
  notify(QStringLiteral("Oxygen tank successfully opened."), ui::Icon::Information);
}

bool frmCharge::SaveOxygenMonitoring(const QString& slip, int row) {
  const auto at = [&](int col) { return mshflexEntry->TextMatrix(row, col); };
  if (at(C::DeptCode).trimmed() != kOxygen || LeadingNumber(at(C::PSIFlagOrApprover).trimmed()) <= 0) return false;
  OxygenReading reading;
  reading.idNum = txtId->text();
  reading.slip = slip;
  reading.itemCode = at(C::ItemCode);
  reading.initialReading = LeadingNumber(at(C::PSIInitialReading));
  reading.lastReading = LeadingNumber(at(C::PSILastReading));
  reading.quantity = at(C::Quantity);
  reading.amount = at(C::Amount);
  reading.tankNo = at(C::PSITankNo);
  reading.userId = gValidatedUserID;
  reading.stationId = gStationID;
  ::SaveOxygenMonitoring(sqlConnection(), reading);
  return true;
}
