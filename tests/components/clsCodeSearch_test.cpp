/*
 * Exercises clsCodeSearch::SearchListing against a fresh test hospital database. Each test may
 * queue a handler with ui::Modal::onNext, then call SearchListing and read that listing's record
 * accessor. The handler drives the frmCodeSearch picker by keys or buttons. It must be queued
 * before the call, because the picker opens modally inside SearchListing. A true result means a
 * record was taken, either at once for a single exact code in search mode or through the picker.
 * False means nothing was taken and the record already held stays. An empty ui::Modal::shownLog
 * shows that no picker opened at all.
 */
#include <QLineEdit>
#include <functional>

#include "components/clsCodeSearch.h"
#include "db/Connection.h"
#include "hospitaldb/HospitalDb.h"
#include "support/KeyWalk.h"
#include "support/TestDatabase.h"
#include "support/UiTest.h"
#include "ui/FlexGrid.h"
#include "ui/Modal.h"

namespace {

// Fixture shared by the tests here: a fresh hospital database per test, wired into the component
// with SearchMode on, so an exact code is taken without a picker unless a test turns the mode off.
class CodeSearch : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    conn_ = testdb::freshHospital();
    // The component holds only the raw pointer; conn_ is declared before search_, so search_ is
    // destroyed first and never outlives the connection it points at.
    search_.Connection = conn_.get();
    search_.SearchMode = true;
  }

  // Collects column 1 of each grid row from 1 up, skipping row 0, which holds the headings (the
  // width test reads them with TextMatrix(0, col)); two listed doctors yield two codes in display
  // order.
  static QStringList codes(QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "grdList");
    QStringList texts;
    for (int r = 1; r < grid->Rows(); ++r) texts.append(grid->TextMatrix(r, 1));
    return texts;
  }

  std::unique_ptr<db::Connection> conn_;
  clsCodeSearch search_;
};

// Surrounding spaces and lower case still make an exact match, and the empty shown log proves
// neither search opened the picker.
TEST_F(CodeSearch, AnExactCodeIsTakenAtOnceInSearchMode) {
  EXPECT_TRUE(search_.SearchListing(" d002 ", clsCodeSearch::kDoctors));
  EXPECT_EQ(search_.DoctorRecord().ResultCode, "D002");
  EXPECT_EQ(search_.DoctorRecord().Lastname, "LIM");
  EXPECT_EQ(search_.DoctorRecord().FirstName, "GRACE");
  EXPECT_EQ(search_.DoctorRecord().MiddleName, "TAN");
  EXPECT_TRUE(search_.SearchListing("I0001", clsCodeSearch::kCompanies));
  EXPECT_EQ(search_.CompanyRecord().AccountNumber, "I0001");
  EXPECT_EQ(search_.CompanyRecord().CompanyName, "LIWANAG HEALTH PLAN");
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
}

TEST_F(CodeSearch, SeveralMatchesOpenThePickerWhichCanSearchAgain) {
  // Runs when the picker opens inside the SearchListing call below; two doctors match the name, so
  // search mode cannot take one at once.
  ui::Modal::onNext("frmCodeSearch", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Doctors");
    EXPECT_EQ(child<QLineEdit>(w, "txtSearch")->text(), "REYES");
    EXPECT_EQ(codes(w), QStringList({"D005", "D001"}));
    auto* box = child<QLineEdit>(w, "txtSearch");
    // Clearing the box and typing new text, then Return, searches again inside the open picker
    // instead of picking from the old list.
    box->clear();
    QTest::keyClicks(box, "gr");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(codes(w), QStringList({"D002"})) << "by first name too";
    // Down leaves the box for the list, and Return on the grid picks the highlighted row and hides
    // the window.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(child<QWidget>(w, "grdList"), Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  // The record is the doctor picked after the second search, not either of the two first matches.
  EXPECT_TRUE(search_.SearchListing("REYES", clsCodeSearch::kDoctors));
  EXPECT_EQ(search_.DoctorRecord().ResultCode, "D002");
}

// Return in the search box picks the highlighted doctor, or the only one;
// a text typed since the list was filled is searched first.
TEST_F(CodeSearch, ReturnInTheSearchBoxPicksTheHighlightedOrOnlyDoctor) {
  // Each case names itself for SCOPED_TRACE, gives the keys sent after the picker opens, and the
  // code Return should then pick.
  const struct {
    const char* what;
    std::function<void(QWidget&)> keys;
    const char* picked;
  } cases[] = {
      {"the first row, highlighted as the list opens", [](QWidget&) {}, "D005"},
      {"the row the arrows highlighted",
       [](QWidget& w) {
         // Focus returns to the box after the Downs so the final Return lands in the search box;
         // the first Down enters the list at row 1 and the second moves to row 2, the second
         // doctor.
         child<QWidget>(w, "txtSearch")->setFocus();
         pressKey(w, Qt::Key_Down);
         pressKey(w, Qt::Key_Down);
         child<QWidget>(w, "txtSearch")->setFocus();
       },
       "D001"},
      {"the only one a new search found",
       [](QWidget& w) {
         auto* box = child<QLineEdit>(w, "txtSearch");
         box->setFocus();
         box->clear();
         // Text typed after the list was filled makes the next Return search rather than pick, so
         // the window stays open with one match left.
         typeHere(w, "gr");
         pressKey(w, Qt::Key_Return);
         EXPECT_EQ(codes(w), QStringList({"D002"}));
         EXPECT_TRUE(w.isVisible()) << "the new text was searched, nothing picked yet";
       },
       "D002"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The handler captures the current case by reference; it runs within this iteration's
    // SearchListing, while c is still alive.
    ui::Modal::onNext("frmCodeSearch", [&c](QWidget& w) {
      ASSERT_EQ(codes(w), QStringList({"D005", "D001"}));
      c.keys(w);
      // Every case must end with focus in the search box, so the Return below tests the box's own
      // handling rather than the grid's.
      ASSERT_EQ(focused(w), child<QWidget>(w, "txtSearch"));
      pressKey(w, Qt::Key_Return);
      EXPECT_TRUE(w.isHidden());
    });
    EXPECT_TRUE(search_.SearchListing("REYES", clsCodeSearch::kDoctors));
    EXPECT_EQ(search_.DoctorRecord().ResultCode, QLatin1String(c.picked));
  }
}

// The doctors and diets pickers by keys alone: Down from the search box
// into the list, the arrows along it, Enter picks; Tab goes round the
// window without sticking in the list; every column shows its heading and
// texts whole.
TEST_F(CodeSearch, ThePickersWorkByKeysAloneAndShowTheirColumnsWhole) {
  const struct {
    int kind;
    const char* caption;
    int downs;  // presses of Down once in the list
  } cases[] = {{clsCodeSearch::kDoctors, "Doctors", 2}, {clsCodeSearch::kDiets, "Diets", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    ui::Modal::onNext("frmCodeSearch", [&](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), c.caption);
      // Tab from the search box must visit these four controls once each in this order, which
      // proves Tab leaves the grid instead of cycling its cells.
      EXPECT_EQ(tabWalk(w, child<QWidget>(w, "txtSearch")),
                QStringList({"txtSearch", "grdList", "cmdSelect", "cmdCancel"}));
      auto* grid = child<ui::FlexGrid>(w, "grdList");
      // Column 0 is skipped; each other column must be at least as wide as its widest text needs,
      // and a failure names the column by its heading.
      for (int col = 1; col < grid->Cols(); ++col)
        EXPECT_GE(grid->columnWidth(col), grid->neededWidth(col)) << grid->TextMatrix(0, col).toStdString();
      // Widening the columns must still leave the window within 1350 by 700 pixels.
      EXPECT_LE(w.width(), 1350);
      EXPECT_LE(w.height(), 700);

      child<QWidget>(w, "txtSearch")->setFocus();
      pressKey(w, Qt::Key_Down);
      EXPECT_EQ(focused(w), grid);
      EXPECT_EQ(grid->Row(), 1);
      for (int i = 0; i < c.downs; ++i) pressKey(w, Qt::Key_Down);
      pressKey(w, Qt::Key_Return);
      EXPECT_TRUE(w.isHidden());
    });
    // An empty text lists every entry of the kind, so the picker opens even in search mode.
    EXPECT_TRUE(search_.SearchListing("", c.kind));
  }
  // Checked after the loop because each listing keeps its own record; the diet search did not
  // replace the doctor.
  EXPECT_EQ(search_.DoctorRecord().ResultCode, "D013") << "the third doctor by name";
  EXPECT_EQ(search_.DietRecord().ResultCode, "EBM") << "the second diet by name";
}

TEST_F(CodeSearch, OutsideSearchModeThePickerOpensEvenForAnExactCode) {
  // With SearchMode off, even a single exact code shows the one-row picker, and the record is
  // filled only when Select is clicked.
  search_.SearchMode = false;
  ui::Modal::onNext("frmCodeSearch", [](QWidget& w) {
    EXPECT_EQ(codes(w), QStringList({"C0001"}));
    clickButton(w, "cmdSelect");
  });
  EXPECT_TRUE(search_.SearchListing("C0001", clsCodeSearch::kCompanies));
  EXPECT_EQ(search_.CompanyRecord().CompanyName, "SAMPAGUITA FOODS CORPORATION");
}

TEST_F(CodeSearch, NoPickLeavesTheRecordAsItWas) {
  // Holds D004 first; then an Escaped picker and a search with no match both return false and
  // leave it, and only Initialize_Classes empties it.
  ASSERT_TRUE(search_.SearchListing("D004", clsCodeSearch::kDoctors));
  ui::Modal::onNext("frmCodeSearch",
                    [](QWidget& w) { QTest::keyClick(child<QWidget>(w, "txtSearch"), Qt::Key_Escape); });
  EXPECT_FALSE(search_.SearchListing("", clsCodeSearch::kDoctors));
  // No handler is queued here, since a text that matches nothing is expected to open no picker.
  EXPECT_FALSE(search_.SearchListing("NOBODY'S", clsCodeSearch::kDoctors)) << "nothing matches: no picker";
  EXPECT_EQ(search_.DoctorRecord().ResultCode, "D004");
  search_.Initialize_Classes();
  EXPECT_EQ(search_.DoctorRecord().ResultCode, "");
}

// A typed % or _ is no wildcard: it finds nothing here and opens no picker;
// a code is found in any letter case of every letter.
TEST_F(CodeSearch, TypedKeysMatchLiterally) {
  // Each of the three listings is tried with each wildcard-like text; none may return true, and
  // the empty shown log proves no picker opened either.
  for (const int kind : {clsCodeSearch::kDoctors, clsCodeSearch::kCompanies, clsCodeSearch::kDiets})
    for (const char* key : {"%", "_", "D%", "_0", "\\"}) {
      SCOPED_TRACE(std::to_string(kind) + " " + key);
      EXPECT_FALSE(search_.SearchListing(key, kind));
    }
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
  // A code with an accented capital inserted directly is still found from its lower-case form, so
  // the case folding reaches letters beyond plain ASCII.
  conn_->execute("INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet) VALUES ('Ñ9', 'DIETA ÑOQUI')");
  EXPECT_TRUE(search_.SearchListing("ñ9", clsCodeSearch::kDiets));
  EXPECT_EQ(search_.DietRecord().ResultCode, "Ñ9");
}

TEST_F(CodeSearch, AnUnknownListingOrAMissingConnectionIsAnError) {
  // An unknown listing number makes SearchListing throw db::Error, and the static listing lookup
  // returns nullptr for it; a component never given a Connection throws as well.
  EXPECT_THROW(search_.SearchListing("", 99), db::Error);
  EXPECT_EQ(clsCodeSearch::listing(99), nullptr);
  clsCodeSearch unconnected;
  EXPECT_THROW(unconnected.SearchListing("D001", clsCodeSearch::kDoctors), db::Error);
}

// The other revenues of one section: the operating room's operations by
// name, none of the ward's own; an exact code is taken at once.
TEST_F(CodeSearch, TheOtherRevenuesAreListedForTheSectionAsked) {
  // The section code filters the other-revenue listing: an empty text lists that section's five
  // entries in name order, and Cancel makes the search return false.
  search_.OtherSectionID = "OR";
  ui::Modal::onNext("frmCodeSearch", [](QWidget& w) {
    EXPECT_EQ(codes(w), QStringList({"OR005", "OR001", "OR003", "OR004", "OR002"}));
    clickButton(w, "cmdCancel");
  });
  EXPECT_FALSE(search_.SearchListing("", clsCodeSearch::kOtherRevenues));
  EXPECT_TRUE(search_.SearchListing("or004 ", clsCodeSearch::kOtherRevenues));
  EXPECT_EQ(search_.OtherRevenueRecord().ResultCode, "OR004");
  EXPECT_EQ(search_.OtherRevenueRecord().OtherRevenue, "FRENOTOMY");
  // A code from another section is not found while OtherSectionID is OR, and is found once the
  // section is switched to NC.
  EXPECT_FALSE(search_.SearchListing("NC001", clsCodeSearch::kOtherRevenues)) << "the ward's own, not the section's";
  search_.OtherSectionID = "NC";
  EXPECT_TRUE(search_.SearchListing("NC001", clsCodeSearch::kOtherRevenues));
  EXPECT_EQ(search_.OtherRevenueRecord().OtherRevenue, "NURSERY CARE PER DAY");
  search_.Initialize_Classes();
  EXPECT_EQ(search_.OtherRevenueRecord().ResultCode, "");
}

// The departments' exam listings: an exam's record holds its name, its
// price for each room-class letter (A 100 and the exam's number, each next
// letter 10 more) and, for the laboratory, its section; an inactive exam
// is not listed. The other revenues carry their letters' prices too.
TEST_F(CodeSearch, TheExamListingsGiveTheExamsNamePricesAndSection) {
  struct Case {
    int kind;
    const char* code;
    const char* description;
  };
  const Case cases[] = {
      {clsCodeSearch::kXrayExams, "123", "CHEST PA"},
      {clsCodeSearch::kLabExams, "12", "COMPLETE BLOOD COUNT"},
      {clsCodeSearch::kUltrasoundExams, "201", "CRANIAL ULTRASOUND"},
      {clsCodeSearch::kHSExams, "701", "ECG 12 LEADS"},
      {clsCodeSearch::kPTExams, "301", "CHEST PHYSIOTHERAPY"},
      {clsCodeSearch::kRTSExams, "501", "NEBULIZATION"},
      {clsCodeSearch::kNuclearExams, "801", "THYROID SCAN"},
      {clsCodeSearch::kCTExams, "401", "CT SCAN HEAD PLAIN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(search_.SearchListing(c.code, c.kind));
    const clsExamRecord& exam = search_.ExamRecord(c.kind);
    EXPECT_EQ(exam.ResultCode, c.code);
    EXPECT_EQ(exam.Description, c.description);
    // Worked example: code 123 gives rate A = 100 + 123 = 223, and H, seven letters after A at 10
    // each, gives 223 + 70 = 293.
    const double a = 100 + QString(c.code).toInt();
    EXPECT_EQ(exam.Rate("A"), a);
    EXPECT_EQ(exam.Rate("H"), a + 70);
    // Only the laboratory's exams carry a section, HE; the other kinds give an empty one.
    EXPECT_EQ(exam.LabSectionID, c.kind == clsCodeSearch::kLabExams ? "HE" : "");
  }
  EXPECT_EQ(search_.XrayExamRecord().ResultCode, "123");
  // The probed letters are empty, past H, lower case, or two characters long, and each gives a
  // false rate.
  for (const char* letter : {"", "I", "a", "AB"}) EXPECT_FALSE(search_.XrayExamRecord().Rate(letter)) << letter;
  // Exam 127 exists but is inactive, so the listing leaves it out and the search fails.
  EXPECT_FALSE(search_.SearchListing("127", clsCodeSearch::kXrayExams)) << "an inactive exam";
  EXPECT_FALSE(search_.SearchListing("12%", clsCodeSearch::kLabExams));

  search_.OtherSectionID = "MI";
  ASSERT_TRUE(search_.SearchListing("MI02", clsCodeSearch::kOtherRevenues));
  // Consistent with the exams' scheme: the code's number 2 gives A 102, and B, one letter on, adds
  // 10 for 112.
  EXPECT_EQ(search_.OtherRevenueRecord().Rate("B"), 112);
  search_.Initialize_Classes();
  // Initialize_Classes clears the exam records along with the others.
  EXPECT_EQ(search_.LabExamRecord().ResultCode, "");
}

// The stations and the dosages: a code is taken at once, a name opens the
// picker; the record holds the station's name, and the dosage's number of
// doses that the entry windows write as the quantity.
TEST_F(CodeSearch, TheStationsAndDosagesGiveTheirRecords) {
  // Station and dosage codes are trimmed and matched in any case, and taken at once in search
  // mode.
  ASSERT_TRUE(search_.SearchListing(" mw ", clsCodeSearch::kStations));
  EXPECT_EQ(search_.StationRecord().ResultCode, "MW");
  EXPECT_EQ(search_.StationRecord().Station, "MEDICAL WARD");
  ASSERT_TRUE(search_.SearchListing("tid", clsCodeSearch::kDosages));
  EXPECT_EQ(search_.DosageRecord().ResultCode, "TID");
  // TID carries 3 doses, the number the entry windows write as the quantity.
  EXPECT_EQ(search_.DosageRecord().Frequency, 3);

  ui::Modal::onNext("frmCodeSearch", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Dosages");
    EXPECT_EQ(codes(w), QStringList({"TID", "BID"})) << "by code or name, by name";
    // setRow(2) highlights the second listed dosage directly, without keys, before Select.
    child<ui::FlexGrid>(w, "grdList")->setRow(2);
    clickButton(w, "cmdSelect");
  });
  ASSERT_TRUE(search_.SearchListing("T", clsCodeSearch::kDosages));
  EXPECT_EQ(search_.DosageRecord().ResultCode, "BID");
  EXPECT_EQ(search_.DosageRecord().Frequency, 2);

  // Each doubled apostrophe in the SQL literal stores a single one, in both the code and the name.
  conn_->execute("INSERT INTO BUILD_FILE..tbCoStation (StationID, Station) VALUES ('PED''S', 'PEDIA''S WARD')");
  ui::Modal::onNext("frmCodeSearch", [](QWidget& w) {
    EXPECT_EQ(codes(w), QStringList({"PED'S"}));
    clickButton(w, "cmdSelect");
  });
  // With SearchMode off, the station found by its name opens the one-row picker queued above and
  // is taken by Select.
  search_.SearchMode = false;
  ASSERT_TRUE(search_.SearchListing("pedia's", clsCodeSearch::kStations));
  EXPECT_EQ(search_.StationRecord().ResultCode, "PED'S");
  EXPECT_EQ(search_.StationRecord().Station, "PEDIA'S WARD");
  // The station search leaves the dosage record picked earlier in place.
  EXPECT_EQ(search_.DosageRecord().ResultCode, "BID") << "each listing keeps its own record";
  search_.Initialize_Classes();
  EXPECT_EQ(search_.StationRecord().ResultCode, "");
  EXPECT_EQ(search_.DosageRecord().Frequency, 0);
}

}  // namespace
