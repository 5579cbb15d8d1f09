#include <gtest/gtest.h>

#include <QSet>

#include "core/modLookup.h"
#include "patients/NewbornTest.h"
#include "patients/modNewborn.h"
#include "reports/modReportQueries.h"
#include "support/QtPrinters.h"

namespace {

// The names a nurse searches for, each held by a woman in the house, her
// newborn's request and a medicine. The searches answer only literal
// matches of the key, in any letter case of every letter.
const char* const kNames[] = {"PEÑA",      "peña",      "IBÁÑEZ",  "UNDER_SCORE", "UNDERXSCORE",
                              "100% DONE", "100XXDONE", "O\"NEIL", "STAR*RY",     "STARRY"};

class KeySearches : public NewbornTest {
 protected:
  void SetUp() override {
    NewbornTest::SetUp();
    int n = 0;
    for (const char* name : kNames) {
      const QString id = QString::number(++n);
      const QString last = QString::fromUtf8(name);
      conn().execute(
          "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) "
          "VALUES (?, ?, 'ANA', 'CRUZ', 'F', '1990-01-01')",
          {"K" + id, last});
      conn().execute(
          "INSERT INTO PATIENT_DATA..tbPatient (IdNum, HospNum, AdmissionDate) "
          "VALUES (?, ?, '2026-12-10 08:00:00')",
          {"K" + id, "K" + id});
      conn().execute(
          "INSERT INTO STATION..tbNewBornRegistration (IDNum, LastName, FirstName, MiddleName, "
          "AdmissionDateTime, NameOfMother, Gender, Status) "
          "VALUES (?, ?, ?, 'CRUZ', '2026-12-10 09:00:00', ?, 'F', 'P')",
          {"K" + id, last, "BABY " + id, last + ", ANA"});
      conn().execute("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, RevenueID) VALUES (?, ?, 'FM')",
                     {"K" + id, last});
    }
  }

  // Which of the rows above a result holds, by their numbers.
  static QSet<int> ours(const db::Recordset& rs, const QString& field) {
    QSet<int> out;
    for (const db::Row r : rs) {
      const QString id = r[field].toString().trimmed();
      if (id.startsWith(QLatin1Char('K'))) out.insert(id.mid(1).toInt());
    }
    return out;
  }
};

TEST_F(KeySearches, EachSearchAnswersLiteralMatchesInAnyLetterCase) {
  const struct {
    const char* key;
    QSet<int> starting;    // mothers, the patient list, the drug list
    QSet<int> containing;  // the newborn requests by name and by mother
  } cases[] = {
      {"peña", {1, 2}, {1, 2}},
      {"Peñ", {1, 2}, {1, 2}},
      {"ibáñez", {3}, {3}},
      {"%", {}, {6}},
      {"_", {}, {4}},
      {"UNDER_", {4}, {4}},
      {"100%", {6}, {6}},
      {"a\\b", {}, {}},
      {"o'b", {}, {}},
      // A quote or a star is no operator of the name search, in a key of
      // any length; a short key matches as a long one does.
      {"\"", {}, {8}},
      {"o\"n", {8}, {8}},
      {"\"\"", {}, {}},
      {"*", {}, {9}},
      {"R*R", {}, {9}},
      {"STAR*", {9}, {9}},
      {"RR", {}, {10}},
      {"EI", {}, {8}},
      // One or two letters in another letter case than stored.
      {"Ñ", {}, {1, 2, 3}},
      {"ÁÑ", {}, {3}},
  };
  for (const auto& c : cases) {
    const QString key = QString::fromUtf8(c.key);
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ours(GetMotherList(key), "IDNum"), c.starting) << "mothers";
    EXPECT_EQ(ours(conn().call("STATION..sp_Get_NUR_PatientList", {"A", key, "", ""}), "IdNum"), c.starting)
        << "patient list";
    EXPECT_EQ(ours(RunLookupStatement(DrugListStatement(), key), "ItemID"), c.starting) << "drug list";
    EXPECT_EQ(ours(GetNewbornRequests(NewbornRequestList::kByName, key), "IDNum"), c.containing) << "requests";
    EXPECT_EQ(ours(GetNewbornRequests(NewbornRequestList::kByMother, key), "IDNum"), c.containing)
        << "requests by mother";
  }
}

// The receivable update's search by the start of a last name, among the
// discharged, read as a range of the master's name index: the same literal
// starts as the other searches, in any letter case, the key whole or part.
TEST_F(KeySearches, TheReceivableSearchAnswersLiteralStartsOfTheLastName) {
  conn().execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-11 10:00:00' WHERE HospNum = IdNum");
  const struct {
    const char* key;
    QSet<int> found;
  } cases[] = {{"peña", {1, 2}},  {"PEÑ", {1, 2}}, {"ibáñez", {3}},  {"IBÁÑEZZ", {}},
               {"%", {}},         {"UNDER_", {4}}, {"100%", {6}},    {"o\"n", {8}},
               {"STAR", {9, 10}}, {"STAR*", {9}},  {"starry", {10}}, {"STARRY-", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ours(conn().call("STATION..sp_Get_Recievable_NUPatient", {"A", QString::fromUtf8(c.key), "", ""}),
                   "Admission #"),
              c.found);
  }
}

// The other departments' programs write the requests too: the name
// search follows every insert, change and removal of a row, made by a
// statement of any program, not only the ward's own save.
TEST_F(KeySearches, TheNameSearchFollowsEveryChangeOfTheRequests) {
  const auto byName = [](const char* key) {
    return ours(GetNewbornRequests(NewbornRequestList::kByName, QString::fromUtf8(key)), "IDNum");
  };
  const auto byMother = [](const char* key) {
    return ours(GetNewbornRequests(NewbornRequestList::kByMother, QString::fromUtf8(key)), "IDNum");
  };
  conn().execute(
      "INSERT INTO STATION..tbNewBornRegistration (IDNum, LastName, FirstName, MiddleName, AdmissionDateTime, "
      "NameOfMother, Gender, Status) VALUES ('K20', 'QUIXOTE', 'BABY', NULL, '2026-12-11 09:00:00', "
      "'QUIXOTE, DULCINEA', 'M', 'P')");
  EXPECT_EQ(byName("uixot"), QSet<int>({20}));
  EXPECT_EQ(byMother("dulcin"), QSet<int>({20}));
  EXPECT_EQ(byName("qu"), QSet<int>({20}));
  EXPECT_EQ(byMother("du"), QSet<int>({20}));

  conn().execute(
      "UPDATE STATION..tbNewBornRegistration SET LastName = 'PANZA', MiddleName = 'XOTEL' "
      "WHERE IDNum = 'K20'");
  EXPECT_EQ(byName("quixote"), QSet<int>()) << "the old name is gone";
  EXPECT_EQ(byName("qu"), QSet<int>()) << "the old name is gone";
  EXPECT_EQ(byName("nz"), QSet<int>({20}));
  EXPECT_EQ(byName("anza"), QSet<int>({20}));
  EXPECT_EQ(byName("xote"), QSet<int>({20})) << "a middle name that was empty";
  EXPECT_EQ(byMother("dulcin"), QSet<int>({20})) << "a column the change left alone";

  conn().execute("UPDATE STATION..tbNewBornRegistration SET Status = 'R' WHERE IDNum = 'K20'");
  EXPECT_EQ(byName("anza"), QSet<int>({20})) << "a change of another column";

  conn().execute("DELETE FROM STATION..tbNewBornRegistration WHERE IDNum = 'K20'");
  EXPECT_EQ(byName("anza"), QSet<int>());
  EXPECT_EQ(byMother("dulcin"), QSet<int>());
  EXPECT_EQ(byName("nz"), QSet<int>());
  EXPECT_EQ(byMother("du"), QSet<int>());
  // The embedded engine's own check that its search table holds exactly
  // the requests' names.
  if (conn().dialect() == db::Dialect::Sqlite) {
    EXPECT_NO_THROW(
        conn().execute("INSERT INTO STATION..tbNewBornNameSearch (tbNewBornNameSearch) "
                       "VALUES ('integrity-check')"));
  }
}

}  // namespace
