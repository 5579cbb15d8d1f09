#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "results/ResultPageParts.h"
#include "results/ResultPages.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"

// The heart-station sub-tab: the details of the row chosen across the top
// (captions and their value boxes in the frame), the list of examinations
// under them, View and Refresh under the list. The results subsystem fills
// the list and handles the buttons.
QWidget* ResultPages::BuildHeartStationPage() {
  auto* page = new QWidget;
  fraHeart = ui::make<QGroupBox>(page, QStringLiteral("fraHeart"));
  auto* detail = new QGridLayout(fraHeart);
  detail->setHorizontalSpacing(8);
  const char* const captions[] = {"Request No.", "Exam Date",        "Result Date",
                                  "Exam Name",   "Attending Doctor", "Cardiologist"};
  for (int i = 0; i < 6; ++i) {
    lblHEart[i] = ui::makeElement<QLabel>(fraHeart, QStringLiteral("lblHEart"), i, QString::fromLatin1(captions[i]));
    QLabel* value = resultValueBox(fraHeart, QStringLiteral("lblHEart"), i + 6);
    lblHEart[i + 6] = value;
    // Number, exam date and result date on the first line; the exam and
    // the two doctors, the long ones, on the second.
    const int line = i / 3;
    const int column = (i % 3) * 2;
    detail->addWidget(lblHEart[i], line, column);
    detail->addWidget(value, line, column + 1);
  }
  detail->setColumnStretch(1, 2);
  detail->setColumnStretch(3, 2);
  detail->setColumnStretch(5, 2);

  auto* heading = ui::make<QLabel>(page, QStringLiteral("lblHeartList"), QStringLiteral("List of Examinations"));
  mshflexHeart = resultList(page, QStringLiteral("mshflexHeart"));
  heading->setBuddy(mshflexHeart);

  cmdExitResultE[kView] =
      ui::makeElement<QPushButton>(page, QStringLiteral("cmdExitResultE"), kView, QStringLiteral("View"));
  cmdExitResultE[kView]->setEnabled(false);
  cmdExitResultE[1] =
      ui::makeElement<QPushButton>(page, QStringLiteral("cmdExitResultE"), 1, QStringLiteral("Refresh"));
  auto* bar = new QHBoxLayout;
  bar->addStretch();
  bar->addWidget(cmdExitResultE[kView]);
  bar->addWidget(cmdExitResultE[1]);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(fraHeart);
  layout->addSpacing(4);
  layout->addWidget(heading);
  layout->addWidget(mshflexHeart, 1);
  layout->addLayout(bar);
  // The keyboard goes from the list to View, then to Refresh.
  QWidget::setTabOrder(mshflexHeart, cmdExitResultE[kView]);
  QWidget::setTabOrder(cmdExitResultE[kView], cmdExitResultE[1]);
  return page;
}
