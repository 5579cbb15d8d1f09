// Save (preliminary) and Send (final) of the case-rate order. Both replace
// the admission's whole case-rate set (fees, coded diagnoses, case-rate
// lines) and its order record in one transaction: a half-written set is
// the worst this window can leave. Every refusal comes before the
// transaction; a failure inside it rolls everything of the click back and
// leaves the window open with its entries, the guarded handler showing the
// error.
#include <QColor>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QTimeEdit>
#include <algorithm>

#include "chart/frmFinal.h"
#include "components/clsCurrentuser.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/frmTransaction_UserValidation.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "dischargeorder/frmCustomMessage.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/modCaseRateLookups.h"
#include "dischargeorder/modCaseRateSaveQueries.h"
#include "dischargeorder/modDischargeOrder.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// The diagnosis grid's columns the save reads.
constexpr int kIcdDescriptionCol = 0;  // hidden: the ICD description of a row that also has an RVS code
constexpr int kIcdCodeCol = 1;
constexpr int kRvsCodeCol = 2;
constexpr int kDescriptionCol = 3;
constexpr int kCaseRateCol = 5;

const QString kNoDiagnosis =
    QStringLiteral("Patient's final diagnosis must be entered before sending discharge order.");

void showOrderMessage(QString text) {
  ShowCustomMessage(text);
}

bool filled(const QString& cell) {
  return !cell.trimmed().isEmpty();
}

// The ICD description of a diagnosis-grid row: column 3 on a diagnosis
// row, the hidden column 0 on a row that also holds a procedure.
QString icdDescription(const ui::FlexGrid& grid, int r) {
  return grid.TextMatrix(r, filled(grid.TextMatrix(r, kRvsCodeCol)) ? kIcdDescriptionCol : kDescriptionCol);
}

}  // namespace

void frmHBPSCaseRate::Command1_Click(int index) {
  OrderTexts texts = StartCommand();
  if (index == kSend)
    SendOrder(std::move(texts));
  else if (index == kSave)
    SaveOrder(std::move(texts));
  else
    Unload();
}

// What every click does first: the clock, the date texts and the typed
// diagnosis as they stand now, the entry boxes put away.
frmHBPSCaseRate::OrderTexts frmHBPSCaseRate::StartCommand() {
  GetServerDateTime();
  OrderTexts texts;
  texts.orderDate = OrderDateTimeText(dtpOrder->date(), dtpOrderTime->time());
  texts.operationDate = OrderDateTimeText(dtpOperation->date(), dtpOperTime->time());
  texts.finalDiagnosis = txtMedDiagnosis->toPlainText();
  for (QLineEdit* box : {txtEntry, txtCase1Dr, txtCase2Dr, txtDiagEntry}) box->hide();
  return texts;
}

void frmHBPSCaseRate::SaveOrder(OrderTexts texts) {
  // The buttons as the stored order left them at load.
  if (!Command1[kSend]->isEnabled()) {
    if (HasActualClaim(IdNum())) {
      ui::MessageBox::show(QStringLiteral("Sorry, transaction will not proceed. PhilHealth benefits of ") +
                               Chart().Patient().patientName.toUpper() +
                               QStringLiteral(" was already computed. Please contact the Billing department."),
                           ui::Buttons::OKOnly, ui::Icon::Critical, QStringLiteral("Warning"));
      return;
    }
    if (!cmdRevoke->isEnabled()) {
      ui::MessageBox::show(QStringLiteral("Sorry, transaction will not proceed. Discharge notice was already "
                                          "processed. Please contact the Billing department."),
                           ui::Buttons::OKOnly, ui::Icon::Critical, QStringLiteral("Warning"));
      return;
    }
  }
  DiagnosisFindings findings;
  if (gUseICDNurseDischarge && !ExamineDiagnosisGrid(false, findings)) return;
  if (!PassesSharedChecks(findings)) return;

  std::optional<Validation> user;
  while (!(user = frmTransaction_UserValidation::ask())) {
    if (ui::MessageBox::show(QStringLiteral("You have entered invalid user information.") + QStringLiteral("\r\n") +
                                 QStringLiteral("Are you sure you want to save Discharge Order?"),
                             ui::Buttons::YesNo, ui::Icon::Information,
                             QStringLiteral("Notification.")) != ui::Answer::Yes)
      return;
  }

  const QString idNum = IdNum();
  db::Transaction tx(sqlConnection());
  const QString medicalFees = WriteProfessionalFees(idNum);
  const QString procedures = ProceduresText();
  if (gUseICDNurseDischarge) texts.finalDiagnosis = WriteDiagnoses(idNum);
  SendCaseRateOrder(QStringLiteral("S"), user->userId, texts, procedures, medicalFees);
  tx.commit();

  // Stored: what fails while the message is up (the clock of the window
  // under it) is told, and the window still closes.
  if (Command1[kSend]->isEnabled())
    ui::guarded([] {
      showOrderMessage(QStringLiteral("Discharge order successfully saved! ") + QStringLiteral("\r\n\r\n") +
                       QStringLiteral("Please click 'Send Final Discharge Order to Billing' when ready."));
    });
  Unload();
}

void frmHBPSCaseRate::SendOrder(OrderTexts texts) {
  DiagnosisFindings findings;
  if (gUseICDNurseDischarge && !ExamineDiagnosisGrid(true, findings)) return;
  if (!PassesSharedChecks(findings)) return;
  if (!ClaimForm4Complete()) return;

  const QString question =
      QStringLiteral("Are you sure you want to Send Final Discharge Order to the Billing department?");
  std::optional<Validation> user;
  for (;;) {
    if (ui::MessageBox::show(question, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Notification."), 2) !=
        ui::Answer::Yes)
      return;
    if ((user = frmTransaction_UserValidation::ask())) break;
    if (ui::MessageBox::show(QStringLiteral("You have entered invalid user information! Selected transaction(s) "
                                            "will not be saved! ") +
                                 QStringLiteral("\r\n") + question,
                             ui::Buttons::YesNo, ui::Icon::Information,
                             QStringLiteral("Notification.")) != ui::Answer::Yes)
      return;
  }

  const QString idNum = IdNum();
  if (gisallowopenclosetank && HasOpenTank(idNum)) {
    ui::MessageBox::show(QStringLiteral("You can't send discharge order right now, please turn- off the tank first."),
                         ui::Buttons::OKOnly, ui::Icon::Critical, QStringLiteral("Notification"));
    return;
  }

  db::Transaction tx(sqlConnection());
  if (gUseICDNurseDischarge) texts.finalDiagnosis = WriteDiagnoses(idNum);
  // The notice date is the moment of the send itself.
  GetServerDateTime();
  const QString medicalFees = WriteProfessionalFees(idNum);
  const QString procedures = ProceduresText();
  SendCaseRateOrder(QStringLiteral("F"), user->userId, texts, procedures, medicalFees);
  if (fraCheckList->isEnabled() && mshFlexCheckList->isEnabled()) SaveBillingCheckList(user->userId);
  tx.commit();
  Unload();
}

// The diagnosis grid as the checks need it. Only the first coded row, the
// one stored as the primary diagnosis, is looked up; false (after the
// refusal, in a box for Save and in the message window for Send) when its
// code is not one the send accepts.
bool frmHBPSCaseRate::ExamineDiagnosisGrid(bool send, DiagnosisFindings& findings) {
  const ui::FlexGrid& grid = *mshflxICD;
  for (int r = 1; r < grid.Rows(); ++r) {
    const QString code = grid.TextMatrix(r, kIcdCodeCol);
    if (!filled(code)) continue;
    if (!IsCaseRateICD(code)) {
      const QString text = code + QStringLiteral(" is an invalid ICD. Please double-check the code.");
      if (send)
        showOrderMessage(text);
      else
        ui::MessageBox::show(text, ui::Buttons::OKOnly, ui::Icon::Information, QStringLiteral("Notification"));
      return false;
    }
    findings.diagnosis = true;
    break;
  }
  for (int r = 1; r < grid.Rows(); ++r) {
    if (SavedCaseType(r) == QLatin1String("1")) findings.firstTagged = true;
    const QString caseRate = grid.TextMatrix(r, kCaseRateCol).trimmed();
    if (!caseRate.isEmpty() && caseRate.compare(QLatin1String("No Case Rate."), Qt::CaseInsensitive) != 0)
      findings.caseRate = true;
  }
  return true;
}

// The checks Save and Send share, in their order; the first that refuses
// says why and ends the click.
bool frmHBPSCaseRate::PassesSharedChecks(const DiagnosisFindings& findings) {
  if (gisClearFinalDiag) {
    if (gUseICDNurseDischarge) {
      if (!findings.diagnosis) {
        showOrderMessage(kNoDiagnosis);
        return false;
      }
      if (gRequireCaseRateTag && findings.caseRate && !findings.firstTagged) {
        ui::MessageBox::show(QStringLiteral("Please tag PHIC First Case Rate."), ui::Buttons::OKOnly,
                             ui::Icon::Information, QStringLiteral("Notification."));
        return false;
      }
    } else if (txtMedDiagnosis->toPlainText().trimmed().isEmpty()) {
      showOrderMessage(kNoDiagnosis);
      txtMedDiagnosis->setFocus();
      return false;
    }
  }
  if (FeeAmountsRefused()) return false;
  if (gRequireNurseMedicalFee) {
    const qint64 first = SumFeeGridAmounts(*flxCaseRate1Dr);
    const qint64 second = SumFeeGridAmounts(*flxCaseRate2Dr);
    if (first + second + SumFeeGridAmounts(*mshflxPF) == 0) {
      showOrderMessage(QStringLiteral("Professional fees must be entered before sending discharge order."));
      return false;
    }
    const QString doctors = gMultipleDxNurseCaseRate ? QStringLiteral("Doctors") : QStringLiteral("Doctor");
    const auto belowMinimum = [&doctors](qint64 total, int minimum, int caseRate) {
      if (total >= minimum) return false;
      showOrderMessage(
          QStringLiteral("The total amount for 'Case Rate %1 %2' must not be less than ").arg(caseRate).arg(doctors) +
          FormatThousands(minimum) + QLatin1Char('.'));
      return true;
    };
    if (belowMinimum(first, FirstCaseRatePF, 1) || belowMinimum(second, SecondCaseRatePF, 2)) return false;
  }
  return true;
}

// The claim form 4 component checks the admission's requirements and says
// itself what is missing.
bool frmHBPSCaseRate::ClaimForm4Complete() {
  if (!Parameters().DcrOrderValidateCF4() || !Parameters().ShowCF4()) return true;
  if (!gCurrentUser || !gCF4) throw db::Error(QStringLiteral("The claim form 4 component is not available."));
  clsCF4& cf4 = gCurrentUser->QORVANClasses().clsCF4();
  cf4.IdNum = IdNum();
  cf4.EmployeeCode = gCurrentUser->EmployeeCode();
  return gCF4->ValidateRequirements();
}

// A diagnosis row's case type by its tag: "1", "2" or "" untagged.
QString frmHBPSCaseRate::SavedCaseType(int row) const {
  switch (CaseRateTagOfRow(row)) {
    case CaseRateTag::First:
      return QStringLiteral("1");
    case CaseRateTag::Second:
      return QStringLiteral("2");
    default:
      return {};
  }
}

// Replaces the admission's fees by the three grids' rows that name a
// doctor, each grid under its case type, each row under its place in its
// grid; returns the order's medical fees text.
QString frmHBPSCaseRate::WriteProfessionalFees(const QString& idNum) {
  struct FeeGrid {
    const ui::FlexGrid* grid;
    const char* caseType;
  };
  QStringList lines;
  for (const FeeGrid& g : {FeeGrid{flxCaseRate1Dr, "1"}, FeeGrid{flxCaseRate2Dr, "2"}, FeeGrid{mshflxPF, ""}}) {
    const QString caseType = QLatin1String(g.caseType);
    DeleteProfessionalFees(idNum, caseType);
    for (int r = 1; r < g.grid->Rows(); ++r) {
      const QString doctorId = g.grid->TextMatrix(r, 0);
      if (!filled(doctorId)) continue;
      const QString name = g.grid->TextMatrix(r, 1);
      const QString amount = g.grid->TextMatrix(r, 2);
      InsertProfessionalFee(idNum, doctorId, name, amount, r, caseType);
      lines << name + QString(15, QLatin1Char(' ')) + amount;
    }
  }
  return lines.join(QStringLiteral("\r\n"));
}

// Replaces the admission's coded diagnoses (numbered in grid order, the
// first primary) and its case-rate lines (CaseRateLinesToStore); returns
// the final diagnosis text.
QString frmHBPSCaseRate::WriteDiagnoses(const QString& idNum) {
  const ui::FlexGrid& grid = *mshflxICD;
  QStringList diagnoses;
  DeletePatientDiagnoses(idNum);
  for (int r = 1; r < grid.Rows(); ++r) {
    if (!filled(grid.TextMatrix(r, kIcdCodeCol))) continue;
    diagnoses << icdDescription(grid, r);
    InsertPatientDiagnosis(idNum, grid.TextMatrix(r, kIcdCodeCol), int(diagnoses.size()), diagnoses.size() == 1);
  }
  DeleteCaseRateLines(idNum);
  for (const SavedCaseRateLine& line : CaseRateLinesToStore())
    InsertCaseRateLine(idNum, line.caseType, line.rvs, line.icd, line.icdDescription, line.rvsDescription);
  return diagnoses.join(QStringLiteral("; "));
}

// The case-rate lines a save stores: one for every grid row with a code,
// under its tag, then the saved lines the grid could not show, as they were
// saved. A row showing the diagnosis of such a line stores the line's
// procedure with it. Such a line keeps its case rate unless the nurse has
// given that tag to a row of the grid: a case rate is tagged once.
QList<SavedCaseRateLine> frmHBPSCaseRate::CaseRateLinesToStore() const {
  const ui::FlexGrid& grid = *mshflxICD;
  QSet<QString> tagged;
  for (int r = 1; r < grid.Rows(); ++r)
    if (const QString caseType = SavedCaseType(r); !caseType.isEmpty()) tagged << caseType;
  const auto unshownCaseType = [&tagged](const QString& saved) {
    return tagged.contains(saved.trimmed()) ? QString() : saved;
  };
  QList<SavedCaseRateLine> unshown = unshownLines_;
  QList<SavedCaseRateLine> lines;
  for (int r = 1; r < grid.Rows(); ++r) {
    const QString icd = grid.TextMatrix(r, kIcdCodeCol);
    const QString rvs = grid.TextMatrix(r, kRvsCodeCol);
    if (!filled(icd) && !filled(rvs)) continue;
    SavedCaseRateLine line{filled(icd) ? icd : QString(), filled(rvs) ? rvs : QString(), SavedCaseType(r),
                           icdDescription(grid, r), filled(rvs) ? grid.TextMatrix(r, kDescriptionCol) : QString()};
    const auto procedure = std::find_if(unshown.begin(), unshown.end(), [&](const SavedCaseRateLine& saved) {
      return !filled(rvs) && filled(saved.icd) && saved.icd.trimmed().compare(icd.trimmed(), Qt::CaseInsensitive) == 0;
    });
    if (procedure != unshown.end()) {
      line.rvs = procedure->rvs;
      line.rvsDescription = procedure->rvsDescription;
      if (line.caseType.isEmpty()) line.caseType = unshownCaseType(procedure->caseType);
      unshown.erase(procedure);
    }
    lines << line;
  }
  for (SavedCaseRateLine line : unshown) {
    line.caseType = unshownCaseType(line.caseType);
    lines << line;
  }
  return lines;
}

// The coded procedures, "DESCRIPTION(code)", in the order their lines are
// stored. Without ICD coding the grid is never laid out and there are none.
QString frmHBPSCaseRate::ProceduresText() const {
  if (mshflxICD->Cols() <= kDescriptionCol) return {};
  QStringList procedures;
  for (const SavedCaseRateLine& line : CaseRateLinesToStore())
    if (filled(line.rvs)) procedures << line.rvsDescription + QLatin1Char('(') + line.rvs + QLatin1Char(')');
  return procedures.join(QStringLiteral("; "));
}

// The order record itself, inside the click's transaction. Its texts go
// as they stand: an apostrophe in a name or a description is stored as
// typed.
void frmHBPSCaseRate::SendCaseRateOrder(const QString& status, const QString& userId, const OrderTexts& texts,
                                        const QString& procedures, const QString& medicalFees) {
  hospitaldb::DischargeOrderNotice notice;
  notice.idNum = IdNum();
  notice.userId = userId;
  notice.noticeDate = OrderDateTimeText(gServerTime);
  notice.orderedDate = texts.orderDate;
  notice.billUpTo = OrderDateTimeText(dtpBill->date(), QTime(0, 0));
  notice.operationDate = texts.operationDate;
  notice.finalDiagnosis = texts.finalDiagnosis;
  notice.procedures = procedures;
  notice.medicalFees = medicalFees;
  notice.remarks = txtRemarks->toPlainText();
  notice.recordStatus = status;
  notice.patientName = Chart().Patient().patientName.trimmed();
  notice.patientType = QStringLiteral("I");
  notice.stationId = db::Value();
  notice.autoOrderDate = gIsAutoSavingOfDischargeOrderDateTime ? 1 : 0;
  SendDischargeOrder(notice);
}
