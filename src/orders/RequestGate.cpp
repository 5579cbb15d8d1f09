/*
 * Decides whether the nurse may open a department's request or charges window for the chart's
 * patient. A table of doors, built on first use, holds one row per entry point: the orders tab's
 * "More" buttons and catalog ticks, the central supply, pharmacy, charges and diet doors, and the
 * other departments' list. RunGate looks a door up and walks its steps in order, running the
 * caller's pass function where the door lets the request through. PassTickGate and
 * CheckDepartmentRequest turn its outcome into what a tick or a button needs, and the wrappers at
 * the end hand the gate's private checks and messages to other files.
 */
#include "orders/RequestGate.h"

#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>
#include <vector>

#include "chart/ChartDoors.h"
#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmSupervisorAccessCode.h"
#include "core/modShared.h"
#include "hospitaldb/Codes.h"
#include "orders/OrderGlobals.h"
#include "orders/OrdersPage.h"
#include "orders/modOrderQueries.h"
#include "patients/modPatientStatus.h"
#include "ui/CheckList.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

using CashBasis = Door::CashBasis;
using Zuv = Door::Zuv;
using DischargeOrder = Door::DischargeOrder;

// The right message shared by every row of the other departments' list; the orders tab's doors
// word theirs per department.
const QString kRequestExams = QStringLiteral("Sorry, you don't have access right to Request Exams.");

// A door of the other departments' list: the gate as the "More" buttons
// have it, with the list's right message and the department's own row.
Door otherDepartment(const char* code, const char* clearance, CashBasis flag, const char* charges, bool credit, Zuv zuv,
                     bool bypass, const char* window, const char* caption = "") {
  Door d;
  // The row is named after the list and the code, e.g. code "CT" gives "lstListOthers.CT", which
  // OtherDepartmentDoor finds from the last two characters of a list entry.
  d.name = QStringLiteral("lstListOthers.") + QLatin1String(code);
  d.department = QLatin1String(code);
  d.right = QLatin1String(codes::right::kRequestExams);
  d.rightMessage = kRequestExams;
  d.clearanceName = QLatin1String(clearance);
  d.cashBasis = flag;
  d.nullIsCashBasis = true;  // "not true" is cash basis
  d.chargesName = QLatin1String(charges);
  d.creditAndCollection = credit;
  // The Credit & Collection rows but the audiometry's break their message
  // in three lines.
  d.lineBreaks = credit && qstrcmp(code, "AU") != 0;
  d.zuv = zuv;
  d.bypass = bypass;
  // Every row of this list ends the bypass question with "Do You want to Proceed?".
  d.capitalQuestion = true;
  d.window = QLatin1String(window);
  d.caption = QLatin1String(caption);
  return d;
}

// A request door of the orders tab: a "More" button or a catalog tick.
Door orderTabDoor(const char* name, const char* department, const char* rightMessage, const char* clearance,
                  CashBasis flag, const char* charges, bool moreButton, const char* caption) {
  Door d;
  d.name = QLatin1String(name);
  d.department = QLatin1String(department);
  d.right = QLatin1String(codes::right::kRequestExams);
  d.rightMessage = QLatin1String(rightMessage);
  d.clearanceName = QLatin1String(clearance);
  d.cashBasis = flag;
  d.chargesName = QLatin1String(charges);
  // After a ZUV cash-basis refusal a "More" button still opens its window, while a catalog tick
  // gets GoOnRestricted and goes on to its own restricted-exam check.
  d.zuv = moreButton ? Zuv::OpenAnyway : Zuv::GoOnRestricted;
  // A catalog tick reads a flag billing left empty as cash basis; the
  // "More" buttons let it charge.
  d.nullIsCashBasis = !moreButton;
  // Only the buttons offer the supervised STAT bypass; a catalog tick refused on cash basis stays
  // refused outside ZUV.
  d.bypass = moreButton;
  // Of the "More" buttons only the laboratory's asks in lower case.
  d.capitalQuestion = moreButton && qstrcmp(department, "LB") != 0;
  // A catalog tick opens no window: PassTickGate runs the gate without a pass, so only the buttons
  // need a window and a caption.
  if (moreButton) {
    d.window = QStringLiteral("frmRequest");
    d.caption = QLatin1String(caption);
  }
  return d;
}

// Names are unique in this table, so the first match FindDoor returns is the only one.
std::vector<Door> makeDoors() {
  std::vector<Door> doors;
  const char* const labRight = "Sorry, you don't have access right to Request Laboratory Exams.";
  const char* const usRight = "Sorry, you don't have access right to Request Ultrasound Exams.";
  const char* const xrRight = "Sorry, you don't have access right to Request Xray Exams.";
  // The button's message has "request" in lower case, unlike the laboratory catalog's labRight.
  doors.push_back(orderTabDoor("cmdLabMore", "LB", "Sorry, you don't have access right to request Laboratory Exams.",
                               "Laboratory", CashBasis::OkeyLab, "Laboratory Charges", true,
                               "Laboratory Request Entry"));
  doors.push_back(orderTabDoor("cmdUltraMore", "US", usRight, "Ultrasound", CashBasis::OkeyUltra, "Ultrasound Charges",
                               true, "Ultrasound Request Entry"));
  doors.push_back(orderTabDoor("cmdXrayMore", "XR", xrRight, "Xray", CashBasis::OkeyXray, "Xray Charges", true,
                               "Xray Request Entry"));
  doors.push_back(orderTabDoor("lstListLaboratory", "LB", labRight, "Laboratory", CashBasis::OkeyLab,
                               "Laboratory Charges", false, ""));
  doors.push_back(
      orderTabDoor("lstListUltra", "US", usRight, "Ultrasound", CashBasis::OkeyUltra, "Ultrasound Charges", false, ""));
  doors.push_back(orderTabDoor("lstListXray", "XR", xrRight, "Xray", CashBasis::OkeyXray, "Xray Charges", false, ""));

  // Central supply is the door in this table that sets outPatientRule, so step 5 reads the billing
  // date of the visit or the admission; its cash basis lets out-patients through whatever OkeyCS
  // holds.
  Door csr;
  csr.name = QStringLiteral("CSR");
  csr.department = QStringLiteral("CS");
  csr.clearanceName = QStringLiteral("Central Supply");
  csr.cashBasis = CashBasis::OkeyCS;
  csr.chargesName = QStringLiteral("Central Supply Charges");
  csr.zuv = Zuv::OpenAnyway;
  csr.bypass = true;
  csr.outPatientRule = true;
  csr.capitalQuestion = true;
  csr.window = QStringLiteral("frmCSREntry");
  doors.push_back(csr);

  Door pharmacy;
  pharmacy.name = QStringLiteral("Open_PharmacyEntry");
  pharmacy.department = QStringLiteral("PH");
  pharmacy.clearanceName = QStringLiteral("Pharmacy");
  pharmacy.cashBasis = CashBasis::OkeyPH;
  pharmacy.chargesName = QStringLiteral("Pharmacy Charges");
  pharmacy.window = QStringLiteral("frmPHEntry");
  // The F6 door: neither the ZUV exception nor the bypass is set on this row.
  doors.push_back(pharmacy);
  // The pharmacy menu's own door to the same window has the ZUV exception
  // and the bypass that F6 lacks.
  pharmacy.name = QStringLiteral("frmPharmacyRequest.PH");
  pharmacy.zuv = Zuv::OpenAnyway;
  pharmacy.bypass = true;
  // push_back copies the row, so renaming and changing the same object after the first push leaves
  // the F6 row as it was.
  doors.push_back(pharmacy);

  Door pharmacyMenu;
  // The pharmacy request window's door from the next-patient menu, with the right to request
  // medicines.
  pharmacyMenu.name = QStringLiteral("cmdNextPatient(1)");
  pharmacyMenu.department = QStringLiteral("PH");
  pharmacyMenu.right = QLatin1String(codes::right::kRequestExams);
  pharmacyMenu.rightMessage = QStringLiteral("Sorry, you don't have access right to Request Medicines.");
  pharmacyMenu.clearanceName = QStringLiteral("Pharmacy");
  pharmacyMenu.window = QStringLiteral("frmPharmacyRequest");
  doors.push_back(pharmacyMenu);

  Door charges;
  charges.name = QStringLiteral("Open_PostCharges");
  charges.department = QStringLiteral("NC");
  charges.clearanceName = QStringLiteral("Nursery");
  // As the charges door it asks the clearance before the closed account and words its clearance
  // message for charges; the discharge-order check runs only after the cash basis has let it
  // through, and at ZUV a refusal goes on to that check and the window.
  charges.chargesDoor = true;
  charges.dischargeOrder = DischargeOrder::AfterCashBasis;
  charges.cashBasis = CashBasis::WardCharges;
  charges.chargesName = QStringLiteral("TAVO Charges");
  charges.zuv = Zuv::GoOn;
  charges.window = QStringLiteral("frmCharge");
  charges.caption = QStringLiteral("POST CHARGES");
  doors.push_back(charges);

  Door diet;
  diet.name = QStringLiteral("cmdNextPatient(3)");
  diet.department = QStringLiteral("DT");
  diet.right = QLatin1String(codes::right::kPostDiet);
  diet.rightMessage = QStringLiteral("Sorry, you don't have access right to Post New Diet.");
  diet.clearanceName = QStringLiteral("Dietary");
  // The diet door has no discharge-order step and sets no cash basis of its own.
  diet.dischargeOrder = DischargeOrder::None;
  diet.window = QStringLiteral("frmPostDiet");
  doors.push_back(diet);

  doors.push_back(otherDepartment("PT", "Physical Therapy", CashBasis::OkeyPT, "Physical Therapy Charges", false,
                                  Zuv::OpenAnyway, true, "frmPTFile"));
  doors.push_back(otherDepartment("CT", "CT-Scan ", CashBasis::OkeyCT, "CT Scan Charges", false, Zuv::OpenAnyway, true,
                                  "frmCTfile"));
  doors.push_back(otherDepartment("NU", "Nuclear Medicine", CashBasis::OkeyNU, "Nuclear Medicine Charges", false,
                                  Zuv::Nothing, true, "frmNuclear"));
  // Neurology reads no cash basis, so mayCharge always lets it through, and it offers no bypass.
  doors.push_back(otherDepartment("NE", "Neurology", CashBasis::None, "", false, Zuv::Nothing, false, "frmNeuRoExams"));
  doors.push_back(otherDepartment("HS", "Heart Station", CashBasis::OkeyHS, "Heart Station/Cardio Charges", false,
                                  Zuv::OpenAnyway, true, "frmHeart"));
  doors.push_back(otherDepartment("AU", "Audiometry", CashBasis::OkeyAU, "Audiometry Charges", true, Zuv::Nothing, true,
                                  "frmAudio"));
  doors.push_back(otherDepartment("PA", "Pulmonary", CashBasis::OkeyRTS, "Pulmonary/RTS Charges", false,
                                  Zuv::OpenAnyway, true, "frmRTfile"));
  // MRI has two codes with the same row; their cash basis is the admission's imaging flag, read by
  // patientFlagAllows.
  for (const char* code : {"MI", "MR"})
    doors.push_back(otherDepartment(code, "MAGNETIC RESONANCE IMAGING", CashBasis::OkeyMRI, "MRI Charges", true,
                                    Zuv::Nothing, true, "frmRequest", "MRI Request Entry"));
  Door women = otherDepartment("WC", "CENTRE FOR WOMEN", CashBasis::OkeyMammo, "Center For Women Charges", true,
                               Zuv::OpenAnyway, true, "frmRequest", "Centre for Women Request Entry");
  // At ZUV the refusal message names the OB-ultrasound charges instead of the centre's own (see
  // mayCharge).
  women.zuvChargesName = QStringLiteral("OB-Ultrasound Charges");
  women.zuvCaption = QStringLiteral("OB-Ultrasound");
  doors.push_back(women);

  // Any other code: its entry names the department (OtherDepartmentDoor).
  Door other = otherDepartment("", "", CashBasis::OtherDepartment, "", true, Zuv::OpenAnyway, true, "frmRequest");
  // Built with an empty code as "lstListOthers.", the row is renamed to the bare list name, which
  // OtherDepartmentDoor copies for any code without a row of its own.
  other.name = QStringLiteral("lstListOthers");
  doors.push_back(other);
  return doors;
}

const std::vector<Door>& doors() {
  // Built once on first call and never changed afterwards, so the pointers FindDoor returns and
  // the references the handlers hold stay valid.
  static const std::vector<Door> table = makeDoors();
  return table;
}

bool isZuv() {
  return gClientName == QLatin1String(codes::site::kZUV);
}

bool isOutPatient(const QString& idNum) {
  // Out-patient numbers end in B after trimming and upper-casing, e.g. " 12345b" gives "12345B"
  // and counts as out-patient.
  return idNum.trimmed().toUpper().endsWith(QLatin1Char('B'));
}

void notify(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

// The charges door asks the nurse about charges, every other door about requests.
QString clearanceMessage(const Door& d) {
  return QStringLiteral("Patient is already cleared by (") + d.clearanceName + QStringLiteral(" Department). ") +
         (d.chargesDoor ? QStringLiteral("If you have charges to make, ")
                        : QStringLiteral("If you have requests to make, ")) +
         QStringLiteral("notify the Billing staff immediately for further instructions.");
}

QString cashBasisMessage(const Door& d, const QString& charges) {
  if (!d.creditAndCollection)
    return QStringLiteral("The patient's account has been placed under cash basis for ( ") + charges +
           QStringLiteral(
               " ) by the Billing Officer. Please advise the patient/watcher to see the Billing staff "
               "immediately for further instructions.");
  // Only the Credit & Collection rows take this form; with lineBreaks a "\r" splits the text into
  // three lines, without it the parts run on.
  const QString lineBreak = d.lineBreaks ? QStringLiteral("\r") : QString();
  return QStringLiteral("The patient's account has been placed under cash basis ") + lineBreak +
         QStringLiteral("for ( ") + charges + QStringLiteral(" ) by the Credit & Collection Officer. ") + lineBreak +
         QStringLiteral("Please refer to Credit & Collection Department for further instructions.");
}

ImagingFlag imagingFlag(CashBasis flag) {
  // Any flag other than OkeyMRI reads the mammography flag.
  return flag == CashBasis::OkeyMRI ? ImagingFlag::MRI : ImagingFlag::Mammo;
}

// The admission's own flag for MRI or the centre for women: no record
// allows the charges, a NULL flag as the door reads one.
bool patientFlagAllows(const QString& idNum, CashBasis flag, bool nullIsCashBasis) {
  const std::optional<db::Value> okey = GetImagingFlag(idNum, imagingFlag(flag));
  if (!okey) return true;
  // A NULL flag allows only a door that does not read NULL as cash basis; otherwise any non-zero
  // value allows, e.g. 0 refuses and 1 allows.
  return okey->isNull() ? !nullIsCashBasis : okey->toInt() != 0;
}

// Whether the department may charge the account; when not, `charges`
// names them for the message.
bool mayCharge(const Door& d, frmFinal& chart, const clsAdmission& admission, QString& charges) {
  // Chosen before the switch so the refusal message has a name; the other-department case
  // overwrites it with the department its record names.
  charges = isZuv() && !d.zuvChargesName.isEmpty() ? d.zuvChargesName : d.chargesName;
  const QString idNum = chart.AdmissionNumber();
  // An Okey flag without a value allows only where nullIsCashBasis is off: an empty OkeyXray
  // refuses the lstListXray tick, yet lets the cmdXrayMore button through.
  const auto allows = [&d](const std::optional<bool>& okey) { return okey.value_or(!d.nullIsCashBasis); };
  switch (d.cashBasis) {
    case CashBasis::None:
      return true;
    case CashBasis::OkeyLab:
      return allows(admission.OkeyLab());
    case CashBasis::OkeyXray:
      return allows(admission.OkeyXray());
    case CashBasis::OkeyUltra:
      return allows(admission.OkeyUltra());
    case CashBasis::OkeyPH:
      return allows(admission.OkeyPH());
    case CashBasis::OkeyCS:
      // An out-patient passes whatever the admission's flag says.
      return isOutPatient(idNum) || allows(admission.OkeyCS());
    case CashBasis::OkeyCT:
      return allows(admission.OkeyCT());
    case CashBasis::OkeyPT:
      return allows(admission.OkeyPT());
    case CashBasis::OkeyHS:
      return allows(admission.OkeyHS());
    case CashBasis::OkeyRTS:
      return allows(admission.OkeyRTS());
    case CashBasis::OkeyNU:
      return allows(admission.OkeyNU());
    case CashBasis::OkeyAU:
      return allows(admission.OkeyAU());
    case CashBasis::OkeyMRI:
    case CashBasis::OkeyMammo:
      return patientFlagAllows(idNum, d.cashBasis, d.nullIsCashBasis);
    case CashBasis::WardCharges:
      // Ward charges go through when the hospital lets TAVO charges post on cash basis, or when
      // the account is not on cash basis.
      return gISAllowTAVOPostChargesIfCashBasis || !IsCashBasisAccount(idNum);
    case CashBasis::OtherDepartment:
      // A record with cash basis on refuses and names its charges; no record, or cash basis off,
      // lets the request through.
      if (const auto held = OtherDepartmentCashBasis(idNum, d.department)) {
        charges = *held;
        return false;
      }
      return true;
  }
  // A flag the switch does not list lets the charges through.
  return true;
}

// The post-charges door's discharge-order check, after its cash basis.
bool refusedForDischargeOrder(frmFinal& chart) {
  // Refuses only when the parameter forbids charges after a discharge order and the patient has a
  // discharge notice.
  if (!Parameters().NoChargesAfterDOrder() || !HasDischargeNotice(chart.AdmissionNumber())) return false;
  notify(QStringLiteral("Sorry, discharge order was already sent for this patient."), ui::Icon::Critical);
  return true;
}

void runPass(const std::function<void()>& pass) {
  // An empty function is skipped, so a gate run without a pass only returns its outcome.
  if (pass) pass();
}

// gStatBypass is on only while the bypassed window is shown, whatever ends
// it.
struct StatBypass {
  // Set in the constructor and cleared in the destructor, so a pass that throws still leaves
  // gStatBypass off.
  StatBypass() { gStatBypass = true; }
  ~StatBypass() { gStatBypass = false; }
  StatBypass(const StatBypass&) = delete;
  StatBypass& operator=(const StatBypass&) = delete;
};

// The supervised STAT bypass of the cash-basis rule: the question, then the
// supervisor dialog as often as the nurse wants to try again.
GateOutcome offerBypass(const Door& d, const std::function<void()>& pass) {
  const QString question =
      QStringLiteral("Note: You can by pass the cash basis condition if the request is really a 'STAT'.") +
      QStringLiteral("\n\r") +
      QStringLiteral("Provided that you will enter the reason for the STAT request and a Supervisor Log-in.") +
      QStringLiteral("\n\r\n\r") +
      (d.capitalQuestion ? QStringLiteral("Do You want to Proceed?") : QStringLiteral("Do you want to proceed?"));
  // Any answer but Yes refuses without showing the supervisor dialog.
  if (ui::MessageBox::show(question, ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Confirmation")) !=
      ui::Answer::Yes)
    return GateOutcome::Refused;
  // A blank supervisor ID counts as a failed log-in; the dialog comes back for each Yes to the
  // try-again question, and the first No refuses.
  for (;;) {
    frmSupervisorAccessCode::ask();
    if (!gSupervisorID.trimmed().isEmpty()) {
      // The supervisor becomes the validated user before the window is opened.
      gValidatedUserID = gSupervisorID;
      // Lives until the return, so gStatBypass stays true for the whole of the pass.
      const StatBypass bypass;
      runPass(pass);
      return GateOutcome::PassedUnderBypass;
    }
    const QString again = QStringLiteral("Selected transaction will not continue! ") + QStringLiteral("\r\n") +
                          QStringLiteral(
                              "Are you sure you want to by pass the cash basis condition if the request "
                              "is really a 'STAT'?");
    if (ui::MessageBox::show(again, ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Confirmation")) !=
        ui::Answer::Yes)
      return GateOutcome::Refused;
  }
}

// The "More" buttons' window: the one-department request entry, told its
// department before it shows.
void openRequestWindow(const Door& d) {
  // The window is loaded, then told its caption, department text, department property and the
  // global department, and only then shown.
  QWidget& window = LoadLaterWindow(d.window);
  window.setProperty("Caption", d.caption);
  SetControlText(window, QStringLiteral("txtDept"), d.department);
  window.setProperty("Department", d.department);
  gRequestDepartment = d.department;
  ShowLaterWindow(d.window);
}

}  // namespace

const Door* FindDoor(const QString& name) {
  // Linear search of the static table; an unknown name gives nullptr.
  for (const Door& d : doors())
    if (d.name == name) return &d;
  return nullptr;
}

Door OtherDepartmentDoor(const QString& entryText) {
  // The code is the entry's last two characters, e.g. "Dental XY" gives "XY"; with no row of its
  // own the fallback copy takes that code, and "Dental" as its clearance name and caption.
  const QString code = entryText.right(2).trimmed();
  if (const Door* own = FindDoor(QStringLiteral("lstListOthers.") + code)) return *own;
  Door d = *FindDoor(QStringLiteral("lstListOthers"));
  d.department = code;
  d.clearanceName = entryText.left(entryText.size() - 2).trimmed();
  d.caption = d.clearanceName;
  return d;
}

GateOutcome RunGate(frmFinal& chart, const QString& door, const std::function<void()>& pass) {
  const Door* d = FindDoor(door);
  // An unknown door name throws and names the door in its message.
  if (!d) throw std::invalid_argument("The request gate has no door named " + door.toStdString() + ".");
  return RunGate(chart, *d, pass);
}

// The gate, step by step; a step the door's row does not have is skipped.
GateOutcome RunGate(frmFinal& chart, const Door& d, const std::function<void()>& pass) {
  // 1. The right, before anything of the patient is read.
  if (!d.right.isEmpty() && !HasUserRight(d.right)) {
    // A door with an empty right skips this step.
    notify(d.rightMessage, ui::Icon::Information);
    return GateOutcome::Refused;
  }
  chart.UseChartPatient();
  clsAdmission& admission = ChartAdmission(chart);
  const QString idNum = chart.AdmissionNumber();
  // Shows the clearance message and returns true when the department has a clearance date; each
  // path below calls it once.
  const auto cleared = [&] {
    if (!GetDepartmentClearDate(idNum, d.department)) return false;
    notify(clearanceMessage(d), ui::Icon::Information);
    return true;
  };
  // 2 and 3. The closed account and the department's clearance; the
  // charges door asks the clearance first.
  if (d.chargesDoor && cleared()) return GateOutcome::Refused;
  // AccountClosed is kept apart from Refused so that a tick keeps the state the click gave it.
  if (IsAccountClosed()) return GateOutcome::AccountClosed;
  if (!d.chargesDoor && cleared()) return GateOutcome::Refused;
  // 4. No requests after a final discharge order, where the ward says so.
  if (d.dischargeOrder == DischargeOrder::FinalNotice && gNoRequestingAfterFinalNotice && HasDischargeNotice(idNum)) {
    notify(QStringLiteral("Final discharge order was already sent for ") + chart.Header().patientName +
               QStringLiteral("."),
           ui::Icon::Critical);
    return GateOutcome::Refused;
  }
  // 5. The out-patient account: a visit's own record, else the admission.
  if (d.outPatientRule) {
    // An invalid date means no billing; when the visit cannot be opened the date stays invalid and
    // the step lets the request through.
    QDateTime billed;
    if (isOutPatient(idNum)) {
      clsOutPatient& visit = gPatientSearch->PatientClass().clsOutPatient;
      if (visit.OpenOutPatient(idNum, chart.HospitalNumber())) billed = visit.BillingDate();
    } else {
      admission.Refresh();
      billed = admission.BillingDate();
    }
    if (billed.isValid()) {
      notify(QStringLiteral("The patient's account has already been closed. If you have charges to make, notify the "
                            "Billing staff immediately for further instructions."),
             ui::Icon::Exclamation);
      return GateOutcome::Refused;
    }
  }
  // 6. The department's cash basis.
  QString charges;
  if (mayCharge(d, chart, admission, charges)) {
    if (d.dischargeOrder == DischargeOrder::AfterCashBasis && refusedForDischargeOrder(chart))
      return GateOutcome::Refused;
    runPass(pass);
    return GateOutcome::Passed;
  }
  // 7. The cash-basis refusal, and what ZUV does after it.
  notify(cashBasisMessage(d, charges), ui::Icon::Exclamation);
  if (isZuv()) {
    // GoOnRestricted returns without the pass; GoOn goes on as if the charges were allowed;
    // OpenAnyway runs the pass and still goes on to the bypass offer; Nothing goes straight on.
    switch (d.zuv) {
      case Zuv::GoOnRestricted:
        return GateOutcome::GoOnRestricted;
      case Zuv::GoOn:
        if (d.dischargeOrder == DischargeOrder::AfterCashBasis && refusedForDischargeOrder(chart))
          return GateOutcome::Refused;
        runPass(pass);
        return GateOutcome::Passed;
      case Zuv::OpenAnyway:
        runPass(pass);
        break;
      case Zuv::Nothing:
        break;
    }
  }
  // 7.2 and 9. The supervised bypass, where the door and the hospital
  // offer it.
  gStatBypass = false;
  if (d.bypass && gIsAllowByPassClinicalDepartmentCashBasis) return offerBypass(d, pass);
  return GateOutcome::Refused;
}

bool PassTickGate(frmFinal& chart, const QString& door, ui::CheckList& list, int index, bool& cashBasisRoad) {
  cashBasisRoad = false;
  // Refused takes the tick back, AccountClosed leaves the entry as the click left it,
  // GoOnRestricted lets the tick through marked as the cash-basis road, and both passed outcomes
  // let it through.
  switch (RunGate(chart, door)) {
    case GateOutcome::Refused:
      // The refusal takes the tick back: the entry goes out and its text
      // comes back unticked at its place (the list does not run the tick).
      OrdersPage::of(chart).SelectedExamText = list.List(index);
      if (list.Selected(index)) list.Untick(index);
      return false;
    case GateOutcome::AccountClosed:
      return false;  // the entry keeps the state the click gave it
    case GateOutcome::GoOnRestricted:
      cashBasisRoad = true;
      return true;
    case GateOutcome::Passed:
    case GateOutcome::PassedUnderBypass:
      return true;
  }
  return false;
}

bool CheckDepartmentRequest(frmFinal& chart, const QString& door, const std::function<void()>& pass) {
  // GoOnRestricted and AccountClosed count as not passed here.
  const GateOutcome outcome = RunGate(chart, door, pass);
  return outcome == GateOutcome::Passed || outcome == GateOutcome::PassedUnderBypass;
}

void CSR(frmFinal& chart) {
  const Door& d = *FindDoor(QStringLiteral("CSR"));
  // The supply window is shown and Get_CanPenProc is run only when the gate runs the pass.
  RunGate(chart, d, [&chart, &d] {
    ShowLaterWindow(d.window);
    chart.Get_CanPenProc();
  });
}

void ConnectRequestGate(frmFinal& chart) {
  const std::pair<QPushButton*, const char*> buttons[] = {{OrdersPage::of(chart).cmdLabMore, "cmdLabMore"},
                                                          {OrdersPage::of(chart).cmdXrayMore, "cmdXrayMore"},
                                                          {OrdersPage::of(chart).cmdUltraMore, "cmdUltraMore"}};
  for (const auto& [button, name] : buttons) {
    // The reference points into the static table, so the lambda may keep it for as long as the
    // button lives.
    const Door& d = *FindDoor(QLatin1String(name));
    ui::connectGuarded(button, &QPushButton::clicked, &chart,
                       [&chart, &d] { RunGate(chart, d, [&d] { openRequestWindow(d); }); });
  }
}

std::optional<QString> OtherDepartmentCashBasis(const QString& idNum, const QString& department) {
  const auto standing = LookUpOtherDepartment(idNum, department);
  // Gives the charges name only when a record exists and its cash basis is on.
  if (!standing || !standing->cashBasis) return std::nullopt;
  return standing->charges;
}

std::optional<OtherDepartmentStanding> LookUpOtherDepartment(const QString& idNum, const QString& department) {
  const db::Recordset rs = CheckOtherDepartmentCashBasis(idNum, department);
  // Reads the first record only; no record gives no standing.
  if (rs.empty()) return std::nullopt;
  // A CashBasis without a value counts as false.
  const db::Value cashBasis = rs.firstValue(QStringLiteral("CashBasis"));
  return OtherDepartmentStanding{!cashBasis.isNull() && cashBasis.toInt() != 0,
                                 rs.firstValue(QStringLiteral("Department")).toString().trimmed()};
}

std::optional<bool> AdmissionImagingFlag(const QString& idNum, Door::CashBasis flag) {
  const std::optional<db::Value> okey = GetImagingFlag(idNum, imagingFlag(flag));
  if (!okey) return std::nullopt;
  // NULL counts as false here, whatever the door; in patientFlagAllows it depends on the door's
  // nullIsCashBasis.
  return !okey->isNull() && okey->toInt() != 0;
}

// These wrappers hand the file's private helpers to other files unchanged.
QString ClearanceMessage(const Door& door) {
  return clearanceMessage(door);
}

QString CashBasisMessage(const Door& door, const QString& charges) {
  return cashBasisMessage(door, charges);
}

bool MayCharge(const Door& door, frmFinal& chart, const clsAdmission& admission, QString& charges) {
  return mayCharge(door, chart, admission, charges);
}

GateOutcome OfferStatBypass(const Door& door, const std::function<void()>& pass) {
  return offerBypass(door, pass);
}

bool IsZuvSite() {
  return isZuv();
}
