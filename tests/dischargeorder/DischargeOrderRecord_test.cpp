// The discharge order record as Billing's programs and both order windows
// meet it through its three procedures: one record per admission, the
// values kept as sent, the operation date's NULL as the only "no
// operation", the order time from the server when asked, the statuses
// Billing has processed left alone, and every reader agreeing.
#include <gtest/gtest.h>

#include "db/Connection.h"
#include "hospitaldb/dischargeorder/DischargeOrderArguments.h"
#include "patients/modPatientStatus.h"
#include "support/AtOnce.h"
#include "support/HospitalTest.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace {

using hospitaldb::kOrderProcessedMessage;

// An admission of the demo without a discharge order.
const char* const kOrderless = "2612011";

// The free-text window's fourteen values.
db::Params freeTextSend(const QString& idNum, const QString& procedures = "CIRCUMCISION") {
  // The values are positional, and the other tests overwrite them by index: 0 the admission, 2 the
  // notice time, 3 the order time, 4 the bill-up-to date, 5 the operation date, 6 the diagnosis, 7
  // the procedures, 8 the fees text, 9 the remarks, 10 the status, 11 the patient name, 12 the
  // patient type and 13 the ward code. Times go in as "MM/dd/yyyy hh:mm:ss AP" and read back as
  // "yyyy-MM-dd HH:mm:ss", so "12/11/2026 02:05:09 PM" returns as "2026-12-11 14:05:09".
  return {idNum,
          "NURSE",
          "12/12/2026 09:30:00 AM",
          "12/12/2026 08:15:00 AM",
          "12/13/2026 12:00:00 AM",
          "12/11/2026 02:05:09 PM",
          "TERM NEWBORN",
          procedures,
          "DELA CRUZ, JUAN                 1,500",
          "Home with mother",
          "F",
          "SANTOS, BABY BOY",
          "I",
          "TAV"};
}

// The case-rate window's fifteen: ward code NULL, then the automatic
// order time flag.
db::Params caseRateSend(const QString& idNum, const QString& status, int autoOrderDate) {
  // Builds on the free-text values, so every field that is not overwritten here matches what the
  // free-text case expects.
  db::Params v = freeTextSend(idNum);
  v[10] = status;
  // An empty db::Value sends NULL, and the StationID of a case-rate send then reads back as an
  // empty string.
  v[13] = db::Value();
  // This flag is the fifteenth value. With 1, the expected OrderedDate is 09:30, the same as the
  // notice time, instead of the typed 08:15.
  v.push_back(autoOrderDate);
  return v;
}

// The helpers read the record two ways: check calls the reader procedure that the windows use,
// while stored and operationNull query the table directly for columns or NULLs that the reader's
// text would not show.
class DischargeOrderRecord : public HospitalTest {
 protected:
  db::Recordset check(const QString& idNum) { return conn().call("STATION..Nurse_CheckDcrNotice", {idNum}); }
  // The column name is pasted into the SQL because a placeholder cannot bind an identifier, so
  // callers pass only fixed column literals.
  QString stored(const QString& idNum, const char* column) {
    return conn()
        .query(
            QStringLiteral("SELECT %1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?").arg(QLatin1String(column)),
            {idNum})
        .at(0, 0)
        .toString();
  }
  // This tests for NULL rather than comparing text, because a NULL and an empty string both read
  // as empty through toString.
  bool operationNull(const QString& idNum) {
    return conn()
        .query("SELECT OperationDate FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {idNum})
        .at(0, 0)
        .isNull();
  }
  // The row count is what proves the one-record-per-admission rule, because check returns only
  // what the reader selects.
  int records(const QString& idNum) {
    return int(
        conn().query("SELECT COUNT(*) FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {idNum}).at(0, 0).toInt());
  }
  // This writes the status straight into the table, bypassing the send procedure, so that statuses
  // that procedure refuses can be set up.
  void setStatus(const QString& idNum, const char* status) {
    conn().execute("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = ? WHERE IDNUM = ?", {status, idNum});
  }
};

TEST_F(DischargeOrderRecord, AnAdmissionWithoutAnOrderHasNoRowAndCountsAsNotSent) {
  // An admission without a row gives an empty reader result, and HasDischargeNotice must also
  // report it as not sent.
  EXPECT_TRUE(check(kOrderless).empty());
  EXPECT_FALSE(HasDischargeNotice(kOrderless));
}

TEST_F(DischargeOrderRecord, BothSendFormsKeepTheirValuesAndReadBackWithTheColumnsTheWindowsRead) {
  struct Case {
    const char* why;
    db::Params values;
    const char* status;
    const char* orderedDate;
    const char* wardCode;
  };
  const Case cases[] = {
      {"the free-text window's fourteen values", freeTextSend(kOrderless), "F", "2026-12-12 08:15:00", "TAV"},
      {"the case-rate save, order time as typed", caseRateSend(kOrderless, "S", 0), "S", "2026-12-12 08:15:00", ""},
      {"the case-rate send, order time from the server", caseRateSend(kOrderless, "F", 1), "F", "2026-12-12 09:30:00",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case starts from no row, so the RecordCount of 1 checks a single insert rather than a
    // leftover row.
    conn().execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {kOrderless});
    conn().call("STATION..Nurse_SendDcrNotice", c.values);
    const db::Recordset rs = check(kOrderless);
    // ASSERT rather than EXPECT, so that first() is never taken from an empty recordset.
    ASSERT_EQ(rs.RecordCount(), 1);
    const db::Row r = rs.first();
    EXPECT_EQ(r["RecordStatus"].toString(), c.status);
    EXPECT_EQ(r["OrderedDate"].toString(), c.orderedDate);
    // The bill-up-to value is sent as midnight ("12/13/2026 12:00:00 AM"), so only its date is
    // compared.
    EXPECT_EQ(r["BillUpTo"].toDate(), QDate(2026, 12, 13));
    EXPECT_EQ(r["OperationDate"].toString(), "2026-12-11 14:05:09");
    EXPECT_EQ(r["procedures"].toString(), "CIRCUMCISION");
    EXPECT_EQ(r["FinalDiagnosis"].toString(), "TERM NEWBORN");
    EXPECT_EQ(r["medicalfees"].toString(), "DELA CRUZ, JUAN                 1,500");
    EXPECT_EQ(r["Remarks"].toString(), "Home with mother");
    EXPECT_EQ(r["Noticedate"].toString(), "2026-12-12 09:30:00");
    EXPECT_EQ(stored(kOrderless, "UserID"), "NURSE");
    EXPECT_EQ(stored(kOrderless, "PatientName"), "SANTOS, BABY BOY");
    EXPECT_EQ(stored(kOrderless, "PatientType"), "I");
    EXPECT_EQ(stored(kOrderless, "StationID"), c.wardCode);
  }
}

TEST_F(DischargeOrderRecord, AnEmptyProcedureTextStoresNoOperationDate) {
  // Both an empty and a blank-only procedure text must leave OperationDate NULL, even though index
  // 5 still carries an operation date.
  for (const char* procedures : {"", "   "}) {
    conn().call("STATION..Nurse_SendDcrNotice", freeTextSend(kOrderless, procedures));
    EXPECT_TRUE(operationNull(kOrderless)) << '"' << procedures << '"';
  }
  // A non-empty procedure text on the same admission stores the operation date again.
  conn().call("STATION..Nurse_SendDcrNotice", freeTextSend(kOrderless, "CIRCUMCISION"));
  EXPECT_FALSE(operationNull(kOrderless));
}

TEST_F(DischargeOrderRecord, ALaterSendRewritesTheOneRecordOfTheAdmission) {
  // A preliminary case-rate save comes first; then a final free-text send with no procedures, a
  // new remark and a notice time of 10:45 goes over it.
  conn().call("STATION..Nurse_SendDcrNotice", caseRateSend(kOrderless, "S", 0));
  db::Params later = freeTextSend(kOrderless, "");
  later[9] = "Second thoughts";
  later[2] = "12/12/2026 10:45:00 AM";
  conn().call("STATION..Nurse_SendDcrNotice", later);
  EXPECT_EQ(records(kOrderless), 1);
  const db::Recordset saved = check(kOrderless);
  const db::Row r = saved.first();
  EXPECT_EQ(r["RecordStatus"].toString(), "F");
  EXPECT_EQ(r["Remarks"].toString(), "Second thoughts");
  EXPECT_EQ(r["Noticedate"].toString(), "2026-12-12 10:45:00");
  // The empty procedures of the later send clear the operation date that the first send stored.
  EXPECT_TRUE(operationNull(kOrderless));
  // The key compares as the server compares keys.
  conn().call("STATION..Nurse_SendDcrNotice", freeTextSend(QString(kOrderless) + "  "));
  EXPECT_EQ(records(kOrderless), 1);
}

TEST_F(DischargeOrderRecord, TextsWithApostrophesAreStoredExactly) {
  // Indices 6, 8, 9 and 11 each get at least one apostrophe, and each must read back unchanged.
  db::Params v = freeTextSend(kOrderless);
  v[6] = "O'NEIL'S SYNDROME";
  v[8] = "D'ANGELO, MARIA  2,000";
  v[9] = "Mother's consent";
  v[11] = "O'BRIEN, BABY";
  conn().call("STATION..Nurse_SendDcrNotice", v);
  const db::Recordset saved = check(kOrderless);
  const db::Row r = saved.first();
  EXPECT_EQ(r["FinalDiagnosis"].toString(), "O'NEIL'S SYNDROME");
  EXPECT_EQ(r["medicalfees"].toString(), "D'ANGELO, MARIA  2,000");
  EXPECT_EQ(r["Remarks"].toString(), "Mother's consent");
  EXPECT_EQ(stored(kOrderless, "PatientName"), "O'BRIEN, BABY");
}

TEST_F(DischargeOrderRecord, ASendTheProcedureCannotReadIsRefusedAndNothingStored) {
  struct Case {
    const char* why;
    int value;
    const char* text;
  };
  // Each case spoils one value: an unreadable order date, a bill-up-to date of month 13, an
  // unreadable operation date while procedures are given, the status "P" at index 10, and an empty
  // admission.
  const Case cases[] = {{"an order date that is no date", 3, "tomorrow"},
                        {"a bill-up-to date that is no date", 4, "13/13/2026"},
                        {"an operation date that is no date with an operation", 5, "soon"},
                        {"a status other than preliminary or final", 10, "P"},
                        {"no admission", 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    db::Params v = freeTextSend(kOrderless);
    v[c.value] = c.text;
    // A refused send must throw db::Error and leave no row behind, which the count on the next
    // line checks.
    EXPECT_THROW(conn().call("STATION..Nurse_SendDcrNotice", v), db::Error);
    EXPECT_EQ(records(kOrderless), 0);
  }
}

TEST_F(DischargeOrderRecord, AnOrderBillingHasProcessedIsNeitherSentAgainNorRevoked) {
  conn().call("STATION..Nurse_SendDcrNotice", freeTextSend(kOrderless));
  // The status is set straight to "P"; the send procedure itself only takes "S" and "F".
  setStatus(kOrderless, "P");
  // Both send forms are tried. Either would change the row, since the free-text one carries empty
  // procedures, so each must fail with the processed-order message.
  for (const db::Params& send : {freeTextSend(kOrderless, ""), caseRateSend(kOrderless, "S", 1)}) {
    try {
      conn().call("STATION..Nurse_SendDcrNotice", send);
      ADD_FAILURE() << "a send over a processed order went through";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.message(), kOrderProcessedMessage);
    }
  }
  try {
    conn().call("Billing..sp_Billing_RevokeHBPS", {kOrderless, "NURSE", "Wrong patient"});
    ADD_FAILURE() << "a revocation of a processed order went through";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.message(), kOrderProcessedMessage);
  }
  // The row is unchanged: it is still "P", the procedures are still CIRCUMCISION despite the
  // empty-procedure send, and the order still counts as sent.
  const db::Recordset saved = check(kOrderless);
  const db::Row r = saved.first();
  EXPECT_EQ(r["RecordStatus"].toString(), "P");
  EXPECT_EQ(r["procedures"].toString(), "CIRCUMCISION");
  EXPECT_TRUE(HasDischargeNotice(kOrderless));
}

TEST_F(DischargeOrderRecord, ARevocationKeepsWhoAskedWhyAndWhen) {
  conn().call("STATION..Nurse_SendDcrNotice", freeTextSend(kOrderless));
  // The connection's clock is fixed at 11:00, so RevokedDate can be compared exactly.
  conn().clock().set(QDateTime(QDate(2026, 12, 12), QTime(11, 0)));
  conn().call("Billing..sp_Billing_RevokeHBPS", {kOrderless, "SUPER", "Doctor's order withdrawn"});
  EXPECT_EQ(check(kOrderless).first()["RecordStatus"].toString(), "R");
  EXPECT_EQ(stored(kOrderless, "RevokedBy"), "SUPER");
  EXPECT_EQ(stored(kOrderless, "RevokeRemarks"), "Doctor's order withdrawn");
  EXPECT_EQ(stored(kOrderless, "RevokedDate"), "2026-12-12 11:00:00");
  // A revoked order, status "R", no longer counts as sent.
  EXPECT_FALSE(HasDischargeNotice(kOrderless));
  // Nothing to revoke is no success.
  EXPECT_THROW(conn().call("Billing..sp_Billing_RevokeHBPS", {"2612999", "SUPER", "x"}), db::Error);
}

TEST_F(DischargeOrderRecord, TheStatusReadersAgree) {
  // HasDischargeNotice counts "F" and "P" as sent; the others, and none,
  // are not.
  conn().call("STATION..Nurse_SendDcrNotice", freeTextSend(kOrderless));
  // The padded "F " must behave like "F": both the reader's status and HasDischargeNotice are
  // compared after trimming.
  for (const char* status : {"S", "F", "P", "Y", "R", "F "}) {
    setStatus(kOrderless, status);
    const QString trimmed = QString(status).trimmed();
    EXPECT_EQ(check(kOrderless).first()["RecordStatus"].toString().trimmed(), trimmed);
    EXPECT_EQ(HasDischargeNotice(kOrderless), trimmed == "F" || trimmed == "P") << status;
  }
}

// Two workstations on one hospital database, sending for one admission at
// the same moment.
class DischargeOrdersAtOnce : public ::testing::Test {
 protected:
  // Only the database location is held here; each workstation gets its own connection from atOnce.
  testdb::Location hospital;
};

TEST_F(DischargeOrdersAtOnce, TwoWorkstationsSendingForOneAdmissionLeaveOneRecord) {
  constexpr int kRounds = 20;
  // atOnce runs the lambda on two connections at once, passing the index i. It returns one string
  // per connection, and an empty string means that connection finished without an error.
  const auto errors = atOnce(hospital, 2, [&](int i, db::Connection& c) {
    // Both connections use the same clock, so the only difference between their rows is the
    // remark.
    c.clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    for (int round = 0; round < kRounds; ++round) {
      db::Params v = freeTextSend(kOrderless);
      v[9] = QStringLiteral("workstation %1").arg(i);
      // Twenty sends per workstation, each in its own committed transaction, let the two senders
      // interleave many times. Any duplicate-key or locking error would show up in errors.
      db::Transaction tx(c);
      c.call("STATION..Nurse_SendDcrNotice", v);
      tx.commit();
    }
  });
  EXPECT_EQ(errors, (std::vector<QString>{"", ""}));
  auto c = hospital.open();
  const db::Recordset rs =
      c->query("SELECT Remarks FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNUM = ?", {QString(kOrderless)});
  // Exactly one row must remain, and its remark must come from one of the two workstations.
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_TRUE(rs.at(0, 0).toString().startsWith("workstation ")) << rs.at(0, 0).toString().toStdString();
}

}  // namespace
