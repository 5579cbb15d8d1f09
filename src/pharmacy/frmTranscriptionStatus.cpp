/*
 * Lists the open chart patient's transcription notes with their status and revokes one on request.
 * Form_Load and every revoke rebuild the grid through LoadList from GetTranscriptionStatus. A
 * double-click on the grid and the Revoke button both run Revoke. Revoke refuses rows that are
 * already revoked or whose status starts with "OR", asks for confirmation, revokes, then reloads.
 */
#include "pharmacy/frmTranscriptionStatus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "chart/frmFinal.h"
#include "pharmacy/modPharmacyQueries.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

frmTranscriptionStatus::frmTranscriptionStatus(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmTranscriptionStatus"));
  setCaption(QStringLiteral("Transcription Status"));
  lblHint =
      ui::make<QLabel>(this, QStringLiteral("lblHint"), QStringLiteral("Double click the request to cancel/revoke."));
  MSHFlexAssess = ui::make<ui::FlexGrid>(this, QStringLiteral("MSHFlexAssess"));
  cmdOption[kRevoke] =
      ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kRevoke, QStringLiteral("&Revoke"));
  cmdOption[kClose] = ui::makeElement<QPushButton>(this, QStringLiteral("cmdOption"), kClose, QStringLiteral("&Close"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOption[kRevoke]);
  buttons->addWidget(cmdOption[kClose]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblHint);
  layout->addWidget(MSHFlexAssess);
  layout->addLayout(buttons);
  setCancelButton(cmdOption[kClose]);

  ui::connectGuarded(MSHFlexAssess, &ui::FlexGrid::DblClick, this, &frmTranscriptionStatus::Revoke);
  ui::connectGuarded(cmdOption[kRevoke], &QPushButton::clicked, this, &frmTranscriptionStatus::Revoke);
  ui::connectGuarded(cmdOption[kClose], &QPushButton::clicked, this, [this] { Unload(); });
}

void frmTranscriptionStatus::Form_Load() {
  LoadList();
}

frmFinal& frmTranscriptionStatus::chart() const {
  frmFinal* chart = ui::Forms::find<frmFinal>();
  if (!chart) throw std::runtime_error("The patient's chart is not open.");
  return *chart;
}

void frmTranscriptionStatus::LoadList() {
  // The grid is cleared and rebuilt on every load, so a reload after a revoke shows only what the
  // query now returns.
  MSHFlexAssess->Clear();
  MSHFlexAssess->setCols(8);
  MSHFlexAssess->setRows(2);
  MSHFlexAssess->setFormatString(
      QStringLiteral(" |<TRANSNUM|^PATIENT NAME |<CODE|<DESCRIPTION|<ASSESS #|<AMOUNT|<STATUS"));
  const db::Recordset rs = GetTranscriptionStatus(chart().AdmissionNumber());
  // Row 0 holds the headers. With no records, the grid keeps only that row.
  MSHFlexAssess->setRows(rs.RecordCount() + 1);
  // Field f goes to column f + 1, and the f < kStatus bound stops at column kStatus, so surplus
  // fields are dropped.
  for (int r = 0; r < rs.RecordCount(); ++r)
    for (int f = 0; f < rs.FieldCount() && f < kStatus; ++f)
      MSHFlexAssess->setTextMatrix(r + 1, f + 1, rs.at(r, f).toString());
  // Widths of 1 all but hide the unnumbered first column and the AMOUNT column.
  const int widths[] = {1, 1000, 3500, 600, 2650, 1000, 1, 2000};
  for (int c = 0; c < 8; ++c) MSHFlexAssess->setColWidth(c, widths[c]);
  MSHFlexAssess->fitColumns();
  ui::fitGridToColumns(*MSHFlexAssess);
  // "any" means at least one data row. Without one, both the grid and the Revoke button are
  // disabled.
  const bool any = MSHFlexAssess->Rows() >= 2;
  MSHFlexAssess->setEnabled(any);
  cmdOption[kRevoke]->setEnabled(any);
  // The first note is made current so Revoke has a row to act on.
  if (any) MSHFlexAssess->setCurrentCell(1, kTransNum);
}

void frmTranscriptionStatus::Revoke() {
  const int row = MSHFlexAssess->Row();
  // The header row and rows past the end are ignored.
  if (row < 1 || row >= MSHFlexAssess->Rows()) return;
  // Status is trimmed, so padded values still match the checks below.
  const QString status = MSHFlexAssess->TextMatrix(row, kStatus).trimmed();
  const auto refuse = [](const QString& text) {
    ui::MessageBox::show(text, ui::Buttons::OKOnly, ui::Icon::Exclamation, QStringLiteral("Notification"));
  };
  if (status == QLatin1String("REVOKED")) {
    refuse(QStringLiteral("Can't Revoke this Transcription! It is already been REVOKED."));
    return;
  }
  // Any status beginning "OR" is refused as already processed by the pharmacy.
  if (status.startsWith(QLatin1String("OR"))) {
    refuse(QStringLiteral("Can't Revoke this Transcription! It is already been PROCESSED BY the PHARMACY."));
    return;
  }
  if (ui::MessageBox::question(QStringLiteral("Are you sure to revoke this transcription?"), ui::Buttons::YesNo,
                               QStringLiteral("Confirmation")) != ui::Answer::Yes)
    return;
  // The note is identified by admission number, item code and assessment number from the current
  // row.
  RevokeTranscriptionNotes(chart().AdmissionNumber(), MSHFlexAssess->TextMatrix(row, kCode),
                           MSHFlexAssess->TextMatrix(row, kAssessNum));
  // The reload shows the note's new status.
  LoadList();
}
