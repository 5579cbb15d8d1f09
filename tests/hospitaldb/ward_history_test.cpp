// The generated hospital is the yardstick of the plan test and the history
// benchmark: the ward in the house must be the same whatever the number of
// admissions behind it, and the searches that do read the history must
// find it there.
#include <gtest/gtest.h>

#include <map>

#include "support/HospitalTest.h"
#include "support/WardHistory.h"
#include "support/WardPaths.h"

namespace {

class WardHistoryTest : public HospitalTest {
 protected:
  // Each path's rows on the signed-in hospital once the history is added.
  std::map<QString, int> rowsWith(int admissions) {
    addWardHistory(conn(), admissions);
    const QDateTime now = conn().clock().now();
    std::map<QString, int> rows;
    for (const WardPath& path : wardPaths(wardFacts(now), now)) rows[path.name] = path.run(conn());
    return rows;
  }

  // A second hospital, signed in as the first was.
  void signInToAnotherHospital() {
    const QDateTime now = conn().clock().now();
    gCurrentUser = std::make_unique<clsCurrentuser>();
    gCurrentUser->PasswordDeptCode = QStringLiteral("TAVO");
    ASSERT_TRUE(gCurrentUser->signIn(testdb::freshHospital(), signInUser(), signInCode()));
    conn().clock().set(now);
  }
};

TEST_F(WardHistoryTest, TheWardIsTheSameWhateverTheHistoryBehindIt) {
  const std::map<QString, int> small = rowsWith(200);
  signInToAnotherHospital();
  const std::map<QString, int> large = rowsWith(2000);
  const QDateTime now = conn().clock().now();
  for (const WardPath& path : wardPaths(wardFacts(now), now)) {
    const std::string name = path.name.toStdString();
    EXPECT_GT(small.at(path.name), 0) << name << " finds nothing in the ward";
    if (path.sameRows)
      EXPECT_EQ(large.at(path.name), small.at(path.name)) << name << " finds the history, or another ward";
    else
      EXPECT_GT(large.at(path.name), small.at(path.name)) << name << " finds no history";
  }
}

}  // namespace
