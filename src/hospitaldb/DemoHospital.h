#pragma once

#include <QList>
#include <QString>

#include "hospitaldb/AccessCodes.h"

// The demo hospital's fixed facts, shared by the demo rows, the README and
// the tests.
namespace hospitaldb::demo {

inline constexpr const char* kCompany = "ZEDEZU QORVAN MEDICAL CENTER";
inline constexpr const char* kAddress = "12 Mabini Street, Quezon City";
inline constexpr const char* kPhone = "(02) 8123-4567";
// The demo hospital is a site that polls for verified results to print, so
// the main window's results button blinks for the demo's waiting results.
inline constexpr const char* kClientSite = "DUJ";
// The second demo profile's site (nursery --create-demo --demo-profile riq).
inline constexpr const char* kRiqClientSite = "RIQ";
inline constexpr const char* kServerName = "NURSERY-DB";

struct User {
  QString code;
  QString accessCode;
  QString lastName;
  QString firstName;
  QString middleName;
  QString initial;
  QString position;
  QString rights;
  bool userAdmin = false;
};

// NURSE: a ward nurse with the ward's rights; SUPER: a supervisor holding
// right 29; CLERK: a ward clerk with few rights; ADMIN: the user-settings
// administrator.
const QList<User>& users();
const User& user(const QString& code);

// The stored form of a demo user's access code, hashed once per run.
const StoredAccessCode& storedAccessCode(const User& u);

// Demo patients that show each part of the chart's header, by admission
// number. The ward's babies carry most of them; the HMO account belongs to
// the senior citizen in the medical ward.

// Brings medicines of his own.
inline constexpr const char* kOwnMedicinesPatient = "2612001";
// Height 49 cm and weight 3.0 kg on record, and precautions.
inline constexpr const char* kHeightWeightPatient = "2612002";
// A PhilHealth member admitted as a newborn, inborn.
inline constexpr const char* kPhilHealthMember = "2612003";
inline constexpr const char* kPhilHealthMembership = "EMPLOYED";
// A personal account with a company as second account.
inline constexpr const char* kSecondAccountPatient = "2612008";
inline constexpr const char* kSecondAccountText = "PERSONAL/SAMPAGUITA FOODS CORPORATION";
// The out-patient visit; its master's PhilHealth flag is "0".
inline constexpr const char* kOutPatientVisit = "2612009B";
// An "NU" assessment still waiting at the cash office.
inline constexpr const char* kUnpaidAssessmentPatient = "2612011";
inline constexpr const char* kUnpaidAssessment = "NU500";
// A health plan's account, company class "P".
inline constexpr const char* kHmoPatient = "2612013";
// Priced at rate F whatever the room (special pricing class 1). The HMO
// patient's room class B has health-plan rates for the CT scan head plain
// (401: 3200), the ECG (HS 701: 450) and the chest PA (XR 123: 180; 240 in
// class A). The skull X-ray (126) and the hip ultrasound (202) are
// procedures of open quantity, up to 3 on one request line.
inline constexpr const char* kSpecialPricePatient = "2612003";
inline constexpr const char* kOpenQuantityXray = "126";
inline constexpr const char* kOpenQuantityUltra = "202";
inline constexpr int kOpenQuantityMax = 3;
// Vital signs on record: four readings of the 11th and 12th by NURSE and
// SUPER, the newest SUPER's "90/60" of 12/12/2026 08:00 AM, every 2 hours.
inline constexpr const char* kVitalSignsPatient = "2612010";
// Nurses' notes: two on each baby, one by NURSE and one by SUPER; the
// jaundiced baby's newest is SUPER's of 12/11/2026 04:40 PM.
inline constexpr const char* kNotesPatient = "2612002";
inline constexpr const char* kNicuNotesPatient = "2612003";
// An admission profile: the preterm baby's allergies (Penicillin, House
// Dust and free text), past, family and personal history ticks, and the
// brief history and physical examination of her admission history, which
// the tab shows over the profile's own; the out-patient visit's profile and
// the allergy to eggs of its patient.
inline constexpr const char* kProfilePatient = "2612010";
inline constexpr const char* kProfileHospNum = "26-0007";
inline constexpr const char* kProfileBriefHistory = "Preterm, 34 weeks; mother with gestational diabetes";
inline constexpr const char* kProfilePhysicalExamination = "Weight 1.9 kg, length 43 cm, HC 30 cm";
inline constexpr const char* kOutPatientProfileHospNum = "26-0008";
// Doctors beyond the first two: attending doctors 3 to 6 AQUINO (D010),
// BAUTISTA (D011), MENDOZA (D012) and FLORES (D013), the referring doctor
// REYES (D001), and the referral dates of attending doctors 2, 3, 4 and 6
// and of the admitting doctor.
inline constexpr const char* kDoctorsPatient = "2612011";
// Fluid sheets, kept by hospital number: the preterm baby's (26-0007) of
// 12/11/2026, three shifts and the 24 hours (oral 85, parenteral 135,
// intake 220, urine 113, others 7, output 120), and the first shift of
// 12/12/2026 (oral "20 ml EBM", urine "wet x3").
inline constexpr const char* kFluidHospNum = "26-0007";

// The chart's doors, one patient per refusal. The billed baby's account is
// closed; the preterm baby is cleared by the laboratory (and the dietary
// department) and under a final discharge order; the senior citizen in
// the medical ward is held on cash basis for the laboratory, X-ray,
// ultrasound, pharmacy, MRI, the centre for women, hemodialysis ("HD"),
// CT and the heart station (its flag left empty, which counts as held);
// the cash-basis baby in the NICU for the ward's own charges (OkeyTAVO)
// and the pharmacy, and she owes 500.00 for the remote control and her
// doctor's fee; the mother in obstetrics lies in a room without a class.
inline constexpr const char* kAccountClosedPatient = "2612008";
inline constexpr const char* kLabClearedPatient = "2612010";
inline constexpr const char* kFinalDischargeOrderPatient = "2612010";
inline constexpr const char* kCashBasisPatient = "2612013";
inline constexpr const char* kWardCashBasisPatient = "2612011";
inline constexpr const char* kRemoteControlPatient = "2612011";
inline constexpr int kRemoteControlAmount = 500;
inline constexpr const char* kBlankRoomClassPatient = "2612012";

// The operating rooms "OR 1 MAJOR", "OR 2 MAJOR" and "OR 3 MINOR" (an
// inactive fourth is not listed), a day from 7:00 AM of 720 minutes in
// 30-minute slots. On 12/12/2026 OR 1 is booked at 8:00 AM for 120 minutes
// (a cesarean section) and held without a description at 1:00 PM, OR 2 at
// 10:30 AM for 90 minutes (the sepsis suspect's herniorrhaphy); one booking
// on each of the 11th, 13th and 14th. The station "TAV" has a revoked, a
// confirmed and a pending request (numbers 1 to 3); another station one.
// The operating room has cleared the preterm baby going home.
inline constexpr const char* kORClearedPatient = "2612010";
inline constexpr const char* kORStation = "TAV";

// Laboratory requests of the first baby in the house: the platelet count
// still waiting for the laboratory since 12/11/2026 10:15 PM, and the blood
// glucose the laboratory processed on the day the demo hospital was made
// (dated from the clock as it is made), so that the chart's laboratory
// tick shows both checks on that day.
inline constexpr const char* kLabRequestsPatient = "2612001";
inline constexpr const char* kPendingLabExam = "13";
inline constexpr const char* kPendingLabExamRequested = "2026-12-11 22:15:00";
inline constexpr const char* kProcessedTodayLabExam = "20";
// Specimens: the blood glucose is taken from serum alone, the blood culture
// from one of three; every other exam needs none. Profiles: the newborn
// jaundice panel (40) stands for the total and direct bilirubin (21, 22),
// the sepsis workup (41) for the blood count and the C-reactive protein
// (12, 45).
inline constexpr const char* kOneSpecimenLabExam = "20";
inline constexpr const char* kThreeSpecimenLabExam = "50";
inline constexpr const char* kJaundiceProfile = "40";
inline constexpr const char* kSepsisProfile = "41";
// The laboratory's STAT flag: the arterial blood gas is always STAT, the
// direct bilirubin never; the other exams have none (STAT on Saturdays and
// after five in the afternoon).
inline constexpr const char* kStatLabExam = "60";
inline constexpr const char* kRoutineLabExam = "22";

// The request-status lists: the baby in NB-102 has, from the ward (TAV),
// a babygram and an arterial blood gas waiting, a blood glucose the laboratory
// processed and released on the day the demo hospital was made, and a
// chest X-ray SUPER revoked on 12/11/2026 09:10 PM; a cranial ultrasound
// waits that the emergency room (ER) requested for her. The cash-basis baby
// in the NICU has the clinical assessments.
inline constexpr const char* kRequestStatusPatient = "2612002";
inline constexpr const char* kRequestStatusHospNum = "26-0002";
inline constexpr const char* kRequestStatusStation = "TAV";
inline constexpr const char* kOtherRequestStation = "ER";
inline constexpr int kPendingXrayRequest = 9601;
inline constexpr int kPendingLabRequest = 9602;
inline constexpr int kOtherStationRequest = 9603;
inline constexpr int kProcessedRequest = 9604;
inline constexpr int kRevokedRequest = 9605;
inline constexpr const char* kClinicalAssessmentPatient = "2612011";

// Printed laboratory request forms of the baby in the NICU, both by NURSE
// at the ward (TAV), so the reprint lists them: a STAT blood count (12,
// request 9201) and a routine total bilirubin (21, 9202) on one form of
// 12/12/2026 06:30 AM, reference LB-0001; a blood glucose from serum
// (20, 9203) on a form of its own at 07:05 AM, reference LB-0002. The
// laboratory charged them as they came and has processed them since
// (MEDTECH A).
inline constexpr const char* kReprintLabPatient = "2612003";
inline constexpr int kReprintStatRequest = 9201;
inline constexpr const char* kReprintGroupRequested = "2026-12-12 06:30:00";
inline constexpr const char* kReprintGroup = "2612003NURSE12/12/2026 6:30:00 AM";
inline constexpr const char* kReprintGroupReference = "LB-0001";

// Hemodialysis: the baby in the NICU has a notification pending since
// 12/11/2026 03:20 PM (request 2); the first baby's (request 1) was
// revoked, so a new one may be sent for him. Both are the ward's (TAV).
// The babies' classes: 2612001 and 2612003 pay, 2612002 service.
inline constexpr const char* kHemodialysisPendingPatient = "2612003";
inline constexpr const char* kHemodialysisPendingSent = "12/11/2026 03:20:00 PM";
inline constexpr int kHemodialysisPendingRequest = 2;
inline constexpr const char* kHemodialysisRevokedPatient = "2612001";

// Verified results waiting to be printed on the ward (TAV): the
// laboratory's requests L-5001 and L-5002 of the baby in the NICU (charge
// slip C2001) and L-5003 of the jaundiced baby (C2002); the jaundiced
// baby's chest X-ray, read in rich text; the first baby's CT scan of the
// head; the NICU baby's cranial ultrasound; and the first baby's babygram,
// verified but never read, so it has nothing to print. Every earlier
// radiology result and the discharged baby's blood typing are printed.
inline constexpr const char* kVerifiedXray = "X-7101";
inline constexpr const char* kVerifiedXrayWithoutReading = "X-7102";
inline constexpr const char* kVerifiedCT = "C-9101";
inline constexpr const char* kVerifiedUltrasound = "U-8101";
inline constexpr const char* kPrintedLabRequest = "L-5004";

// The jaundiced baby's laboratory results by day, 12/09 to 12/12/2026, in
// four sections (blood bank, blood chemistry, hematology, serology): the
// total bilirubin of 12/11 twice ("15.1, 12.9"), the hemoglobin on the 9th
// and the 11th but not the 10th, normal values beside each exam; all
// printed but the total bilirubin of 12/10 (L-5003, waiting to be printed).
inline constexpr const char* kLabTabularPatient = "2612002";
inline constexpr const char* kLabTabularHospNum = "26-0002";
inline constexpr int kLabTabularDays = 4;
inline constexpr const char* kLabTabularSameDay = "15.1, 12.9";

// The chart's radiology lists: the first baby has several X-rays (the
// babygram read in plain text, a chest X-ray read in rich text with a bold
// heading and two paragraphs, an abdomen X-ray not read yet), a hip
// ultrasound read in rich text by a sonologist without a middle name and a
// CT scan; the jaundiced baby's CT scan of the abdomen; the fourth baby
// has no radiology result.
inline constexpr const char* kRadiologyPatient = "2612001";
inline constexpr const char* kRichTextXray = "X-7201";
inline constexpr const char* kUnreadXray = "X-7202";
inline constexpr const char* kRichTextUltrasound = "U-8201";
inline constexpr const char* kRichTextCT = "C-9201";
inline constexpr const char* kNoRadiologyPatient = "2612004";

// Two confinements of the senior citizen in the medical ward (26-0120):
// the current one and a discharged admission of June 2026, each with
// medicines, laboratory results and X-ray, ultrasound and CT readings. The
// out-patient visit has a babygram read.
inline constexpr const char* kClinicalHistoryPatient = "2612013";
inline constexpr const char* kClinicalHistoryHospNum = "26-0120";
inline constexpr const char* kEarlierConfinement = "2606018";

// The NICU baby's results of the other departments: three physical-therapy
// sessions (the second without an endorsement), three nuclear scans (the
// last not read yet: no doctor, no result date), three pulmonary results
// (a nebulization on no form and two arterial blood gases on form "A") and
// three neurology studies (two EEGs, section "A", and an EMG-NCV of section
// "B" with its nerve conductions and needle EMG, not charged yet).
inline constexpr const char* kDepartmentResultsPatient = "2612011";
inline constexpr const char* kDepartmentResultsHospNum = "26-0006";
inline constexpr const char* kAbgResult = "PA-3302";
inline constexpr const char* kEegFile = "EEG-26-0311";
inline constexpr const char* kEmgNcvFile = "NCV-26-0042";

// The heart station's results of the baby in the NICU, requested by AQUINO
// (D010) and read by the cardiologist VILLANUEVA (D030): one on each form
// "A" to "M" (requests 9701 to 9713, listed in that order), a Holter study
// on form "N", which no report shows, without a cardiologist yet (9714),
// and a newborn cardiac package without a form letter (9715) whose
// echocardiogram is written on "A " with a trailing blank (9716) and whose
// renal artery scan is on "G" (9717).
inline constexpr const char* kHeartStationPatient = "2612003";
inline constexpr const char* kHeartStationHospNum = "26-0003";
inline constexpr const char* kHeartStationDoctor = "D010";
inline constexpr const char* kHeartStationCardiologist = "D030";
inline constexpr const char* kFirstHeartResult = "9701";
inline constexpr int kHeartFormResults = 13;
inline constexpr const char* kUnlistedFormHeartResult = "9714";
inline constexpr const char* kHeartPackage = "9715";
inline constexpr const char* kHeartPackageEcho = "9716";
inline constexpr const char* kHeartPackageRenal = "9717";

// Charging's lookups and the drug object. The pharmacy's inventory is "20"
// and central supply's "21" (inventory type "C"). The vitamin K ampule
// M0001 is in stock (50 at the pharmacy, in-patients 95, out-patients 110,
// average cost 60); the eye ointment M0002 is out of stock; M0004 is
// inactive, M0005 restricted for cash-basis patients and M0006 off the
// national formulary. The generic G001 has two items in the pharmacy,
// M0001 and M0007 (80 in all). Central supply keeps the supplies, among
// them one whose name holds an apostrophe.
inline constexpr const char* kPharmacyInventory = "20";
inline constexpr const char* kSupplyInventory = "21";
inline constexpr const char* kInStockDrug = "M0001";
inline constexpr const char* kInStockDrugName = "VITAMIN K 1MG/0.5ML AMPULE";
inline constexpr double kInStockDrugOnHand = 50;
inline constexpr const char* kOutOfStockDrug = "M0002";
inline constexpr const char* kInactiveDrug = "M0004";
inline constexpr const char* kRestrictedDrug = "M0005";
inline constexpr const char* kOffPnfDrug = "M0006";
inline constexpr const char* kGeneric = "G001";
inline constexpr const char* kGenericName = "PHYTOMENADIONE";
inline constexpr const char* kGenericClassification = "VITAMINS";
inline constexpr double kGenericOnHand = 80;
inline constexpr const char* kApostropheSupply = "S0004";
inline constexpr const char* kApostropheSupplyName = "MOTHER'S BREAST PUMP KIT";
// Doctors' fees (revenue "PF", DRCR "P"): LIM (D002) has fees under rate
// classes A (1500), B (1200) and the out-patient rate type "OPD" (800);
// SANTOS (D003) one under A without an amount; REYES (D001) none.
inline constexpr const char* kDoctorWithFees = "D002";
inline constexpr const char* kDoctorWithNullFee = "D003";
inline constexpr const char* kDoctorWithoutFees = "D001";
// The jaundiced baby's admission is of type "9", priced at cost plus the
// mark-up of 10 percent.
inline constexpr const char* kMarkUpAdmission = "2612002";
inline constexpr double kMarkUp = 10;
// A start of the CF4 rules that the tests set: the PhilHealth member
// (2612003) was admitted late that day.
inline constexpr const char* kCF4Start = "2026-12-10";
// TAN (D004) has standard rates only: 1000 under class A, 900 under B and
// 600 under the out-patient rate type. The ward's services ("SV") are
// priced by letter: the nebulization (SV001) at 100 to 170 from A to H,
// 95 for the health plan's class B; the phototherapy (SV002) is restricted
// for cash-basis patients. The whole oxygen tank is OX002 (the station
// setup's tank item); the vital-signs baby (2612010) has one open, on slip
// C0000901. Tank histories of the oxygen per hour (OX001): 101 new, 102 in
// use at 1500, 103 used up, 104 inconsistent; 105 is a tank of OX002.
inline constexpr const char* kDoctorWithStandardRates = "D004";
inline constexpr const char* kOpenTankPatient = "2612010";
inline constexpr const char* kOxygenTankItem = "OX002";

// The pharmacy request: the amikacin is tagged high alert and refrigerated,
// the vitamin K ampule high alert, the hepatitis B vaccine refrigerated;
// the amikacin costs the company account of the PhilHealth baby 200.00
// instead of 240.00. The first baby's vitamin K 1MG ampule was issued and
// not given yet (the second baby's was given). The second baby's hepatitis
// B vaccine is still waiting for the pharmacy, and her probiotic drops were
// processed on the day the demo hospital was made.
inline constexpr const char* kHighAlertRefrigeratedMedicine = "M0005";
inline constexpr const char* kHighAlertMedicine = "M0007";
inline constexpr const char* kRefrigeratedMedicine = "M0003";
inline constexpr const char* kCompanyPricedMedicine = "M0005";
inline constexpr double kCompanyPrice = 200;
inline constexpr const char* kCompanyAccountPatient = "2612003";
inline constexpr const char* kNotAdministeredPatient = "2612001";
inline constexpr const char* kNotAdministeredMedicine = "M0001";
inline constexpr const char* kPharmacyRequestsPatient = "2612002";
inline constexpr const char* kPendingMedicine = "M0003";
inline constexpr const char* kProcessedTodayMedicine = "M0006";
// Typed codes: the generic name PARACETAMOL (ANALGESICS); its drops,
// 85.00, tagged high alert, 40 in stock, 70.00 to a company account; the
// morphine ampule, restricted for cash-basis patients and out of stock.
inline constexpr const char* kTypedGeneric = "501";
inline constexpr const char* kTypedMedicine = "10021";
inline constexpr const char* kRestrictedMedicine = "10022";

// Central supply's request: typed codes of the gauze pad, 12.50, 100 in
// stock, 10.00 to a company account; the gloves out of stock; the paper
// tape inactive; the cannula restricted for cash-basis patients. The
// second baby's cotton balls are still waiting for central supply and her
// diapers were processed on the day the demo hospital was made. The
// cash-basis baby in the NICU is held on cash basis for central supply too.
inline constexpr const char* kTypedSupply = "30001";
inline constexpr const char* kTypedSupplyName = "GAUZE PAD 4X4";
inline constexpr double kTypedSupplyPrice = 12.5;
inline constexpr double kTypedSupplyOnHand = 100;
inline constexpr double kSupplyCompanyPrice = 10;
inline constexpr const char* kOutOfStockSupply = "30002";
inline constexpr const char* kInactiveSupply = "30003";
inline constexpr const char* kRestrictedSupply = "30004";
inline constexpr const char* kSupplyRequestsPatient = "2612002";
inline constexpr const char* kPendingSupply = "S0002";
inline constexpr const char* kProcessedTodaySupply = "S0001";
inline constexpr const char* kSupplyCashBasisPatient = "2612011";
// Medicines administered to the baby in the NICU (2612010, 26-0007):
// ampicillin, 4 vials issued, 1 handed back, ordered on 12/06 5:30 PM,
// 0.6 and 0.9 given as 2 ml and 3 ml drawn from a 10 ml vial (5 ml left);
// gentamicin, 2 issued and both given; nystatin, 1 issued and going home
// unused. The baby of the discharge fees (2612011) has no medicines.
inline constexpr const char* kMedicationPatient = "2612010";
inline constexpr const char* kMedicationHospNum = "26-0007";
inline constexpr const char* kVialMedicine = "M0101";
inline constexpr const char* kGivenWholeMedicine = "M0102";
inline constexpr const char* kGoingHomeMedicine = "M0103";
inline constexpr const char* kNoMedicinesPatient = "2612011";
// The ward discharge window's list (orders Billing processed): the first
// baby (2612001), not a PhilHealth member, with a saved transfer to the
// hospital H005, typed then as "QUIRINO LABOR HOSPITAL" and renamed since;
// the PhilHealth member (2612003) with a saved discharge against advice;
// and a PhilHealth baby admitted five hours before the demo hospital was
// made (her order processed an hour before), for the 24-hour stay rule.
// The first baby's discharge notice is cleared, the member's open.
inline constexpr const char* kSavedTransferPatient = "2612001";
inline constexpr const char* kSavedHamaPatient = "2612003";
inline constexpr const char* kRenamedHospitalID = "H005";
inline constexpr const char* kRenamedHospital = "QUIRINO MEMORIAL MEDICAL CENTER";
inline constexpr const char* kRenamedHospitalFormerName = "QUIRINO LABOR HOSPITAL";
inline constexpr const char* kUnderOneDayPatient = "2612014";
inline constexpr const char* kUnderOneDayHospNum = "26-0009";
inline constexpr const char* kClearedNoticePatient = "2612001";

// The patient fund (CDF) of the second baby in the house (REYES, 2612002):
// 5,000.00 and 2,500.00 given to it. No other patient has a fund.
inline constexpr const char* kFundPatient = "2612002";
inline constexpr const char* kFundHospNum = "26-0002";
inline constexpr double kFundAmounts[] = {5000, 2500};

// The cash assessment: central supply's newborn care package (a stock item
// whose code ends in "P", 10 in stock) is priced from the package table,
// 500 under rate letter A down to 300 under E, nothing under F to H; its
// own selling price is never used. The oxygen per hour (OX001) has an open
// unit price (fixed-rate flag "N"); every other service a fixed one.
inline constexpr const char* kCashPackage = "30010P";
inline constexpr const char* kCashPackageName = "NEWBORN CARE PACKAGE";
inline constexpr double kCashPackageRates[] = {500, 450, 400, 350, 300};
inline constexpr const char* kOpenPriceOxygen = "OX001";

// The pharmacy and supplies menu: billing's next assessment number; the
// PhilHealth member's request log holds two saves of medicines by the
// ward's nurse thirty seconds apart (two items, then one), one of three by
// the clerk and one of supplies, all processed; the second baby has a
// transcription note taken up by the pharmacy ("ORDERED"), a revoked one
// and a pending one; the mother in obstetrics is cleared by the pharmacy.
inline constexpr int kFirstAssessmentNum = 1001;
inline constexpr const char* kRequestLogPatient = "2612003";
inline constexpr const char* kTranscriptionPatient = "2612002";
inline constexpr const char* kPharmacyClearedPatient = "2612012";

// Returns: the senior citizen of the medical ward (the pharmacy's senior
// discount) with medicines and supplies issued, two medicines returned
// under one credit memo, a supply under another and a medicine revoked
// (adjusted) on its slip; an item whose description is longer than a
// credit-memo line.
inline constexpr const char* kPostedItemsPatient = "2612013";
inline constexpr const char* kPostedItemsHospNum = "26-0120";
inline constexpr const char* kMedicineCreditMemo = "CM-000101";
inline constexpr const char* kMedicineCreditMemoRemarks = "WRONG DOSE ORDERED";
inline constexpr const char* kSupplyCreditMemo = "CM-000102";
inline constexpr const char* kAdjustedSlip = "RX-0102";
inline constexpr const char* kLongDescriptionItem = "M0090";
inline constexpr const char* kLongDescription =
    "ORAL SUSPENSION 120ML BOTTLE WITH CALIBRATED DOSING CUP, SUGAR-FREE, FOR CHILDREN AND ADULTS, STORE BELOW 30C";

// Posted charges of the PhilHealth member in NICU-1 (2612003), on the ward
// (TAVO) by NURSE unless told, besides the vaccine the core demo issued: a medicine and a supply issued from stock
// (C0000801, the medicine with its dosage); a nebulization (C0000802); a
// tank of oxygen still open (C0000803) and one closed (C0000804); a tank
// line the oxygen billing posted itself ("AUTO", C0000805); a phototherapy
// revoked by SUPER (C0000806, the posting and its red reversing line);
// the newborn package's vitamin K from stock and its nursery care
// (C0000807, package NBP1); a medicine issued and returned to stock
// (C0000808).
inline constexpr const char* kPostedChargesPatient = "2612003";
inline constexpr const char* kPostedChargesHospNum = "26-0003";
inline constexpr const char* kPostedStockSlip = "C0000801";
inline constexpr const char* kPostedServiceSlip = "C0000802";
inline constexpr const char* kPostedOpenTankSlip = "C0000803";
inline constexpr const char* kPostedClosedTankSlip = "C0000804";
inline constexpr const char* kPostedAutoTankSlip = "C0000805";
inline constexpr const char* kPostedRevokedSlip = "C0000806";
inline constexpr const char* kPostedPackageSlip = "C0000807";
inline constexpr const char* kPostedReturnedSlip = "C0000808";
inline constexpr const char* kPostedPackage = "NBP1";
inline constexpr int kPostedLines = 13;

// The case-rate order of the RIQ profile: the baby whose preliminary order
// has saved professional fees, and the baby whose doctors are of every
// kind (attending, admitting, referring, additional, one doctor twice).
inline constexpr const char* kCaseRateFeesPatient = "2612002";
inline constexpr const char* kCaseRateDoctorsPatient = "2612001";

// The receivable update's patients, all last names starting "VILL": an
// in-patient discharged on a company account with a service and a medicine
// posted and a service revoked; one billed; one on cash basis; one whose
// account billing has invoiced; an emergency visit discharged with a
// service posted, and one billed.
inline constexpr const char* kReceivableLastName = "VILL";
inline constexpr const char* kReceivablePatient = "2611301";
inline constexpr const char* kReceivableHospNum = "RV-0901";
inline constexpr const char* kReceivableServiceSlip = "C0001301";
inline constexpr const char* kReceivableRevokedSlip = "C0001302";
inline constexpr const char* kReceivableStockSlip = "C0001303";
inline constexpr int kReceivablePostedLines = 4;
inline constexpr const char* kReceivableBilledPatient = "2611302";
inline constexpr const char* kReceivableCashBasisPatient = "2611303";
inline constexpr const char* kReceivableInvoicedPatient = "2611304";
inline constexpr const char* kReceivableVisit = "2612305B";
inline constexpr const char* kReceivableVisitHospNum = "RV-0905";
inline constexpr const char* kReceivableBilledVisit = "2612306B";
// The receivable update's health-plan patient: discharged from a room of
// class B on the HMO account I0002, priced under rate letter "H" (the
// nebulization's health-plan rate 95 where the station prices HMO rates by
// room class); the discharged in-patient and the visit above wait for late
// charges.
inline constexpr const char* kReceivableHmoLastName = "BAUTISTA";
inline constexpr const char* kReceivableHmoPatient = "2611307";
inline constexpr const char* kReceivableHmoHospNum = "RV-0907";

// The clinical assessment: every exam has a fixed price (flag "Y") but the
// complete blood count, whose price may be typed ("N"). The fund baby
// (kFundPatient) has bill transactions of every kind the fund sets against
// it (charges 3,950.00, credits 1,850.00 of which 1,000.00 paid from the
// fund, and 500.00 more used); the baby under one day's stay has a fund of
// 3,000.00 used up whole.
inline constexpr const char* kOpenPriceLabExam = "12";
inline constexpr double kFundBill = 2100;
inline constexpr double kFundUtilized = 1500;
inline constexpr const char* kUsedUpFundPatient = "2612014";
inline constexpr const char* kUsedUpFundHospNum = "26-0009";
inline constexpr double kUsedUpFund = 3000;

}  // namespace hospitaldb::demo
