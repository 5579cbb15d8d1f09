#include "orders/OtherDepartments.h"

#include <functional>
#include <optional>

#include "chart/ChartDoors.h"
#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "orders/OrderGlobals.h"
#include "orders/OrdersPage.h"
#include "orders/RequestGate.h"
#include "patients/modPatientStatus.h"
#include "ui/CheckList.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// The exam pickers' department boxes, by department. A picker keeps the
// entry of its department there and unticks that entry itself when it
// closes.
struct PickerBox {
  const char* department;
  const char* box;
};
constexpr PickerBox kPickerBoxes[] = {
    {"PT", "txtPtDept"}, {"CT", "txtCtdept"}, {"PA", "txtRTdept"}, {"HS", "txtHSDept"},
    {"NU", "txtNUDept"}, {"AU", "txtAUDept"}, {"NE", "txtNEDept"},
};

void notify(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

// One click of the list: the clicked entry, its department's door and,
// for a picker's department, the picker's box.
class OtherDepartmentClick {
 public:
  OtherDepartmentClick(frmFinal& chart, const QString& entry)
      : chart_(chart), list_(*OrdersPage::of(chart).lstListOthers), entry_(entry), door_(OtherDepartmentDoor(entry)) {
    for (const PickerBox& p : kPickerBoxes)
      if (door_.department == QLatin1String(p.department)) box_ = QLatin1String(p.box);
  }

  void run();

 private:
  // The entry by its text: a window opened meanwhile may have put it back
  // at its place.
  int index() const {
    for (int i = 0; i < list_.ListCount(); ++i)
      if (list_.List(i) == entry_) return i;
    return -1;
  }
  bool ticked() const {
    const int i = index();
    return i >= 0 && list_.Selected(i);
  }
  // The picker's box holds the entry before the entry is put back, as
  // the picker finds its entry by that box.
  void untick() {
    if (!ticked()) return;
    if (!box_.isEmpty()) writeBox();
    list_.Untick(index());
  }
  void writeBox() { SetControlText(LoadLaterWindow(door_.window), box_, entry_); }
  void showPicker() { ShowLaterWindow(door_.window); }
  // The request entry for the department, told its caption, department
  // box and department before it shows.
  void openRequestEntry(const QString& caption) {
    QWidget& window = LoadLaterWindow(QStringLiteral("frmRequest"));
    window.setProperty("Caption", caption);
    SetControlText(window, QStringLiteral("txtDept"), door_.department);
    window.setProperty("Department", door_.department);
    ShowLaterWindow(QStringLiteral("frmRequest"));
  }
  QString charges() const {
    return IsZuvSite() && !door_.zuvChargesName.isEmpty() ? door_.zuvChargesName : door_.chargesName;
  }
  bool opensAnywayAtZuv() const { return IsZuvSite() && door_.zuv == Door::Zuv::OpenAnyway; }

  // The department's own step; true when the account is on cash basis for
  // it, `bypassWindow` then being what a supervisor's bypass opens.
  bool departmentStep(const clsAdmission& admission, std::function<void()>& bypassWindow);
  bool pickerStep(const clsAdmission& admission, std::function<void()>& bypassWindow);
  bool imagingStep(std::function<void()>& bypassWindow);
  bool requestEntryStep(std::function<void()>& bypassWindow);

  frmFinal& chart_;
  ui::CheckList& list_;
  const QString entry_;
  const Door door_;
  QString box_;
};

void OtherDepartmentClick::run() {
  // 1 to 5: the list's own form of the gate.
  if (!HasUserRight(door_.right)) {
    notify(door_.rightMessage, ui::Icon::Information);
    untick();
    return;
  }
  chart_.UseChartPatient();
  const clsAdmission& admission = ChartAdmission(chart_);
  if (IsAccountClosed()) return;  // the entry keeps its tick
  const QString idNum = chart_.AdmissionNumber();
  if (GetDepartmentClearDate(idNum, door_.department)) {
    notify(ClearanceMessage(door_), ui::Icon::Information);
    untick();
    return;
  }
  if (gNoRequestingAfterFinalNotice && HasDischargeNotice(idNum)) {
    if (ticked())
      notify(QStringLiteral("Final discharge order was already sent for ") + chart_.Header().patientName +
                 QStringLiteral("."),
             ui::Icon::Critical);
    return;  // the entry is left ticked
  }
  // 6: an untick opens nothing.
  if (!ticked()) return;

  std::function<void()> bypassWindow;
  if (!departmentStep(admission, bypassWindow)) return;
  // 8: the supervised STAT bypass.
  gStatBypass = false;
  if (!gIsAllowByPassClinicalDepartmentCashBasis) return;
  OfferStatBypass(door_, bypassWindow);
}

bool OtherDepartmentClick::departmentStep(const clsAdmission& admission, std::function<void()>& bypassWindow) {
  if (door_.department == QLatin1String("NE")) {
    // Neurology: no cash-basis test, no bypass.
    gRequestDepartment = door_.department;
    writeBox();
    showPicker();
    return false;
  }
  if (!box_.isEmpty()) return pickerStep(admission, bypassWindow);
  if (door_.cashBasis == Door::CashBasis::OkeyMRI || door_.cashBasis == Door::CashBasis::OkeyMammo)
    return imagingStep(bypassWindow);
  return requestEntryStep(bypassWindow);
}

// PT, CT, PA, HS, NU, AU: a picker and the admission's flag.
bool OtherDepartmentClick::pickerStep(const clsAdmission& admission, std::function<void()>& bypassWindow) {
  writeBox();
  // Physical therapy leaves the request department as it was.
  if (door_.department != QLatin1String("PT")) gRequestDepartment = door_.department;
  QString charges;
  if (MayCharge(door_, chart_, admission, charges)) {
    showPicker();
    return false;
  }
  notify(CashBasisMessage(door_, charges), ui::Icon::Exclamation);
  if (opensAnywayAtZuv()) showPicker();
  untick();
  bypassWindow = [this] { showPicker(); };
  return true;
}

// MI, MR, WC: the request entry, by the admission's own flag.
bool OtherDepartmentClick::imagingStep(std::function<void()>& bypassWindow) {
  const std::optional<bool> mayCharge = AdmissionImagingFlag(chart_.AdmissionNumber(), door_.cashBasis);
  if (!mayCharge) return false;  // no record: the entry stays ticked
  gRequestDepartment = door_.department;
  const QString zuvCaption = IsZuvSite() && !door_.zuvCaption.isEmpty() ? door_.zuvCaption : door_.caption;
  if (*mayCharge) {
    openRequestEntry(zuvCaption);
    untick();
    return false;
  }
  notify(CashBasisMessage(door_, charges()), ui::Icon::Exclamation);
  if (opensAnywayAtZuv()) openRequestEntry(zuvCaption);
  untick();
  // The bypass opens the window under its own caption at every site.
  bypassWindow = [this] { openRequestEntry(door_.caption); };
  return true;
}

// Any other code: the request entry, by billing's word on the department.
bool OtherDepartmentClick::requestEntryStep(std::function<void()>& bypassWindow) {
  if (IsAccountClosed()) {
    untick();
    return false;
  }
  const auto standing = LookUpOtherDepartment(chart_.AdmissionNumber(), door_.department);
  if (!standing) return false;  // billing does not know it: the entry stays ticked
  if (!standing->cashBasis) {
    openRequestEntry(door_.caption);
    untick();
    return false;
  }
  notify(CashBasisMessage(door_, standing->charges), ui::Icon::Exclamation);
  if (opensAnywayAtZuv()) openRequestEntry(door_.caption);
  untick();
  bypassWindow = [this] { openRequestEntry(door_.caption); };
  return true;
}

}  // namespace

void ConnectOtherDepartments(frmFinal& chart) {
  ui::connectTick(OrdersPage::of(chart).lstListOthers, &chart, [&chart] { lstListOthers_Click(chart); });
}

void lstListOthers_Click(frmFinal& chart) {
  OrdersPage& page = OrdersPage::of(chart);
  const int index = page.lstListOthers->ListIndex();
  if (index < 0) return;
  OtherDepartmentClick(chart, page.lstListOthers->List(index)).run();
}
