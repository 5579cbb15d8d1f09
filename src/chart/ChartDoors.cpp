/*
 * The chart's buttons and function keys lead to other windows through a few shared steps. A rights
 * check shows its own refusal, an admission check goes through the patient search component, and
 * an optional department gate may follow. The target window is then loaded by name, fed properties
 * or header texts, and shown. ChartAdmission, LoadLaterWindow, ShowLaterWindow and SetControlText
 * throw instead of answering false, so a missing component, admission, window or control ends the
 * door with an exception. Global flags such as gAllowReportPrint and gOpenDischargeSheetForPatient
 * are set along the way for the target windows to read.
 */
#include "chart/ChartDoors.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <stdexcept>

#include "chart/ChartHooks.h"
#include "chart/frmDoctors.h"
#include "chart/frmFinal.h"
#include "chart/frmHtWt.h"
#include "chart/modAdmissionLookups.h"
#include "chart/modChartQueries.h"
#include "components/ICDCodeSearch.h"
#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Error.h"
#include "hospitaldb/Codes.h"
#include "patients/PatientRecordCommands.h"
#include "patients/modPatientStatus.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/WindowRegistry.h"

// The chart's action bar and hot keys: its doors to the other departments'
// windows. Each door tests the user's rights and the patient's state,
// hands the target window the chart's patient, shows it and afterwards
// reloads what the target may have changed. The windows of later parts of
// the program are known by name alone (ui::WindowRegistry); the department
// request gate is the orders' (chartHooks().CheckDepartmentRequest).

namespace {

// Each name is looked up both in the chart and in the target window. A box the chart lacks sends
// an empty text, while a target that lacks one makes SetControlText throw.
const char* const kHeaderBoxes[] = {"txtPatient",   "txtDoctor1", "txtDoctor2",      "txtDoctor3",
                                    "txtId",        "txtPno",     "txtDateAdmitted", "txtDateDischarged",
                                    "txtDob",       "txtRoom",    "txtAge",          "txtSex",
                                    "txtBloodType", "txtStatus",  "txtAdiet",        "txtDiagnosis"};

bool isOutPatient(const QString& idNum) {
  // The number is trimmed and upper-cased first, so " 123b " counts as an out-patient number.
  return idNum.trimmed().toUpper().endsWith(QLatin1Char('B'));
}

bool sameAdmission(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

void information(const QString& text) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("Notification"));
}

// The department request gate of the orders with the door's row; an empty
// hook (no orders) opens nothing.
bool passesGate(frmFinal& chart, const QString& door, const std::function<void()>& pass) {
  const auto& gate = chartHooks().CheckDepartmentRequest;
  // Callers ignore the answer; what matters is whether the hook runs pass.
  return gate && gate(chart, door, pass);
}

// A chart date box's text ("mm/dd/yyyy hh:mm:ss AM/PM") in another of the
// ward's formats; empty for no date.
QString reformat(const QString& text, QStringView vbFormat) {
  // Text that does not match the chart's pattern, an empty box included, parses as invalid and so
  // gives an empty result.
  const QDateTime value = ParseVb(text.trimmed(), u"mm/dd/yyyy hh:mm:ss AM/PM");
  return value.isValid() ? FormatVb(value, vbFormat) : QString();
}

// The report viewer's print option, True again whatever ends the report.
struct ReportPrintOption {
  explicit ReportPrintOption(bool allowed) { gAllowReportPrint = allowed; }
  ~ReportPrintOption() { gAllowReportPrint = true; }
  // Copying is barred so that each setting has exactly one restore.
  ReportPrintOption(const ReportPrintOption&) = delete;
  ReportPrintOption& operator=(const ReportPrintOption&) = delete;
};

}  // namespace

clsAdmission& ChartAdmission(const frmFinal& chart) {
  // The same admission is refreshed in place. Any other admission is loaded through
  // ValidateAdmission, and a false answer from it becomes an error.
  if (!gPatientSearch) throw db::Error(QStringLiteral("The patient search component is not available."));
  const QString idNum = chart.txtId->text().trimmed();
  clsAdmission& current = gPatientSearch->Admission();
  if (sameAdmission(current.IDNumber(), idNum)) {
    current.Refresh();
  } else if (!gPatientSearch->ValidateAdmission(idNum)) {
    throw db::Error(QStringLiteral("The admission %1 is not on file.").arg(idNum));
  }
  // The admission is read again after validation, so the answer is whatever the component now
  // holds.
  return gPatientSearch->Admission();
}

QWidget& LoadLaterWindow(const QString& name) {
  QWidget* window = ui::WindowRegistry::load(name);
  // A null from the registry means the name is not registered; the error names the window.
  if (!window) throw std::runtime_error("The window " + name.toStdString() + " is not part of this program.");
  return *window;
}

void ShowLaterWindow(const QString& name) {
  if (!ui::WindowRegistry::show(name))
    throw std::runtime_error("The window " + name.toStdString() + " is not part of this program.");
}

void SetControlText(QWidget& window, const QString& control, const QString& text) {
  // A line edit is tried before a label of the same name.
  if (auto* box = window.findChild<QLineEdit*>(control)) {
    box->setText(text);
  } else if (auto* label = window.findChild<QLabel*>(control)) {
    label->setText(text);
  } else {
    throw std::runtime_error("The window " + window.objectName().toStdString() + " has no box " +
                             control.toStdString() + ".");
  }
}

// ---- the action bar ----------------------------------------------------------

void frmFinal::cmdNextPatient_Click(int index) {
  // Runs for every index, including those the switch ignores.
  UseChartPatient();
  switch (index) {
    case kHeightWeight:
      frmHtWt::OpenFromChart(*this);
      break;
    case kPharmacy:
      passesGate(*this, QStringLiteral("cmdNextPatient(1)"), [this] {
        // The own-medicines notice only informs; the menu opens either way.
        if (HasOwnMedicines(txtId->text()))
          information(QStringLiteral("Records indicate that this Patient is under patients medicine."));
        OpenPharmacyMenu(QStringLiteral("PH"));
      });
      break;
    case kCentralSupply:
      // There is no department gate here, unlike the pharmacy door.
      if (RefusedRight(codes::right::kRequestExams,
                       QStringLiteral("Sorry, you don't have access right to Request Central Supplies.")))
        return;
      OpenPharmacyMenu(QStringLiteral("CS"));
      break;
    case kChangeDiet:
      OpenPostDiet();
      break;
    case kRoomTransfer:
      OpenRoomTransfer();
      break;
    case kPostCharges:
      // The room check runs only after the right is granted, so a refused user sees one message.
      if (RefusedRight(codes::right::kPostCharges,
                       QStringLiteral("Sorry, you don't have access right to Post Charges.")) ||
          RefusedRoomClass())
        return;
      Open_PostCharges();
      break;
    case kSendDischargeOrder:
      SendDischargeOrder();
      break;
    case kCashAssessment:
      if (RefusedRight(codes::right::kAssessment,
                       QStringLiteral("Sorry, you don't have access right for Assessment Entry.")) ||
          RefusedRoomClass())
        return;
      Open_CashAssessment();
      break;
    case kHemodialysisNotice: {
      QWidget& notice = LoadLaterWindow(QStringLiteral("frmNotificationforHemodialysis"));
      // Both properties are set between load and show, so the window has them when it appears.
      notice.setProperty("IdNum", txtId->text());
      notice.setProperty("HospNum", txtPno->text());
      ShowLaterWindow(QStringLiteral("frmNotificationforHemodialysis"));
      break;
    }
    case kMedicinesAdministered:
      OpenMedicinesAdministered();
      break;
    case kAdditionalDoctors:
      frmDoctors::OpenFromChart(*this, true);
      break;
    case kClinicalAssessment:
      OpenClinicalAssessment();
      break;
    case kDischargeInstructions:
      OpenDischargeInstructions();
      break;
    // Any other index does nothing beyond the patient step above.
    default:
      break;
  }
}

bool frmFinal::RefusedRight(const char* right, const QString& message) {
  // True means refused with the message already shown; callers only return.
  if (HasUserRight(QLatin1String(right))) return false;
  information(message);
  return true;
}

bool frmFinal::RefusedRoomClass() {
  // A room class that is blank after trimming counts as none; ChartAdmission may throw before this
  // test.
  if (!ChartAdmission(*this).Room().RoomClassID.trimmed().isEmpty()) return false;
  ui::MessageBox::show(QStringLiteral("Patient has incomplete admission records! Please refer to the admission "
                                      "department to check his/her record especially the room."),
                       ui::Buttons::OKOnly, ui::Icon::Critical, QStringLiteral("Notification"));
  return true;
}

// The pharmacy ("PH") or supplies ("CS") menu, then the request lists
// reloaded for what it sent.
void frmFinal::OpenPharmacyMenu(const QString& revenue) {
  // The revenue property goes on the loaded instance before it is shown.
  LoadLaterWindow(QStringLiteral("frmPharmacyRequest")).setProperty("SetRevenue", revenue);
  ShowLaterWindow(QStringLiteral("frmPharmacyRequest"));
  Get_CanPenProc();
}

void frmFinal::OpenRoomTransfer() {
  // Either right opens the window.
  if (!HasUserRight(QLatin1String(codes::right::kRoomTransfer)) &&
      !HasUserRight(QLatin1String(codes::right::kDischarge))) {
    information(QStringLiteral("Sorry, you don't have access right to Discharge and Transfer Room of Patient."));
    return;
  }
  ShowLaterWindow(QStringLiteral("frmDischargeMenu"));
}

// The discharge order: the checks in their order, the first that fails
// ends the click with its message.
void frmFinal::SendDischargeOrder() {
  if (RefusedRight(codes::right::kPostDiet,
                   QStringLiteral("Sorry, you don't have access right to Send Clearance/Discharge Order.")))
    return;
  if (gIsCutoffClearance) {
    // The server's clock as it is now: a poll's reading may be half a
    // minute old at the cut-off.
    GetServerDateTime();
    const QTime at = gCutoffClearanceTime.time();
    // The cut-off's time of day is put on the server's current date, dropping milliseconds. With a
    // cut-off of 17:00:00, a server time of 17:00:00 is already refused and 16:59:59 is not.
    const QDateTime cutoff(gServerTime.date(), QTime(at.hour(), at.minute(), at.second()));
    if (cutoff <= gServerTime) {
      information(QStringLiteral("Sending of Clearance/Discharge Order! is up to ") +
                  FormatVb(cutoff, u" hh:mm:ss AM/PM") + QStringLiteral(" only.") + QStringLiteral("\r\n") +
                  QStringLiteral("Please notify the Billing staff immediately for further instructions."));
      return;
    }
  }
  Get_CanPenProc();
  // A request is pending when grid 1 has a data row whose column 1 is not empty; a lone empty row
  // does not block.
  if (mshflexProcessed[1]->Rows() > 1 && !mshflexProcessed[1]->TextMatrix(1, 1).isEmpty()) {
    information(QStringLiteral("You can't send discharge order at this time. There are still pending requests."));
    return;
  }
  // Unpaid "NU" assessments block only when the parameter asks for it.
  if (Parameters().ChkUnpaidAssessDOrder() && HasUnpaidAssessments(txtId->text(), QStringLiteral("NU"))) {
    information(QStringLiteral("You can't send discharge order at this time. There are still unpaid assessments."));
    return;
  }
  if (HasRemoteControlCharges(txtId->text())) {
    information(QStringLiteral("Records indicate that the patient has Remote Control charges. ") +
                QStringLiteral("\r\n") +
                QStringLiteral("Please credit first the remote control charge before sending Discharge Order."));
    return;
  }
  // Either the site code or the global flag selects the case-rate window.
  const bool caseRateOrderEnabled = gClientName == QLatin1String(codes::site::kRIQ) || gDOrderCaseRate;
  ShowLaterWindow(caseRateOrderEnabled ? QStringLiteral("frmHBPSCaseRate") : QStringLiteral("frmHBPS"));
  // Called for its effect; the result is not used.
  ChartAdmission(*this);
}

void frmFinal::OpenMedicinesAdministered() {
  ui::Forms::get<frmTransaction_UserValidation>().showModal();
  // An empty validated user, after trimming, ends the door without opening the list.
  if (gValidatedUserID.trimmed().isEmpty()) return;
  ShowLaterWindow(QStringLiteral("frmAdministeredMeds"));
}

void frmFinal::OpenClinicalAssessment() {
  if (Parameters().NoChargesAfterDOrder() && HasDischargeNotice(txtId->text())) {
    ui::MessageBox::show(QStringLiteral("Sorry, discharge order was already sent for this patient."),
                         ui::Buttons::OKOnly, ui::Icon::Critical, QStringLiteral("Notification"));
    return;
  }
  const db::Recordset departments =
      GetAssessClinicalDepartments(txtId->text(), gIsAllowClinicalAssessmentWithoutValidation);
  QWidget& window = LoadLaterWindow(QStringLiteral("frmAssessmentClinical"));
  auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lvwDepartments"));
  if (!list) throw std::runtime_error("The window frmAssessmentClinical has no list lvwDepartments.");
  // The list is cleared before refilling, so reopening shows each department once.
  list->clear();
  for (int row = 0; row < departments.RecordCount(); ++row)
    list->addTopLevelItem(new QTreeWidgetItem({departments.at(row, QStringLiteral("RevenueID")).toString(),
                                               departments.at(row, QStringLiteral("ItemName")).toString()}));
  // The header is copied after the list is filled and before the window is shown.
  CopyHeaderInto(window);
  ShowLaterWindow(QStringLiteral("frmAssessmentClinical"));
}

void frmFinal::OpenDischargeInstructions() {
  // Set whichever sheet opens.
  gOpenDischargeSheetForPatient = true;
  if (Parameters().NewDischargeMedication()) {
    // Only the new sheet receives SetIDNo before showing; the old sheet is shown without it.
    LoadLaterWindow(QStringLiteral("frmDCRInstructionMedicationSheetNew")).setProperty("SetIDNo", txtId->text());
    ShowLaterWindow(QStringLiteral("frmDCRInstructionMedicationSheetNew"));
  } else {
    ShowLaterWindow(QStringLiteral("frmDCRInstructionMedicationSheet"));
  }
}

void frmFinal::CopyHeaderInto(QWidget& window) const {
  // The station id goes to lblDeptCode first, so a target without that control throws before any
  // header box is copied.
  SetControlText(window, QStringLiteral("lblDeptCode"), gStationID);
  for (const char* name : kHeaderBoxes) {
    const auto* own = findChild<QLineEdit*>(QLatin1String(name));
    SetControlText(window, QLatin1String(name), own ? own->text() : QString());
  }
}

// ---- the pharmacy, charge and cash-assessment doors --------------------------

void frmFinal::Open_PharmacyEntry() {
  passesGate(*this, QStringLiteral("Open_PharmacyEntry"), [this] {
    ShowLaterWindow(QStringLiteral("frmPHEntry"));
    Get_CanPenProc();
  });
}

void frmFinal::Open_PostCharges() {
  // Called only so that a missing admission throws before the gate; the result is dropped.
  ChartAdmission(*this);
  // Printing is allowed again on every opening, whatever an earlier report left.
  gAllowReportPrint = true;
  passesGate(*this, QStringLiteral("Open_PostCharges"),
             [this] { OpenChargeWindow(QStringLiteral("frmCharge"), QStringLiteral("POST CHARGES")); });
}

void frmFinal::Open_CashAssessment() {
  gAllowReportPrint = true;
  const QString idNum = txtId->text();
  // Out-patients, cash-basis accounts and the allow-all parameter each let the door through. An
  // in-patient not on cash basis, with the parameter off, is refused.
  if (!isOutPatient(idNum) && !IsCashBasisAccount(idNum) && !Parameters().EnableCashAssessmentForAll()) {
    ui::MessageBox::show(QStringLiteral("The patient's account has not been placed under cash basis ") +
                             QStringLiteral("\r\n") +
                             QStringLiteral(" for ( TAVO Charges ). Please use the Post Charges Option to enter "
                                            "charges."),
                         ui::Buttons::OKOnly, ui::Icon::Exclamation, QStringLiteral("Notification"));
    return;
  }
  // This block comes after the cash-basis test, so a refused account sees only the first message.
  if (Parameters().NoChargesAfterDOrder() && HasDischargeNotice(idNum)) {
    ui::MessageBox::show(QStringLiteral("Sorry, discharge order was already sent for this patient."),
                         ui::Buttons::OKOnly, ui::Icon::Critical, QStringLiteral("Notification"));
    return;
  }
  OpenChargeWindow(QStringLiteral("frmCashAssessment"), QStringLiteral("Cash Assessment Entry"));
}

// The window stays open beside the chart, and the nurse may come back to
// the chart of another patient while its rows wait to be saved: those rows
// are never handed a second patient. The window is refilled, not added
// to, when the door is used again.
void frmFinal::OpenChargeWindow(const QString& name, const QString& caption) {
  if (QWidget* open = ui::WindowRegistry::loaded(name)) {
    // A blank EnteredFor, or one equal to the chart's admission, lets the door refill the window.
    const QString enteredFor = open->property("EnteredFor").toString().trimmed();
    if (!enteredFor.isEmpty() && !sameAdmission(enteredFor, txtId->text())) {
      const auto* patient = open->findChild<QLineEdit*>(QStringLiteral("txtPatient"));
      // The patient's name is read from the open window's own box, and is blank if that window has
      // none.
      ui::MessageBox::show(QStringLiteral("Charges for %1 (%2) are still being entered in the window \"%3\". "
                                          "Finish or close that window first.")
                               .arg(patient ? patient->text().trimmed() : QString(), enteredFor, open->windowTitle()),
                           ui::Buttons::OKOnly, ui::Icon::Exclamation, QStringLiteral("Notification"));
      return;
    }
  }
  // Queried before the window is loaded, so a database error leaves the window untouched.
  const db::Recordset codes = GetChargingCodes();
  QWidget& window = LoadLaterWindow(name);
  auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lvwDepartments"));
  if (!list) throw std::runtime_error("The window " + name.toStdString() + " has no list lvwDepartments.");
  list->clear();
  // Each code fills one item: RevenueID, then ItemName.
  for (int row = 0; row < codes.RecordCount(); ++row)
    list->addTopLevelItem(new QTreeWidgetItem(
        {codes.at(row, QStringLiteral("RevenueID")).toString(), codes.at(row, QStringLiteral("ItemName")).toString()}));
  window.setProperty("Caption", caption);
  CopyHeaderInto(window);
  ShowLaterWindow(name);
}

// ---- enabling ------------------------------------------------------------------

void frmFinal::EnableActionBarAtInitialize() {
  // Only the named site turns this button on; elsewhere it keeps its designed state.
  if (gClientName == QLatin1String(codes::site::kRIQ)) cmdNextPatient[kDischargeInstructions]->setEnabled(true);
  // A set gNoRoomTransfer disables the room-transfer button; otherwise the button is left alone.
  if (gNoRoomTransfer) cmdNextPatient[kRoomTransfer]->setEnabled(false);
}

// After the header load, which left the chart's admission current in the
// patient search component. The pharmacy and supplies buttons are only
// ever enabled here.
void frmFinal::EnableActionBarByCashBasis() {
  // Without the component nothing changes.
  if (!gPatientSearch) return;
  QPushButton* assessment = cmdNextPatient[kClinicalAssessment];
  // The early return also skips the pharmacy and supplies enabling below.
  if (gIsAllowClinicalAssessmentWithoutValidation) {
    assessment->setEnabled(true);
    return;
  }
  const clsAdmission& a = gPatientSearch->Admission();
  const std::optional<bool> flags[] = {a.OkeyLab(), a.OkeyXray(), a.OkeyUltra(), a.OkeyPH(), a.OkeyCS(), a.OkeyCT(),
                                       a.OkeyPT(),  a.OkeyHS(),   a.OkeyRTS(),   a.OkeyNU(), a.OkeyAU()};
  // Enabled when any flag is explicitly false; an unknown flag counts as true, so all flags true
  // or unknown disable the button.
  assessment->setEnabled(std::any_of(std::begin(flags), std::end(flags),
                                     [](const std::optional<bool>& okey) { return !okey.value_or(true); }));
  // True or unknown enables the button; false leaves it as it was, so it is never disabled here.
  if (a.OkeyPH().value_or(true)) cmdNextPatient[kPharmacy]->setEnabled(true);
  if (a.OkeyCS().value_or(true)) cmdNextPatient[kCentralSupply]->setEnabled(true);
}

// ---- the hot keys ------------------------------------------------------------

void frmFinal::FunctionKey(int& keyCode) {
  // The code is copied before UseChartPatient. keyCode is zeroed only for a key that is handled,
  // and a refused right returns before zeroing, so that key stays unconsumed.
  const int key = keyCode;
  UseChartPatient();
  switch (key) {
    case Qt::Key_F5:
      keyCode = 0;
      // Timer1 is started rather than run now, and the key is consumed first.
      Timer1->start();
      break;
    case Qt::Key_F6:
      if (RefusedRight(codes::right::kRequestExams,
                       QStringLiteral("Sorry, you don't have access right to Request Medicines.")))
        return;
      keyCode = 0;
      Open_PharmacyEntry();
      break;
    case Qt::Key_F7:
      if (RefusedRight(codes::right::kRequestExams,
                       QStringLiteral("Sorry, you don't have access right to request from Central Supplies.")))
        return;
      keyCode = 0;
      CSR();
      break;
    case Qt::Key_F8:
      keyCode = 0;
      OpenDischargeMenu();
      break;
    case Qt::Key_F9:
      // The free-text discharge order, without the checks of the bar's
      // button.
      keyCode = 0;
      ShowLaterWindow(QStringLiteral("frmHBPS"));
      break;
    case Qt::Key_F10:
      keyCode = 0;
      // The key is already consumed when this throws.
      if (!gICDCodeSearch) throw db::Error(QStringLiteral("The ICD-10 search component is not available."));
      gICDCodeSearch->ValidateICDCode();
      break;
    case Qt::Key_F11:
      keyCode = 0;
      ShowStatementOfAccount();
      break;
    default:
      break;
  }
}

// F8: the discharge and room-transfer window with the admission's date and
// time.
void frmFinal::OpenDischargeMenu() {
  // Both texts come from one admission date and time; the window must have both boxes or
  // SetControlText throws.
  const QDateTime admitted = ChartAdmission(*this).AdmissionDate();
  QWidget& menu = LoadLaterWindow(QStringLiteral("frmDischargeMenu"));
  SetControlText(menu, QStringLiteral("txtADMDate"), FormatVb(admitted, u"mm/dd/yyyy"));
  SetControlText(menu, QStringLiteral("txtADMTime"), FormatVb(admitted, u"hh:mm:ss AM/PM"));
  ShowLaterWindow(QStringLiteral("frmDischargeMenu"));
}

// F11: the patient's statement of account in a report viewer beside the
// chart; it prints only for a user with right 17.
void frmFinal::ShowStatementOfAccount() {
  // Checked before the print option is set, so a refusal leaves the global untouched.
  if (RefusedRight(codes::right::kViewStatementOfAccount,
                   QStringLiteral("Sorry, you don't have access right to View Statement Of Account.")))
    return;
  // Lives to the end of the function, so printing is restored on return or exception.
  const ReportPrintOption printOption(HasUserRight(QLatin1String(codes::right::kPrintStatementOfAccount)));
  const clsAdmission& admission = ChartAdmission(*this);
  const QString account = admission.Account().AccountNumber.trimmed();
  // PERSONAL when the patient number equals the account number, e.g. both "P100"; otherwise the
  // account's company.
  const QString payer =
      txtPno->text().trimmed() == account ? QStringLiteral("PERSONAL") : admission.Account().Company.trimmed();
  // Seventeen values, taken by position. The admission and discharge boxes each supply a date
  // (eighth and ninth) and a time (twelfth and thirteenth), and the fourteenth and fifteenth are
  // empty.
  const QVariantList values = {txtId->text(),
                               gAddress1,
                               txtPatient->text(),
                               admission.Patient().Address.CompleteAddress.trimmed(),
                               account,
                               payer,
                               txtPno->text(),
                               reformat(txtDateAdmitted->text(), u"mm/dd/yyyy"),
                               reformat(txtDateDischarged->text(), u"mm/dd/yyyy"),
                               txtRoom->text(),
                               gRoomRate,
                               reformat(txtDateAdmitted->text(), u"hh:mm:ss AM/PM"),
                               reformat(txtDateDischarged->text(), u"hh:mm:ss AM/PM"),
                               QString(),
                               QString(),
                               gCurrentUser ? gCurrentUser->EmployeeName() : QString(),
                               txtDoctor2->text()};
  // The path joins the program folder with a backslash-separated relative path.
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\StatementOfAccountPatientsLedgerByDepartment.RPT"),
             values);
  // Each subreport gets the admission number alone.
  OpenSubreport(QStringLiteral("HospitalBill"), {txtId->text()});
  OpenSubreport(QStringLiteral("MedicalFee"), {txtId->text()});
  ShowReport(false, QStringLiteral("Statement Of Accounts"), false, false);
}
