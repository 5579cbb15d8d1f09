/*
 * Builds, stages and prints the laboratory request form for one batch of exams.
 * Save_LabRequestForm fills a LabFormBatch from the chart and from the requests the save just
 * wrote; StageLabForm sets the transplant and dialysis words, then writes one staged row per exam
 * in a transaction; PrintLabForm opens the report with positional values that read those words.
 * LabFormStagedRow and LabFormReportValues branch on the batch's caller to pick which account,
 * doctor, STAT flag and date each caller supplies. Staging therefore has to come before printing,
 * or the report would show the previous batch's words.
 */
#include "orders/LabRequestForm.h"

#include <QLineEdit>

#include "chart/ChartDoors.h"
#include "chart/frmFinal.h"
#include "components/clsPatientSearch.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/clsParameters.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "orders/OrderGlobals.h"
#include "orders/RequestDialogs.h"
#include "orders/modOrderQueries.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"
#include "ui/MessageBox.h"

namespace {

const char* const kFormKind = "NS";
const char* const kInPatient = "In-Patient";
// Appended only for the Reprint caller, as the report's nineteenth value.
const char* const kReprintMarker = "D";

// Stored dates are ISO text on both engines.
QString isoText(const QDateTime& when) {
  // An invalid QDateTime, such as a default-constructed one, gives an empty string instead of a
  // formatted placeholder.
  return when.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// Only "Y" after trimming counts as STAT; "y", "N" or an empty flag all print ROUTINE.
QString statOrRoutine(const QString& stat) {
  return stat.trimmed() == QLatin1String("Y") ? QStringLiteral("STAT") : QStringLiteral("ROUTINE");
}

bool fromChart(const LabFormBatch& batch) {
  return batch.caller == LabFormCaller::ChartSave;
}

// The form's STAT or ROUTINE heading: the chart's follows the exam staged
// last, the reprints' the first exam (whose flag they stage on every row).
QString headingStat(const LabFormBatch& batch) {
  // An empty batch gives an empty flag, which statOrRoutine then turns into ROUTINE.
  if (batch.exams.empty()) return {};
  return fromChart(batch) ? batch.exams.back().stat : batch.exams.front().stat;
}

}  // namespace

// exams.at throws std::out_of_range for an index past the end. The chart's rows take the saving
// user as requester, the requesting doctor and the save's time; the reprints take each exam's
// processBy, the attending doctor and its own request date.
hospitaldb::LabRequestFormRow LabFormStagedRow(const LabFormBatch& batch, std::size_t exam) {
  const LabFormExam& e = batch.exams.at(exam);
  const bool chart = fromChart(batch);
  // The reprint stages the first exam's flag as stored; the reprint of the
  // posted exams the words its heading prints.
  QString stat = e.stat;
  // Reprint stages the first exam's stored flag on every row, PostedReprint the word "STAT" or
  // "ROUTINE"; the chart keeps each exam's own flag.
  if (batch.caller == LabFormCaller::Reprint) stat = batch.exams.front().stat;
  if (batch.caller == LabFormCaller::PostedReprint) stat = statOrRoutine(batch.exams.front().stat);
  // Only Reprint uses the patient record's account; the chart and PostedReprint use the
  // admission's.
  const QString& account = batch.caller == LabFormCaller::Reprint ? batch.patientAccount : batch.admissionAccount;
  hospitaldb::LabRequestFormRow row;
  row.formKind = kFormKind;
  row.examId = e.examID;
  row.specimenId = e.specimenID;
  row.stagedBy = batch.userId;
  row.sectionId = e.sectionID;
  row.requestedBy = chart ? batch.userId : e.processBy;
  row.stat = stat;
  row.accountNum = account.trimmed();
  row.requestNum = e.requestNum;
  row.doctorId = chart ? batch.requestingDoctorCode : batch.attendingDoctorCode;
  row.requestDate = isoText(chart ? batch.savedAt : e.requestDate);
  row.userId = batch.userId;
  return row;
}

QVariantList LabFormReportValues(const LabFormBatch& batch) {
  const bool chart = fromChart(batch);
  // The report reads these by position: inserting or reordering one entry shifts every later
  // value. The last value is the section of the last exam, empty when there are none.
  QVariantList values = {gAddress1,
                         gPhoneNum,
                         batch.hospNum,
                         batch.idNum,
                         batch.patientName,
                         batch.age,
                         batch.sex,
                         batch.room,
                         batch.accommodation,
                         batch.referenceNo.trimmed(),
                         QString(),
                         statOrRoutine(headingStat(batch)),
                         gTransplantType,
                         gDialysisType,
                         chart ? batch.requestingDoctorName : batch.attendingDoctorName,
                         QLatin1String(kInPatient),
                         batch.userId,
                         batch.exams.empty() ? QString() : batch.exams.back().sectionID};
  if (batch.caller == LabFormCaller::Reprint) values.append(QLatin1String(kReprintMarker));
  return values;
}

QString LabFormCaption(LabFormCaller caller) {
  return caller == LabFormCaller::ChartSave ? QStringLiteral("LABORATORY REQUEST FORM")
                                            : QStringLiteral("REPRINT LABORATORY REQUEST FORM");
}

void SetLabFormWords(const QString& transplantID, const QString& dialysisID) {
  const QString transplant = transplantID.trimmed();
  // Example: " 1 " trims to "1" and gives "Transplant"; "3" gives an empty word, so a value left
  // over from an earlier patient is overwritten, never kept.
  gTransplantType = transplant == QLatin1String("0")   ? QStringLiteral("Non_Transplant")
                    : transplant == QLatin1String("1") ? QStringLiteral("Transplant")
                                                       : QString();
  const QString dialysis = dialysisID.trimmed();
  gDialysisType = dialysis == QLatin1String("0")   ? QStringLiteral("None")
                  : dialysis == QLatin1String("1") ? QStringLiteral("Pre-Dialysis")
                  : dialysis == QLatin1String("2") ? QStringLiteral("Post-Dialysis")
                                                   : QString();
}

void StageLabForm(const LabFormBatch& batch) {
  // Set before the transaction opens, so the words stay set even when staging throws.
  SetLabFormWords(batch.transplantID, batch.dialysisID);
  db::Transaction transaction(sqlConnection());
  // Clearing the user's earlier staged rows first keeps a previous print's exams off this form.
  CleanUpLabRequestForm(batch.userId);
  // The reprints read print groups and never write one.
  const bool stamp = fromChart(batch) && !batch.printGroup.isEmpty();
  for (std::size_t i = 0; i < batch.exams.size(); ++i) {
    StageLabRequestFormRow(LabFormStagedRow(batch, i));
    if (stamp) SetLabRequestPrintGroup(batch.exams[i].requestNum, batch.printGroup);
  }
  // Reached only when every staging and stamping call returned without throwing.
  transaction.commit();
}

void PrintLabForm(const LabFormBatch& batch) {
  OpenReport(reports::ProgramFolder() + QStringLiteral("\\Reports\\LabRequestForm.RPT"), LabFormReportValues(batch));
  // Only the Reprint caller passes true as the last argument.
  ShowReport(false, LabFormCaption(batch.caller), false, batch.caller == LabFormCaller::Reprint);
}

QString LabFormPrintGroup(const QString& idNum, const QString& userId, const QDateTime& savedAt) {
  // The three parts are joined with nothing between them; the time follows the pattern "m/d/yyyy
  // h:mm:ss AM/PM", so month, day and hour are not zero-padded.
  return idNum.trimmed() + userId.trimmed() + FormatVb(savedAt, u"m/d/yyyy h:mm:ss AM/PM");
}

void Save_LabRequestForm(frmFinal& chart, const QString& userId, const QString& referenceNo,
                         const RequestingDoctor& doctor) {
  const ChartHeader header = chart.Header();
  LabFormBatch batch;
  batch.caller = LabFormCaller::ChartSave;
  batch.userId = userId.trimmed();
  batch.idNum = chart.AdmissionNumber();
  // One value serves as the key that finds this save's requests, the staged request date and part
  // of the print group, so all three agree.
  batch.savedAt = gServerTime;
  batch.referenceNo = referenceNo.trimmed();
  // This save's own requests, found by what it wrote: never another
  // batch's, whatever reference number an earlier save left behind.
  const db::Recordset rs = GetSavedLabRequests(batch.idNum, batch.userId, isoText(batch.savedAt));
  // Returns before anything is staged, so the user's earlier staged rows are left as they were.
  if (rs.empty()) {
    ui::MessageBox::information(
        QStringLiteral("No laboratory request form to print: the laboratory requests of "
                       "this save were not found."));
    return;
  }
  // processBy stays empty because the chart's staged row never reads it; every exam's request date
  // is the save's time.
  for (const db::Row& r : rs)
    batch.exams.push_back({r["RequestNum"].toString(), r["ExamID"].toString(), r["SpecimenID"].toString(),
                           r["SectionID"].toString(), r["Stat"].toString(), QString(), batch.savedAt});

  const clsAdmission& admission = ChartAdmission(chart);
  batch.hospNum = chart.HospitalNumber();
  batch.patientName = header.patientName;
  batch.age = header.age;
  batch.sex = header.sex;
  batch.room = header.room;
  batch.accommodation = admission.Room().Accomodation.Description;
  batch.admissionAccount = admission.Account().AccountNumber;
  batch.requestingDoctorCode = doctor.code;
  batch.requestingDoctorName = doctor.name;
  batch.transplantID = gTransplantID;
  batch.dialysisID = gDialysisID;
  if (Parameters().ShowReprintLab()) batch.printGroup = LabFormPrintGroup(batch.idNum, batch.userId, batch.savedAt);

  // Outside the try: a staging error reaches the caller, while only a print error is caught and
  // shown.
  StageLabForm(batch);
  try {
    PrintLabForm(batch);
  } catch (const std::exception& error) {
    ShowError(error);
  }
}
