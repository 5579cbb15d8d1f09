/*
 * Exercises the newborn admission request form as a nurse fills it in. `withEntry` registers a
 * script for the next showing of the form and opens it from the toolbar. `enter` types a complete
 * request, or one with chosen gaps, in the order the lookups need. `stored` reads the saved row
 * back by the baby's names, and `spySave` swaps the save procedure for one that records its
 * arguments. A save passes the form's checks in a fixed order and then asks for the access code in
 * the revalidation form. It then runs the duplicate test and the save statement, and on success it
 * shows the saved message and unloads the form. The remaining tests cover lookups, conversions,
 * setup and site options, layout, keyboard order and capitals.
 */
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

#include "db/Connection.h"
#include "patients/NewbornCommands.h"
#include "patients/NewbornTest.h"
#include "patients/frmNewBornEntry.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/Revalidate.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

namespace {

// The trailing space belongs to the prefix. Only the first group of checks uses it: the weight and
// measure checks show their message bare, with a title ending in a dot.
const QString kIncomplete = "Can't save incomplete data. ";
// Both messages are compared exactly, line breaks and spelling included.
const QString kSaved =
    "New born admission request successully saved.\r\n\r\nAdmitting department will be notified with this admission "
    "request.";

// Reads a box by name whether it is multi-line or single-line. It tries the plain-text box first
// and otherwise treats the name as a line edit.
QString text(QWidget& w, const char* name) {
  if (auto* box = w.findChild<QPlainTextEdit*>(QString::fromLatin1(name))) return box->toPlainText();
  return child<QLineEdit>(w, name)->text();
}

// Empties a box as a nurse does: select everything, then Backspace.
void clearBox(QWidget& w, const char* name) {
  // Both casts are tried because a box of either kind may carry the name. Backspace on a full
  // selection empties it through a key event, as typing does, so the form's change handlers see
  // the edit.
  auto* box = child<QWidget>(w, name);
  if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) edit->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
}

// What the nurse enters; by default a complete entry for the demo mother
// DELA CRUZ (admission 2612101) with a company plan.
struct Entry {
  // `pickMother` also brings the mother's plan, account and obstetrician, and the baby's last name
  // from her middle name. The fields typed later overwrite those.
  bool pickMother = true;
  QString father = "dela cruz, juan";
  QString obstetrician = "d001";
  bool chooseSex = true;
  // An empty string means the box is typed with nothing. `lbs` is empty and `gms` is filled, so
  // the default weight is in grams.
  QString lbs;
  QString gms = "3250";
  QString length = "49";
  // When set, `height` replaces `length` as the value typed into whichever size box is visible.
  QString height;
  QString head = "33";
  QString chest = "32";
  QString abdomen = "31";
  QString pediatrician = "D002";
  QString remarks = "term newborn";
  bool pickAdmissionType = true;
  // -1 clicks no plan button and 0 is self-pay, which needs no account. 1 and above also type the
  // account.
  int plan = 1;
  QString account = "C0001";
  // False leaves the account typed but never looked up, which the form treats as no account
  // chosen.
  bool confirmAccount = true;
  // An empty room leaves the room box untouched, which is what forms without a room need.
  QString room;
};

void enter(QWidget& w, const Entry& e = {}) {
  if (e.pickMother) {
    typeInto(w, "txtMother", "DELA");
    // The pick is queued before Enter because Enter opens the mother search as a modal form that
    // blocks until picked.
    queueMotherPick(1);
    pressEnter(w, "txtMother");
  }
  typeInto(w, "txtFather", e.father);
  typeInto(w, "txtAttnDrID", e.obstetrician);
  pressEnter(w, "txtAttnDrID");
  // Choosing the sex also writes the baby's first name, so the default first name comes from this
  // click.
  if (e.chooseSex) clickButton(w, "optFemale");
  typeInto(w, "txtLbs", e.lbs);
  typeInto(w, "txtGms", e.gms);
  // At sites where the length box is hidden, the height box carries the length. Typing whichever
  // one is visible keeps one `Entry` usable at every site.
  typeInto(w, child<QLineEdit>(w, "txtLength")->isVisibleTo(&w) ? "txtLength" : "txtHeight",
           e.height.isEmpty() ? e.length : e.height);
  typeInto(w, "txtHeadCircumference", e.head);
  typeInto(w, "txtChestCircum", e.chest);
  typeInto(w, "txtAbdomenCircum", e.abdomen);
  typeInto(w, "txtAdmDRID", e.pediatrician);
  pressEnter(w, "txtAdmDRID");
  typeInto(w, "txtRemarks", e.remarks);
  if (e.pickAdmissionType) {
    typeInto(w, "txtAdmissionType_0", "NBI");
    // As with the mother, the pick is queued before the Enter that opens the admission-type
    // search.
    queueAdmissionTypePick();
    pressEnter(w, "txtAdmissionType_0");
  }
  // Plan buttons are named by index, so `plan` picks `optHospPlan_0` to `optHospPlan_3`.
  if (e.plan >= 0) clickButton(w, QString("optHospPlan_%1").arg(e.plan).toLatin1().constData());
  if (e.plan > 0) {
    typeInto(w, "txtAccount", e.account);
    // Enter runs the account lookup. Only a looked-up account fills the company label the save
    // checks.
    if (e.confirmAccount) pressEnter(w, "txtAccount");
  }
  if (!e.room.isEmpty()) typeInto(w, "txtRoom_0", e.room);
}

// Opens the entry from the toolbar and runs the script while it is shown.
void withEntry(const std::function<void(QWidget&)>& script) {
  // The script is taken by reference. This holds because `OpenNewBornEntry` shows the form modally
  // and returns only after the script has run and the form is closed.
  ui::Modal::onNext("frmNewBornEntry", [&](QWidget& w) { script(w); });
  OpenNewBornEntry();
}

class NewbornEntry : public NewbornTest {
 protected:
  // The stored request, field by field, as text.
  QMap<QString, QString> stored(const QString& lastName, const QString& firstName) {
    // The request is found by the baby's names. Anything but exactly one row records a failure and
    // returns an empty map, so the field checks that follow also fail.
    const db::Recordset rs = conn().query(
        "SELECT * FROM STATION..tbNewBornRegistration WHERE LastName = ? AND FirstName = ?", {lastName, firstName});
    QMap<QString, QString> row;
    if (rs.RecordCount() != 1) {
      ADD_FAILURE() << "expected one request, found " << rs.RecordCount();
      return row;
    }
    // Every column becomes text keyed by its field name, so a missing field reads as an empty
    // string.
    for (int f = 0; f < rs.FieldCount(); ++f) row[rs.FieldName(f)] = rs.at(0, f).toString();
    return row;
  }

  // Replaces the save procedure by one that records the values it is sent;
  // declared with `count` parameters, so a call with more is refused.
  QStringList* spySave(int count) {
    // The list is static so that the lambda, which captures nothing, can write to it, and the
    // returned pointer stays valid after `spySave` returns. It is cleared here and on each call,
    // so it holds the arguments of the last call only.
    static QStringList sent;
    sent.clear();
    QStringList params;
    for (int i = 0; i < count; ++i) params << QString("@p%1").arg(i);
    // Because the stub is declared with exactly `count` parameters, the request with a room is
    // only accepted with 24 and the one without a room with 23.
    conn().procedures().add("STATION..sp_Save_NewBorn_Baby", params, [](db::Connection&, const db::Params& a) {
      sent.clear();
      for (const db::Value& v : a) sent << v.toString();
      return db::Recordset();
    });
    return &sent;
  }
};

TEST_F(NewbornEntry, ANurseRegistersABabyForADemoMotherAndThePendingRequestIsStored) {
  withEntry([](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "New Born Entry");
    // The form opens with the focus in the mother box, where a nurse starts.
    EXPECT_EQ(w.focusWidget(), child<QWidget>(w, "txtMother"));
    enter(w);
    EXPECT_EQ(text(w, "txtMother"), "DELA CRUZ, ANA SANTOS");
    EXPECT_EQ(text(w, "txtMotherIDnum"), "2612101");
    // The baby's last name is taken from the mother's middle name, not from her last name.
    EXPECT_EQ(text(w, "txtLName"), "SANTOS") << "the mother's middle name";
    EXPECT_EQ(text(w, "txtFather"), "DELA CRUZ, JUAN") << "typed in capitals";
    EXPECT_EQ(text(w, "txtAttnDrID"), "D001");
    EXPECT_EQ(text(w, "txtAttnDr"), "REYES ,JOSE");
    EXPECT_EQ(text(w, "txtAdmDR"), "LIM ,GRACE");
    EXPECT_EQ(text(w, "txtFName"), "BABY GIRL");
    EXPECT_EQ(text(w, "txtAdmissionType_1"), "NEWBORN - INBORN");
    EXPECT_EQ(child<QLabel>(w, "lblAccount")->text(), "SAMPAGUITA FOODS CORPORATION");
    // The access code is queued before Save, because Save opens the revalidation form modally.
    queueRevalidationAs("NURSE");
    clickButton(w, "cmdSave");
    EXPECT_TRUE(w.isHidden()) << "a saved entry unloads";
  });
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{kSaved, "SUCCESSFUL.", ui::Icon::Information}));
  // A saved entry is unloaded, not just hidden: the registry no longer holds the form.
  EXPECT_EQ(ui::Forms::find<frmNewBornEntry>(), nullptr);

  const auto row = stored("SANTOS", "BABY GIRL");
  // The number is made from the server's clock, not the machine's.
  EXPECT_TRUE(row["IDNum"].startsWith("2612")) << "numbered in the server's month: " << row["IDNum"].toStdString();
  EXPECT_EQ(row["Status"], "P");
  EXPECT_EQ(row["AdmissionType"], "NBI");
  EXPECT_EQ(row["MiddleName"], "");
  EXPECT_EQ(row["Gender"], "F");
  EXPECT_EQ(row["Weight"], "3250");
  // The unit is `g` because the weight was typed in the grams box and the pounds box was left
  // empty.
  EXPECT_EQ(row["WeightUnit"], "g");
  // The birth time is the server time read at opening, kept current by `Timer1` while the ward
  // setting is on.
  EXPECT_EQ(row["AdmissionDateTime"], "2026-12-12 09:30:00") << "the server's time of the opening";
  EXPECT_EQ(row["AttendingDr"], "D001");
  EXPECT_EQ(row["AdmittingDr"], "D002");
  EXPECT_EQ(row["ProvisionalDiagnosis"], "TERM NEWBORN");
  EXPECT_EQ(row["NameOfMother"], "DELA CRUZ, ANA SANTOS");
  EXPECT_EQ(row["MotherIDNum"], "2612101");
  EXPECT_EQ(row["NameOfFather"], "DELA CRUZ, JUAN");
  // The name of whoever entered the request comes from the signed-in user, not from the
  // revalidation.
  EXPECT_EQ(row["EnteredBy"], "SANTOS, MARIA CRUZ");
  EXPECT_EQ(row["Length"], "49");
  EXPECT_EQ(row["Height"], "");
  EXPECT_EQ(row["HeadCircumference"], "33");
  EXPECT_EQ(row["ChestCircumference"], "32");
  EXPECT_EQ(row["AbdominalCircumference"], "31");
  // Plan button 1 is stored as `C`.
  EXPECT_EQ(row["HospPlan"], "C");
  EXPECT_EQ(row["AccountNum"], "C0001");
  // Without the room setting the room is stored empty.
  EXPECT_EQ(row["RoomID"], "");
}

TEST_F(NewbornEntry, TheSaveSendsTwentyThreeValuesInOrderWithoutARoom) {
  QStringList* sent = spySave(23);
  withEntry([](QWidget& w) {
    Entry e;
    e.plan = 0;  // Self-Pay: no account needed
    e.lbs = "7.256";
    e.gms.clear();
    enter(w, e);
    typeInto(w, "txtMName", "o'brien");
    queueRevalidationAs("NURSE");
    clickButton(w, "cmdSave");
  });
  // By position: 0 admission type, 1–4 names and sex, 5 weight, 6 birth date and time, 7–8
  // doctors, 9 diagnosis, 10–12 mother, father and enterer, 13 plan (`X` for self-pay), 14 unit,
  // 15 height, 16 length, 17 head, 18 mother's admission, 19 chest, 20 abdomen, 21 status, 22
  // account. The pounds value 7.256 is sent rounded to two places as 7.26. The typed `o'brien`
  // arrives capitalised with its apostrophe kept.
  EXPECT_EQ(*sent, QStringList({"NBI",
                                "SANTOS",
                                "BABY GIRL",
                                "O'BRIEN",
                                "F",
                                "7.26",
                                "12/12/2026 09:30:00 AM",
                                "D001",
                                "D002",
                                "TERM NEWBORN",
                                "DELA CRUZ, ANA SANTOS",
                                "DELA CRUZ, JUAN",
                                "SANTOS, MARIA CRUZ",
                                "X",
                                "lb",
                                "",
                                "49",
                                "33",
                                "2612101",
                                "32",
                                "31",
                                "P",
                                ""}));
}

TEST_F(NewbornEntry, WithTheRoomRequiredARefusedRoomStopsTheSaveAndAValidOneIsTheTwentyFourthValue) {
  // The room setting shows the room frame and makes the save send a 24th value.
  setSetup("TAVOReqRoomNewBornEntry", "1");
  QStringList* sent = spySave(24);
  withEntry([](QWidget& w) {
    EXPECT_TRUE(child<QWidget>(w, "fraRoom")->isVisibleTo(&w));
    Entry e;
    e.room = "XX-999";
    enter(w, e);
    // An unknown room is refused at Save, and both room boxes are emptied for a new entry.
    clickButton(w, "cmdSave");
    EXPECT_EQ(ui::MessageBox::last(),
              (ui::ShownMessage{"Please enter a valid room.", "Notification", ui::Icon::Information}));
    EXPECT_EQ(text(w, "txtRoom_0"), "");
    EXPECT_EQ(text(w, "txtRoom_1"), "");

    typeInto(w, "txtRoom_0", "nb-201");
    // Enter looks the room up, capitalises the code and fills the room's description.
    pressEnter(w, "txtRoom_0");
    EXPECT_EQ(text(w, "txtRoom_0"), "NB-201");
    EXPECT_EQ(text(w, "txtRoom_1"), "NEONATAL ICU");
    queueRevalidationAs("NURSE");
    clickButton(w, "cmdSave");
  });
  // The room is appended after the 23 values of a save without a room.
  ASSERT_EQ(sent->size(), 24);
  EXPECT_EQ(sent->last(), "NB-201");
}

TEST_F(NewbornEntry, TheChecksRunInOrderAndOnlyTheFirstMissingItemIsTold) {
  const QString notice = "Notification";
  const QString noticeDot = "Notification.";
  struct Case {
    const char* what;
    std::function<void(Entry&)> change;
    std::function<void(QWidget&)> clear;
    QString message;
    QString title;
    // A null focus means the check leaves the focus where it was. The plan and sex cases rely on
    // this, since no single box owns them.
    const char* focus;  // nullptr: the focus is not moved
  } cases[] = {
      {"mother", [](Entry& e) { e.pickMother = false; }, nullptr, kIncomplete + "Please enter mother's name.", notice,
       "txtMother"},
      {"mother and sex", [](Entry& e) { e.pickMother = false, e.chooseSex = false; }, nullptr,
       kIncomplete + "Please enter mother's name.", notice, "txtMother"},
      {"admission type", [](Entry& e) { e.pickAdmissionType = false; }, nullptr,
       kIncomplete + "Please select type of admission.", notice, "txtAdmissionType_0"},
      {"plan", [](Entry& e) { e.plan = -1; }, nullptr, kIncomplete + "Please select hospital plan for new born.",
       notice, nullptr},
      {"account typed but not confirmed", [](Entry& e) { e.confirmAccount = false; }, nullptr,
       kIncomplete + "Please select account for new born.", notice, "txtAccount"},
      {"sex", [](Entry& e) { e.chooseSex = false; }, nullptr, kIncomplete + "Please select sex of the new born.",
       notice, nullptr},
      {"last name", nullptr, [](QWidget& w) { clearBox(w, "txtLName"); }, kIncomplete + "Please enter last name.",
       notice, "txtLName"},
      {"first name", nullptr, [](QWidget& w) { clearBox(w, "txtFName"); }, kIncomplete + "Please enter first name.",
       notice, "txtFName"},
      {"obstetrician", nullptr, [](QWidget& w) { clearBox(w, "txtAttnDrID"); },
       kIncomplete + "Please select Obstetrician.", notice, "txtAttnDrID"},
      {"pediatrician", [](Entry& e) { e.pediatrician = "NOSUCHDOCTOR"; }, nullptr,
       kIncomplete + "Please select Pediatrician.", notice, "txtAdmDRID"},
      {"diagnosis", [](Entry& e) { e.remarks = "   "; }, nullptr, kIncomplete + "Please enter Provisional Diagnosis.",
       notice, "txtRemarks"},
      {"weight", [](Entry& e) { e.gms.clear(); }, nullptr, "Please enter WEIGHT of new born in grams or in pounds.",
       noticeDot, "txtLbs"},
      {"head", [](Entry& e) { e.head.clear(); }, nullptr, "Please enter HEAD CIRCUMFERENCE of new born in centimeters.",
       noticeDot, "txtHeadCircumference"},
      {"chest", [](Entry& e) { e.chest.clear(); }, nullptr,
       "Please enter CHEST CIRCUMFERENCE of new born in centimeters.", noticeDot, "txtChestCircum"},
      {"abdomen", [](Entry& e) { e.abdomen.clear(); }, nullptr,
       "Please enter ABDOMEN CIRCUMFERENCE of new born in centimeters.", noticeDot, "txtAbdomenCircum"},
      {"length", [](Entry& e) { e.length.clear(); }, nullptr, "Please enter LENGTH of new born in centimeters.",
       noticeDot, "txtLength"},
  };
  // The count is taken once, and no case may add a row.
  const int before = requestCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages are cleared twice: once before opening, and again after typing, since lookups
    // during `enter` may show their own messages. This way only Save's message is counted.
    ui::MessageBox::clearShown();
    withEntry([&](QWidget& w) {
      Entry e;
      if (c.change) c.change(e);
      enter(w, e);
      if (c.clear) c.clear(w);
      QWidget* focusBefore = w.focusWidget();
      ui::MessageBox::clearShown();
      clickButton(w, "cmdSave");
      ASSERT_EQ(ui::MessageBox::shown().size(), 1);
      EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{c.message, c.title, ui::Icon::Information}));
      // The focus is compared with where it was just before Save, so a check that moves nothing
      // passes only if the focus truly stayed.
      EXPECT_EQ(w.focusWidget(), c.focus ? child<QWidget>(w, c.focus) : focusBefore);
      EXPECT_FALSE(w.isHidden()) << "the entry stays for the nurse to complete";
    });
    // Each case starts from a fresh form, so nothing typed in one case carries into the next.
    ui::Forms::reset();
  }
  EXPECT_EQ(requestCount(), before);
  // The revalidation form never opens for an incomplete entry, so the checks run before the access
  // code is asked.
  EXPECT_TRUE(ui::Modal::shownLog().filter("frmTransaction_UserValidation").isEmpty())
      << "an incomplete entry never asks for the access code";
}

TEST_F(NewbornEntry, StationSetupSwitchesOffTheOptionalMeasuresAndAnEmptyWeightIsStoredAsNone) {
  // The five requirement settings are switched off in the station setup. `AfterSignIn` runs again
  // so the form reads the changed setup when it opens.
  for (const char* field :
       {"TAVOReqNewBornWeight", "TAVOReqHeadCircum", "TAVOReqChestCircum", "TAVOReqAbdCircum", "TAVOReqNewBornLength"})
    conn().execute("UPDATE STATION..tbNurseSetup SET value = '0' WHERE Field = ?", {QString(field)});
  AfterSignIn();
  withEntry([](QWidget& w) {
    // With the measures optional, their labels are drawn in black.
    for (const char* label : {"lblHeadCircum", "lblChestCircum", "lblAbCircum"})
      EXPECT_EQ(child<QLabel>(w, label)->palette().color(QPalette::WindowText), QColor(Qt::black)) << label;
    Entry e;
    e.gms.clear();
    e.length.clear();
    e.head.clear();
    e.chest.clear();
    e.abdomen.clear();
    enter(w, e);
    queueRevalidationAs("NURSE");
    clickButton(w, "cmdSave");
  });
  const auto row = stored("SANTOS", "BABY GIRL");
  // With both weight boxes empty, the weight and its unit are both stored empty.
  EXPECT_EQ(row["Weight"], "");
  EXPECT_EQ(row["WeightUnit"], "");
}

TEST_F(NewbornEntry, AtClientSiteZUVTheFirstWeightBoxTakesKilogramsAndTheLengthGoesIntoTheHeightBox) {
  // The client name is changed in the hospital info, and `AfterSignIn` re-reads it, so the form
  // opens with this site's labels and boxes.
  conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = 'ZUV'");
  AfterSignIn();
  QStringList* sent = spySave(23);
  withEntry([](QWidget& w) {
    EXPECT_EQ(child<QLabel>(w, "lblPounds")->text(), "Kg.");
    EXPECT_EQ(child<QLabel>(w, "lblHt")->text(), "Length");
    EXPECT_TRUE(child<QWidget>(w, "txtHeight")->isVisibleTo(&w));
    EXPECT_FALSE(child<QWidget>(w, "txtLength")->isVisibleTo(&w));

    Entry e;
    e.lbs = "3.2";
    e.gms.clear();
    e.length.clear();
    enter(w, e);
    clickButton(w, "cmdSave");
    // The length is missing and the length box is hidden, so the focus goes to the height box that
    // carries it.
    EXPECT_EQ(ui::MessageBox::last().text, "Please enter LENGTH of new born in centimeters.");
    EXPECT_EQ(w.focusWidget(), child<QWidget>(w, "txtHeight"));

    clearBox(w, "txtLbs");
    QWidget* focusBefore = w.focusWidget();
    clickButton(w, "cmdSave");
    // At this site the weight message names kilograms, and unlike the default site it leaves the
    // focus where it was.
    EXPECT_EQ(ui::MessageBox::last().text, "Please enter WEIGHT of new born in kilograms or in grams.");
    EXPECT_EQ(w.focusWidget(), focusBefore) << "the focus stays at this site";

    typeInto(w, "txtLbs", "3.2");
    typeInto(w, "txtHeight", "50");
    queueRevalidationAs("NURSE");
    clickButton(w, "cmdSave");
  });
  ASSERT_EQ(sent->size(), 23);
  // Position 5 is the weight and 14 its unit. The first box's value is sent as kilograms.
  EXPECT_EQ(sent->at(5), "3.2");
  EXPECT_EQ(sent->at(14), "kg");
  EXPECT_EQ(sent->at(15), "50") << "height carries the length";
  // Position 15 is the height, which here carries the length, and 16, the length, is sent empty.
  EXPECT_EQ(sent->at(16), "");
}

TEST_F(NewbornEntry, ASecondRequestForTheSameBabyMotherAndBirthDateIsRefused) {
  // The time is set after `enter`, so each request differs only in its hour.
  const auto save = [](const QString& hour) {
    withEntry([&](QWidget& w) {
      enter(w);
      child<QTimeEdit>(w, "dtpAdmTime")->setTime(QTime::fromString(hour, "hh:mm"));
      queueRevalidationAs("NURSE");
      clickButton(w, "cmdSave");
    });
  };
  // The server-clock setting is switched off first. Otherwise `Timer1` would overwrite the chosen
  // hour on its next tick.
  conn().execute("UPDATE STATION..tbNursing_Settings SET isBdayServerDateTime = 0");
  save("01:15");
  const int stored = requestCount();
  ui::MessageBox::clearShown();
  // Only the date is compared, so 23:40 on the same day still matches the request saved at 01:15.
  save("23:40");  // any time of the same day
  EXPECT_EQ(
      ui::MessageBox::last(),
      (ui::ShownMessage{"A previous admission request was already sent for SANTOS, BABY GIRL. Please double check "
                        "record of patient.",
                        "WARNING.", ui::Icon::Critical}));
  // The refused request adds no row.
  EXPECT_EQ(requestCount(), stored);

  // A revoked request still blocks one with the same names.
  conn().execute(
      "UPDATE STATION..tbNewBornRegistration SET Status = 'R' WHERE FirstName = 'BABY GIRL' "
      "AND LastName = 'SANTOS'");
  ui::MessageBox::clearShown();
  save("10:00");
  EXPECT_EQ(ui::MessageBox::last().title, "WARNING.");
  EXPECT_EQ(requestCount(), stored);
}

TEST_F(NewbornEntry, CancellingTheRevalidationLeavesTheEntryOpenAndUnchanged) {
  const int before = requestCount();
  withEntry([](QWidget& w) {
    enter(w);
    ui::MessageBox::clearShown();
    // The revalidation form is queued to be cancelled.
    queueRevalidationCancel();
    clickButton(w, "cmdSave");
    // No message is shown after a cancel, and the form keeps everything typed.
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    EXPECT_FALSE(w.isHidden());
    EXPECT_EQ(text(w, "txtMother"), "DELA CRUZ, ANA SANTOS");
  });
  EXPECT_EQ(requestCount(), before);
}

TEST_F(NewbornEntry, AFailingDuplicateTestOrSaveStoresNothingAndSaysSo) {
  // The failure is armed inside the revalidation script, after its Enter, so the revalidation's
  // own statements are not counted. Statement 1 is then the duplicate test and statement 2 the
  // save.
  for (int failing : {1, 2}) {  // 1: the duplicate test, 2: the save itself
    SCOPED_TRACE(failing);
    const int before = requestCount();
    ui::MessageBox::clearShown();
    withEntry([&](QWidget& w) {
      enter(w);
      ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& v) {
        typeInto(v, "txtUserID", "NURSE");
        typeInto(v, "txtAccessCode", "nurse123");
        pressEnter(v, "txtAccessCode");
        // Arming happens here and not before Save, so a failure can never fall on the access-code
        // check itself.
        conn().failStatement(failing);
      });
      clickButton(w, "cmdSave");
      EXPECT_FALSE(w.isHidden());
    });
    ASSERT_FALSE(ui::MessageBox::shown().isEmpty());
    EXPECT_TRUE(ui::MessageBox::last().text.startsWith("Injected failure"))
        << ui::MessageBox::last().text.toStdString();
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department."));
    // No success message appears among the shown messages, so a failed save never reports success.
    for (const ui::ShownMessage& m : ui::MessageBox::shown()) EXPECT_NE(m.title, "SUCCESSFUL.");
    EXPECT_EQ(requestCount(), before);
    // The form is reset so the second case opens a fresh entry.
    ui::Forms::reset();
  }
}

TEST_F(NewbornEntry, ConvertMovesTheWeightBetweenPoundsAndGrams) {
  struct Case {
    const char* lbs;
    const char* gms;
    const char* lbsAfter;
    const char* gmsAfter;
  } cases[] = {
      {"7.5", "", "", "3401.94"}, {"", "3000", "6.61", ""}, {"7.5", "1234", "", "3401.94"}, {"7..5", "", "7..5", ""}};
  withEntry([&](QWidget& w) {
    // Converting with both boxes empty asks for the weight, with the same message and title as the
    // save check.
    clickButton(w, "cmdconvert");
    EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{"Please enter WEIGHT of new born in grams or in pounds.",
                                                        "Notification.", ui::Icon::Information}));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.lbs) + "/" + c.gms);
      ui::MessageBox::clearShown();
      child<QLineEdit>(w, "txtLbs")->clear();
      child<QLineEdit>(w, "txtGms")->clear();
      typeInto(w, "txtLbs", c.lbs);
      typeInto(w, "txtGms", c.gms);
      clickButton(w, "cmdconvert");
      EXPECT_EQ(text(w, "txtLbs"), c.lbsAfter);
      EXPECT_EQ(text(w, "txtGms"), c.gmsAfter);
    }
    // The last message comes from the `7..5` case: parsing fails and the form's general failure
    // message is shown.
    EXPECT_TRUE(ui::MessageBox::last().text.endsWith("Please notify your IT department.")) << "not a number";
    child<QLineEdit>(w, "txtLbs")->clear();
    typeInto(w, "txtLbs", "7a,5");
    // The key filter drops the letter and the comma.
    EXPECT_EQ(text(w, "txtLbs"), "75") << "only digits, dots and slashes are typed";
  });
}

// A pasted text passes the boxes' key filter: whatever no baby can weigh is
// refused before the user is asked again, the entry kept as typed.
TEST_F(NewbornEntry, AWeightNoBabyCanHaveIsRefusedInEitherUnitAndNothingIsStored) {
  // `setText` bypasses the key filter, so these values reach the save check.
  const int before = requestCount();
  for (const char* box : {"txtLbs", "txtGms"}) {
    // Each value is refused with the same message before the access code is asked. The values are
    // negative, zero, infinite, not a number, beyond a double's range, too small, or malformed.
    for (const char* weight : {"-100", "0", "inf", "nan", "1e400", "0.001", "7..5"}) {
      SCOPED_TRACE(std::string(box) + " " + weight);
      ui::MessageBox::clearShown();
      withEntry([&](QWidget& w) {
        Entry e;
        e.gms.clear();
        enter(w, e);
        child<QLineEdit>(w, box)->setText(QString::fromLatin1(weight));
        clickButton(w, "cmdSave");
        EXPECT_EQ(ui::MessageBox::last(),
                  (ui::ShownMessage{"Please enter a valid birth weight.", "Notification.", ui::Icon::Information}));
        EXPECT_FALSE(w.isHidden());
        EXPECT_EQ(text(w, box), QString::fromLatin1(weight));
        EXPECT_EQ(text(w, "txtMother"), "DELA CRUZ, ANA SANTOS");
        // The focus moves to the refused box, and its text is left exactly as pasted.
        EXPECT_EQ(w.focusWidget(), child<QWidget>(w, box));
      });
      // No row is added for any refused weight in either box.
      EXPECT_EQ(requestCount(), before);
      ui::Forms::reset();
    }
  }
  // The pounds box is the one sent: a fair weight there saves whatever the
  // grams box holds, as before.
  withEntry([](QWidget& w) {
    // With a fair value in the pounds box, the 0 in the grams box is not checked, and 7.5 is
    // stored.
    Entry e;
    e.lbs = "7.5";
    e.gms = "0";
    enter(w, e);
    queueRevalidationAs("NURSE");
    clickButton(w, "cmdSave");
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(ui::MessageBox::last().title, "SUCCESSFUL.");
  EXPECT_EQ(stored("SANTOS", "BABY GIRL")["Weight"], "7.5");
}

TEST_F(NewbornEntry, ChoosingTheSexNamesTheBabyAndChoosingAPlanEmptiesTheAccount) {
  withEntry([](QWidget& w) {
    typeInto(w, "txtFName", "rosa");
    // Choosing a sex overwrites a first name already typed.
    clickButton(w, "optFemale");
    EXPECT_EQ(text(w, "txtFName"), "BABY GIRL");
    clickButton(w, "optMale");
    EXPECT_EQ(text(w, "txtFName"), "BABY BOY");

    auto* account = child<QLineEdit>(w, "txtAccount");
    EXPECT_FALSE(account->isEnabled()) << "disabled until a plan is chosen";
    // The fourth plan button exists but is hidden on this form.
    EXPECT_FALSE(child<QRadioButton>(w, "optHospPlan_3")->isVisibleTo(&w));
    clickButton(w, "optHospPlan_2");
    EXPECT_TRUE(account->isEnabled());
    typeInto(w, "txtAccount", "i0001");
    pressEnter(w, "txtAccount");
    // Enter looks the account up, capitalises it and fills the company label.
    EXPECT_EQ(account->text(), "I0001");
    EXPECT_EQ(child<QLabel>(w, "lblAccount")->text(), "LIWANAG HEALTH PLAN");
    clickButton(w, "optHospPlan_1");
    // Choosing another plan empties both the account and its company label, but keeps the box
    // enabled for the new plan's account.
    EXPECT_EQ(account->text(), "");
    EXPECT_EQ(child<QLabel>(w, "lblAccount")->text(), "");
    EXPECT_TRUE(account->isEnabled());
    clickButton(w, "optHospPlan_0");
    // Self-pay disables the account box again.
    EXPECT_FALSE(account->isEnabled());
  });
}

TEST_F(NewbornEntry, TheAccountLookupRefusesUnknownAndEmployeesMedicineAccounts) {
  withEntry([](QWidget& w) {
    clickButton(w, "optHospPlan_1");
    typeInto(w, "txtAccount", "ZZZ9");
    pressEnter(w, "txtAccount");
    // An unknown account is refused and the box emptied, so a refused number can't be saved by
    // pressing Save next.
    EXPECT_EQ(ui::MessageBox::last(),
              (ui::ShownMessage{"Account number of mother does not exist.", "Notification.", ui::Icon::Information}));
    EXPECT_EQ(text(w, "txtAccount"), "");

    typeInto(w, "txtAccount", "E0001");
    pressEnter(w, "txtAccount");
    // An account under employees' medicine is refused the same way, with a title lacking the dot.
    EXPECT_EQ(ui::MessageBox::last(),
              (ui::ShownMessage{"Records indicate that this account is under EMPLOYEE'S MEDICINE.", "Notification",
                                ui::Icon::Information}));
    EXPECT_EQ(text(w, "txtAccount"), "");
    EXPECT_EQ(child<QLabel>(w, "lblAccount")->text(), "");

    // Changing a confirmed account drops its company until it is confirmed again.
    typeInto(w, "txtAccount", "C0001");
    pressEnter(w, "txtAccount");
    EXPECT_EQ(child<QLabel>(w, "lblAccount")->text(), "SAMPAGUITA FOODS CORPORATION");
    typeInto(w, "txtAccount", "2");
    // Any edit to a confirmed account empties the label, so the account must be looked up again
    // before Save accepts it.
    EXPECT_EQ(child<QLabel>(w, "lblAccount")->text(), "");
  });
}

TEST_F(NewbornEntry, DoctorsArePickedByCodeOrFromTheListAndAChangedCodeDropsTheName) {
  withEntry([](QWidget& w) {
    typeInto(w, "txtAttnDrID", "D004");
    pressEnter(w, "txtAttnDrID");
    EXPECT_EQ(text(w, "txtAttnDr"), "TAN ,ROSA");
    typeInto(w, "txtAttnDrID", "1");
    // Any change to the code drops the name found for the old code.
    EXPECT_EQ(text(w, "txtAttnDr"), "") << "a changed code needs a new search";

    ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) {
      auto* grid = child<ui::FlexGrid>(picker, "grdList");
      // A name typed into the code box opens the list of matching doctors: the header and two
      // rows.
      ASSERT_EQ(grid->Rows(), 3) << "both doctors named REYES";
      EXPECT_EQ(grid->TextMatrix(1, 1), "D005");
      EXPECT_EQ(grid->TextMatrix(2, 1), "D001");
      // A double-click on row 2 picks that doctor, whose code and name then fill both boxes.
      doubleClickRow(grid, 2);
    });
    clearBox(w, "txtAdmDRID");
    typeInto(w, "txtAdmDRID", "reyes");
    pressEnter(w, "txtAdmDRID");
    EXPECT_EQ(text(w, "txtAdmDRID"), "D001");
    EXPECT_EQ(text(w, "txtAdmDR"), "REYES ,JOSE");

    // Cancelling the list leaves the typed text in the code box and no name.
    ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) { clickButton(picker, "cmdCancel"); });
    clearBox(w, "txtAdmDRID");
    typeInto(w, "txtAdmDRID", "REY");
    pressEnter(w, "txtAdmDRID");
    EXPECT_EQ(text(w, "txtAdmDRID"), "REY") << "nothing picked: both boxes stay";
    EXPECT_EQ(text(w, "txtAdmDR"), "");
  });
}

TEST_F(NewbornEntry, TheMotherButtonBringsHerPlanAccountAndObstetrician) {
  struct Case {
    const char* key;
    int plan;
    const char* account;
    bool accountEnabled;
    const char* doctor;
    const char* doctorName;
  } cases[] = {
      {"GARCIA", 1, "C0001", true, "D004", "TAN, ROSA"},
      {"VILLA", 2, "I0001", true, "D001", "REYES, JOSE"},
      {"DELA", 0, "", false, "D001", "REYES, JOSE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    withEntry([&](QWidget& w) {
      typeInto(w, "txtMother", c.key);
      queueMotherPick(1);
      // The mother button runs the same search as Enter in the mother box.
      clickButton(w, "cmdMother");
      EXPECT_TRUE(child<QRadioButton>(w, QString("optHospPlan_%1").arg(c.plan).toLatin1().constData())->isChecked());
      EXPECT_EQ(text(w, "txtAccount"), c.account) << "the mother's account is kept for the nurse to confirm";
      EXPECT_EQ(child<QLineEdit>(w, "txtAccount")->isEnabled(), c.accountEnabled);
      EXPECT_EQ(child<QLabel>(w, "lblAccount")->text(), "");
      EXPECT_EQ(text(w, "txtAttnDrID"), c.doctor);
      EXPECT_EQ(text(w, "txtAttnDr"), c.doctorName);
    });
    ui::Forms::reset();
  }
  // Picking a mother leaves the global current patient empty.
  EXPECT_EQ(gHospNum, "");
  EXPECT_EQ(gIdNum, "");
}

TEST_F(NewbornEntry, ClosingTheMotherSearchWithoutAPickEmptiesTheMotherBox) {
  withEntry([](QWidget& w) {
    typeInto(w, "txtMother", "GARCIA");
    // An empty script closes the search without a pick, and the mother box is emptied.
    ui::Modal::onNext("frmSearchCurrentPatients", [](QWidget&) {});
    pressEnter(w, "txtMother");
    EXPECT_EQ(text(w, "txtMother"), "");
  });
}

TEST_F(NewbornEntry, TheAdmissionTypeIsCheckedWhenTheNurseLeavesItsBox) {
  withEntry([](QWidget& w) {
    // Focus changes only deliver focus events to an active window, and the admission-type check
    // runs on focus-out, so the window is activated first.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* code = child<QLineEdit>(w, "txtAdmissionType_0");
    auto* father = child<QLineEdit>(w, "txtFather");
    code->setFocus();
    typeInto(w, "txtAdmissionType_0", "nbo");
    father->setFocus(Qt::TabFocusReason);
    // Leaving the box capitalises the code and fills its description.
    EXPECT_EQ(code->text(), "NBO");
    EXPECT_EQ(text(w, "txtAdmissionType_1"), "NEWBORN - OUTBORN");

    code->setFocus();
    code->clear();
    father->setFocus(Qt::TabFocusReason);
    // An emptied box also clears the description, and it lets the focus move on.
    EXPECT_EQ(text(w, "txtAdmissionType_1"), "") << "an empty box lets the focus go";
    EXPECT_EQ(w.focusWidget(), father);

    code->setFocus();
    typeInto(w, "txtAdmissionType_0", "ZZ");
    father->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ui::MessageBox::last().text, "Invalid code.");
    // A refused code shows a message and takes the focus back.
    EXPECT_EQ(w.focusWidget(), code) << "a refused code keeps the focus";
  });
}

TEST_F(NewbornEntry, TheBirthFollowsTheServerClockWhileTheWardSettingIsOn) {
  withEntry([this](QWidget& w) {
    auto* timer = w.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    // With the ward setting on, `Timer1` runs from opening, and the date and time start at the
    // server's time.
    EXPECT_TRUE(timer->isActive());
    auto* date = child<QDateEdit>(w, "dtpAdmDate");
    auto* time = child<QTimeEdit>(w, "dtpAdmTime");
    EXPECT_EQ(date->date(), QDate(2026, 12, 12));
    EXPECT_EQ(time->time(), QTime(9, 30, 0));
    time->setTime(QTime(3, 0));
    // Worked example: the clock advances 90 seconds, and the next tick writes 9:30:00 + 90 s =
    // 9:31:30 over the hand-set 03:00.
    conn().clock().advance(90);
    dynamic_cast<frmNewBornEntry&>(w).Timer1_Timer();  // the next tick
    EXPECT_EQ(time->time(), QTime(9, 31, 30)) << "a time picked by hand is overwritten";
  });
  conn().execute("UPDATE STATION..tbNursing_Settings SET isBdayServerDateTime = 0");
  // With the setting off, the timer is not started, so a time picked by hand stays.
  withEntry([](QWidget& w) { EXPECT_FALSE(w.findChild<QTimer*>("Timer1")->isActive()); });
}

TEST_F(NewbornEntry, EscapeClosesAtOnceAndCloseAsksFirst) {
  withEntry([](QWidget& w) {
    // The next answer is queued before the click, because the confirmation is modal.
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    clickButton(w, "cmdClose");
    EXPECT_EQ(ui::MessageBox::last(),
              (ui::ShownMessage{"Are you sure you want to close New Bornt Entry?\r\n\r\nUnsaved data will be lost.",
                                "Confirmation", ui::Icon::Question, ui::Buttons::YesNo}));
    EXPECT_FALSE(w.isHidden());
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    clickButton(w, "cmdClose");
    EXPECT_TRUE(w.isHidden());
  });
  ui::MessageBox::clearShown();
  withEntry([](QWidget& w) {
    // Escape closes the form directly, with no question, so the message list stays empty after the
    // earlier clear.
    QTest::keyClick(child<QWidget>(w, "txtFather"), Qt::Key_Escape);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(NewbornEntry, AddNewBornStartsFromTheCurrentPatientAsTheMother) {
  // The current patient's globals are set as they would be after choosing her in the patient list.
  gPatientName = "GARCIA, LIZA MORALES";
  gIdNum = "2612102";
  gHospNum = "26-0102";
  ui::Modal::onNext("frmNewBornEntry", [](QWidget& w) {
    EXPECT_EQ(text(w, "txtMother"), "GARCIA, LIZA MORALES");
    EXPECT_EQ(text(w, "txtMotherIDnum"), "2612102");
    EXPECT_EQ(text(w, "txtLName"), "MORALES") << "her middle name, not her last name";
  });
  // `AddNewBorn` opens the same form prefilled with the current patient as the mother.
  AddNewBorn();
}

// ---- keyboard and screen -------------------------------------------------

TEST_F(NewbornEntry, TheWholeEntryFitsTheWardsScreenWithOrWithoutTheRoomAndAtEverySite) {
  // The cases cover the form with and without the room frame, and two client sites whose size
  // boxes differ.
  struct Case {
    const char* what;
    bool room;
    const char* client;
  } cases[] = {
      {"station defaults", false, "ZEDEZU"}, {"room required", true, "ZEDEZU"}, {"ZUV with room", true, "ZUV"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The room setting and the client name are written before `AfterSignIn`, which re-reads them
    // for the next opening.
    setSetup("TAVOReqRoomNewBornEntry", c.room ? "1" : "0");
    conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET ClientName = ?", {QString(c.client)});
    AfterSignIn();
    withEntry([](QWidget& w) {
      // Pending layout events are processed before measuring, so the sizes are the final ones.
      QApplication::processEvents();
      EXPECT_LE(w.height(), 700);
      EXPECT_LE(w.width(), 1350);
      // Every control shown lies whole inside the window: the last ones too.
      for (QWidget* control : w.findChildren<QWidget*>()) {
        // Hidden controls and top-level windows such as popups are skipped. Only controls drawn
        // inside the form are checked.
        if (!control->isVisible() || control->isWindow()) continue;
        // The control's rectangle is mapped into the form's coordinates, so nested frames are
        // measured from the form's corner.
        const QRect inWindow(control->mapTo(&w, QPoint()), control->size());
        EXPECT_TRUE(w.rect().contains(inWindow)) << control->objectName().toStdString() << " lies outside the window";
      }
      // These controls lie furthest from the form's corner, so a form cut short would hide them
      // first.
      for (const char* last : {"cmdSave", "cmdClose", "optHospPlan_2", "txtAccount", "txtAdmissionType_0"})
        EXPECT_TRUE(child<QWidget>(w, last)->isVisible()) << last;
    });
    ui::Forms::reset();
  }
}

TEST_F(NewbornEntry, TabVisitsTheBoxesInReadingOrderAndLeavesTheWeightBoxes) {
  withEntry([](QWidget& w) {
    makeActive(w);
    // Each radio group takes one stop, the checked or the first button, so only `optMale` and
    // `optHospPlan_0` appear. The account box is disabled until a plan is chosen, and the room
    // boxes are hidden at the station defaults, so neither appears.
    EXPECT_EQ(tabRound(w), QStringList({"txtMother",
                                        "cmdMother",
                                        "txtFather",
                                        "txtAttnDrID",
                                        "txtLName",
                                        "txtFName",
                                        "txtMName",
                                        "optMale",
                                        "dtpAdmDate",
                                        "dtpAdmTime",
                                        "txtLbs",
                                        "txtGms",
                                        "cmdconvert",
                                        "txtLength",
                                        "txtHeadCircumference",
                                        "txtChestCircum",
                                        "txtAbdomenCircum",
                                        "txtAdmDRID",
                                        "txtRemarks",
                                        "txtAdmissionType_0",
                                        "cmdSearchAdmissionType",
                                        "optHospPlan_0",
                                        "cmdSave",
                                        "cmdClose"}));

    tabTo(w, "txtLbs");
    typeKeys(w, "177");
    press(w, Qt::Key_Tab);
    // Tab moves on from a typed weight box rather than being taken as input or triggering a
    // conversion.
    EXPECT_EQ(focusName(w), "txtGms") << "Tab leaves the pounds box";
    typeKeys(w, "56");
    press(w, Qt::Key_Tab);
    EXPECT_EQ(focusName(w), "cmdconvert");
    press(w, Qt::Key_Backtab);
    EXPECT_EQ(focusName(w), "txtGms");
    EXPECT_EQ(text(w, "txtLbs"), "177");
    // Moving back with Backtab changes neither weight box.
    EXPECT_EQ(text(w, "txtGms"), "56");
  });
}

TEST_F(NewbornEntry, EnterInAPlainBoxSavesWhileEnterInASearchingBoxStaysThere) {
  withEntry([](QWidget& w) {
    makeActive(w);
    tabTo(w, "txtFather");
    typeKeys(w, "dela cruz");
    // Enter in a box without a lookup runs Save, which here stops at the missing mother and moves
    // the focus there.
    press(w, Qt::Key_Return);
    EXPECT_EQ(ui::MessageBox::last().text, kIncomplete + "Please enter mother's name.") << "Enter is Save";
    EXPECT_EQ(focusName(w), "txtMother");

    // A doctor not picked, an account not found: the search answers, and
    // Save is not run.
    ui::MessageBox::clearShown();
    // Escape closes the doctor list without a pick. Enter was used for the search, so Save never
    // runs and no message appears.
    ui::Modal::onNext("frmCodeSearch", [](QWidget& picker) { QTest::keyClick(&picker, Qt::Key_Escape); });
    tabTo(w, "txtAdmDRID");
    typeKeys(w, "REY");
    press(w, Qt::Key_Return);
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
    EXPECT_EQ(focusName(w), "txtAdmDRID");
    EXPECT_EQ(text(w, "txtAdmDRID"), "REY");

    clickButton(w, "optHospPlan_1");
    tabTo(w, "txtAccount");
    typeKeys(w, "ZZZ9");
    // Enter in the account box runs the account lookup, and only its message appears.
    press(w, Qt::Key_Return);
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_EQ(ui::MessageBox::last().text, "Account number of mother does not exist.");
    EXPECT_FALSE(w.isHidden());
  });
}

// Esc or Enter on the real "incomplete" box answers the box only: the entry
// (where Esc means "close at once") stays open with everything typed.
TEST_F(NewbornEntry, EscOrEnterOnTheRealIncompleteBoxKeepsTheEntryAndEverythingTyped) {
  for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
    SCOPED_TRACE(key);
    // Real message boxes are shown here, and `pressOnNext` answers the next box with the given
    // key.
    RealMessageBoxes boxes;
    withEntry([&](QWidget& w) {
      // `QPointer` becomes null if the form is deleted while its message box is up, which
      // `ASSERT_TRUE` checks first.
      QPointer<QWidget> entry(&w);
      makeActive(w);
      tabTo(w, "txtFather");
      typeKeys(w, "dela cruz, juan");
      tabTo(w, "txtLName");
      typeKeys(w, "santos");
      tabTo(w, "txtLbs");
      typeKeys(w, "7.5");
      boxes.pressOnNext(key);
      press(w, Qt::Key_Return);
      ASSERT_TRUE(entry) << "the entry went away under its own message box";
      EXPECT_TRUE(w.isVisible());
      // Only the incomplete-entry box appeared, and the key answered it.
      EXPECT_EQ(boxes.answered(), QStringList{kIncomplete + "Please enter mother's name."});
      EXPECT_EQ(text(w, "txtFather"), "DELA CRUZ, JUAN");
      EXPECT_EQ(text(w, "txtLName"), "SANTOS");
      EXPECT_EQ(text(w, "txtLbs"), "7.5");
      EXPECT_EQ(focusName(w), "txtMother") << "the nurse goes on where the entry is incomplete";
      typeKeys(w, "X");
      // A key typed after the box closes lands in the mother box, which shows the focus is really
      // there.
      EXPECT_EQ(text(w, "txtMother"), "X");
    });
    ui::Forms::reset();
  }
}

TEST_F(NewbornEntry, NamesAreTypedInCapitalsInEveryAlphabet) {
  // The expected results keep each name's length: ß stays one letter while the other letters,
  // accented, Cyrillic or not, are capitalised. Digits, spaces, apostrophes and hyphens pass
  // unchanged.
  const struct {
    const char* typed;
    const char* shown;
  } names[] = {{"peña", "PEÑA"},          {"josé maría", "JOSÉ MARÍA"}, {"ñañez-müller", "ÑAÑEZ-MÜLLER"},
               {"çelik ø", "ÇELIK Ø"},    {"straße", "STRAßE"},         {"дмитрий", "ДМИТРИЙ"},
               {"o'brien 2", "O'BRIEN 2"}};
  withEntry([&](QWidget& w) {
    makeActive(w);
    for (const char* box : {"txtLName", "txtFName", "txtMName", "txtFather", "txtRemarks"}) {
      for (const auto& name : names) {
        SCOPED_TRACE(std::string(box) + " " + name.typed);
        // Each name is typed into an emptied box, so the result shows only the capitals of that
        // name.
        clearBox(w, box);
        child<QWidget>(w, box)->setFocus();
        typeKeys(w, QString::fromUtf8(name.typed));
        EXPECT_EQ(text(w, box), QString::fromUtf8(name.shown));
      }
    }
  });
}

// A newborn registered without the mouse: every pick, plan and weight by keys.
TEST_F(NewbornEntry, ANurseRegistersABabyByKeysAlone) {
  withEntry([](QWidget& w) {
    makeActive(w);
    EXPECT_EQ(focusName(w), "txtMother");
    typeKeys(w, "dela");
    ui::Modal::onNext("frmSearchCurrentPatients", [](QWidget& search) {
      // Down moves from the search's key box into the result list, and Enter there picks the first
      // patient.
      QTest::keyClick(search.focusWidget(), Qt::Key_Down);  // from the search box into the list
      EXPECT_EQ(search.focusWidget()->objectName(), "MSHFlexList");
      QTest::keyClick(search.focusWidget(), Qt::Key_Return);
    });
    press(w, Qt::Key_Return);
    EXPECT_EQ(text(w, "txtMother"), "DELA CRUZ, ANA SANTOS");
    tabTo(w, "txtFather");
    typeKeys(w, "dela cruz, juan");
    press(w, Qt::Key_Tab);
    typeKeys(w, "d001");
    // Enter in a code box that finds its doctor moves the focus to the next box.
    press(w, Qt::Key_Return);  // the obstetrician, found by code; the focus moves on
    EXPECT_EQ(text(w, "txtAttnDr"), "REYES ,JOSE");
    EXPECT_EQ(focusName(w), "txtLName");
    tabTo(w, "optMale");
    // Arrow keys move within the radio group, and Space checks the button under focus.
    press(w, Qt::Key_Right);  // the other option of the frame ...
    press(w, Qt::Key_Space);  // ... chosen
    EXPECT_TRUE(child<QRadioButton>(w, "optFemale")->isChecked());
    EXPECT_EQ(text(w, "txtFName"), "BABY GIRL");
    tabTo(w, "txtLbs");
    typeKeys(w, "7.5");
    tabTo(w, "cmdconvert");
    // Enter on the convert button converts 7.5 lb to 3401.94 g and empties the pounds box.
    press(w, Qt::Key_Return);
    EXPECT_EQ(text(w, "txtGms"), "3401.94");
    for (const char* size : {"txtLength", "txtHeadCircumference", "txtChestCircum", "txtAbdomenCircum"}) {
      tabTo(w, size);
      typeKeys(w, "33");
    }
    // Tab from the abdomen box reaches the pediatrician code.
    press(w, Qt::Key_Tab);
    typeKeys(w, "d002");
    press(w, Qt::Key_Return);  // the pediatrician
    EXPECT_EQ(text(w, "txtAdmDR"), "LIM ,GRACE");
    EXPECT_EQ(focusName(w), "txtRemarks");
    typeKeys(w, "term newborn");
    press(w, Qt::Key_Tab);
    typeKeys(w, "nbi");
    press(w, Qt::Key_Tab);  // leaving the box checks the code
    EXPECT_EQ(text(w, "txtAdmissionType_1"), "NEWBORN - INBORN");
    tabTo(w, "optHospPlan_0");
    // Right then Space moves from self-pay to the company plan, which enables the account box that
    // Tab reaches next.
    press(w, Qt::Key_Right);
    press(w, Qt::Key_Space);  // Company
    press(w, Qt::Key_Tab);
    EXPECT_EQ(focusName(w), "txtAccount");
    typeKeys(w, "c0001");
    press(w, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(w, "lblAccount")->text(), "SAMPAGUITA FOODS CORPORATION");
    // A confirmed account moves the focus to Save, so the last Enter saves.
    EXPECT_EQ(focusName(w), "cmdSave");
    queueRevalidationAs("NURSE");
    press(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{kSaved, "SUCCESSFUL.", ui::Icon::Information}));
  const auto row = stored("SANTOS", "BABY GIRL");
  EXPECT_EQ(row["Weight"], "3401.94");
  // The weight is stored in grams because the convert emptied the pounds box.
  EXPECT_EQ(row["WeightUnit"], "g");
  EXPECT_EQ(row["NameOfFather"], "DELA CRUZ, JUAN");
  EXPECT_EQ(row["AccountNum"], "C0001");
}

}  // namespace
