#include "support/WardPaths.h"

#include "assessments/modAssessmentQueries.h"
#include "assessments/modCDF.h"
#include "charges/modChargeQueries.h"
#include "charges/modChargeSaveQueries.h"
#include "charges/modLookupQueries.h"
#include "charges/modPostedChargeQueries.h"
#include "charges/modSlipNumbers.h"
#include "charges/modTankQueries.h"
#include "chart/modAdmissionLookups.h"
#include "chart/modChartQueries.h"
#include "chart/modFluid.h"
#include "chart/modNurseNotes.h"
#include "chart/modORSchedule.h"
#include "chart/modStationReports.h"
#include "components/clsCodeSearch.h"
#include "components/clsDrug.h"
#include "components/clsListDrugs.h"
#include "components/clsListGeneric.h"
#include "components/clsPatientSearch.h"
#include "components/clsRequest.h"
#include "components/clsResults.h"
#include "components/modICDCodeSearchQueries.h"
#include "components/modIssuedMedicinesQueries.h"
#include "core/modCoreQueries.h"
#include "discharge/modDischargeQueries.h"
#include "discharge/modDischargeSheetQueries.h"
#include "discharge/modRoomTransferQueries.h"
#include "dischargeorder/modCaseRateDiagnosisQueries.h"
#include "dischargeorder/modCaseRateFeeQueries.h"
#include "dischargeorder/modCaseRateLookups.h"
#include "dischargeorder/modCaseRateQueries.h"
#include "dischargeorder/modCaseRateSaveQueries.h"
#include "dischargeorder/modDischargeOrder.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/RequestGate.h"
#include "orders/modOrderQueries.h"
#include "patients/modNewborn.h"
#include "patients/modPatientRecord.h"
#include "patients/modPatientStatus.h"
#include "pharmacy/modMedicationQueries.h"
#include "pharmacy/modPharmacyQueries.h"
#include "receivables/modCreditMemo.h"
#include "receivables/modReceivableQueries.h"
#include "receivables/modReturnQueries.h"
#include "reports/modReportQueries.h"
#include "requests/modOrderDetails.h"
#include "requests/modRequestQueries.h"
#include "results/clsLaboratoryTabularFormat.h"
#include "results/modResultQueries.h"

namespace {

int rows(const db::Recordset& rs) {
  return rs.RecordCount();
}

// What a report's staging procedure left for this workstation.
int staged(db::Connection& conn, const char* table) {
  return static_cast<int>(conn.query(QStringLiteral("SELECT COUNT(*) AS Staged FROM %1 WHERE Hostname = HOST_NAME()")
                                         .arg(QLatin1String(table)))
                              .firstValue(QStringLiteral("Staged"))
                              .toInt());
}

// The patient-search component on the connection, as the chart and the
// patient windows use it.
struct Search {
  explicit Search(db::Connection& conn) { component.InitConnection(&conn, QString()); }
  clsPatientSearch component;
};

}  // namespace

std::vector<WardPath> wardPaths(const WardFacts& f, const QDateTime& now) {
  const QString station = QStringLiteral("TAVO");
  std::vector<WardPath> paths = {
      // The main window's polls (mdiOrMenu::BuildTimers).
      {"results to print (poll, 5 s)", true, [=](db::Connection&) { return AnyResultsToPrint(station) ? 1 : 0; }},
      // The verified-results window's laboratory list (the generated ward
      // has no radiology history yet).
      {"laboratory results to print", true, [=](db::Connection&) { return rows(GetLabAutoPrint(station)); }},
      {"patients for discharge (poll, 10 s)", true,
       [=](db::Connection&) { return rows(GetPatientsReadyForDischarge(station)); }},
      {"claim slips (poll, 10 s)", true, [=](db::Connection&) { return AnyClaimSlipsToPrint(station) ? 1 : 0; }},
      {"discharge instructions (poll, 10 s)", true,
       [=](db::Connection&) { return AnyPatientsForDischargeSheet(station) ? 1 : 0; }},
      // The lists those polls' buttons open.
      {"patients for discharge", true, [=](db::Connection&) { return rows(GetPatientsForDischarge(station)); }},
      {"claim slips to print", true, [=](db::Connection&) { return rows(GetPatientClaimSlips(station)); }},
      {"patients due for the instruction sheet", true,
       [=](db::Connection&) { return rows(GetPatientsForDischargeSheet(station)); }},
      {"discharge notice (poll, 60 s)", true, [](db::Connection&) { return AnyOpenDischargeNotice() ? 1 : 0; }},

      // The mother search of newborn registration, and the discharge notices.
      {"mother search by last name", true, [=](db::Connection&) { return rows(GetMotherList(f.motherLastName)); }},
      // Every notice the nursery ever had, open ones first, a page at a
      // time: the first, and the next after its last cleared notice.
      {"discharge notice list", false,
       [](db::Connection&) {
         const db::Recordset first = LoadDischargeNotices(100, std::nullopt);
         const int last = first.RecordCount() - 1;
         return rows(first) + rows(LoadDischargeNotices(100, DischargeNoticeKey{first.at(last, "Noticedate"),
                                                                                first.at(last, "NoticeID").toInt()}));
       }},
      {"discharge notice of a patient", true,
       [=](db::Connection&) { return rows(LoadDischargeNoticePatient(f.noticeIdNum)); }},

      // The newborn request list in each of its modes, and the duplicate
      // check of the entry window. A name is searched anywhere in every
      // request ever made.
      {"newborn requests by name", false,
       [=](db::Connection&) { return rows(GetNewbornRequests(NewbornRequestList::kByName, f.lastName)); }},
      {"newborn requests by mother", false,
       [=](db::Connection&) { return rows(GetNewbornRequests(NewbornRequestList::kByMother, f.lastName)); }},
      // Two full pages on either hospital: the pages bound it, not the ward.
      {"newborn requests by two letters of a name, two pages", true,
       [=](db::Connection&) {
         const QString key = f.lastName.left(2);
         const db::Recordset first = GetNewbornRequests(NewbornRequestList::kByName, key);
         return rows(first) + rows(GetNewbornRequestPage(NewbornRequestList::kByName, key,
                                                         first.at(first.RecordCount() - 1, "IDNum").toString()));
       }},
      {"newborn requests by a letter of the mother", false,
       [=](db::Connection&) { return rows(GetNewbornRequests(NewbornRequestList::kByMother, f.lastName.left(1))); }},
      {"newborn requests of today", true,
       [](db::Connection&) { return rows(GetNewbornRequests(NewbornRequestList::kToday, QString())); }},
      {"newborn requests of yesterday", true,
       [](db::Connection&) { return rows(GetNewbornRequests(NewbornRequestList::kYesterday, QString())); }},
      {"newborn requests of a date", true,
       [=](db::Connection&) {
         return rows(GetNewbornRequests(NewbornRequestList::kByDate,
                                        now.date().addDays(-3).toString(QStringLiteral("yyyy-MM-dd"))));
       }},
      {"newborn duplicate check", true,
       [=](db::Connection&) { return IsDuplicateRequest(f.lastName, f.firstName, f.motherName, f.birthDate) ? 1 : 0; }},

      // The discharges of the day (the report's staging procedure, as the
      // report menu calls it, and the rows it staged).
      {"discharges of the day", true,
       [=](db::Connection& conn) {
         StageDischargeList(conn, station, now.toString(QStringLiteral("MM/dd/yyyy")));
         return staged(conn, "STATION..tbNurseDischargeList");
       }},

      // The chart and the patient windows: one admission's lists and checks,
      // and the patient-search component's lookups.
      {"laboratory results of a patient", true, [=](db::Connection&) { return rows(GetPatientLabExams(f.hospNum)); }},
      {"laboratory requests of an admission", true,
       [=](db::Connection&) { return rows(GetLaboratoryRequests(f.idNum, station)); }},
      // The laboratory request form: one print group of the admission, the
      // requests one save wrote, the exams charged under one batch.
      {"laboratory requests of a print group", true,
       [=](db::Connection&) { return rows(GetLaboratoryRequestGroup(f.idNum, station, "G1")); }},
      {"laboratory requests of a save", true,
       [=](db::Connection& conn) {
         const db::Value savedAt =
             conn.query(QStringLiteral("SELECT MIN(RequestDate) AS SavedAt FROM STATION..tbNurseCommunicationFile "
                                       "WHERE IDNum = ?"),
                        {f.idNum})
                 .firstValue(QStringLiteral("SavedAt"));
         return rows(conn.call(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
                               {f.idNum, "NURSE", savedAt}));
       }},
      {"laboratory exams charged under a batch", true,
       [=](db::Connection&) { return rows(GetLaboratoryExamPosted(f.idNum, station, "LB-0001")); }},
      // The checks of an exam ticked in the chart's catalogs (the boxes they
      // show aside): the same exam still pending, or processed today.
      {"pending exam check", true,
       [=](db::Connection& conn) {
         return rows(conn.call(QStringLiteral("STATION..Nurse_CheckExamStatus"), {f.idNum, "LB010", "LB"}));
       }},
      {"exam processed today check", true,
       [=](db::Connection& conn) {
         return rows(conn.call(QStringLiteral("STATION..Nurse_CheckExam_Posted"), {f.idNum, "LB020", "LB"}));
       }},
      // The demo's first baby has the procedures posted.
      {"posted procedures of a patient", true,
       [](db::Connection&) { return rows(GetPostedProcedures(QStringLiteral("26-0001"))); }},
      {"nurses' notes of an admission", true, [=](db::Connection&) { return rows(GetNurseNotes(f.idNum)); }},
      // The station's reports list, read at every opening of a chart.
      {"station reports list", true, [](db::Connection&) { return rows(GetStationReportList()); }},
      {"vital signs of an admission", true,
       [=](db::Connection& conn) { return rows(clsRequest().GetRequests(conn, f.idNum, QStringLiteral("4"))); }},
      // The chart's request-status tab: the requests revoked, waiting and
      // processed, and the clinical assessments.
      {"request-status lists of an admission", true,
       [=](db::Connection& conn) {
         int n = 0;
         for (const char* kind : {"1", "2", "3"})
           n += rows(clsRequest().GetRequests(conn, f.idNum, QLatin1String(kind)));
         return n;
       }},
      // The chart's radiology lists (X-ray, ultrasound, CT) and the reading
      // of a row chosen in one; the demo's first baby has results of each.
      {"radiology results of an admission", true,
       [](db::Connection& conn) {
         int n = 0;
         for (const char* kind : {"1", "2", "3"})
           n += rows(clsResults().GetResults(conn, QString::fromLatin1(hospitaldb::demo::kRadiologyPatient),
                                             QLatin1String(kind)));
         return n;
       }},
      {"radiology reading of a result", true,
       [](db::Connection&) {
         int n = 0;
         for (const int kind : {1, 2, 3}) n += rows(GetRadiologyInterpretation(kind, QStringLiteral("X-7001")));
         return n;
       }},
      // The chart's heart-station list and the examinations of a package
      // in it; the demo's baby in the NICU has both.
      {"heart-station results of an admission", true,
       [](db::Connection&) {
         return rows(GetHeartResults(QString::fromLatin1(hospitaldb::demo::kHeartStationPatient)));
       }},
      {"examinations of a heart-station package", true,
       [](db::Connection&) {
         return rows(GetHeartPackageExams(QString::fromLatin1(hospitaldb::demo::kHeartStationPatient),
                                          QString::fromLatin1(hospitaldb::demo::kHeartPackage)));
       }},
      // The chart's physical-therapy, nuclear, pulmonary and neurology
      // lists; the demo's baby in the NICU has results of each.
      {"therapy, nuclear, pulmonary and neurology results of an admission", true,
       [](db::Connection&) {
         int n = 0;
         for (const char* procedure : {"STATION..Nurse_GetPT", "STATION..Nurse_GetNuclear", "STATION..Nurse_GetPulmo",
                                       "STATION..Nurse_GetNeuro"})
           n += rows(GetDepartmentResults(QLatin1String(procedure),
                                          QString::fromLatin1(hospitaldb::demo::kDepartmentResultsPatient)));
         return n;
       }},
      // The chart's laboratory list and its tabular format (the two
      // procedures behind it) of one admission.
      {"laboratory results of an admission", true,
       [=](db::Connection& conn) { return rows(clsResults().GetResults(conn, f.idNum, QStringLiteral("4"))); }},
      {"laboratory results by day of an admission", true,
       [=](db::Connection&) {
         clsLaboratoryTabularFormat format;
         format.setAdmissionNumber(f.idNum);
         return static_cast<int>(format.Table().lines.size());
       }},
      // The demo's cash-basis baby in the NICU has the assessments.
      {"clinical assessments of an admission", true,
       [](db::Connection& conn) {
         return rows(conn.call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"),
                               {QString::fromLatin1(hospitaldb::demo::kClinicalAssessmentPatient)}));
       }},
      // The demo's preterm baby has the sheets.
      {"fluid sheet of a patient's day", true,
       [](db::Connection&) {
         return int(
             LoadFluidSheet(QString::fromLatin1(hospitaldb::demo::kFluidHospNum), QStringLiteral("12/11/2026")).size());
       }},
      // The operating-room tab: the day the nurse picks, and the station's
      // requests with their patients.
      {"a day's OR bookings", true, [=](db::Connection&) { return int(GetORSchedule(now.date()).size()); }},
      // Every request the station ever sent, as the tab lists them: the
      // count, the first page and the next.
      {"the station's OR requests", false,
       [=](db::Connection&) {
         const db::Recordset first = ListORScheduleRequests(station, std::nullopt, 20);
         return CountORScheduleRequests(station) + rows(first) +
                rows(ListORScheduleRequests(station, first.at(first.RecordCount() - 1, "No.").toInt(), 20));
       }},
      {"senior citizen check", true, [=](db::Connection&) { return IsSeniorPatient(f.seniorIdNum) ? 1 : 0; }},
      {"data sheet of an admission", true,
       [=](db::Connection& conn) {
         StagePatientData(conn, f.idNum);
         return staged(conn, "PATIENT_DATA..tbAdmPatientData");
       }},
      // The chart's header load and the checks of its doors: found nothing
      // answers 0, which is a row found by its key all the same.
      {"chart header lookups", true,
       [=](db::Connection&) {
         return 1 + (GetAdmissionMembership(f.idNum) ? 1 : 0) + (IsHMOPatient(f.idNum) ? 1 : 0) +
                (GetPatientAccount(f.idNum).isEmpty() ? 0 : 1) + (HasUnpaidAssessments(f.idNum, "NU") ? 1 : 0) +
                (HasOwnMedicines(f.idNum) ? 1 : 0) + (GetPatientPhilhealthFlag(f.hospNum) ? 1 : 0);
       }},
      // The checks of the chart's doors and of the request gate: the
      // remote control owed (one row, its amount), the departments on cash
      // basis for a clinical assessment, billing's hold on another
      // department.
      {"chart door checks", true,
       [=](db::Connection& conn) {
         return rows(conn.call(QStringLiteral("Station..sp_Check_RemoteControl_Charges"), {f.idNum})) +
                rows(GetAssessClinicalDepartments(f.idNum, false)) +
                (OtherDepartmentCashBasis(f.idNum, QStringLiteral("HD")) ? 1 : 0);
       }},
      {"admission lookup", true,
       [=](db::Connection& conn) { return Search(conn).component.ValidateAdmission(f.idNum) ? 1 : 0; }},
      // Charging's lookups of the admission (its package, its admission
      // date against the CF4 start, its PhilHealth membership) and the item
      // pickers narrowed by two letters.
      {"charge lookups of the admission", true,
       [=](db::Connection&) {
         return rows(GetPatientPackageRow(f.idNum)) + rows(GetAdmittedSinceRow(f.idNum, QStringLiteral("2026-01-01"))) +
                rows(GetValidPHICRow(f.idNum)) + rows(GetTambrelRow(f.idNum, QStringLiteral("I")));
       }},
      // The charge window's item lookup: the admission's type and its
      // mark-up, the stock location of a department and the cash-basis
      // restriction of an item and of a service.
      {"charge item lookup of the admission", true,
       [=](db::Connection&) {
         return rows(GetAdmissionTypeRow(f.idNum)) + rows(GetMarkUpRow(QStringLiteral("9"))) +
                rows(GetRevenueStockLocationRow(QStringLiteral("PH"))) +
                rows(GetItemUnrestrictedRow(QStringLiteral("M0001"))) +
                (IsOtherRevenueRestricted(QStringLiteral("NR001")) ? 0 : 1);
       }},
      {"item picker, two letters", true,
       [](db::Connection& conn) {
         return rows(clsListDrugs::Items(conn, QStringLiteral("VI"), QStringLiteral("20")));
       }},
      {"generic picker, two letters", true,
       [](db::Connection& conn) { return rows(clsListGeneric::Generics(conn, QStringLiteral("PH"))); }},
      // The pharmacy request's checks of an item, at every Enter on a code.
      // The demo's first baby was issued a vitamin K ampule; its ledger is
      // refreshed from the stock card first, as the window does.
      {"medicine not yet given check", true,
       [](db::Connection& conn) {
         conn.call(QStringLiteral("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines"), {"2612001"});
         return rows(conn.call(QStringLiteral("STATION..Check_NotAdministeredMeds"), {"2612001", "M0001", "2"}));
       }},
      {"company price of an item", true,
       [](db::Connection& conn) {
         return rows(conn.call(QStringLiteral("INVENTORY..sp_Get_CompanyPrice"), {"M0005", "20"}));
       }},
      {"high-alert tags of an item", true,
       [](db::Connection& conn) {
         return rows(conn.call(QStringLiteral("INVENTORY..CheckHAlertRefrigerated"), {"M0001"}));
       }},
      // Each slip number drawn is looked for among the numbers in use (the
      // demo's first issue has one).
      {"used slip number check", true,
       [](db::Connection& conn) { return IsRefNumUsed(conn, QStringLiteral("C1001"), true) ? 1 : 0; }},
      // The package picker's stock test, for each item of a package.
      {"package item stock", true,
       [](db::Connection& conn) {
         return rows(conn.call(QStringLiteral("INVENTORY..Drug_Invent"), {"21", "S0001"}));
       }},
      {"patient lookup by hospital number", true,
       [=](db::Connection& conn) { return Search(conn).component.ValidatePatient(f.hospNum) ? 1 : 0; }},
      {"patient lookup by name", true,
       [=](db::Connection& conn) {
         return Search(conn).component.ValidatePatient(f.uniqueLastName, QString(), QString()) ? 1 : 0;
       }},
      // The charge window's oxygen: a second tank refused while one is
      // open, a tank number's latest reading (by item, and by number alone
      // at the site that keeps one history per number), a doctor's fees.
      {"open oxygen tank of an admission", true, [=](db::Connection&) { return rows(GetOpenTankRow(f.idNum)); }},
      // The posted list colours its tank lines from all of them at once.
      {"tank records of an admission's posted list", true,
       [=](db::Connection&) { return rows(GetTankRecordsOfAdmission(f.idNum)); }},
      {"latest reading of an oxygen tank", true,
       [](db::Connection&) { return rows(GetTankHistoryRow(QStringLiteral("OX-TANK"), QStringLiteral("2001"))); }},
      {"latest reading of a tank number", true,
       [](db::Connection&) { return rows(GetTankHistoryAnyItemRow(QStringLiteral("2001"))); }},
      {"fees of a doctor", true, [](db::Connection&) { return rows(GetDoctorFeesRows(QStringLiteral("D002"))); }},
      // The ward discharge window choosing a patient: the saved choices and
      // reasons, the 24-hour stay; the combo layout's lists.
      {"discharge choices of an admission", true,
       [=](db::Connection&) {
         const QStringList saved = {GetResultID(f.idNum), GetDispositionID(f.idNum), GetHamaReason(f.idNum),
                                    GetReasonReferredTo(f.idNum), GetTransferredTo(f.idNum)};
         return rows(CheckIfStayedOneDayRow(f.idNum)) + int(saved.join(QString()).size());
       }},
      {"result and disposition lists", true,
       [](db::Connection&) { return int(OfferedResults().size() + OfferedDispositions().size()); }},
      // The fund as the charge window at the site BRAQ and the cash
      // assessment work it out: the bill's transactions, the fund rows,
      // their sum and the fund used.
      {"patient fund of a patient", true,
       [=](db::Connection&) {
         return rows(GetCDFTransactions(f.idNum)) + rows(GetCDFFundRows(f.hospNum)) + rows(GetCDFFundSum(f.hospNum)) +
                rows(GetUtilizedCDF(f.hospNum));
       }},
      // The discharge order of the chart's patient, as both order windows
      // and the send's re-read find it; none found is a probe by its key
      // all the same.
      {"discharge order of a patient", true,
       [=](db::Connection&) { return 1 + (ReadDischargeOrder(f.idNum) ? 1 : 0); }},
      // The case-rate lookups of a diagnosis grid's row: its code's case
      // rate, package and fees, the RVS code's, and what the admission saved.
      {"case-rate lookups of a row", true,
       [=](db::Connection&) {
         int found = 0;
         for (const QString& text :
              {GetCaseRatePackage(QStringLiteral("P59.9")), GetCaseRateDescription(QStringLiteral("P59.9")),
               GetICDDescription(QStringLiteral("P59.9")), GetMedPackageName(QStringLiteral("P003")),
               GetRVSPackageName(QStringLiteral("54150")), GetRVSDescription(QStringLiteral("54150")),
               GetRVSUnit(QStringLiteral("54150")), GetPackageHCIAmounts(QStringLiteral("P003"), kSecondCaseRate),
               GetPackagePFAmounts(QStringLiteral("P003"), kSecondCaseRate),
               GetSavedICDDescription(QStringLiteral("P59.9"), f.idNum),
               GetSavedRVSDescription(QStringLiteral("54150"), f.idNum)})
           found += text.isEmpty() ? 0 : 1;
         return found + (IsCaseRateICD(QStringLiteral("P05.9")) ? 1 : 0) +
                (AllowsSecondCaseRate(QStringLiteral("P003")) ? 1 : 0) + (HasActualClaim(f.idNum) ? 1 : 0);
       }},
      // The same lookups for every row of a grid being restored, each kind
      // read for all its codes by one statement.
      {"case-rate lookups of a restored grid", true,
       [=](db::Connection&) {
         const QStringList icd = {QStringLiteral("P59.9"), QStringLiteral("P36.9"), QStringLiteral("P22.1")};
         const QStringList rvs = {QStringLiteral("54150"), QStringLiteral("36450"), QStringLiteral("54160")};
         return rows(GetCaseRateRows(icd)) + rows(GetICDDiagnosisRows(icd)) + rows(GetRVSPackageRows(rvs)) +
                rows(GetRVSRows(rvs)) +
                rows(GetMedPackageRows({QStringLiteral("P001"), QStringLiteral("P003"), QStringLiteral("P004")})) +
                rows(GetSavedCaseRateLines(f.idNum));
       }},
  };

  // The nurses' patient list (frmSearch): the station's patients (C) or the
  // whole house (A), with no key or narrowed by one.
  struct Key {
    const char* name;
    QString lastName, hospNum, idNum;
  };
  const Key keys[] = {{"", {}, {}, {}},
                      {", by last name", f.lastName, {}, {}},
                      {", by hospital number", {}, f.hospNum, {}},
                      {", by admission number", {}, {}, f.idNum}};
  for (const char* mode : {"C", "A"})
    for (const Key& k : keys)
      paths.push_back({QStringLiteral("patient list %1%2").arg(QLatin1String(mode), QLatin1String(k.name)), true,
                       [=](db::Connection&) {
                         return rows(GetNurPatientList(QLatin1String(mode), k.lastName, k.hospNum, k.idNum));
                       }});

  // The administered-medicines window on the demo's baby with medicines:
  // its medicine list (the ledger refreshed first), a medicine's issues,
  // doses and stock-card lines, and the advance dialog's last entry.
  const QString medicated = QString::fromLatin1(hospitaldb::demo::kMedicationPatient);
  const QString vial = QString::fromLatin1(hospitaldb::demo::kVialMedicine);
  paths.push_back(
      {"administered medicines list", true, [=](db::Connection&) { return rows(LoadPatientMedicineRows(medicated)); }});
  paths.push_back({"administered medicine issues, doses and stock-card lines", true, [=](db::Connection& conn) {
                     const QString request =
                         conn.call(QStringLiteral("STATION..sp_Nurse_GetPatientMedicines"), {medicated})
                             .firstValue(QStringLiteral("Requestnum"))
                             .toString();
                     return rows(GetAdministeredPerItemRows(medicated, vial)) +
                            rows(GetAdministrationDetailRows(medicated, vial, request)) +
                            rows(GetPostedDrugRows(medicated, vial, request));
                   }});
  paths.push_back({"last advance quantity of a medicine", true,
                   [=](db::Connection&) { return GetLastAdvanceQuantity(medicated, vial) ? 1 : 0; }});
  // The cash assessment's package price, by the package's code.
  paths.push_back({"package price of the cash assessment", true, [](db::Connection&) {
                     return rows(GetPackageRateRow(QString::fromLatin1(hospitaldb::demo::kCashPackage)));
                   }});
  // A slip reprinted (its lines staged again from what was posted under
  // it: the demo's first issue), then its lines as the slip's template
  // reads them.
  paths.push_back({"charge slip restaged and its lines", true, [](db::Connection& conn) {
                     const QString slip = QStringLiteral("C1001");
                     ReprintChargeSlipLines(conn, slip);
                     return rows(conn.query(QStringLiteral("SELECT PrintID, RevenueID, ItemID, Description, Quantity, "
                                                           "Amount FROM STATION..tbNURChargePrint "
                                                           "WHERE SlipNumber = ? ORDER BY PrintID"),
                                            {slip}));
                   }});
  // The pharmacy and supplies menu's reprint: an admission's request
  // transactions and the items of its first; the transcription notes of
  // the demo's baby who has them.
  paths.push_back({"request transactions of an admission", true,
                   [=](db::Connection&) { return rows(GetRequestTransactions(QStringLiteral("PH"), f.idNum)); }});
  paths.push_back({"items of a request transaction", true, [=](db::Connection&) {
                     const db::Recordset list = GetRequestTransactions(QStringLiteral("PH"), f.idNum);
                     const QString first = list.empty() ? QStringLiteral("0") : list.at(0, 3).toString();
                     return rows(GetRequestItems(QStringLiteral("PH"), f.idNum, first));
                   }});
  paths.push_back({"transcription notes of an admission", true, [](db::Connection&) {
                     return rows(GetTranscriptionStatus(QString::fromLatin1(hospitaldb::demo::kTranscriptionPatient)));
                   }});

  // The chart's discharge and room transfer on a baby in the house: the
  // order's status, the pending requests, the maintained room and the open
  // tank; the older instruction sheet's saved sheet and plan.
  const QString inHouse = f.idNum;
  paths.push_back({"discharge order status and pending requests of the chart's discharge", true, [=](db::Connection&) {
                     return rows(CheckDischargeNotice(inHouse)) + rows(ListPendingRequest(inHouse));
                   }});
  paths.push_back({"maintained room and open tank of a room transfer", true, [=](db::Connection&) {
                     return rows(CheckMaintainedRoom(inHouse)) + (HasOpenTankForTransfer(inHouse) ? 1 : 0);
                   }});
  paths.push_back({"saved instruction sheet and home care plan", true,
                   [=](db::Connection&) { return rows(GetDischargeSheet(inHouse)) + rows(GetHomeCarePlan(inHouse)); }});
  // The posted-items list of the demo's patient with returns: its
  // medicines and supplies from the stock card, the senior flag, and a
  // credit memo's lines and remarks as its reprint reads them.
  const QString returned = QString::fromLatin1(hospitaldb::demo::kPostedItemsPatient);
  const QString memo = QString::fromLatin1(hospitaldb::demo::kMedicineCreditMemo);
  paths.push_back({"posted medicines and supplies of an admission", true, [=](db::Connection& conn) {
                     clsDrug drug;
                     drug.Connection = &conn;
                     return rows(drug.Drug.ListPostedDrugs(returned, 2)) + rows(drug.Drug.ListPostedCSR(returned, 2)) +
                            (PharmaSeniorDiscounted(returned) ? 1 : 0);
                   }});
  paths.push_back({"credit memo lines and remarks", true, [=](db::Connection&) {
                     return rows(GetCMPrint(returned, memo)) + (CreditMemoRemarks(memo) ? 1 : 0);
                   }});
  // The charge window's posted list of the demo's patient with posted
  // lines, and what is left of one of its lines (the revocation's check).
  const QString charged = QString::fromLatin1(hospitaldb::demo::kPostedChargesPatient);
  const QString chargedHospNum = QString::fromLatin1(hospitaldb::demo::kPostedChargesHospNum);
  paths.push_back({"posted charges of an admission", true,
                   [=](db::Connection&) { return rows(ListAllNURCharges(chargedHospNum, charged, "TAVO")); }});
  paths.push_back({"remaining total of a posted line", true, [=](db::Connection& conn) {
                     return RemainingTotal(conn, charged, "M0001", hospitaldb::demo::kPostedStockSlip, "PH") ? 1 : 0;
                   }});
  // The returns window's pick: what the admission may still give back, a
  // pending return request of one issue, a credit memo already used.
  paths.push_back(
      {"returnable items, a pending return request and a used credit memo", true, [=](db::Connection& conn) {
         return rows(IssuedItems(conn, returned, true)) +
                (HasPendingReturnRequest(conn, returned, "RX-0101", "M0005") ? 1 : 0) +
                (IsCreditMemoUsed(conn, memo) ? 1 : 0);
       }});
  // The case-rate order's professional fees: the demo's saved fees by case
  // type; else a baby in the house's doctors and additional ones; the
  // descriptions kept for a code.
  const QString feesSaved = QString::fromLatin1(hospitaldb::demo::kCaseRateFeesPatient);
  paths.push_back({"saved professional fees of a case-rate order", true, [=](db::Connection&) {
                     return (HasSavedProfessionalFees(feesSaved) ? 1 : 0) +
                            rows(GetSavedProfessionalFees(feesSaved, QString())) +
                            rows(GetSavedProfessionalFees(feesSaved, QStringLiteral("1")));
                   }});
  paths.push_back({"doctors of an admission for the professional fees", true, [=](db::Connection&) {
                     return rows(GetAdmissionFeeDoctors(inHouse)) + rows(GetFeeAdditionalDoctors(inHouse));
                   }});
  paths.push_back({"descriptions kept for an ICD-10 code", true,
                   [](db::Connection&) { return rows(GetICDSubDescriptions(QStringLiteral("P36.9"))); }});
  // The assessment windows' lists of the demo's cash-basis baby, and an
  // assessment's slip staged and read as its template reads it.
  const QString assessed = QString::fromLatin1(hospitaldb::demo::kWardCashBasisPatient);
  paths.push_back({"assessments of an admission in the assessment windows", true, [=](db::Connection&) {
                     return rows(GetAssessmentStatus(assessed, false)) + rows(GetAssessmentStatus(assessed, true));
                   }});
  paths.push_back({"assessment slip restaged and its lines", true, [](db::Connection& conn) {
                     const QString number = QStringLiteral("NU500");
                     conn.call(QStringLiteral("STATION..sp_NUR_PrintAssessment"), {number});
                     return rows(conn.query(QStringLiteral("SELECT PrintID, RevenueID, ItemID, Description, Quantity, "
                                                           "Amount FROM STATION..tbNURAssessPrint "
                                                           "WHERE AssessNum = ? ORDER BY PrintID"),
                                            {number}));
                   }});
  // The receivable update's search as the window runs it: discharged or
  // billed admissions by last name (more of them as the history grows),
  // each with its cash-basis flag, and the invoice check of the one chosen.
  paths.push_back({"receivable candidates by last name with their checks", false, [=](db::Connection&) {
                     const db::Recordset list =
                         GetRecievablePatients(true, f.lastName.section(QLatin1Char('-'), 0, 0), QString(), QString());
                     int found = rows(list) + (IsReceivableUpdateAllowed(f.idNum) ? 1 : 0);
                     for (int r = 0; r < list.RecordCount(); ++r)
                       found += list.row(r)[QStringLiteral("Cash Basis")].toInt();
                     return found;
                   }});
  // The discharge sheets of a baby in the house: the saved sheet, its
  // medicines in their order, the plan; the station's plan texts by the
  // start of their description.
  paths.push_back({"discharge sheet of an admission with its medicines and plan", true, [=](db::Connection&) {
                     return rows(GetDischargeSheet(f.idNum)) + rows(LoadNurseMedications(f.idNum)) +
                            rows(GetHomeCarePlan(f.idNum));
                   }});
  paths.push_back({"home care plan texts by the start of their description", true, [](db::Connection&) {
                     return rows(SearchHomeCarePlanTexts(QStringLiteral("TAVO"), QStringLiteral("HEALTHY")));
                   }});

  // The case-rate order's restore as it opens: the admission's posted
  // procedures, its saved diagnoses and their case-rate lines, with the
  // saved fees read beside them; and the ICD-10 search its entry calls.
  paths.push_back({"posted procedures, saved diagnoses and fees of the case-rate order", true, [=](db::Connection&) {
                     return rows(GetCurrentPostedProcedures(feesSaved)) + rows(GetSavedDiagnoses(feesSaved)) +
                            rows(GetSavedCaseRateLineByICD(feesSaved, QStringLiteral("P36.9"))) +
                            rows(GetSavedCaseRateLineByRVS(feesSaved, QStringLiteral("54150"))) +
                            rows(GetSavedProfessionalFees(feesSaved, QStringLiteral("1")));
                   }});
  paths.push_back({"ICD-10 codes by keyword for the case-rate order", true, [](db::Connection& conn) {
                     return rows(GetICDCode(conn, QStringLiteral("P36.9"), true)) +
                            rows(SearchICDCodes(conn, QStringLiteral("sepsis"), true));
                   }});

  // The clinical assessment's lookup of a line: an exam by its code, a
  // pharmacy code where pharmacy keeps no location, the laboratory's
  // specimens and largest quantity.
  paths.push_back({"clinical assessment lookups of a line", true, [](db::Connection& conn) {
                     clsCodeSearch search;
                     search.Connection = &conn;
                     search.SearchMode = true;
                     clsDrug drug;
                     drug.Connection = &conn;
                     return (search.SearchListing(QStringLiteral("123"), clsCodeSearch::kXrayExams) ? 1 : 0) +
                            (drug.Drug.SearchDrug(QString::fromLatin1(hospitaldb::demo::kTypedMedicine)) ? 1 : 0) +
                            rows(GetLabExamSpecimens(QStringLiteral("50"))) +
                            int(GetLabMaxQuantity(QStringLiteral("60")));
                   }});

  // An item of an inventory by its code, with its stock there: each line
  // a charge, pharmacy request or return enters or saves looks it up.
  paths.push_back({"item of an inventory by its code with its stock", true, [](db::Connection& conn) {
                     clsDrug drug;
                     drug.Connection = &conn;
                     return drug.Drug.SearchDrug(QString::fromLatin1(hospitaldb::demo::kInStockDrug),
                                                 QString::fromLatin1(hospitaldb::demo::kPharmacyInventory))
                                ? 1
                                : 0;
                   }});

  // The case-rate order's billing checklist of a baby in the house.
  paths.push_back(
      {"billing checklist of an admission", true, [=](db::Connection&) { return rows(GetBillingCheckList(inHouse)); }});
  return paths;
}
