/*
 * Tests the frmSearcher lookup dialog and the clssearcher helper that opens it, against the test
 * hospital data. Each dialog test queues a handler with ui::Modal::onNext before the call that
 * shows the form. While the form is modal, that handler reads its widgets, acts on them and closes
 * it, and the test then checks what the caller got back. The fixture signs in and sets gHospNum,
 * and search() fills one shared form instance before showing it. The clssearcher tests cover three
 * cases: a single match is taken without the dialog, no match is reported in a message box, and
 * several matches open the dialog.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app/Startup.h"
#include "core/Globals.h"
#include "core/clssearcher.h"
#include "core/frmSearcher.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

// The tests use this query with the typed text in place of ##, and the trailing '%' makes the
// match a prefix match. With the ORDER BY on name, "PHIL" lists H002 before H001.
const QString kHospitals = QStringLiteral(
    "SELECT HospitalName,HospitalID FROM BUILD_FILE..tbcoHospital WHERE HospitalName like ## || '%' "
    "ORDER BY HospitalName");

class LookupDialog : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    AfterSignIn();
    gHospNum = "000123";
  }

  // The default, with valid false and empty strings, is what search() returns when the form no
  // longer exists after showModal.
  struct Answer {
    bool valid = false;
    QString code;
    QString description;
  };

  // Caption, criteria and query must all be set before showModal, because the form searches as it
  // opens. The onNext handler must already be queued, since showModal blocks until that handler
  // closes the form.
  static Answer search(const QString& caption, const QString& criteria, const QString& query) {
    QPointer<frmSearcher> dlg = &ui::Forms::get<frmSearcher>();
    dlg->setSearchCaption(caption);
    dlg->setCriteria(criteria);
    dlg->setQuery(query);
    dlg->showModal();
    // A QPointer becomes null if the form is destroyed while modal, so this reads no dangling form
    // and reports an invalid answer instead.
    if (!dlg) return {};
    return {dlg->Valid(), dlg->Code(), dlg->Description()};
  }

  static QStringList column(QWidget& w, int col) {
    auto* grid = child<ui::FlexGrid>(w, "grdDispWindow");
    QStringList texts;
    for (int r = 1; r < grid->Rows(); ++r) texts.append(grid->TextMatrix(r, col));
    return texts;
  }
};

TEST_F(LookupDialog, TheFirstRunUsesTheStartingTextAndARowIsChosen) {
  ui::Modal::onNext("frmSearcher", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Hospitals");
    EXPECT_EQ(child<QLabel>(w, "lblTitle")->text(), "Hospitals");
    EXPECT_EQ(child<QLabel>(w, "lblSTitle")->text(), "Hospitals");
    EXPECT_EQ(child<QLabel>(w, "lblHospital")->text(), "000123");
    EXPECT_EQ(column(w, 1), QStringList({"PHILIPPINE CHILDREN'S MEDICAL CENTER", "PHILIPPINE GENERAL HOSPITAL"}));
    // Column 1 holds names and column 2 holds codes, and both follow the query's name order.
    EXPECT_EQ(column(w, 2), QStringList({"H002", "H001"}));
    EXPECT_TRUE(child<QPushButton>(w, "cmdSelect")->isEnabled());
    EXPECT_EQ(w.focusWidget(), child<QLineEdit>(w, "txtSearchStr"));
    auto* grid = child<ui::FlexGrid>(w, "grdDispWindow");
    // Choosing a row copies its description into the search box; the select button then returns
    // that row's code, H001.
    grid->setRow(2);
    EXPECT_EQ(child<QLineEdit>(w, "txtSearchStr")->text(), "PHILIPPINE GENERAL HOSPITAL") << "the row's description";
    clickButton(w, "cmdSelect");
    EXPECT_TRUE(w.isHidden());
  });
  const Answer a = search("Hospitals", "PHIL", kHospitals);
  EXPECT_TRUE(a.valid);
  EXPECT_EQ(a.code, "H001");
  EXPECT_EQ(a.description, "PHILIPPINE GENERAL HOSPITAL");
}

// Empty criteria list all five hospitals. In the search box, letters are raised to capitals and
// the apostrophe is dropped, so "st. luke's" reads "ST. LUKES". Enter in the box searches "NAT"
// again, leaving only H004, and moves focus to the grid. Enter on the grid then chooses that row.
TEST_F(LookupDialog, TypingSearchesAgainInCapitalsAndEnterOnTheListChooses) {
  ui::Modal::onNext("frmSearcher", [](QWidget& w) {
    EXPECT_EQ(column(w, 2).size(), 5) << "an empty text lists every hospital";
    auto* box = child<QLineEdit>(w, "txtSearchStr");
    box->clear();
    QTest::keyClicks(box, "st. luke's");
    EXPECT_EQ(box->text(), "ST. LUKES");
    box->clear();
    QTest::keyClicks(box, "nat");
    pressEnter(w, "txtSearchStr");
    EXPECT_EQ(column(w, 2), QStringList({"H004"}));
    EXPECT_EQ(w.focusWidget(), child<ui::FlexGrid>(w, "grdDispWindow")) << "Enter moves on as Tab";
    pressEnter(w, "grdDispWindow");
  });
  const Answer a = search("Hospitals", "", kHospitals);
  EXPECT_TRUE(a.valid);
  EXPECT_EQ(a.code, "H004");
  EXPECT_EQ(a.description, "NATIONAL CHILDREN'S HOSPITAL");
}

// Tab goes on from the list to the buttons (it does not go from cell to
// cell), and every column shows its heading and names whole.
TEST_F(LookupDialog, TabLeavesTheListAndTheColumnsShowWhole) {
  ui::Modal::onNext("frmSearcher", [](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "grdDispWindow");
    // Column 0 is skipped, and the heading text from row 0 names the failing column in the
    // message.
    for (int col = 1; col < grid->Cols(); ++col)
      EXPECT_GE(grid->columnWidth(col), grid->neededWidth(col)) << grid->TextMatrix(0, col).toStdString();
    EXPECT_LE(w.width(), 1350);
    EXPECT_EQ(tabWalk(w, child<QWidget>(w, "txtSearchStr")),
              QStringList({"txtSearchStr", "grdDispWindow", "cmdSelect", "cmdCancel"}));
    pressKey(w, Qt::Key_Escape);
  });
  EXPECT_FALSE(search("Hospitals", "", kHospitals).valid);
}

// A name copied from the list may hold an apostrophe; it is searched as it is.
TEST_F(LookupDialog, ATextWithAnApostropheIsSearchedAsItIs) {
  ui::Modal::onNext("frmSearcher", [](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "grdDispWindow");
    // Row 2 is chosen and then row 1, to show that the box follows the latest row. Row 1's name
    // holds the apostrophe that is then searched.
    grid->setRow(2);
    grid->setRow(1);
    EXPECT_EQ(child<QLineEdit>(w, "txtSearchStr")->text(), "PHILIPPINE CHILDREN'S MEDICAL CENTER");
    pressEnter(w, "txtSearchStr");
    EXPECT_EQ(column(w, 2), QStringList({"H002"}));
    // No message box means the apostrophe did not make the search fail.
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    // Model index (1, 1) is H002's name cell, and a double-click there chooses the row just as
    // Enter does.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
  });
  const Answer a = search("Hospitals", "PHIL", kHospitals);
  EXPECT_TRUE(a.valid);
  EXPECT_EQ(a.code, "H002");
}

// "NO SUCH" matches nothing, so only the heading row remains. Select is disabled, and Enter on the
// grid leaves the form open until Escape in the text box closes it.
TEST_F(LookupDialog, NothingFoundOffersNothingToChoose) {
  ui::Modal::onNext("frmSearcher", [](QWidget& w) {
    EXPECT_TRUE(column(w, 1).isEmpty());
    EXPECT_FALSE(child<QPushButton>(w, "cmdSelect")->isEnabled());
    pressEnter(w, "grdDispWindow");
    EXPECT_TRUE(w.isVisible()) << "Enter on an empty list does nothing";
    QTest::keyClick(child<QLineEdit>(w, "txtSearchStr"), Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_FALSE(search("Hospitals", "NO SUCH", kHospitals).valid);
}

// The same form instance serves all three calls, so Valid must be reset at each showing. Otherwise
// the cancelled and closed showings would still report the first showing's selection.
TEST_F(LookupDialog, ValidTellsOnlyOfTheLastUse) {
  ui::Modal::onNext("frmSearcher", [](QWidget& w) { clickButton(w, "cmdSelect"); });
  EXPECT_TRUE(search("Hospitals", "", kHospitals).valid);
  ui::Modal::onNext("frmSearcher", [](QWidget& w) { clickButton(w, "cmdCancel"); });
  EXPECT_FALSE(search("Hospitals", "", kHospitals).valid);
  ui::Modal::onNext("frmSearcher", [](QWidget&) {});  // closed with the window's close button
  EXPECT_FALSE(search("Hospitals", "", kHospitals).valid);
}

// The statement here is a stored procedure call with '##' inside quotes. It lists the three NE
// types in order; Down in the box moves focus to the grid, and Down there moves to row 2, so Enter
// returns NBI.
TEST_F(LookupDialog, AStoredProcedureServesAsTheStatement) {
  ui::Modal::onNext("frmSearcher", [](QWidget& w) {
    EXPECT_EQ(column(w, 1), QStringList({"NEWBORN", "NEWBORN - INBORN", "NEWBORN - OUTBORN"}));
    auto* box = child<QLineEdit>(w, "txtSearchStr");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(w.focusWidget(), child<ui::FlexGrid>(w, "grdDispWindow"));
    QTest::keyClick(child<ui::FlexGrid>(w, "grdDispWindow"), Qt::Key_Down);
    pressEnter(w, "grdDispWindow");
  });
  const Answer a = search("Admission Types", "NE", "Patient_Data..sp_Adm_SearchAdmissionType '##'");
  EXPECT_TRUE(a.valid);
  EXPECT_EQ(a.code, "NBI");
  EXPECT_EQ(a.description, "NEWBORN - INBORN");
}

// No handler is queued for the form. The unreadable table must be reported in exactly one message
// box, and the answer is invalid.
TEST_F(LookupDialog, AListThatCannotBeReadIsShownAndChoosesNothing) {
  EXPECT_FALSE(search("Hospitals", "", "SELECT Name, Code FROM BUILD_FILE..tbNoSuchTable WHERE Name = ##").valid);
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
}

// The three lookups of clssearcher.
const ui::ShownMessage kInvalidCode{QStringLiteral("Invalid code."), QStringLiteral("Notification"),
                                    ui::Icon::Critical};
const ui::ShownMessage kNoRecord{QStringLiteral("No record found."), QStringLiteral("Notification"),
                                 ui::Icon::Critical};

// Each case below matches exactly one row, so Code and Description are filled straight away. The
// empty modal log at the end proves that no dialog opened, and the empty box list proves that
// nothing was reported.
TEST_F(LookupDialog, OneMatchIsTakenWithoutTheDialog) {
  struct Case {
    const char* what;
    std::function<bool(clssearcher&)> run;
    QString code;
    QString description;
  } cases[] = {
      {"admission type by its code", [](clssearcher& s) { return s.SearchAdmissionType("NB"); }, "NB", "NEWBORN"},
      {"admission type in small letters", [](clssearcher& s) { return s.SearchAdmissionType("er"); }, "ER",
       "EMERGENCY"},
      {"vessel by the start of its name", [](clssearcher& s) { return s.SearchVessel("MV D"); }, "V03",
       "MV DONYA ISABEL"},
      {"hospital with an apostrophe", [](clssearcher& s) { return s.SearchHospital("ST. LUKE'S"); }, "H003",
       "ST. LUKE'S MEDICAL CENTER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh object per case, so a Code left by an earlier case cannot pass for this one.
    clssearcher s;
    EXPECT_TRUE(c.run(s));
    EXPECT_EQ(s.Code(), c.code);
    EXPECT_EQ(s.Description(), c.description);
  }
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The NB lookup fills Code and Description first. Each of the three failed lookups then shows its
// message and must leave those values as they were.
TEST_F(LookupDialog, NoMatchIsToldAndKeepsTheLastRecord) {
  clssearcher s;
  ASSERT_TRUE(s.SearchAdmissionType("NB"));
  EXPECT_FALSE(s.SearchAdmissionType("XX"));
  EXPECT_EQ(ui::MessageBox::last(), kInvalidCode);
  EXPECT_FALSE(s.SearchVessel("ZZ"));
  EXPECT_EQ(ui::MessageBox::last(), kInvalidCode);
  EXPECT_FALSE(s.SearchHospital("NO SUCH"));
  EXPECT_EQ(ui::MessageBox::last(), kNoRecord);
  EXPECT_EQ(s.Code(), "NB");
  EXPECT_EQ(s.Description(), "NEWBORN");
}

// A typed % or _ is no wildcard, and every letter matches in either case.
TEST_F(LookupDialog, TypedKeysMatchLiterallyInAnyLetterCase) {
  // These rows add accented capitals and a literal % to names, so the cases below can check
  // case-insensitive matching and whether % and _ act as wildcards.
  conn().execute("INSERT INTO BUILD_FILE..tbCoVessel (vesselcode, vesselname) VALUES ('V90', 'MV PEÑAFRANCIA')");
  conn().execute(
      "INSERT INTO BUILD_FILE..tbCoHospital (HospitalID, HospitalName) VALUES ('H90', 'CLÍNICA 100% ÑUÑOA')");
  conn().execute(
      "INSERT INTO BUILD_FILE..tbCoAdmissionType (AdmissionTypeID, AdmissionType, Status) "
      "VALUES ('Ñ1', 'ÑANDÚ', 'A')");
  struct Case {
    const char* what;
    std::function<bool(clssearcher&)> run;
    QString code;  // empty: nothing found, and the nurse is told
  } cases[] = {
      {"vessel %", [](clssearcher& s) { return s.SearchVessel("%"); }, ""},
      {"vessel _", [](clssearcher& s) { return s.SearchVessel("MV_"); }, ""},
      {"vessel ñ", [](clssearcher& s) { return s.SearchVessel("mv peñ"); }, "V90"},
      {"hospital %", [](clssearcher& s) { return s.SearchHospital("%"); }, ""},
      {"hospital 100%", [](clssearcher& s) { return s.SearchHospital("clínica 100%"); }, "H90"},
      {"hospital 100_", [](clssearcher& s) { return s.SearchHospital("CLÍNICA 100_"); }, ""},
      {"admission type %", [](clssearcher& s) { return s.SearchAdmissionType("%"); }, ""},
      {"admission type ñ", [](clssearcher& s) { return s.SearchAdmissionType("ñan"); }, "Ñ1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clssearcher s;
    ui::MessageBox::clearShown();
    // For example, "clínica 100%" finds H90 because its letters match in either case and its %
    // matches the stored % literally, while "CLÍNICA 100_" finds nothing because _ is not taken as
    // any one character.
    EXPECT_EQ(c.run(s), !c.code.isEmpty());
    EXPECT_EQ(s.Code(), c.code);
    EXPECT_EQ(ui::MessageBox::shown().size(), c.code.isEmpty() ? 1 : 0);
  }
  EXPECT_TRUE(ui::Modal::shownLog().isEmpty());
}

// Each case matches several rows, so the dialog opens with the lookup's caption. The handler picks
// row 2, so Code must equal the second listed code. For cases whose criteria are empty, the box
// text is not checked.
TEST_F(LookupDialog, SeveralMatchesOpenTheDialog) {
  struct Case {
    const char* what;
    std::function<bool(clssearcher&)> run;
    QString caption;
    QString criteria;
    QStringList listed;
  } cases[] = {
      {"admission types",
       [](clssearcher& s) { return s.SearchAdmissionType("NE"); },
       "Admission Types",
       "NE",
       {"NB", "NBI", "NBO"}},
      {"vessels: every one, by code",
       [](clssearcher& s) { return s.SearchVessel("MV SAN"); },
       "Vessels",
       "",
       {"V01", "V02", "V03"}},
      {"hospitals",
       [](clssearcher& s) { return s.SearchHospital("PHILIPPINE"); },
       "Hospitals",
       "PHILIPPINE",
       {"H002", "H001"}},
      {"a blank hospital: every one",
       [](clssearcher& s) { return s.SearchHospital("  "); },
       "Hospitals",
       "",
       {"H004", "H002", "H001", "H005", "H003"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clssearcher s;
    // Capturing c by reference is fine because the handler runs inside c.run(s), while c still
    // exists.
    ui::Modal::onNext("frmSearcher", [&](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), c.caption);
      EXPECT_EQ(column(w, 2), c.listed);
      if (!c.criteria.isEmpty()) {
        EXPECT_EQ(child<QLineEdit>(w, "txtSearchStr")->text(), c.criteria);
      }
      child<ui::FlexGrid>(w, "grdDispWindow")->setRow(2);
      clickButton(w, "cmdSelect");
    });
    EXPECT_TRUE(c.run(s));
    // listed[1] is grid row 2, since listed starts at grid row 1.
    EXPECT_EQ(s.Code(), c.listed[1]);
  }
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// "NATIONAL" matches H004 alone, so no dialog opens. The empty lookup then matches every hospital
// and opens the dialog, where Cancel returns false and leaves H004 in place.
TEST_F(LookupDialog, ADialogClosedWithoutChoiceKeepsTheLastRecord) {
  clssearcher s;
  ASSERT_TRUE(s.SearchHospital("NATIONAL"));
  ui::Modal::onNext("frmSearcher", [](QWidget& w) { clickButton(w, "cmdCancel"); });
  EXPECT_FALSE(s.SearchHospital(""));
  EXPECT_EQ(s.Code(), "H004");
}

TEST_F(LookupDialog, ALookupThatFailsIsShown) {
  clssearcher s;
  // The connection is set to fail a statement, so the lookup itself fails. This must give one box
  // and leave Code empty.
  conn().failStatement(1);
  EXPECT_FALSE(s.SearchHospital("PHIL"));
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
  EXPECT_EQ(s.Code(), QString());
}

// ask() returns the chosen code and description as an optional Choice. Enter on the grid takes the
// only "NAT" row, and Cancel gives no value.
TEST_F(LookupDialog, AskAnswersTheChosenRowOrNothing) {
  ui::Modal::onNext("frmSearcher", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Hospitals");
    pressEnter(w, "grdDispWindow");
  });
  const std::optional<frmSearcher::Choice> chosen = frmSearcher::ask("Hospitals", "NAT", kHospitals);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->code, "H004");
  EXPECT_EQ(chosen->description, "NATIONAL CHILDREN'S HOSPITAL");

  ui::Modal::onNext("frmSearcher", [](QWidget& w) { clickButton(w, "cmdCancel"); });
  EXPECT_FALSE(frmSearcher::ask("Hospitals", "NAT", kHospitals).has_value());
}

}  // namespace
