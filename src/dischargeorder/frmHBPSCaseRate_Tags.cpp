// The case-rate order's tags: a right click on a diagnosis or procedure
// tags it as the first or second case rate, untags it, or edits its final
// descriptions; the totals under the grid and the case-rate doctors'
// minimums follow the tagged rows.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "core/Format.h"
#include "core/Globals.h"
#include "dischargeorder/frmCustomMessage.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/frmSpecificDiagnosis.h"
#include "dischargeorder/frmSpecificProcedure.h"
#include "dischargeorder/modCaseRateLookups.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

namespace {

// The tag menu's actions, as its items store them.
enum MenuAction { kTagFirst = 0, kTagSecond, kUntag, kEditICD, kEditRVS, kDismissed };
// Columns of mshflxICD as read here. Column 4 is unnamed, and the procedure dialog writes it for
// BRAQ.
enum TagColumn { kTagFinalICD = 0, kTagICD, kTagRVS, kTagDescription, kTagCaseRate = 5, kTagHF, kTagPF };

QString tagFeeText(const QString& amount) {
  return FormatThousands(AmountNumber(amount));
}

}  // namespace

// An RVS code's package when the row has one, else its ICD code's.
QString frmHBPSCaseRate::RowPackage(int row) const {
  // RVS wins: a row with both codes is priced by its procedure's package, and the ICD package is
  // looked up only when RVS is empty.
  const QString rvs = mshflxICD->TextMatrix(row, kTagRVS);
  return rvs.isEmpty() ? GetCaseRatePackage(mshflxICD->TextMatrix(row, kTagICD)) : GetRVSPackage(rvs);
}

void frmHBPSCaseRate::RefreshRowFees(int row, qint16 caseType) {
  const QString p = RowPackage(row);
  // caseType picks which of the package's amounts, first or second case rate, fill HF and PF; both
  // columns are overwritten.
  mshflxICD->setTextMatrix(row, kTagHF, tagFeeText(GetPackageHCIAmounts(p, caseType)));
  mshflxICD->setTextMatrix(row, kTagPF, tagFeeText(GetPackagePFAmounts(p, caseType)));
}

void frmHBPSCaseRate::ClearAmounts(ui::FlexGrid* grid, bool firstRowOnly) {
  // Clears column 2 of a doctors' grid. With Rows()==4, rows 1..3 are cleared, or only row 1 with
  // firstRowOnly; a grid with just its heading gives last 0 and clears nothing.
  const int last = firstRowOnly ? std::min(1, grid->Rows() - 1) : grid->Rows() - 1;
  for (int r = 1; r <= last; ++r) grid->setTextMatrix(r, 2, QString());
}

// Leaves the grid's current row on the last row.
void frmHBPSCaseRate::ShowFeeTotals() {
  // Both PF fields restart at 0, so with no tagged row they stay 0. If two rows carry the same
  // tag, the later row's amount is kept.
  FirstCaseRatePF = 0;
  SecondCaseRatePF = 0;
  double hospital = 0;
  double professional = 0;
  for (int i = 1; i < mshflxICD->Rows(); ++i) {
    const CaseRateTag tag = CaseRateTagOfRow(i);
    if (tag != CaseRateTag::First && tag != CaseRateTag::Second) continue;
    hospital += AmountNumber(mshflxICD->TextMatrix(i, kTagHF));
    // The PF is summed unrounded for lblPF, but stored in its tag's field rounded to a whole
    // number.
    const double pf = AmountNumber(mshflxICD->TextMatrix(i, kTagPF));
    professional += pf;
    (tag == CaseRateTag::First ? FirstCaseRatePF : SecondCaseRatePF) = int(RoundHalfEven(pf, 0));
  }
  lblHF->setText(FormatThousands(hospital));
  lblPF->setText(FormatThousands(professional));
  // Once, not row by row: no handler of the grid follows its current cell.
  if (mshflxICD->Rows() > 1) mshflxICD->setRow(mshflxICD->Rows() - 1);
}

// Leaves the current row on the row found, else on the last row.
bool frmHBPSCaseRate::GridAllowsSecondCaseRate() {
  // Each row is made current in turn, so after a true result Row() is the first row, top down,
  // whose package allows a second case rate.
  for (int i = 1; i < mshflxICD->Rows(); ++i) {
    mshflxICD->setRow(i);
    if (AllowsSecondCaseRate(RowPackage(i))) return true;
  }
  return false;
}

// A right click (or Shift+F10) on a row: the menu of what may be done with
// it, then the action chosen.
void frmHBPSCaseRate::mshflxICD_MouseDown(Qt::MouseButton button, const QPoint& at) {
  if (button != Qt::RightButton) return;
  txtDiagEntry->hide();
  mshflxICD->setFocus();
  const int r = mshflxICD->ShownRowAt(at.y());
  if (r < 1) return;
  mshflxICD->setRow(r);
  // Set before the menu opens, so a menu closed without a choice reaches mnuPop_Action as
  // kDismissed, which only recomputes the totals.
  gCaseRateMenuAction = kDismissed;
  if (mshflxICD->TextMatrix(r, kTagDescription).isEmpty()) return;
  // All four items are shown, then hidden by what the row lacks: each edit item needs its code,
  // and the tag items need a case rate other than "NO CASE RATE." in any letter case.
  for (QAction* item : {mnuCase1, mnuCase2, mnuEdit, mnuEditRVS}) item->setVisible(true);
  if (mshflxICD->TextMatrix(r, kTagRVS).isEmpty()) mnuEditRVS->setVisible(false);
  if (mshflxICD->TextMatrix(r, kTagICD).isEmpty()) mnuEdit->setVisible(false);
  const QString caseRate = mshflxICD->TextMatrix(r, kTagCaseRate);
  if (caseRate.isEmpty() || caseRate.toUpper() == QLatin1String("NO CASE RATE.")) {
    mnuCase1->setVisible(false);
    mnuCase2->setVisible(false);
  }
  mshflxICD->setCol(kTagDescription);
  mnuUntag->setVisible(CaseRateTagOfRow(r) != CaseRateTag::Untagged);
  // exec blocks until the menu closes, so mnuPop_Action sees the action chosen during it.
  KeepingGridOnFailure([this, r, at] {
    mnuPop->move(mshflxICD->viewport()->mapToGlobal(at));
    ui::Modal::exec(*mnuPop);
    for (QLineEdit* box : {txtEntry, txtCase1Dr, txtCase2Dr}) box->hide();
    mnuPop_Action(r);
  });
}

void frmHBPSCaseRate::mnuPop_Action(int r) {
  switch (gCaseRateMenuAction) {
    // r becomes the only First row. Other rows are untagged, except Second rows, which are skipped
    // whole; every remaining row with a code is repriced at first-case-rate amounts.
    case kTagFirst:
      for (int i = 1; i < mshflxICD->Rows(); ++i) {
        mshflxICD->setRow(i);
        const bool uncoded = mshflxICD->TextMatrix(i, kTagRVS).isEmpty() && mshflxICD->TextMatrix(i, kTagICD).isEmpty();
        if (i == r) {
          // Re-tagging a row that is already First keeps the first doctor's amounts.
          if (CaseRateTagOfRow(r) != CaseRateTag::First) ClearAmounts(flxCaseRate1Dr, false);
          if (CaseRateTagOfRow(r) == CaseRateTag::Second) {
            flxCaseRate2Dr->setEnabled(false);
            ClearAmounts(flxCaseRate2Dr, false);
          }
          SetRowTag(r, CaseRateTag::First);
          lblCase1->setText(QStringLiteral("Case Rate1 Doctor:"));
        } else if (CaseRateTagOfRow(i) == CaseRateTag::Second) {
          continue;
        } else {
          SetRowTag(i, CaseRateTag::Untagged);
        }
        if (!uncoded) RefreshRowFees(i, kFirstCaseRate);
      }
      break;
    case kTagSecond: {
      // Decided once for r, and also used to decide whether other Second rows keep their tag.
      const bool allowed = AllowsSecondCaseRate(RowPackage(r));
      for (int i = 1; i < mshflxICD->Rows(); ++i) {
        mshflxICD->setRow(i);
        if (i == r) {
          if (!allowed) {
            QString message = QStringLiteral("Case rate ") + mshflxICD->TextMatrix(r, kTagCaseRate).toUpper() +
                              QStringLiteral(" is not allowed for PHIC Second Case Rate.");
            ShowCustomMessage(message);
            // This break leaves the row loop, not the switch: rows above r are already processed,
            // rows below are untouched, and the totals are still recomputed.
            break;
          }
          if (CaseRateTagOfRow(r) != CaseRateTag::Second) {
            flxCaseRate2Dr->setEnabled(true);
            ClearAmounts(flxCaseRate2Dr, false);
          }
          if (CaseRateTagOfRow(r) == CaseRateTag::First) {
            lblCase1->setText(QStringLiteral("Attending Doctor:"));
            ClearAmounts(flxCaseRate1Dr, false);
          }
          SetRowTag(r, CaseRateTag::Second);
          RefreshRowFees(r, kSecondCaseRate);
          continue;
        }
        const CaseRateTag tag = CaseRateTagOfRow(i);
        // When allowed, a previous Second row is untagged so that r is the only one; First rows
        // always stay First.
        if (tag == CaseRateTag::First || (tag == CaseRateTag::Second && !allowed)) continue;
        SetRowTag(i, CaseRateTag::Untagged);
        RefreshRowFees(i, kFirstCaseRate);
      }
      break;
    }
    case kUntag:
      mshflxICD->setRow(r);
      // Untagging clears only the first row of the matching doctors' grid, whereas tagging clears
      // all of its rows.
      if (CaseRateTagOfRow(r) == CaseRateTag::First) {
        lblCase1->setText(QStringLiteral("Attending Doctor:"));
        ClearAmounts(flxCaseRate1Dr, true);
      } else if (CaseRateTagOfRow(r) == CaseRateTag::Second) {
        flxCaseRate2Dr->setEnabled(false);
        ClearAmounts(flxCaseRate2Dr, true);
      }
      SetRowTag(r, CaseRateTag::Untagged);
      RefreshRowFees(r, kFirstCaseRate);
      break;
    case kEditICD: {
      const QString icd = mshflxICD->TextMatrix(r, kTagICD);
      frmSpecificDiagnosis& dialog = ui::Forms::get<frmSpecificDiagnosis>();
      dialog.txtICD->setText(icd.trimmed());
      dialog.txtFinal->setText(
          mshflxICD->TextMatrix(r, mshflxICD->TextMatrix(r, kTagRVS).isEmpty() ? kTagDescription : kTagFinalICD)
              .trimmed());
      QString code = icd;
      // A code with a case-rate package lists its kept sub-descriptions or the ';' parts of its
      // case-rate description; any other code lists just its ICD description.
      if (!GetCaseRatePackage(icd).isEmpty()) {
        QString description = GetCaseRateDescription(icd).trimmed();
        dialog.SplitDiagnosis(description, code);
      } else {
        QString description = GetICDDescription(icd).trimmed();
        dialog.SetDiagnosis(description);
      }
      dialog.showModal();
      mshflxICD->setCol(kTagICD);
      // Returns without ShowFeeTotals, as the dialog changes only description columns.
      return;
    }
    case kEditRVS: {
      const QString rvs = mshflxICD->TextMatrix(r, kTagRVS).trimmed();
      frmSpecificProcedure& dialog = ui::Forms::get<frmSpecificProcedure>();
      dialog.txtRVS->setText(rvs);
      dialog.txtOriginalProcedure->setText(GetRVSDescription(rvs));
      dialog.txtProcedure->setText(mshflxICD->TextMatrix(r, kTagDescription).trimmed());
      // Puts the caret at the end, so typing continues the current description.
      dialog.txtProcedure->setCursorPosition(int(dialog.txtProcedure->text().size()));
      dialog.showModal();
      return;
    }
    default:
      break;
  }
  // Reached after the tag actions and after a dismissed menu; the totals also leave the current
  // row on the last row.
  mshflxICD->setCol(kTagICD);
  ShowFeeTotals();
}
