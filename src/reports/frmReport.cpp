#include "reports/frmReport.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "ui/Controls.h"
#include "ui/MessageBox.h"

frmReport::frmReport(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmReport"));
  setCaption(QStringLiteral("ENTER Report Date"));
  fraFrom = ui::make<QGroupBox>(this, QStringLiteral("fraFrom"));
  lblFrom = ui::make<QLabel>(fraFrom, QStringLiteral("lblFrom"), QStringLiteral("FROM"));
  lblTo = ui::make<QLabel>(fraFrom, QStringLiteral("lblTo"), QStringLiteral("TO"));
  dtpFrom = ui::make<QDateEdit>(fraFrom, QStringLiteral("dtpFrom"));
  dtpTo = ui::make<QDateEdit>(fraFrom, QStringLiteral("dtpTo"));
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
  setFixedSize(320, 170);

  for (int i = 0; i < int(cmdOption.size()); ++i)
    connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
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
}

void frmReport::cmdOption_Click(int index) {
  try {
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
  } catch (const std::exception& e) {
    ShowError(e);
  }
}
