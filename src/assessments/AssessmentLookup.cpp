#include <QLineEdit>
#include <stdexcept>

#include "assessments/AssessmentEntryForm.h"
#include "charges/ChargeGlobals.h"
#include "charges/frmPSIReading.h"
#include "components/clsDrug.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"

namespace {

using A = AssessmentEntry;

const QString kLookupCrLf = QStringLiteral("\r\n");

}  // namespace

void AssessmentEntryForm::Notify(const QString& text, ui::Icon icon, const QString& title) {
  ui::MessageBox::show(text, ui::Buttons::OKOnly, icon, title);
}

bool AssessmentEntryForm::Confirm(const QString& text, int defaultButton) {
  return ui::MessageBox::show(text, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation"),
                              defaultButton) == ui::Answer::Yes;
}

int AssessmentEntryForm::FixRateColumn() const {
  return twin_ == Twin::Cash ? A::CashFixRateFlag : A::ClinicalFixRateFlag;
}

void AssessmentEntryForm::EnterDepartment(const QString& text) {
  const QString old = cell(A::DeptCode);
  setCell(A::DeptCode, text);
  if (!entry->IsDepartmentCode(text.trimmed())) {
    Notify(QStringLiteral("Department code does not exist! Please refer to the list of department codes."),
           ui::Icon::Information, QStringLiteral("Notification."));
    setCell(A::DeptCode, old);
    return;
  }
  const QString description = cell(A::ItemDescription).trimmed();
  if (!old.isEmpty() && old != text && !description.isEmpty()) {
    if (!Confirm(QStringLiteral("This will remove ") + description + QStringLiteral(".") + kLookupCrLf + kLookupCrLf +
                 QStringLiteral("Are you sure you want to continue?"))) {
      setCell(A::DeptCode, old);
      txtEntry->hide();
      return;
    }
    emptyCells(A::ItemCode, FixRateColumn());
  }
  entry->MoveOn();
}

bool AssessmentEntryForm::SearchDrug(const QString& code) {
  if (!gDrug) throw std::logic_error("The drug object is not available.");
  clsDrugItem& drug = gDrug->Drug;
  return Parameters().InventoryRoomClassRate() ? drug.SearchDrug(code, gRevenueLocation, txtId->text())
                                               : drug.SearchDrug(code, gRevenueLocation);
}

// The drug object holds whatever item was looked up last, which may be
// another row's.
double AssessmentEntryForm::RowStock(int row) {
  const QString code = mshflexEntry->TextMatrix(row, A::ItemCode).trimmed();
  if (code.isEmpty() || !SearchDrug(code)) return 0;
  return gDrug->Drug.Invent.StockOnHand;
}

void AssessmentEntryForm::EmptyRow() {
  emptyCells(A::RowNo, FixRateColumn());
  txtEntry->clear();
  setCurrentColumn(A::DeptCode);
  entry->EnterCell();
}

qint64 AssessmentEntryForm::ReadPSIConsumed() {
  const int row = mshflexEntry->Row();
  gPSIConsumed = 0;
  setCell(A::PSIFlagOrApprover, QStringLiteral("1"));
  emptyCells(A::PSIInitialReading, A::PSITankNo);
  frmPSIReading& dialog = ui::Forms::get<frmPSIReading>();
  dialog.Code = cell(A::ItemCode);
  dialog.Description = cell(A::ItemDescription);
  dialog.Grid = mshflexEntry;
  dialog.SelectedRow = row;
  dialog.showModal();
  mshflexEntry->setRow(row);
  return gPSIConsumed;
}
