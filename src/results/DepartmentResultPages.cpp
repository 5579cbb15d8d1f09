#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "chart/frmFinal.h"
#include "results/ResultPageParts.h"
#include "results/ResultPages.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"

// The rehabilitation medicine, nuclear, pulmonary and neurology sub-tabs:
// one list of examinations each and, beside it, what a chosen row shows.
// The results subsystem lays the lists out as it loads them and handles
// the rows and buttons.

namespace {

// The name of the pulmonary sub-tab's layout that is rearranged when the
// station prints pulmonary results.
const char* const kPulmonaryBody = "pulmonaryBody";

// A read-only box for a result's text; Tab moves on instead of typing.
QTextEdit* readingBox(QWidget* parent, const QString& name, int index = -1) {
  auto* box = index < 0 ? ui::make<QTextEdit>(parent, name) : ui::makeElement<QTextEdit>(parent, name, index);
  box->setReadOnly(true);
  box->setTabChangesFocus(true);
  box->setAcceptRichText(false);
  return box;
}

QLabel* heading(QWidget* parent, const char* name, const char* text) {
  return ui::make<QLabel>(parent, QString::fromLatin1(name), QString::fromLatin1(text));
}

// The caption and value labels of the nuclear and pulmonary details, two
// lines of caption and value pairs.
struct Field {
  int caption;
  int value;
  const char* text;
};

QGridLayout* detailPanel(QWidget* page, std::array<QLabel*, 10>& labels, const QString& array,
                         std::initializer_list<Field> fields) {
  auto* detail = new QGridLayout;
  detail->setHorizontalSpacing(8);
  int i = 0;
  for (const Field& f : fields) {
    labels[f.caption] = ui::makeElement<QLabel>(page, array, f.caption, QString::fromLatin1(f.text));
    labels[f.value] = resultValueBox(page, array, f.value);
    const int line = i / 3;
    const int column = (i % 3) * 2;
    detail->addWidget(labels[f.caption], line, column);
    detail->addWidget(labels[f.value], line, column + 1);
    ++i;
  }
  detail->setColumnStretch(1, 1);
  detail->setColumnStretch(3, 2);
  detail->setColumnStretch(5, 1);
  return detail;
}

// Buttons under a list, at its right.
QHBoxLayout* buttonBar(std::initializer_list<QPushButton*> buttons) {
  auto* bar = new QHBoxLayout;
  bar->addStretch();
  for (QPushButton* b : buttons) bar->addWidget(b);
  return bar;
}

}  // namespace

QWidget* ResultPages::BuildDepartmentResultPage(int tab) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  if (tab == frmFinal::kPT) {
    // The list across the top; the chosen row's three texts below it.
    mshflexPT = resultList(page, QStringLiteral("mshflexPT"));
    layout->addWidget(heading(page, "lblPTList", "List of Examinations"));
    layout->addWidget(mshflexPT, 3);
    auto* boxes = new QHBoxLayout;
    const char* const captions[] = {"Result", "Initial Evaluation", "Endorsement"};
    QWidget* previous = mshflexPT;
    for (int i = 0; i < 3; ++i) {
      fraPT[i] = ui::makeElement<QGroupBox>(page, QStringLiteral("fraPT"), i, QString::fromLatin1(captions[i]));
      txtPT[i] = readingBox(fraPT[i], QStringLiteral("txtPT"), i);
      (new QVBoxLayout(fraPT[i]))->addWidget(txtPT[i]);
      boxes->addWidget(fraPT[i]);
      QWidget::setTabOrder(previous, txtPT[i]);
      previous = txtPT[i];
    }
    layout->addLayout(boxes, 2);
    return page;
  }

  if (tab == frmFinal::kNeuro) {
    mshflexNeuro = resultList(page, QStringLiteral("mshflexNeuro"));
    cmdNeuro[1] = ui::makeElement<QPushButton>(page, QStringLiteral("cmdNeuro"), 1, QStringLiteral("View"));
    cmdNeuro[1]->setEnabled(false);
    cmdNeuro[0] = ui::makeElement<QPushButton>(page, QStringLiteral("cmdNeuro"), 0, QStringLiteral("Refresh"));
    layout->addWidget(heading(page, "lblNeuroList", "List of Examinations"));
    layout->addWidget(mshflexNeuro, 1);
    layout->addLayout(buttonBar({cmdNeuro[1], cmdNeuro[0]}));
    QWidget::setTabOrder(mshflexNeuro, cmdNeuro[1]);
    QWidget::setTabOrder(cmdNeuro[1], cmdNeuro[0]);
    return page;
  }

  if (tab == frmFinal::kNuclear) {
    // The details across the top; the interpretation on the left, the list
    // on the right with Refresh under it.
    layout->addLayout(detailPanel(page, lblNuclearInfo, QStringLiteral("lblNuclearInfo"),
                                  {{0, 5, "Trans. No."},
                                   {2, 6, "Trans. Date"},
                                   {4, 7, "Result Date"},
                                   {1, 8, "Exam Name"},
                                   {3, 9, "Attending Dr."}}));
    fraInterpretation = ui::make<QGroupBox>(page, QStringLiteral("fraInterpretation"));
    txtNucInterp = readingBox(fraInterpretation, QStringLiteral("txtNucInterp"));
    (new QVBoxLayout(fraInterpretation))->addWidget(txtNucInterp);
    mshflexNuclear = resultList(page, QStringLiteral("mshflexNuclear"));
    cmdNuclear[0] = ui::makeElement<QPushButton>(page, QStringLiteral("cmdNuclear"), 0, QStringLiteral("Refresh"));
    auto* body = new QGridLayout;
    body->addWidget(heading(page, "lblNuclearInterpretation", "Interpretation"), 0, 0);
    body->addWidget(heading(page, "lblNuclearList", "List of Examinations"), 0, 1);
    body->addWidget(fraInterpretation, 1, 0);
    body->addWidget(mshflexNuclear, 1, 1);
    body->addLayout(buttonBar({cmdNuclear[0]}), 2, 1);
    body->setColumnStretch(0, 5);
    body->setColumnStretch(1, 6);
    body->setRowStretch(1, 1);
    layout->addSpacing(4);
    layout->addLayout(body, 1);
    QWidget::setTabOrder(mshflexNuclear, cmdNuclear[0]);
    QWidget::setTabOrder(cmdNuclear[0], txtNucInterp);
    return page;
  }

  // Pulmonary: laid out as the nuclear sub-tab, with View beside Refresh;
  // the value labels stand outside the interpretation's frame, so they stay
  // when the chart hides it.
  layout->addLayout(detailPanel(
      page, lblPulmoInfo, QStringLiteral("lblPulmoInfo"),
      {{0, 5, "Trans. No."}, {1, 6, "Trans. Date"}, {2, 7, "Result Date"}, {3, 8, "Exam Name"}, {4, 9, "Doctor"}}));
  lblHead[10] = ui::makeElement<QLabel>(page, QStringLiteral("lblHead"), 10, QStringLiteral("List of Examinations"));
  lblHead[11] = ui::makeElement<QLabel>(page, QStringLiteral("lblHead"), 11, QStringLiteral("Interpretation"));
  fraPulmo = ui::make<QGroupBox>(page, QStringLiteral("fraPulmo"));
  txtPulmoInterpretation = readingBox(fraPulmo, QStringLiteral("txtPulmoInterpretation"));
  (new QVBoxLayout(fraPulmo))->addWidget(txtPulmoInterpretation);
  mshflexPulmo = resultList(page, QStringLiteral("mshflexPulmo"));
  cmdPulmo[kView] = ui::makeElement<QPushButton>(page, QStringLiteral("cmdPulmo"), kView, QStringLiteral("View"));
  cmdPulmo[kView]->hide();
  cmdPulmo[kRefresh] =
      ui::makeElement<QPushButton>(page, QStringLiteral("cmdPulmo"), kRefresh, QStringLiteral("Refresh"));
  auto* body = new QGridLayout;
  body->setObjectName(QLatin1String(kPulmonaryBody));
  body->addWidget(lblHead[11], 0, 0);
  body->addWidget(lblHead[10], 0, 1);
  body->addWidget(fraPulmo, 1, 0);
  body->addWidget(mshflexPulmo, 1, 1);
  body->addLayout(buttonBar({cmdPulmo[kView], cmdPulmo[kRefresh]}), 2, 0, 1, 2);
  body->setColumnStretch(0, 5);
  body->setColumnStretch(1, 6);
  body->setRowStretch(1, 1);
  layout->addSpacing(4);
  layout->addLayout(body, 1);
  QWidget::setTabOrder(mshflexPulmo, cmdPulmo[kView]);
  QWidget::setTabOrder(cmdPulmo[kView], cmdPulmo[kRefresh]);
  QWidget::setTabOrder(cmdPulmo[kRefresh], txtPulmoInterpretation);
  return page;
}

// The heading and the list take the interpretation's place, the list as
// wide as the sub-tab less its margins. Run at every activation: moving
// them again changes nothing.
void ResultPages::WidenPulmonaryList() {
  auto* body = mshflexPulmo->parentWidget()->findChild<QGridLayout*>(QLatin1String(kPulmonaryBody));
  if (!body) return;
  body->removeWidget(lblHead[10]);
  body->removeWidget(mshflexPulmo);
  body->addWidget(lblHead[10], 0, 0, 1, 2);
  body->addWidget(mshflexPulmo, 1, 0, 1, 2);
}
