/*
 * Runs the main window's and the chart's patient-record commands. Each command goes through
 * ui::guarded and checks for a patient: the list's chosen hospital and admission numbers, or the
 * chart's admission number. It also checks any right the command needs, and only then opens the
 * window modally. The inquiries set gXrayInquiryMode before frmXray opens.
 * ConnectPatientRecordActions wires three menu actions to their commands by object name.
 */
#include "patients/PatientRecordCommands.h"

#include <QAction>

#include "core/Globals.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "hospitaldb/Codes.h"
#include "patients/frmCheckData.h"
#include "patients/frmInfo.h"
#include "patients/frmPatientIndex.h"
#include "patients/frmPostDiet.h"
#include "patients/frmPrecautions.h"
#include "patients/frmSettings.h"
#include "patients/frmXray.h"
#include "patients/modPatientRecord.h"
#include "patients/modPatientStatus.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

void notify(const QString& text) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("Notification"));
}

// The patient chosen in the patient list; "Please select patient." when
// there is none.
bool HasCurrentPatient() {
  // Both the hospital number and the admission number must be non-blank; either one alone still
  // refuses.
  if (!gHospNum.trimmed().isEmpty() && !gIdNum.trimmed().isEmpty()) return true;
  notify(QStringLiteral("Please select patient."));
  return false;
}

// The chart's admission; "Please select patient." when no chart is open or
// it holds no admission.
bool HasChartPatient() {
  if (!ChartAdmissionNumber().trimmed().isEmpty()) return true;
  notify(QStringLiteral("Please select patient."));
  return false;
}

void ShowInquiry(const QString& mode, const QString& caption) {
  ui::guarded([&] {
    if (!HasCurrentPatient()) return;
    // Set before the window is shown, so frmXray reads this command's mode. The three inquiries
    // share one window and differ only in mode and caption.
    gXrayInquiryMode = mode;
    auto& window = ui::Forms::get<frmXray>();
    window.setCaption(caption);
    window.showModal();
  });
}

// A chart command: refused without a chart patient, else the window.
template <class Window>
void ShowForChartPatient() {
  ui::guarded([] {
    if (!HasChartPatient()) return;
    ui::Forms::get<Window>().showModal();
  });
}

}  // namespace

void mnuPSettings_Click() {
  ui::guarded([] {
    // The validation window is shown first. The right is then checked, with GivenOnly, for
    // gValidatedUserID as it stands after that window closes, not for the signed-in user.
    ui::Forms::get<frmTransaction_UserValidation>().showModal();
    if (!HasUserRight(QLatin1String(codes::right::kProgramSettings), gValidatedUserID, codes::RightOf::GivenOnly)) {
      notify(QStringLiteral("Sorry, you don't have access right for TAVO Program Settings."));
      return;
    }
    ui::Forms::get<frmSettings>().showModal();
  });
}

void mnuInfo_Click() {
  ui::guarded([] {
    if (!HasCurrentPatient()) return;
    ui::Forms::get<frmInfo>().showModal();
  });
}

void mnuLogbook_Click() {
  ui::guarded([] { ui::Forms::get<frmPatientIndex>().showModal(); });
}

void ShowXrayInquiry() {
  ShowInquiry(QStringLiteral("XR"), QStringLiteral("Xray Examination Inquiry"));
}

void ShowUltrasoundInquiry() {
  ShowInquiry(QStringLiteral("US"), QStringLiteral("Ultrasound Examination Inquiry"));
}

void ShowCTInquiry() {
  ShowInquiry(QStringLiteral("CT"), QStringLiteral("Ct-Scan Examination Inquiry"));
}

void OpenPrecautions() {
  ShowForChartPatient<frmPrecautions>();
}

void OpenPostDiet() {
  ui::guarded([] {
    if (!HasChartPatient()) return;
    // Unlike Program Settings, this uses HasUserRight's defaults and no re-validation.
    if (!HasUserRight(QLatin1String(codes::right::kPostDiet))) {
      notify(QStringLiteral("Sorry, you don't have access right to Post New Diet."));
      return;
    }
    // A closed account ends the command here, with no message from this function.
    if (IsAccountClosed()) return;
    // A dietary clearance on the chart's admission refuses the posting and points the nurse to
    // billing.
    if (GetDepartmentClearDate(ChartAdmissionNumber(), QStringLiteral("DT"))) {
      notify(QStringLiteral("Patient is already cleared by (Dietary Department). ") +
             QStringLiteral("If you have requests to make, notify the Billing staff") +
             QStringLiteral(" immediately for further instructions."));
      return;
    }
    ui::Forms::get<frmPostDiet>().showModal();
    // Runs after the modal window closes, whether or not a diet was posted.
    ReloadChartDiet();
  });
}

void OpenCheckData() {
  ShowForChartPatient<frmCheckData>();
}

void ConnectPatientRecordActions(QObject& window) {
  const std::pair<const char*, void (*)()> commands[] = {
      {"mnuPSettings", &mnuPSettings_Click}, {"mnuInfo", &mnuInfo_Click}, {"mnuLogbook", &mnuLogbook_Click}};
  // The action is the connection's context object, so the connection is removed when the action is
  // destroyed.
  for (const auto& [name, command] : commands)
    if (QAction* item = window.findChild<QAction*>(QLatin1String(name)))
      QObject::connect(item, &QAction::triggered, item, command);
}
