#include "assessments/frmCdfViewing.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "assessments/modCDF.h"
#include "core/Format.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"

frmCdfViewing::frmCdfViewing(QWidget* parent)
    : PlaceholderForm(QStringLiteral("frmCdfViewing"), QStringLiteral("CDF"),
                      QStringLiteral("The fund set against the hospital bill"), parent) {
  lstFund = ui::make<QListWidget>(this, QStringLiteral("lstFund"));
  addField(QStringLiteral("CDF Details"), lstFund);
  txtTotalCDF = addBox("txtTotalCDF", QStringLiteral("Total CDF :"));
  txtTotalCDF->setAlignment(Qt::AlignRight);
  // Closed, the window keeps its amounts for the next click of "CDF": they
  // are filled as the charge window loads, not as this one opens.
  QObject::disconnect(cmdClose, &QPushButton::clicked, this, nullptr);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { hide(); });
}

void frmCdfViewing::ShowFund(const QList<double>& amounts) {
  lstFund->clear();
  double total = 0;
  for (const double amount : amounts) {
    auto* item = new QListWidgetItem(FormatMoney(amount), lstFund);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total += amount;
  }
  txtTotalCDF->setText(FormatMoney(total));
}

bool frmCdfViewing::Load(const QString&, const QString& hospNum) {
  const QList<double> amounts = GetFundAmounts(hospNum);
  ui::Forms::get<frmCdfViewing>().ShowFund(amounts);
  double total = 0;
  for (const double amount : amounts) total += amount;
  return !amounts.isEmpty() && total != 0;
}
