/*
 * Lists one doctor's professional fees and returns the chosen amount to the caller. ask fills
 * DoctorCode and DoctorName on the instance ui::Forms::get returns, then runs it through askModal,
 * which yields the value of the chosen signal. The first activation loads the grid from
 * GetDoctorFeesRows and focuses it. Choose emits the amount of the current row and unloads.
 */
#include "charges/frmDoctorsFee.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "charges/modLookupQueries.h"
#include "core/Format.h"
#include "ui/AskModal.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

namespace {

// Column 0 is loaded but given zero width.
constexpr int kDescriptionCol = 1;
constexpr int kAmountCol = 2;

}  // namespace

frmDoctorsFee::frmDoctorsFee(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmDoctorsFee"));
  setCaption(QStringLiteral("Doctor's Fee"));
  lblDoctor = ui::make<QLabel>(this, QStringLiteral("lblDoctor"));
  QFont heading = lblDoctor->font();
  heading.setBold(true);
  lblDoctor->setFont(heading);
  mshFlexDoctorsFee = ui::make<ui::FlexGrid>(this, QStringLiteral("mshFlexDoctorsFee"));
  mshFlexDoctorsFee->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshFlexDoctorsFee->setTabKeyNavigation(false);
  fraMessage = ui::make<QGroupBox>(this, QStringLiteral("fraMessage"), QStringLiteral("Important Message"));
  auto* message = ui::make<QLabel>(fraMessage, QStringLiteral("lblMessage"),
                                   QStringLiteral("Double-click the list to select the professional fee of the doctor "
                                                  "or use the arrow keys Up/Down then press the Enter Key."));
  message->setWordWrap(true);
  (new QVBoxLayout(fraMessage))->addWidget(message);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblDoctor);
  layout->addWidget(mshFlexDoctorsFee, 1);
  layout->addWidget(fraMessage);
  resize(560, 360);

  ui::connectGuarded(mshFlexDoctorsFee, &ui::FlexGrid::DblClick, this, &frmDoctorsFee::Choose);
  ui::connectGuarded(mshFlexDoctorsFee, &ui::FlexGrid::KeyPress, this, [this](int& keyAscii) {
    // Only Enter (13) chooses; zeroing it keeps the grid from acting on the key too.
    if (keyAscii != 13) return;
    keyAscii = 0;
    Choose();
  });
}

bool frmDoctorsFee::SearchRecord() const {
  // True as soon as GetDoctorBillRow returns any row; nothing in the row is read.
  return !GetDoctorBillRow(DoctorCode.trimmed()).empty();
}

std::optional<double> frmDoctorsFee::ask(const QString& doctorCode, const QString& doctorName) {
  frmDoctorsFee& dialog = ui::Forms::get<frmDoctorsFee>();
  dialog.DoctorCode = doctorCode;
  dialog.DoctorName = doctorName;
  // The code and name must be set before askModal shows the dialog, because loading and the
  // heading read them.
  return ui::askModal<double>(dialog, &frmDoctorsFee::chosen);
}

void frmDoctorsFee::Form_Activate() {
  // Only the first activation loads; later activations keep the grid and its current row as they
  // are.
  if (loaded_) return;
  loaded_ = true;
  LoadDoctorFees();
  mshFlexDoctorsFee->setFocus();
}

void frmDoctorsFee::LoadDoctorFees() {
  mshFlexDoctorsFee->Clear();
  mshFlexDoctorsFee->setCols(3);
  mshFlexDoctorsFee->setRows(2);
  const db::Recordset fees = GetDoctorFeesRows(DoctorCode.trimmed());
  // An empty result leaves the grid disabled, so Choose ignores it.
  mshFlexDoctorsFee->setEnabled(!fees.empty());
  if (!fees.empty()) mshFlexDoctorsFee->bindRecordset(fees);
  mshFlexDoctorsFee->setColWidth(0, 0);
  mshFlexDoctorsFee->setColWidth(kDescriptionCol, 4000);
  mshFlexDoctorsFee->setColWidth(kAmountCol, 1000);
  mshFlexDoctorsFee->setColAlignment(kAmountCol, Qt::AlignRight | Qt::AlignVCenter);
  // The first fee is made current so Enter works without moving first.
  if (!fees.empty()) mshFlexDoctorsFee->setCurrentCell(1, kDescriptionCol);
  lblDoctor->setText(QStringLiteral("List of Professional Fees of ") + DoctorName);
}

void frmDoctorsFee::Choose() {
  const int row = mshFlexDoctorsFee->Row();
  if (!mshFlexDoctorsFee->isEnabled() || row < 1 || row >= mshFlexDoctorsFee->Rows()) return;
  // The fee is emitted before Unload, so askModal has its value by the time the dialog closes.
  emit chosen(LeadingNumber(mshFlexDoctorsFee->TextMatrix(row, kAmountCol)));
  Unload();
}
