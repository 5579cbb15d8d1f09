// The maintained-room windows from the main menu: the kept room shown, the
// change taken only once a room is accepted, the revocation asked first.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "components/clsPatientSearch.h"
#include "discharge/frmCancelMaintainedRoom.h"
#include "discharge/frmMaintainedRoom.h"
#include "support/HospitalTest.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

constexpr const char* kKeeper = "2612011";  // keeps NB-201 on the other station

class MaintainedRoom : public HospitalTest {
 protected:
  // Points the search at the shared connection and validates the keeper's admission before each
  // test, failing setup outright if that admission cannot be found.
  void SetUp() override {
    HospitalTest::SetUp();
    gStationID = QStringLiteral("TAV");
    gPatientSearch = std::make_unique<clsPatientSearch>();
    gPatientSearch->InitConnection(&conn(), gMTSServerName);
    ASSERT_TRUE(gPatientSearch->ValidateAdmission(kKeeper));
    gPatientName = QStringLiteral("AQUINO, BABY BOY REYES");
  }
  // Undoes SetUp in reverse: the search that was handed conn() is released before the base fixture
  // tears down.
  void TearDown() override {
    gPatientSearch.reset();
    HospitalTest::TearDown();
  }
  // Joins the kept room, status, closer and user with '|', with IFNULL turning a missing closer or
  // user into an empty field, so "NB-201|A||NURSE" reads as room NB-201, status A, no closer, kept
  // by NURSE.
  QString kept() {
    const db::Recordset rs = conn().query(
        "SELECT OldRoomID || '|' || RecordStatus || '|' || IFNULL(ClosedBy, '') || '|' || "
        "IFNULL(UserID, '') FROM STATION..tbNurseMaintainedRoom WHERE IDNum = ?",
        {kKeeper});
    // Returns an empty string when the admission has no row; otherwise returns only the first row.
    return rs.empty() ? QString() : rs.first()[0].toString();
  }
  // Registers the script to run when the modal named `name` next opens, then shows the form;
  // showModal returns only after the script has run, so the by-reference captures stay valid.
  template <class W>
  static void open(const char* name, const std::function<void(W&)>& script) {
    W& w = ui::Forms::get<W>();
    ui::Modal::onNext(QLatin1String(name), [&](QWidget&) { script(w); });
    w.showModal();
  }
};

TEST_F(MaintainedRoom, ChangeTakesOnlyARoomAcceptedHere) {
  open<frmMaintainedRoom>("frmMaintainedRoom", [&](frmMaintainedRoom& w) {
    EXPECT_EQ(w.lblIdNum->text(), kKeeper);
    EXPECT_EQ(w.lblPatient->text(), "AQUINO, BABY BOY REYES");
    EXPECT_EQ(w.txtRoom->text(), "NB-201");
    // The accept button starts disabled even though the box already shows the kept room.
    EXPECT_FALSE(w.cmdOption[0]->isEnabled()) << "no room chosen yet";
    w.txtRoom->clear();
    QTest::keyClicks(w.txtRoom, "NO-SUCH-ROOM");
    QTest::keyClick(w.txtRoom, Qt::Key_Return);
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());
    w.txtRoom->clear();
    QTest::keyClicks(w.txtRoom, "nicu-1");
    QTest::keyClick(w.txtRoom, Qt::Key_Return);
    // A room typed in lower case is accepted and upper-cased.
    EXPECT_EQ(w.txtRoom->text(), "NICU-1");
    ASSERT_TRUE(w.cmdOption[0]->isEnabled());
    // Clears earlier messages so last() can only come from this click.
    ui::MessageBox::clearShown();
    QTest::mouseClick(w.cmdOption[0], Qt::LeftButton);
  });
  EXPECT_EQ(ui::MessageBox::last().text, "Maintained Room Successfully Updated.");
  EXPECT_EQ(kept(), "NICU-1|A||NURSE");
}

TEST_F(MaintainedRoom, RevokeAsksFirst) {
  open<frmCancelMaintainedRoom>("frmCancelMaintainedRoom", [&](frmCancelMaintainedRoom& w) {
    EXPECT_EQ(w.lblRoom->text(), "NB-201");
    EXPECT_EQ(w.lblStation->text(), "TAVO");
    EXPECT_EQ(w.lblRate->text().toDouble(), 2500);
    // A No answer must leave the window open and the record untouched before the Yes answer
    // revokes it.
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    QTest::mouseClick(w.cmdOption[0], Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(kept(), "NB-201|A||NURSE");
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    QTest::mouseClick(w.cmdOption[0], Qt::LeftButton);
  });
  EXPECT_EQ(ui::MessageBox::last().text, "Maintained room successfully revoked.");
  EXPECT_EQ(kept(), "NB-201|C|NURSE|NURSE");
}

// The kept room's rate goes to the server as a whole number, a half to the
// even neighbour, rates past a 16-bit number included.
TEST_F(MaintainedRoom, TheChangeSendsTheRoomsRateWhole) {
  QStringList rates;
  db::ProcedureRegistry& registry = conn().procedures();
  const QString name = QStringLiteral("STATION..sp_Nurse_Change_Maintained_Room");
  const db::Procedure* real = registry.find(name);
  ASSERT_TRUE(real);
  const db::ProcedureBody body = real->body;
  // Wraps the registered procedure so that it records the fourth argument, the rate, and then runs
  // the original body, so the save still happens.
  registry.add(name, real->parameters, [&rates, body](db::Connection& c, const db::Params& a) {
    rates << a[3].toString();
    return body(c, a);
  });
  struct Case {
    const char* room;
    double rate;
    const char* sent;
  };
  // Each case pairs a rate with the whole number expected: 40000.5 goes to the even 40000, 2501.5
  // to 2502, 1850.25 to 1850 and 3499.75 to 3500; 40000 is more than a signed 16-bit number can
  // hold.
  const Case cases[] = {{"SUITE-1", 40000.5, "40000"},
                        {"SUITE-2", 2501.5, "2502"},
                        {"SUITE-3", 1850.25, "1850"},
                        {"SUITE-4", 3499.75, "3500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    conn().execute(
        "INSERT INTO BUILD_FILE..tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) VALUES (?, 'TAV', 'A', ?)",
        {c.room, c.rate});
    open<frmMaintainedRoom>("frmMaintainedRoom", [&](frmMaintainedRoom& w) {
      w.txtRoom->clear();
      QTest::keyClicks(w.txtRoom, c.room);
      QTest::keyClick(w.txtRoom, Qt::Key_Return);
      ASSERT_TRUE(w.cmdOption[0]->isEnabled());
      QTest::mouseClick(w.cmdOption[0], Qt::LeftButton);
    });
    ASSERT_FALSE(rates.isEmpty());
    // Compares the values as numbers, so "40000" and "40000.0" count as equal.
    EXPECT_EQ(rates.last().toDouble(), QString::fromLatin1(c.sent).toDouble());
    EXPECT_EQ(kept(), QString::fromLatin1(c.room) + "|A||NURSE");
  }
}

}  // namespace
