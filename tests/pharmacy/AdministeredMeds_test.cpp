// The record of the doses a newborn is given, as the nurse keeps it from
// the chart: a medicine chosen with what was posted and given, a dose saved
// under the acting nurse (or drawn from a vial through the advance dialog,
// stored with its dose in one transaction), what the patient handed back
// and the doctor's order date after a re-validation, the going-home
// quantity on the stock card, and the medication sheet of the chart's
// own patient.
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "app/WindowList.h"
#include "chart/ChartTest.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modShared.h"
#include "hospitaldb/DemoHospital.h"
#include "pharmacy/frmAdministeredMeds.h"
#include "pharmacy/frmMedQuantity.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "reports/Report.h"
#include "reports/ReportDocument.h"
#include "reports/ReportOutput.h"
#include "reports/ReportView.h"
#include "support/AtOnce.h"
#include "support/GridColumns.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "support/TestDatabase.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

namespace demo = hospitaldb::demo;

// The nurse at the window: medicines chosen by name, keys typed, buttons
// clicked, and what the window shows.
struct MedsNurse {
  // The window under test, which the modal script supplies. A MedsNurse is only used inside the
  // administer callback, while the window is open.
  frmAdministeredMeds& w;

  // Row 0 is the heading. A row counts as a medicine only when its column 1 holds text, and the
  // names come from column 2.
  QStringList medicines() const {
    QStringList names;
    for (int row = 1; row < w.MSHFlexList->Rows(); ++row)
      if (!w.MSHFlexList->TextMatrix(row, 1).isEmpty()) names << w.MSHFlexList->TextMatrix(row, 2);
    return names;
  }
  // Chooses as a user would: selects the name cell, focuses the list and presses Return, so the
  // window's own key handling loads the medicine. A name not listed adds a failure and chooses
  // nothing.
  void choose(const QString& name) const {
    for (int row = 1; row < w.MSHFlexList->Rows(); ++row)
      if (w.MSHFlexList->TextMatrix(row, 2) == name) {
        w.MSHFlexList->setCurrentCell(row, 2);
        w.MSHFlexList->setFocus();
        QTest::keyClick(w.MSHFlexList, Qt::Key_Return);
        return;
      }
    ADD_FAILURE() << "not listed: " << name.toStdString();
  }
  // A line edit's text is selected first so the keys replace its contents instead of appending;
  // any other widget just receives the keys.
  void type(QWidget* box, const QString& text) const {
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    QTest::keyClicks(box, text);
  }
  // Index 5 holds the chosen medicine's name, and 6 and 7 hold its posted and given amounts, as
  // the ampicillin check shows. All four read empty once nothing is chosen.
  QStringList labels() const {
    return {w.lblMed[4]->text(), w.lblMed[5]->text(), w.lblMed[6]->text(), w.lblMed[7]->text()};
  }
  // Save is the kSave entry of the cmdOption button array.
  void save() const { w.cmdOption[frmAdministeredMeds::kSave]->click(); }
};

const QString kAmpicillin = QStringLiteral("AMPICILLIN 250MG VIAL");
const QString kGentamicin = QStringLiteral("GENTAMICIN 10MG/ML AMPULE");
const QString kNystatin = QStringLiteral("NYSTATIN ORAL SUSPENSION 30ML");

class AdministeredMeds : public Chart {
 protected:
  // Every window is registered so that the chart's buttons can open them, and report files are
  // looked up under the source folder. TearDown clears that folder again.
  void SetUp() override {
    Chart::SetUp();
    registerAllWindows();
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
  }
  void TearDown() override {
    reports::setProgramFolder(QString());
    Chart::TearDown();
  }

  // The chart of the admission, then "Medicines Administered" with the
  // nurse re-validated; the window is shown while `nurse` acts and closed
  // after.
  void administer(const char* idNum, const std::function<void(MedsNurse&)>& nurse) {
    // The chart is opened once per test from the admission's HospNum and reused after that. A
    // later call with another admission number still acts on the first chart.
    if (!chart_) {
      const QString hospNum =
          conn().query("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IdNum = ?", {idNum}).at(0, 0).toString();
      chart_ = &open(hospNum.toLatin1().constData(), idNum);
    }
    // The message log is cleared so that boxes() sees only what this visit shows.
    ui::MessageBox::clearShown();
    queueRevalidationAs("NURSE");
    bool shown = false;
    // The script runs while the modal window is open. If the actions leave the window open, it is
    // closed here so that the button click can return.
    ui::Modal::onNext("frmAdministeredMeds", [&](QWidget& w) {
      shown = true;
      MedsNurse n{dynamic_cast<frmAdministeredMeds&>(w)};
      nurse(n);
      if (w.isVisible()) w.close();
    });
    // The chart's buttons are named by index, and kMedicinesAdministered picks the one that opens
    // this window.
    clickButton(*chart_, ("cmdNextPatient_" + std::to_string(frmFinal::kMedicinesAdministered)).c_str());
    EXPECT_TRUE(shown);
  }
  void administer(const std::function<void(MedsNurse&)>& nurse) { administer(demo::kMedicationPatient, nurse); }

  // Returns the texts of every box shown and clears the log, so each call sees only the boxes
  // since the one before.
  static QStringList boxes() {
    QStringList texts;
    for (const ui::ShownMessage& m : ui::MessageBox::shown()) texts << m.text;
    ui::MessageBox::clearShown();
    return texts;
  }
  QString value(const QString& sql, const db::Params& params = {}) {
    const db::Recordset rs = conn().query(sql, params);
    return rs.empty() ? QStringLiteral("<none>") : rs.at(0, 0).toString();
  }
  // Lists each dose of the medicine for the medication patient in save order, as "quantity
  // EnteredBy/UserID remarks". NULL remarks read as empty, so every line has four parts.
  QStringList doses(const char* item) {
    QStringList rows;
    for (const db::Row r : conn().query("SELECT Quantity, EnteredBy, UserID, IFNULL(Remarks, '') "
                                        "FROM STATION..tbNurse_AdministeredMedicines "
                                        "WHERE IDNum = ? AND ItemID = ? ORDER BY TransNum",
                                        {demo::kMedicationPatient, item}))
      rows << QStringLiteral("%1 %2/%3 %4").arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString());
    return rows;
  }
  // Each advance row of the medicine with the quantity of the dose its
  // TransNo names.
  QStringList advances(const char* item) {
    QStringList rows;
    // The LEFT JOIN keeps an advance whose TransNo names no dose; such a row then shows an empty
    // dose.
    for (const db::Row r : conn().query("SELECT a.Unit, a.CurrentAmount, a.AmountAdministered, a.NurseID, d.Quantity "
                                        "FROM STATION..tbAdvMedicineQty a "
                                        "LEFT JOIN STATION..tbNurse_AdministeredMedicines d ON d.TransNum = a.TransNo "
                                        "WHERE a.IDNum = ? AND a.DrugID = ? ORDER BY a.AdvID",
                                        {demo::kMedicationPatient, item}))
      rows << QStringLiteral("%1 %2-%3 %4 dose %5")
                  .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString());
    return rows;
  }

  // The chart of the admission, opened by the first administer call of a test.
  frmFinal* chart_ = nullptr;
};

TEST_F(AdministeredMeds, ChoosingAMedicineShowsItsAmountsIssuesAndDosesAndASavedDoseReloadsTheList) {
  administer([&](MedsNurse& n) {
    EXPECT_EQ(n.w.windowTitle(), "Entry for Administered Medicines");
    EXPECT_EQ(n.medicines(), QStringList({kAmpicillin, kGentamicin, kNystatin}));
    EXPECT_FALSE(n.w.fraEntry->isEnabled());
    EXPECT_FALSE(n.w.fraUnusedMeds->isEnabled());
    EXPECT_EQ(n.w.dtpADM->maximumDateTime(), QDateTime(QDate(2026, 12, 12), QTime(9, 30)));

    n.choose(kAmpicillin);
    // Posted is issued 4 less 1 handed back; 0.6 and 0.9 were given.
    EXPECT_EQ(n.labels(), QStringList({n.w.MSHFlexList->TextMatrix(1, 6) + " ", kAmpicillin + " ", "  3", "1.5 "}));
    EXPECT_EQ(n.w.tabAdministered->tabText(0), "Detailed Transaction of ( " + kAmpicillin + " )");
    EXPECT_TRUE(n.w.fraEntry->isEnabled());
    EXPECT_EQ(n.w.txtRecievedFromPx->text(), "1");
    EXPECT_TRUE(n.w.chkOrder->isChecked());
    EXPECT_EQ(n.w.dtpOrder->dateTime(), QDateTime(QDate(2026, 12, 6), QTime(17, 30)));
    EXPECT_TRUE(n.w.cmdUpdate->isEnabled());
    // Only the chosen row's name is painted red.
    EXPECT_EQ(n.w.MSHFlexList->CellForeColor(1, 2), QColor(255, 0, 0));
    EXPECT_NE(n.w.MSHFlexList->CellForeColor(2, 2), QColor(255, 0, 0));
    // Its one issue, the stock card's line of it, and the two doses.
    ASSERT_EQ(n.w.mshflexMeds->Rows(), 2);
    EXPECT_EQ(n.w.mshflexMeds->TextMatrix(1, 1), "12/06/2026 06:00:00 PM");
    EXPECT_EQ(n.w.mshFlexTrans->Cols(), 15);
    EXPECT_EQ(n.w.mshFlexTrans->TextMatrix(1, 3), "PHARMACIST");
    EXPECT_EQ(n.w.mshFlexTrans->TextMatrix(1, 6), "Issued");
    EXPECT_EQ(n.w.mshFlexTrans->TextMatrix(1, 7), "4");
    ASSERT_EQ(n.w.mshflexDetails->Rows(), 3);
    EXPECT_EQ(n.w.mshflexDetails->TextMatrix(2, 4), "0.9");
    // cutColumns lists the columns whose text does not fit; none may clip a date.
    for (const ui::FlexGrid* grid : {n.w.mshflexMeds, n.w.mshFlexTrans, n.w.mshflexDetails})
      EXPECT_EQ(cutColumns(*grid), QStringList()) << "dates shown whole in " << grid->objectName().toStdString();

    // Letters and the apostrophe never reach the quantity box.
    n.type(n.w.txtQuantity, "a0'.5");
    EXPECT_EQ(n.w.txtQuantity->text(), "0.5");
    n.type(n.w.txtRemarks, "Given IV");
    n.save();
    EXPECT_EQ(boxes(), QStringList({"Save administered medicine?", "Administered medicines successfully recorded."}));
    // Reloaded: nothing chosen, the new total listed.
    EXPECT_EQ(n.labels(), QStringList({"", "", "", ""}));
    EXPECT_FALSE(n.w.fraEntry->isEnabled());
    // 0.5 added to the 1.5 already given makes 2 in column 5 of the list.
    EXPECT_EQ(n.w.MSHFlexList->TextMatrix(1, 5), "2");
  });
  // The new dose follows the two seeded ones and is stored under the re-validated NURSE, both as
  // EnteredBy and as UserID.
  EXPECT_EQ(doses("M0101"), QStringList({"0.6 NURSE/NURSE ", "0.9 NURSE/NURSE ", "0.5 NURSE/NURSE Given IV"}));
}

// A choice whose reading fails part way shows what was read of the new
// medicine and leaves the rest empty: no grid keeps the lines of the
// medicine chosen before it under the new one's name.
TEST_F(AdministeredMeds, AChoiceWhoseReadingFailsLeavesNoLinesOfTheMedicineBefore) {
  // The drug codes a grid lists below its heading.
  const auto codes = [](const ui::FlexGrid& grid, int col) {
    QSet<QString> listed;
    for (int r = 1; r < grid.Rows(); ++r)
      if (!grid.TextMatrix(r, col).isEmpty()) listed << grid.TextMatrix(r, col);
    return listed;
  };
  // Every cell, heading row included, so whole grids can be compared.
  const auto shown = [](const ui::FlexGrid& grid) {
    QStringList rows;
    for (int r = 0; r < grid.Rows(); ++r)
      for (int c = 0; c < grid.Cols(); ++c) rows << grid.TextMatrix(r, c);
    return rows;
  };
  administer([&](MedsNurse& n) {
    // Gentamicin is read once cleanly to record its full details grid. FormatMedicineGrids then
    // gives the empty-grid shape. These are the two states a failed choice may leave behind.
    n.choose(kGentamicin);
    const QStringList gentamicinDoses = shown(*n.w.mshflexDetails);
    n.w.FormatMedicineGrids();
    const QStringList noDoses = shown(*n.w.mshflexDetails);
    ASSERT_EQ(boxes(), QStringList());

    // Each statement of the choice in turn fails, up to one past the last.
    bool failed = true;
    // failStatement(n) makes the n-th statement fail. When the choice runs fewer than n statements
    // the failure stays pending, which ends the loop after one clean run. Each round first chooses
    // ampicillin, so its lines are in the grids and would show if they were kept.
    for (int failing = 1; failed; ++failing) {
      SCOPED_TRACE(failing);
      n.choose(kAmpicillin);
      ASSERT_EQ(codes(*n.w.mshflexMeds, 3), QSet<QString>({"M0101"}));
      ASSERT_EQ(codes(*n.w.mshFlexTrans, 2), QSet<QString>({"M0101"}));
      conn().failStatement(failing);
      n.choose(kGentamicin);
      failed = !conn().failurePending();
      // Disarms the failure so that it cannot hit the next round's ampicillin choice.
      conn().failStatement(0);
      EXPECT_EQ(boxes().size(), failed ? 1 : 0);
      EXPECT_EQ(n.labels().at(1), kGentamicin + " ");
      EXPECT_FALSE(codes(*n.w.mshflexMeds, 3).contains("M0101"));
      EXPECT_FALSE(codes(*n.w.mshFlexTrans, 2).contains("M0101"));
      const QStringList doses = shown(*n.w.mshflexDetails);
      // The details grid is either fully loaded or left empty, never partly filled by a failed
      // read.
      EXPECT_TRUE(doses == noDoses || doses == gentamicinDoses);
      if (!failed) EXPECT_EQ(doses, gentamicinDoses);
    }
  });
}

// The list of medicines takes the keys as the window opens, on its first
// medicine: Enter chooses it, Down then Enter the next one; Tab goes round
// the window and comes back to the list.
TEST_F(AdministeredMeds, TheListTakesTheKeysAsTheWindowOpens) {
  administer([&](MedsNurse& n) {
    // makeActive gives the window focus, so key presses reach its focused widget.
    makeActive(n.w);
    EXPECT_EQ(focusName(n.w), "MSHFlexList");
    const QStringList listed = n.medicines();
    ASSERT_GE(listed.size(), 2);
    press(n.w, Qt::Key_Return);
    EXPECT_EQ(n.w.lblMed[5]->text(), listed[0] + " ");
    press(n.w, Qt::Key_Down);
    press(n.w, Qt::Key_Return);
    EXPECT_EQ(n.w.lblMed[5]->text(), listed[1] + " ");
    // tabRound walks Tab through the window and reports the focused names. More than five stops
    // shows that focus went round the window rather than staying put.
    const QStringList round = tabRound(n.w);
    EXPECT_EQ(round.first(), "MSHFlexList");
    EXPECT_GT(round.size(), 5) << round.join(", ").toStdString();
    EXPECT_EQ(focusName(n.w), "MSHFlexList") << "Tab comes back to the list: " << round.join(", ").toStdString();
  });
}

// Whichever way a medicine is chosen, the keys stay on the medicines, on
// the chosen one's name; its issues show the first one current (the one
// whose lines are shown), and its lines and doses start on their first.
TEST_F(AdministeredMeds, AChoiceLeavesTheKeysOnTheMedicineAndEachListOnItsFirstRow) {
  // The current cell and the rows shown chosen.
  const auto where = [](const ui::FlexGrid& g) {
    // A selected row yields one index per column, so each row is collected only once.
    QStringList rows;
    for (const QModelIndex& i : g.selectionModel()->selectedIndexes())
      if (!rows.contains(QString::number(i.row()))) rows << QString::number(i.row());
    return QStringLiteral("%1,%2 [%3]").arg(g.currentRow()).arg(g.currentColumn()).arg(rows.join(' '));
  };
  administer([&](MedsNurse& n) {
    makeActive(n.w);
    const int medicines = int(n.medicines().size());
    ASSERT_GE(medicines, 2);
    // Each row is chosen first by keys, with Down then Return, and then by a mouse click on the
    // frequency column. The next checks expect the current cell back in the name column either
    // way.
    for (const bool mouse : {false, true})
      for (int row = 1; row <= medicines; ++row) {
        SCOPED_TRACE(QStringLiteral("%1 row %2").arg(mouse ? "mouse" : "keys").arg(row).toStdString());
        if (mouse) {
          ui::FlexGrid& list = *n.w.MSHFlexList;
          QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                            list.visualRect(list.model()->index(row, frmAdministeredMeds::kFrequency)).center());
        } else {
          if (row > 1) press(n.w, Qt::Key_Down);
          press(n.w, Qt::Key_Return);
        }
        EXPECT_EQ(n.w.lblMed[5]->text(), n.w.MSHFlexList->TextMatrix(row, frmAdministeredMeds::kDescription) + " ");
        EXPECT_EQ(focusName(n.w), "MSHFlexList");
        // Whatever column was clicked, the current cell ends in name column 2 of the chosen row,
        // with only that row selected.
        EXPECT_EQ(where(*n.w.MSHFlexList), QStringLiteral("%1,2 [%1]").arg(row));
        EXPECT_EQ(where(*n.w.mshflexMeds), "1,0 [1]");
        EXPECT_EQ(where(*n.w.mshFlexTrans), "1,1 [1]");
        const bool doses = n.w.mshflexDetails->Rows() > 1 && !n.w.mshflexDetails->TextMatrix(1, 1).isEmpty();
        // A medicine with no doses leaves the details grid with no current cell and no selection.
        EXPECT_EQ(where(*n.w.mshflexDetails), doses ? "1,1 [1]" : "-1,-1 []");
      }
  });
}

TEST_F(AdministeredMeds, ANurseRecordsADoseByTheKeyboardAlone) {
  administer([&](MedsNurse& n) {
    n.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&n.w, 2000));
    // Keys go to whichever widget has focus, as with a real keyboard, rather than to a chosen
    // widget.
    const auto key = [](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), mods);
    };
    n.w.MSHFlexList->setFocus();
    n.w.MSHFlexList->setCurrentCell(1, 2);
    key(Qt::Key_Return);  // the first medicine chosen
    ASSERT_EQ(n.w.lblMed[5]->text(), kAmpicillin + " ");
    // Tab from the list lands on the quantity box, and Alt+S then saves, so no mouse click is
    // needed.
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), n.w.txtQuantity);
    QTest::keyClicks(n.w.txtQuantity, "0.25");
    key(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(boxes(), QStringList({"Save administered medicine?", "Administered medicines successfully recorded."}));
  });
  EXPECT_EQ(doses("M0101").last(), "0.25 NURSE/NURSE ");
}

// The quantity boxes type digits, "." and "/" alone, but leave Enter and
// Esc to the window: Enter moves on to the next field, Esc closes.
TEST_F(AdministeredMeds, TheQuantityBoxesTypeNumbersAloneAndLeaveEnterAndEscToTheWindow) {
  administer([&](MedsNurse& n) {
    makeActive(n.w);
    n.choose(kAmpicillin);
    // The unused box is enabled only through its check box, so the box is ticked before typing.
    n.w.chkUnusedEntry->setChecked(true);
    const struct {
      QLineEdit* box;
      QWidget* next;
    } boxes[] = {{n.w.txtQuantity, n.w.dtpADM}, {n.w.txtUnused, n.w.cmdUpdateUnusedMeds}};
    for (const auto& b : boxes) {
      SCOPED_TRACE(b.box->objectName().toStdString());
      b.box->clear();
      b.box->setFocus();
      // Letters, the blank and the apostrophe are dropped, while digits, "." and "/" are kept,
      // giving 1.5/2.
      QTest::keyClicks(b.box, "1a.5 /2'");
      EXPECT_EQ(b.box->text(), "1.5/2");
      // Enter only moves focus to the next field: no check runs, no box appears and the text stays
      // as typed.
      press(n.w, Qt::Key_Return);
      EXPECT_EQ(focusedControl(n.w), b.next);
      EXPECT_EQ(b.box->text(), "1.5/2");
    }
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    n.w.txtQuantity->setFocus();
    press(n.w, Qt::Key_Escape);
    EXPECT_FALSE(n.w.isVisible()) << "Esc in the quantity box closes the window";
  });
}

TEST_F(AdministeredMeds, ADoseIsSavedOnlyUpToWhatRemainsAndAsAPlainNumber) {
  // 1.5 of the ampicillin remains (posted 3, given 1.5).
  const struct Case {
    const char* typed;
    ui::Answer answer;
    QStringList shown;
    bool stored;
  } cases[] = {
      {"1.5", ui::Answer::Yes, {"Save administered medicine?", "Administered medicines successfully recorded."}, true},
      {".5", ui::Answer::Yes, {"Save administered medicine?", "Administered medicines successfully recorded."}, true},
      {"1.5", ui::Answer::No, {"Save administered medicine?"}, false},
      {"1.6", ui::Answer::Yes, {"You have entered an invalid quantity."}, false},
      {"0", ui::Answer::Yes, {"You have entered an invalid quantity."}, false},
      {"1/2", ui::Answer::Yes, {"Qty Administered must be a number such as 1 or 0.5."}, false},
      {".", ui::Answer::Yes, {"Qty Administered must be a number such as 1 or 0.5."}, false},
      {"", ui::Answer::Yes, {"Qty Administered must be a number such as 1 or 0.5."}, false},
  };
  // The highest dose number before the cases. Each case deletes the doses above it, so every case
  // starts with the same 1.5 left.
  const QString last = value("SELECT MAX(TransNum) FROM STATION..tbNurse_AdministeredMedicines");
  // 1.6 is over the 1.5 left, and 0 is no dose. 1/2 and a lone point can be typed into the box but
  // are refused as numbers, and so is an empty box.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const QString before = value("SELECT COUNT(*) FROM STATION..tbNurse_AdministeredMedicines");
    administer([&](MedsNurse& n) {
      n.choose(kAmpicillin);
      n.type(n.w.txtQuantity, QString::fromLatin1(c.typed));
      // An answer is queued only when the confirmation question is expected; the other cases stop
      // before asking it.
      if (c.shown.first() == "Save administered medicine?") ui::MessageBox::setNextAnswer(c.answer);
      n.save();
      EXPECT_EQ(boxes(), c.shown);
      if (!c.stored) {
        // What was typed stays, the medicine stays chosen.
        EXPECT_EQ(n.w.txtQuantity->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(n.w.lblMed[5]->text(), kAmpicillin + " ");
      }
    });
    const int added = value("SELECT COUNT(*) FROM STATION..tbNurse_AdministeredMedicines").toInt() - before.toInt();
    EXPECT_EQ(added, c.stored ? 1 : 0);
    conn().execute("DELETE FROM STATION..tbNurse_AdministeredMedicines WHERE TransNum > ?", {last});
  }
}

TEST_F(AdministeredMeds, AMedicineGivenWholeSaysSoAndOpensNoAdvanceDialog) {
  // Turns on the advance-quantity global so that cmdAdvQty takes its advance path.
  gAdmMedsAdvQty = true;
  administer([&](MedsNurse& n) {
    n.choose(kGentamicin);
    // All 2 posted gentamicin have been given, so nothing is left.
    EXPECT_EQ(n.labels().mid(2), QStringList({"  2", "2 "}));
    const QString noMore =
        "No more available " + kGentamicin + "  to administer. Please request from Pharmacy department.";
    n.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&n.w, 2000));
    // Focus is put on the list first, so that moving into the quantity box with a Tab reason runs
    // the box's entry check.
    n.w.MSHFlexList->setFocus();
    ui::MessageBox::clearShown();
    n.w.txtQuantity->setFocus(Qt::TabFocusReason);
    // Entering the quantity box with nothing left shows this exact notice. cmdAdvQty shows it
    // again and opens no frmMedQuantity.
    EXPECT_EQ(boxes(), QStringList({noMore}));
    clickButton(n.w, "cmdAdvQty");
    EXPECT_EQ(boxes(), QStringList({noMore}));
  });
  EXPECT_FALSE(ui::Modal::shownLog().contains("frmMedQuantity"));
}

TEST_F(AdministeredMeds, AnAdvanceDoseFromTheVialIsStoredWithItsOwnDose) {
  gAdmMedsAdvQty = true;
  administer([&](MedsNurse& n) {
    n.choose(kAmpicillin);
    ui::Modal::onNext("frmMedQuantity", [&](QWidget& d) {
      auto& q = dynamic_cast<frmMedQuantity&>(d);
      // The last entry left 8 - 3 = 5 ml; unit and posted amount carried.
      EXPECT_EQ(q.lblPosted->text(), "3");
      // The current amount comes from the last advance entry and is read-only here. The nystatin
      // cases show the unit editable on a first entry.
      EXPECT_TRUE(q.txtCurrentAmt->isReadOnly());
      EXPECT_EQ(QStringList({q.txtUnit->text(), q.txtAmtPosted->text(), q.txtCurrentAmt->text()}),
                QStringList({"ml", "10", "5"}));
      n.type(q.txtAmtAdministered, "2.5");
      clickButton(q, "cmdSave");
    });
    clickButton(n.w, "cmdAdvQty");
    // 2.5 of the 5 ml is half of the 1.5 that remains.
    EXPECT_EQ(n.w.txtQuantity->text(), "0.75");
    // The derived quantity is locked and its ml equivalent shown. AdvanceQtyQuery holds the
    // pending advance until the dose save stores it.
    EXPECT_TRUE(n.w.txtQuantity->isReadOnly());
    EXPECT_EQ(n.w.lblEquivalent->text(), "= 2.5 ml");
    EXPECT_TRUE(n.w.AdvanceQtyQuery().has_value());
    n.save();
    EXPECT_EQ(boxes().last(), "Administered medicines successfully recorded.");
    // A successful save uses up the pending advance.
    EXPECT_FALSE(n.w.AdvanceQtyQuery().has_value());
  });
  // The new advance row records 5 ml current and 2.5 given, and its TransNo names the new 0.75
  // dose.
  EXPECT_EQ(advances("M0101"),
            QStringList({"ml 10-2 NURSE dose 0.6", "ml 8-3 NURSE dose 0.9", "ml 5-2.5 NURSE dose 0.75"}));
}

TEST_F(AdministeredMeds, TheAdvanceDialogTakesPlainAmountsOnlyAndStoresThemAsTyped) {
  gAdmMedsAdvQty = true;
  // The nystatin's first entry: every box typed.
  const struct Case {
    const char* unit;
    const char* posted;
    const char* current;
    const char* given;
    QStringList shown;
    const char* quantity;  // in the window after Save; nullptr when the dialog stays
  } cases[] = {
      {"ml", "30", "30", "15", {}, "0.5"},
      {"5 ml's", "30", "30", "15", {}, "0.5"},  // an apostrophe is text like any other
      {"", "30", "30", "15", {"Please enter unit."}, nullptr},
      {"ml",
       "30",
       "",
       "5",
       {"Amount administered must not be greater than current amount.", "Please enter current amount."},
       nullptr},
      {"ml", "30", "0", "0", {"Current Amount must be more than 0."}, nullptr},
      {"ml", "30", ".", "0", {"Current Amount must be a number such as 2 or 0.5."}, nullptr},
      {"ml", "30", "30", "1/2", {"Amount Administered must be a number such as 2 or 0.5."}, nullptr},
      {"ml", "1/2", "30", "3", {"Posted Amount must be a number such as 2 or 0.5."}, nullptr},
      {"ml",
       "30",
       "10",
       "12",
       {"Amount administered must not be greater than current amount.", "Please enter amount administered."},
       nullptr},
  };
  // Nystatin has no advance entry yet, so every box, the unit included, is typed. 15 of 30 is
  // half, which gives 0.5 in the quantity box.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit + std::string("|") + c.current + "|" + c.given);
    administer([&](MedsNurse& n) {
      n.choose(kNystatin);
      ui::Modal::onNext("frmMedQuantity", [&](QWidget& d) {
        auto& q = dynamic_cast<frmMedQuantity&>(d);
        EXPECT_FALSE(q.txtUnit->isReadOnly());
        q.txtUnit->setText(QString::fromUtf8(c.unit));
        n.type(q.txtAmtPosted, c.posted);
        n.type(q.txtCurrentAmt, c.current);
        n.type(q.txtAmtAdministered, c.given);
        clickButton(q, "cmdSave");
        // The expected boxes fix the checks' order: the comparison of amount given with current
        // amount is reported before the missing-field notice.
        EXPECT_EQ(boxes(), c.shown);
        // A refused dialog stays open and is closed here, which must leave the window with no
        // quantity and no pending advance.
        if (q.isVisible()) {
          EXPECT_EQ(c.quantity, nullptr);
          clickButton(q, "cmdClose");
        }
      });
      clickButton(n.w, "cmdAdvQty");
      EXPECT_EQ(n.w.txtQuantity->text(), c.quantity ? QString::fromLatin1(c.quantity) : QString());
      EXPECT_EQ(n.w.AdvanceQtyQuery().has_value(), c.quantity != nullptr);
      if (c.quantity) {
        n.save();
        EXPECT_EQ(boxes().last(), "Administered medicines successfully recorded.");
      }
    });
    if (c.quantity) {
      // The unit is stored as typed, apostrophe included. The rows are then deleted so the next
      // case is again a first entry.
      EXPECT_EQ(advances("M0103"), QStringList({QString::fromUtf8(c.unit) + " 30-15 NURSE dose 0.5"}));
      conn().execute("DELETE FROM STATION..tbAdvMedicineQty WHERE DrugID = 'M0103'");
      conn().execute("DELETE FROM STATION..tbNurse_AdministeredMedicines WHERE ItemID = 'M0103'");
    } else {
      EXPECT_EQ(advances("M0103"), QStringList());
    }
  }
}

TEST_F(AdministeredMeds, AFailedDoseSaveStoresNeitherDoseNorAdvanceAndKeepsTheEntryPending) {
  gAdmMedsAdvQty = true;
  frmAdministeredMeds* window = nullptr;
  // Each run arms the fault right before the save, so only the save's own statements can fail.
  // After a failed run a box must have been shown, and a run counts as saved when the success box
  // appears.
  const SaveSweep sweep = sweepSave(
      conn(), [] {},
      [&](const ArmFault& arm) {
        administer([&](MedsNurse& n) {
          window = &n.w;
          n.choose(kAmpicillin);
          ui::Modal::onNext("frmMedQuantity", [&](QWidget& d) {
            n.type(child<QLineEdit>(d, "txtAmtAdministered"), "1");
            clickButton(d, "cmdSave");
          });
          clickButton(n.w, "cmdAdvQty");
          arm();
          n.save();
          // 1 of the 5 ml is a fifth of the 1.5 left, so 0.3. After a failed save the advance
          // stays pending and the box stays locked for another try.
          if (n.w.AdvanceQtyQuery()) {
            // Still pending for the next try, the quantity still locked.
            EXPECT_TRUE(n.w.txtQuantity->isReadOnly());
            EXPECT_EQ(n.w.txtQuantity->text(), "0.3");
            EXPECT_EQ(ui::MessageBox::shown().size(), 2) << "the question and the error";
          }
        });
      },
      [&](int) { EXPECT_FALSE(ui::MessageBox::shown().isEmpty()); },
      [] {
        for (const ui::ShownMessage& m : ui::MessageBox::shown())
          if (m.text == "Administered medicines successfully recorded.") return true;
        return false;
      });
  // No fault position may break these rules, and the save is expected to run at least three
  // statements.
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_GE(sweep.result.statements, 3);
  // Only one run's advance is stored on top of the two seeded ones, and it names its own 0.3 dose.
  EXPECT_EQ(advances("M0101").size(), 3);
  EXPECT_EQ(advances("M0101").last(), "ml 5-1 NURSE dose 0.3");
}

TEST_F(AdministeredMeds, ADoseSavedMeanwhileElsewhereCountsAndEachAdvanceNamesItsOwnDose) {
  gAdmMedsAdvQty = true;
  // Stores a dose straight through the save procedure under SUPER, with remarks "other station",
  // so that it can be deleted later.
  const auto elsewhere = [this](double quantity) {
    conn().call("STATION..sp_Nurse_Save_Patient_AdministeredMedicines",
                {demo::kMedicationPatient, "M0101", quantity,
                 value("SELECT RequestNum FROM STATION..tbNursePatientMedicines WHERE ItemID = 'M0101'"),
                 QDateTime(QDate(2026, 12, 12), QTime(9, 0)), "SUPER", "SUPER", QString(), "other station"});
  };
  administer([&](MedsNurse& n) {
    n.choose(kAmpicillin);
    ui::Modal::onNext("frmMedQuantity", [&](QWidget& d) {
      n.type(child<QLineEdit>(d, "txtAmtAdministered"), "2.5");
      clickButton(d, "cmdSave");
    });
    clickButton(n.w, "cmdAdvQty");
    ASSERT_EQ(n.w.txtQuantity->text(), "0.75");
    // Another workstation gives 1 of the 1.5 left: 0.75 no longer fits.
    elsewhere(1);
    n.save();
    // The save refuses with one message naming the 0.5 left, and the advance stays pending.
    EXPECT_EQ(boxes().last(),
              "Only 0.5 " + kAmpicillin + " is left to administer: a dose was recorded meanwhile. Nothing was saved.");
    EXPECT_TRUE(n.w.AdvanceQtyQuery().has_value());
  });
  // The three doses are the two seeded ones and the other station's; the refused save added
  // neither a dose nor an advance.
  EXPECT_EQ(doses("M0101").size(), 3);
  EXPECT_EQ(advances("M0101").size(), 2);

  // Deleting the other station's dose restores 1.5 left for the second round.
  conn().execute("DELETE FROM STATION..tbNurse_AdministeredMedicines WHERE Remarks = 'other station'");
  administer([&](MedsNurse& n) {
    n.choose(kAmpicillin);
    ui::Modal::onNext("frmMedQuantity", [&](QWidget& d) {
      n.type(child<QLineEdit>(d, "txtAmtAdministered"), "2.5");
      clickButton(d, "cmdSave");
    });
    clickButton(n.w, "cmdAdvQty");
    // Between the dialog's Save and the dose save another dose takes the
    // next number; the advance still names this window's dose.
    elsewhere(0.25);
    n.save();
    EXPECT_EQ(boxes().last(), "Administered medicines successfully recorded.");
  });
  // 1.25 remains after the 0.25, so 0.75 still fits, and the new advance joins the 0.75 dose
  // rather than the other station's.
  EXPECT_EQ(advances("M0101").last(), "ml 5-2.5 NURSE dose 0.75");
}

TEST_F(AdministeredMeds, UpdateRecordsTheHandBackAndOrderDateUnderAFreshlyValidatedNurse) {
  const struct Case {
    const char* name;
    bool fromPatient;
    const char* typed;
    bool order;
    std::function<void()> queue;  // the re-validations and answers
    QStringList shown;
    QString stored;  // ReceivedFromPx|OrderDate|UpdatedBy
    const char* actingNurse;
  } cases[] = {
      {"hand-back, order date kept",
       true,
       "2",
       true,
       [] { queueRevalidationAs("SUPER"); },
       {"Are you sure you entered the correct Order Date of the Doctor?",
        "Medicine : " + kAmpicillin + " Successfully Updated."},
       "2|2026-12-06 17:30:00|SUPER",
       "SUPER"},
      {"no order date: the one recorded stays",
       true,
       "0.5",
       false,
       [] { queueRevalidationAs("NURSE"); },
       {"Medicine : " + kAmpicillin + " Successfully Updated."},
       "0.5|2026-12-06 17:30:00|NURSE",
       "NURSE"},
      {"the order-date question answered No",
       false,
       "",
       true,
       [] { ui::MessageBox::setNextAnswer(ui::Answer::No); },
       {"Are you sure you entered the correct Order Date of the Doctor?"},
       "1|2026-12-06 17:30:00|",
       "NURSE"},
      {"a cancelled re-validation, then Yes and another",
       true,
       "1",
       false,
       [] {
         // A cancelled re-validation asks whether to go on. Yes asks again, and SUPER then passes.
         queueRevalidationCancel();
         ui::MessageBox::setNextAnswer(ui::Answer::Yes);
         queueRevalidationAs("SUPER");
       },
       {"Transaction data will not be saved! \r\nAre you sure you want to save this transaction?",
        "Medicine : " + kAmpicillin + " Successfully Updated."},
       "1|2026-12-06 17:30:00|SUPER",
       "SUPER"},
      {"a cancelled re-validation given up: the nurse stays",
       true,
       "3",
       false,
       [] {
         // No gives up: nothing is written and the acting nurse stays NURSE.
         queueRevalidationCancel();
         ui::MessageBox::setNextAnswer(ui::Answer::No);
       },
       {"Transaction data will not be saved! \r\nAre you sure you want to save this transaction?"},
       "1|2026-12-06 17:30:00|",
       "NURSE"},
      {"a fraction handed back",
       true,
       "1/2",
       false,
       [] {},
       {"Qty. From Patient must be a number such as 1 or 0.5."},
       "1|2026-12-06 17:30:00|",
       "NURSE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case resets ReceivedFromPx to 1 and clears UpdatedBy, so the row afterwards shows only
    // what that case's Update wrote.
    conn().execute(
        "UPDATE STATION..tbNursePatientMedicines SET ReceivedFromPx = 1, UpdatedBy = NULL "
        "WHERE ItemID = 'M0101'");
    administer([&](MedsNurse& n) {
      n.choose(kAmpicillin);
      n.w.chkFromPx->setChecked(c.fromPatient);
      EXPECT_EQ(n.w.txtRecievedFromPx->isEnabled(), c.fromPatient);
      if (c.fromPatient) n.type(n.w.txtRecievedFromPx, c.typed);
      n.w.chkOrder->setChecked(c.order);
      // The Update click uses up the queued re-validations and answers in order. With the order
      // box ticked, the order-date question comes first, and a fraction is refused before any
      // re-validation is asked.
      c.queue();
      clickButton(n.w, "cmdUpdate");
      EXPECT_EQ(boxes(), c.shown);
      // ActingNurse follows a passed re-validation, while a refusal or a given-up one leaves
      // NURSE.
      EXPECT_EQ(n.w.ActingNurse(), c.actingNurse);
    });
    const db::Recordset rs = conn().query(
        "SELECT ReceivedFromPx, IFNULL(OrderDate, ''), IFNULL(UpdatedBy, '') "
        "FROM STATION..tbNursePatientMedicines WHERE ItemID = 'M0101'");
    ASSERT_EQ(rs.RecordCount(), 1);
    // ShortNumber writes 0.5 and 2 as the cases spell them.
    EXPECT_EQ(ShortNumber(rs.at(0, 0).toDouble()) + "|" + rs.at(0, 1).toString() + "|" + rs.at(0, 2).toString(),
              c.stored);
  }
}

TEST_F(AdministeredMeds, ADoseAfterAGivenUpRevalidationIsStillSavedUnderTheActingNurse) {
  administer([&](MedsNurse& n) {
    n.choose(kAmpicillin);
    n.w.chkFromPx->setChecked(true);
    n.w.chkOrder->setChecked(false);
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(n.w, "cmdUpdate");
    // The given-up re-validation leaves gValidatedUserID empty, yet the dose below is still stored
    // under the window's acting nurse.
    EXPECT_TRUE(gValidatedUserID.isEmpty());
    n.type(n.w.txtQuantity, "0.5");
    n.save();
  });
  EXPECT_EQ(doses("M0101").last(), "0.5 NURSE/NURSE ");
}

TEST_F(AdministeredMeds, TheUnusedQuantityIsSetOnTheIssueUpToIssuedLessGiven) {
  // The ampicillin: 4 issued, 1.5 given: up to 2.5 (what was handed back
  // does not count here).
  const struct Case {
    const char* typed;
    QStringList shown;
    const char* stored;  // QuantityRec|HomeMeds
  } cases[] = {
      {"2.5", {"Unused medicine(s) successfully saved."}, "2.5|1"},
      {"0", {"Unused medicine(s) successfully saved."}, "0|0"},
      {"2.6", {"Invalid quantity entered! It should be <= 2.5"}, "|"},
      {"1/2", {"Unused quantity must be a number such as 1 or 0.5."}, "|"},
      {"", {"Please enter quantity of unused medicine(s)."}, "|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Both columns are set to NULL before each case, so a refused entry reads as "|".
    conn().execute(
        "UPDATE INVENTORY..tbInvStockCard SET QuantityRec = NULL, HomeMeds = NULL "
        "WHERE IDNum = ? AND ItemId = 'M0101'",
        {demo::kMedicationPatient});
    administer([&](MedsNurse& n) {
      n.choose(kAmpicillin);
      EXPECT_TRUE(n.w.fraUnusedMeds->isEnabled());
      EXPECT_FALSE(n.w.txtUnused->isEnabled());
      n.w.chkUnusedEntry->setChecked(true);
      // Ticking the box enables it with 0 already in it.
      EXPECT_EQ(n.w.txtUnused->text(), "0");
      n.type(n.w.txtUnused, c.typed);
      // Typing nothing would leave the 0, so the box is cleared to test the empty case.
      if (!*c.typed) n.w.txtUnused->clear();
      clickButton(n.w, "cmdUpdateUnusedMeds");
      EXPECT_EQ(boxes(), c.shown);
      if (QString::fromLatin1(c.typed) == "2.6") {
        // An amount over the limit resets the box to 0.
        EXPECT_EQ(n.w.txtUnused->text(), "0");
      }
    });
    const db::Recordset rs = conn().query(
        "SELECT QuantityRec, HomeMeds FROM INVENTORY..tbInvStockCard "
        "WHERE IDNum = ? AND ItemId = 'M0101'",
        {demo::kMedicationPatient});
    ASSERT_EQ(rs.RecordCount(), 1);
    // Per the cases, HomeMeds is 1 when a nonzero unused quantity is saved and 0 when zero is
    // saved.
    const auto text = [](const db::Value& v) { return v.isNull() ? QString() : ShortNumber(v.toDouble()); };
    EXPECT_EQ(text(rs.at(0, 0)) + "|" + text(rs.at(0, 1)), c.stored);
  }
}

TEST_F(AdministeredMeds, APatientWithoutMedicinesHasNothingToChooseOrPrint) {
  administer(demo::kNoMedicinesPatient, [&](MedsNurse& n) {
    EXPECT_EQ(n.medicines(), QStringList());
    // Every control that needs a chosen medicine is disabled for a patient who has none.
    for (QWidget* off : std::initializer_list<QWidget*>{n.w.MSHFlexList, n.w.cmdOption[frmAdministeredMeds::kSave],
                                                        n.w.mshflexMeds, n.w.mshFlexTrans, n.w.mshflexDetails,
                                                        n.w.chkFromPx, n.w.chkOrder, n.w.cmdPrintMedsSheet})
      EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
  });
}

TEST_F(AdministeredMeds, TheMedicationSheetIsOfTheChartsOwnPatient) {
  administer([&](MedsNurse& n) {
    // The patient list moved to another baby while the chart stayed open.
    gHospNum = QStringLiteral("26-0001");
    QString caption, text;
    QStringList values;
    bool groupTree = true;
    bool printable = false;
    int zoom = 0;
    ui::Modal::onNext("frmReportMedicationsheet", [&](QWidget& w) {
      auto& viewer = static_cast<frmReportMedicationsheet&>(w);
      caption = viewer.Caption();
      for (int i = 0; i < viewer.report()->parameterFieldCount(); ++i) values << viewer.report()->valueText(i);
      // The report is rendered on the test connection and must list the chart patient's medicines.
      text = viewer.report()->document(sqlConnection()).text();
      groupTree = viewer.CRViewer1->displayGroupTree();
      printable = viewer.CRViewer1->enablePrintButton();
      zoom = viewer.CRViewer1->zoom();
      w.close();
    });
    clickButton(n.w, "cmdPrintMedsSheet");
    EXPECT_EQ(caption, "Medication Sheet");
    ASSERT_EQ(values.size(), 3);
    // The first two parameters are the chart's admission and hospital numbers, not the changed
    // gHospNum.
    EXPECT_EQ(values.mid(0, 2), QStringList({demo::kMedicationPatient, demo::kMedicationHospNum}));
    EXPECT_TRUE(text.contains(kAmpicillin)) << text.toStdString();
    EXPECT_TRUE(text.contains(kGentamicin));
    EXPECT_FALSE(groupTree);
    EXPECT_TRUE(printable);
    EXPECT_EQ(zoom, 100);
  });
  // Once the viewer is closed, the global report is released.
  EXPECT_EQ(gReport, nullptr);
}

}  // namespace

namespace {

// Two workstations saving doses of the vial's medicine at the same moment,
// each as the window saves (under the ward's write lock, one transaction
// per dose with its advance entry): no more is given than remains, and
// each advance entry names its own workstation's dose.
TEST(AdministeredMedsAtOnce, TwoWorkstationsGiveNoMoreThanRemainsAndEachAdvanceNamesItsOwnDose) {
  const testdb::Location hospital;
  int stored[2] = {0, 0};
  QString errors[2];
  const char* nurses[2] = {"NURSE", "SUPER"};
  // atOnce runs the body on two connections to the same database at once. i picks each side's
  // nurse and its slot in stored and errors.
  atOnce(hospital, 2, [&](int i, db::Connection& conn) {
    db::Connection* c = &conn;
    // Both clocks are set to the same moment.
    c->clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    const QString request = c->query(
                                 "SELECT RequestNum FROM STATION..tbNursePatientMedicines WHERE IDNum = ? AND "
                                 "ItemID = ?",
                                 {demo::kMedicationPatient, demo::kVialMedicine})
                                .at(0, 0)
                                .toString();
    const AdministeredDose dose{demo::kMedicationPatient,
                                demo::kVialMedicine,
                                0.25,
                                request,
                                QDateTime(QDate(2026, 12, 12), QTime(9, 0)),
                                nurses[i],
                                request,
                                QString()};
    const AdvanceEntry advance{
        demo::kMedicationPatient, demo::kVialMedicine, "AMPICILLIN 250MG VIAL", "ml", "10", "5", "0.5"};
    for (int n = 0; n < 10; ++n) {
      try {
        // A dose and its advance go in one transaction, which is committed only when RecordDose
        // reports the dose stored. A db::Error skips the commit and keeps the last message for the
        // failure output.
        db::Transaction tx(*c);
        if (RecordDose(*c, dose, advance).stored) {
          tx.commit();
          ++stored[i];
        }
      } catch (const db::Error& e) {
        errors[i] = e.message();
      }
    }
  });
  // 1.5 remained: six doses of 0.25 of the twenty tried.
  EXPECT_EQ(stored[0] + stored[1], 6) << errors[0].toStdString() << " / " << errors[1].toStdString();
  auto c = hospital.open();
  // The check procedure's second column reports nothing left of the vial medicine.
  EXPECT_EQ(c->call("STATION..Check_NotAdministeredMeds", {demo::kMedicationPatient, demo::kVialMedicine, "2"})
                .at(0, 1)
                .toDouble(),
            0);
  const db::Recordset rows = c->query(
      "SELECT a.NurseID, d.UserID, d.Quantity FROM STATION..tbAdvMedicineQty a "
      "LEFT JOIN STATION..tbNurse_AdministeredMedicines d ON d.TransNum = a.TransNo "
      "WHERE a.IDNum = ? AND a.AmountAdministered = '0.5'",
      {demo::kMedicationPatient});
  // Each of the six advance rows with 0.5 administered joins a dose whose UserID equals its
  // NurseID, and every such dose is 0.25.
  ASSERT_EQ(rows.RecordCount(), 6);
  for (int r = 0; r < rows.RecordCount(); ++r) {
    EXPECT_EQ(rows.at(r, 0).toString(), rows.at(r, 1).toString()) << "the advance names another's dose";
    EXPECT_EQ(rows.at(r, 2).toDouble(), 0.25);
  }
}

}  // namespace
