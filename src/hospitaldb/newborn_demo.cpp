/*
 * Seeds the newborn registration demo by running a fixed list of SQL statements through the
 * connection, one at a time. Every statement is an INSERT OR IGNORE, so a row whose key already
 * exists keeps its values, and running the seed again adds nothing. The doctor, company, ward,
 * room and mother admission rows come first, and the registrations after. Each registration names
 * its doctors, its company account and its mother's admission by those same codes. For example,
 * the twins 2612005 and 2612007 both point at mother 2612103, doctors D001 and D002, and account
 * I0001. The three registrations carry the statuses R, Y and P, and their weights mix units: 2950
 * and 2870 are in g, 7.25 is in lb.
 */
#include "hospitaldb/Subsystems.h"

namespace hospitaldb {
namespace {

// Doctors and companies the newborn entry picks from, three mothers in the
// obstetrics ward (self-pay, company and HMO, each with her attending
// obstetrician) and three requests of the 11th: one revoked by the ward,
// one admitted and one pending. Rows that another part of the demo already
// made are left as they are.
const char* const kScript[] = {
    "INSERT OR IGNORE INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Specialization, Status) "
    "VALUES ('D001', 'REYES', 'JOSE', 'MARTINEZ', 'OBSTETRICS AND GYNECOLOGY', 'A'), "
    "('D002', 'LIM', 'GRACE', 'TAN', 'PEDIATRICS', 'A'), "
    "('D003', 'SANTOS', 'MIGUEL', 'CRUZ', 'PEDIATRICS', 'A'), "
    "('D004', 'TAN', 'ROSA', 'UY', 'OBSTETRICS AND GYNECOLOGY', 'A'), "
    "('D005', 'REYES', 'ANDREA', 'LOPEZ', 'PEDIATRICS', 'A')",
    "INSERT OR IGNORE INTO BUILD_FILE..tbCoCompany (AccountNum, Company, Class, Status) VALUES "
    "('C0001', 'SAMPAGUITA FOODS CORPORATION', '', 'A'), ('C0002', 'BAYANIHAN SHIPPING LINES', '', 'A'), "
    "('I0001', 'LIWANAG HEALTH PLAN', '', 'A'), ('E0001', 'ZEDEZU QORVAN EMPLOYEES', 'S', 'A')",
    "INSERT OR IGNORE INTO BUILD_FILE..tbCoStation (StationID, Station) VALUES ('OB', 'OBSTETRICS WARD')",
    "INSERT OR IGNORE INTO BUILD_FILE..tbCoRoom (RoomID, StationID, RoomClassID, RoomRate, Beds) VALUES "
    "('OB-301', 'OB', 'B', 2500, 4), ('OB-302', 'OB', 'A', 3500, 2)",
    "INSERT OR IGNORE INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
    "CivilStatus, Address, ContactNumber) VALUES "
    "('26-0101', 'DELA CRUZ', 'ANA', 'SANTOS', 'F', '1996-04-18 00:00:00', 'M', '45 Rizal Ave., Manila', "
    "'0917 111 2233'), "
    "('26-0102', 'GARCIA', 'LIZA', 'MORALES', 'F', '1993-09-02 00:00:00', 'M', '19 Kalayaan St., Pasig', "
    "'0918 555 6677'), "
    "('26-0103', 'VILLANUEVA', 'ROSARIO', 'DE GUZMAN', 'F', '1990-01-25 00:00:00', 'M', "
    "'2 Mabuhay Rd., Quezon City', '0919 888 9900')",
    "INSERT OR IGNORE INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate, DischargeDate, BillingDate, RoomID, "
    "AccountNum, HospPlan, AttendingDr1) VALUES "
    "('2612101', '26-0101', '2026-12-11 21:10:00', NULL, NULL, 'OB-301', '', 'P', 'D001'), "
    "('2612102', '26-0102', '2026-12-10 13:25:00', NULL, NULL, 'OB-302', 'C0001', 'C', 'D004'), "
    "('2612103', '26-0103', '2026-12-10 22:05:00', NULL, NULL, 'OB-301', 'I0001', 'I', 'D001')",
    "INSERT OR IGNORE INTO STATION..tbNewBornRegistration (IDNum, AdmissionType, LastName, FirstName, MiddleName, "
    "Gender, Weight, WeightUnit, AdmissionDateTime, AttendingDr, AdmittingDr, ProvisionalDiagnosis, NameOfMother, "
    "NameOfFather, EnteredBy, RegistrationType, Height, Length, HeadCircumference, MotherIDNum, ChestCircumference, "
    "AbdominalCircumference, HospPlan, AccountNum, RoomID, Status, DateEntered) VALUES "
    "('2612005', 'NBI', 'VILLANUEVA', 'BABY BOY', 'DE GUZMAN', 'M', 2950, 'g', '2026-12-11 02:40:00', 'D001', 'D002', "
    "'TERM NEWBORN', 'VILLANUEVA, ROSARIO DE GUZMAN', 'VILLANUEVA, PEDRO', 'CRUZ, MARIA LOPEZ', 'X', '', '49', '33', "
    "'2612103', '31', '30', 'I', 'I0001', NULL, 'R', '2026-12-11 03:30:00'), "
    "('2612006', 'NBI', 'GARCIA', 'BABY BOY', 'MORALES', 'M', 7.25, 'lb', '2026-12-11 06:15:00', 'D004', 'D003', "
    "'TERM NEWBORN, CESAREAN SECTION', 'GARCIA, LIZA MORALES', 'GARCIA, RAMON', 'CRUZ, MARIA LOPEZ', 'X', '', '51', "
    "'34', '2612102', '32', '31', 'C', 'C0001', NULL, 'Y', '2026-12-11 07:00:00'), "
    "('2612007', 'NBI', 'VILLANUEVA', 'BABY GIRL', 'DE GUZMAN', 'F', 2870, 'g', '2026-12-11 02:52:00', 'D001', "
    "'D002', 'TERM NEWBORN, TWIN B', 'VILLANUEVA, ROSARIO DE GUZMAN', 'VILLANUEVA, PEDRO', 'CRUZ, MARIA LOPEZ', 'X', "
    "'', '48', '32', '2612103', '30', '29', 'I', 'I0001', NULL, 'P', '2026-12-11 03:35:00')",
};

}  // namespace

// Expects the target tables to exist already: the statements only insert into them and name their
// columns, and they pass no parameters.
void seedNewbornDemo(db::Connection& conn) {
  // Runs the statements in array order, one execute call each, after converting each UTF-8 literal
  // to a QString. This order puts the master rows ahead of the registrations that refer to them.
  for (const char* sql : kScript) conn.execute(QString::fromUtf8(sql));
}

}  // namespace hospitaldb
