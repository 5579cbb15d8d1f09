// The chart's height and weight as a nurse changes them: the dialog starts
// from the header, takes digits, "." and "/" alone, re-validates, writes the
// values with their "OLDH:… NEWW:…" station-log row in one transaction and
// only then reports the save and puts the values into the header.
#include <QLineEdit>
#include <QPushButton>

#include "chart/ChartTest.h"
#include "chart/frmHtWt.h"
#include "hospitaldb/DemoHospital.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using hospitaldb::demo::kHeightWeightPatient;

const QString kSaved = QStringLiteral("Height and Weight was succesfully updated.");

class HeightAndWeight : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    gStationID = QStringLiteral("TAV");
    demoLogRows_ = int(log().size());
  }

  // The chart of the baby with 49 cm and 3.0 kg on record.
  frmFinal& openChart() { return open("26-0002", kHeightWeightPatient); }

  // The action button opens the dialog; `script` works it as the nurse does.
  static void openDialog(frmFinal& chart, std::function<void(frmHtWt&)> script) {
    bool shown = false;
    ui::Modal::onNext("frmHtWt", [&](QWidget& w) {
      shown = true;
      makeActive(w);
      script(static_cast<frmHtWt&>(w));
    });
    clickButton(chart, "cmdNextPatient_0");
    EXPECT_TRUE(shown) << "the button opened no dialog";
  }
  static void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }

  // The admission history's "height|weight" (no row: "<no row>").
  QString history(const QString& idNum, const char* table = "tbPatientHistory") {
    const db::Recordset rs = conn().query(
        QStringLiteral("SELECT Height, Weight FROM PATIENT_DATA..%1 WHERE IdNum = ?").arg(QLatin1String(table)),
        {idNum});
    return rs.empty() ? QStringLiteral("<no row>") : rs.at(0, 0).toString() + '|' + rs.at(0, 1).toString();
  }
  // The height-and-weight log rows written by the test, as
  // "idnum|remarks|user|station|date".
  QStringList newLog() { return log().mid(demoLogRows_); }
  QStringList log() {
    QStringList rows;
    for (const db::Row r : conn().query("SELECT Idnum, Remarks, UserID, StationID, Transdate FROM "
                                        "STATION..tbStationLogs WHERE Remarks LIKE 'OLDH:%' ORDER BY LogID"))
      rows << QStringList{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString()}.join(
          '|');
    return rows;
  }

 private:
  int demoLogRows_ = 0;
};

// Each save starts from what the header shows, so a log row names the
// values of the save before it as the old ones; unchanged and cleared
// values are saved and logged as they are.
TEST_F(HeightAndWeight, EachSaveStoresTheTextsAndLogsOldAndNewValues) {
  struct Case {
    const char* height;
    const char* weight;
    const char* remarks;
  };
  const Case cases[] = {
      {"50.5", "3.1", "OLDH:49 OLDW:3.0 NEWH:50.5 NEWW:3.1"},
      {"50.5", "3.1", "OLDH:50.5 OLDW:3.1 NEWH:50.5 NEWW:3.1"},  // unchanged
      {"", "", "OLDH:50.5 OLDW:3.1 NEWH: NEWW:"},                // both cleared
      {"51/2", "3.25", "OLDH: OLDW: NEWH:51/2 NEWW:3.25"},
  };
  frmFinal& chart = openChart();
  ASSERT_EQ(chart.txtHt->text(), "49");
  QStringList logged;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remarks);
    ui::MessageBox::clearShown();
    const QString shownHeight = chart.txtHt->text();
    const QString shownWeight = chart.txtWt->text();
    openDialog(chart, [&](frmHtWt& w) {
      EXPECT_EQ(w.txtHeight[frmHtWt::kHeight]->text(), shownHeight);
      EXPECT_EQ(w.txtHeight[frmHtWt::kWeight]->text(), shownWeight);
      retype(w.txtHeight[frmHtWt::kHeight], c.height);
      retype(w.txtHeight[frmHtWt::kWeight], c.weight);
      queueRevalidationAs("NURSE");
      clickButton(w, "cmdOption_0");
      EXPECT_TRUE(w.isHidden()) << "a save closes the dialog";
    });
    EXPECT_EQ(ui::MessageBox::shown(),
              QList<ui::ShownMessage>({{kSaved, "Notification", ui::Icon::Information, ui::Buttons::OKOnly, 1}}));
    EXPECT_EQ(history(kHeightWeightPatient), QString(c.height) + '|' + c.weight);
    EXPECT_EQ(chart.txtHt->text(), c.height);
    EXPECT_EQ(chart.txtWt->text(), c.weight);
    // The admission component reads the saved values again.
    EXPECT_EQ(gPatientSearch->Admission().History().Height, c.height);
    logged << QStringList{kHeightWeightPatient, c.remarks, "NURSE", gStationID, "2026-12-12 09:30:00"}.join('|');
    EXPECT_EQ(newLog(), logged);
  }
}

// The boxes take digits, "." and "/" up to six characters; every other
// key, the apostrophe and Enter included, is dropped, and Enter neither
// saves nor closes.
TEST_F(HeightAndWeight, TheBoxesTakeDigitsPointAndSlashAlone) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"4a9.5", "49.5"}, {"3'.2 kg", "3.2"}, {"12/3-4", "12/34"}, {"1234567", "123456"}, {"-+,e", ""},
  };
  frmFinal& chart = openChart();
  openDialog(chart, [&](frmHtWt& w) {
    for (const int index : {frmHtWt::kHeight, frmHtWt::kWeight}) {
      QLineEdit* box = w.txtHeight[index];
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(box->objectName().toStdString()) + " " + c.typed);
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.shown);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_TRUE(w.isVisible());
      }
    }
    EXPECT_EQ(ui::Modal::pendingScripts(), 0);
    clickButton(w, "cmdOption_1");
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  EXPECT_EQ(history(kHeightWeightPatient), "49|3.0");
  EXPECT_TRUE(newLog().isEmpty());
}

// A refused re-validation writes nothing, says nothing and keeps the dialog
// with what was typed; Close and Esc leave without writing.
TEST_F(HeightAndWeight, RefusedOrClosedWritesNothing) {
  frmFinal& chart = openChart();
  openDialog(chart, [&](frmHtWt& w) {
    retype(w.txtHeight[frmHtWt::kHeight], "52");
    queueRevalidationCancel();
    clickButton(w, "cmdOption_0");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtHeight[frmHtWt::kHeight]->text(), "52");
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    clickButton(w, "cmdOption_1");
    EXPECT_TRUE(w.isHidden());
  });
  openDialog(chart, [&](frmHtWt& w) {
    EXPECT_EQ(w.txtHeight[frmHtWt::kHeight]->text(), "49") << "each opening starts from the header";
    retype(w.txtHeight[frmHtWt::kHeight], "53");
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(history(kHeightWeightPatient), "49|3.0");
  EXPECT_TRUE(newLog().isEmpty());
  EXPECT_EQ(chart.txtHt->text(), "49");
}

// A failure at any statement of the save, the re-validation's included,
// stores neither the values nor the log row, shows the error box, keeps the
// dialog open with the typed values and leaves the header as it was.
TEST_F(HeightAndWeight, ASaveThatFailsStoresNothingAndLeavesTheHeader) {
  frmFinal& chart = openChart();
  SaveSweep sweep;
  openDialog(chart, [&](frmHtWt& w) {
    retype(w.txtHeight[frmHtWt::kHeight], "50");
    retype(w.txtHeight[frmHtWt::kWeight], "3.2");
    sweep = sweepSave(
        conn(), [] { ui::MessageBox::clearShown(); },
        [&](const ArmFault& arm) {
          if (ui::Modal::pendingScripts() == 0) queueRevalidationAs("NURSE");
          arm();
          clickButton(w, "cmdOption_0");
        },
        [&](int n) {
          SCOPED_TRACE(n);
          EXPECT_TRUE(boxShown(injectedFailureBox().text));
          EXPECT_FALSE(boxShown(kSaved));
          EXPECT_TRUE(w.isVisible());
          EXPECT_EQ(w.txtHeight[frmHtWt::kHeight]->text(), "50");
          EXPECT_EQ(w.txtHeight[frmHtWt::kWeight]->text(), "3.2");
          EXPECT_EQ(chart.txtHt->text(), "49");
          EXPECT_EQ(chart.txtWt->text(), "3.0");
        },
        [] { return boxShown(kSaved); });
  });
  ui::MessageBox::clearShown();
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_EQ(sweep.failedAfterReport, 0) << "nothing runs between the commit and the report";
  EXPECT_GE(sweep.result.statements, 3) << "the re-validation, the values and the log row";
  EXPECT_EQ(history(kHeightWeightPatient), "50|3.2");
  EXPECT_EQ(newLog().size(), 1) << "one log row: none was left by a failed run";
  EXPECT_EQ(chart.txtHt->text(), "50");
}

// Where the procedure writes: the admission's history, the visit's for a
// number ending in "B", a history row made for an admission without one;
// an admission not on file is refused.
TEST_F(HeightAndWeight, TheProcedureWritesTheAdmissionsOwnHistory) {
  conn().execute("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IdNum = '2612001'");
  struct Case {
    const char* idNum;
    const char* table;
  };
  const Case cases[] = {{"2612002", "tbPatientHistory"},
                        {"2612009B", "tbOutPatientHistory"},
                        {"2612001 ", "tbPatientHistory"}};  // no history row yet; trailing blank
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idNum);
    conn().call("STATION..sp_Nurse_Save_Patient_HTWT", {QString(c.idNum), QString("48.5"), QString("2.9")});
    EXPECT_EQ(history(QString(c.idNum).trimmed(), c.table), "48.5|2.9");
  }
  const QStringList before = snapshotDatabase(conn());
  EXPECT_THROW(conn().call("STATION..sp_Nurse_Save_Patient_HTWT", {QString("2699999"), QString("1"), QString("2")}),
               db::Error);
  EXPECT_EQ(snapshotDatabase(conn()), before);
}

TEST_F(HeightAndWeight, ANurseWorksItByKeyboardAlone) {
  frmFinal& chart = openChart();
  openDialog(chart, [&](frmHtWt& w) {
    EXPECT_EQ(focusName(w), "txtHeight_1") << "the height box first";
    EXPECT_EQ(tabRound(w), QStringList({"txtHeight_1", "txtHeight_0", "cmdOption_0", "cmdOption_1"}));
    tabTo(w, "txtHeight_0");
    press(w, Qt::Key_End);  // Tab selects the whole box
    typeHere(w, "2");
    tabTo(w, "cmdOption_0");
    queueRevalidationAs("NURSE");
    press(w, Qt::Key_Return);
  });
  EXPECT_EQ(history(kHeightWeightPatient), "49|3.02");
  EXPECT_EQ(chart.txtWt->text(), "3.02");
}

}  // namespace
