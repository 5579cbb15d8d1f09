#include <gtest/gtest.h>

#include "support/HospitalTest.h"

namespace {

using DemoRowNumbers = HospitalTest;

// The demo hospital writes its requests with numbers of their own; on the
// server an identity column's counter would have stayed at 1, and the
// ward's requests would have collided with the demo's numbers.
TEST_F(DemoRowNumbers, TheWardsNextRequestIsNumberedAboveTheDemos) {
  const int highest =
      conn().query(QStringLiteral("SELECT MAX(RequestNum) FROM STATION..tbNurseCommunicationFile")).at(0, 0).toInt();
  ASSERT_GT(highest, 1) << "the demo numbers its requests";
  conn().execute(QStringLiteral(
      "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, RevenueID, ItemID) VALUES ('2612001', 'LB', '12')"));
  EXPECT_GT(conn().lastInsertRowId(), highest);
}

}  // namespace
