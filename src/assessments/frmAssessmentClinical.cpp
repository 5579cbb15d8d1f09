#include "assessments/frmAssessmentClinical.h"

#include <QEvent>
#include <QLineEdit>
#include <stdexcept>

#include "assessments/frmClinicalAssessmentRemarks.h"
#include "assessments/modAssessmentQueries.h"
#include "charges/ChargeGlobals.h"
#include "charges/EntryQuantity.h"
#include "charges/modPricingLookups.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "components/clsListDrugs.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/modShared.h"
#include "orders/modOrderQueries.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBox.h"
#include "ui/FlexGrid.h"
#include "ui/Modal.h"

namespace {

using A = AssessmentEntry;

const QString kClinicalCrLf = QStringLiteral("\r\n");
const QString kClinicalOxygen = QStringLiteral("OX");
const QString kClinicalLaboratory = QStringLiteral("LB");
// The client site with its own prices of exams.
const char* const kClinicalQELTO = "QELTO";
// Central supply's location, where its codes without a revenue location
// are kept.
const char* const kCentralSupplyLocation = "21";
constexpr int kClinicalNoByDefault = 2;

// The exam departments, each with its catalog's listing.
struct ExamRoute {
  const char* department;
  int listing;
};
const ExamRoute kExamRoutes[] = {
    {"LB", clsCodeSearch::kLabExams}, {"XR", clsCodeSearch::kXrayExams}, {"US", clsCodeSearch::kUltrasoundExams},
    {"CT", clsCodeSearch::kCTExams},  {"HS", clsCodeSearch::kHSExams},   {"NU", clsCodeSearch::kNuclearExams},
    {"PT", clsCodeSearch::kPTExams},  {"PA", clsCodeSearch::kRTSExams},
};

int examListing(const QString& department) {
  for (const ExamRoute& r : kExamRoutes)
    if (department == QLatin1String(r.department)) return r.listing;
  return 0;
}

clsCodeSearch& codeSearch() {
  if (!gCodeSearch) throw std::logic_error("The code search is not available.");
  return *gCodeSearch;
}

}  // namespace

frmAssessmentClinical::frmAssessmentClinical(QWidget* parent)
    : AssessmentEntryForm(Twin::Clinical, QStringLiteral("frmAssessmentClinical"),
                          QStringLiteral("Assessment Entry For Clinical Departments"), parent) {
  txtEntry->installEventFilter(this);
}

void frmAssessmentClinical::Form_Load() {
  psiEntryMode_ = false;
  AssessmentEntryForm::Form_Load();
}

// A click in the editor lays it on the current cell again.
bool frmAssessmentClinical::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtEntry && event->type() == QEvent::MouseButtonPress) {
    try {
      entry->EnterCell();
    } catch (const std::exception& e) {
      ui::logErrorLine(e);
    }
  }
  return AssessmentEntryForm::eventFilter(watched, event);
}

bool frmAssessmentClinical::InPatient() const {
  return !txtId->text().trimmed().endsWith(QLatin1Char('B'));
}

// The department decides what the code means: a stock item of its
// location, a doctor, a service of its section, else an exam of its
// catalog or a pharmacy or supply code kept without a location. A
// department that is none of these looks nothing up, as a search that
// finds nothing.
void frmAssessmentClinical::EnterItem(const QString& text) {
  if (!entry->IsDepartmentCode(cell(A::DeptCode))) {
    entry->MoveOn();
    return;
  }
  const QString department = cell(A::DeptCode).trimmed();
  if (GetRevenueLocation(department)) {
    EnterStockItem(text);
    return;
  }
  if (IsRevenueDRCRP(cell(A::DeptCode))) {
    EnterDoctor(text);
    return;
  }
  codeSearch().OtherSectionID = department;
  if (codeSearch().SearchListing(text.trimmed(), clsCodeSearch::kOtherRevenues)) {
    EnterService(text);
  } else if (const int listing = examListing(department)) {
    EnterExam(text, listing);
  } else if (department == QLatin1String("PH") || department == QLatin1String("CS")) {
    EnterUnlocatedItem(text);
  }
}

void frmAssessmentClinical::EnterStockItem(const QString& text) {
  bool listed = false;
  if (!LookUpStockItem(text, listed)) return;
  const clsDrugItem& drug = gDrug->Drug;
  if (StockItemTaken(drug) || NoStockLeft(drug)) return;
  PriceStockRow(drug, Parameters().ClinicalAssessmentRateByAccomodation());
  // An item from the list carries a fixed price of its own, never the flag
  // of another record.
  if (listed) setCell(A::ClinicalFixRateFlag, QStringLiteral("Y"));
  ZeroPriceRule();
}

// Doctors are not charged on a clinical assessment: the line has no price
// and the zero-price rule takes it away.
void frmAssessmentClinical::EnterDoctor(const QString& text) {
  if (!codeSearch().SearchListing(text, clsCodeSearch::kDoctors)) return;
  const clsDoctorRecord& doctor = codeSearch().DoctorRecord();
  txtEntry->setText(doctor.ResultCode);
  setCell(A::ItemCode, doctor.ResultCode);
  setCell(A::ItemDescription, doctor.Lastname.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed());
  setCell(A::UnitPrice, QStringLiteral("0"));
  ZeroPriceRule();
}

void frmAssessmentClinical::EnterService(const QString&) {
  const clsOtherRevenueRecord service = codeSearch().OtherRevenueRecord();
  txtEntry->setText(service.ResultCode);
  if (entry->IsDuplicateItem(service.ResultCode)) {
    Notify(QStringLiteral("Can't charge the same service."), ui::Icon::Information);
    return;
  }
  setCell(A::ItemCode, service.ResultCode);
  setCell(A::ItemDescription, service.OtherRevenue);
  if (gPatientSearch) gPatientSearch->Admission().Refresh();
  // A letter without a rate leaves no earlier item's price on the row.
  const std::optional<double> rate = service.Rate(RateLetter(false));
  setCell(A::UnitPrice, rate ? ShortNumber(*rate) : QString());
  CompleteLine(Parameters().UseBFileFixRate() ? service.FixRate : QStringLiteral("Y"));
}

void frmAssessmentClinical::EnterExam(const QString& text, int listing) {
  if (!codeSearch().SearchListing(text.trimmed(), listing)) return;
  const clsExamRecord exam = codeSearch().ExamRecord(listing);
  txtEntry->setText(exam.ResultCode);
  if (entry->IsDuplicateItem(exam.ResultCode)) {
    Notify(QStringLiteral("Can't charge the same exam."), ui::Icon::Information);
    return;
  }
  const QString department = cell(A::DeptCode).trimmed();
  const bool qelto = gClientName == QLatin1String(kClinicalQELTO);
  setCell(A::ItemDescription, exam.Description);
  setCell(A::ItemCode, exam.ResultCode);
  const bool accommodation = qelto && (listing == clsCodeSearch::kCTExams || listing == clsCodeSearch::kHSExams);
  const std::optional<double> rate = exam.Rate(RateLetter(accommodation));
  setCell(A::UnitPrice, rate ? ShortNumber(*rate) : QString());
  // QELTO prices its in-patients' laboratory, X-ray and ultrasound exams
  // at rate B whatever the room.
  const bool rateB = listing == clsCodeSearch::kLabExams || listing == clsCodeSearch::kXrayExams ||
                     listing == clsCodeSearch::kUltrasoundExams;
  if (qelto && rateB && InPatient()) setCell(A::UnitPrice, ShortNumber(exam.RateB));
  if (department == QLatin1String("XR") && Confirm(QStringLiteral("Use Portable Machine?")))
    setCell(A::UnitPrice, ShortNumber(LeadingNumber(cell(A::UnitPrice)) + Parameters().PortableAmount()));
  // An exam carries its own record's flag, never another listing's.
  CompleteLine(Parameters().UseBFileFixRate() ? exam.FixRate : QStringLiteral("Y"));
}

// A pharmacy or central-supply code where the revenue keeps no location:
// the pharmacy's by its code alone, the supply's picked from the central
// supply's list.
void frmAssessmentClinical::EnterUnlocatedItem(const QString& text) {
  if (!gDrug || !gSupplyList) throw std::logic_error("The drug object and the item list are not available.");
  clsDrugItem& drug = gDrug->Drug;
  bool found = false;
  if (cell(A::DeptCode).trimmed() == QLatin1String("PH")) {
    found = drug.SearchDrug(text);
  } else {
    const QString code = gSupplyList->ShowList(text, false, QLatin1String(kCentralSupplyLocation));
    txtEntry->setText(code);
    found = !code.isEmpty() && drug.SearchDrug(code, QLatin1String(kCentralSupplyLocation));
  }
  if (!found) {
    Notify(QStringLiteral("Code does not exist."), ui::Icon::Information);
    return;
  }
  if (drug.Status()) {
    Notify(QStringLiteral("Record is inactive. Please check build file of items."), ui::Icon::Exclamation);
    return;
  }
  txtEntry->setText(drug.DrugCode());
  if (entry->IsDuplicateItem(drug.DrugCode())) {
    Notify(QStringLiteral("Can't charge the same item."), ui::Icon::Information);
    return;
  }
  setCell(A::ItemDescription, drug.DrugName());
  setCell(A::ItemCode, drug.DrugCode());
  setCell(A::UnitPrice, ShortNumber(Parameters().ClinicalAssessmentRateByAccomodation() ? drug.Invent.SellingPriceIn
                                                                                        : drug.Invent.SellingPriceOut));
  // A stock item's price is its own: it carries "Y".
  CompleteLine(QStringLiteral("Y"));
}

// By accommodation: "A" for a visit (its number ends in "B"), else the
// class of the room in the header. Otherwise the ward's letter.
QString frmAssessmentClinical::RateLetter(bool accommodation) const {
  if (!accommodation && !Parameters().ClinicalAssessmentRateByAccomodation())
    return Parameters().ClinicalAssessmentRate();
  return InPatient() ? GetRoomClassification(txtRoom->text()) : QStringLiteral("A");
}

void frmAssessmentClinical::CompleteLine(const QString& fixRate) {
  setCell(A::Quantity, QStringLiteral("1"));
  setCell(A::Amount, ShortNumber(LeadingNumber(cell(A::UnitPrice)) * LeadingNumber(cell(A::Quantity))));
  const int row = mshflexEntry->Row();
  const ClinicalLineNotes notes =
      frmClinicalAssessmentRemarks::ask(cell(A::ItemCode).trimmed(), cell(A::DeptCode).trimmed());
  mshflexEntry->setRow(row);
  setCell(A::LabSpecimen, notes.specimen);
  setCell(A::LineRemarks, notes.remarks);
  setCell(A::ClinicalFixRateFlag, fixRate);
  ZeroPriceRule();
}

void frmAssessmentClinical::ZeroPriceRule() {
  if (LeadingNumber(cell(A::UnitPrice)) <= 0) {
    Notify(QStringLiteral("Record(s) indicate that the amount of the item is zero(0)! ") + kClinicalCrLf +
               QStringLiteral("Please contact EDP for further assistance."),
           ui::Icon::Critical);
    EmptyRow();
    return;
  }
  entry->MoveOn();
}

// A refused quantity leaves the cell as it was and puts the editor away.
void frmAssessmentClinical::EnterQuantity(const QString& text) {
  const QString department = cell(A::DeptCode).trimmed();
  const double price = LeadingNumber(cell(A::UnitPrice));
  const double quantity = LeadingNumber(text);
  const auto refuse = [this](const QString& message) {
    Notify(message, ui::Icon::Information);
    txtEntry->hide();
  };
  if (department == kClinicalOxygen) {
    if (Confirm(QStringLiteral("Is this a PSI Oxygen?"), kClinicalNoByDefault)) {
      EnterPSIOxygen();
    } else {
      if (const QString refusal = OxygenQuantityRefusal(text); !refusal.isEmpty()) {
        refuse(refusal);
        return;
      }
      setCell(A::PSIFlagOrApprover, QStringLiteral("0"));
      emptyCells(A::PSIInitialReading, A::PSITankNo);
      psiEntryMode_ = false;
      setCell(A::Amount, ShortNumber(quantity * price));
      setCell(A::Quantity, text);
    }
  } else if (department == kClinicalLaboratory) {
    const double maximum = GetLabMaxQuantity(cell(A::ItemCode));
    if (quantity > maximum || quantity <= 0) {
      refuse(QStringLiteral("Quantity should be > 0 and <= ") + QStringLiteral(" ") + ShortNumber(maximum) +
             QStringLiteral("."));
      return;
    }
    if (!IsAllDigits(text)) {
      refuse(QStringLiteral("You are only allowed to enter whole number for quantity."));
      return;
    }
    setCell(A::Amount, ShortNumber(quantity * price));
    setCell(A::Quantity, text);
  } else {
    if (const QString refusal = WholeQuantityRefusal(text); !refusal.isEmpty()) {
      refuse(refusal);
      return;
    }
    if (RefusedAboveStock(department, quantity)) return;
    setCell(A::Amount, ShortNumber(quantity * price));
    setCell(A::Quantity, text);
  }
  StatHolidayStep();
  entry->MoveOn();
}

// The consumed pressure is the quantity: up to 99 it is charged as one
// unit, from 100 on by the hundred. A dialog closed without a reading
// leaves the quantity empty and the row no pressure reading.
void frmAssessmentClinical::EnterPSIOxygen() {
  psiEntryMode_ = true;
  const qint64 consumed = ReadPSIConsumed();
  const double price = LeadingNumber(cell(A::UnitPrice));
  setCell(A::Quantity, consumed > 0 ? QStringLiteral(" ") + QString::number(consumed) : QString());
  if (consumed < 1) {
    setCell(A::PSIFlagOrApprover, QStringLiteral("0"));
    emptyCells(A::PSIInitialReading, A::PSITankNo);
  }
  setCell(A::Amount, ShortNumber(consumed < 100 ? price : price * double(consumed) / 100));
}

// The surcharge is a percentage of every unit, added to the amount worked
// out (by the hundred on a pressure row); No leaves the amount as it is.
void frmAssessmentClinical::StatHolidayStep() {
  if (!gisstat) return;
  const bool stat = Confirm(QStringLiteral("Is it Stat/Holiday?"), kClinicalNoByDefault);
  gStatHoliday = stat ? QStringLiteral("Y") : QStringLiteral("N");
  if (!stat) return;
  const double amount = LeadingNumber(cell(A::Amount));
  setCell(A::Amount, ShortNumber(amount + amount * gCashStatRate / 100));
}

// Oxygen, and every row while the last oxygen was read by pressure, keeps
// the price it was given. A price typed while the last Stat/Holiday
// answer was Yes carries the surcharge.
void frmAssessmentClinical::EnterUnitPrice(const QString& text) {
  const std::optional<double> typed = UnitPriceToTake(text);
  if (!typed) return;
  const double quantity = LeadingNumber(cell(A::Quantity));
  double amount = quantity * *typed;
  if (gStatHoliday == QLatin1String("Y")) amount += quantity * *typed * gCashStatRate / 100;
  setCell(A::UnitPrice, text);
  setCell(A::Amount, ShortNumber(amount));
  entry->MoveOn();
}
