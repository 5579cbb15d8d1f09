#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <vector>

#include "hospitaldb/orders/RequestArguments.h"

class frmFinal;
struct RequestingDoctor;

// The laboratory request form: the exams of one batch staged in the
// laboratory's form table for the user who prints it, then printed through
// LabRequestForm.RPT. The chart prints it right after a save, the reprint
// window prints a print group again, and a third window prints it again
// from the exams the laboratory posted for the chart's last batch. They
// stage the same rows and print the same report, but take some values from
// different places. The one helper below picks, position by position, the
// values of its caller.
enum class LabFormCaller { ChartSave, Reprint, PostedReprint };

// One laboratory request on the form.
struct LabFormExam {
  QString requestNum;
  QString examID;
  QString specimenID;
  QString sectionID;
  QString stat;           // "Y" for STAT, as stored
  QString processBy;      // the reprints' "requested by"
  QDateTime requestDate;  // when the request was made
};

// What one print of the form knows, each value from where its caller found
// it; the caller fills what it has.
struct LabFormBatch {
  LabFormCaller caller = LabFormCaller::ChartSave;
  QString userId;  // the validated user who stages and prints
  // The patient as the form prints it.
  QString hospNum;
  QString idNum;
  QString patientName;
  QString age;
  QString sex;
  QString room;
  QString accommodation;
  QString admissionAccount;  // the admission's account number
  QString patientAccount;    // the patient record's account number
  QString requestingDoctorCode;
  QString requestingDoctorName;  // belongs to requestingDoctorCode
  QString attendingDoctorCode;   // the admission's first attending doctor
  QString attendingDoctorName;   // belongs to attendingDoctorCode
  QDateTime savedAt;             // the save's one time stamp
  QString transplantID;          // "0" or "1"
  QString dialysisID;            // "0", "1" or "2"
  QString referenceNo;           // the batch's reference (the reprint: the row's charge slip)
  QString printGroup;            // stamped on the requests by the chart's form; empty: none
  std::vector<LabFormExam> exams;
};

// The staged row of exams[exam], as LABORATORY..Lab_SaveRequestForm takes
// it.
hospitaldb::LabRequestFormRow LabFormStagedRow(const LabFormBatch& batch, std::size_t exam);
// The report's values by position: eighteen, and the reprint's marker "D"
// as the nineteenth. Reads the hospital's address and phone and the words
// the staging set.
QVariantList LabFormReportValues(const LabFormBatch& batch);
// "LABORATORY REQUEST FORM", or "REPRINT LABORATORY REQUEST FORM" for
// either reprint.
QString LabFormCaption(LabFormCaller caller);

// Sets gTransplantType and gDialysisType from the identifiers; an
// identifier they have no word for leaves its word empty, never another
// patient's.
void SetLabFormWords(const QString& transplantID, const QString& dialysisID);

// In one transaction: removes the user's staged rows, stages one row per
// exam and, for the chart's form with a print group, stamps the group on
// the laboratory requests. Sets the words first. Errors reach the caller.
void StageLabForm(const LabFormBatch& batch);
// Opens the report with the batch's values and shows it: the reprint
// window's in the modal report window, the others in a modeless viewer.
// Errors reach the caller.
void PrintLabForm(const LabFormBatch& batch);

// The print group of the chart's form: admission number, user and the
// save's time ("12/12/2026 9:30:00 AM") without separators.
QString LabFormPrintGroup(const QString& idNum, const QString& userId, const QDateTime& savedAt);

// The chart's form, right after a save committed with laboratory rows:
// reads back this save's laboratory requests, stages and prints them for
// the save's user and requesting doctor. referenceNo is this save's
// laboratory batch (empty when it made none);
// when the save's requests cannot be found the nurse is told that there is
// no form to print. Staging errors reach the caller; a print error is shown.
void Save_LabRequestForm(frmFinal& chart, const QString& userId, const QString& referenceNo,
                         const RequestingDoctor& doctor);
