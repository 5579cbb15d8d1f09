/*
 * Shows a read-only summary of the patient selected in the patient list. The constructor lays out
 * a bold name label above four caption and value rows, plus a Close button that is both the
 * default and the cancel button. Form_Load reads the selected row of frmSearch's grid: column 1
 * gives the hospital number, 2 the admission number, 3 the name and 4 the admission date. It takes
 * the room from the patient-search component's admission. Any missing source leaves its labels
 * blank, and all of the loading runs inside ui::guarded.
 */
#include "patients/frmInfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "components/clsPatientSearch.h"
#include "core/Globals.h"
#include "patients/frmSearch.h"
#include "patients/modPatientRecord.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"

frmInfo::frmInfo(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmInfo"));
  setCaption(QStringLiteral("Patient Information"));

  lblPatient = ui::make<QLabel>(this, QStringLiteral("lblPatient"));
  QFont bold = lblPatient->font();
  bold.setBold(true);
  // Two points larger than the window's font, so the name stands out above the rows.
  bold.setPointSize(bold.pointSize() + 2);
  lblPatient->setFont(bold);

  const QString captions[4] = {QStringLiteral("Hospital Number"), QStringLiteral("Admission Number"),
                               QStringLiteral("Admission Date "), QStringLiteral("Room Number")};
  auto* layout = new QGridLayout(this);
  layout->addWidget(lblPatient, 0, 0, 1, 2);
  for (int i = 0; i < 4; ++i) {
    lblHopital[i] = ui::makeElement<QLabel>(this, QStringLiteral("lblHopital"), i, captions[i]);
    lblInfo[i] = ui::makeElement<QLabel>(this, QStringLiteral("lblInfo"), i);
    lblInfo[i]->setFrameShape(QFrame::Panel);
    lblInfo[i]->setFrameShadow(QFrame::Sunken);
    // Values can be selected with the mouse for copying but not edited.
    lblInfo[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblHopital[i], i + 1, 0);
    layout->addWidget(lblInfo[i], i + 1, 1);
  }
  // Room for the longest value, a date and time, uncut.
  lblInfo[2]->setMinimumWidth(lblInfo[2]->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00 AM")) +
                              2 * lblInfo[2]->frameWidth() + 8);
  layout->setColumnStretch(1, 1);

  cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
  layout->addWidget(cmdClose, 5, 1, Qt::AlignRight);
  setDefaultButton(cmdClose);
  setCancelButton(cmdClose);
  ui::connectGuarded(cmdClose, &QPushButton::clicked, this, &frmInfo::Unload);
  // At least 420 pixels wide, and as tall as the layout asks for.
  resize(qMax(420, sizeHint().width()), sizeHint().height());
}

void frmInfo::Form_Load() {
  ui::guarded([&] {
    // When no patient list is open, find yields null and the load ends with every label empty.
    const frmSearch* list = ui::Forms::find<frmSearch>();
    const ui::FlexGrid* grid = list ? list->MSHFlexList : nullptr;
    // Only a data row of the list describes a patient; the header row and
    // a row past the end leave the labels empty.
    if (!grid || gSelectedRow < grid->FixedRows() || gSelectedRow >= grid->Rows() || grid->Cols() < 5) return;
    lblInfo[0]->setText(grid->TextMatrix(gSelectedRow, 1));
    lblInfo[1]->setText(grid->TextMatrix(gSelectedRow, 2));
    lblPatient->setText(grid->TextMatrix(gSelectedRow, 3));
    // The raw grid text goes through DisplayDateTime before it is shown.
    lblInfo[2]->setText(DisplayDateTime(grid->TextMatrix(gSelectedRow, 4)));
    // The room comes from the component's current admission, not from the grid row, and is skipped
    // when there is no component.
    if (gPatientSearch) lblInfo[3]->setText(gPatientSearch->Admission().Room().RoomID);
  });
}
