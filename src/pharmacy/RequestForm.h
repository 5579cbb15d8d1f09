#pragma once

#include <QString>
#include <QVariantList>

struct ChartHeader;

// The request form of the pharmacy and central supply (PHCSRequest.RPT):
// its thirteen values, the same for a first print and a reprint. The form
// prints one request transaction: the rows one save wrote (same admission,
// revenue, requesting user and request time). requestNum names it by any
// of its numbers; empty, it is the newest transaction of the admission,
// the revenue and the user given, the one a save just made.
struct RequestFormCopy {
  QString revenue;  // "PH" or "CS"
  QString userId;   // the user who re-validated this print
  QString userName;
  bool reprint = false;  // "DUPLICATE COPY", else "ORIGINAL COPY"
  QString requestNum;
};
QVariantList RequestFormValues(const ChartHeader& chart, const RequestFormCopy& copy);

// Opens the form with the values and shows it in the modal viewer, captioned
// as given; returns when the nurse closes it. An error is told in the
// form's own box (title "Warning"): what was saved stays saved.
void PrintRequestForm(const ChartHeader& chart, const RequestFormCopy& copy, const QString& caption);
