// Charge-slip numbers: the forms each drawer makes under the station
// setup, the pass over numbers already used, the counter advanced in the
// save's own transaction (two workstations never share a number), and the
// window that sets the next number.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

#include "charges/ChargeGlobals.h"
#include "charges/frmChargeSlipVerification.h"
#include "charges/modSlipNumbers.h"
#include "components/clsCodeSearch.h"
#include "core/clsParameters.h"
#include "support/AtOnce.h"
#include "support/FaultSweep.h"
#include "support/HospitalTest.h"
#include "support/KeyWalk.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/OptionPictures.h"

namespace {

const QString kN = QString(QChar(0x00D1));

class SlipNumbers : public HospitalTest {
 protected:
  // Deleting before inserting leaves exactly one row per Field, and LoadParameters reloads the
  // setup so the next draw reads the new value instead of the one cached before.
  void setup(const char* key, const QString& value) {
    conn().execute("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {key});
    conn().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, '1')", {key, value});
    Parameters().LoadParameters();
  }
  // The UPDATE has no WHERE, so every row of tbNURChargeSlip takes the four values; countersNow
  // reads only row 0, so these tests expect the table to hold a single row.
  void counters(qint64 charge, qint64 assess, qint64 out, qint64 in) {
    conn().execute(
        "UPDATE STATION..tbNURChargeSlip SET Chargeslip = ?, AssessNum = ?, OChargeSlip = ?, IChargeSlip = ?",
        {charge, assess, out, in});
  }
  // The order returned (Chargeslip, AssessNum, OChargeSlip, IChargeSlip) is the order of
  // Case::after below, so a whole list can be compared at once.
  QList<qint64> countersNow() {
    const db::Recordset rs =
        conn().query("SELECT Chargeslip, AssessNum, OChargeSlip, IChargeSlip FROM STATION..tbNURChargeSlip");
    return {rs.at(0, 0).toInt(), rs.at(0, 1).toInt(), rs.at(0, 2).toInt(), rs.at(0, 3).toInt()};
  }
  // The stock card needs a SequenceNumber and an ItemId, so its next sequence is MAX + 1, or 1 on
  // an empty table. Every other table named here takes only IdNum and RefNum, and the name is
  // pasted into the SQL as given.
  void used(const char* table, const QString& number) {
    if (QLatin1String(table) == QLatin1String("INVENTORY..tbInvStockCard"))
      conn().execute(
          "INSERT INTO INVENTORY..tbInvStockCard (SequenceNumber, IDNum, ItemId, RefNum) "
          "VALUES ((SELECT COALESCE(MAX(SequenceNumber), 0) + 1 FROM INVENTORY..tbInvStockCard), "
          "'2612001', 'M0001', ?)",
          {number});
    else
      conn().execute(QStringLiteral("INSERT INTO %1 (IdNum, RefNum) VALUES ('2612001', ?)").arg(QLatin1String(table)),
                     {number});
  }
  // DrawSlipNumber advances the counter inside the caller's transaction, so the commit is what
  // makes the advance visible to countersNow afterwards.
  QString draw(SlipDrawer drawer, const QString& admission = QStringLiteral("2612001")) {
    db::Transaction tx(conn());
    const QString number = DrawSlipNumber(conn(), drawer, admission);
    tx.commit();
    return number;
  }
};

// Every case starts from counters 123, 50, 7 and 9. With no mask, ChargePosting gives "C123" + kN
// and Chargeslip becomes 124. With mask "000000", the number pads to C000123. The
// fifteen-character forms apply only with a nonempty mask. A "B" admission then draws from
// OChargeSlip (NU10007, 7→8), any other admission from IChargeSlip (NU20009, 9→10). Receivable and
// ClinicalAssessment ignore the fifteen setting.
TEST_F(SlipNumbers, EachDrawerMakesItsFormFromItsCounter) {
  struct Case {
    const char* mask;
    bool fifteen;
    const char* birMask;
    SlipDrawer drawer;
    const char* admission;
    QString number;
    QList<qint64> after;  // Chargeslip, AssessNum, OChargeSlip, IChargeSlip
  } cases[] = {
      {"", false, "", SlipDrawer::ChargePosting, "2612001", "C123" + kN, {124, 50, 7, 9}},
      {"000000", false, "", SlipDrawer::ChargePosting, "2612001", "C000123" + kN, {124, 50, 7, 9}},
      {"", true, "0000", SlipDrawer::ChargePosting, "2612009B", "C123" + kN, {124, 50, 7, 9}},
      {"000000", true, "0000", SlipDrawer::ChargePosting, "2612009B", "NU10007", {123, 50, 8, 9}},
      {"000000", true, "0000", SlipDrawer::ChargePosting, "2612001", "NU20009", {123, 50, 7, 10}},
      {"000000", true, "0000", SlipDrawer::Receivable, "2612009B", "C000123" + kN, {124, 50, 7, 9}},
      {"", false, "", SlipDrawer::CashAssessment, "2612001", "NU50", {123, 51, 7, 9}},
      {"0000", false, "", SlipDrawer::ClinicalAssessment, "2612001", "NU0050", {123, 51, 7, 9}},
      {"0000", true, "##-00", SlipDrawer::CashAssessment, "2612009B", "NU1-07", {123, 50, 8, 9}},
      {"0000", true, "##-00", SlipDrawer::ClinicalAssessment, "2612009B", "NU0050", {123, 51, 7, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number.toStdString());
    setup("CSlipFormat", QLatin1String(c.mask));
    setup("FifteenCSlipFormat", c.fifteen ? "1" : "0");
    setup("BirCSlipFormat", QLatin1String(c.birMask));
    counters(123, 50, 7, 9);
    // Resetting the flag before each draw shows that the draw itself sets it, not an earlier case.
    gSlipNumberTaken = false;
    EXPECT_EQ(draw(c.drawer, QLatin1String(c.admission)), c.number);
    EXPECT_EQ(countersNow(), c.after);
    EXPECT_TRUE(gSlipNumberTaken);
  }
}

// "######" drops the unneeded digit places: 123 → "123". A value wider than the picture keeps all
// its digits: 1234567 under "000" → "1234567". A literal stays even when the hashes before it
// vanish: 7 under "##-00" → "-07". Letters are kept in place: 5 under "A0B0" → "A0B5".
TEST(SlipNumberPicture, ZerosPadHashesOnlyWhenSignificantLiteralsStay) {
  const struct {
    qint64 value;
    const char* picture;
    const char* text;
  } cases[] = {{123, "000000", "000123"}, {123, "######", "123"},   {1234567, "000", "1234567"},
               {7, "##-00", "-07"},       {1234, "##-00", "12-34"}, {5, "A0B0", "A0B5"}};
  for (const auto& c : cases)
    EXPECT_EQ(FormatWithPicture(c.value, QLatin1String(c.picture)), QLatin1String(c.text)) << c.picture;
}

// A number already standing in a bill or on the stock card is passed over
// for good; the cash assessments count only under the fifteen-character
// forms.
TEST_F(SlipNumbers, UsedNumbersArePassedOverAndTheCounterStaysPastThem) {
  // counts says whether a RefNum standing in that table makes the draw skip the number.
  // tbCashAssessment counts only when FifteenCSlipFormat is on.
  struct Case {
    const char* table;
    bool fifteen;
    bool counts;
  } cases[] = {{"BILLING..tbBillDailyBill", false, true},
               {"BILLING..tbBillOPDailyOut", false, true},
               {"INVENTORY..tbInvStockCard", false, true},
               {"BILLING..tbCashAssessment", false, false},
               {"BILLING..tbCashAssessment", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + (c.fifteen ? " fifteen" : ""));
    setup("FifteenCSlipFormat", c.fifteen ? "1" : "0");
    counters(123, 50, 7, 9);
    // With C123 and C124 used and the counter at 123, a counted table draws C125 and leaves
    // Chargeslip at 126. An uncounted table draws C123 and leaves 124.
    used(c.table, "C123" + kN);
    used(c.table, "C124" + kN);
    EXPECT_EQ(draw(SlipDrawer::ChargePosting), c.counts ? "C125" + kN : "C123" + kN);
    EXPECT_EQ(countersNow().at(0), c.counts ? 126 : 124);
    // Both planted numbers match 'C12%', so the next case starts with no used numbers in this
    // table.
    conn().execute(QStringLiteral("DELETE FROM %1 WHERE RefNum LIKE 'C12%'").arg(QLatin1String(c.table)));
  }
  // Assessments never test their numbers.
  setup("FifteenCSlipFormat", "0");
  used("BILLING..tbCashAssessment", "NU50");
  EXPECT_EQ(draw(SlipDrawer::CashAssessment), "NU50");
}

// The transaction goes out of scope without commit, so the counter advance made by the draw is
// rolled back.
TEST_F(SlipNumbers, ARolledBackSaveLeavesTheCounterAndAMissingRowIsAnError) {
  counters(123, 50, 7, 9);
  {
    db::Transaction tx(conn());
    EXPECT_EQ(DrawSlipNumber(conn(), SlipDrawer::ChargePosting, "2612001"), "C123" + kN);
  }
  EXPECT_EQ(countersNow().at(0), 123) << "the number goes back with the save";

  // With no counter row, the draw throws db::Error. gSlipNumberTaken stays false, so the flag is
  // set only after a number was actually made.
  conn().execute("DELETE FROM STATION..tbNURChargeSlip");
  gSlipNumberTaken = false;
  db::Transaction tx(conn());
  EXPECT_THROW(DrawSlipNumber(conn(), SlipDrawer::ChargePosting, "2612001"), db::Error);
  EXPECT_FALSE(gSlipNumberTaken);
}

// Two workstations drawing at the same moment, the used numbers among
// them: every number is handed out once.
TEST(SlipNumbersAtOnce, TwoWorkstationsNeverShareANumber) {
  const testdb::Location hospital;
  {
    auto c = hospital.open();
    // 1003, 1010 and 1011 are planted as used so the two workers must skip them while racing past
    // them.
    for (int n : {1003, 1010, 1011})
      c->execute("INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum) VALUES ('2612001', ?)",
                 {QStringLiteral("C%1").arg(n) + kN});
  }
  // The form is passed directly instead of a drawer and station setup: prefix C, suffix kN, and
  // the used-number pass turned on.
  SlipNumberForm form;
  form.prefix = QStringLiteral("C");
  form.suffix = kN;
  form.passUsed = true;
  constexpr int kSaves = 20;
  QStringList numbers[2];
  // atOnce runs the lambda on two connections at once and returns one error text per worker. An
  // empty string means that worker finished without error.
  const auto errors = atOnce(hospital, 2, [&](int i, db::Connection& c) {
    for (int n = 0; n < kSaves; ++n) {
      db::Transaction tx(c);
      numbers[i] << DrawSlipNumber(c, form);
      tx.commit();
    }
  });
  ASSERT_EQ(errors, (std::vector<QString>{"", ""}));
  // Uniting both lists into a set drops duplicates, so a size of 40 proves no number was handed
  // out twice.
  QSet<QString> all(numbers[0].cbegin(), numbers[0].cend());
  all.unite(QSet<QString>(numbers[1].cbegin(), numbers[1].cend()));
  EXPECT_EQ(all.size(), 2 * kSaves) << "no number twice";
  for (int n : {1003, 1010, 1011}) EXPECT_FALSE(all.contains(QStringLiteral("C%1").arg(n) + kN));
  // The counter begins at 1001. 40 draws plus 5 skipped numbers (the demo's C1001 and C1002, and
  // 1003, 1010 and 1011) move it to 1001 + 40 + 5 = 1046.
  EXPECT_EQ(hospital.open()->query("SELECT Chargeslip FROM STATION..tbNURChargeSlip").at(0, 0).toInt(),
            1001 + 2 * kSaves + 5)
      << "the demo's C1001 and C1002 and the three above passed over";
}

// ---- the window that sets the next number ------------------------------------

class SlipSetting : public SlipNumbers {
 protected:
  // The window reads the station id and name from these globals, and its station picker needs a
  // code search bound to the test connection.
  void SetUp() override {
    SlipNumbers::SetUp();
    gStationID = QStringLiteral("TAVO");
    gStationName = QStringLiteral("NEONATAL ICU");
    gCodeSearch = std::make_unique<clsCodeSearch>();
    gCodeSearch->Connection = &conn();
  }
  // showModal blocks until the window closes, so the script is registered to run once the modal
  // shows. Each script must close the window itself, by Escape or a button.
  void openSetting(const std::function<void(frmChargeSlipVerification&)>& script) {
    frmChargeSlipVerification& w = ui::Forms::get<frmChargeSlipVerification>();
    ui::Modal::onNext(w.objectName(), [&w, script](QWidget&) { script(w); });
    w.showModal();
  }
  static QString available(const QString& n) { return QStringLiteral("Available Charge Slip Number : ") + n; }
};

// C500 and C501 are used, so typing 500 walks one by one to 502. An empty entry sets the counter
// to 0 and reports an empty number.
TEST_F(SlipSetting, TheCounterMovesToTheFirstFreeNumberAtOrAfterTheOneTyped) {
  used("BILLING..tbBillDailyBill", "C500" + kN);
  used("INVENTORY..tbInvStockCard", "C501" + kN);
  const struct {
    const char* typed;
    const char* shown;  // the box afterwards
    qint64 counter;
    const char* message;
  } cases[] = {{"1500", "1500", 1500, "1500"},  // free: exactly that number
               {"500", "502", 502, "502"},      // used: one by one to the first free
               {"20", "20", 20, "20"},          // backwards, when lower and free
               {"", "", 0, ""}};                // "C" and "Ñ" alone
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui::MessageBox::clearShown();
    openSetting([&](frmChargeSlipVerification& w) {
      // On opening, the box holds the counter's current value as plain digits.
      EXPECT_EQ(w.txtChargeSlip->text(), QString::number(countersNow().at(0))) << "the counter as it stands";
      w.txtChargeSlip->clear();
      typeKeys(w, QLatin1String(c.typed));
      press(w, Qt::Key_Return);
      EXPECT_EQ(w.txtChargeSlip->text(), QLatin1String(c.shown));
      press(w, Qt::Key_Escape);
    });
    EXPECT_EQ(countersNow().at(0), c.counter);
    // Exactly one box per case: the verification on Enter, and none on Escape.
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_EQ(ui::MessageBox::last().text, available(QLatin1String(c.message)));
    EXPECT_EQ(ui::MessageBox::last().title, "Notification");
  }
}

// lblExit_1 acts as Save and lblExit_0 as Close. The apostrophe is swallowed silently, while a
// letter is dropped but still sets off a verification of the text already there.
TEST_F(SlipSetting, OnlyDigitsPointsAndSlashesAreTypedAndOtherKeysVerify) {
  openSetting([&](frmChargeSlipVerification& w) {
    w.txtChargeSlip->clear();
    typeKeys(w, "12'3");
    EXPECT_EQ(w.txtChargeSlip->text(), "123") << "the apostrophe is never typed";
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    typeKeys(w, "4x");
    EXPECT_EQ(w.txtChargeSlip->text(), "1234") << "a letter is dropped";
    EXPECT_EQ(ui::MessageBox::last().text, available("1234")) << "and verifies";
    typeKeys(w, "./");
    EXPECT_EQ(w.txtChargeSlip->text(), "1234./");
    w.txtChargeSlip->setText("1235");
    ui::MessageBox::clearShown();
    clickButton(w, "lblExit_1");
    EXPECT_EQ(ui::MessageBox::last().text, available("1235")) << "Save verifies, then closes";
  });
  EXPECT_EQ(countersNow().at(0), 1235);
  ui::MessageBox::clearShown();
  // Typing 9 and then using Close shows no box and leaves the counter at 1235.
  openSetting([&](frmChargeSlipVerification& w) {
    typeKeys(w, "9");
    clickButton(w, "lblExit_0");
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty()) << "Close sets nothing";
  EXPECT_EQ(countersNow().at(0), 1235);
}

// The counter is a whole number of 32 bits that makes slip numbers: what
// it cannot hold is refused by name, the counter stays, and Save keeps the
// window open for the number to be put right.
TEST_F(SlipSetting, ANumberTheCounterCannotHoldIsRefusedAndNothingIsSet) {
  // The top value in the refusals, 2,147,483,647, is the largest signed 32-bit integer. Each entry
  // is tried once by Enter and once by Save, and none may move the counter.
  const struct {
    const char* typed;
    const char* refusal;
  } cases[] = {
      {"99999999999999999999", "The charge slip number is too large. It can be at most 2,147,483,647."},
      {"2147483648", "The charge slip number is too large. It can be at most 2,147,483,647."},
      {"12.5", "The charge slip number must be a whole number."},
      {"12/5", "The charge slip number is not a number."},
      {"2..5", "The charge slip number is not a number."},
      {"-7", "The charge slip number cannot be negative."},
  };
  const qint64 before = countersNow().at(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // An empty button name means Enter is pressed instead of a button being clicked.
    for (const char* button : {"", "lblExit_1"}) {  // Enter, then Save
      ui::MessageBox::clearShown();
      openSetting([&](frmChargeSlipVerification& w) {
        w.txtChargeSlip->setText(QLatin1String(c.typed));  // pasted: the keys let "-" through no other way
        if (*button)
          clickButton(w, button);
        else
          press(w, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible()) << "the window stays for the number to be put right";
        EXPECT_EQ(w.txtChargeSlip->text(), QLatin1String(c.typed));
        // The refused text is left selected, so the next keystroke replaces it.
        EXPECT_EQ(w.txtChargeSlip->selectedText(), QLatin1String(c.typed));
        press(w, Qt::Key_Escape);
      });
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last().text, QLatin1String(c.refusal));
      EXPECT_EQ(ui::MessageBox::last().title, "Notification");
      EXPECT_EQ(countersNow().at(0), before);
    }
  }
}

// A used number at the counter's limit has no free number after it.
TEST_F(SlipSetting, AWalkPastTheLargestNumberSetsNothing) {
  // The walk from 2147483646 finds it used, then finds 2147483647 used too. No number lies past
  // that, so the walk ends in the too-large refusal.
  used("BILLING..tbBillDailyBill", "C2147483646" + kN);
  used("BILLING..tbBillDailyBill", "C2147483647" + kN);
  const qint64 before = countersNow().at(0);
  openSetting([&](frmChargeSlipVerification& w) {
    w.txtChargeSlip->setText("2147483646");
    press(w, Qt::Key_Return);
    press(w, Qt::Key_Escape);
  });
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last().text, "The charge slip number is too large. It can be at most 2,147,483,647.");
  EXPECT_EQ(countersNow().at(0), before);
}

// A ward nurse's window shows the signed-in station, and the station search is disabled.
TEST_F(SlipSetting, AWardNurseSeesHerOwnStationOnly) {
  openSetting([&](frmChargeSlipVerification& w) {
    EXPECT_EQ(w.lblStation[0]->text(), "TAVO");
    EXPECT_EQ(w.lblStation[1]->text(), "NEONATAL ICU");
    EXPECT_FALSE(w.imgSearch->isEnabled());
    press(w, Qt::Key_Escape);
  });
}

// The demo's administrator serves every station.
class SlipSettingForEveryStation : public SlipSetting {
 protected:
  // Signing in as the demo administrator enables imgSearch, which picks another station.
  QString signInUser() const override { return QStringLiteral("ADMIN"); }
  QString signInCode() const override { return QStringLiteral("admin123"); }
};

// The demo's C1001Ñ and C1002Ñ are used already.
TEST_F(SlipSettingForEveryStation, AnotherStationIsShownAndItsNumberVerified) {
  // The picker handler selects the row whose column 1 is "TAV" and cancels when none is found, so
  // the modal always closes.
  ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) {
    auto* list = child<ui::FlexGrid>(picker, "grdList");
    for (int r = 1; r < list->Rows(); ++r)
      if (list->TextMatrix(r, 1) == "TAV") {
        list->setRow(r);
        clickButton(picker, "cmdSelect");
        return;
      }
    clickButton(picker, "cmdCancel");
  });
  openSetting([&](frmChargeSlipVerification& w) {
    ASSERT_TRUE(w.imgSearch->isEnabled());
    // The 77 typed is discarded: the picked station's counter is read into the box and verified,
    // landing on 1003 past the demo's used C1001 and C1002.
    w.txtChargeSlip->setText("77");
    clickButton(w, "imgSearch");
    EXPECT_EQ(w.lblStation[0]->text(), "TAV");
    EXPECT_EQ(w.txtChargeSlip->text(), "1003") << "the counter read again, then verified";
    press(w, Qt::Key_Escape);
  });
  EXPECT_EQ(ui::MessageBox::last().text, available("1003"));
  EXPECT_EQ(countersNow().at(0), 1003);
}

TEST_F(SlipSetting, AFailedStatementLeavesTheCounterAsItWas) {
  used("BILLING..tbBillDailyBill", "C700" + kN);
  openSetting([&](frmChargeSlipVerification& w) {
    // sweepSave repeats the Enter with a failure injected at each statement in turn. Each faulted
    // run must show the injected-failure box and keep the window open. The unfaulted run must show
    // 701, since C700 is used.
    const SaveSweep sweep = sweepSave(
        conn(),
        [&] {
          ui::MessageBox::clearShown();
          // The text is reset to 700 before every run because a successful run replaces it.
          w.txtChargeSlip->setText("700");
        },
        [&](const ArmFault& arm) {
          arm();
          press(w, Qt::Key_Return);
        },
        [&](int n) {
          SCOPED_TRACE(n);
          ASSERT_EQ(ui::MessageBox::shown().size(), 1);
          EXPECT_EQ(ui::MessageBox::last(), injectedFailureBox());
          EXPECT_TRUE(w.isVisible()) << "the window stays";
        },
        [] { return boxShown(available("701")); });
    EXPECT_EQ(sweepFailures(sweep), "");
    // At least three statements ran in the save, so at least three distinct failure points were
    // exercised.
    EXPECT_GE(sweep.result.statements, 3);
    press(w, Qt::Key_Escape);
  });
  // Only the unfaulted run changed the counter, leaving it at 701.
  EXPECT_EQ(countersNow().at(0), 701);
}

TEST_F(SlipSetting, ThePicturesFollowThePointer) {
  openSetting([&](frmChargeSlipVerification& w) {
    QEvent enter(QEvent::Enter);
    // Entering the Save label switches its picture from 4 to 5 while the Close picture stays 4,
    // and leaving restores 4.
    QCoreApplication::sendEvent(w.lblExit[1], &enter);
    EXPECT_EQ(w.optionPictures->Picture(1), 5);
    EXPECT_EQ(w.optionPictures->Picture(0), 4);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.lblExit[1], &leave);
    EXPECT_EQ(w.optionPictures->Picture(1), 4);
    press(w, Qt::Key_Escape);
  });
}

}  // namespace
