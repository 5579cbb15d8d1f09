/*
 * Shows the patient fund against the hospital bill in five read-only boxes. The static Load reads
 * the details for an admission and hospital number and hands them to the single form instance
 * through setDetails; activation then copies those kept details into the boxes. An unload while
 * the window is visible is turned into a hide, so the instance and its amounts survive between
 * showings. Load therefore has to run before the window is shown, or the boxes repeat the previous
 * patient's amounts.
 */
#include "assessments/frmCdfViewing.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"

QString FormatFundAmount(double amount) {
  // Rounding first means the sign is tested on the value that will be printed; -1250 gives "(" +
  // FormatMoney(1250) + ")".
  const double rounded = RoundCentavos(amount);
  return rounded < 0 ? QStringLiteral("(") + FormatMoney(-rounded) + QStringLiteral(")") : FormatMoney(rounded);
}

frmCdfViewing::frmCdfViewing(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmCdfViewing"));
  setCaption(QStringLiteral("CDF"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  lblHeading = ui::make<QLabel>(this, QStringLiteral("lblHeading"), QStringLiteral("CDF Details"));
  QFont heading = lblHeading->font();
  heading.setBold(true);
  lblHeading->setFont(heading);
  auto* fields = new QFormLayout;
  const auto box = [&](const char* name, const QString& label) {
    auto* b = ui::make<QLineEdit>(this, QLatin1String(name));
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignRight);
    // Each box is wide enough for the widest amount expected, the parenthesised sample, plus a
    // 12-pixel margin.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("(999,999,999.99)")) + 12);
    fields->addRow(label, b);
    return b;
  };
  txtHospBill = box("txtHospBill", QStringLiteral("Hospital Bill :"));
  txtTotalCDF = box("txtTotalCDF", QStringLiteral("Total CDF :"));
  txtPaidCDF = box("txtPaidCDF", QStringLiteral("Utilized CDF :"));
  txtCDFBalance = box("txtCDFBalance", QStringLiteral("CDF Balance :"));
  txtNetHospBill = box("txtNetHospBill", QStringLiteral("Net Hospital Bill After CDF :"));
  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  setDefaultButton(cmdClose);
  setCancelButton(cmdClose);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblHeading);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  // Close hides instead of unloading, so it agrees with Form_Unload and keeps the amounts.
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { hide(); });
}

void frmCdfViewing::setDetails(const CDFDetails& details) {
  details_ = details;
}

// Closed, the window stays loaded with its amounts for the next showing.
void frmCdfViewing::Form_Unload(bool& cancel) {
  // A hidden window is let go, so a real unload can still happen.
  if (!isVisible()) return;
  cancel = true;
  hide();
}

// The boxes show what the last computation kept; nothing is read.
void frmCdfViewing::Form_Activate() {
  txtHospBill->setText(FormatFundAmount(details_.hospBill));
  txtTotalCDF->setText(FormatFundAmount(details_.totalCDF));
  txtPaidCDF->setText(FormatFundAmount(details_.paidCDF));
  txtCDFBalance->setText(FormatFundAmount(details_.cdfBalance));
  txtNetHospBill->setText(FormatFundAmount(details_.netHospBill));
  cmdClose->setFocus();
}

bool frmCdfViewing::Load(const QString& idNum, const QString& hospNum) {
  // The details are read before the form is touched, so a read that throws leaves the form's kept
  // amounts unchanged.
  const CDFDetails details = ReadCDFDetails(idNum, hospNum);
  ui::Forms::get<frmCdfViewing>().setDetails(details);
  return details.offered();
}
