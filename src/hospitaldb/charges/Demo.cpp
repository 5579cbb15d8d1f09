#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// Rows that another part of the demo already made are left as they are,
// or given the columns this part added.
const char* const kChargeDemo[] = {
    // The stock cards the pharmacy's and central supply's revenues keep;
    // the professional fees are DRCR "P". The meals (NR) and oxygen (OX)
    // carry no location.
    "UPDATE BUILD_FILE..tbCoRevenueCode SET StockCardRevenueID = 'PH' WHERE RevenueID = 'PH'",
    "UPDATE BUILD_FILE..tbCoRevenueCode SET StockCardRevenueID = 'CS' WHERE RevenueID IN ('CS', 'NS')",
    "UPDATE BUILD_FILE..tbCoRevenueCode SET DRCR = 'P' WHERE RevenueID = 'PF'",
    "INSERT INTO BUILD_FILE..TBCOOTHERREVENUE (OtherRevenueID, OtherRevenue, RevenueID, DepartmentID, Unrestricted, "
    "SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES "
    "('NR001', 'EXTRA MEAL', 'NR', 'TAVO', 1, 'PRC', 0, 0, 0, 0, 0, 0, 0, 0), "
    "('NR002', 'WATCHER''S MEAL', 'NR', 'TAVO', 1, 'REG', 150, 160, 170, 180, 190, 200, 210, 220), "
    "('OX001', 'OXYGEN PER HOUR', 'OX', 'TAVO', 1, NULL, 80, 90, 100, 110, 120, 130, 140, 150) "
    "ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoARCode (RevenueID, WardID, TransKind, ARCode) VALUES "
    "('PH', 'TAV', '1', 'AR-PH-1'), ('PH', 'TAV', '2', 'AR-PH-2'), ('CS', 'TAV', '1', 'AR-CS-1'), "
    "('CS', 'TAV', '2', 'AR-CS-2'), ('PH', 'TAV', '3', 'AR-PH-3'), ('PH', 'ICU', '2', 'AR-PH-ICU'), "
    "('PH', 'ERM', '1', 'AR-PH-ER'), ('CS', 'TAV', '3', NULL) ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoDoctorBill (FeeID, DoctorID, RateClass, Description, Amount, Status) VALUES "
    "(1, 'D002', 'A', 'NEWBORN EXAMINATION', 1500, 1), (2, 'D002', 'B', 'NEWBORN EXAMINATION', 1200, 1), "
    "(3, 'D002', 'OPD', 'CONSULTATION', 800, 1), (4, 'D002', 'C', 'OLD FEE', 900, 0), "
    "(5, 'D003', 'A', 'NEWBORN EXAMINATION', NULL, 1) ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoDosage (DosageID, Dosage, Frequency) VALUES "
    "('OD', 'ONCE A DAY', 1), ('BID', 'TWICE A DAY', 2), ('TID', 'THREE TIMES A DAY', 3), "
    "('Q6', 'EVERY 6 HOURS', 4), ('STAT', 'NOW, ONCE', 1) ON CONFLICT DO NOTHING",
    "INSERT INTO INVENTORY..tbInvSwitch (IDKey, KeyValue) VALUES ('89', 0) ON CONFLICT DO NOTHING",
    // The ward posts its medicines with their dosages (without one a
    // pharmacy row cannot be saved; medicines without dosage go through
    // the pharmacy's requests).
    "UPDATE STATION..tbNurseSetup SET value = '1' WHERE Field = 'TAVOShowDosagePostMedicines'",

    // The items: generic names, prices, formulary and the stock of each
    // inventory that keeps them.
    "INSERT INTO INVENTORY..tbInvGeneric (GenericID, GenericName, ClassificationName) VALUES "
    "('G001', 'PHYTOMENADIONE', 'VITAMINS'), ('G002', 'ERYTHROMYCIN', 'ANTI-INFECTIVES') ON CONFLICT DO NOTHING",
    "INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID, Unit, SellingPrice, Unrestricted) VALUES "
    "('M0004', 'CHLORAMPHENICOL 250MG VIAL', 'PH', 'VIAL', 150, 1), "
    "('M0005', 'AMIKACIN 100MG/2ML VIAL', 'PH', 'VIAL', 240, 0), "
    "('M0006', 'PROBIOTIC DROPS 5ML', 'PH', 'BOT', 320, 1), "
    "('M0007', 'VITAMIN K 10MG/ML AMPULE', 'PH', 'AMP', 130, 1), "
    "('S0004', 'MOTHER''S BREAST PUMP KIT', 'CS', 'SET', 950, 1) ON CONFLICT DO NOTHING",
    "UPDATE INVENTORY..tbInvMaster SET GenericID = 'G001', Description = 'IM/IV', SellingPriceOut = 110, "
    "AverageCost = 60, PNF = 1 WHERE ItemID = 'M0001'",
    "UPDATE INVENTORY..tbInvMaster SET GenericID = 'G002', Description = '3.5G', SellingPriceOut = 200, "
    "AverageCost = 120, PNF = 1 WHERE ItemID = 'M0002'",
    "UPDATE INVENTORY..tbInvMaster SET Description = '10MCG', SellingPriceOut = 460, AverageCost = 300, PNF = 1 "
    "WHERE ItemID = 'M0003'",
    "UPDATE INVENTORY..tbInvMaster SET Inactive = 1, SellingPriceOut = 170, AverageCost = 90, PNF = 1 "
    "WHERE ItemID = 'M0004'",
    "UPDATE INVENTORY..tbInvMaster SET SellingPriceOut = 260, AverageCost = 150, PNF = 1 WHERE ItemID = 'M0005'",
    "UPDATE INVENTORY..tbInvMaster SET SellingPriceOut = 350, AverageCost = 200, PNF = 0 WHERE ItemID = 'M0006'",
    "UPDATE INVENTORY..tbInvMaster SET GenericID = 'G001', Description = 'IM', SellingPriceOut = 150, "
    "AverageCost = 80, PNF = 1 WHERE ItemID = 'M0007'",
    "UPDATE INVENTORY..tbInvMaster SET SellingPriceOut = SellingPrice, AverageCost = SellingPrice * 0.6 "
    "WHERE ItemID IN ('S0001', 'S0002', 'S0003', 'S0004')",
    "INSERT INTO INVENTORY..tbInvStock (LocationID, ItemID, OnHand) VALUES "
    "('20', 'M0001', 50), ('20', 'M0002', 0), ('20', 'M0003', 20), ('20', 'M0004', 10), ('20', 'M0005', 15), "
    "('20', 'M0006', 5), ('20', 'M0007', 30), "
    "('21', 'S0001', 288), ('21', 'S0002', 40), ('21', 'S0003', 0), ('21', 'S0004', 3) ON CONFLICT DO NOTHING",

    // The admissions' pricing tags: a type "9" admission with its mark-up,
    // Tambrel tags, the out-patient visit's rate type.
    "UPDATE PATIENT_DATA..tbPatient2 SET AdmissionTypeID = '9' WHERE IdNum = '2612002'",
    "INSERT INTO STATION..tbCoMarkUp (AdmissionTypeID, Markup) VALUES ('9', 10) ON CONFLICT DO NOTHING",
    "UPDATE PATIENT_DATA..tbPatient2 SET Tambrel = '0' WHERE IdNum = '2612001'",
    "UPDATE PATIENT_DATA..tbPatient2 SET Tambrel = '1' WHERE IdNum = '2612002'",
    "UPDATE PATIENT_DATA..tbPatient2 SET Tambrel = 'JC' WHERE IdNum = '2612003'",
    "UPDATE PATIENT_DATA..tbPatient2 SET Tambrel = '2' WHERE IdNum = '2612008'",
    "UPDATE PATIENT_DATA..tbOutPatient SET RateType = 'OPD' WHERE IdNum = '2612009B'",

    // Doctors' fees are charged on the ward; TAN (D004) has standard rates
    // only, in- and out-patient.
    "UPDATE BUILD_FILE..tbCoRevenueCode SET NURActive = 'Y' WHERE RevenueID = 'PF'",
    "INSERT INTO BUILD_FILE..tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES "
    "('D004', 'A', 1000), ('D004', 'B', 900), ('D004', 'OPD', 600) ON CONFLICT DO NOTHING",
    // The ward's services, priced by rate letter; the HMO patient's room
    // class B has a health plan's rate for the nebulization.
    "INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, RecordStatus, NURActive) VALUES "
    "('SV', 'NURSING SERVICES', 'A', 'Y') ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..TBCOOTHERREVENUE (OtherRevenueID, OtherRevenue, RevenueID, DepartmentID, Unrestricted, "
    "SectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES "
    "('SV001', 'NEBULIZATION', 'SV', 'TAVO', 1, NULL, 100, 110, 120, 130, 140, 150, 160, 170), "
    "('SV002', 'PHOTOTHERAPY PER DAY', 'SV', 'TAVO', 0, NULL, 800, 850, 900, 950, 1000, 1050, 1100, 1150), "
    "('OX002', 'OXYGEN TANK (FULL)', 'OX', 'TAVO', 1, NULL, 1500, 1500, 1600, 1600, 1700, 1700, 1800, 1800) "
    "ON CONFLICT DO NOTHING",
    "INSERT INTO BUILD_FILE..tbCoHMORate (RevenueID, ItemID, RoomClassID, HMORate) VALUES "
    "('SV', 'SV001', 'B', 95) ON CONFLICT DO NOTHING",
    // Oxygen: the whole tank's item, the tank histories of the oxygen per
    // hour (101 new; 102 in use at 1500 of 2000; 103 used up; 104
    // inconsistent; 105 a tank of the whole-tank item), and an open tank
    // of the vital-signs baby.
    "UPDATE STATION..tbNurseSetup SET value = 'OX002' WHERE Field = 'TAVOOXTankItemCode'",
    "INSERT INTO INVENTORY..tbCSROxygen (ItemID, TankNum, InitialR, LastR, TransDate) VALUES "
    "('OX001', '102', 2200, 2000, '2026-12-10 08:00:00'), ('OX001', '102', 2000, 1500, '2026-12-11 08:00:00'), "
    "('OX001', '103', 1500, 0, '2026-12-11 09:00:00'), ('OX001', '104', 500, 800, '2026-12-11 10:00:00'), "
    "('OX002', '105', 2000, 1200, '2026-12-11 11:00:00')",
    "INSERT INTO STATION..tbOpenCloseTank (StationID, HospNum, IDNum, ItemID, RefNum, Status, openingtime, OpenBy, "
    "Quantity, Amount) VALUES ('TAVO', '26-0007', '2612010', 'OX002', 'C0000901', 1, '2026-12-12 07:30:00', "
    "'NURSE', '1', '1500')",
};

}  // namespace

void seedChargeDemo(db::Connection& conn) {
  for (const char* sql : kChargeDemo) conn.execute(QString::fromUtf8(sql));
}

}  // namespace hospitaldb
