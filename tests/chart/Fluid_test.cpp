// The fluid sheet as a nurse keeps it: one sheet a day per hospital number,
// found by its date whatever the workstation's regional settings, four rows
// under the shift headings of the client site, each row saved on its own
// after re-validation and replaced whole or not at all, and the day's sheet
// or every sheet printed.
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "chart/ChartTest.h"
#include "chart/frmFluid.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/DemoHospital.h"
#include "patients/frmSearch.h"
#include "reports/Report.h"
#include "reports/ReportDocument.h"
#include "reports/ReportOutput.h"
#include "reports/ReportView.h"
#include "reports/frmReportViewer.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

using hospitaldb::demo::kFluidHospNum;

const QString kUpdated = QStringLiteral("Record updated.");
const QString kRevalidationQuestion =
    QStringLiteral("Invalid user information. \r\nDo you really want to save this transaction?");
const char* const kRowBoxes[] = {"txtOral",     "txtParenteral", "txtInputTotal", "txtUrine",
                                 "txtDrainage", "txtOthers",     "txtOutputTotal"};

class FluidSheet : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
  }
  void TearDown() override {
    reports::setProgramFolder(QString());
    Chart::TearDown();
  }

  // The sheet as the main menu opens it over the patient list's row of the
  // hospital number; `script` works it as the nurse does.
  void openSheet(const QString& hospNum, std::function<void(frmFluid&)> script) {
    frmSearch& list = ui::Forms::get<frmSearch>();
    list.optSearchType[frmSearch::kAllPatients]->click();
    int row = -1;
    for (int r = 1; r < list.MSHFlexList->Rows(); ++r)
      if (list.MSHFlexList->TextMatrix(r, frmSearch::kHospNumCol) == hospNum) row = r;
    ASSERT_GT(row, 0) << "the patient list has no " << hospNum.toStdString();
    list.MSHFlexList->setRow(row);
    frmFluid& sheet = ui::Forms::get<frmFluid>();
    sheet.lblID->setText(hospNum);
    sheet.lblPatient->setText(list.MSHFlexList->TextMatrix(row, frmSearch::kNameCol));
    bool shown = false;
    ui::Modal::onNext("frmFluid", [&](QWidget& w) {
      shown = true;
      makeActive(w);
      script(static_cast<frmFluid&>(w));
    });
    sheet.showModal();
    EXPECT_TRUE(shown);
  }

  // A row's seven boxes as "oral|parenteral|total|urine|drainage|others|total".
  static QString shownRow(frmFluid& w, int row) {
    QStringList texts;
    for (const char* name : kRowBoxes)
      texts << child<QLineEdit>(w, QString("%1_%2").arg(name).arg(row).toLatin1())->text();
    return texts.join('|');
  }
  static QStringList shownSheet(frmFluid& w) {
    QStringList rows;
    for (int row = 0; row < frmFluid::kRows; ++row) rows << shownRow(w, row);
    return rows;
  }
  static void typeRow(frmFluid& w, int row, const QStringList& texts) {
    for (int i = 0; i < int(std::size(kRowBoxes)); ++i) {
      auto* box = child<QLineEdit>(w, QString("%1_%2").arg(kRowBoxes[i]).arg(row).toLatin1());
      box->setFocus();
      box->clear();
      QTest::keyClicks(box, texts.value(i));
    }
  }

  // The stored rows of the day as "shift:oral|…|output total|nurse".
  QStringList stored(const QString& hospNum, const QString& day) {
    QStringList rows;
    for (const db::Row r :
         conn().query("SELECT Shift, Oral, Parenteral, InputTotal, Urine, Drainage, Others, OutputTotal, NurseID "
                      "FROM STATION..tbNurseFluid WHERE IDNum = ? AND DateEntered = ? ORDER BY Shift",
                      {hospNum, day})) {
      QStringList cells;
      for (int f = 1; f < 9; ++f) cells << r[f].toString();
      rows << r[0].toString() + ':' + cells.join('|');
    }
    return rows;
  }

  static const QStringList& demoSheetOfTheEleventh() {
    static const QStringList rows = {"30|45|75|40|0|5|45", "30|45|75|35|0|0|35", "25|45|70|38|0|2|40",
                                     "85|135|220|113|0|7|120"};
    return rows;
  }
  static QStringList emptySheet() { return QStringList(frmFluid::kRows, "||||||"); }
};

TEST_F(FluidSheet, OpensOnTheServersTodayAndLoadsEachDayChosen) {
  openSheet(kFluidHospNum, [&](frmFluid& w) {
    EXPECT_EQ(w.dtpDate->date(), QDate(2026, 12, 12));
    EXPECT_EQ(w.dtpDate->text(), "12/12/2026");
    EXPECT_EQ(shownSheet(w), QStringList({"20 ml EBM|45|65|wet x3|||", "||||||", "||||||", "||||||"}));
    w.dtpDate->setDate(QDate(2026, 12, 11));
    EXPECT_EQ(shownSheet(w), demoSheetOfTheEleventh());
    typeRow(w, 0, {"typed", "not", "saved"});
    w.dtpDate->setDate(QDate(2026, 12, 10));
    EXPECT_EQ(shownSheet(w), emptySheet()) << "a day without a sheet: 28 empty boxes";
    w.dtpDate->setDate(QDate(2026, 12, 11));
    EXPECT_EQ(shownSheet(w), demoSheetOfTheEleventh()) << "typing not saved is dropped";
    clickButton(w, "Command1_0");
  });
  // Another patient's sheet is his own, even on the same day.
  openSheet("26-0002", [&](frmFluid& w) { EXPECT_EQ(shownSheet(w), emptySheet()); });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// The three shift headings move an hour earlier at client site ZUV; the
// rows stay the shifts "0" to "2" and the 24 hours "3".
TEST_F(FluidSheet, TheShiftHeadingsAreTheClientSites) {
  struct Case {
    const char* site;
    QStringList headings;
  };
  const Case cases[] = {
      {"", {"7 AM - 3 PM", "3 PM  - 11 PM", "11 PM  -  7 AM", "24 Hrs. TOTAL"}},
      {codes::site::kZUV, {"6 AM - 2 PM", "2 PM  - 10 PM", "10 PM  -  6 AM", "24 Hrs. TOTAL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.site);
    gClientName = QString::fromLatin1(c.site);
    openSheet(kFluidHospNum, [&](frmFluid& w) {
      QStringList titles;
      for (QGroupBox* frame : w.fraShift) titles << frame->title();
      EXPECT_EQ(titles, c.headings);
      EXPECT_EQ(shownRow(w, 0), "20 ml EBM|45|65|wet x3|||") << "the first shift's row";
      typeRow(w, 2, {"1", "2", "3", "4", "5", "6", "7"});
      queueRevalidationAs("NURSE");
      clickButton(w, "cmdSave_2");
    });
    EXPECT_EQ(stored(kFluidHospNum, "12/12/2026").value(1), "2:1|2|3|4|5|6|7|NURSE");
  }
}

// The date key is "mm/dd/yyyy" on every workstation: a sheet written under
// one regional setting is found under another, and a save writes the same
// key.
TEST_F(FluidSheet, TheDateKeyIsTheSameInEveryLocale) {
  const QLocale before;
  for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Japanese, QLocale::Japan),
                                QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
    SCOPED_TRACE(locale.name().toStdString());
    QLocale::setDefault(locale);
    openSheet(kFluidHospNum, [&](frmFluid& w) {
      w.dtpDate->setDate(QDate(2026, 12, 11));
      EXPECT_EQ(shownSheet(w), demoSheetOfTheEleventh());
      w.dtpDate->setDate(QDate(2026, 12, 9));
      typeRow(w, 1, {locale.name()});
      queueRevalidationAs("NURSE");
      clickButton(w, "cmdSave_1");
    });
    EXPECT_EQ(stored(kFluidHospNum, "12/09/2026"), QStringList({"1:" + locale.name() + "|||||||NURSE"}));
  }
  QLocale::setDefault(before);
}

// A save replaces its row whole, stamped with the nurse, the server's time
// and the workstation, and leaves the other rows as stored, typing in them
// included; texts are kept as typed, apostrophes too, and the 24-hour row
// is what the nurse wrote, not a sum.
TEST_F(FluidSheet, ASaveReplacesItsRowAndLeavesTheOthers) {
  const QStringList before = stored(kFluidHospNum, "12/11/2026");
  openSheet(kFluidHospNum, [&](frmFluid& w) {
    w.dtpDate->setDate(QDate(2026, 12, 11));
    typeRow(w, 2, {"not", "saved"});
    for (const QStringList& texts : {QStringList{"20 ml D5W 'NPO'", "40", "60", "", "", "", ""},
                                     QStringList{"25", "40", "65", "30", "", "1", "31"}}) {
      ui::MessageBox::clearShown();
      typeRow(w, 1, texts);
      queueRevalidationAs("NURSE");
      clickButton(w, "cmdSave_1");
      EXPECT_EQ(ui::MessageBox::shown(),
                QList<ui::ShownMessage>({{kUpdated, "Notification", ui::Icon::Information, ui::Buttons::OKOnly, 1}}));
      EXPECT_TRUE(w.isVisible());
    }
    typeRow(w, 3, {"1", "1", "1", "1", "1", "1", "1"});
    queueRevalidationAs("SUPER");
    clickButton(w, "cmdSave_3");
  });
  EXPECT_EQ(stored(kFluidHospNum, "12/11/2026"),
            QStringList({before[0], "1:25|40|65|30||1|31|NURSE", before[2], "3:1|1|1|1|1|1|1|SUPER"}));
  const db::Recordset stamp = conn().query(
      "SELECT Transdate, Hostname FROM STATION..tbNurseFluid WHERE IDNum = ? AND DateEntered = '12/11/2026' "
      "AND Shift = '1'",
      {QString(kFluidHospNum)});
  ASSERT_EQ(stamp.RecordCount(), 1);
  EXPECT_EQ(stamp.at(0, 0).toString(), "2026-12-12 09:30:00");
  EXPECT_EQ(stamp.at(0, 1).toString(), conn().hostName());

  // The apostrophe goes through as typed.
  openSheet(kFluidHospNum, [&](frmFluid& w) {
    typeRow(w, 0, {"O'Neil's 5 ml"});
    queueRevalidationAs("NURSE");
    clickButton(w, "cmdSave_0");
  });
  EXPECT_EQ(stored(kFluidHospNum, "12/12/2026").value(0), "0:O'Neil's 5 ml|||||||NURSE");
}

// Re-validation is asked until accepted or given up; No writes nothing.
TEST_F(FluidSheet, TheSaveAsksForTheUserAgainUntilAcceptedOrGivenUp) {
  struct Case {
    const char* name;
    std::vector<ui::Answer> answers;  // after each refusal
    bool saved;
  };
  const Case cases[] = {{"refused, then No", {ui::Answer::No}, false},
                        {"refused twice, then accepted", {ui::Answer::Yes, ui::Answer::Yes}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    conn().execute("DELETE FROM STATION..tbNurseFluid WHERE DateEntered = '12/10/2026'");
    ui::MessageBox::clearShown();
    openSheet(kFluidHospNum, [&](frmFluid& w) {
      w.dtpDate->setDate(QDate(2026, 12, 10));
      typeRow(w, 0, {"10"});
      for (const ui::Answer a : c.answers) {
        queueRevalidationCancel();
        ui::MessageBox::setNextAnswer(a);
      }
      if (c.saved) queueRevalidationAs("NURSE");
      clickButton(w, "cmdSave_0");
      EXPECT_EQ(shownRow(w, 0), "10||||||");
    });
    QList<ui::ShownMessage> boxes(c.answers.size(),
                                  {kRevalidationQuestion, "Confirmation", ui::Icon::Question, ui::Buttons::YesNo, 1});
    if (c.saved) boxes << ui::ShownMessage{kUpdated, "Notification", ui::Icon::Information, ui::Buttons::OKOnly, 1};
    EXPECT_EQ(ui::MessageBox::shown(), boxes);
    EXPECT_EQ(stored(kFluidHospNum, "12/10/2026"), c.saved ? QStringList({"0:10|||||||NURSE"}) : QStringList());
  }
}

// A failure at any statement of the save, the re-validation's included,
// keeps the stored row as it was, shows the error box and keeps the typed
// row for another try.
TEST_F(FluidSheet, ASaveThatFailsKeepsTheStoredRow) {
  const QStringList before = stored(kFluidHospNum, "12/11/2026");
  SaveSweep sweep;
  openSheet(kFluidHospNum, [&](frmFluid& w) {
    w.dtpDate->setDate(QDate(2026, 12, 11));
    typeRow(w, 1, {"25", "40", "65", "30", "", "1", "31"});
    sweep = sweepSave(
        conn(), [] { ui::MessageBox::clearShown(); },
        [&](const ArmFault& arm) {
          armBehindRevalidation(arm);
          clickButton(w, "cmdSave_1");
        },
        [&](int n) {
          SCOPED_TRACE(n);
          EXPECT_TRUE(boxShown(injectedFailureBox().text));
          EXPECT_FALSE(boxShown(kUpdated));
          EXPECT_TRUE(w.isVisible());
          EXPECT_EQ(shownRow(w, 1), "25|40|65|30||1|31");
          EXPECT_EQ(stored(kFluidHospNum, "12/11/2026"), before);
        },
        [] { return boxShown(kUpdated); });
    ui::MessageBox::clearShown();
  });
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_GE(sweep.result.statements, 2) << "the re-validation and the row";
  EXPECT_EQ(stored(kFluidHospNum, "12/11/2026").value(1), "1:25|40|65|30||1|31|NURSE");
}

// A stored row that is none of the four, or a read that fails, ends the
// load with the error box; what was read before stays on the sheet.
TEST_F(FluidSheet, ALoadThatFailsIsReported) {
  conn().execute(
      "INSERT INTO STATION..tbNurseFluid (IDNum, DateEntered, Shift, Oral) VALUES (?, '12/11/2026', '7', 'stray')",
      {QString(kFluidHospNum)});
  openSheet(kFluidHospNum, [&](frmFluid& w) {
    ui::MessageBox::clearShown();
    w.dtpDate->setDate(QDate(2026, 12, 11));
    EXPECT_EQ(shownSheet(w), demoSheetOfTheEleventh());
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_TRUE(ui::MessageBox::last().text.contains("\"7\""));
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));

    ui::MessageBox::clearShown();
    conn().failStatement(1);
    w.dtpDate->setDate(QDate(2026, 12, 12));
    EXPECT_EQ(shownSheet(w), emptySheet());
    EXPECT_EQ(ui::MessageBox::shown(), QList<ui::ShownMessage>({injectedFailureBox()}));
    EXPECT_TRUE(w.isVisible());
  });
}

// Print shows the chosen day's sheet, Print All every sheet of the patient;
// the window closes first. The parameters: the hospital number, the day or
// "ALL", the patient line shown.
TEST_F(FluidSheet, ThePrintsShowTheDayOrEverySheet) {
  struct Case {
    const char* button;
    const char* day;
    QStringList printed;
    QStringList notPrinted;
  };
  const Case cases[] = {
      {"Command1_1", "12/11/2026", {"12/11/2026", "24 Hrs. TOTAL", "113", "220", "11 PM - 7 AM"}, {"20 ml EBM"}},
      {"Command1_2", "ALL", {"12/11/2026", "12/12/2026", "113", "20 ml EBM", "wet x3"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    QString patientLine;
    openSheet(kFluidHospNum, [&](frmFluid& w) {
      w.dtpDate->setDate(QDate(2026, 12, 11));
      patientLine = w.lblPatient->text();
      clickButton(w, c.button);
      EXPECT_TRUE(w.isHidden());
    });
    frmReportViewer* viewer = nullptr;
    for (QWidget* w : ui::Forms::loaded())
      if (auto* v = qobject_cast<frmReportViewer*>(w)) viewer = v;
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Caption(), "Fluid Intake and Output Sheet");
    const std::shared_ptr<reports::Report> report = viewer->report();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->fileName().toLower(), "fluidinout.rpt");
    EXPECT_EQ(report->valueText(0), kFluidHospNum);
    EXPECT_EQ(report->valueText(1), c.day);
    EXPECT_EQ(report->valueText(2), patientLine);
    ASSERT_TRUE(viewer->CRViewer1->document());
    const QString text = viewer->CRViewer1->document()->text();
    EXPECT_TRUE(text.contains(patientLine)) << text.toStdString();
    for (const QString& part : c.printed)
      EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    for (const QString& part : c.notPrinted) EXPECT_FALSE(text.contains(part)) << part.toStdString();
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    viewer->Unload();
  }
}

TEST_F(FluidSheet, ANurseWorksItByKeyboardAloneAndLeavesOnEscOrClose) {
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(key);
    openSheet(kFluidHospNum, [&](frmFluid& w) {
      // The round from the first box: the date picker takes a Tab per
      // part of its date.
      w.txtOral[0]->setFocus();
      QStringList round;
      for (int row = 0; row < frmFluid::kRows; ++row) {
        for (const char* name : kRowBoxes) round << QString("%1_%2").arg(name).arg(row);
        round << QString("cmdSave_%1").arg(row);
      }
      round << "Command1_1"
            << "Command1_2"
            << "Command1_0"
            << "dtpDate";
      EXPECT_EQ(tabRound(w), round);
      tabTo(w, "txtOral_3");
      typeHere(w, "99");
      tabTo(w, "cmdSave_3");
      queueRevalidationAs("NURSE");
      press(w, Qt::Key_Return);
      EXPECT_EQ(ui::MessageBox::last().text, kUpdated);
      tabTo(w, "Command1_0");
      press(w, key);
      EXPECT_TRUE(w.isHidden());
    });
    EXPECT_EQ(stored(kFluidHospNum, "12/12/2026").last(), "3:99|||||||NURSE");
  }
}

}  // namespace
