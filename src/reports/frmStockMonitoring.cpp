/*
 * Lets the nurse choose medicines or supplies, then opens StockMonitoring.RPT with "FM" or "FF" as
 * its only value. The report is shown through ShowReport's medication-sheet path. Pressing View
 * with neither choice checked only warns and keeps the window open. Otherwise View, like Close,
 * unloads the window.
 */
#include "reports/frmStockMonitoring.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

frmStockMonitoring::frmStockMonitoring(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmStockMonitoring"));
  setCaption(QStringLiteral("Stock Monitoring"));
  lblRevenue = ui::make<QLabel>(this, QStringLiteral("lblRevenue"), QStringLiteral("Revenue Selection"));
  optLocations[0] =
      ui::makeElement<QRadioButton>(this, QStringLiteral("optLocations"), 0, QStringLiteral("TAVO Medicines"));
  optLocations[1] =
      ui::makeElement<QRadioButton>(this, QStringLiteral("optLocations"), 1, QStringLiteral("TAVO Supplies"));
  // The group makes the two choices exclusive. Neither is checked at first, so the nurse must pick
  // one.
  auto* group = new QButtonGroup(this);
  for (QRadioButton* o : optLocations) group->addButton(o);
  cmdBtn[kView] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdBtn"), kView, QStringLiteral("View"));
  cmdBtn[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdBtn"), kClose, QStringLiteral("Close"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdBtn[kView]);
  buttons->addWidget(cmdBtn[kClose]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblRevenue);
  layout->addWidget(optLocations[0]);
  layout->addWidget(optLocations[1]);
  layout->addLayout(buttons);
  cmdBtn[kView]->setDefault(true);
  setCancelButton(cmdBtn[kClose]);
  // The window is at least 280x150, grown to the layout's hint and to the caption's title-bar
  // width.
  setFixedSize(QSize(280, 150).expandedTo(sizeHint()).expandedTo(QSize(ui::titleBarWidth(*this), 0)));

  setTabOrder(optLocations[0], optLocations[1]);
  setTabOrder(optLocations[1], cmdBtn[kView]);
  setTabOrder(cmdBtn[kView], cmdBtn[kClose]);

  for (int i = 0; i < int(cmdBtn.size()); ++i)
    ui::connectGuarded(cmdBtn[i], &QPushButton::clicked, this, [this, i] { cmdBtn_Click(i); });
}

void frmStockMonitoring::cmdBtn_Click(int index) {
  if (index == kView) {
    QString revenue;
    if (optLocations[0]->isChecked()) revenue = QStringLiteral("FM");
    // The exclusive group allows at most one checked button, so at most one of these two
    // assignments takes effect.
    if (optLocations[1]->isChecked()) revenue = QStringLiteral("FF");
    if (revenue.isEmpty()) {
      ui::MessageBox::information(QStringLiteral("Please select revenue to view stock monitoring."));
      return;
    }
    OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\StockMonitoring.RPT"), {revenue});
    // No group tree and no direct print; the last true sends it to the medication-sheet viewer.
    ShowReport(false, QStringLiteral("Stocks Monitoring"), false, true);
  }
  // Reached for Close and after a viewed report. A missing choice returns above and keeps the
  // window open.
  Unload();
}
