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
const char* const kNames[] = {"PEÑA", "peña", "IBÁÑEZ", "UNDER_SCORE", "UNDERXSCORE", "100% DONE", "100XXDONE"};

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
      {"peña", {1, 2}, {1, 2}}, {"Peñ", {1, 2}, {1, 2}}, {"ibáñez", {3}, {3}}, {"%", {}, {6}},  {"_", {}, {4}},
      {"UNDER_", {4}, {4}},     {"100%", {6}, {6}},      {"a\\b", {}, {}},     {"o'b", {}, {}},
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

}  // namespace
