/*
 * Builds a frameless splash window holding a framed text label and a notice, sized once to fit
 * them. Form_Load starts a one-second timer; its first timeout stops the timer and unloads the
 * form. An exception from unloading is logged rather than shown.
 */
#include "core/frmSplash.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

#include "core/Version.h"
#include "ui/Controls.h"
#include "ui/ErrorBox.h"

frmSplash::frmSplash(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("Zedezu Qorvan - Nursery Room ") + AppVersion());
  imgSplash = ui::make<QLabel>(this, QStringLiteral("imgSplash"),
                               QStringLiteral("<b>Zedezu Qorvan</b><br>Nursery Room<br>Version ") + AppVersion());
  imgSplash->setAlignment(Qt::AlignCenter);
  QFont big = imgSplash->font();
  big.setPointSize(big.pointSize() + 8);
  imgSplash->setFont(big);
  imgSplash->setMinimumSize(420, 180);
  imgSplash->setFrameShape(QFrame::Panel);
  lblNotice =
      ui::make<QLabel>(this, QStringLiteral("lblNotice"), QStringLiteral("Loading the patient list of the station..."));
  lblNotice->setAlignment(Qt::AlignCenter);
  Timer1 = ui::make<QTimer>(this, QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(imgSplash);
  layout->addWidget(lblNotice);
  // The size is fixed at the layout's hint.
  setFixedSize(sizeHint());
  connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

void frmSplash::Form_Load() {
  Timer1->start();
}

void frmSplash::Timer1_Timer() {
  // Stopped first so the timeout cannot fire again while the form is unloading.
  Timer1->stop();
  try {
    Unload();
  } catch (const std::exception& e) {
    ui::logErrorLine(e);
  }
}
