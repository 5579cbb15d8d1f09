#include "hospitaldb/Subsystems.h"

namespace hospitaldb {

// The request entry prices an other department's item by the room's class
// letter as it prices an exam: the other revenues get the rates B to H
// beside their A.
void addOtherRevenueRates(db::Connection& conn) {
  conn.executeScript(QStringLiteral(R"sql(
ALTER TABLE BUILD_FILE.TBCOOTHERREVENUE ADD COLUMN RateB REAL;
ALTER TABLE BUILD_FILE.TBCOOTHERREVENUE ADD COLUMN RateC REAL;
ALTER TABLE BUILD_FILE.TBCOOTHERREVENUE ADD COLUMN RateD REAL;
ALTER TABLE BUILD_FILE.TBCOOTHERREVENUE ADD COLUMN RateE REAL;
ALTER TABLE BUILD_FILE.TBCOOTHERREVENUE ADD COLUMN RateF REAL;
ALTER TABLE BUILD_FILE.TBCOOTHERREVENUE ADD COLUMN RateG REAL;
ALTER TABLE BUILD_FILE.TBCOOTHERREVENUE ADD COLUMN RateH REAL;
)sql"));
}

// The MRI's and the centre for women's items, priced as the exams are
// (rate A 100 and the item's number, each next letter 10 more); the second
// of each may not be given to a patient on cash basis.
void seedRequestEntryDemo(db::Connection& conn) {
  conn.execute(
      QStringLiteral("INSERT INTO BUILD_FILE..TBCOOTHERREVENUE (OtherRevenueID, OtherRevenue, RevenueID, DepartmentID, "
                     "Unrestricted, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES "
                     "('MI01', 'MRI BRAIN PLAIN', 'MI', 'MI', 1, 101, 111, 121, 131, 141, 151, 161, 171), "
                     "('MI02', 'MRI BRAIN WITH CONTRAST', 'MI', 'MI', 0, 102, 112, 122, 132, 142, 152, 162, 172), "
                     "('WC01', 'BREASTFEEDING COUNSELLING', 'WC', 'WC', 1, 101, 111, 121, 131, 141, 151, 161, 171), "
                     "('WC02', 'PELVIC ULTRASOUND', 'WC', 'WC', NULL, 102, 112, 122, 132, 142, 152, 162, 172) "
                     "ON CONFLICT DO NOTHING"));
}

}  // namespace hospitaldb
