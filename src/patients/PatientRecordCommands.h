#pragma once

class QObject;

// The commands that open the small patient-record windows. Each does the
// command's checks, opens its window modally and shows any error in the
// shared error box. A command that needs a current patient refuses with
// "Please select patient." when there is none (none chosen in the patient
// list, or the mother search of newborn registration emptied it; for the
// chart's commands: no chart, or a chart without an admission number).

// Main menu "Program Settings": re-validation, then right "28" of the
// re-validated user; opens frmSettings.
void mnuPSettings_Click();
// Main menu "Personal Info": frmInfo for the patient chosen in the list.
void mnuInfo_Click();
// Main menu "Nursery LogBook": the procedure logbook frmPatientIndex.
void mnuLogbook_Click();

// The exam inquiries of the main window (no menu item runs them): set
// gXrayInquiryMode and the caption of frmXray and show it for the current
// patient.
void ShowXrayInquiry();
void ShowUltrasoundInquiry();
void ShowCTInquiry();

// The chart's "Precautions" button: frmPrecautions for the chart's
// admission. The chart refreshes its blinking afterwards.
void OpenPrecautions();
// The chart's diet command: right "6" of the signed-in user, the account
// still open, no clearance by the dietary department; then frmPostDiet, and
// the chart's diet box re-read from the database when it closes.
void OpenPostDiet();
// frmCheckData for the chart's admission (no menu item runs it).
void OpenCheckData();

// Connects the main window's menu items mnuPSettings, mnuInfo and
// mnuLogbook (QAction children found by objectName) to their commands;
// items that are missing are skipped.
void ConnectPatientRecordActions(QObject& window);
