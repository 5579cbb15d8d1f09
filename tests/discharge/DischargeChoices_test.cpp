// The result, disposition and reason rules both discharge windows share,
// and where they differ: which options a click leaves ticked, when the
// reason frame shows with which caption, colour, height and saved reasons,
// the reason check at its length bound, the discharge date at its bounds,
// and the reasons written by the disposition.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/Globals.h"
#include "core/clsParameters.h"
#include "discharge/DischargeChoices.h"
#include "support/HospitalTest.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

namespace {

using Window = DischargeChoices::Window;

class Choices : public HospitalTest {
 protected:
  // Turns on the transfer reason check and off the HAMA details, then seeds a saved referral (PGH,
  // H001) and a HAMA reason for the frame tests to load.
  void SetUp() override {
    HospitalTest::SetUp();
    setSetup("AskForReasonTransfer", "1");
    setSetup("AskForHAMADetails", "0");
    conn().execute(
        "UPDATE PATIENT_DATA..tbPatient SET ReasonReferredTo = 'Needs a pediatric surgeon', "
        "ReferredTo = 'PGH', HospID = 'H001' WHERE IdNum = '2612003'");
    conn().execute("UPDATE PATIENT_DATA..tbPatientHistory SET HAMAReason = 'Family decision' WHERE IdNum = '2612003'");
  }

  // Parameters are reloaded after each write, so the new setting is in force before the next
  // window is made.
  void setSetup(const char* field, const char* value) {
    conn().execute("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = ?", {value, field});
    Parameters().LoadParameters();
  }

  // The admission number is given with spaces around it; the saved reasons for 2612003 must still
  // load.
  std::unique_ptr<DischargeChoices> make(Window window) {
    auto c = std::make_unique<DischargeChoices>(window);
    c->setAdmission(" 2612003 ");
    c->show();
    return c;
  }

  // Returns the 1-based positions of the checked buttons joined together. For example, the first
  // and fourth checked give "14"; none checked gives "".
  static QString ticked(QRadioButton* const* options, int count) {
    QString codes;
    for (int i = 0; i < count; ++i)
      if (options[i]->isChecked()) codes += QString::number(i + 1);
    return codes;
  }
  static QString results(const DischargeChoices& c) { return ticked(c.optResults, DischargeChoices::kResults); }
  static QString dispositions(const DischargeChoices& c) {
    return ticked(c.optDisposition, DischargeChoices::kDispositions);
  }

  // Reads the first column of the first row, so the query must return at least one row.
  QString row(const char* sql) { return conn().query(sql).first()[0].toString(); }
};

TEST_F(Choices, AResultClickFollowsEachWindowsRuleOnDied) {
  // Indexes are 0-based while the expected strings are 1-based, so "4" means index 3. For example,
  // on the chart with Discharged ticked, a Died click leaves no result ticked; with Autopsied
  // ticked, Died stays ticked.
  const struct {
    Window window;
    int disposition;  // ticked first (-1: none)
    int click;
    const char* results;
    const char* dispositions;
  } cases[] = {
      // The chart: Died only through Autopsied.
      {Window::Chart, 0, DischargeChoices::kDied, "", "1"},
      {Window::Chart, DischargeChoices::kAutopsied, 1, "4", "4"},
      {Window::Chart, -1, 0, "1", ""},
      // The ward: another result unticks Autopsied; Died changes nothing more.
      {Window::Ward, DischargeChoices::kAutopsied, 1, "2", ""},
      {Window::Ward, DischargeChoices::kAutopsied, DischargeChoices::kDied, "4", "4"},
      {Window::Ward, 0, DischargeChoices::kDied, "4", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.window) << " disposition " << c.disposition << " click " << c.click);
    auto w = make(c.window);
    if (c.disposition >= 0) w->optDisposition[c.disposition]->click();
    w->optResults[c.click]->click();
    EXPECT_EQ(results(*w), c.results);
    EXPECT_EQ(dispositions(*w), c.dispositions);
  }
}

TEST_F(Choices, ADispositionClickSetsDiedAndTheReasonFrame) {
  // The expected heights are converted from twips to pixels to match the reason box's height in
  // pixels.
  const int twipsTransfer = ui::twipsToPixels(DischargeChoices::kTransferReasonTwips);
  const int twipsHama = ui::twipsToPixels(DischargeChoices::kHamaReasonTwips);
  const struct {
    int click;
    const char* results;  // Recovered ticked before
    bool frame;
    const char* caption;
    QColor colour;
    const char* reason;
    const char* transferTo;
    int reasonHeight;
  } cases[] = {
      {0, "1", false, "", {}, "", "", 0},
      {1, "1", true, "Reason for Transfer", QColor(255, 0, 0), "Needs a pediatric surgeon",
       "PHILIPPINE GENERAL HOSPITAL", twipsTransfer},
      {2, "1", false, "", {}, "", "", 0},
      {3, "4", false, "", {}, "", "", 0},
      {4, "1", true, "Reason for DAMA/HAMA", QColor(0, 0, 192), "Family decision", "", twipsHama},
      {5, "1", false, "", {}, "", "", 0},
  };
  for (Window window : {Window::Chart, Window::Ward})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << int(window) << " disposition " << c.click);
      auto w = make(window);
      w->optResults[0]->click();
      // This text is typed first, so each case shows it replaced by the saved reason or cleared.
      w->txtReason->setPlainText("typed before");
      w->optDisposition[c.click]->click();
      EXPECT_EQ(results(*w), window == Window::Chart && c.click == 3 ? "4" : c.results);
      EXPECT_EQ(w->frReason->isVisible(), c.frame);
      EXPECT_EQ(w->pctTransferred->isVisible(), c.click == 1);
      EXPECT_EQ(w->pctHama->isVisible(), c.click == 4);
      EXPECT_EQ(w->txtReason->toPlainText(), c.reason) << "the saved reason, or nothing";
      // tbPatient holds 'PGH' with HospID H001, yet the box must show the full name found for that
      // id.
      EXPECT_EQ(w->txtTransferTo->text(), c.transferTo) << "the master file's present name";
      if (!c.frame) continue;
      EXPECT_EQ(w->frReason->title(), c.caption);
      EXPECT_EQ(w->frReason->palette().color(QPalette::WindowText), c.colour);
      EXPECT_EQ(w->txtTransferTo->isVisible(), c.click == 1);
      EXPECT_EQ(w->txtReason->height(), c.reasonHeight);
      // Closing hides the frame; clicking the disposition's picture shows it again with the text
      // unchanged.
      w->cmdCloseHama->click();
      EXPECT_FALSE(w->frReason->isVisible());
      (c.click == 1 ? w->pctTransferred : w->pctHama)->click();
      EXPECT_TRUE(w->frReason->isVisible());
      EXPECT_EQ(w->txtReason->toPlainText(), c.reason) << "reopening keeps the text";
    }
}

TEST_F(Choices, WhileRestoringTheClickKeepsTheBoxesAndTheFrameHiddenOnce) {
  auto w = make(Window::Ward);
  // While restoring, the transfer disposition shows its picture but not the frame, and the flag
  // clears itself after serving that one click.
  w->setRestoring(true);
  w->restoreDisposition("2");
  EXPECT_FALSE(w->frReason->isVisible());
  EXPECT_TRUE(w->pctTransferred->isVisible());
  EXPECT_FALSE(w->restoring());
  w->optDisposition[4]->click();
  EXPECT_TRUE(w->frReason->isVisible()) << "the flag served one click";
}

// The check trims first. "  Surgery  " trims to 7 characters and is too short; "Surgery!" has 8
// and passes; whitespace alone counts as blank.
TEST_F(Choices, AReasonOfEightCharactersPassesSevenAndBlanksDoNot) {
  auto w = make(Window::Ward);
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"   \n  ", "Please provide reason for transfer."},
      {"  Surgery  ", "Length of reason for transfer too short."},
      {"Surgery!", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Clearing the boxes and hiding the frame before each case makes the checks below reflect that
    // case alone.
    ui::MessageBox::clearShown();
    w->frReason->hide();
    w->txtReason->setPlainText(c.text);
    EXPECT_EQ(w->ValidateReasonText("reason for transfer"), c.message == nullptr);
    if (c.message) {
      EXPECT_EQ(ui::MessageBox::last().text, c.message);
      EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Information);
      EXPECT_TRUE(w->frReason->isVisible());
    } else {
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    }
  }
}

TEST_F(Choices, TheDischargeDateLiesFromTheAdmissionToTheLastServerTimeToTheSecond) {
  // The bounds are inclusive. 999 ms past the server time is still in the same second and passes;
  // one second past, or any time before admission, fails.
  const QDateTime admitted(QDate(2026, 12, 10), QTime(23, 30, 0));
  gServerTime = QDateTime(QDate(2026, 12, 12), QTime(9, 30, 0));
  const struct {
    QDateTime value;
    bool valid;
  } cases[] = {
      {admitted, true},
      {admitted.addMSecs(-1), false},
      {admitted.addSecs(-1), false},
      {gServerTime, true},
      {gServerTime.addMSecs(999), true},  // the same second
      {gServerTime.addSecs(1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toString(Qt::ISODateWithMs).toStdString());
    EXPECT_EQ(IsValidDischargeDate(c.value, admitted), c.valid);
  }
}

// By disposition code: "2" writes the trimmed reason, the typed hospital, and an id only when the
// name matches exactly; "5" writes only the HAMA reason; "1" clears both. Each code clears the
// reason it does not write.
TEST_F(Choices, TheReasonsWrittenFollowTheDisposition) {
  const struct {
    const char* disposition;
    const char* typedHospital;
    const char* referral;  // reason|hospital|id
    const char* hama;
  } cases[] = {
      {"2", "ST. LUKE'S MEDICAL CENTER", "  Surgery needed|ST. LUKE'S MEDICAL CENTER|H003", ""},
      {"2", "ST. LUKES", "  Surgery needed|ST. LUKES|", ""},  // not exactly a name: no id
      {"5", "ST. LUKE'S MEDICAL CENTER", "||", "Surgery needed"},
      {"1", "ST. LUKE'S MEDICAL CENTER", "||", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.disposition);
    auto w = make(Window::Ward);
    w->txtReason->setPlainText("  Surgery needed  ");
    w->txtTransferTo->setText(c.typedHospital);
    w->SaveReasons(c.disposition);
    const QString referral =
        row("SELECT IFNULL(ReasonReferredTo, '') || '|' || IFNULL(ReferredTo, '') || '|' || IFNULL(HospID, '') "
            "FROM PATIENT_DATA..tbPatient WHERE IdNum = '2612003'");
    // The expected referral strings keep the typed leading spaces; the replacement turns them into
    // the trimmed reason that is stored.
    EXPECT_EQ(referral, QString(c.referral).replace("  Surgery needed", "Surgery needed"));
    EXPECT_EQ(row("SELECT IFNULL(HAMAReason, '') FROM PATIENT_DATA..tbPatientHistory WHERE IdNum = '2612003'"), c.hama);
  }
}

TEST_F(Choices, TheComboLayoutShowsTheFrameForTheTwoReasonsAndRefusesAnUnknownName) {
  auto w = make(Window::Ward);
  // In the combo layout the option frame hides and the combo frame shows.
  w->setComboLayout(true);
  w->fillCombos({"RECOVERED", "DIED"}, {"DISCHARGED", "TRANSFERRED", "DAMA/HAMA"});
  EXPECT_FALSE(w->fraResult->isVisible());
  EXPECT_TRUE(w->frmNewDisposition->isVisible());
  const struct {
    const char* name;
    bool frame;
    const char* caption;
  } cases[] = {{"TRANSFERRED", true, "Reason for Transfer"},
               {"DAMA/HAMA", true, "Reason for DAMA/HAMA"},
               {"DISCHARGED", false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w->cboDisposition->setCurrentText(c.name);
    // The click handler is called directly after setting the text, so the frame follows the chosen
    // name.
    w->cboDisposition_Click();
    EXPECT_EQ(w->frReason->isVisible(), c.frame);
    EXPECT_EQ(w->pctNewReason->isVisible(), c.frame);
    if (c.frame) {
      EXPECT_EQ(w->frReason->title(), c.caption);
    }
  }
  ui::MessageBox::clearShown();
  // A name typed that is not in the list must be refused with a critical box when its picture is
  // clicked.
  w->cboDisposition->setEditText("SENT HOME");
  w->pctNewReason_Click();
  EXPECT_EQ(ui::MessageBox::last().text, "Invalid selection for DISPOSITION.");
  EXPECT_EQ(ui::MessageBox::last().icon, ui::Icon::Critical);
}

}  // namespace
