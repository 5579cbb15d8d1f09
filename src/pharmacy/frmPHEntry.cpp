/*
 * Specializes the shared request-entry window for pharmacy requests. The window is built from a
 * RequestWindowKind with revenue "PH", inventory "20", its captions, columns and grid
 * configuration. The base calls EnterItem, EnterColumn and RowStock as the nurse fills rows.
 * EnterItem resolves an item through the picker, a generic search or a drug search, runs a chain
 * of refusals that clear or reject the row, then prices it. unusedLeft is shared by
 * CheckUnadministeredMeds and WarnNotAdministeredMeds; they differ in what a failed query means.
 */
#include "pharmacy/frmPHEntry.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <stdexcept>

#include "charges/modChargeQueries.h"
#include "charges/modPricingLookups.h"
#include "components/ItemPicker.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/modShared.h"
#include "hospitaldb/Codes.h"
#include "orders/ExamChecks.h"
#include "patients/modPatientStatus.h"
#include "pharmacy/PharmacyEntryGrid.h"
#include "pharmacy/modPharmacyQueries.h"
#include "requests/frmMessage.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

namespace {

using C = PharmacyEntry;

// The revenue code passed to the exam-status and processed-today checks.
const QString kPharmacy = QStringLiteral("PH");
const QString kInventory = QStringLiteral("20");  // the pharmacy's

// The high-alert notice's design (twips from the window's top).
constexpr int kNoticePictureTop = 60;
// The text is indented by the difference, 540 − 60 = 480 twips, below the picture's margin.
constexpr int kNoticeTextTop = 540;

void notify(const QString& text, ui::Icon icon) {
  notifyNurse(text, icon);
}

// Whether the admission still has some of the item to be given; nothing
// after a failed check, whose box the nurse has seen.
std::optional<bool> unusedLeft(const QString& idNum, const QString& itemCode, int mode) {
  // True only when a row exists and its Unused value is above 0; no row gives false, and a query
  // exception shows the box and gives nothing.
  try {
    const db::Recordset rs = GetNotAdministeredRow(idNum, itemCode, mode);
    return !rs.empty() && rs.firstValue(QStringLiteral("Unused")).toDouble() > 0;
  } catch (const std::exception& e) {
    ui::showErrorBox(ui::errorMessage(e), &e, QStringLiteral("Warning"), ui::Icon::Critical);
    return std::nullopt;
  }
}

RequestWindowKind pharmacyKind() {
  RequestWindowKind k;
  k.revenue = kPharmacy;
  k.inventory = kInventory;
  k.objectName = QStringLiteral("frmPHEntry");
  k.caption = QStringLiteral("Pharmacy Request Entry");
  k.note = QStringLiteral(
      "Upon hitting the SAVE button, all entered requests will be shown in the list of pending requests (Nursing "
      "Activity) and Pharmacy department will be notified. Once processed, requests will be transferred to list of "
      "processed requests.");
  k.loadHint = QStringLiteral("Type Item Code or first four(4) letters of Item Name then press <Enter>.");
  k.clearedBy = QStringLiteral("Pharmacy Department");
  k.nothingToRequest = QStringLiteral("Please enter medicines to request.");
  k.dosageRequired = true;
  k.revalidationQuestion = QStringLiteral("Entered request(s) will not be saved! ") + QStringLiteral("\r\n") +
                           QStringLiteral("Do you want to save and send the request(s)?");
  k.saveError = QStringLiteral("Error While Saving Pharmacy Requests  ");
  k.invalidStat = QStringLiteral("Invalid entry. Please enter <Y> STAT and <N> Non STAT.");
  k.formCaption = QStringLiteral("PHARMACY REQUEST FORM");
  k.col = {C::DESCRIPTION, C::DOSAGE, C::QUANTITY, C::AMOUNT, C::REMARKS, C::UNITPRICE, C::STAT, C::GENERIC};
  k.grid = PharmacyEntryGridConfig;
  k.exemptSlots = SetPharmacyExemptSlots;
  return k;
}

}  // namespace

frmPHEntry::frmPHEntry(QWidget* parent) : RequestEntryWindow(pharmacyKind(), parent) {}

// The current row is skipped so re-entering a code on the row that already holds it is not a
// duplicate.
bool frmPHEntry::IsDuplicateItem(const QString& code) const {
  const QString wanted = code.trimmed();
  for (int r = 1; r <= entry->LastRow(); ++r)
    if (r != mshflexEntry->Row() && mshflexEntry->TextMatrix(r, C::CODE).trimmed() == wanted) return true;
  return false;
}

bool frmPHEntry::IsItemRestricted(const QString& itemCode) {
  try {
    const db::Recordset rs = GetItemUnrestrictedRow(itemCode.trimmed());
    // Restricted only when the row's value is 0; a missing row lets the item through, and an
    // exception refuses it.
    return !rs.empty() && rs.firstValue(QStringLiteral("value")).toDouble() == 0;
  } catch (const std::exception& e) {
    ShowError(e);
    return true;
  }
}

bool frmPHEntry::WarnNotAdministeredMeds(const QString& idNum, const QString& itemCode, int mode) {
  // A failed check counts as medicines left to give.
  return unusedLeft(idNum, itemCode, mode).value_or(true);
}

bool frmPHEntry::CheckUnadministeredMeds(const QString& itemCode) {
  // With the setting off, no item is refused for earlier unadministered requests.
  if (!gValidateUnusedMedClearance) return false;
  const QString idNum = admission();
  // The medicines are refreshed before the not-administered row is read in mode 2.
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
  // An item without a row gets no notice, and neither does one with both flags 0.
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
  // Hiding Yes and relabelling No as the default leaves one OK button that Enter presses.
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
  // Twips convert to pixels here, so the indent follows the screen's resolution.
  notice.lblMessage->setIndent(ui::twipsToPixels(kNoticeTextTop - kNoticePictureTop));
  frmMessage::ask();
}

bool frmPHEntry::EnterItem(const QString& text) {
  // The free-item marker is accepted as is and the editor is emptied; no lookup or check applies.
  if (text.trimmed() == QLatin1String(C::kFreeItem)) {
    txtEntry->clear();
    return true;
  }
  entry->setExemptSlot(1, C::DESCRIPTION);
  const QString idNum = admission();
  clsDrugItem& item = RequestDrug();

  // Text with a leading number above 0 is treated as a code; anything else, such as the first
  // letters of a name, goes through the drug picker, whose choice replaces the editor text.
  const bool typed = LeadingNumber(text) > 0;
  if (!typed) {
    if (!gDrugList) throw std::runtime_error("The drug picker is not available.");
    const QString picked = gDrugList->ShowList(text, false, kInventory);
    txtEntry->setText(picked);
    // An empty choice from the picker refuses the entry.
    if (picked.isEmpty()) return false;
  }
  const bool zuv = gClientName == QLatin1String(codes::site::kZUV);
  // A generic match skips the restricted, not-found, inactive and duplicate checks below; those
  // apply only to a specific drug.
  const bool generic = gBygeneric && item.Generic.Search(txtEntry->text(), kInventory);
  if (!generic) {
    // The cash-basis restriction applies only at the ZUV site and only to typed codes.
    if (zuv && typed && IsCashBasisAccount(idNum) && IsItemRestricted(txtEntry->text())) {
      notify(QStringLiteral("This ITEM/SERVICE/EXAM is restricted for cash basis patients."), ui::Icon::Exclamation);
      return false;
    }
    // The admission-aware search is chosen by switch89 at ZUV and by the room-class-rate parameter
    // elsewhere.
    const bool withAdmission = zuv ? switch89() : Parameters().InventoryRoomClassRate();
    const bool found = withAdmission ? item.SearchDrug(txtEntry->text(), kInventory, idNum)
                                     : item.SearchDrug(txtEntry->text(), kInventory);
    if (!found) {
      notify(QStringLiteral("Code does not exist."), ui::Icon::Information);
      return false;
    }
    if (item.Status()) {
      notify(QStringLiteral("Item is inactive. Please check build file of items."), ui::Icon::Exclamation);
      // An inactive item picked by name with gBygeneric off leaves the row as it is.
      if (typed || gBygeneric) ClearEntryRow();
      return false;
    }
    // The editor now holds the item's own code, so the duplicate test and the later checks use it
    // rather than the typed text.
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
  // The checks short-circuit in this order; the first refusal clears the row.
  if (ConfirmExamStatus(idNum, code, kPharmacy) || ConfirmExamProcessedToday(idNum, code, kPharmacy) ||
      CheckUnadministeredMeds(code)) {
    ClearEntryRow();
    return false;
  }
  const clsParameters& setup = Parameters();
  // The formulary check applies only when the parameter is on, the code is not on the PNF list and
  // the admission requires CF4. NoPNFByPass refuses outright; otherwise the nurse must answer Yes.
  if (setup.CheckPNF() && !code.isEmpty() && !IsPNF(code) && IsCF4Required(idNum)) {
    if (setup.NoPNFByPass()) {
      notify(QStringLiteral("Item is not under PNF list."), ui::Icon::Information);
      return false;
    }
    if (ui::MessageBox::show(QStringLiteral("Item is not under PNF list. Would you like to continue?"),
                             ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation")) != ui::Answer::Yes)
      return false;
  }

  const QString stat = defaultStat();
  // A generic row is unpriced: amount and unit price are 0 and GENERIC is marked 1.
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
    // For company accounts, a company price found for the code replaces the selling price.
    if (gisCompanyPrice && IsCompanyAccount(idNum)) {
      const db::Recordset rs = GetCompanyPriceRow(code, kInventory);
      if (!rs.empty()) {
        companyPrice_ = rs.firstValue(QStringLiteral("CompanyPrice")).toDouble();
        setCell(C::AMOUNT, PlainNumber(companyPrice_));
      }
    }
    // The unit price follows AMOUNT after any company price.
    setCell(C::UNITPRICE, cell(C::AMOUNT));
  }

  // The stock and the notice: not for an item picked with gBygeneric on.
  const bool pickedOff = !typed && !gBygeneric;
  // The condition equals typed || !gBygeneric: a code typed in either mode passes, and a name
  // picked with gBygeneric on skips the stock check and the notice.
  if (typed || pickedOff) {
    if (gAllowZeroOnHand && item.Invent.StockOnHand <= 0) {
      ui::MessageBox::critical(QStringLiteral("There is no stock left for ") + item.DrugName() +
                               QStringLiteral(". The system can't process the specified item."));
      ClearEntryRow();
      return false;
    }
    // For a picked item, AMOUNT is set from the selling price once more.
    if (pickedOff) setCell(C::AMOUNT, PlainNumber(item.Invent.SellingPriceIn));
    if (gHighAlert) ShowHighAlertNotice();
  }
  return true;
}

// Returns nothing when there is no stock to test: on a free-item row, or when the code is found
// neither as a generic nor as a drug. The search used follows the row's GENERIC cell.
std::optional<double> frmPHEntry::RowStock(int row, QString& name) {
  clsDrugItem& item = RequestDrug();
  const QString code = mshflexEntry->TextMatrix(row, C::CODE).trimmed();
  if (code == QLatin1String(C::kFreeItem)) return std::nullopt;  // no stock to test
  const bool generic = mshflexEntry->TextMatrix(row, C::GENERIC).trimmed() == QLatin1String("1");
  const bool found = generic ? item.Generic.Search(code, kInventory) : item.SearchDrug(code, kInventory);
  if (!found) return std::nullopt;
  name = item.DrugName();
  return item.Invent.StockOnHand;
}

bool frmPHEntry::EnterColumn(int col, const QString& text) {
  if (col == C::DESCRIPTION) {  // a free item's row only
    setCell(col, text);
    return true;
  }
  // Columns other than DESCRIPTION and DOSAGE are accepted without action here.
  if (col == C::DOSAGE) return EnterDosage(text);
  return true;
}

bool frmPHEntry::EnterDosage(const QString& text) {
  if (!gCodeSearch) throw std::runtime_error("The code search is not available.");
  if (!gCodeSearch->SearchListing(text, clsCodeSearch::kDosages)) {
    notify(QStringLiteral("Dosage code does not exist."), ui::Icon::Information);
    return false;
  }
  setCell(C::DOSAGE, gCodeSearch->DosageRecord().ResultCode);
  // The quantity is preset from the dosage's frequency.
  setCell(C::QUANTITY, PlainNumber(gCodeSearch->DosageRecord().Frequency));
  if (gAllowZeroOnHand) {
    QString name;
    const std::optional<double> stock = RowStock(mshflexEntry->Row(), name);
    // With frequency 6 and stock 4, the message shows, DOSAGE and QUANTITY are emptied and entry
    // returns to DOSAGE. An unknown stock passes.
    if (stock && LeadingNumber(cell(C::QUANTITY)) > *stock) {
      ui::MessageBox::critical(QStringLiteral("There is no enough stock left for ") + name +
                               QStringLiteral(". Remaining stock is ") + PlainNumber(*stock) +
                               QStringLiteral(". The system can't process the specified item."));
      setCell(C::DOSAGE, QString());
      setCell(C::QUANTITY, QString());
      BackTo(C::DOSAGE);
      return false;
    }
  }
  return true;
}
