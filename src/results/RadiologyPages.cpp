/*
 * Builds the X-ray, ultrasound and CT sub-tabs of the results tab and lays out their result lists.
 * kPanels maps each tab to its slots in the one lblXrayInfo array that all three share.
 * BuildRadiologyPage writes every control it makes into the ResultPages members picked by the tab,
 * so the loaders and click handlers find them at the same index. LayOutRadiologyGrid runs here
 * when a page is built and again on each load, to reset the list.
 */
#include "results/RadiologyPages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "results/ResultPageParts.h"
#include "results/ResultPages.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"

namespace {

// Slots in lblXrayInfo, six value boxes then six captions, in RadiologyPanel's field order. X-ray
// uses 6 to 11 for values and 0 to 5 for captions, ultrasound 17 down to 12 and 23 down to 18, and
// CT 29 down to 24 and 35 down to 30. So the three tabs fill all 36 slots and no slot is used
// twice.
const RadiologyPanel kPanels[] = {{6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5},             // X-ray
                                  {17, 16, 15, 14, 13, 12, 23, 22, 21, 20, 19, 18},   // ultrasound
                                  {29, 28, 27, 26, 25, 24, 35, 34, 33, 32, 31, 30}};  // CT

// Widths of columns 1 to 8, added to the width of column 0.
constexpr int kColumnAddends[] = {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500};

}  // namespace

// tab indexes kPanels directly, so the tab constants must have the values 0, 1 and 2, in the order
// X-ray, ultrasound, CT.
const RadiologyPanel& radiologyPanel(int tab) {
  return kPanels[tab];
}

// Clear and then setRows(2) leave the heading and one blank row, which the first loaded record
// overwrites.
void LayOutRadiologyGrid(ui::FlexGrid& grid) {
  grid.Clear();
  grid.setCols(9);
  grid.setRows(2);
  grid.setFormatString(
      QStringLiteral(" |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname "
                     "|<DR. Firstname |<DR. Middlename |<Interpretation"));
  grid.setColWidth(0, 1);
  // Column 0 is set first so that ColWidth(0) reads 1. Column 1 is then 1 + 1000 = 1001, column 2
  // is 3001 and column 8 is 1501.
  for (int c = 1; c <= 8; ++c) grid.setColWidth(c, grid.ColWidth(0) + kColumnAddends[c - 1]);
}

// The detail panel across the top (two lines of captions and value boxes);
// below it the interpretation on the left and the list on the right, with
// View and Refresh under the list.
QWidget* ResultPages::BuildRadiologyPage(int tab) {
  // Object names for each tab, in the same order as kPanels.
  struct Names {
    const char* buttons;
    const char* grid;
    const char* interpretation;
    const char* frame;
    const char* doctor;
  };
  const Names names[] = {{"cmdResultX", "mshflexXray", "txtXrayInterp", "fraXray", "Radiologist"},
                         {"cmdResultU", "mshflexUltra", "txtUltraInterp", "fraUltra", "Sonologist"},
                         {"cmdCTExit", "mshflexCT", "txtCTInterp", "fraCT", "Radiologist"}};
  const Names& n = names[tab];
  // Addresses of the members for each tab. The single body below fills whichever member belongs to
  // the tab.
  ui::FlexGrid** const grids[] = {&mshflexXray, &mshflexUltra, &mshflexCT};
  QTextEdit** const boxes[] = {&txtXrayInterp, &txtUltraInterp, &txtCTInterp};
  QGroupBox** const frames[] = {&fraXray, &fraUltra, &fraCT};
  std::array<QPushButton*, 3>* const buttons[] = {&cmdResultX, &cmdResultU, &cmdCTExit};

  auto* page = new QWidget;
  const RadiologyPanel& p = kPanels[tab];
  auto* detail = new QGridLayout;
  detail->setHorizontalSpacing(8);
  const struct {
    int caption, value;
    const char* text;
  } fields[] = {{p.numberCaption, p.number, "Trans. No."},          {p.transDateCaption, p.transDate, "Trans.Date"},
                {p.resultDateCaption, p.resultDate, "Result Date"}, {p.examCaption, p.exam, "Exam Name"},
                {p.filmsCaption, p.films, "No. of Films"},          {p.doctorCaption, p.doctor, n.doctor}};
  for (int i = 0; i < int(std::size(fields)); ++i) {
    lblXrayInfo[fields[i].caption] = ui::makeElement<QLabel>(page, QStringLiteral("lblXrayInfo"), fields[i].caption,
                                                             QString::fromLatin1(fields[i].text));
    lblXrayInfo[fields[i].value] = resultValueBox(page, QStringLiteral("lblXrayInfo"), fields[i].value);
    const int line = i / 3;
    const int column = (i % 3) * 2;
    detail->addWidget(lblXrayInfo[fields[i].caption], line, column);
    detail->addWidget(lblXrayInfo[fields[i].value], line, column + 1);
  }
  // The exam and the doctor's name are the long ones.
  detail->setColumnStretch(1, 2);
  detail->setColumnStretch(3, 1);
  detail->setColumnStretch(5, 2);

  // Slots 2*tab and 2*tab+1 give X-ray 0 and 1, ultrasound 2 and 3, and CT 4 and 5.
  lblHead[2 * tab] =
      ui::makeElement<QLabel>(page, QStringLiteral("lblHead"), 2 * tab, QStringLiteral("List of Examinations"));
  lblHead[2 * tab + 1] =
      ui::makeElement<QLabel>(page, QStringLiteral("lblHead"), 2 * tab + 1, QStringLiteral("Interpretation"));

  QGroupBox*& frame = *frames[tab];
  frame = ui::make<QGroupBox>(page, QString::fromLatin1(n.frame));
  QTextEdit*& interpretation = *boxes[tab];
  interpretation = ui::make<QTextEdit>(frame, QString::fromLatin1(n.interpretation));
  interpretation->setReadOnly(true);
  interpretation->setTabChangesFocus(true);
  (new QVBoxLayout(frame))->addWidget(interpretation);

  ui::FlexGrid*& list = *grids[tab];
  list = resultList(page, QString::fromLatin1(n.grid));
  LayOutRadiologyGrid(*list);

  std::array<QPushButton*, 3>& array = *buttons[tab];
  const QString arrayName = QString::fromLatin1(n.buttons);
  // View starts disabled. rowClick enables it only once a row that holds a result is chosen.
  array[kView] = ui::makeElement<QPushButton>(page, arrayName, kView, QStringLiteral("View"));
  array[kView]->setEnabled(false);
  array[kRefresh] = ui::makeElement<QPushButton>(page, arrayName, kRefresh, QStringLiteral("Refresh"));
  auto* bar = new QHBoxLayout;
  bar->addStretch();
  bar->addWidget(array[kView]);
  bar->addWidget(array[kRefresh]);

  auto* left = new QVBoxLayout;
  left->addWidget(lblHead[2 * tab + 1]);
  left->addWidget(frame, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(lblHead[2 * tab]);
  right->addWidget(list, 1);
  right->addLayout(bar);
  auto* below = new QHBoxLayout;
  // The interpretation and the list share the width in a ratio of 6 to 5.
  below->addLayout(left, 6);
  below->addLayout(right, 5);

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(detail);
  layout->addSpacing(4);
  layout->addLayout(below, 1);
  // The keyboard goes from the list to its buttons, then to the
  // interpretation.
  QWidget::setTabOrder(list, array[kView]);
  QWidget::setTabOrder(array[kView], array[kRefresh]);
  QWidget::setTabOrder(array[kRefresh], interpretation);
  return page;
}
