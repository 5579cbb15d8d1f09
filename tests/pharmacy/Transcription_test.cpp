#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include "components/clsCurrentuser.h"
#include "core/Globals.h"
#include "db/Connection.h"
#include "hospitaldb/DemoHospital.h"
#include "pharmacy/PharmacyEntryTest.h"
#include "pharmacy/frmTranscription.h"
#include "pharmacy/frmTranscriptionStatus.h"
#include "pharmacy/modPharmacyQueries.h"
#include "support/AtOnce.h"
#include "support/SaveSweep.h"
#include "support/TestDatabase.h"

namespace {

namespace demo = hospitaldb::demo;
using T = TranscriptionEntry;

// The nurse at the transcription notes, with its buttons.
struct TranscriptionNurse : EntryNurse {
  explicit TranscriptionNurse(frmTranscription& window)
      : EntryNurse(*window.mshflexEntry, *window.txtEntry), w(window) {}
  frmTranscription& w;

  void click(int button) const { w.cmdMedOption[size_t(button)]->click(); }
  // A whole row: the item, its dosage and quantity, the remarks.
  void note(const QString& item, const QString& dosage, const QString& quantity, const QString& remarks = {}) const {
    retype(item);
    retype(dosage);
    retype(quantity);
    retype(remarks);
  }
};

class Transcription : public PharmacyEntryTest {
 protected:
  // The window for the admission, opened directly (the menu keeps its
  // button hidden), shown while `nurse` acts.
  void transcription(const char* idNum, const std::function<void(TranscriptionNurse&)>& nurse) {
    openChart(idNum);
    ui::Modal::onNext("frmTranscription", [&nurse](QWidget& w) {
      TranscriptionNurse n{dynamic_cast<frmTranscription&>(w)};
      nurse(n);
    });
    ShowLaterWindow(QStringLiteral("frmTranscription"));
  }
  void transcription(const std::function<void(TranscriptionNurse&)>& nurse) { transcription("2612001", nurse); }

  int counter() {
    return conn().query("SELECT AssessmentNum FROM BILLING..tbAssessmentNum").firstValue("AssessmentNum").toInt();
  }
  db::Recordset notes(const char* idNum = "2612001") {
    return conn().query(QStringLiteral("SELECT HospNum, PatientType, ItemID, Amount, Quantity, Dosage, SectionID, "
                                       "RevenueID, UserID, Remarks, Description, StationID, Transcribed, Generic, "
                                       "AssessNum, RoomID, Status, RequestDate FROM STATION..tbNurseTranscription "
                                       "WHERE IDNum = ? ORDER BY TransNum"),
                        {QString::fromLatin1(idNum)});
  }
};

// Typed by keys: a drug by its code and one picked by name, each with a
// dosage, a quantity and remarks. Save gives both one number from
// billing's counter, sends each row with its values, says so and closes.
TEST_F(Transcription, KeysFillTheRowsAndSaveSendsThemUnderOneNumber) {
  QString room;
  transcription([&](TranscriptionNurse& n) {
    room = n.w.txtRoom->text();
    EXPECT_EQ(n.w.txtId->text(), "2612001");
    EXPECT_EQ(n.w.lblMessage->text(), "Type Item Code or first 4 letters of Item Name then Press <Enter>.");
    n.retype(demo::kTypedMedicine);
    EXPECT_EQ(n.cells(1, {T::CODE, T::DESCRIPTION, T::AMOUNT, T::GENERIC, T::UNITPRICE}),
              (QStringList{"10021", "PARACETAMOL 100MG/ML DROPS", "85", "0", "85"}));
    EXPECT_EQ(n.editor(), QPoint(T::DOSAGE, 1)) << "the description is skipped";
    n.type("XY");
    n.press(Qt::Key_Left);
    EXPECT_EQ(n.w.txtEntry->text(), "") << "Left shows the stored cell again";
    n.retype("OD");
    n.retype("2");
    EXPECT_EQ(n.cell(1, T::AMOUNT), "170");
    n.retype("after feeding");
    EXPECT_EQ(n.editor(), QPoint(T::CODE, 2));
    picker().picks << "M0005";
    n.note("AMI", "BID", "1/2");
    EXPECT_EQ(n.cells(2, {T::CODE, T::QUANTITY, T::AMOUNT}), (QStringList{"M0005", "1/2", "240"}));
    n.click(frmTranscription::kSave);
    EXPECT_FALSE(n.w.isVisible());
  });
  EXPECT_EQ(shownBoxes(), QStringList{"Transcription successfully saved."});
  EXPECT_EQ(counter(), demo::kFirstAssessmentNum + 1);
  const db::Recordset rs = notes();
  ASSERT_EQ(rs.RecordCount(), 2);
  const QString user = gCurrentUser->EmployeeCode();
  const QStringList expected[] = {
      {"26-0001", "I", "10021", "170", "2", "OD", " ", "PH", user, "AFTER FEEDING", "PARACETAMOL 100MG/ML DROPS",
       gStationID, "Y", "0", "AS1001", room, "PENDING", "2026-12-12 09:30:00"},
      {"26-0001", "I", "M0005", "240", "1/2", "BID", " ", "PH", user, "", "AMIKACIN 100MG/2ML VIAL", gStationID, "Y",
       "0", "AS1001", room, "PENDING", "2026-12-12 09:30:00"},
  };
  for (int r = 0; r < 2; ++r) {
    QStringList row;
    for (int f = 0; f < rs.FieldCount(); ++f) row << rs.at(r, f).toString();
    EXPECT_EQ(row, expected[r]) << r;
  }
}

// The grid's refusals: an unknown code, the same drug on another row, a
// dosage not on file, a quantity of nothing. Generics may come twice.
TEST_F(Transcription, RefusalsKeepTheCursorAndGenericsMayRepeat) {
  transcription([&](TranscriptionNurse& n) {
    n.retype("99999");
    EXPECT_EQ(shownBoxes(), QStringList{"Code does not exist."});
    EXPECT_EQ(n.editor(), QPoint(T::CODE, 1));
    n.retype(demo::kTypedMedicine);
    n.retype("XYZ");
    EXPECT_EQ(shownBoxes(), QStringList{"Dosage code does not exist."});
    EXPECT_EQ(n.editor(), QPoint(T::DOSAGE, 1));
    n.retype("OD");
    n.retype("0");
    EXPECT_EQ(shownBoxes(), QStringList{"Quantity should be greater than zero(0)."});
    EXPECT_EQ(n.editor(), QPoint(T::QUANTITY, 1));
    n.retype("1");
    n.retype(QString());
    n.retype(demo::kTypedMedicine);
    EXPECT_EQ(shownBoxes(), QStringList{"Can't request the same medicine."});
    EXPECT_EQ(n.cell(2, T::CODE), "");
  });
  gBygeneric = true;  // as start-up reads it
  transcription([&](TranscriptionNurse& n) {
    n.note(demo::kTypedGeneric, "OD", "1");
    n.note(demo::kTypedGeneric, "OD", "1");
    EXPECT_EQ(n.cells(2, {T::CODE, T::DESCRIPTION, T::GENERIC}), (QStringList{"501", "PARACETAMOL(ANALGESICS)", "1"}));
    EXPECT_EQ(shownBoxes(), QStringList{});
    // A drug under gBygeneric comes as PRN, one, without a generic flag.
    n.retype(demo::kTypedMedicine);
    EXPECT_EQ(n.cells(3, {T::DOSAGE, T::QUANTITY, T::GENERIC}), (QStringList{"PRN", "1", ""}));
  });
}

// Nothing complete: nothing saved, no number taken, the nurse told and the
// window kept. A row without a dosage is named: No keeps everything; Yes
// saves the complete rows and keeps the window with the other.
TEST_F(Transcription, NothingCompleteOrARowWithoutDosageIsToldNeverDropped) {
  transcription([&](TranscriptionNurse& n) {
    n.click(frmTranscription::kSave);
    EXPECT_EQ(shownBoxes(), QStringList{"There is no complete transcription to save. Nothing was saved."});
    EXPECT_TRUE(n.w.isVisible());
    n.retype(demo::kTypedMedicine);
    n.click(frmTranscription::kSave);
    EXPECT_EQ(shownBoxes(), QStringList{"No transcription is complete. Please enter the dosage of PARACETAMOL "
                                        "100MG/ML DROPS. Nothing was saved."});
    EXPECT_TRUE(n.w.isVisible());
  });
  EXPECT_EQ(counter(), demo::kFirstAssessmentNum);
  EXPECT_EQ(notes().RecordCount(), 0);

  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    transcription([&](TranscriptionNurse& n) {
      n.note(demo::kTypedMedicine, "OD", "1");
      picker().picks << "M0005";
      n.retype("AMI");
      ui::MessageBox::setNextAnswer(answer);
      n.click(frmTranscription::kSave);
      const QStringList shown = shownBoxes();
      ASSERT_FALSE(shown.isEmpty());
      EXPECT_TRUE(
          shown[0].startsWith("These transcriptions are incomplete and will not be saved: AMIKACIN 100MG/2ML "
                              "VIAL."))
          << shown[0].toStdString();
      EXPECT_TRUE(n.w.isVisible());
      if (answer == ui::Answer::Yes) {
        EXPECT_EQ(shown.last(), "Transcription successfully saved.");
        EXPECT_EQ(n.w.txtAssessment->text(), "AS1001");
        EXPECT_EQ(n.rows(), 1);
        EXPECT_EQ(n.cell(1, T::CODE), "M0005");
      } else {
        EXPECT_EQ(n.rows(), 2);
      }
      n.click(frmTranscription::kClose);
    });
    EXPECT_EQ(notes().RecordCount(), answer == ui::Answer::Yes ? 1 : 0);
  }
}

// Delete asks and renumbers; on the only row it empties the row, and the
// next row added is numbered 2. F3 empties the first of several rows.
TEST_F(Transcription, DeleteAndF3) {
  transcription([&](TranscriptionNurse& n) {
    n.click(frmTranscription::kDelete);
    EXPECT_EQ(shownBoxes(), QStringList{"Row cannot be deleted because there are no entries yet."});
    n.retype(demo::kTypedMedicine);
    n.w.mshflexEntry->setCurrentCell(1, T::CODE);
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    n.click(frmTranscription::kDelete);
    EXPECT_EQ(shownBoxes(), QStringList{"Are you sure to delete the request?"});
    EXPECT_EQ(n.cells(1, {T::Number, T::CODE, T::DESCRIPTION}), (QStringList{"1", "", ""}));
    n.note(demo::kTypedMedicine, "OD", "1");
    EXPECT_EQ(n.cell(2, T::Number), "2");
    picker().picks << "M0005";
    n.note("AMI", "OD", "1");
    n.w.mshflexEntry->setCurrentCell(1, T::CODE);
    QTest::keyClick(n.w.mshflexEntry, Qt::Key_F3);
    EXPECT_EQ(n.rows(), 3);
    EXPECT_EQ(n.cell(1, T::CODE), "");
    EXPECT_EQ(n.cell(2, T::CODE), "M0005");
    n.click(frmTranscription::kClose);
  });
}

// A fault at every statement of the save: the counter and the notes as
// they were, the error told, the window open with its rows.
TEST_F(Transcription, SaveIsOneTransaction) {
  const SaveSweep sweep = sweepSave(
      conn(), [] { ui::MessageBox::clearShown(); },
      [&](const ArmFault& arm) {
        transcription([&](TranscriptionNurse& n) {
          n.note(demo::kTypedMedicine, "OD", "1");
          picker().picks << "M0005";
          n.note("AMI", "OD", "1");
          arm();
          n.click(frmTranscription::kSave);
          if (conn().failurePending() || !n.w.isVisible()) return;
          EXPECT_EQ(n.cell(1, T::CODE), demo::kTypedMedicine);
          EXPECT_EQ(n.cell(2, T::CODE), "M0005");
          n.click(frmTranscription::kClose);
        });
      },
      [&](int n) {
        const QStringList shown = shownBoxes();
        ASSERT_EQ(shown.size(), 1) << n;
        EXPECT_TRUE(shown[0].startsWith("Error While Saving Pharmacy Requests  Injected failure"))
            << shown[0].toStdString();
      },
      [] { return boxShown(QStringLiteral("Transcription successfully saved.")); });
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_EQ(notes().RecordCount(), 2);
  EXPECT_EQ(counter(), demo::kFirstAssessmentNum + 1);
}

// Two workstations saving notes at once take distinct numbers, and every
// value reaches the table as typed, an apostrophe included.
TEST(TranscriptionsAtOnce, DistinctNumbersAndValuesAsTyped) {
  const testdb::Location hospital;
  constexpr int kSaves = 10;
  QStringList taken[2];
  const auto errors = atOnce(hospital, 2, [&](int i, db::Connection& c) {
    for (int n = 0; n < kSaves; ++n) {
      db::Transaction tx(c);
      TranscriptionNoteRow row;
      row.hospNum = "26-0001";
      row.idNum = "2612001";
      row.code = "10021";
      row.amount = "85";
      row.quantity = "1";
      row.dosage = "OD";
      row.requestDate = "12/12/2026 09:30:00 AM";
      row.remarks = QStringLiteral("MOTHER'S MILK; W%1").arg(i);
      row.description = "PARACETAMOL";
      row.assessNum = TakeAssessmentNumber(c);
      SaveTranscriptionNote(c, row);
      tx.commit();
      taken[i] << row.assessNum;
    }
  });
  EXPECT_EQ(errors, (std::vector<QString>{"", ""}));
  QSet<QString> all;
  for (const QStringList& t : taken) all.unite(QSet<QString>(t.begin(), t.end()));
  EXPECT_EQ(all.size(), 2 * kSaves);
  auto c = hospital.open();
  EXPECT_EQ(c->query("SELECT COUNT(*) AS n FROM STATION..tbNurseTranscription WHERE Remarks = ?",
                     {QStringLiteral("MOTHER'S MILK; W0")})
                .firstValue("n")
                .toInt(),
            kSaves);
  EXPECT_EQ(c->query("SELECT COUNT(DISTINCT AssessNum) AS n FROM STATION..tbNurseTranscription WHERE IDNum = '2612001'")
                .firstValue("n")
                .toInt(),
            2 * kSaves);
}

class TranscriptionStatus : public Transcription {
 protected:
  void status(const char* idNum, const std::function<void(frmTranscriptionStatus&)>& nurse) {
    openChart(idNum);
    ui::Modal::onNext("frmTranscriptionStatus", [&nurse](QWidget& w) {
      auto& s = dynamic_cast<frmTranscriptionStatus&>(w);
      nurse(s);
      if (s.isVisible()) s.cmdOption[frmTranscriptionStatus::kClose]->click();
    });
    ShowLaterWindow(QStringLiteral("frmTranscriptionStatus"));
  }
  static QStringList statuses(const frmTranscriptionStatus& s) {
    QStringList texts;
    for (int r = 1; r < s.MSHFlexAssess->Rows(); ++r)
      texts << s.MSHFlexAssess->TextMatrix(r, frmTranscriptionStatus::kStatus);
    return texts;
  }
  // The pharmacy takes up the patient's pending rows.
  void pharmacyTakesUp(const char* idNum) {
    conn().execute(
        "UPDATE STATION..tbNurseTranscription SET Status = 'ORDERED BY PHARMACY' "
        "WHERE IDNum = ? AND Status = 'PENDING'",
        {QString::fromLatin1(idNum)});
  }
};

// Revoked and taken-up rows are refused without a question; a pending
// one is revoked after Yes, and the list shows it so.
TEST_F(TranscriptionStatus, RevokesOnlyPendingRows) {
  status(demo::kTranscriptionPatient, [&](frmTranscriptionStatus& s) {
    EXPECT_EQ(statuses(s), (QStringList{"ORDERED", "REVOKED", "PENDING"}));
    EXPECT_EQ(s.MSHFlexAssess->TextMatrix(1, frmTranscriptionStatus::kAssessNum), "AS9001");
    const struct {
      int row;
      ui::Answer answer;
      QString box;
      const char* after;
    } cases[] = {
        {1, ui::Answer::OK, "Can't Revoke this Transcription! It is already been PROCESSED BY the PHARMACY.",
         "ORDERED"},
        {2, ui::Answer::OK, "Can't Revoke this Transcription! It is already been REVOKED.", "REVOKED"},
        {3, ui::Answer::No, "Are you sure to revoke this transcription?", "PENDING"},
        {3, ui::Answer::Yes, "Are you sure to revoke this transcription?", "REVOKED"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.row);
      s.MSHFlexAssess->setCurrentCell(c.row, frmTranscriptionStatus::kTransNum);
      ui::MessageBox::setNextAnswer(c.answer);
      s.cmdOption[frmTranscriptionStatus::kRevoke]->click();
      EXPECT_EQ(shownBoxes(), QStringList{c.box});
      EXPECT_EQ(s.MSHFlexAssess->TextMatrix(c.row, frmTranscriptionStatus::kStatus), c.after);
    }
  });
  // A patient without notes: nothing to act on.
  chart_ = nullptr;
  ui::Forms::UnloadAllForms();
  status("2612001", [&](frmTranscriptionStatus& s) {
    EXPECT_EQ(s.MSHFlexAssess->Rows(), 1);
    EXPECT_FALSE(s.cmdOption[frmTranscriptionStatus::kRevoke]->isEnabled());
  });
}

// The pharmacy takes a row up after the list was read: the revoke asked
// for leaves it as the pharmacy left it, and the list read again says so.
TEST_F(TranscriptionStatus, ARowThePharmacyTookUpMeanwhileKeepsItsStatus) {
  status(demo::kTranscriptionPatient, [&](frmTranscriptionStatus& s) {
    s.MSHFlexAssess->setCurrentCell(3, frmTranscriptionStatus::kTransNum);
    pharmacyTakesUp(demo::kTranscriptionPatient);
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    s.cmdOption[frmTranscriptionStatus::kRevoke]->click();
    EXPECT_EQ(statuses(s), (QStringList{"ORDERED", "REVOKED", "ORDERED BY PHARMACY"}));
  });
}

}  // namespace
