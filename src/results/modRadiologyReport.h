#pragma once

#include <QString>

// The one radiology result report ("RadioResult.Rpt"): the chart's View
// buttons show a result in a viewer, the verified-results window prints it
// and marks it printed.

enum class RadiologyKind { Xray = 1, CT = 2, Ultrasound = 3 };  // the station procedures' type codes

enum class RadiologyPrintMode { Chart, VerifiedResults };

// What the caller supplies: the chart from the grid's row and its header
// boxes, the verified-results window from its list's row (trimmed there).
struct RadiologyReportValues {
  QString resultNumber;
  QString exam;
  QString transactionDate;
  QString resultDoctor;
  QString patientName;
  QString hospitalNumber;
  QString attendingDoctor;
  QString civilStatus;
  QString age;
  QString sex;
  QString admissionNumber;
  QString room;
  QString patientAddress;
};

// Stages the result and shows (chart) or prints and marks it (verified
// results). Reports its own failures with ShowError and returns false then;
// true when it ran to the end, with or without a result row to print.
bool PrintRadiologyResult(RadiologyKind kind, RadiologyPrintMode mode, const RadiologyReportValues& values);
