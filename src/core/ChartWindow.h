#pragma once

#include <QString>
#include <functional>

// The patient's chart as the earlier subsystems see it. The chart belongs
// to a later subsystem, so the patient list and the patient records never
// include it: the chart hands over how to find and open it at start-up
// (app/LaterWindows.cpp).
class ChartWindow {
 public:
  // The chart's main tabs the patient list opens it on.
  enum Tab { kOrders = 0, kResults = 2, kClinicalHistory = 6 };

  virtual ~ChartWindow() = default;

  virtual QString AdmissionNumber() const = 0;
  virtual QString HospitalNumber() const = 0;
  virtual QString Diet() const = 0;
  virtual void SetDiet(const QString& dietName) = 0;
  // The admitting diagnosis (header and profile page) and chief complaint.
  virtual void SetHistory(const QString& admittingDiagnosis, const QString& chiefComplaint) = 0;
  // The window title before and after the patient banner is added.
  virtual QString ChartCaption() const = 0;
  virtual void SetChartCaption(const QString& caption) = 0;
};

using ChartFinder = std::function<ChartWindow*()>;
using ChartOpener = std::function<void(const QString& hospNum, const QString& idNum, int tab)>;
void setChartWindow(ChartFinder find, ChartOpener open);

// The chart when it is loaded, else null.
ChartWindow* LoadedChart();
// Loads the chart if needed, writes the patient's numbers, picks the tab
// and shows it; does nothing when no chart was handed over.
void OpenChart(const QString& hospNum, const QString& idNum, int tab);
