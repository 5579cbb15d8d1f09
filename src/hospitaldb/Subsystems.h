#pragma once

#include "db/Connection.h"

// What each subsystem adds to the embedded hospital database. A subsystem's
// folder here mirrors its folder in src/ and has one file per concern:
// Schema.cpp (its schema step), Procedures.cpp and Demo.cpp, with a topic
// of its own in a further file where one would grow too long.
namespace hospitaldb {

// Subsystem 1, core/: sign-in and shared services, the main window,
// re-validation and the reports.
void createCoreTables(db::Connection& conn);                     // Schema.cpp
void createReportTables(db::Connection& conn);                   // ReportSchema.cpp, run by createCoreTables
void registerCoreProcedures(db::ProcedureRegistry& registry);    // Procedures.cpp
void registerReportProcedures(db::ProcedureRegistry& registry);  // ReportProcedures.cpp, run by the above
void seedCoreDemo(db::Connection& conn);                         // Demo.cpp
void seedCoreRiqProfile(db::Connection& conn);                   // Demo.cpp, the RIQ demo profile
void addWardIndexes(db::Connection& conn);                       // Indexes.cpp

// Subsystem 2, patients/: the patient list and checks, newborn
// registration and the small patient-record windows.
void createPatientTables(db::Connection& conn);                   // Schema.cpp
void addNewbornNumbering(db::Connection& conn);                   // Schema.cpp
void registerPatientProcedures(db::ProcedureRegistry& registry);  // Procedures.cpp
void registerNewbornProcedures(db::ProcedureRegistry& registry);  // NewbornProcedures.cpp, run by the above
void seedPatientDemo(db::Connection& conn);                       // Demo.cpp

// Subsystem 3, chart/: the chart's header and its admission lookups.
void createChartTables(db::Connection& conn);                   // Schema.cpp
void registerChartProcedures(db::ProcedureRegistry& registry);  // Procedures.cpp
void seedChartDemo(db::Connection& conn);                       // Demo.cpp
// The nursing records: vital signs, nurses' notes, admission profile. The
// procedure files are run by registerChartProcedures, their demo rows by
// seedChartDemo.
void createNursingRecordTables(db::Connection& conn);                // NursingSchema.cpp
void registerVitalSignsProcedures(db::ProcedureRegistry& registry);  // VitalSignsProcedures.cpp
void registerNurseNotesProcedures(db::ProcedureRegistry& registry);  // NurseNotesProcedures.cpp
void registerProfileProcedures(db::ProcedureRegistry& registry);     // ProfileProcedures.cpp
void seedVitalSignsDemo(db::Connection& conn);                       // VitalSignsProcedures.cpp
void seedNurseNotesDemo(db::Connection& conn);                       // NurseNotesProcedures.cpp
void seedProfileDemo(db::Connection& conn);                          // ProfileProcedures.cpp
// The record windows beside the chart: doctors, height and weight, fluid
// sheets, the station reports list, the operating-room schedule. One schema
// step (WardRecordSchema.cpp) runs each file's tables.
void addWardRecordTables(db::Connection& conn);                             // WardRecordSchema.cpp
void createDoctorRecordTables(db::Connection& conn);                        // DoctorsProcedures.cpp
void registerDoctorsProcedures(db::ProcedureRegistry& registry);            // DoctorsProcedures.cpp
void seedDoctorsDemo(db::Connection& conn);                                 // DoctorsProcedures.cpp
void createFluidTables(db::Connection& conn);                               // HeightWeightFluidProcedures.cpp
void registerHeightWeightFluidProcedures(db::ProcedureRegistry& registry);  // HeightWeightFluidProcedures.cpp
void seedFluidDemo(db::Connection& conn);                                   // HeightWeightFluidProcedures.cpp
void createStationReportTables(db::Connection& conn);                       // StationReportsProcedures.cpp
void registerStationReportsProcedures(db::ProcedureRegistry& registry);     // StationReportsProcedures.cpp
void seedStationReportsDemo(db::Connection& conn);                          // StationReportsProcedures.cpp
void createScheduleTables(db::Connection& conn);                            // ScheduleProcedures.cpp
void registerScheduleProcedures(db::ProcedureRegistry& registry);           // ScheduleProcedures.cpp
void seedScheduleDemo(db::Connection& conn);                                // ScheduleProcedures.cpp

// Subsystem 4, orders/: the exam catalogs and prices, the exam checks,
// specimens and laboratory profiles, what the request gate reads. One
// schema step (Schema.cpp) runs each file's tables.
void createOrderTables(db::Connection& conn);                       // Schema.cpp
void registerOrderProcedures(db::ProcedureRegistry& registry);      // Schema.cpp
void seedOrderDemo(db::Connection& conn);                           // Schema.cpp
void createCatalogTables(db::Connection& conn);                     // CatalogProcedures.cpp
void registerCatalogProcedures(db::ProcedureRegistry& registry);    // CatalogProcedures.cpp
void seedCatalogDemo(db::Connection& conn);                         // CatalogProcedures.cpp
void createExamCheckTables(db::Connection& conn);                   // ExamCheckProcedures.cpp
void registerExamCheckProcedures(db::ProcedureRegistry& registry);  // ExamCheckProcedures.cpp
void seedExamCheckDemo(db::Connection& conn);                       // ExamCheckProcedures.cpp
void createGateTables(db::Connection& conn);                        // GateProcedures.cpp
void registerGateProcedures(db::ProcedureRegistry& registry);       // GateProcedures.cpp
void seedGateDemo(db::Connection& conn);                            // GateProcedures.cpp

// The sending of the orders: the request log's full row, the STAT and
// direct-charge records, the request-status lists and cancellation, the
// laboratory request form. One schema step (RequestSaveSchema.cpp) runs
// each file's tables.
void createRequestSaveTables(db::Connection& conn);                     // RequestSaveSchema.cpp
void registerRequestSaveProcedures(db::ProcedureRegistry& registry);    // RequestSaveSchema.cpp
void seedRequestSaveDemo(db::Connection& conn);                         // RequestSaveSchema.cpp
void createSaveTables(db::Connection& conn);                            // SaveProcedures.cpp
void registerSaveProcedures(db::ProcedureRegistry& registry);           // SaveProcedures.cpp
void seedSaveDemo(db::Connection& conn);                                // SaveProcedures.cpp
void createRequestStatusTables(db::Connection& conn);                   // RequestStatusProcedures.cpp
void registerRequestStatusProcedures(db::ProcedureRegistry& registry);  // RequestStatusProcedures.cpp
void seedRequestStatusDemo(db::Connection& conn);                       // RequestStatusProcedures.cpp
void createLabFormTables(db::Connection& conn);                         // LabFormProcedures.cpp
void registerLabFormProcedures(db::ProcedureRegistry& registry);        // LabFormProcedures.cpp
void seedLabFormDemo(db::Connection& conn);                             // LabFormProcedures.cpp

// Picking an exam: the order details, the pickers' prices and rate letters,
// the restricted exams of every catalog, the other departments' list. One
// schema step (requests/Schema.cpp) runs each file's tables.
void createExamPickerTables(db::Connection& conn);                        // requests/Schema.cpp
void registerExamPickerProcedures(db::ProcedureRegistry& registry);       // requests/Schema.cpp
void seedExamPickerDemo(db::Connection& conn);                            // requests/Schema.cpp
void createOrderDetailsTables(db::Connection& conn);                      // requests/OrderDetailsProcedures.cpp
void registerOrderDetailsProcedures(db::ProcedureRegistry& registry);     // requests/OrderDetailsProcedures.cpp
void seedOrderDetailsDemo(db::Connection& conn);                          // requests/OrderDetailsProcedures.cpp
void createPricingTables(db::Connection& conn);                           // requests/PricingProcedures.cpp
void registerPricingProcedures(db::ProcedureRegistry& registry);          // requests/PricingProcedures.cpp
void seedPricingDemo(db::Connection& conn);                               // requests/PricingProcedures.cpp
void createOtherDepartmentTables(db::Connection& conn);                   // orders/OtherDepartmentProcedures.cpp
void registerOtherDepartmentProcedures(db::ProcedureRegistry& registry);  // orders/OtherDepartmentProcedures.cpp
void seedOtherDepartmentDemo(db::Connection& conn);                       // orders/OtherDepartmentProcedures.cpp

// The hemodialysis notification: the unit's dialyzers and notifications,
// the admission's pay or service class. Its own schema step.
void createHemodialysisTables(db::Connection& conn);                   // requests/HemodialysisProcedures.cpp
void registerHemodialysisProcedures(db::ProcedureRegistry& registry);  // requests/HemodialysisProcedures.cpp
void seedHemodialysisDemo(db::Connection& conn);                       // requests/HemodialysisProcedures.cpp

// The one-department request entry: the other revenues' rates by room
// class letter. Its own schema step.
void addOtherRevenueRates(db::Connection& conn);  // requests/RequestEntrySchema.cpp
void seedRequestEntryDemo(db::Connection& conn);  // requests/RequestEntrySchema.cpp

// Subsystem 6, results/: printing the results the departments verified:
// the radiology result's staging and printed marks, the verified-results
// lists. Its own schema step.
void addVerifiedResultPrinting(db::Connection& conn);                    // results/VerifiedResultsSchema.cpp
void registerVerifiedResultProcedures(db::ProcedureRegistry& registry);  // results/VerifiedResultsProcedures.cpp
void seedVerifiedResultsDemo(db::Connection& conn);                      // results/VerifiedResultsDemo.cpp

// The laboratory results by section, exam and day: the exam code of each
// result line, the section names, the two procedures of the tabular
// format. Its own schema step.
void addLabTabularTables(db::Connection& conn);                      // results/LabTabularSchema.cpp
void registerLabTabularProcedures(db::ProcedureRegistry& registry);  // results/LabTabularProcedures.cpp
void seedLabTabularDemo(db::Connection& conn);                       // results/LabTabularDemo.cpp

// The clinical history and summary: the dosage of a medicine's charge, an
// earlier confinement of the senior citizen in the medical ward. Its own
// schema step.
void addMedicationDosage(db::Connection& conn);      // results/ClinicalSchema.cpp
void seedClinicalHistoryDemo(db::Connection& conn);  // results/ClinicalDemo.cpp

// The chart's radiology result lists: the index on the admission, the
// ultrasound exam's form. Its own schema step.
void addRadiologyResultLists(db::Connection& conn);  // results/RadiologySchema.cpp
void seedRadiologyResultDemo(db::Connection& conn);  // results/RadiologyDemo.cpp

// The physical-therapy, nuclear-medicine, pulmonary and neurology results
// the chart lists, with the blood gases and neurology studies their
// reports print. Its own schema step.
void addDepartmentResultTables(db::Connection& conn);                      // results/DepartmentResultsSchema.cpp
void registerDepartmentResultProcedures(db::ProcedureRegistry& registry);  // results/DepartmentResultsProcedures.cpp
void seedDepartmentResultDemo(db::Connection& conn);                       // results/DepartmentResultsDemo.cpp

// The heart station's results the chart lists (with the examinations of
// a package) and the measurements its reports print. Its own schema step.
void addHeartStationResults(db::Connection& conn);                     // results/HeartStationSchema.cpp
void registerHeartStationProcedures(db::ProcedureRegistry& registry);  // results/HeartStationProcedures.cpp
void seedHeartStationDemo(db::Connection& conn);                       // results/HeartStationDemo.cpp

// Subsystem 7, charges/: what charging asks before it prices and issues a
// row (receivable codes, doctors' fees, the formulary, the PhilHealth
// test), the items with their generic names and stock per location, the
// stock card as the drug object writes it, the dosages. Its own schema step.
void addChargeLookups(db::Connection& conn);                     // charges/Schema.cpp
void registerChargeProcedures(db::ProcedureRegistry& registry);  // charges/Procedures.cpp
void seedChargeDemo(db::Connection& conn);                       // charges/Demo.cpp
// Subsystem 11, discharge/: the result and disposition codes, the reasons
// of a transfer or a discharge against advice, the 24-hour stay test, and
// the ward's discharges and notices of the demo. Its own schema step.
void addDischargeTables(db::Connection& conn);                      // discharge/Schema.cpp
void registerDischargeProcedures(db::ProcedureRegistry& registry);  // discharge/Procedures.cpp
void seedDischargeDemo(db::Connection& conn);                       // discharge/Demo.cpp

// Pharmacy requests.
void addPharmacyRequests(db::Connection& conn);                    // pharmacy/Schema.cpp
void registerPharmacyProcedures(db::ProcedureRegistry& registry);  // pharmacy/Procedures.cpp
void seedPharmacyDemo(db::Connection& conn);                       // pharmacy/Demo.cpp
void seedSupplyRequestDemo(db::Connection& conn);                  // pharmacy/SupplyDemo.cpp

// Charge-slip numbers: where a drawn number is looked for before use.
void addSlipNumberChecks(db::Connection& conn);  // charges/SlipSchema.cpp
// Admission packages: an item's dosage, the stock test, a second package.
void addPackageItemDosage(db::Connection& conn);                  // charges/PackageSchema.cpp
void registerPackageProcedures(db::ProcedureRegistry& registry);  // charges/PackageProcedures.cpp
void seedPackageDemo(db::Connection& conn);                       // charges/PackageProcedures.cpp
// Oxygen tanks, pressure histories and monitoring, the ward's log book.
void addOxygenTanks(db::Connection& conn);  // charges/TankSchema.cpp

// The medication ledger: doses, hand-backs, order dates, advance doses.
void addMedicationLedger(db::Connection& conn);                            // pharmacy/MedicationLedger.cpp
void registerMedicationLedgerProcedures(db::ProcedureRegistry& registry);  // pharmacy/MedicationLedger.cpp
void seedMedicationLedgerDemo(db::Connection& conn);                       // pharmacy/MedicationLedger.cpp

// Subsystem 10, assessments/: the patient fund (CDF) the charge window
// reads at the site BRAQ. Its own schema step.
void addPatientFunds(db::Connection& conn);      // assessments/Schema.cpp
void seedPatientFundDemo(db::Connection& conn);  // assessments/Demo.cpp

// Subsystem 12, dischargeorder/: the discharge order's own columns and its
// three procedures, the PhilHealth case-rate master data and the saved
// case-rate lines, the claim form 4 requirements. Its own schema step.
void addDischargeOrderTables(db::Connection& conn);                      // dischargeorder/Schema.cpp
void registerDischargeOrderProcedures(db::ProcedureRegistry& registry);  // dischargeorder/Procedures.cpp
void seedDischargeOrderDemo(db::Connection& conn);                       // dischargeorder/Demo.cpp

// Subsystem 7 again: the posted-charge ledger (the ward log and the bills
// extended, the slip's print lines keyed by slip number).
void addChargeLedger(db::Connection& conn);  // charges/LedgerSchema.cpp
// The posted-charges list, the remaining total of a posted line and the
// revocation of a ward-log line; the demo patient with posted lines of
// every kind.
void registerPostedChargeProcedures(db::ProcedureRegistry& registry);  // charges/PostedChargeProcedures.cpp
void seedPostedChargeDemo(db::Connection& conn);                       // charges/PostedChargeDemo.cpp

// Subsystem 10 again: the cash assessment's package prices and the
// services' fixed-rate flag.
void addAssessmentEntry(db::Connection& conn);  // assessments/Schema.cpp
void seedAssessmentDemo(db::Connection& conn);  // assessments/Demo.cpp

// Subsystem 7 again: the charge save's procedures (the posting, the slip's
// print lines and their restaging, the package items left out, the price
// edits a supervisor allowed) and its tables; numbers used ahead of the
// counter in the demo.
void addChargeSave(db::Connection& conn);                            // charges/SaveSchema.cpp
void registerChargeSaveProcedures(db::ProcedureRegistry& registry);  // charges/SaveProcedures.cpp
void seedChargeSaveDemo(db::Connection& conn);                       // charges/SaveProcedures.cpp

// Subsystem 8 again: the pharmacy and supplies menu's request-form reprint
// and the pharmacy transcription notes with billing's assessment counter.
void addPharmacyTranscriptions(db::Connection& conn);                  // pharmacy/PharmacyMenu.cpp
void registerPharmacyMenuProcedures(db::ProcedureRegistry& registry);  // pharmacy/PharmacyMenu.cpp
void seedPharmacyMenuDemo(db::Connection& conn);                       // pharmacy/PharmacyMenu.cpp

// Subsystem 11 again: the chart's discharge and room transfer (the
// transfers kept, the order status, the pending requests, the maintained
// room's change and closing) and the discharge instruction sheet and home
// care plan. Its own schema step.
void addDischargeSheets(db::Connection& conn);                          // discharge/SheetSchema.cpp
void registerDischargeRoomProcedures(db::ProcedureRegistry& registry);  // discharge/RoomProcedures.cpp
void seedDischargeSheetDemo(db::Connection& conn);                      // discharge/SheetDemo.cpp

// Subsystem 9, receivables/: the credit-memo slip's print lines and their
// three procedures, the items' classifications, the pharmacy's senior
// discount. Its own schema step.
void addReturnsPrinting(db::Connection& conn);                    // receivables/Schema.cpp
void registerReturnsProcedures(db::ProcedureRegistry& registry);  // receivables/Procedures.cpp
void seedReturnsDemo(db::Connection& conn);                       // receivables/Demo.cpp
// The receivable update: invoiced accounts, the candidates' search and
// checks, discharged and billed demo patients with posted charges.
void addReceivableInvoices(db::Connection& conn);                    // receivables/ReceivableProcedures.cpp
void registerReceivableProcedures(db::ProcedureRegistry& registry);  // receivables/ReceivableProcedures.cpp
void seedReceivableDemo(db::Connection& conn);                       // receivables/ReceivableProcedures.cpp

// Subsystem 9 again: the credit-memo counter and the return requests sent
// to the pharmacy. Its own schema step.
void addReturnsPosting(db::Connection& conn);                           // receivables/PostingSchema.cpp
void registerReturnPostingProcedures(db::ProcedureRegistry& registry);  // receivables/PostingProcedures.cpp
void seedReturnPostingDemo(db::Connection& conn);                       // receivables/PostingSchema.cpp

// Subsystem 12, dischargeorder/: the case-rate order's professional fees
// and the sub-descriptions of ICD-10 codes. Its own schema step.
void addCaseRateFees(db::Connection& conn);         // dischargeorder/Schema.cpp
void seedCaseRateRiqProfile(db::Connection& conn);  // dischargeorder/Demo.cpp

// Subsystem 10 again: the assessment save's lines and slip staging, the
// assessment lists and the revoke. Its own schema step.
void addAssessmentSaving(db::Connection& conn);                      // assessments/Schema.cpp
void registerAssessmentProcedures(db::ProcedureRegistry& registry);  // assessments/Procedures.cpp

// Subsystem 12 again: the admission's coded diagnoses the case-rate order
// saves and restores. Its own schema step.
void addPatientDiagnoses(db::Connection& conn);  // dischargeorder/Schema.cpp

// Subsystem 11 again: the structured discharge sheet's diet and medicines,
// its save, the home care plan's save and the stations' plan texts. Its own
// schema step.
void addDischargeSheetEntry(db::Connection& conn);                       // discharge/SheetEntry.cpp
void registerDischargeSheetProcedures(db::ProcedureRegistry& registry);  // discharge/SheetEntry.cpp
void seedDischargeSheetEntryDemo(db::Connection& conn);                  // discharge/SheetEntry.cpp

// Subsystem 12 again: what the case-rate order's diagnosis grid restores
// from (the posted procedures, the saved diagnoses) and its demo rows.
void registerCaseRateDiagnosisProcedures(db::ProcedureRegistry& registry);  // dischargeorder/DiagnosisProcedures.cpp
void seedCaseRateDiagnosisRiqProfile(db::Connection& conn);                 // dischargeorder/DiagnosisDemo.cpp

// Subsystem 9 again: the late-charges flag of admissions and visits that
// the receivable save clears. Its own schema step.
void addReceivableLateCharges(db::Connection& conn);       // receivables/LateChargesSchema.cpp
void seedReceivableLateChargesDemo(db::Connection& conn);  // receivables/LateChargesSchema.cpp

// Subsystem 10 again: the clinical lookup's exam flags and the billing
// stand-ins the patient fund reads. Its own schema step.
void addClinicalAssessmentLookup(db::Connection& conn);  // assessments/Schema.cpp
void seedClinicalAssessmentDemo(db::Connection& conn);   // assessments/Demo.cpp

// Subsystem 12 again: the case-rate order's billing checklist, its two
// procedures, and the RIQ profile's saved case-rate order. Its own schema
// step.
void addBillingCheckList(db::Connection& conn);                            // dischargeorder/BillingCheckList.cpp
void registerBillingCheckListProcedures(db::ProcedureRegistry& registry);  // dischargeorder/BillingCheckList.cpp
void seedBillingCheckListDemo(db::Connection& conn);                       // dischargeorder/BillingCheckList.cpp
void seedCaseRateOrderRiqProfile(db::Connection& conn);                    // dischargeorder/BillingCheckList.cpp

// The searches and lists over every row the hospital ever had: their own
// indexes, and on the embedded engine the newborn names' trigram table with
// the triggers that keep it. Its own schema step.
void addHistorySearches(db::Connection& conn);  // core/HistoryIndexes.cpp
// The newborn names' pieces of one and two characters, for the keys too
// short for a trigram, with the triggers that keep them. Its own schema
// step.
void addShortNameSearches(db::Connection& conn);  // core/HistoryIndexes.cpp
// On the server, every case-blind text column the key type, as the
// columns made from now on are. Its own schema step.
void makeCaseBlindColumnsKeys(db::Connection& conn);  // core/KeyColumns.cpp
// On the server, the discharge orders found by the admission number
// through a hash index, for the discharge poll's look-ups. Its own schema
// step.
void addDischargeOrderKeyHash(db::Connection& conn);  // core/Indexes.cpp

}  // namespace hospitaldb
