#include <optional>

#include "db/Error.h"
#include "hospitaldb/DemoHospital.h"
#include "requests/modRates.h"
#include "support/HospitalTest.h"
#include "ui/MessageBox.h"

namespace {

namespace demo = hospitaldb::demo;

// Rooms of the demo: NB-102 is of class B, OB-303 has no class, and no
// room is filed as "NB-999".
const char* const kClassB = "NB-102";
const char* const kNoClass = "OB-303";
const char* const kUnknownRoom = "NB-999";

class Rates : public HospitalTest {
 protected:
  // The procedure, wrapped to count its runs; `fail` makes it fail.
  void countRuns(const char* procedure, bool fail = false) {
    const db::Procedure* original = conn().procedures().find(QLatin1String(procedure));
    EXPECT_NE(original, nullptr) << procedure;
    auto body = original->body;
    conn().procedures().add(QLatin1String(procedure), original->parameters,
                            [this, body, fail](db::Connection& c, const db::Params& a) {
                              ++runs_;
                              if (fail) throw db::Error(QStringLiteral("Deadlock victim"));
                              return body(c, a);
                            });
  }
  int runs_ = 0;
};

// The special pricing class as the procedure answers it (a number, a text,
// NULL; nothing: no row), for an in-patient and an out-patient, in a room of
// class B and in one without a class.
TEST_F(Rates, TheRateLetterFollowsTheSpecialClassThePatientTypeAndTheRoom) {
  struct Case {
    const char* label;
    std::optional<db::Value> isSpecial;  // nullopt: no row
    const char* inPatientB;
    const char* outPatientB;
    const char* inPatientNoClass;
    const char* outPatientNoClass;
  };
  const Case cases[] = {
      {"0", db::Value(0), "B", "A", "", "A"},         {"text 0", db::Value("0"), "B", "A", "", "A"},
      {"1", db::Value(1), "F", "F", "F", "F"},        {"9", db::Value(9), "F", "F", "F", "F"},
      {"text 9", db::Value("9"), "F", "F", "F", "F"}, {"NULL", db::Value(), "B", "B", "", ""},
      {"2", db::Value(2), "B", "B", "", ""},          {"text X", db::Value("X"), "B", "B", "", ""},
      {"no row", std::nullopt, "B", "B", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    conn().procedures().add(QStringLiteral("STATION..sp_Nurse_Get_PatientType"), {"@IdNum", "@PatientType"},
                            [&c](db::Connection&, const db::Params&) {
                              db::Recordset rs(QStringList{QStringLiteral("isSpecial")});
                              if (c.isSpecial) rs.addRow({*c.isSpecial});
                              return rs;
                            });
    EXPECT_EQ(GetPatientPriceType("2612001", "I", kClassB), c.inPatientB);
    EXPECT_EQ(GetPatientPriceType("2612001", "O", kClassB), c.outPatientB);
    EXPECT_EQ(GetPatientPriceType("2612001", "I", kNoClass), c.inPatientNoClass);
    EXPECT_EQ(GetPatientPriceType("2612001", "O", kUnknownRoom), c.outPatientNoClass);
  }
}

TEST_F(Rates, TheSpecialClassIsTheAdmissions) {
  // The demo prices one baby at F; the others have no class (NULL), an
  // admission the hospital does not know no row.
  EXPECT_EQ(GetPatientPriceType(QStringLiteral(" %1 ").arg(QLatin1String(demo::kSpecialPricePatient)), "I", kClassB),
            "F");
  EXPECT_EQ(GetPatientPriceType("2612001", "I", " NB-101 "), "A");
  EXPECT_EQ(GetPatientPriceType("9999999", "O", kClassB), "B");
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET IsSpecial = 0 WHERE IdNum = '2612001'");
  EXPECT_EQ(GetPatientPriceType("2612001", "O", kClassB), "A");
  conn().failStatement(1);
  EXPECT_THROW(GetPatientPriceType("2612001", "I", kClassB), db::Error);
}

TEST_F(Rates, TheHmoRateIsLookedUpOnlyForAnHmoPatientInARoomWithAClass) {
  countRuns("STATION..Nurse_GetHMORateByClass");
  struct Case {
    const char* label;
    const char* idNum;
    const char* room;
    const char* department;
    const char* item;
    double rate;
    int runs;
  };
  const Case cases[] = {
      {"not an HMO patient", "2612001", "MW-401", "CT", "401", 0, 0},
      {"a room without a class", demo::kHmoPatient, kNoClass, "CT", "401", 0, 0},
      {"a room not on file", demo::kHmoPatient, kUnknownRoom, "CT", "401", 0, 0},
      {"no rate for the item", demo::kHmoPatient, "MW-401", "CT", "402", 0, 1},
      {"no rate for the department", demo::kHmoPatient, "MW-401", "US", "401", 0, 1},
      {"the rate of the room's class", demo::kHmoPatient, "MW-401", "CT", "401", 3200, 1},
      {"another class, another rate", demo::kHmoPatient, "NB-101", "XR", "123 ", 240, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    runs_ = 0;
    EXPECT_EQ(LookupHMORate(c.idNum, c.room, c.department, c.item), c.rate);
    EXPECT_EQ(runs_, c.runs);
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(Rates, AFailedHmoRateLookupReachesTheCaller) {
  countRuns("STATION..Nurse_GetHMORateByClass", true);
  EXPECT_THROW(LookupHMORate(demo::kHmoPatient, "MW-401", "CT", "401"), db::Error);
  EXPECT_EQ(runs_, 1);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "the caller reports it";
  // The HMO check keeps its own box and answers "not an HMO patient".
  conn().failStatement(1);
  EXPECT_EQ(LookupHMORate(demo::kHmoPatient, "MW-401", "CT", "401"), 0);
  EXPECT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(runs_, 1);
}

TEST_F(Rates, AnOpenQuantityProcedureAllowsItsMaximumEveryOtherExamOne) {
  struct Case {
    const char* label;
    const char* isProcedure;  // "NULL" for none
    const char* openQuantity;
    const char* maxQty;
    double allowed;
  };
  const Case cases[] = {
      {"a procedure of open quantity", "1", "1", "5", 5},  {"open quantity without a maximum", "1", "1", "NULL", 1},
      {"a procedure of fixed quantity", "1", "0", "5", 1}, {"no procedure", "0", "1", "5", 1},
      {"flags not set", "NULL", "NULL", "5", 1},
  };
  const auto value = [](const char* text) {
    return QLatin1String(text) == QLatin1String("NULL") ? db::Value() : db::Value(QString::fromLatin1(text).toInt());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    conn().execute(
        "UPDATE BUILD_FILE..tbCoXrayExam SET IsProcedure = ?, OpenQuantity = ?, MaxQty = ? "
        "WHERE XrayExamID = '124'",
        {value(c.isProcedure), value(c.openQuantity), value(c.maxQty)});
    conn().execute(
        "UPDATE BUILD_FILE..tbCoUltraExam SET IsProcedure = ?, OpenQuantity = ?, MaxQty = ? "
        "WHERE UltraExamID = '201'",
        {value(c.isProcedure), value(c.openQuantity), value(c.maxQty)});
    EXPECT_EQ(GetXrayMaxQuantity(" 124 "), c.allowed);
    EXPECT_EQ(GetUltraMaxQuantity("201"), c.allowed);
  }
  // Each department's own catalog: the X-ray's open-quantity code is no
  // ultrasound exam, and a code neither knows allows one.
  EXPECT_EQ(GetXrayMaxQuantity(demo::kOpenQuantityXray), demo::kOpenQuantityMax);
  EXPECT_EQ(GetUltraMaxQuantity(demo::kOpenQuantityUltra), demo::kOpenQuantityMax);
  EXPECT_EQ(GetUltraMaxQuantity(demo::kOpenQuantityXray), 1);
  EXPECT_EQ(GetXrayMaxQuantity("999"), 1);
  conn().failStatement(1);
  EXPECT_THROW(GetUltraMaxQuantity("201"), db::Error);
}

}  // namespace
