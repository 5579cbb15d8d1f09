// The exam catalogs of the orders tab: where each part of an entry stands
// (the ticks and pickers cut the order out of those positions), which
// exams each list shows, a catalog that cannot be read, and the price of
// an exam by the patient's room class letter.
#include <QSignalSpy>
#include <optional>

#include "core/modShared.h"
#include "orders/OrdersPage.h"
#include "orders/OrdersTab.h"
#include "orders/OrdersTabTest.h"
#include "ui/MessageBox.h"

namespace {

QString blanks(int n) {
  return QString(n, QLatin1Char(' '));
}

struct EntryCase {
  const char* what;
  bool laboratory;
  QString description;  // a null QString: the catalog holds NULL
  QString sectionOrDepartment;
  QString code;
  QString entry;
  // What the readers cut back out of it.
  QString shownDescription;
  QString cutSection;  // laboratory only
  QString cutCode;
  QString lastFour;
};

QString department(const EntryCase& c) {
  return c.laboratory ? QStringLiteral("LB") : c.sectionOrDepartment;
}

TEST(CatalogEntry, EveryPartStandsAtItsPositions) {
  const QString exactly45 = QString(45, QLatin1Char('X'));
  const EntryCase cases[] = {
      {"capitals become Chest pa; XR at 51-52, 123 at 55-57", false, "CHEST PA", "XR", "123",
       "Chest pa" + blanks(42) + "XR" + blanks(2) + "123", "Chest pa", "", "123", "123"},
      {"laboratory section HE and code 12", true, "COMPLETE BLOOD COUNT", "HE", "12",
       "Complete blood count" + blanks(30) + "LB" + "HE" + blanks(1) + blanks(2) + "12", "Complete blood count", "HE",
       "12", "12"},
      {"empty laboratory section: three blanks", true, "ARTERIAL BLOOD GAS", "", "60",
       "Arterial blood gas" + blanks(32) + "LB" + blanks(3) + blanks(2) + "60", "Arterial blood gas", "", "60", "60"},
      {"a section of three characters", true, "BLOOD CULTURE", "MIC", "50",
       "Blood culture" + blanks(37) + "LB" + "MIC" + blanks(2) + "50", "Blood culture", "MIC", "50", "50"},
      {"a description over 45 characters is cut", false, "BRAINSTEM EVOKED RESPONSE AUDIOMETRY UNDER SEDATION", "AU",
       "602", "Brainstem evoked response audiometry under se" + blanks(5) + "AU" + blanks(2) + "602",
       "Brainstem evoked response audiometry under se", "", "602", "602"},
      {"a description of exactly 45 characters", false, exactly45, "PT", "301",
       "X" + QString(44, QLatin1Char('x')) + blanks(5) + "PT" + blanks(2) + "301", "X" + QString(44, QLatin1Char('x')),
       "", "301", "301"},
      {"a leading blank takes the capital and is stripped", false, " CHEST PA", "XR", "123",
       "chest pa" + blanks(42) + "XR" + blanks(2) + "123", "chest pa", "", "123", "123"},
      {"a laboratory exam without a description", true, QString(), "HE", "13",
       blanks(50) + "LB" + "HE" + blanks(1) + blanks(2) + "13", "", "HE", "13", "13"},
      {"a code of four characters fills its place", false, "CT SCAN HEAD PLAIN", "CT", "4010",
       "Ct scan head plain" + blanks(32) + "CT" + blanks(1) + "4010", "Ct scan head plain", "", "4010", "4010"},
      {"a longer code is written whole", false, "CHEST PA", "XR", "12345",
       "Chest pa" + blanks(42) + "XR" + blanks(1) + "12345", "Chest pa", "", "1234", "2345"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QString entry = c.laboratory ? LabCatalogEntry(c.description, c.sectionOrDepartment, c.code)
                                       : CatalogEntry(c.description, c.sectionOrDepartment, c.code);
    EXPECT_EQ(entry, c.entry);
    EXPECT_EQ(EntryDescription(entry), c.shownDescription);
    EXPECT_EQ(EntryDepartment(entry), department(c));
    EXPECT_EQ(entry.mid(50, 2), department(c)) << "the department begins at character 51";
    if (c.laboratory) {
      EXPECT_EQ(EntrySection(entry), c.cutSection);
      EXPECT_EQ(LabEntryCode(entry), c.cutCode);
    } else {
      EXPECT_EQ(EntryCode(entry), c.cutCode);
    }
    EXPECT_EQ(EntryLastFour(entry), c.lastFour);
  }
}

TEST(CatalogEntry, TheOtherDepartmentsShowTheirNameAndKeepTheCodeOutOfView) {
  const QString entry = DepartmentEntry("  PHYSICAL THERAPY ", " PT ");
  EXPECT_EQ(entry, "PHYSICAL THERAPY" + blanks(100) + "PT");
  EXPECT_EQ(DepartmentEntryCode(entry), "PT");
}

using Catalogs = OrdersTab;

// Each code as its list shows it: every catalog's entries in sorted order.
QStringList codes(const ui::CheckList& list, bool laboratory = false) {
  QStringList all;
  for (int i = 0; i < list.ListCount(); ++i) all << (laboratory ? LabEntryCode(list.List(i)) : EntryCode(list.List(i)));
  return all;
}

TEST_F(Catalogs, EachListShowsTheActiveExamsAndTheChartsOnlyTheCommonOnes) {
  // Status and Common are compared as exact text; NULL never matches.
  conn().execute(
      "INSERT INTO BUILD_FILE..tbCoXrayExam (XrayExamID, Description, Status, Common) VALUES "
      "('130', 'SMALL STATUS', 'a', 'Y'), ('131', 'NO STATUS', NULL, 'Y'), ('132', 'SMALL COMMON', 'A', 'y'), "
      "('133', 'NO COMMON', 'A', NULL)");
  ui::CheckList& ct = standInPickerList("lstListCT");
  frmFinal& chart = openChart();

  // Sorted by their text: Arterial blood gas, Bilirubin direct, ... Sepsis
  // workup. Not the newborn screening (not common), nor the torch panel
  // (not active).
  EXPECT_EQ(codes(*OrdersPage::of(chart).lstListLaboratory, true),
            QStringList({"60", "22", "21", "50", "20", "45", "12", "40", "13", "41"}));
  EXPECT_EQ(EntrySection(OrdersPage::of(chart).lstListLaboratory->List(0)), "CH");
  EXPECT_EQ(codes(*OrdersPage::of(chart).lstListXray), QStringList({"125", "124", "123"}));
  EXPECT_EQ(OrdersPage::of(chart).lstListXray->List(2), CatalogEntry("CHEST PA", "XR", "123"));
  EXPECT_EQ(codes(*OrdersPage::of(chart).lstListUltra), QStringList({"201", "202", "203"}));
  // A picker shows every active exam; it has no common ones.
  EXPECT_EQ(codes(ct), QStringList({"401", "402"}));
  EXPECT_EQ(EntryDepartment(ct.List(0)), "CT");
  // Every department the ward orders from, without a status test.
  EXPECT_EQ(OrdersPage::of(chart).lstListOthers->ListCount(), 10);
  EXPECT_TRUE(entries(*OrdersPage::of(chart).lstListOthers).contains(DepartmentEntry("HEMODIALYSIS", "HD")));
  EXPECT_EQ(entries(*OrdersPage::of(chart).lstListOthers).first(), DepartmentEntry("AUDIOMETRY", "AU"));
}

TEST_F(Catalogs, EveryPickerThatHandedOverItsListIsFilledAndTheOthersAreSkipped) {
  const std::pair<const char*, QStringList> pickers[] = {
      {"lstListPT", {"301", "302"}}, {"lstListRTS", {"503", "501", "502"}}, {"lstListAudio", {"602", "601"}},
      {"lstListHS", {"702", "701"}}, {"lstListNuclear", {"802", "801"}},    {"lstListNeuro", {"901", "902"}},
  };
  for (const auto& [name, expected] : pickers) standInPickerList(name).AddItem("left from before");
  withoutPickerList("lstListCT");
  frmFinal& chart = openChart();
  for (const auto& [name, expected] : pickers) {
    SCOPED_TRACE(name);
    ui::CheckList* list = CatalogList(chart, QLatin1String(name));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(codes(*list), expected) << "emptied, then filled";
  }
  EXPECT_EQ(CatalogList(chart, "lstListCT"), nullptr) << "no CT picker handed its list over";
}

TEST_F(Catalogs, ACatalogThatCannotBeReadLeavesItsListEmptyAndTheRestLoadWithoutAWord) {
  ui::CheckList& neuro = standInPickerList("lstListNeuro");
  frmFinal& chart = openChart();
  conn().procedures().remove("STATION..XrayExams");
  conn().execute("DELETE FROM BUILD_FILE..tbCoUltraExam");
  ui::MessageBox::clearShown();

  Form_Initialize(chart);
  EXPECT_EQ(OrdersPage::of(chart).lstListXray->ListCount(), 0) << "the source could not be run";
  EXPECT_EQ(OrdersPage::of(chart).lstListUltra->ListCount(), 0) << "the source is empty";
  EXPECT_EQ(OrdersPage::of(chart).lstListLaboratory->ListCount(), 10);
  EXPECT_EQ(OrdersPage::of(chart).lstListOthers->ListCount(), 10);
  EXPECT_EQ(neuro.ListCount(), 2) << "the catalogs after the failed one still load";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());

  // The first catalog failing as it is read, its list full from before:
  // it is emptied, and the others load all the same.
  OrdersPage::of(chart).lstListLaboratory->setSelected(0, true);
  conn().failStatement(1);
  LoadCatalogs(chart);
  EXPECT_EQ(OrdersPage::of(chart).lstListLaboratory->ListCount(), 0);
  EXPECT_EQ(OrdersPage::of(chart).lstListOthers->ListCount(), 10);
  EXPECT_EQ(neuro.ListCount(), 2);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The price of an exam by the patient's pricing room class: the demo rates
// are 100 and the exam's number for A, each next letter 10 more.
TEST_F(Catalogs, AnExamIsPricedAtTheRateOfTheRoomClassLetter) {
  struct PriceCase {
    const char* department;
    const char* roomClass;
    const char* code;
    std::optional<double> amount;
  };
  std::vector<PriceCase> cases;
  const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
  for (int i = 0; i < 8; ++i) cases.push_back({"XR", letters[i], "123", 223.0 + 10 * i});
  const PriceCase more[] = {
      {"LB", "c", "12", 132},
      {" LB ", "H", "60 ", 230},
      {"US", "H", "201", 371},
      {"PT", "A", "301", 401},
      {"CT", "B", "402", 512},
      {"PA", "C", "503", 623},
      {"AU", "D", "601", 731},
      {"HS", "E", "701", 841},
      {"NU", "F", "801", 951},
      {"NE", "G", "901", 1061},
      {"xr", "a", "123", 223},
      // No price: a class that is no rate letter, an unknown exam or department.
      {"XR", "SA", "123", std::nullopt},
      {"XR", "", "123", std::nullopt},
      {"XR", "I", "123", std::nullopt},
      {"XR", "A", "999", std::nullopt},
      {"MI", "A", "123", std::nullopt},
  };
  cases.insert(cases.end(), std::begin(more), std::end(more));
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(std::string(c.department) + "/" + c.roomClass + "/" + c.code);
    const db::Recordset rs = conn().call("STATION..Nurse_GetExamAmount", {c.department, c.roomClass, c.code});
    ASSERT_TRUE(rs.hasField("Amount"));
    if (!c.amount) {
      EXPECT_TRUE(rs.empty());
      continue;
    }
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(rs.first()["Amount"].toDouble(), *c.amount);
  }
}

}  // namespace
