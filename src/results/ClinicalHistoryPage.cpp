/*
 * Builds the clinical-history tab's widgets into ResultPages' fields. Caption and value labels sit
 * on the left, the confinement grid with View, Refresh and Print on the right, and a read-only
 * summary box underneath. The labels share the object name "lblClinHEad" and are told apart by the
 * index passed to ui::makeElement, which is also their slot in lblClinHEad. ClinicalHistory.cpp
 * fills the value labels by those same indexes.
 */
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "results/ResultPages.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"

namespace {

// Captions of the personal-information panel, each with the index of the
// value label beside it; the title (0) has none.
struct PanelLine {
  int caption;
  const char* text;
  int value;
};
// Value indexes skip 10, which belongs to the "Clinical Summary" label further down.
const PanelLine kPanel[] = {{1, "ADDRESS :", 9},   {2, "BIRTH PLACE :", 12},  {3, "NATIONALITY :", 13},
                            {4, "RELIGION :", 14}, {5, "CIVIL STATUS :", 15}, {6, "SPOUSE :", 16},
                            {7, "FATHER :", 17},   {8, "MOTHER :", 18}};

}  // namespace

// Chart tab 6: the patient's personal information beside the list of the
// patient's confinements, and under them the clinical summary of the one
// chosen. Their handlers are connected when the chart loads
// (ChartHooks::ClinicalHistoryLoaded).
QWidget* ResultPages::BuildClinicalHistoryPage() {
  auto* page = new QWidget;
  lblClinHEad[0] =
      ui::makeElement<QLabel>(page, QStringLiteral("lblClinHEad"), 0, QStringLiteral("PERSONAL INFORMATION"));
  QFont title = lblClinHEad[0]->font();
  title.setBold(true);
  lblClinHEad[0]->setFont(title);
  auto* panel = new QGridLayout;
  panel->setVerticalSpacing(2);
  panel->addWidget(lblClinHEad[0], 0, 0, 1, 2);
  // Row 0 holds the bold title across both columns, so captions start at row 1.
  int row = 1;
  for (const PanelLine& line : kPanel) {
    lblClinHEad[line.caption] =
        ui::makeElement<QLabel>(page, QStringLiteral("lblClinHEad"), line.caption, QString::fromLatin1(line.text));
    auto* value = ui::makeElement<QLabel>(page, QStringLiteral("lblClinHEad"), line.value);
    // A sunken panel with mouse-selectable text lets the nurse copy a value but not edit it.
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setMinimumWidth(260);
    lblClinHEad[line.value] = value;
    panel->addWidget(lblClinHEad[line.caption], row, 0);
    panel->addWidget(value, row, 1);
    ++row;
  }
  // The empty row after the last line takes the spare height, which keeps the lines packed at the
  // top.
  panel->setRowStretch(row, 1);

  mshflexClin = ui::make<ui::FlexGrid>(page, QStringLiteral("mshflexClin"));
  // The grid starts with two rows, as resetList leaves it: the header and one empty line.
  mshflexClin->setRows(2);
  cmdClinical[0] = ui::makeElement<QPushButton>(page, QStringLiteral("cmdClinical"), 0, QStringLiteral("&View"));
  cmdClinicalOption[0] =
      ui::makeElement<QPushButton>(page, QStringLiteral("cmdClinicalOption"), 0, QStringLiteral("Refresh"));
  cmdClinicalOption[1] =
      ui::makeElement<QPushButton>(page, QStringLiteral("cmdClinicalOption"), 1, QStringLiteral("Print"));
  cmdClinicalOption[1]->setEnabled(false);  // until a confinement is clicked
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdClinical[0]);
  buttons->addWidget(cmdClinicalOption[0]);
  buttons->addWidget(cmdClinicalOption[1]);
  auto* confinements = new QVBoxLayout;
  confinements->addWidget(mshflexClin, 1);
  confinements->addLayout(buttons);

  auto* top = new QHBoxLayout;
  top->addLayout(panel);
  // Stretch 1 gives the list all the extra width, while the panel keeps its own.
  top->addLayout(confinements, 1);

  lblClinHEad[10] =
      ui::makeElement<QLabel>(page, QStringLiteral("lblClinHEad"), 10, QStringLiteral("Clinical Summary"));
  rtbClinical = ui::make<QTextEdit>(page, QStringLiteral("rtbClinical"));
  rtbClinical->setReadOnly(true);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(top);
  layout->addWidget(lblClinHEad[10]);
  // The summary box takes the spare height under the top row.
  layout->addWidget(rtbClinical, 1);
  return page;
}
