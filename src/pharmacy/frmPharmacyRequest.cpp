#include "pharmacy/frmPharmacyRequest.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "chart/ChartDoors.h"
#include "chart/frmFinal.h"
#include "core/Globals.h"
#include "core/modSettings.h"
#include "orders/RequestGate.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/Twips.h"

namespace {

// The buttons' designed size (twips).
constexpr int kMenuButtonWidth = 2475;
constexpr int kMenuButtonHeight = 435;

}  // namespace

frmPharmacyRequest::frmPharmacyRequest(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmPharmacyRequest"));
  setCaption(QStringLiteral("Pharmacy and Supplies"));
  lblPharmacy = ui::make<QLabel>(this, QStringLiteral("lblPharmacy"), QStringLiteral("Pharmacy Menu"));
  lblPharmacy->setAlignment(Qt::AlignCenter);
  QFont bold = lblPharmacy->font();
  bold.setBold(true);
  lblPharmacy->setFont(bold);
  // Each door answers its own Alt key.
  const char* const captions[] = {"Transcription Request Entry", "C&harge Request Entry", "&Close",
                                  "Post &Returned Medicines", "Re&print Request Forms"};
  for (int i = 0; i < int(cmdRequest.size()); ++i) {
    QPushButton* b = ui::make<QPushButton>(this, ui::arrayName("cmdRequest", i), QString::fromLatin1(captions[i]));
    b->setMinimumSize(ui::twipsToPixels(kMenuButtonWidth), ui::twipsToPixels(kMenuButtonHeight));
    b->setAutoDefault(false);
    cmdRequest[size_t(i)] = b;
    ui::connectGuarded(b, &QPushButton::clicked, this, [this, i] { cmdRequest_Click(i); });
  }
  // Nothing in the window shows or enables the transcription entry.
  cmdRequest[kTranscription]->hide();
  cmdRequest[kTranscription]->setEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblPharmacy);
  buttons_ = new QVBoxLayout;
  layout->addLayout(buttons_);
  layout->addStretch();
  setCancelButton(cmdRequest[kClose]);
  setMinimumWidth(300);  // the caption whole in the title bar
}

void frmPharmacyRequest::setSetRevenue(const QString& revenue) {
  revenue_ = revenue;
  lblPharmacy->setText(isPharmacy() ? QStringLiteral("Pharmacy Menu") : QStringLiteral("Supplies Menu"));
  cmdRequest[kPostReturned]->setText(isPharmacy() ? QStringLiteral("Post &Returned Medicines")
                                                  : QStringLiteral("Post &Returned Supplies"));
}

void frmPharmacyRequest::Form_Load() {
  // Printing on, Reprint takes the place designed for Close and Close
  // goes to the bottom; printing off, Reprint stays out of reach.
  for (QPushButton* b : {cmdRequest[kChargeRequest], cmdRequest[kPostReturned]}) buttons_->addWidget(b);
  if (gPrintPHCSRequest) {
    buttons_->addWidget(cmdRequest[kReprint]);
    buttons_->addWidget(cmdRequest[kClose]);
  } else {
    buttons_->addWidget(cmdRequest[kClose]);
    cmdRequest[kReprint]->hide();
  }
  // Tab goes down the buttons as they stand; the nurse starts on the first.
  QWidget* previous = cmdRequest[kChargeRequest];
  for (int i = 1; i < buttons_->count(); ++i) {
    QWidget* next = buttons_->itemAt(i)->widget();
    setTabOrder(previous, next);
    previous = next;
  }
  cmdRequest[kChargeRequest]->setFocus();
}

void frmPharmacyRequest::Form_Activate() {
  LoadSettings();
  cmdRequest[kPostReturned]->setEnabled(gIsAllowPostReturnMedicinesInNursery ||
                                        (revenue_ == QLatin1String("CS") && gPrintPHCSRequest));
}

frmFinal& frmPharmacyRequest::chart() const {
  frmFinal* chart = ui::Forms::find<frmFinal>();
  if (!chart) throw std::runtime_error("The patient's chart is not open.");
  return *chart;
}

void frmPharmacyRequest::cmdRequest_Click(int index) {
  switch (index) {
    case kTranscription:
      if (isPharmacy()) ShowLaterWindow(QStringLiteral("frmTranscription"));
      break;
    case kChargeRequest:
      if (isPharmacy())
        OpenPharmacyEntry();
      else
        chart().CSR();
      break;
    case kClose:
      Unload();
      break;
    case kPostReturned:
      OpenReturns();
      break;
    case kReprint:
      OpenReprint();
      break;
    default:
      break;
  }
}

// The pharmacy's door of the request gate: no right test here (the chart's
// button tested it), the ZUV exception and the supervised STAT bypass.
void frmPharmacyRequest::OpenPharmacyEntry() {
  CheckDepartmentRequest(chart(), QStringLiteral("frmPharmacyRequest.PH"),
                         [] { ShowLaterWindow(QStringLiteral("frmPHEntry")); });
}

void frmPharmacyRequest::OpenReturns() {
  QWidget& returns = LoadLaterWindow(QStringLiteral("frmReturn"));
  returns.setProperty("isCSRMode", !isPharmacy());
  returns.setProperty("PatientID", chart().AdmissionNumber());
  returns.setProperty("ReturnOrAdjustment", 1);
  ShowLaterWindow(QStringLiteral("frmReturn"));
}

void frmPharmacyRequest::OpenReprint() {
  LoadLaterWindow(QStringLiteral("frmRequestReprint"))
      .setProperty("RevenueID", isPharmacy() ? QStringLiteral("PH") : QStringLiteral("CS"));
  ShowLaterWindow(QStringLiteral("frmRequestReprint"));
}
