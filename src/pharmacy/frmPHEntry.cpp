#include "pharmacy/frmPHEntry.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include "charges/modChargeQueries.h"
#include "charges/modPricingLookups.h"
#include "chart/frmFinal.h"
#include "components/ItemPicker.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "orders/ExamChecks.h"
#include "orders/OrderGlobals.h"
#include "patients/modPatientStatus.h"
#include "pharmacy/PharmacyEntryGrid.h"
#include "pharmacy/RequestForm.h"
#include "pharmacy/modPharmacyQueries.h"
#include "requests/frmMessage.h"
#include "requests/frmRequestingDoctor.h"
#include "ui/Controls.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

namespace {

using C = PharmacyEntry;

const QString kPharmacy = QStringLiteral("PH");
const QString kInventory = QStringLiteral("20");  // the pharmacy's

// The high-alert notice's design (twips from the window's top).
constexpr int kNoticePictureTop = 60;
constexpr int kNoticeTextTop = 540;

constexpr int kGridHeight = 3600;  // twips
constexpr int kButtonWidth = 1035;
constexpr int kButtonHeight = 435;

void notify(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

clsDrugItem& drug() {
  if (!gDrug) throw std::runtime_error("The drug object is not available.");
  return gDrug->Drug;
}

// A row's cells as they were, put back when its lookup fails on the way
// (a database error), so that the row never stays half-filled.
class RowSnapshot {
 public:
  RowSnapshot(ui::FlexGrid& grid, int row) : grid_(grid), row_(row) {
    for (int c = 0; c < grid.Cols(); ++c) cells_.push_back(grid.TextMatrix(row, c));
  }
  void restore() {
    if (row_ >= grid_.Rows()) return;
    for (int c = 0; c < int(cells_.size()); ++c) grid_.setTextMatrix(row_, c, cells_[size_t(c)]);
  }

 private:
  ui::FlexGrid& grid_;
  const int row_;
  std::vector<QString> cells_;
};

// Whether the admission still has some of the item to be given; nothing
// after a failed check, whose box the nurse has seen.
std::optional<bool> unusedLeft(const QString& idNum, const QString& itemCode, int mode) {
  try {
    const db::Recordset rs = GetNotAdministeredRow(idNum, itemCode, mode);
    return !rs.empty() && rs.firstValue(QStringLiteral("Unused")).toDouble() > 0;
  } catch (const std::exception& e) {
    ui::showErrorBox(ui::errorMessage(e), &e, QStringLiteral("Warning"), ui::Icon::Critical);
    return std::nullopt;
  }
}

QString stockText(double stock) {
  return PlainNumber(stock);
}

}  // namespace

frmPHEntry::frmPHEntry(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmPHEntry"));
  setCaption(QStringLiteral("Pharmacy Request Entry"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setKeyPreview(true);

  Label1 = ui::make<QLabel>(
      this, QStringLiteral("Label1"),
      QStringLiteral("Upon hitting the SAVE button, all entered requests will be shown in the list of pending "
                     "requests (Nursing Activity) and Pharmacy department will be notified. Once processed, "
                     "requests will be transferred to list of processed requests."));
  Label1->setWordWrap(true);
  Image1 = ui::make<QLabel>(this, QStringLiteral("Image1"));
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

  auto* gridFrame = new QWidget(this);
  mshflexEntry = ui::make<ui::FlexGrid>(gridFrame, QStringLiteral("mshflexEntry"));
  txtEntry = ui::make<QLineEdit>(gridFrame, QStringLiteral("txtEntry"));
  txtEntry->setFrame(false);
  txtEntry->hide();
  auto* gridLayout = new QVBoxLayout(gridFrame);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->addWidget(mshflexEntry);

  lblMessage = ui::make<QLabel>(this, QStringLiteral("lblMessage"));
  lblMessage->setWordWrap(true);
  lblMessage->setMinimumHeight(2 * lblMessage->fontMetrics().lineSpacing());

  const char* const captions[] = {"&Save", "&Close", "&Delete"};
  for (int i = 0; i < int(cmdMedOption.size()); ++i) {
    cmdMedOption[size_t(i)] =
        ui::makeElement<QPushButton>(this, QStringLiteral("cmdMedOption"), i, QString::fromLatin1(captions[i]));
    cmdMedOption[size_t(i)]->setFixedSize(ui::twipsToPixels(kButtonWidth), ui::twipsToPixels(kButtonHeight));
    cmdMedOption[size_t(i)]->setAutoDefault(false);
    ui::connectGuarded(cmdMedOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdMedOption_Click(i); });
  }
  setCancelButton(cmdMedOption[kClose]);

  auto* top = new QHBoxLayout;
  top->addWidget(Image1, 0, Qt::AlignTop);
  top->addWidget(Label1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblMessage, 1);
  for (const int i : {kSave, kClose, kDelete}) bottom->addWidget(cmdMedOption[size_t(i)], 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(gridFrame);
  layout->addLayout(bottom);

  entry = new ui::EntryGrid(*mshflexEntry, *txtEntry, *lblMessage, PharmacyEntryGridConfig(true, false));
  entry->setEnterHandler([this](int col, const QString& text) { txtEntry_Enter(col, text); });
  ui::connectGuarded(txtEntry, &QLineEdit::textChanged, this, [this] { txtEntry_Change(); });
}

void frmPHEntry::Form_Load() {
  switch89_ = GetInventorySwitch89();
  companyPrice_ = 0;
  cmdMedOption[kSave]->setText(gPrintPHCSRequest ? QStringLiteral("Save/&Print") : QStringLiteral("&Save"));
  // The settings as they stand now, the amount's column among them.
  LoadSettings();

  // The bypass cannot change while the window is open: the grid's rules
  // for STAT are chosen once.
  const bool showAmount = gIsShowAmount && !Parameters().HideCSPHRequestAmt();
  entry->config() = PharmacyEntryGridConfig(showAmount, gStatBypass);
  entry->config().deleteKey = [this](int) { DeleteRow(); };
  for (int slot = 0; slot < 7; ++slot) entry->setExemptSlot(slot, 0);
  SetPharmacyExemptSlots(*entry, gStatBypass);
  entry->FormatEntryGrid();
  // The designed widths, widened where a heading would be cut.
  mshflexEntry->fitColumns(C::CODE, C::REMARKS);
  mshflexEntry->fitColumns(C::STAT, C::STAT);

  int width = 2 * mshflexEntry->frameWidth() + 24;
  for (int c = 0; c < mshflexEntry->Cols(); ++c) width += mshflexEntry->columnWidth(c);
  mshflexEntry->setFixedSize(width, ui::twipsToPixels(kGridHeight));
  lblMessage->setText(QStringLiteral("Type Item Code or first four(4) letters of Item Name then press <Enter>."));
}

// The supervisor a STAT bypass signed in admitted this window's requests
// alone: no later save may write notes in the supervisor's name.
void frmPHEntry::Form_Unload(bool&) {
  if (gStatBypass) gSupervisorID.clear();
}

void frmPHEntry::Form_KeyDown(QWidget*, int& keyCode, Qt::KeyboardModifiers) {
  // The editor and the grid take their own F3 (the grid's deleteKey).
  if (keyCode != Qt::Key_F3) return;
  keyCode = 0;
  ui::guarded([this] { DeleteRow(); });
}

void frmPHEntry::Form_KeyPress(QWidget*, int& keyAscii) {
  if (keyAscii == '\'') keyAscii = 0;
}

frmFinal& frmPHEntry::chart() const {
  frmFinal* chart = ui::Forms::find<frmFinal>();
  if (!chart) throw std::runtime_error("The patient's chart is not open.");
  return *chart;
}

QString frmPHEntry::admission() const {
  return chart().AdmissionNumber();
}

QString frmPHEntry::cell(int col) const {
  return mshflexEntry->TextMatrix(mshflexEntry->Row(), col);
}

void frmPHEntry::setCell(int col, const QString& text) {
  mshflexEntry->setTextMatrix(mshflexEntry->Row(), col, text);
}

// ---- Row operations -------------------------------------------------------

bool frmPHEntry::CompleteRow(int row) const {
  return entry->CompleteRow(row);
}

void frmPHEntry::AddRow(int row) {
  entry->AddRow(row);
}

bool frmPHEntry::IsDuplicateItem(const QString& code) const {
  const QString wanted = code.trimmed();
  for (int r = 1; r <= entry->LastRow(); ++r)
    if (r != mshflexEntry->Row() && mshflexEntry->TextMatrix(r, C::CODE).trimmed() == wanted) return true;
  return false;
}

bool frmPHEntry::RowHasEntries(int row) const {
  return entry->RowHasEntries(row);
}

void frmPHEntry::ClearEntryRow() {
  txtEntry->clear();
  const int row = mshflexEntry->Row();
  if (row != entry->LastRow() && entry->LastRow() > 1) {
    // Dropping a refused row is no deletion: the counter stays.
    const int counter = entry->RowCounter();
    entry->RemoveRow(row);
    entry->setRowCounter(counter);
  } else {
    for (int c = 1; c < mshflexEntry->Cols(); ++c) mshflexEntry->setTextMatrix(row, c, QString());
  }
  const int last = entry->LastRow();
  if (mshflexEntry->Row() == last && mshflexEntry->Col() == C::CODE)
    entry->EnterCell();
  else
    mshflexEntry->setCurrentCell(last, C::CODE);
}

// ---- Lookups --------------------------------------------------------------

bool frmPHEntry::GetHospAccountNum(const QString& idNum) {
  const db::Recordset rs = GetPatientAccountRow(idNum);
  if (rs.empty()) return false;
  return rs.firstValue(QStringLiteral("AccountNum")).toString() != rs.firstValue(QStringLiteral("HospNum")).toString();
}

bool frmPHEntry::IsItemRestricted(const QString& itemCode) {
  try {
    const db::Recordset rs = GetItemUnrestrictedRow(itemCode.trimmed());
    return !rs.empty() && rs.firstValue(QStringLiteral("value")).toDouble() == 0;
  } catch (const std::exception& e) {
    ShowError(e);
    return true;
  }
}

bool frmPHEntry::WarnNotAdministeredMeds(const QString& idNum, const QString& itemCode, int mode) {
  return unusedLeft(idNum, itemCode, mode).value_or(true);
}

bool frmPHEntry::CheckUnadministeredMeds(const QString& itemCode) {
  if (!gValidateUnusedMedClearance) return false;
  const QString idNum = admission();
  RefreshPatientMedicines(idNum.trimmed());
  const std::optional<bool> unused = unusedLeft(idNum, itemCode, 2);
  if (!unused) return true;  // its error box was the nurse's word
  if (!*unused) return false;
  notify(QStringLiteral("Please administer previously requested medicines before requesting again. ") +
             QStringLiteral("\r\n") + QStringLiteral("Please check list of medicines for this patient."),
         ui::Icon::Information);
  return true;
}

void frmPHEntry::ShowHighAlertNotice() {
  const db::Recordset rs = GetHighAlertRow(txtEntry->text());
  if (rs.empty()) return;
  const bool highAlert = rs.firstValue(QStringLiteral("HighAlert")).toDouble() != 0;
  const bool refrigerated = rs.firstValue(QStringLiteral("Refrigerated")).toDouble() != 0;
  QString text;
  if (highAlert && refrigerated)
    text = QStringLiteral("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED.");
  else if (highAlert)
    text = QStringLiteral("ITEM IS TAGGED AS HIGH ALERT.");
  else if (refrigerated)
    text = QStringLiteral("ITEM IS TAGGED AS REFRIGERATED.");
  else
    return;
  // The shared message window as a one-button notice: the picture at the
  // top, the text centred below its top, OK alone and centred (Enter
  // presses it). The answer means nothing here.
  frmMessage& notice = ui::Forms::get<frmMessage>();
  notice.cmdOption[frmMessage::kYes]->hide();
  notice.cmdOption[frmMessage::kNo]->setText(QStringLiteral("OK"));
  notice.setDefaultButton(notice.cmdOption[frmMessage::kNo]);
  notice.lblMessage->setText(text);
  if (QLayout* layout = notice.layout()) {
    QMargins margins = layout->contentsMargins();
    margins.setTop(ui::twipsToPixels(kNoticePictureTop));
    layout->setContentsMargins(margins);
  }
  // The text's top edge is indented from the label's (beside the picture).
  notice.lblMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  notice.lblMessage->setIndent(ui::twipsToPixels(kNoticeTextTop - kNoticePictureTop));
  frmMessage::ask();
}

// ---- Keys -----------------------------------------------------------------

void frmPHEntry::txtEntry_Change() {
  const int col = mshflexEntry->Col();
  if (col >= 0 && col < entry->config().columns.size() && !entry->config().columns[col].hint.isEmpty())
    lblMessage->setText(entry->config().columns[col].hint);
}

void frmPHEntry::txtEntry_Enter(int col, const QString& text) {
  switch (col) {
    case C::CODE: {
      // A lookup that fails on the way leaves the row as it was; the
      // guarded key handler shows the error.
      RowSnapshot before(*mshflexEntry, mshflexEntry->Row());
      try {
        if (!EnterItem(text)) return;
      } catch (...) {
        before.restore();
        throw;
      }
      break;
    }
    case C::DESCRIPTION:
    case C::REMARKS:
      setCell(col, text);
      break;
    case C::DOSAGE:
      if (!EnterDosage(text)) return;
      break;
    case C::QUANTITY:
      if (!EnterQuantity(text)) return;
      break;
    case C::STAT:
      if (!EnterStat(text)) return;
      break;
    default:
      break;
  }
  entry->MoveOn();
}

bool frmPHEntry::EnterItem(const QString& text) {
  if (text.trimmed() == QLatin1String(C::kFreeItem)) {
    txtEntry->clear();
    return true;
  }
  entry->setExemptSlot(1, C::DESCRIPTION);
  const QString idNum = admission();
  clsDrugItem& item = drug();

  const bool typed = LeadingNumber(text) > 0;
  if (!typed) {
    if (!gDrugList) throw std::runtime_error("The drug picker is not available.");
    const QString picked = gDrugList->ShowList(text, false, kInventory);
    txtEntry->setText(picked);
    if (picked.isEmpty()) return false;
  }
  const bool zuv = gClientName == QLatin1String(codes::site::kZUV);
  const bool generic = gBygeneric && item.Generic.Search(txtEntry->text(), kInventory);
  if (!generic) {
    if (zuv && typed && IsCashBasisAccount(idNum) && IsItemRestricted(txtEntry->text())) {
      notify(QStringLiteral("This ITEM/SERVICE/EXAM is restricted for cash basis patients."), ui::Icon::Exclamation);
      return false;
    }
    const bool withAdmission = zuv ? switch89_ : Parameters().InventoryRoomClassRate();
    const bool found = withAdmission ? item.SearchDrug(txtEntry->text(), kInventory, idNum)
                                     : item.SearchDrug(txtEntry->text(), kInventory);
    if (!found) {
      notify(QStringLiteral("Code does not exist."), ui::Icon::Information);
      return false;
    }
    if (item.Status()) {
      notify(QStringLiteral("Item is inactive. Please check build file of items."), ui::Icon::Exclamation);
      if (typed || gBygeneric) ClearEntryRow();
      return false;
    }
    txtEntry->setText(item.DrugCode());
    if (IsDuplicateItem(item.DrugCode())) {
      notify(!typed && gBygeneric ? QStringLiteral("Can't request the same medicine. Please check previous requests.")
                                  : QStringLiteral("Can't request the same medicine! Please check previous requests."),
             ui::Icon::Information);
      ClearEntryRow();
      return false;
    }
  }

  const QString code = txtEntry->text().trimmed();
  if (ConfirmExamStatus(idNum, code, kPharmacy) || ConfirmExamProcessedToday(idNum, code, kPharmacy) ||
      CheckUnadministeredMeds(code)) {
    ClearEntryRow();
    return false;
  }
  const clsParameters& setup = Parameters();
  if (setup.CheckPNF() && !code.isEmpty() && !IsPNF(code) && IsCF4Required(idNum)) {
    if (setup.NoPNFByPass()) {
      notify(QStringLiteral("Item is not under PNF list."), ui::Icon::Information);
      return false;
    }
    if (ui::MessageBox::show(QStringLiteral("Item is not under PNF list. Would you like to continue?"),
                             ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation")) != ui::Answer::Yes)
      return false;
  }

  const QString stat = gStatBypass ? QStringLiteral("Y") : QStringLiteral("N");
  if (generic) {
    setCell(C::CODE, txtEntry->text());
    setCell(C::DESCRIPTION,
            item.Generic.GenericName() + QStringLiteral("(") + item.Generic.ClassificationName() + QStringLiteral(")"));
    setCell(C::AMOUNT, QStringLiteral("0"));
    setCell(C::UNITPRICE, QStringLiteral("0"));
    setCell(C::GENERIC, QStringLiteral("1"));
    setCell(C::STAT, stat);
  } else {
    setCell(C::CODE, txtEntry->text());
    setCell(C::DESCRIPTION,
            gAppendDrugDescCharge ? item.DrugName() + QStringLiteral(" ") + item.Description() : item.DrugName());
    if (gBygeneric)
      setCell(C::QUANTITY, QStringLiteral("1"));
    else
      setCell(C::GENERIC, QStringLiteral("0"));
    setCell(C::STAT, stat);
    setCell(C::AMOUNT, PlainNumber(item.Invent.SellingPriceIn));
    if (gisCompanyPrice && GetHospAccountNum(idNum)) {
      const db::Recordset rs = GetCompanyPriceRow(code, kInventory);
      if (!rs.empty()) {
        companyPrice_ = rs.firstValue(QStringLiteral("CompanyPrice")).toDouble();
        setCell(C::AMOUNT, PlainNumber(companyPrice_));
      }
    }
    setCell(C::UNITPRICE, cell(C::AMOUNT));
  }

  // The stock and the notice: not for an item picked with gBygeneric on.
  const bool pickedOff = !typed && !gBygeneric;
  if (typed || pickedOff) {
    if (gAllowZeroOnHand && item.Invent.StockOnHand <= 0) {
      ui::MessageBox::critical(QStringLiteral("There is no stock left for ") + item.DrugName() +
                               QStringLiteral(". The system can't process the specified item."));
      ClearEntryRow();
      return false;
    }
    if (pickedOff) setCell(C::AMOUNT, PlainNumber(item.Invent.SellingPriceIn));
    if (gHighAlert) ShowHighAlertNotice();
  }
  return true;
}

std::optional<double> frmPHEntry::RowStock(int row, QString& name) {
  clsDrugItem& item = drug();
  const QString code = mshflexEntry->TextMatrix(row, C::CODE).trimmed();
  const bool generic = mshflexEntry->TextMatrix(row, C::GENERIC).trimmed() == QLatin1String("1");
  const bool found = generic ? item.Generic.Search(code, kInventory) : item.SearchDrug(code, kInventory);
  if (!found) return std::nullopt;
  name = item.DrugName();
  return item.Invent.StockOnHand;
}

void frmPHEntry::BackTo(int col) {
  txtEntry->clear();
  txtEntry->hide();
  const int row = mshflexEntry->Row();
  if (mshflexEntry->Col() == col)
    entry->EnterCell();
  else
    mshflexEntry->setCurrentCell(row, col);
}

bool frmPHEntry::EnterDosage(const QString& text) {
  if (!gCodeSearch) throw std::runtime_error("The code search is not available.");
  if (!gCodeSearch->SearchListing(text, clsCodeSearch::kDosages)) {
    notify(QStringLiteral("Dosage code does not exist."), ui::Icon::Information);
    return false;
  }
  setCell(C::DOSAGE, gCodeSearch->DosageRecord().ResultCode);
  setCell(C::QUANTITY, PlainNumber(gCodeSearch->DosageRecord().Frequency));
  if (gAllowZeroOnHand && cell(C::CODE).trimmed() != QLatin1String(C::kFreeItem)) {
    QString name;
    const std::optional<double> stock = RowStock(mshflexEntry->Row(), name);
    if (stock && LeadingNumber(cell(C::QUANTITY)) > *stock) {
      ui::MessageBox::critical(QStringLiteral("There is no enough stock left for ") + name +
                               QStringLiteral(". Remaining stock is ") + stockText(*stock) +
                               QStringLiteral(". The system can't process the specified item."));
      setCell(C::DOSAGE, QString());
      setCell(C::QUANTITY, QString());
      BackTo(C::DOSAGE);
      return false;
    }
  }
  return true;
}

bool frmPHEntry::EnterQuantity(const QString& text) {
  const double quantity = LeadingNumber(text);
  if (quantity <= 0) {
    notify(QStringLiteral("Quantity should be greater than zero(0)."), ui::Icon::Information);
    BackTo(C::QUANTITY);
    return false;
  }
  if (!IsAllDigits(text)) {
    notify(QStringLiteral("You are only allowed to enter whole number for quantity."), ui::Icon::Information);
    BackTo(C::QUANTITY);
    return false;
  }
  if (gAllowZeroOnHand && cell(C::CODE).trimmed() != QLatin1String(C::kFreeItem)) {
    QString name;
    const std::optional<double> stock = RowStock(mshflexEntry->Row(), name);
    if (stock && quantity > *stock) {
      notify(QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") + stockText(*stock),
             ui::Icon::Information);
      setCell(C::QUANTITY, QString());
      BackTo(C::QUANTITY);
      return false;
    }
  }
  setCell(C::QUANTITY, text);
  setCell(C::AMOUNT, PlainNumber(RoundCentavos(LeadingNumber(cell(C::QUANTITY)) * LeadingNumber(cell(C::UNITPRICE)))));
  return true;
}

bool frmPHEntry::EnterStat(const QString& text) {
  const QString answer = text.trimmed().toUpper();
  if (answer == QLatin1String("Y") || answer == QLatin1String("N")) {
    setCell(C::STAT, text);
    return true;
  }
  notify(QStringLiteral("Invalid entry. Please enter <Y> STAT and <N> Non STAT."), ui::Icon::Information);
  setCell(C::STAT, gStatBypass ? QStringLiteral("Y") : QStringLiteral("N"));
  return false;
}

// ---- Buttons --------------------------------------------------------------

void frmPHEntry::cmdMedOption_Click(int index) {
  switch (index) {
    case kSave:
      Save();
      return;
    case kClose:
      CloseWindow();
      return;
    case kDelete:
      DeleteRow();
      return;
  }
}

void frmPHEntry::Save() {
  frmFinal& chartWindow = chart();
  const ChartHeader header = chartWindow.Header();
  const QString idNum = chartWindow.AdmissionNumber();
  if (IsAccountClosed()) return;
  if (GetDepartmentClearDate(idNum, kPharmacy)) {
    notify(QStringLiteral("Patient is already cleared by (Pharmacy Department). ") +
               QStringLiteral("If you have requests to make, notify the Billing staff") +
               QStringLiteral(" immediately for further instructions."),
           ui::Icon::Information);
    return;
  }
  if (gNoRequestingAfterFinalNotice && HasDischargeNotice(idNum)) {
    notify(QStringLiteral("Final discharge order was already sent for ") + header.patientName + QStringLiteral("."),
           ui::Icon::Critical);
    return;
  }
  const ui::FlexGrid& grid = *mshflexEntry;
  if (grid.TextMatrix(1, C::DESCRIPTION).isEmpty()) {
    notify(QStringLiteral("Please enter medicines to request."), ui::Icon::Information);
    return;
  }
  for (int r = 1; r <= entry->LastRow(); ++r) {
    const QString description = grid.TextMatrix(r, C::DESCRIPTION);
    if (grid.TextMatrix(r, C::DOSAGE).trimmed().isEmpty() && !description.trimmed().isEmpty()) {
      notify(QStringLiteral("Please provide dosage for ") + description + QStringLiteral("."), ui::Icon::Information);
      return;
    }
    if (!description.isEmpty() && grid.TextMatrix(r, C::QUANTITY).isEmpty()) {
      notify(QStringLiteral("Please enter quantity to request for ") + description + QStringLiteral("."),
             ui::Icon::Information);
      txtEntry->hide();
      txtEntry->clear();
      return;
    }
  }

  // A described row that is not complete (no amount) is named, never
  // dropped behind the nurse's back: Yes sends the complete ones and keeps
  // the others in the window.
  std::vector<int> complete;
  QStringList incomplete;
  for (int r = 1; r <= entry->LastRow(); ++r) {
    if (CompleteRow(r))
      complete.push_back(r);
    else if (!grid.TextMatrix(r, C::DESCRIPTION).trimmed().isEmpty())
      incomplete << grid.TextMatrix(r, C::DESCRIPTION).trimmed();
  }
  if (complete.empty()) {
    notify(QStringLiteral("No request is complete. Please check the amount of ") +
               incomplete.join(QStringLiteral(", ")) + QStringLiteral("."),
           ui::Icon::Information);
    return;
  }
  if (!incomplete.isEmpty() &&
      ui::MessageBox::show(QStringLiteral("These requests are incomplete and will not be sent: ") +
                               incomplete.join(QStringLiteral(", ")) + QStringLiteral(".") + QStringLiteral("\r\n") +
                               QStringLiteral("Do you want to send the complete requests?"),
                           ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;

  // The doctor's answer is not enforced: without one the requests go out
  // with no doctor.
  const RequestingDoctor doctor = frmRequestingDoctor::ask();
  if (!frmTransaction_UserValidation::askUntilAccepted(
          QStringLiteral("Entered request(s) will not be saved! ") + QStringLiteral("\r\n") +
              QStringLiteral("Do you want to save and send the request(s)?"),
          ui::Icon::Information))
    return;
  const QString userId = gValidatedUserID;
  const QString userName = gValidatedUserName;

  try {
    GetServerDateTime();
    PharmacyRequestBatch batch;
    batch.hospNum = chartWindow.HospitalNumber();
    batch.idNum = idNum;
    // The chart patient's own type: gPatientType may be another patient's,
    // left by a lookup elsewhere.
    batch.patientType = idNum.trimmed().endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
    batch.stationId = gStationID;
    batch.userId = userId;
    batch.doctorCode = doctor.code;
    batch.doctorName = doctor.name;
    batch.serverTime = gServerTime;
    if (gStatBypass) batch.bypassSupervisor = gSupervisorID;
    batch.validationRemarks = gValidationRemarks;
    for (int r : complete)
      batch.rows.push_back({grid.TextMatrix(r, C::CODE), grid.TextMatrix(r, C::DESCRIPTION),
                            grid.TextMatrix(r, C::DOSAGE), grid.TextMatrix(r, C::QUANTITY),
                            grid.TextMatrix(r, C::AMOUNT), grid.TextMatrix(r, C::REMARKS),
                            grid.TextMatrix(r, C::GENERIC), grid.TextMatrix(r, C::STAT)});
    db::Connection& conn = sqlConnection();
    db::Transaction tx(conn);
    SendPharmacyRequests(conn, batch);
    tx.commit();
  } catch (const std::exception& e) {
    ui::showErrorBox(QStringLiteral("Error While Saving Pharmacy Requests  ") + ui::errorMessage(e), &e,
                     QGuiApplication::applicationDisplayName(), ui::Icon::None);
    return;
  }

  if (gPrintPHCSRequest) PrintPharmacyRequestForm(userId, userName);
  if (incomplete.isEmpty()) {
    Unload();
    return;
  }
  // The rows sent leave the grid; the incomplete ones stay for the nurse.
  for (auto it = complete.rbegin(); it != complete.rend(); ++it) entry->RemoveRow(*it);
  entry->RenumberRows();
  entry->setRowCounter(entry->LastRow());
  mshflexEntry->setCurrentCell(1, C::CODE);
  entry->EnterCell();
}

void frmPHEntry::PrintPharmacyRequestForm(const QString& userId, const QString& userName) {
  PrintRequestForm(chart().Header(), {kPharmacy, userId, userName, false, QString()},
                   QStringLiteral("PHARMACY REQUEST FORM"));
}

void frmPHEntry::CloseWindow() {
  if (!mshflexEntry->TextMatrix(1, C::DESCRIPTION).isEmpty() &&
      ui::MessageBox::show(QStringLiteral("You will lose entered requests. Do you want to close the window?"),
                           ui::Buttons::YesNo, ui::Icon::Exclamation,
                           QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  Unload();
}

void frmPHEntry::DeleteRow() {
  const int row = mshflexEntry->Row();
  if (row < 1) return;
  if (!RowHasEntries(row)) {
    notify(QStringLiteral("Row cannot be deleted because there are no entries yet."), ui::Icon::Information);
    return;
  }
  if (ui::MessageBox::question(QStringLiteral("Are you sure to delete ") +
                                   mshflexEntry->TextMatrix(row, C::DESCRIPTION) + QStringLiteral("?"),
                               ui::Buttons::YesNo, QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  const int counter = entry->RowCounter();
  entry->RemoveOrBlankRow(row);
  entry->RenumberRows();
  entry->setRowCounter(counter - 1);
}
