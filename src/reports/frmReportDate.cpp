/*
 * Asks for one report date and hands it back through gReportDateFrom and gReportDateTo. setMode
 * picks how the picker shows the date. Form_Load clears both globals and starts the picker on the
 * server's date. cmdOption_Click clears them again and, for OK only, writes the same formatted
 * full date into both before unloading, so Cancel or Esc leaves them empty.
 */
#include "reports/frmReportDate.h"

#include <QDateEdit>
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
#include "ui/WindowPlacement.h"

frmReportDate::frmReportDate(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmReportDate"));
  setCaption(QStringLiteral("Report Date"));
  Label1 = ui::make<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Report Date"));
  dtpDate = ui::make<reports::DateBox>(this, QStringLiteral("dtpDate"));
  dtpDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
  dtpDate->setCalendarPopup(true);
  cmdOption[kOK] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kOK, QStringLiteral("OK"));
  cmdOption[kCancel] =
      ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kCancel, QStringLiteral("Cancel"));

  auto* row = new QHBoxLayout;
  row->addWidget(Label1);
  row->addWidget(dtpDate);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption[kOK]);
  buttons->addWidget(cmdOption[kCancel]);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);

  // Enter is OK, Esc cancels; Tab goes date, OK, Cancel.
  setDefaultButton(cmdOption[kOK]);
  setCancelButton(cmdOption[kCancel]);
  setTabOrder(dtpDate, cmdOption[kOK]);
  setTabOrder(cmdOption[kOK], cmdOption[kCancel]);
  layout->activate();
  const QSize content = layout->totalSizeHint();
  // The width is the larger of the laid-out content and the caption's title-bar width, so the
  // caption is never cut. The height is the content's.
  setFixedSize(std::max(content.width(), ui::titleBarWidth(*this)), content.height());

  for (int i = 0; i < int(cmdOption.size()); ++i)
    ui::connectGuarded(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
}

// Only the display changes. date() still holds day, month and year, so mode 2 shows just the year
// but OK still returns the full date the picker holds.
void frmReportDate::setMode(int mode) {
  switch (mode) {
    case 1:
      dtpDate->setDisplayFormat(QStringLiteral("MM/yyyy"));
      break;
    case 2:
      dtpDate->setDisplayFormat(QStringLiteral("yyyy"));
      break;
    case 3:
      dtpDate->setDisplayFormat(QStringLiteral("yyyy-MM"));
      break;
    default:
      dtpDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
      break;
  }
}

void frmReportDate::Form_Load() {
  gReportDateFrom.clear();
  gReportDateTo.clear();
  // GetServerDateTime refreshes gServerTime, which the next line reads, so the picker starts on
  // the server's date rather than the local clock.
  GetServerDateTime();
  dtpDate->setDate(gServerTime.date());
  dtpDate->setFocus();
}

void frmReportDate::cmdOption_Click(int index) {
  gReportDateFrom.clear();
  gReportDateTo.clear();
  if (index == kOK) {
    gReportDateFrom = FormatDate(dtpDate->date());
    gReportDateTo = gReportDateFrom;
  }
  Unload();
}
