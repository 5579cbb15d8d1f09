/*
 * Shows after a lab request form has been sent to the printer, with four lines of instructions and
 * OK and REPRINT buttons. Either button unloads the window. REPRINT first rebuilds a print batch
 * from the open chart window, the current user and the exams posted under gLastReferenceNo for
 * gStationID, then stages and prints it. It returns without printing when there is no chart, no
 * user or no posted exam.
 */
#include "requests/frmPrintRequestForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "chart/ChartDoors.h"
#include "chart/frmFinal.h"
#include "components/clsCurrentuser.h"
#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "orders/LabRequestForm.h"
#include "orders/OrderGlobals.h"
#include "requests/modRequestQueries.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"

frmPrintRequestForm::frmPrintRequestForm(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmPrintRequestForm"));
  setCaption(QStringLiteral("Printing of Request Form"));
  const QString messages[] = {
      QStringLiteral("Printing of request form is now being sent to the printer. Depending on the speed of your "
                     "printer, it may take a minute or two before the request form is printed."),
      QStringLiteral("If the request form is printed, click OK."),
      QStringLiteral("If the request form did not print, click REPRINT."),
      QStringLiteral("Make sure that the printer is properly connected to the computer and is turned-on before you "
                     "click the REPRINT button.")};
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < 4; ++i) {
    lblMessage[i] = ui::makeElement<QLabel>(this, QStringLiteral("lblMessage"), i, messages[i]);
    lblMessage[i]->setWordWrap(true);
    layout->addWidget(lblMessage[i]);
  }
  cmdOption[0] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), 0, QStringLiteral("OK"));
  cmdOption[1] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), 1, QStringLiteral("REPRINT"));
  // OK is the default button, so Enter confirms the print.
  setDefaultButton(cmdOption[0]);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption[0]);
  buttons->addWidget(cmdOption[1]);
  layout->addLayout(buttons);
  resize(480, 220);
  for (int i = 0; i < 2; ++i)
    ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

void frmPrintRequestForm::cmdOption_Click(int index) {
  // Both buttons close the window, a failed reprint too (after its message).
  const auto close = qScopeGuard([this] { Unload(); });
  if (index == 1) Reprint();
}

void frmPrintRequestForm::Reprint() {
  frmFinal* chart = ui::Forms::find<frmFinal>();
  // With no chart window open or no current user nothing is reprinted; the window still closes.
  if (!chart || !gCurrentUser) return;
  // The posted exams are looked up by the chart's admission number, the station and the trimmed
  // last reference number.
  const db::Recordset posted =
      GetLaboratoryExamPosted(chart->AdmissionNumber(), gStationID, gLastReferenceNo.trimmed());
  // An empty result leaves nothing to print.
  if (posted.empty()) return;

  LabFormBatch batch;
  batch.caller = LabFormCaller::PostedReprint;
  batch.userId = gCurrentUser->EmployeeCode();
  batch.hospNum = chart->HospitalNumber();
  batch.idNum = chart->AdmissionNumber();
  batch.patientName = chart->Header().patientName;
  batch.age = chart->Header().age;
  batch.sex = chart->Header().sex;
  batch.room = chart->Header().room;
  const clsAdmission& admission = ChartAdmission(*chart);
  batch.accommodation = admission.Room().Accomodation.Description;
  batch.admissionAccount = admission.Account().AccountNumber;
  batch.attendingDoctorCode = admission.AttendingDoctor1().Code;
  batch.attendingDoctorName = chart->Header().attendingDoctor1;
  batch.referenceNo = gLastReferenceNo;
  // The transplant and dialysis IDs come from the first row alone and apply to the whole batch.
  const db::Row first = posted.first();
  batch.transplantID = first["TRANSPLANT"].toString();
  batch.dialysisID = first["DIALYSIS"].toString();
  // One exam entry per posted row, in the recordset's order, each with its request number, code,
  // specimen, section, type, nurse and charge date.
  for (const db::Row& r : posted)
    batch.exams.push_back({r["RequestNum"].toString(), r["Code"].toString(), r["Specimen"].toString(),
                           r["Section"].toString(), r["Type"].toString(), r["NURSE"].toString(),
                           r["CHARGE DATE"].toDateTime()});
  // The same batch is staged first and then printed.
  StageLabForm(batch);
  PrintLabForm(batch);
}
