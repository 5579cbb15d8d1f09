/*
 * Lays out the chart's request status tab. It holds three request grids, the clinical assessments
 * grid with a hidden empty-list message, and the station reports grid. A bar below has a refresh
 * button and two pending-request tool buttons. The only behaviour wired here is on the reports
 * grid, where Enter opens the current row's report through mshflexReports_DblClick.
 */
#include "chart/RequestStatusPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "chart/StationReportList.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Guard.h"

namespace {

// A negative element makes a single named grid; zero or more makes that element of a named control
// array.
ui::FlexGrid* grid(QWidget* parent, const QString& name, int element = -1) {
  return element < 0 ? ui::make<ui::FlexGrid>(parent, name) : ui::makeElement<ui::FlexGrid>(parent, name, element);
}

}  // namespace

RequestStatusPage::RequestStatusPage(frmFinal& chart, QWidget* parent) : QWidget(parent) {
  QWidget* const page = this;
  auto* layout = new QGridLayout(page);
  const char* const captions[] = {"Cancelled Requests", "Pending Requests", "Processed Requests"};
  // Each grid goes right under its caption. Example: grid 1 (pending) has its caption at row 0,
  // column 0 and its grid at row 1; grid 2 (processed) takes rows 2 and 3 of column 0.
  const int places[][2] = {{0, 1}, {0, 0}, {2, 0}};  // grid i: row, column of its caption
  for (int i = 0; i < 3; ++i) {
    mshflexProcessed[i] = grid(page, QStringLiteral("mshflexProcessed"), i);
    mshflexProcessed[i]->setRows(2);
    layout->addWidget(new QLabel(QString::fromLatin1(captions[i])), places[i][0], places[i][1]);
    layout->addWidget(mshflexProcessed[i], places[i][0] + 1, places[i][1]);
  }
  MSHFlexList = grid(page, QStringLiteral("MSHFlexList"));
  MSHFlexList->setRows(2);
  txtMessage = ui::make<QLineEdit>(page, QStringLiteral("txtMessage"));
  txtMessage->setReadOnly(true);
  txtMessage->setText(QStringLiteral("No Assessment Entered"));
  txtMessage->hide();
  auto* assessments = new QVBoxLayout;
  assessments->addWidget(new QLabel(QStringLiteral("Clinical Assessments")));
  assessments->addWidget(txtMessage);
  assessments->addWidget(MSHFlexList, 1);
  // Takes rows 2 and 3 of column 1, beside the processed grid and under the cancelled one.
  layout->addLayout(assessments, 2, 1, 2, 1);

  mshflexReports = grid(page, QStringLiteral("mshflexReports"));
  mshflexReports->setRows(2);
  // Alt+P reaches the list and Enter opens the report of its row, as a
  // double click does.
  auto* reports = new QVBoxLayout;
  auto* reportsLabel = new QLabel(QStringLiteral("Station Re&ports"));
  reportsLabel->setBuddy(mshflexReports);
  reports->addWidget(reportsLabel);
  reports->addWidget(mshflexReports, 1);
  // The reports column spans rows 0 to 3, the full height of both request rows.
  layout->addLayout(reports, 0, 2, 4, 1);
  ui::connectGuarded(mshflexReports, &ui::FlexGrid::KeyDown, this, [&chart](int& keyCode, Qt::KeyboardModifiers) {
    // Every other key passes through untouched; for Return or Enter the key code is cleared before
    // the report opens.
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter) return;
    keyCode = 0;
    mshflexReports_DblClick(chart);
  });

  cmdView[0] = ui::makeElement<QPushButton>(page, QStringLiteral("cmdView"), 0, QStringLiteral("Refresh"));
  const char* const pendingTips[] = {"View All Pending Request in current Station",
                                     "View All Pending Request in All Station"};
  const char* const pendingLabels[] = {"Pending Requests Current Station", "Pending Requests All Station"};
  auto* bar = new QHBoxLayout;
  bar->addWidget(cmdView[0]);
  for (int i = 0; i < 2; ++i) {
    imgPendingRequest[i] = ui::makeElement<QToolButton>(page, QStringLiteral("imgPendingRequest"), i);
    imgPendingRequest[i]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    imgPendingRequest[i]->setAutoRaise(true);
    imgPendingRequest[i]->setToolTip(QString::fromLatin1(pendingTips[i]));
    auto* label = new QLabel(QString::fromLatin1(pendingLabels[i]));
    label->setBuddy(imgPendingRequest[i]);
    bar->addSpacing(12);
    bar->addWidget(imgPendingRequest[i]);
    bar->addWidget(label);
  }
  bar->addStretch();
  // The bar takes row 4 across all three columns, under everything else.
  layout->addLayout(bar, 4, 0, 1, 3);
  // Rows 1 and 3 hold the grids, so they take the spare height; the columns share the width 3:2:1.
  layout->setRowStretch(1, 1);
  layout->setRowStretch(3, 1);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  layout->setColumnStretch(2, 1);
}
