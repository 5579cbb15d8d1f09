#include "assessments/frmCashAssessment.h"

#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "assessments/modAssessmentQueries.h"
#include "charges/ChargeGlobals.h"
#include "charges/EntryQuantity.h"
#include "charges/ItemLookup.h"
#include "charges/frmDoctorsFee.h"
#include "charges/frmPSIReading.h"
#include "charges/modPricingLookups.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/LaterWindows.h"
#include "core/clsParameters.h"
#include "core/modShared.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using A = AssessmentEntry;

const QString kCashOxygen = QStringLiteral("OX");
const QString kCashCrLf = QStringLiteral("\r\n");
// The second button of a Yes/No question.
constexpr int kCashNoByDefault = 2;

}  // namespace

frmCashAssessment::frmCashAssessment(QWidget* parent)
    : AssessmentEntryForm(Twin::Cash, QStringLiteral("frmCashAssessment"), QStringLiteral("Cash Assessment Entry"),
                          parent) {
  // A click on the grid lays the editor on the current cell again.
  connect(mshflexEntry, &ui::FlexGrid::Click, this, [this] {
    try {
      entry->EnterCell();
    } catch (const std::exception& e) {
      ui::logErrorLine(e);
    }
  });
}

// A load that fails is told and stops there; the window stays.
void frmCashAssessment::Form_Load() {
  psiEntryMode_ = false;
  try {
    AssessmentEntryForm::Form_Load();
  } catch (const ui::UnscriptedModal&) {
    throw;
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// The fund of the patient the window was handed, never of whoever the
// shared variables hold by now.
void frmCashAssessment::FundTest() {
  const bool hasFund = !Copies().idNum.isEmpty() && LoadCDFDetails(Copies().idNum, Copies().hospNum);
  cmdCDF->setEnabled(hasFund);
}

// The department decides what the code means: a stock item of its
// location, a doctor, or a service of its section.
void frmCashAssessment::EnterItem(const QString& text) {
  if (!entry->IsDepartmentCode(cell(A::DeptCode))) {
    entry->MoveOn();
    return;
  }
  if (GetRevenueLocation(cell(A::DeptCode).trimmed())) {
    EnterStockItem(text);
  } else if (IsRevenueDRCRP(cell(A::DeptCode))) {
    EnterDoctorFee(text);
  } else {
    EnterService(text);
  }
}

void frmCashAssessment::EnterStockItem(const QString& text) {
  bool listed = false;
  if (!LookUpStockItem(text, listed)) return;
  const clsDrugItem& drug = gDrug->Drug;
  if (drug.Status()) {
    Notify(QStringLiteral("Record is inactive. Please check build file of items."), ui::Icon::Exclamation);
    return;
  }
  if (NoStockLeft(drug) || StockItemTaken(drug)) return;
  PriceStockRow(drug, Copies().patientType == QLatin1String("I"));
  // An item from the list carries a fixed price: its flag is the item's
  // own, never another record's.
  if (listed) setCell(A::CashFixRateFlag, QStringLiteral("Y"));
  ZeroPriceRule();
}

// The same doctor may be charged on several rows.
void frmCashAssessment::EnterDoctorFee(const QString& text) {
  if (!gCodeSearch) throw std::logic_error("The code search is not available.");
  if (!gCodeSearch->SearchListing(text, clsCodeSearch::kDoctors)) return;
  const clsDoctorRecord& doctor = gCodeSearch->DoctorRecord();
  txtEntry->setText(doctor.ResultCode);
  setCell(A::ItemCode, doctor.ResultCode);
  setCell(A::ItemDescription, doctor.Lastname.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
  setCell(A::Quantity, QStringLiteral("1"));
  if (!HasDoctorBillRate(cell(A::ItemCode).trimmed()) && gIsShowAmount) {
    setCell(A::UnitPrice, ShortNumber(StandardDoctorRate(cell(A::ItemCode), txtId->text(), txtRoom->text())));
  } else {
    if (!DoctorFeeOnFile(txtEntry->text())) {
      EmptyRow();
      return;
    }
    // Closed without a pick, the fee picked last stands.
    if (const std::optional<double> fee = frmDoctorsFee::ask(txtEntry->text(), cell(A::ItemDescription)))
      doctorFee_ = *fee;
    setCell(A::UnitPrice, ShortNumber(doctorFee_));
  }
  setCell(A::Amount, cell(A::UnitPrice));
  ZeroPriceRule();
}

// A service of the department's section, oxygen among them, priced by the
// patient's rate letter.
void frmCashAssessment::EnterService(const QString& text) {
  if (!gCodeSearch) throw std::logic_error("The code search is not available.");
  gCodeSearch->OtherSectionID = cell(A::DeptCode).trimmed();
  if (!gCodeSearch->SearchListing(text.trimmed(), clsCodeSearch::kOtherRevenues)) return;
  const clsOtherRevenueRecord service = gCodeSearch->OtherRevenueRecord();
  txtEntry->setText(service.ResultCode);
  if (entry->IsDuplicateItem(service.ResultCode)) {
    Notify(QStringLiteral("Can't charge the same Service."), ui::Icon::Information);
    return;
  }
  setCell(A::ItemCode, service.ResultCode);
  setCell(A::ItemDescription, service.OtherRevenue);
  if (gPatientSearch) gPatientSearch->Admission().Refresh();
  const QString letter =
      txtRoom->text() == QLatin1String("ER/OPD") ? QStringLiteral("A") : GetRoomClassification(txtRoom->text());
  // A letter without a rate leaves no earlier item's price on the row: the
  // price is empty and the zero-price rule decides.
  const std::optional<double> rate = service.Rate(letter);
  setCell(A::UnitPrice, rate ? ShortNumber(*rate) : QString());
  setCell(A::Quantity, QStringLiteral("1"));
  setCell(A::Amount, ShortNumber(LeadingNumber(cell(A::UnitPrice)) * LeadingNumber(cell(A::Quantity))));
  ZeroPriceRule();
}

// With the amounts hidden a zero price cannot be seen, so the row goes.
void frmCashAssessment::ZeroPriceRule() {
  if (!gIsShowAmount && LeadingNumber(cell(A::UnitPrice)) <= 0) {
    Notify(QStringLiteral("Record(s) indicate that the amount of the item is zero! ") + kCashCrLf +
               QStringLiteral("Please contact EDP for further assistance."),
           ui::Icon::Critical);
    EmptyRow();
    return;
  }
  entry->MoveOn();
}

void frmCashAssessment::EnterQuantity(const QString& text) {
  const double price = LeadingNumber(cell(A::UnitPrice));
  if (cell(A::DeptCode).trimmed() == kCashOxygen) {
    if (Confirm(QStringLiteral("Is this a PSI Oxygen?"), kCashNoByDefault)) {
      EnterPSIOxygen();
    } else {
      // Oxygen not read by pressure keeps its quantity as typed.
      if (const QString refusal = OxygenQuantityRefusal(text); !refusal.isEmpty()) {
        RefuseQuantity(refusal);
        return;
      }
      setCell(A::PSIFlagOrApprover, QStringLiteral("0"));
      emptyCells(A::PSIInitialReading, A::PSITankNo);
      psiEntryMode_ = false;
      setCell(A::Amount, ShortNumber(LeadingNumber(text) * price));
      setCell(A::Quantity, text);
      const bool ownFlag = Parameters().UseBFileFixRate() && gCodeSearch;
      setCell(A::CashFixRateFlag, ownFlag ? gCodeSearch->OtherRevenueRecord().FixRate : QStringLiteral("Y"));
    }
  } else {
    if (const QString refusal = WholeQuantityRefusal(text); !refusal.isEmpty()) {
      RefuseQuantity(refusal);
      return;
    }
    const double quantity = LeadingNumber(text);
    if (RefusedAboveStock(cell(A::DeptCode).trimmed(), quantity)) return;
    setCell(A::Amount, ShortNumber(quantity * price));
    setCell(A::Quantity, text);
  }
  StatHolidayStep();
  entry->MoveOn();
}

// The consumed pressure is the quantity: up to 99 it is charged as one
// unit, from 100 on by the hundred, unless the hospital charges it as
// quantity times unit price.
void frmCashAssessment::EnterPSIOxygen() {
  psiEntryMode_ = true;
  const qint64 consumed = ReadPSIConsumed();
  setCell(A::Quantity, consumed > 0 ? QString::number(consumed) : QStringLiteral("1"));
  const double quantity = LeadingNumber(cell(A::Quantity));
  const double price = LeadingNumber(cell(A::UnitPrice));
  double amount = quantity * price;
  if (gPSIOxygenComputationType != 1) {
    if (consumed < 1) {
      setCell(A::PSIFlagOrApprover, QStringLiteral("0"));
      emptyCells(A::PSIInitialReading, A::PSITankNo);
    } else if (consumed < 100) {
      amount = price;
    } else {
      amount = price * double(consumed) / 100;
    }
  }
  setCell(A::Amount, ShortNumber(amount));
}

void frmCashAssessment::RefuseQuantity(const QString& message) {
  Notify(message, ui::Icon::Information);
  txtEntry->clear();
  txtEntry->hide();
  setCurrentColumn(A::Quantity);
  entry->EnterCell();
}

// The surcharge of one unit is added to the amount already worked out (by
// pressure on a PSI row); No leaves the amount as it is.
void frmCashAssessment::StatHolidayStep() {
  if (!gisstat) return;
  const bool stat = Confirm(QStringLiteral("Is it Stat/Holiday?"), kCashNoByDefault);
  gStatHoliday = stat ? QStringLiteral("Y") : QStringLiteral("N");
  if (!stat) return;
  const double price = LeadingNumber(cell(A::UnitPrice));
  setCell(A::Amount, ShortNumber(LeadingNumber(cell(A::Amount)) + price * gCashStatRate / 100));
}

// Oxygen, and every row while the last oxygen was read by pressure, keeps
// the price it was given.
void frmCashAssessment::EnterUnitPrice(const QString& text) {
  const std::optional<double> typed = UnitPriceToTake(text);
  if (!typed) return;
  setCell(A::Amount, ShortNumber(*typed * LeadingNumber(cell(A::Quantity))));
  setCell(A::UnitPrice, text);
  entry->MoveOn();
}
