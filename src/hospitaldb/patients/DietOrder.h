/*
 * Carries one diet order as text and pairs each STATION..Nurse_AppendDiet parameter with a getter
 * wrapping the matching field in a db::Value; the procedure is registered with parameterNames of
 * this table.
 */
#pragma once

#include <QString>

#include "db/Value.h"
#include "hospitaldb/ProcedureArguments.h"

namespace hospitaldb {

// One diet order as STATION..Nurse_AppendDiet takes it.
struct DietOrder {
  QString idNum;
  QString hospNum;
  QString dietId;
  QString orderDate;  // "mm/dd/yyyy hh:mm:ss AM"
  QString remarks;
  QString orderedBy;
  QString extraMeal;   // "Y" or empty
  QString counseling;  // "Y" or empty
};

// Entry order is parameter order: appendDiet reads values by position, a[0] the admission number
// through a[7] the counseling flag, so moving an entry misfiles values.
inline constexpr Argument<DietOrder> kDietOrderArguments[] = {
    {"@IdNum", [](const DietOrder& o) { return db::Value(o.idNum); }},
    {"@HospNum", [](const DietOrder& o) { return db::Value(o.hospNum); }},
    {"@DietID", [](const DietOrder& o) { return db::Value(o.dietId); }},
    {"@OrderDate", [](const DietOrder& o) { return db::Value(o.orderDate); }},
    {"@Remarks", [](const DietOrder& o) { return db::Value(o.remarks); }},
    {"@OrderedBy", [](const DietOrder& o) { return db::Value(o.orderedBy); }},
    {"@ExtraMeal", [](const DietOrder& o) { return db::Value(o.extraMeal); }},
    {"@Counseling", [](const DietOrder& o) { return db::Value(o.counseling); }},
};

}  // namespace hospitaldb
