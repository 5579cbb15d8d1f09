/*
 * Holds the 24 values of one radiology result staged for its report. It also holds the table that
 * pairs each procedure parameter name with the field it reads. registerVerifiedResultProcedures
 * builds the procedure's parameter list from that table. stageRadiologyResult pads the values to
 * 24 and binds them by position into the INSERT's columns. The table's order must therefore match
 * the column order. A new value needs an entry at the same position as its column.
 */
#pragma once

#include "db/Value.h"
#include "hospitaldb/ProcedureArguments.h"

namespace hospitaldb {

// One radiology result staged for its report, as
// RADIOLOGY..SPRADIO_ResultPrint takes it.
struct RadiologyResultPrint {
  db::Value patientName;
  db::Value hospNum;
  db::Value attendingDoctor;
  db::Value exam;
  db::Value civilStatus;
  // In radiologyAutoPrint the Age column is replaced by ageText's text rather than left as the
  // birth date.
  db::Value age;
  db::Value sex;
  db::Value admNum;
  db::Value resultNum;
  db::Value room;
  db::Value transDate;
  db::Value interpretation;
  db::Value resultDoctor;
  db::Value address;
  db::Value telNum;
  // radiologyResults returns RequestNum under this name for every type, CT and ultrasound
  // included.
  db::Value xrayNum;
  db::Value controlNum;
  db::Value userId;
  db::Value radiologist2;
  db::Value remarks;
  db::Value spare;
  db::Value radCode;
  db::Value radiologist3;
  db::Value radiologist4;
};

// The order of these 24 entries is the parameter order, and it matches the INSERT's columns one
// for one. The struct's own field order plays no part.
inline constexpr Argument<RadiologyResultPrint> kRadiologyResultPrintArguments[] = {
    {"@PatientName", [](const RadiologyResultPrint& r) { return r.patientName; }},
    {"@HospNum", [](const RadiologyResultPrint& r) { return r.hospNum; }},
    {"@AttendingDoctor", [](const RadiologyResultPrint& r) { return r.attendingDoctor; }},
    {"@Exam", [](const RadiologyResultPrint& r) { return r.exam; }},
    {"@CivilStatus", [](const RadiologyResultPrint& r) { return r.civilStatus; }},
    {"@Age", [](const RadiologyResultPrint& r) { return r.age; }},
    {"@Sex", [](const RadiologyResultPrint& r) { return r.sex; }},
    {"@AdmNum", [](const RadiologyResultPrint& r) { return r.admNum; }},
    {"@ResultNum", [](const RadiologyResultPrint& r) { return r.resultNum; }},
    {"@Room", [](const RadiologyResultPrint& r) { return r.room; }},
    {"@TransDate", [](const RadiologyResultPrint& r) { return r.transDate; }},
    {"@Interpretation", [](const RadiologyResultPrint& r) { return r.interpretation; }},
    {"@ResultDoctor", [](const RadiologyResultPrint& r) { return r.resultDoctor; }},
    {"@Address", [](const RadiologyResultPrint& r) { return r.address; }},
    {"@TelNum", [](const RadiologyResultPrint& r) { return r.telNum; }},
    {"@XrayNum", [](const RadiologyResultPrint& r) { return r.xrayNum; }},
    {"@ControlNum", [](const RadiologyResultPrint& r) { return r.controlNum; }},
    {"@UserID", [](const RadiologyResultPrint& r) { return r.userId; }},
    {"@Radiologist2", [](const RadiologyResultPrint& r) { return r.radiologist2; }},
    {"@Remarks", [](const RadiologyResultPrint& r) { return r.remarks; }},
    {"@Spare", [](const RadiologyResultPrint& r) { return r.spare; }},
    {"@RadCode", [](const RadiologyResultPrint& r) { return r.radCode; }},
    {"@Radiologist3", [](const RadiologyResultPrint& r) { return r.radiologist3; }},
    {"@Radiologist4", [](const RadiologyResultPrint& r) { return r.radiologist4; }},
};

}  // namespace hospitaldb
