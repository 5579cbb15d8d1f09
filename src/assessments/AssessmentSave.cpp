/*
 * Handles the entry window's command buttons and the path of a save, from its checks to the
 * printed slip. Save runs SaveChecks, asks the cash window's confirmation, then may ask the
 * clinical window's requesting doctor. It loops on user validation, collects the complete rows
 * into an AssessmentSave, and stores them in one transaction through SaveAssessment. After a store
 * it reloads the form, prints the slip if slips are on, and reloads the list. slipValues builds
 * the slip's fields in a fixed order that ShowSlip hands to the report, and Reprint uses it too.
 */
#include <QLabel>
#include <QLineEdit>

#include "assessments/AssessmentEntryForm.h"
#include "assessments/modAssessmentQueries.h"
#include "charges/ChargeGlobals.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "orders/RequestDialogs.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "requests/frmRequestingDoctor.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"

namespace {

using A = AssessmentEntry;

// Line break used inside the questions' text.
const QString kCrLf = QStringLiteral("\r\n");

void notifyAssessment(const QString& text, ui::Icon icon) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, QStringLiteral("Notification"));
}

bool answeredYes(const QString& text, ui::Icon icon, const QString& title) {
  return ui::MessageBox::show(text, ui::Buttons::YesNo, icon, title) == ui::Answer::Yes;
}

// "FOR <department>: <remarks>", parts joined by ", ".
void appendRemarksPart(QString& text, const QString& department, const QString& remarks) {
  if (!text.trimmed().isEmpty()) text += QStringLiteral(", ");
  // Example: "FOR LB: fasting" then "FOR XR: portable" give "FOR LB: fasting, FOR XR: portable".
  text += QStringLiteral("FOR ") + department + QStringLiteral(": ") + remarks;
}

}  // namespace

void AssessmentEntryForm::Command1_Click(int index) {
  switch (index) {
    case kSave:
      Save();
      return;
    case kIgnore:
      IgnoreAll();
      return;
    case kExit:
      // Unload runs only on Yes.
      if (answeredYes(twin_ == Twin::Cash ? QStringLiteral("Are you sure you want to leave Cash Assessment Entry?")
                                          : QStringLiteral("Are you sure you want to leave Clinical Assessment?"),
                      ui::Icon::Question, QStringLiteral("Confirmation")))
        Unload();
      return;
    case kRefresh:
      LoadAssessmentStatus();
      return;
    case kDelete:
      DeleteCurrentRow(A::ItemDescription);
      return;
    default:
      return;
  }
}

// Every row dropped without a question: row 1 emptied, the others gone.
void AssessmentEntryForm::IgnoreAll() {
  // Two rows: the heading and one empty row to type into.
  mshflexEntry->setRows(2);
  for (int c = 0; c < mshflexEntry->Cols(); ++c) mshflexEntry->setTextMatrix(1, c, QString());
  entry->setRowCounter(1);
  // The editor goes back to the department cell of row 1.
  entry->PutTextBox(A::DeptCode, 1);
  if (twin_ == Twin::Cash)
    mshflexEntry->setCurrentCell(1, A::DeptCode);
  else
    txtEntry->setFocus();
  RefreshEnteredFor();
}

// The refusals of a save, in their order; true when it may go on.
bool AssessmentEntryForm::SaveChecks() {
  const bool cash = twin_ == Twin::Cash;
  const QString blankAssessment = QStringLiteral("Can't save a blank assessment! Please enter charges first.");
  // First refusal: a single row with no department.
  if (entry->LastRow() == 1 && mshflexEntry->TextMatrix(1, A::DeptCode).trimmed().isEmpty()) {
    notifyAssessment(cash ? QStringLiteral("Can't save a blank charge! Please enter a charge first.") : blankAssessment,
                     ui::Icon::Exclamation);
    mshflexEntry->setFocus();
    return false;
  }
  QString described;
  for (int r = 1; r <= entry->LastRow(); ++r) {
    const QString description = mshflexEntry->TextMatrix(r, A::ItemDescription);
    // A described row without a quantity is refused before the blank check, naming the item.
    if (!description.isEmpty() && mshflexEntry->TextMatrix(r, A::Quantity).isEmpty()) {
      notifyAssessment(QStringLiteral("Please enter quantity to request for ") + description + QStringLiteral("."),
                       ui::Icon::Information);
      txtEntry->hide();
      txtEntry->clear();
      return false;
    }
    described += description.trimmed();
  }
  // All descriptions blank means nothing was looked up, even where departments were typed.
  if (described.trimmed().isEmpty()) {
    notifyAssessment(cash ? QStringLiteral("Can't save a blank data. Please enter charges first.") : blankAssessment,
                     ui::Icon::Exclamation);
    mshflexEntry->setFocus();
    return false;
  }
  return true;
}

void AssessmentEntryForm::Save() {
  const bool cash = twin_ == Twin::Cash;
  if (!SaveChecks()) return;
  if (cash &&
      !answeredYes(QStringLiteral("Please verify that the item(s) entered are true and correct. Especially "
                                  "the Department Code and the Item Code of the Procedure/Item.") +
                       QStringLiteral("\n\r") + QStringLiteral("Do you want to proceed in saving these charge(s)?"),
                   ui::Icon::Information, QStringLiteral("Important Message")))
    return;
  // The requesting doctor goes with the lines only when this save asked.
  RequestingDoctor doctor;
  // Other saves leave the doctor's code and name empty.
  if (!cash && Parameters().ClinAssessRequireDx()) doctor = frmRequestingDoctor::ask();
  // Each failed validation asks whether to try again; No ends the save with nothing stored.
  while (!frmTransaction_UserValidation::ask()) {
    const bool again =
        cash ? answeredYes(QStringLiteral("Selected charge(s) will not be saved! ") + kCrLf +
                               QStringLiteral("Are you sure you want to save these Charge(s)?"),
                           ui::Icon::Information, QStringLiteral("Notification"))
             : answeredYes(QStringLiteral("You have entered invalid user informtion. Entered charges were not "
                                          "saved! ") +
                               kCrLf + QStringLiteral("Are you sure you want to save these charges?"),
                           ui::Icon::Information, QStringLiteral("Confirmation"));
    if (!again) return;
  }

  AssessmentSave save;
  save.clinical = !cash;
  save.hospNum = txtPno->text();
  save.idNum = txtId->text();
  save.patientName = headerBox("txtPatient");
  save.userId = gValidatedUserID;
  save.stationId = gStationID;
  save.requestDocCode = doctor.code;
  save.requestDocName = doctor.name;
  save.stageSlip = gIsPrintChargeSlip;
  QString remarks;
  for (int r = 1; r <= entry->LastRow(); ++r) {
    // Rows that are not complete are skipped and stay on the grid.
    if (!entry->CompleteRow(r)) continue;
    const auto at = [&](int col) { return mshflexEntry->TextMatrix(r, col); };
    // Fields in the struct's order; specimen and remarks start empty and only the clinical twin
    // fills them.
    AssessmentRow row{at(A::DeptCode),
                      at(A::ItemCode),
                      at(A::Quantity),
                      at(A::Amount),
                      at(A::PSIFlagOrApprover),
                      at(A::PSIInitialReading),
                      at(A::PSILastReading),
                      at(A::PSITankNo),
                      {},
                      {},
                      at(A::ItemDescription)};
    if (!cash) {
      row.specimen = at(A::LabSpecimen);
      row.remarks = at(A::LineRemarks);
      // The joined remarks go only on the clinical slip.
      appendRemarksPart(remarks, row.deptCode, row.remarks);
    }
    save.rows.push_back(row);
  }
  // Nothing complete: nothing is drawn, stored or printed, and the rows
  // stay for the nurse to finish.
  if (save.rows.empty()) {
    notifyAssessment(QStringLiteral("None of the entered rows is complete. Nothing was saved."), ui::Icon::Exclamation);
    return;
  }

  // Kept so a failed store puts the slip-number flag back as it was.
  const bool slipTaken = gSlipNumberTaken;
  QString number;
  // The validated user is read before Form_Load and written into slip fields 12 to 14.
  const QString userName = gValidatedUserName;
  const QString userId = gValidatedUserID;
  try {
    GetServerDateTime();
    // The server's time is stamped on every row and on the slip.
    save.savedAt = FormatDateTime(gServerTime);
    db::Connection& conn = sqlConnection();
    db::Transaction tx(conn);
    number = SaveAssessment(conn, save);
    tx.commit();
  } catch (const std::exception& e) {
    // Failure: the flag is restored, the error shown, and the grid left as entered.
    gSlipNumberTaken = slipTaken;
    ShowError(e);
    return;
  }

  // Stored: what fails from here on is told, and the assessment stands.
  Form_Load();
  txtEntry->setFocus();
  RefreshEnteredFor();
  if (gIsPrintChargeSlip) {
    QVariantList values = slipValues(number, save.savedAt, QStringLiteral("ORIGINAL COPY"), cash ? QString() : remarks);
    // Fields 12 to 14 take the user read before the reload.
    values[12] = userName;
    values[13] = QStringLiteral("(") + userId.trimmed() + QStringLiteral(") ") + userName;
    values[14] = userName;
    ShowSlip(values, QStringLiteral("Assessment_Slip_BlankForm.rpt"), QStringLiteral("Print Assessment Slip"));
  }
  LoadAssessmentStatus();
}

QString AssessmentEntryForm::headerBox(const char* name) const {
  // A header box missing from this window gives empty text.
  const auto* box = findChild<QLineEdit*>(QLatin1String(name));
  return box ? box->text() : QString();
}

QVariantList AssessmentEntryForm::slipValues(const QString& number, const QString& at, const QString& copy,
                                             const QString& remarks) const {
  // Fields 8 and 9 both hold the date; 15 names the copy; 16 holds the remarks, which cash saves
  // leave empty.
  return {number,
          headerBox("txtPatient"),
          txtPno->text(),
          headerBox("txtAge").trimmed() + QStringLiteral(" / ") + headerBox("txtSex").trimmed(),
          copies_.membership,
          copies_.accountCompany,
          txtRoom->text(),
          txtId->text(),
          at,
          at,
          headerBox("txtDoctor2"),
          copies_.admType,
          gValidatedUserName,
          QStringLiteral("(") + gValidatedUserID.trimmed() + QStringLiteral(") ") + gValidatedUserName,
          gValidatedUserName,
          copy,
          remarks};
}

// The cash window's slip in the ordinary viewer, the clinical window's in
// the medication-sheet viewer, modal.
void AssessmentEntryForm::ShowSlip(const QVariantList& values, const QString& file, const QString& caption) {
  // The report is opened from the program folder's Reports subfolder.
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\") + file, values);
  ShowReport(false, caption, false, twin_ == Twin::Clinical);
}
