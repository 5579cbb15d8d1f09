#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "results/ResultPages.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"

// The laboratory sub-tab: the complete list, the tabular format in its
// place (shown one at a time), and the buttons under them. The loads fill
// the grids and handle the buttons (LaboratoryResults.cpp).
QWidget* ResultPages::BuildLaboratoryPage() {
  auto* page = new QWidget;
  mshflexLab = ui::make<ui::FlexGrid>(page, QStringLiteral("mshflexLab"));
  mshflexLab->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshflexLab->setTabKeyNavigation(false);  // Tab goes on to the buttons
  mshflexLabTabular = ui::make<ui::FlexGrid>(page, QStringLiteral("mshflexLabTabular"));
  mshflexLabTabular->setSelectionBehavior(QAbstractItemView::SelectRows);
  mshflexLabTabular->setTabKeyNavigation(false);
  mshflexLabTabular->hide();
  const char* const viewCaptions[] = {"View Result Per Exam", "View Result Per ChargeSlip"};
  for (int i = 0; i < int(cmdLabView.size()); ++i)
    cmdLabView[i] =
        ui::makeElement<QPushButton>(page, QStringLiteral("cmdLabView"), i, QString::fromLatin1(viewCaptions[i]));
  cmdTabular = ui::make<QPushButton>(page, QStringLiteral("cmdTabular"), QStringLiteral("View Tabular Format"));
  cmdTabular->setEnabled(false);
  cmdPrintTab = ui::make<QPushButton>(page, QStringLiteral("cmdPrintTab"), QStringLiteral("Print Tabular Format"));
  cmdPrintTab->setEnabled(false);
  cmdExitResultL[1] =
      ui::makeElement<QPushButton>(page, QStringLiteral("cmdExitResultL"), 1, QStringLiteral("Refresh"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdLabView[0]);
  buttons->addWidget(cmdLabView[1]);
  buttons->addWidget(cmdTabular);
  buttons->addWidget(cmdPrintTab);
  buttons->addStretch();
  buttons->addWidget(cmdExitResultL[1]);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(mshflexLab, 1);
  layout->addWidget(mshflexLabTabular, 1);
  layout->addLayout(buttons);
  return page;
}
