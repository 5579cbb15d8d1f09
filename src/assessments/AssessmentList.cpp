/*
 * Shows, reprints and revokes the lines of a patient's past assessments, from the list beside the
 * entry grid. LoadAssessmentStatus fills the list from GetAssessmentStatus for the id in txtId,
 * and every action reads the chosen line through listText. A click enables the buttons, button 0
 * reprints and button 1 revokes through the double-click handler. Reprint and revoke both ask for
 * user validation in a loop that ends on a pass or a No. A revoke ends by reloading the list,
 * whatever the outcome.
 */
#include <QLineEdit>
#include <QPushButton>

#include "assessments/AssessmentEntryForm.h"
#include "assessments/modAssessmentQueries.h"
#include "charges/ChargeGlobals.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Recordset.h"
#include "ui/ChosenRow.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

namespace {

// The list's columns the windows read.
constexpr int kListLine = 1;
// Grid columns, where column 0 is the grid's own narrow fixed column, so record field n sits in
// grid column n + 1.
constexpr int kListDepartment = 3;
constexpr int kListAmount = 5;
constexpr int kListNumber = 6;
constexpr int kListDate = 9;
constexpr int kListStatus = 11;
constexpr int kListRemarks = 12;

const QString kListCrLf = QStringLiteral("\r\n");

void refuseOnList(const QString& text) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, ui::Icon::Exclamation, QStringLiteral("Notification"));
}

}  // namespace

void AssessmentEntryForm::LoadAssessmentStatus() {
  const ui::ChosenRow::Reload keep(*listRow_);
  const bool clinical = twin_ == Twin::Clinical;
  MSHFlexList->Clear();
  MSHFlexList->setRows(2);
  // The cash list has 12 columns, so the remarks column (12) exists only on the clinical list.
  MSHFlexList->setCols(clinical ? 13 : 12);
  // One width per column, 13 in all; the cash list uses the first 12. The amount column gets width
  // 0, and so is hidden, when amounts are not shown.
  const int widths[] = {1, 1000, 2500, 1000, 1000, gIsShowAmount ? 3000 : 0, 1000, 1000, 2500, 1000, 1000, 1000, 4000};
  for (int c = 0; c < MSHFlexList->Cols(); ++c) MSHFlexList->setColWidth(c, widths[c]);
  const db::Recordset rs = GetAssessmentStatus(txtId->text(), clinical);
  if (rs.RecordCount() > 0) {
    // Record r lands on grid row r + 1, below the heading.
    MSHFlexList->bindRecordset(rs);
    // The dates as the ward's lists show them.
    for (int r = 0; r < rs.RecordCount(); ++r)
      MSHFlexList->setTextMatrix(r + 1, kListDate, FormatStoredDateTime(rs.at(r, kListDate - 1)));
  }
  // The widths are applied again once the recordset is bound and the dates are rewritten.
  for (int c = 0; c < MSHFlexList->Cols(); ++c) MSHFlexList->setColWidth(c, widths[c]);
  // The list asks for the width its columns take, leaving the message box
  // and buttons beside it their room within the largest window.
  const int side =
      qMax(txtMessage->sizeHint().width(), cmdOption[0]->sizeHint().width() + cmdOption[1]->sizeHint().width() + 6) +
      12;
  // Example: a message box 200 wide and buttons 80 and 90 wide give max(200, 80 + 90 + 6) + 12 =
  // 212 kept beside the grid.
  ui::fitGridBeside(*MSHFlexList, side);
  if (rs.RecordCount() == 0) {
    txtMessage->show();
    // A disabled list makes the click and double-click handlers return at once.
    MSHFlexList->setEnabled(false);
  } else {
    txtMessage->hide();
    MSHFlexList->setEnabled(true);
    cmdOption[1]->setVisible(true);
    MSHFlexList->setRow(1);
  }
}

QString AssessmentEntryForm::listText(int col) const {
  const int row = listRow_->row();
  // Returns empty for the heading row, for no chosen row, or for a column the grid lacks, such as
  // the remarks on the cash list.
  if (row < 1 || row >= MSHFlexList->Rows() || col >= MSHFlexList->Cols()) return QString();
  return MSHFlexList->TextMatrix(row, col);
}

void AssessmentEntryForm::MSHFlexList_Click() {
  if (MSHFlexList->Rows() < 2 || !MSHFlexList->isEnabled()) return;
  // Reprint is offered only where charge slips are printed; revoke always is.
  cmdOption[0]->setEnabled(gIsPrintChargeSlip);
  cmdOption[1]->setEnabled(true);
  if (twin_ == Twin::Cash) cmdOption[1]->setVisible(true);
}

void AssessmentEntryForm::cmdOption_Click(int index) {
  if (index == 0)
    Reprint();
  else
    MSHFlexList_DblClick();
}

void AssessmentEntryForm::Reprint() {
  const bool cash = twin_ == Twin::Cash;
  const QString status = listText(kListStatus).trimmed();
  // The cash window matches "REVOKED" in any letter case; the clinical window matches it only in
  // capitals.
  if (cash ? status.toUpper() == QLatin1String("REVOKED") : status == QLatin1String("REVOKED")) {
    refuseOnList(cash ? QStringLiteral("Can't reprint this asssessment. It is already been REVOKED.")
                      : QStringLiteral("Can't reprint this asssessment! It is already been REVOKED."));
    return;
  }
  // Read before the dialog gives the window back its focus and the list
  // is loaded again.
  const QString number = listText(kListNumber).trimmed();
  const QString stored = listText(kListDate).trimmed();
  // Validation is asked again after each Yes; a No, or closing the question, leaves without
  // printing.
  while (!frmTransaction_UserValidation::ask()) {
    if (ui::MessageBox::show(QStringLiteral("Can't reprint this assessment! ") + kListCrLf +
                                 QStringLiteral("Are you sure you want to reprint this assessment?"),
                             ui::Buttons::YesNo, ui::Icon::Information,
                             QStringLiteral("Confirmation")) != ui::Answer::Yes)
      return;
  }
  // With slip printing off, a passed validation ends here without a slip.
  if (!gIsPrintChargeSlip) return;
  // The remarks of every line of the assessment, as the save joined them.
  QString remarks;
  if (!cash) {
    // Gathers every list line with the same assessment number, so two lines give "FOR LB: x, FOR
    // XR: y".
    for (int r = 1; r < MSHFlexList->Rows(); ++r) {
      if (MSHFlexList->TextMatrix(r, kListNumber).trimmed() != number) continue;
      if (!remarks.trimmed().isEmpty()) remarks += QStringLiteral(", ");
      remarks += QStringLiteral("FOR ") + MSHFlexList->TextMatrix(r, kListDepartment) + QStringLiteral(": ") +
                 (kListRemarks < MSHFlexList->Cols() ? MSHFlexList->TextMatrix(r, kListRemarks) : QString());
    }
    // With remarks kept per column, the slip gets none joined here.
    if (Parameters().AssessmentRemarksPerColumn()) remarks.clear();
  }
  StageAssessmentSlip(number);
  QString at = FormatStoredDateTime(db::Value(stored));
  // A stored date that does not format is printed as it was read.
  if (at.isEmpty()) at = stored;
  ShowSlip(slipValues(number, at, QStringLiteral("REPRINTED COPY"), remarks),
           QStringLiteral("Assessment_Slip_BlankForm.RPT"), QStringLiteral("Reprint Assessment Slip"));
}

void AssessmentEntryForm::MSHFlexList_DblClick() {
  if (MSHFlexList->Rows() < 2 || !MSHFlexList->isEnabled() || listText(kListLine).isEmpty()) return;
  const bool cash = twin_ == Twin::Cash;
  // The window reloads its list each time a dialog gives it back the
  // focus: the selected line is read first.
  const QString line = listText(kListLine);
  const QString amount = listText(kListAmount);
  // Status is compared upper-cased on the cash window ("GIVEN") and as stored on the clinical one
  // ("Given").
  const QString status = cash ? listText(kListStatus).trimmed().toUpper() : listText(kListStatus).trimmed();
  const QString processed = cash ? QStringLiteral("GIVEN") : QStringLiteral("Given");
  const QString processedText =
      cash ? QStringLiteral("Can't revoke this assessment. It was already processed by the Cashier department.")
           : QStringLiteral("Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER.");
  const QString revokedText = cash ? QStringLiteral("Can't revoke this assessment. It is already been REVOKED.")
                                   : QStringLiteral("Can't revoke this assessment! It is already been REVOKED.");
  if (status == QLatin1String("REVOKED") || status == processed) {
    refuseOnList(status == QLatin1String("REVOKED") ? revokedText : processedText);
    return;
  }
  // Only the clinical window asks to confirm first, naming the line's amount.
  if (!cash && ui::MessageBox::show(QStringLiteral("Are you sure you want to revoke ") + amount + QStringLiteral("?"),
                                    ui::Buttons::YesNo, ui::Icon::Information,
                                    QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  for (;;) {
    if (frmTransaction_UserValidation::ask(1)) break;
    if (ui::MessageBox::show(QStringLiteral("Selected Assessment(s) were not revoked! ") + kListCrLf +
                                 QStringLiteral("Are you sure you want to revoke this Assessment(s)?"),
                             ui::Buttons::YesNo, cash ? ui::Icon::Question : ui::Icon::Information,
                             QStringLiteral("Confirmation")) != ui::Answer::Yes)
      return;
  }
  // The right is checked for the user who just passed validation, not for the user logged on.
  if (!HasUserRight(QStringLiteral("22"), gValidatedUserID)) {
    ui::MessageBox::show(QStringLiteral("Sorry, you don't have access right to revoke Assessment(s)."),
                         ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("Notification"));
    return;
  }
  // The revoke is keyed by the patient id and the line read before any dialog.
  const RevokeOutcome outcome = RevokeAssessmentLine(txtId->text(), line, gValidatedUserID, gValidationRemarks);
  // The cashier or another workstation was first: its refusal, and the
  // list as it now stands.
  if (outcome == RevokeOutcome::AlreadyProcessed) refuseOnList(processedText);
  if (outcome == RevokeOutcome::AlreadyRevoked) refuseOnList(revokedText);
  // Revoke stays off until another line is clicked.
  cmdOption[1]->setEnabled(false);
  LoadAssessmentStatus();
}
