#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTabWidget>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "BenchSignIn.h"
#include "app/Startup.h"
#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "core/Globals.h"
#include "ui/Forms.h"

// The ward's nurse signed in to the benchmarks' hospital as the program
// signs her in, with the patient search and request browser a chart uses.
inline db::Connection& signInForTheChart() {
  db::Connection& c = signInWardNurse();
  AfterSignIn();
  gPatientSearch = std::make_unique<clsPatientSearch>();
  gPatientSearch->InitConnection(&c, QString());
  gRequestBrowser = std::make_unique<clsRequest>();
  return c;
}

// Opens the admission's chart as the patient list does and waits until it
// has loaded: its header's timer done and its tabs enabled.
inline frmFinal& openChartAndWait(const QString& hospNum, const QString& idNum) {
  frmFinal::OpenFor(hospNum, idNum, frmFinal::kOrders);
  frmFinal& chart = ui::Forms::get<frmFinal>();
  QElapsedTimer waited;
  waited.start();
  while (chart.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive() ||
         !chart.findChild<QTabWidget*>(QStringLiteral("tabSSTab1"))->isEnabled()) {
    if (waited.elapsed() > 5000) throw std::runtime_error("the chart did not load");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return chart;
}
