#pragma once

#include <QString>
#include <functional>
#include <optional>

class clsAdmission;
class frmFinal;

namespace ui {
class CheckList;
}

// How a run of the department request gate ended.
enum class GateOutcome {
  Passed,             // the door may open (its window was shown when a pass action was given)
  PassedUnderBypass,  // shown with gStatBypass on, after a supervisor signed
  Refused,            // a message was shown; nothing opened
  AccountClosed,      // refused by the closed account; a catalog tick keeps the state the click gave it
  GoOnRestricted      // client site ZUV, on cash basis: a catalog tick goes on under the restricted-exam check
};

// One row of the gate's door table: what the gate tests for a door through
// which the chart creates a request or a charge for a department, and how
// it words its refusals. Every box has the title "Notification" and OK
// alone, unless said otherwise.
struct Door {
  // Where the billing office's word on the department's charges comes from.
  enum class CashBasis {
    None,
    OkeyLab,
    OkeyXray,
    OkeyUltra,
    OkeyPH,
    OkeyCS,  // an out-patient visit ("B") never counts as on cash basis here
    OkeyCT,
    OkeyPT,
    OkeyHS,
    OkeyRTS,
    OkeyNU,
    OkeyAU,
    OkeyMRI,          // PATIENT_DATA..tbPatient2.OkeyMRI
    OkeyMammo,        // PATIENT_DATA..tbPatient2.OkeyMammo
    WardCharges,      // IsCashBasisAccount, unless gISAllowTAVOPostChargesIfCashBasis
    OtherDepartment,  // STATION..sp_Nurse_Check_OtherDept_If_CashBasis names the charges
  };
  // What happens at client site ZUV after the cash-basis message.
  enum class Zuv {
    Nothing,         // the gate ends (refused, or the bypass where the row offers it)
    OpenAnyway,      // the door's window opens, then the bypass offer as elsewhere
    GoOn,            // the door goes on with its remaining checks and opens (post charges)
    GoOnRestricted,  // a catalog tick goes on under the restricted-exam check
  };
  // The final-discharge-order check.
  enum class DischargeOrder {
    None,
    FinalNotice,     // before the cash basis, with gNoRequestingAfterFinalNotice
    AfterCashBasis,  // after it, with clsParameters.NoChargesAfterDOrder (post charges)
  };

  QString name;        // the door's name (below)
  QString department;  // two letters; an other department's entry gives its own
  QString right;       // tested first; empty when the caller tested its own
  QString rightMessage;
  QString clearanceName;  // "Patient is already cleared by (<name> Department). ..."
  // The clearance's second sentence speaks of charges, and the clearance is
  // tested before the closed account (post charges).
  bool chargesDoor = false;
  DischargeOrder dischargeOrder = DischargeOrder::FinalNotice;
  CashBasis cashBasis = CashBasis::None;
  // A flag with no value puts the account on cash basis (the catalog
  // ticks and the other departments' flag rows); elsewhere it allows.
  bool nullIsCashBasis = false;
  QString chargesName;     // "( <charges> )" of the cash-basis message
  QString zuvChargesName;  // at ZUV, when it differs
  // The cash-basis message names the Credit & Collection Officer (else the
  // Billing Officer), its three sentences joined by a CR when lineBreaks.
  bool creditAndCollection = false;
  bool lineBreaks = false;
  Zuv zuv = Zuv::Nothing;
  bool bypass = false;           // the supervised STAT bypass is offered
  bool outPatientRule = false;   // the out-patient account test (CSR)
  bool capitalQuestion = false;  // the bypass question ends "Do You want to Proceed?"
  // The window the door opens and its caption, for the callers that open a
  // request window (the other departments' list); ZUV's caption where it
  // differs.
  QString window;
  QString caption;
  QString zuvCaption;
};

// The door table. Doors by name:
//   "cmdLabMore", "cmdXrayMore", "cmdUltraMore"  the orders tab's "More" buttons
//   "CSR"                                        the central-supply request (F7, the supplies menu)
//   "Open_PharmacyEntry"                         F6's pharmacy request
//   "frmPharmacyRequest.PH"                      the pharmacy menu's "Charge Request Entry"
//   "cmdNextPatient(1)", "cmdNextPatient(3)"     the action bar's "&Pharmacy" and "Change &Diet"
//   "Open_PostCharges"                           the action bar's "Post Charges"
//   "lstListLaboratory", "lstListXray", "lstListUltra"  the catalog ticks
//   "lstListOthers.PT" ... ".MI", ".MR", ".WC"   the other departments' list, per code
//   "lstListOthers"                              any other code (OtherDepartmentDoor fills it)
// nullptr for a name not in the table.
const Door* FindDoor(const QString& name);
// The other departments' list's door for a clicked entry (its name, blanks,
// then the two-letter code): the code's own row, or the row for any other
// code with the entry's code and, as clearance name, the entry's text less
// its last two characters, trimmed.
Door OtherDepartmentDoor(const QString& entryText);

// The gate with the row of the named door (std::invalid_argument for a
// name not in the table); `pass` is the door's window, shown where the row
// says. The catalog ticks pass none: they go on themselves after Passed or
// GoOnRestricted. Database errors reach the caller.
GateOutcome RunGate(frmFinal& chart, const QString& door, const std::function<void()>& pass = {});
GateOutcome RunGate(frmFinal& chart, const Door& door, const std::function<void()>& pass = {});
// The gate as a catalog tick runs it, on the clicked entry at `index`:
// false when the click ends here (a refusal unticked the entry; a closed
// account left it as the click left it); true to go on, with
// `cashBasisRoad` set when client site ZUV goes on on cash basis under the
// restricted-exam check.
bool PassTickGate(frmFinal& chart, const QString& door, ui::CheckList& list, int index, bool& cashBasisRoad);
// The chart's hook: true when the door's window was opened (passed, or
// passed under the bypass).
bool CheckDepartmentRequest(frmFinal& chart, const QString& door, const std::function<void()>& pass);
// The chart's central-supply door (F7 and the supplies menu): the gate's
// CS row; its window frmCSREntry, then the request-status lists reloaded.
void CSR(frmFinal& chart);
// Connects the "More" buttons (once, when the chart loads): each runs the
// gate with its row and opens frmRequest for its department.
void ConnectRequestGate(frmFinal& chart);

// The admission's cash-basis hold for a department without a flag of its
// own: the charges' name, or nothing when billing holds none.
std::optional<QString> OtherDepartmentCashBasis(const QString& idNum, const QString& department);
// What billing answers for such a department: whether the account is on
// cash basis for it and the charges' name; nothing for a department
// billing does not know.
struct OtherDepartmentStanding {
  bool cashBasis = false;
  QString charges;
};
std::optional<OtherDepartmentStanding> LookUpOtherDepartment(const QString& idNum, const QString& department);

// The admission's own flag for MRI (OkeyMRI) or the centre for women
// (OkeyMammo) as the other departments' list reads it: a flag without a
// value is false (cash basis); nothing when the admission has no record.
std::optional<bool> AdmissionImagingFlag(const QString& idNum, Door::CashBasis flag);

// The pieces of the gate that the other departments' list runs in an order
// of its own. The door's refusal texts:
QString ClearanceMessage(const Door& door);
QString CashBasisMessage(const Door& door, const QString& charges);
// Whether the door's department may charge the admission; when not,
// `charges` names them for the message.
bool MayCharge(const Door& door, frmFinal& chart, const clsAdmission& admission, QString& charges);
// The supervised STAT bypass: the question, the supervisor dialog as often
// as the nurse tries again, then `pass` with gStatBypass on for its length.
GateOutcome OfferStatBypass(const Door& door, const std::function<void()>& pass);
// True at client site ZUV.
bool IsZuvSite();
