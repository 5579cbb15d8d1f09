#include "reports/frmReport.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "reports/DateBox.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

frmReport::frmReport(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmReport"));
  setCaption(QStringLiteral("ENTER Report Date"));
  fraFrom = ui::make<QGroupBox>(this, QStringLiteral("fraFrom"));
  lblFrom = ui::make<QLabel>(fraFrom, QStringLiteral("lblFrom"), QStringLiteral("FROM"));
  lblTo = ui::make<QLabel>(fraFrom, QStringLiteral("lblTo"), QStringLiteral("TO"));
  dtpFrom = ui::make<reports::DateBox>(fraFrom, QStringLiteral("dtpFrom"));
  dtpTo = ui::make<reports::DateBox>(fraFrom, QStringLiteral("dtpTo"));
  for (QDateEdit* d : {dtpFrom, dtpTo}) {
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setCalendarPopup(true);
  }
  cmdOption[kView] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kView, QStringLiteral("&View"));
  cmdOption[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kClose, QStringLiteral("&Close"));

  auto* grid = new QGridLayout(fraFrom);
  grid->addWidget(lblFrom, 0, 0);
  grid->addWidget(dtpFrom, 0, 1);
  grid->addWidget(lblTo, 1, 0);
  grid->addWidget(dtpTo, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption[kView]);
  buttons->addWidget(cmdOption[kClose]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraFrom);
  layout->addLayout(buttons);

  // Enter views, Esc closes; Tab goes From, To, View, Close.
  setDefaultButton(cmdOption[kView]);
  setCancelButton(cmdOption[kClose]);
  setTabOrder(dtpFrom, dtpTo);
  setTabOrder(dtpTo, cmdOption[kView]);
  setTabOrder(cmdOption[kView], cmdOption[kClose]);
  fitToCaption();

  for (int i = 0; i < int(cmdOption.size()); ++i)
    ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

// Every caller sets its own caption ("Enter Report Date for Drug
// Consumption Report"): the dialog widens to show it whole.
void frmReport::changeEvent(QEvent* event) {
  ui::Form::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange) fitToCaption();
}

void frmReport::fitToCaption() {
  if (!layout()) return;  // the caption set while the dialog is being made
  layout()->activate();
  const QSize content = layout()->totalSizeHint();
  setFixedSize(std::max(content.width(), ui::titleBarWidth(*this)), content.height());
}

void frmReport::Form_Load() {
  gReportDateFrom.clear();
  gReportDateTo.clear();
  // The clock is not read again here; it is read once when nothing has
  // read it yet, so that the dialog never offers the workstation's date.
  if (!gServerTime.isValid()) GetServerDateTime();
  const QDate today = gServerTime.date();
  for (QDateEdit* d : {dtpFrom, dtpTo}) {
    d->setMaximumDate(today);
    d->setDate(today);
  }
  dtpFrom->setFocus();
}

void frmReport::cmdOption_Click(int index) {
  gReportDateFrom.clear();
  gReportDateTo.clear();
  if (index == kView) {
    if (dtpFrom->date() > dtpTo->date()) {
      ui::MessageBox::information(QStringLiteral("Invalid dates."));
      return;
    }
    gReportDateFrom = FormatDate(dtpFrom->date());
    gReportDateTo = FormatDate(dtpTo->date());
  }
  Unload();
}
