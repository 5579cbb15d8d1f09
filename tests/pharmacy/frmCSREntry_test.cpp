#include <QPushButton>

#include "core/Globals.h"
#include "core/PatientGlobals.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "orders/OrderGlobals.h"
#include "pharmacy/PharmacyEntryTest.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "reports/Report.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"

namespace {

namespace demo = hospitaldb::demo;
using S = SupplyEntry;

class SupplyEntryWindow : public PharmacyEntryTest {
 protected:
  // The admission's supply requests this test wrote, oldest first.
  db::Recordset requests(const char* idNum = "2612001") {
    return conn().query(QStringLiteral("SELECT RequestNum, PatientType, ItemID, Amount, Quantity, Dosage, RevenueID, "
                                       "UserID, Remarks, Description, Stat, Spare2, SpecimenID, DoctorName "
                                       "FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND RevenueID = 'CS' "
                                       "AND ItemID NOT IN (?, ?) ORDER BY RequestNum"),
                        {QString::fromLatin1(idNum), demo::kPendingSupply, demo::kProcessedTodaySupply});
  }
  int notes() {
    return conn()
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM BILLING..tbBillAdjustInfo WHERE RevenueID = 'CS'"))
        .firstValue(QStringLiteral("n"))
        .toInt();
  }
  // Two complete rows: the gauze typed, the breast pump kit picked.
  void twoRows(SupplyNurse& n) {
    supplies().picks << demo::kApostropheSupply;
    n.request(demo::kTypedSupply, "3", "sterile");
    n.request("MOT", "1");
  }
  static void save(SupplyNurse& n) {
    queueRequestingDoctor(QStringLiteral("D002"));
    queueRevalidationAs("NURSE");
    n.click(frmCSREntry::kSave);
  }
};

// The item column, typed or picked, with each outcome: the row it leaves
// and the box it shows. Typed letters land in a blank code cell first.
TEST_F(SupplyEntryWindow, TheItemColumnTypedOrPickedFillsOrRefusesTheRow) {
  const struct {
    const char* idNum;
    const char* typed;
    const char* picked;  // the picker's answer; "" cancelled; nullptr: a typed code
    bool testStock;
    QStringList row;  // CODE, DESCRIPTION, QUANTITY, AMOUNT, UNITPRICE, STAT
    QString box;
  } cases[] = {
      {"2612001", demo::kTypedSupply, nullptr, true, {"30001", "GAUZE PAD 4X4", "1", "12.5", "12.5", "N"}, ""},
      {"2612001", "GAU", demo::kTypedSupply, true, {"30001", "GAUZE PAD 4X4", "1", "12.5", "12.5", "N"}, ""},
      {"2612001", "GAU", "", true, {"GAU", "", "", "", "", ""}, ""},
      {"2612001", "39999", nullptr, true, {"39999", "", "", "", "", ""}, "Code does not exist."},
      {"2612001",
       demo::kInactiveSupply,
       nullptr,
       true,
       {"", "", "", "", "", ""},
       "Record is inactive. Please check build of items."},
      {"2612001",
       "PAP",
       demo::kInactiveSupply,
       true,
       {"", "", "", "", "", ""},
       "Record is inactive. Please check build file of items."},
      {"2612001",
       demo::kOutOfStockSupply,
       nullptr,
       true,
       {"", "", "", "", "", ""},
       "There is no stock left for SURGICAL GLOVES 6.5. The system can't process the specified item."},
      {"2612001", "SUR", demo::kOutOfStockSupply, false, {"30002", "SURGICAL GLOVES 6.5", "1", "30", "30", "N"}, ""},
      {demo::kCompanyAccountPatient,
       demo::kTypedSupply,
       nullptr,
       true,
       {"30001", "GAUZE PAD 4X4", "1", "10", "10", "N"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + (c.picked ? c.picked : "typed") + " " + c.idNum);
    hospital("AllowZeroOnHand", int(c.testStock));
    hospital("isCompanyPrice", 1);
    chart_ = nullptr;
    if (c.picked) supplies().picks << QLatin1String(c.picked);
    supplyEntry(c.idNum, [&](SupplyNurse& n) {
      n.retype(QLatin1String(c.typed));
      EXPECT_EQ(n.cells(1, {S::CODE, S::DESCRIPTION, S::QUANTITY, S::AMOUNT, S::UNITPRICE, S::STAT}), c.row);
      EXPECT_EQ(n.editor(), QPoint(c.row[1].isEmpty() ? S::CODE : S::QUANTITY, 1));
    });
    const QStringList shown = shownBoxes();
    EXPECT_EQ(shown, c.box.isEmpty() ? QStringList() : QStringList{c.box});
    if (c.picked) {
      EXPECT_EQ(supplies().asked.takeLast(), QLatin1String(c.typed) + "|21");
    }
  }
}

// The same supply twice, each wording; a pending supply and one processed
// today (not repeated) are refused with the orders' boxes. The refused row
// goes.
TEST_F(SupplyEntryWindow, DuplicatePendingAndProcessedSuppliesAreRefused) {
  supplyEntry([this](SupplyNurse& n) {
    n.request(demo::kTypedSupply, "1");
    n.retype(demo::kTypedSupply);
    EXPECT_EQ(shownBoxes(), QStringList{"Can't request the same supply."});
    supplies().picks << demo::kTypedSupply;
    n.retype("GAU");
    EXPECT_EQ(shownBoxes(), QStringList{"Can't Request the Same Supply."});
    EXPECT_EQ(n.rows(), 2);
    EXPECT_EQ(n.cell(2, S::CODE), "");
  });
  // Processed today by the test's clock.
  conn().execute("UPDATE STATION..tbNurseCommunicationFile SET ProcessDate = ? WHERE IDNum = ? AND ItemID = ?",
                 {conn().clock().now().addSecs(-60), demo::kSupplyRequestsPatient, demo::kProcessedTodaySupply});
  chart_ = nullptr;
  supplies().picks << demo::kPendingSupply << demo::kProcessedTodaySupply;
  supplyEntry(demo::kSupplyRequestsPatient, [](SupplyNurse& n) {
    n.retype("COT");
    EXPECT_EQ(n.cell(1, S::CODE), "");
    EXPECT_EQ(shownBoxes().size(), 1);
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    n.retype("DIA");
    EXPECT_EQ(n.cell(1, S::CODE), "");
    EXPECT_TRUE(shownBoxes().value(0).startsWith("This Request has been PROCCESSED TODAY AT "));
  });
}

// Home and End move one typed column (End never onto STAT), Left and Right
// nothing; the editor stops only on CODE, QUANTITY, REMARKS and STAT.
TEST_F(SupplyEntryWindow, TheEditorMovesByTheKeys) {
  supplyEntry([](SupplyNurse& n) {
    makeActive(n.w);
    EXPECT_EQ(focusName(n.w), "txtEntry") << "the nurse types at once";
    n.press(Qt::Key_Home);
    EXPECT_EQ(n.editor(), QPoint(S::CODE, 1));
    n.retype(demo::kTypedSupply);
    EXPECT_EQ(n.editor(), QPoint(S::QUANTITY, 1));
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
      n.press(key);
      EXPECT_EQ(n.editor(), QPoint(S::QUANTITY, 1));
    }
    n.press(Qt::Key_End);
    EXPECT_EQ(n.editor(), QPoint(S::REMARKS, 1));
    n.press(Qt::Key_End);
    EXPECT_EQ(n.editor(), QPoint(S::REMARKS, 1)) << "never onto STAT";
    n.press(Qt::Key_Home);
    EXPECT_EQ(n.editor(), QPoint(S::QUANTITY, 1));
    n.press(Qt::Key_Home);
    EXPECT_EQ(n.editor(), QPoint(S::CODE, 1));
    n.retype(demo::kTypedSupply);  // the same row's own code again
    n.retype("2");
    n.retype("after bath");
    EXPECT_EQ(n.editor(), QPoint(S::STAT, 1));
    n.retype("Y");
    EXPECT_EQ(n.editor(), QPoint(S::CODE, 2));
    EXPECT_EQ(n.cells(1, {S::QUANTITY, S::AMOUNT, S::REMARKS, S::STAT}), (QStringList{"2", "25", "AFTER BATH", "Y"}));
  });
}

// QUANTITY takes a whole number above zero within the row's own stock;
// STAT takes Y or N with blanks around them, as typed.
TEST_F(SupplyEntryWindow, QuantityAndStatTakeOnlyWhatTheyAllow) {
  hospital("AllowZeroOnHand", 1);
  supplies().picks << demo::kApostropheSupply;
  supplyEntry([](SupplyNurse& n) {
    n.request(demo::kTypedSupply, "3");
    // A later row's lookup leaves the breast pump kit (3 in stock) in the
    // drug object: the gauze's quantity is tested against its own 100.
    n.retype("MOT");
    n.press(Qt::Key_Up);
    EXPECT_EQ(n.editor(), QPoint(S::QUANTITY, 1));
    const struct {
      const char* typed;
      QString box;
      QString left;
    } cases[] = {
        {"0", "Quantity should be greater than zero(0).", "3"},
        {"2.5", "You are only allowed to enter whole number for quantity.", "3"},
        {"150", "Stock is not enough for the quantity entered. Remaining stock is: 100", ""},
        {"50", "", "50"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      n.retype(QLatin1String(c.typed));
      EXPECT_EQ(shownBoxes(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
      EXPECT_EQ(n.cell(1, S::QUANTITY), c.left);
      if (!c.box.isEmpty()) {
        EXPECT_EQ(n.editor(), QPoint(S::QUANTITY, 1));
      }
    }
    EXPECT_EQ(n.cell(1, S::AMOUNT), "625");
    n.retype("");  // remarks
    n.retype("X");
    EXPECT_EQ(shownBoxes(), QStringList{"Invalid entry! Please Enter <Y> STAT and <N> Non STAT."});
    EXPECT_EQ(n.cell(1, S::STAT), "N");
    EXPECT_EQ(n.editor(), QPoint(S::STAT, 1));
    n.retype(" Y");
    EXPECT_EQ(n.cell(1, S::STAT), " Y");
  });
}

// A failure in the lookup is told in the window's own box; the window and
// the rows entered stay.
TEST_F(SupplyEntryWindow, AFailedLookupIsToldAndTheRowsStay) {
  supplyEntry([this](SupplyNurse& n) {
    n.request(demo::kTypedSupply, "2");
    conn().failStatement(1);
    n.retype(demo::kOutOfStockSupply);
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_EQ(ui::MessageBox::last().title, "Notification");
    const QString shown = shownBoxes().first();
    EXPECT_TRUE(shown.startsWith("Error While Selecting Supply.  ")) << shown.toStdString();
    EXPECT_TRUE(n.w.isVisible());
    EXPECT_EQ(n.cells(1, {S::CODE, S::QUANTITY}), (QStringList{"30001", "2"}));
    EXPECT_EQ(n.cell(2, S::CODE), "");
  });
}

// At ZUV a restricted supply is refused to a cash-basis patient. The check
// tells an item the inventory master lacks and lets it through; a check
// that fails refuses the item.
TEST_F(SupplyEntryWindow, TheRestrictionIsCheckedAtZuvAndAFailedCheckRefuses) {
  EXPECT_TRUE(frmCSREntry::IsItemRestricted(demo::kRestrictedSupply));
  EXPECT_FALSE(frmCSREntry::IsItemRestricted(demo::kTypedSupply));
  EXPECT_TRUE(shownBoxes().isEmpty());
  EXPECT_FALSE(frmCSREntry::IsItemRestricted("NO-SUCH"));
  EXPECT_EQ(shownBoxes().size(), 1);
  conn().failStatement(1);
  EXPECT_TRUE(frmCSREntry::IsItemRestricted(demo::kTypedSupply));
  EXPECT_EQ(shownBoxes().size(), 1);

  hospital("ClientName", codes::site::kZUV);
  supplyEntry(demo::kSupplyCashBasisPatient, [](SupplyNurse& n) {
    n.retype(demo::kRestrictedSupply);
    EXPECT_EQ(shownBoxes(), QStringList{"This ITEM/SERVICE/EXAM is restricted for cash basis patients."});
    EXPECT_EQ(n.cell(1, S::DESCRIPTION), "");
    n.retype(demo::kTypedSupply);
    EXPECT_EQ(n.cell(1, S::DESCRIPTION), "GAUZE PAD 4X4");
  });
}

// One save: each complete row one request with central supply's values,
// beside the pharmacy's (dosage empty, the generic flag "0"), the chart
// patient's type whatever gPatientType holds; then the CSSR form of this
// save.
TEST_F(SupplyEntryWindow, EachCompleteRowIsOneRequestAndTheFormPrintsThem) {
  ward("PrintPHCSRequest", 1);
  QStringList values;
  QString caption;
  supplyEntry([&](SupplyNurse& n) {
    twoRows(n);
    gPatientType = QStringLiteral("O");
    ui::Modal::onNext("frmReportMedicationsheet", [&](QWidget& w) {
      auto& viewer = static_cast<frmReportMedicationsheet&>(w);
      for (int i = 0; i < viewer.report()->parameterFieldCount(); ++i) values << viewer.report()->valueText(i);
      caption = w.windowTitle();
    });
    save(n);
  });
  const db::Recordset rs = requests();
  ASSERT_EQ(rs.RecordCount(), 2);
  const struct {
    const char* field;
    QVariant first, second;
  } expected[] = {
      {"PatientType", "I", "I"},
      {"ItemID", "30001", "S0004"},
      {"Amount", 37.5, 950.0},
      {"Quantity", 3.0, 1.0},
      {"Dosage", "", ""},
      {"RevenueID", "CS", "CS"},
      {"UserID", "NURSE", "NURSE"},
      {"Remarks", "STERILE", ""},
      {"Description", "GAUZE PAD 4X4", demo::kApostropheSupplyName},
      {"Stat", "N", "N"},
      {"Spare2", "0", "0"},
      {"SpecimenID", "0", "0"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.field);
    EXPECT_EQ(rs.at(0, QString::fromLatin1(e.field)).toVariant().toString(), e.first.toString());
    EXPECT_EQ(rs.at(1, QString::fromLatin1(e.field)).toVariant().toString(), e.second.toString());
  }
  EXPECT_TRUE(rs.at(0, QString("DoctorName")).toString().contains("LIM"));
  EXPECT_EQ(notes(), 0);
  ASSERT_EQ(values.size(), 13);
  EXPECT_EQ(values[0], "ORIGINAL COPY");
  EXPECT_EQ(values[8], "CS");
  EXPECT_EQ(values[12], "");
  EXPECT_EQ(caption, "CSSR REQUEST FORM");
}

// A described row without an amount is named and kept when the nurse says
// No; a code typed without a supply found is no row and is never named.
TEST_F(SupplyEntryWindow, AnIncompleteRowIsNamedAndARowWithoutASupplyIsPassedOver) {
  supplyEntry([this](SupplyNurse& n) {
    twoRows(n);
    n.retype("NOPE");  // no supply picked: the letters stay in the code cell
    n.w.mshflexEntry->setTextMatrix(2, S::AMOUNT, QString());
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    n.click(frmCSREntry::kSave);
    const QStringList shown = shownBoxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(demo::kApostropheSupplyName)) << shown.first().toStdString();
    EXPECT_FALSE(shown.first().contains("NOPE"));
    EXPECT_TRUE(n.w.isVisible());
    EXPECT_EQ(n.rows(), 3);
  });
  EXPECT_EQ(requests().RecordCount(), 0);
}

// A failure at any statement of the save leaves nothing stored, the rows
// in the window and the window's own message.
TEST_F(SupplyEntryWindow, AFailureAnywhereInTheSaveStoresNothingAndKeepsTheRows) {
  gStatBypass = true;
  const SaveSweep sweep = sweepSave(
      conn(), [] {},
      [&](const ArmFault& arm) {
        gSupervisorID = QStringLiteral("SUPER");
        supplyEntry([&](SupplyNurse& n) {
          twoRows(n);
          queueRequestingDoctor(QStringLiteral("D002"));
          const demo::User& nurse = demo::user("NURSE");
          ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
            typeInto(w, "txtUserID", nurse.code);
            typeInto(w, "txtAccessCode", nurse.accessCode);
            pressEnter(w, "txtAccessCode");
            arm();
          });
          n.click(frmCSREntry::kSave);
          if (conn().failurePending()) return;
          if (n.w.isVisible()) {
            EXPECT_EQ(n.cell(1, S::CODE), demo::kTypedSupply);
          }
        });
      },
      [&](int n) {
        ASSERT_FALSE(ui::MessageBox::shown().isEmpty()) << n;
        EXPECT_EQ(ui::MessageBox::last().title, "Warning");
        const QStringList shown = shownBoxes();
        EXPECT_TRUE(shown.last().startsWith("Error while saving requested supplies.  ")) << shown.last().toStdString();
      });
  gStatBypass = false;
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_EQ(requests().RecordCount(), 2);
  EXPECT_EQ(notes(), 2);
}

// Billing's notes only under the STAT bypass, whatever supervisor an
// earlier approval left; under it every row is STAT and the editor never
// stops on STAT; the supervisor goes with the window.
TEST_F(SupplyEntryWindow, BypassNotesOnlyUnderTheBypassAndTheSupervisorGoesWithTheWindow) {
  gSupervisorID = QStringLiteral("SUPER");
  supplyEntry([this](SupplyNurse& n) {
    twoRows(n);
    save(n);
  });
  EXPECT_EQ(requests().RecordCount(), 2);
  EXPECT_EQ(notes(), 0);

  gStatBypass = true;
  conn().execute("DELETE FROM STATION..tbNurseCommunicationFile WHERE IDNum = '2612001' AND RevenueID = 'CS'");
  supplyEntry([](SupplyNurse& n) {
    n.retype(demo::kTypedSupply);
    n.retype("3");
    n.retype("");
    EXPECT_EQ(n.editor(), QPoint(S::CODE, 2)) << "REMARKS finishes the row";
    EXPECT_EQ(n.cell(1, S::STAT), "Y");
    save(n);
  });
  gStatBypass = false;
  const db::Recordset sent = requests();
  ASSERT_EQ(sent.RecordCount(), 1);
  EXPECT_EQ(sent.at(0, QString("Stat")).toString(), "Y");
  const db::Recordset rs =
      conn().query("SELECT ItemID, SupervisorID, RefNum FROM BILLING..tbBillAdjustInfo WHERE RevenueID = 'CS'");
  ASSERT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.at(0, QString("SupervisorID")).toString(), "SUPER");
  EXPECT_EQ(rs.at(0, QString("RefNum")).toString(), sent.at(0, QString("RequestNum")).toString());
  EXPECT_EQ(gSupervisorID, "");
}

// The save's refusals in their order, with central supply's wordings.
TEST_F(SupplyEntryWindow, TheChecksBeforeTheSaveRefuseInOrder) {
  supplyEntry([](SupplyNurse& n) {
    n.click(frmCSREntry::kSave);
    EXPECT_EQ(shownBoxes(), QStringList{"Please enter supplies to request."});
    n.retype(demo::kTypedSupply);
    n.w.mshflexEntry->setTextMatrix(1, S::QUANTITY, QString());
    n.click(frmCSREntry::kSave);
    EXPECT_EQ(shownBoxes(), QStringList{"Please enter quantity to request for GAUZE PAD 4X4."});
    n.w.mshflexEntry->setTextMatrix(1, S::QUANTITY, QStringLiteral("1"));
    queueRequestingDoctor(QStringLiteral("D002"));
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    n.click(frmCSREntry::kSave);
    EXPECT_EQ(shownBoxes(), QStringList{"You entered invalid user information. Entered request(s) will not be saved! "
                                        "\r\nDo you want to save the request(s)?"});
    EXPECT_TRUE(n.w.isVisible());
  });
  EXPECT_EQ(requests().RecordCount(), 0);
}

}  // namespace
