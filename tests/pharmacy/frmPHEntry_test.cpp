#include <QPushButton>

#include "core/Globals.h"
#include "core/PatientGlobals.h"
#include "core/SettingsGlobals.h"
#include "core/clsParameters.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "orders/OrderGlobals.h"
#include "pharmacy/PharmacyEntryTest.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "reports/Report.h"
#include "reports/ReportDocument.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"
#include "support/SaveSweep.h"
#include "ui/Twips.h"

namespace {

namespace demo = hospitaldb::demo;
using P = PharmacyEntry;

const QString kStockLeft = QStringLiteral("There is no stock left for ");

class PharmacyEntryWindow : public PharmacyEntryTest {
 protected:
  // The admission's pharmacy requests this test wrote, oldest first.
  db::Recordset requests(const char* idNum = "2612001") {
    return conn().query(QStringLiteral("SELECT RequestNum, HospNum, PatientType, ItemID, Amount, Quantity, Dosage, "
                                       "SectionID, RequestDate, DoctorID, Spare1, UserID, Remarks, Description, "
                                       "StationID, Stat, Spare2, SpecimenID, TransplantID, DialysisID, AMPickup, "
                                       "DoctorName FROM STATION..tbNurseCommunicationFile "
                                       "WHERE IDNum = ? AND RevenueID = 'PH' AND ItemID <> ? AND ItemID <> ? "
                                       "ORDER BY RequestNum"),
                        {QString::fromLatin1(idNum), demo::kPendingMedicine, demo::kProcessedTodayMedicine});
  }
  int notes() {
    return conn()
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM BILLING..tbBillAdjustInfo WHERE RevenueID = 'PH'"))
        .firstValue(QStringLiteral("n"))
        .toInt();
  }
};

// The six ways an item comes into a row: typed or picked, with gBygeneric
// on or off, a generic name or a drug. Each fills its row as the lookup
// says, and only where it tests the stock does a high-alert item show its
// notice.
TEST_F(PharmacyEntryWindow, TheSixItemPathsFillTheirRowsAndShowTheNoticeWhereTheyTestTheStock) {
  const struct {
    const char* typed;
    const char* picked;  // the picker's answer; nullptr: a typed code
    bool byGeneric;
    QStringList row;  // CODE, DESCRIPTION, QUANTITY, AMOUNT, GENERIC, UNITPRICE, STAT
    bool notice;
  } cases[] = {
      {demo::kTypedGeneric, nullptr, true, {"501", "PARACETAMOL(ANALGESICS)", "", "0", "1", "0", "N"}, false},
      {demo::kTypedMedicine, nullptr, true, {"10021", "PARACETAMOL 100MG/ML DROPS", "1", "85", "", "85", "N"}, true},
      {demo::kTypedMedicine, nullptr, false, {"10021", "PARACETAMOL 100MG/ML DROPS", "", "85", "0", "85", "N"}, true},
      {"PHY", demo::kGeneric, true, {"G001", "PHYTOMENADIONE(VITAMINS)", "", "0", "1", "0", "N"}, false},
      {"AMI", "M0005", true, {"M0005", "AMIKACIN 100MG/2ML VIAL", "1", "240", "", "240", "N"}, false},
      {"AMI", "M0005", false, {"M0005", "AMIKACIN 100MG/2ML VIAL", "", "240", "0", "240", "N"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.byGeneric ? " by generic" : ""));
    hospital("Bygeneric", int(c.byGeneric));
    hospital("HighAlert", 1);
    QStringList notices;
    if (c.notice) answerNotice(notices);
    if (c.picked) picker().picks << QLatin1String(c.picked);
    entry([&](PharmacyNurse& n) {
      n.retype(QLatin1String(c.typed));
      EXPECT_EQ(n.cells(1, {P::CODE, P::DESCRIPTION, P::QUANTITY, P::AMOUNT, P::GENERIC, P::UNITPRICE, P::STAT}),
                c.row);
      EXPECT_EQ(n.editor(), QPoint(P::DOSAGE, 1));
    });
    EXPECT_EQ(notices.size(), c.notice ? 1 : 0);
    if (c.notice) {
      EXPECT_EQ(notices.value(0), QLatin1String(c.typed) == QLatin1String(demo::kTypedMedicine)
                                      ? "ITEM IS TAGGED AS HIGH ALERT."
                                      : "ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED.");
    }
    EXPECT_EQ(picker().asked, c.picked ? QStringList{QString::fromLatin1(c.typed) + "|20"} : QStringList{});
    picker().asked.clear();
  }
}

// The window reads the settings again when it opens: the amount's column
// follows the hospital's setting as it stands then, not as an earlier load
// left it.
TEST_F(PharmacyEntryWindow, TheSettingsAreReadAgainWhenTheWindowOpens) {
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsShowAmount = ?", {shown});
    gIsShowAmount = !shown;
    entry([&](PharmacyNurse& n) { EXPECT_EQ(n.w.mshflexEntry->columnWidth(P::AMOUNT) > 0, shown); });
  }
}

// A high-alert item's notice is the message window as a one-button notice:
// its picture at the top, the text centred from further down, OK alone,
// centred, pressed by Enter.
TEST_F(PharmacyEntryWindow, TheHighAlertNoticeIsTheMessageWindowWithOneButton) {
  hospital("HighAlert", 1);
  bool shown = false;
  ui::Modal::onNext("frmMessage", [&shown](QWidget& w) {
    shown = true;
    EXPECT_EQ(w.windowTitle(), "IMPORTANT MESSAGE");
    auto* text = child<QLabel>(w, "lblMessage");
    auto* picture = child<QLabel>(w, "Image1");
    auto* ok = child<QPushButton>(w, "cmdOption_1");
    EXPECT_EQ(text->text(), "ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED.");
    EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(child<QPushButton>(w, "cmdOption_0")->isVisible());
    EXPECT_TRUE(ok->isVisible());
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(picture->y(), ui::twipsToPixels(60));
    EXPECT_EQ(text->y(), picture->y());
    EXPECT_EQ(text->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
    EXPECT_EQ(text->indent(), ui::twipsToPixels(540 - 60)) << "the text's top";
    EXPECT_NEAR(ok->geometry().center().x(), w.width() / 2, 2);
    QTest::keyClick(&w, Qt::Key_Return);
  });
  picker().picks << demo::kHighAlertRefrigeratedMedicine;
  entry([](PharmacyNurse& n) {
    n.retype("AMI");
    EXPECT_EQ(n.cell(1, P::CODE), demo::kHighAlertRefrigeratedMedicine);
  });
  EXPECT_TRUE(shown);
}

// A company account pays the company price; an item picked with gBygeneric
// off shows its selling price while the hidden unit price keeps the
// company's, which the quantity then multiplies.
TEST_F(PharmacyEntryWindow, ACompanyAccountIsPricedAtTheCompanyPrice) {
  hospital("isCompanyPrice", 1);
  picker().picks << "M0005";
  entry(demo::kCompanyAccountPatient, [](PharmacyNurse& n) {
    n.retype(demo::kTypedMedicine);
    EXPECT_EQ(n.cells(1, {P::AMOUNT, P::UNITPRICE}), QStringList({"70", "70"}));
    n.retype("OD");
    n.retype("");  // the dosage's 1
    n.retype("");  // remarks
    n.retype("N");
    n.retype("AMI");
    EXPECT_EQ(n.cells(2, {P::AMOUNT, P::UNITPRICE}), QStringList({"240", "200"}));
    n.retype("OD");
    n.retype("3");
    EXPECT_EQ(n.cell(2, P::AMOUNT), "600");
  });
}

// With gAllowZeroOnHand on, an item out of stock is refused where its path
// tests the stock (the row emptied), and taken where it does not.
TEST_F(PharmacyEntryWindow, AnItemOutOfStockIsRefusedWhereItsPathTestsTheStock) {
  hospital("AllowZeroOnHand", 1);
  const struct {
    const char* typed;
    const char* picked;
    bool byGeneric;
    bool refused;
  } cases[] = {
      {demo::kRestrictedMedicine, nullptr, false, true},
      {"ERY", demo::kOutOfStockDrug, true, false},
      {"ERY", demo::kOutOfStockDrug, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    hospital("Bygeneric", int(c.byGeneric));
    if (c.picked) picker().picks << QLatin1String(c.picked);
    entry([&](PharmacyNurse& n) {
      n.retype(QLatin1String(c.typed));
      EXPECT_EQ(n.cell(1, P::CODE).isEmpty(), c.refused);
      EXPECT_EQ(n.editor(), c.refused ? QPoint(P::CODE, 1) : QPoint(P::DOSAGE, 1));
    });
    const QStringList shown = shownBoxes();
    EXPECT_EQ(!shown.isEmpty() && shown.first().startsWith(kStockLeft), c.refused) << shown.join("; ").toStdString();
  }
}

// The refusals the demo items meet, each with its box; a refused row is
// emptied (but "Code does not exist." keeps the text to correct it).
TEST_F(PharmacyEntryWindow, TheDemoItemsMeetTheirRefusals) {
  const struct {
    const char* name;
    const char* idNum;
    const char* picked;
    bool byGeneric;
    const char* box;
  } cases[] = {
      {"inactive", "2612001", demo::kInactiveDrug, true, "Item is inactive. Please check build file of items."},
      {"pending", demo::kPharmacyRequestsPatient, demo::kPendingMedicine, false, ""},  // the orders' box
      {"not given yet", demo::kNotAdministeredPatient, demo::kNotAdministeredMedicine, false,
       "Please administer previously requested medicines before requesting again. \r\n"
       "Please check list of medicines for this patient."},
  };
  ward("ValidateUnusedMedClearance", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hospital("Bygeneric", int(c.byGeneric));
    chart_ = nullptr;
    picker().picks << QLatin1String(c.picked);
    entry(c.idNum, [&](PharmacyNurse& n) {
      n.retype("X");
      EXPECT_EQ(n.cell(1, P::CODE), "");
      EXPECT_EQ(n.cell(1, P::DESCRIPTION), "");
    });
    ASSERT_FALSE(ui::MessageBox::shown().isEmpty());
    EXPECT_TRUE(ui::MessageBox::last().text.startsWith(QLatin1String(c.box)))
        << ui::MessageBox::last().text.toStdString();
    ui::MessageBox::clearShown();
  }

  // Processed today and not repeated.
  conn().execute("UPDATE STATION..tbNurseCommunicationFile SET ProcessDate = ? WHERE IDNum = ? AND ItemID = ?",
                 {conn().clock().now().addSecs(-60), demo::kPharmacyRequestsPatient, demo::kProcessedTodayMedicine});
  chart_ = nullptr;
  picker().picks << demo::kProcessedTodayMedicine;
  entry(demo::kPharmacyRequestsPatient, [](PharmacyNurse& n) {
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    n.retype("PRO");
    EXPECT_EQ(n.cell(1, P::CODE), "");
  });

  // The same medicine twice: both wordings.
  for (const bool byGeneric : {false, true}) {
    hospital("Bygeneric", int(byGeneric));
    chart_ = nullptr;
    picker().picks << "M0005"
                   << "M0005";
    entry([](PharmacyNurse& n) {
      n.request("AMI", "OD", "1");
      n.retype("AMI");
      EXPECT_EQ(n.rows(), 2);
      EXPECT_EQ(n.cell(2, P::CODE), "");
    });
    EXPECT_TRUE(shownBoxes().contains(byGeneric ? "Can't request the same medicine. Please check previous requests."
                                                : "Can't request the same medicine! Please check previous requests."));
  }

  // A code nobody has: the text stays to be corrected.
  chart_ = nullptr;
  entry([](PharmacyNurse& n) {
    n.retype("99999");
    EXPECT_EQ(n.w.txtEntry->text(), "99999");
    EXPECT_EQ(n.cell(1, P::CODE), "");
  });
  EXPECT_EQ(shownBoxes(), QStringList{"Code does not exist."});
}

// At client site ZUV a cash-basis patient cannot have a restricted item by
// its typed code.
TEST_F(PharmacyEntryWindow, AtZuvARestrictedItemIsRefusedToACashBasisPatient) {
  hospital("ClientName", codes::site::kZUV);
  conn().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyTAVO = 0 WHERE IdNum = '2612001'");
  entry([](PharmacyNurse& n) {
    n.retype(demo::kRestrictedMedicine);
    EXPECT_EQ(n.cell(1, P::CODE), "");
  });
  EXPECT_EQ(shownBoxes(), QStringList{"This ITEM/SERVICE/EXAM is restricted for cash basis patients."});
}

// The two checks that guard an item refuse it when they cannot be made;
// an item the inventory master lacks is not restricted.
TEST_F(PharmacyEntryWindow, AnItemIsRefusedWhenItsRestrictionOrItsUnusedQuantityCannotBeChecked) {
  EXPECT_FALSE(frmPHEntry::IsItemRestricted("NO-SUCH-ITEM"));
  EXPECT_TRUE(frmPHEntry::IsItemRestricted(demo::kRestrictedMedicine));
  EXPECT_FALSE(frmPHEntry::IsItemRestricted(demo::kTypedMedicine));
  EXPECT_TRUE(shownBoxes().isEmpty());
  conn().failStatement(1);
  EXPECT_TRUE(frmPHEntry::IsItemRestricted(demo::kTypedMedicine));
  EXPECT_EQ(shownBoxes().size(), 1);

  conn().failStatement(1);
  EXPECT_TRUE(frmPHEntry::WarnNotAdministeredMeds("2612002", "M0001", 2));
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last().title, "Warning");
  ui::MessageBox::clearShown();

  // In the window the ledger cannot be read: the item is refused, with the
  // error's box and not the "administer first" one.
  ward("ValidateUnusedMedClearance", 1);
  conn().execute("DROP TABLE STATION..tbNurse_AdministeredMedicines");
  picker().picks << "M0005";
  entry("2612002", [](PharmacyNurse& n) {
    n.retype("AMI");
    EXPECT_EQ(n.cell(1, P::CODE), "");
  });
  const QStringList shown = shownBoxes();
  ASSERT_EQ(shown.size(), 1) << shown.join("|").toStdString();
  EXPECT_FALSE(shown.first().contains("Please administer"));
}

// A lookup that fails on the way is told by the guarded handler; the
// window and the rows entered stay, the failed row as it was.
TEST_F(PharmacyEntryWindow, AFailedLookupIsToldAndTheRowsStay) {
  entry([this](PharmacyNurse& n) {
    n.request(demo::kTypedMedicine, "OD", "2");
    conn().failStatement(1);
    n.retype(demo::kRestrictedMedicine);
    EXPECT_EQ(shownBoxes().size(), 1);
    EXPECT_TRUE(n.w.isVisible());
    EXPECT_EQ(n.cells(1, {P::CODE, P::QUANTITY}), (QStringList{demo::kTypedMedicine, "2"}));
    EXPECT_EQ(n.cells(2, {P::CODE, P::DESCRIPTION}), (QStringList{"", ""}));
  });
}

// Home and End move one typed column, Left and Right nothing; Up and Down
// a row; End on REMARKS and STAT stays.
TEST_F(PharmacyEntryWindow, TheEditorMovesByTheKeys) {
  entry([](PharmacyNurse& n) {
    makeActive(n.w);
    EXPECT_EQ(focusName(n.w), "txtEntry") << "the nurse types at once";
    n.request(demo::kTypedMedicine, "OD", "2");
    EXPECT_EQ(n.rows(), 2);
    EXPECT_EQ(n.cells(1, {P::Number}), QStringList{" 1"});
    EXPECT_EQ(n.cell(2, P::Number), " 2");
    EXPECT_EQ(n.editor(), QPoint(P::CODE, 2));
    n.press(Qt::Key_Up);
    EXPECT_EQ(n.editor(), QPoint(P::CODE, 1));
    const struct {
      Qt::Key key;
      QPoint to;
    } walk[] = {
        {Qt::Key_Home, {P::CODE, 1}},      {Qt::Key_End, {P::DOSAGE, 1}},    {Qt::Key_End, {P::QUANTITY, 1}},
        {Qt::Key_Right, {P::QUANTITY, 1}}, {Qt::Key_Left, {P::QUANTITY, 1}}, {Qt::Key_End, {P::REMARKS, 1}},
        {Qt::Key_End, {P::REMARKS, 1}},    {Qt::Key_Home, {P::QUANTITY, 1}}, {Qt::Key_Home, {P::DOSAGE, 1}},
        {Qt::Key_Home, {P::CODE, 1}},      {Qt::Key_Up, {P::CODE, 1}},       {Qt::Key_Down, {P::CODE, 2}},
        {Qt::Key_Down, {P::CODE, 2}},
    };
    for (const auto& step : walk) {
      n.press(step.key);
      EXPECT_EQ(n.editor(), step.to) << int(step.key);
    }
  });
}

// Where Save also prints ("Save/&Print") no button marks S: Alt+S, as any
// letter no button marks, types nothing into the code cell.
TEST_F(PharmacyEntryWindow, AltAndALetterNoButtonMarksTypesNothingIntoTheCodeCell) {
  ward("PrintPHCSRequest", 1);
  entry([](PharmacyNurse& n) {
    makeActive(n.w);
    ASSERT_EQ(focusName(n.w), "txtEntry");
    n.type(QStringLiteral("amp"));
    for (const Qt::Key letter : {Qt::Key_S, Qt::Key_X, Qt::Key_Q}) pressKey(n.w, letter, Qt::AltModifier);
    EXPECT_EQ(n.w.txtEntry->text(), "AMP");
    EXPECT_EQ(n.editor(), QPoint(P::CODE, 1));
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  });
}

// The quantity takes whole numbers above zero within the stock and makes
// the amount; STAT takes Y or N.
TEST_F(PharmacyEntryWindow, QuantityAndStatTakeOnlyWhatTheyAllow) {
  hospital("AllowZeroOnHand", 1);
  entry([](PharmacyNurse& n) {
    n.retype(demo::kTypedMedicine);
    n.retype("OD");
    const struct {
      const char* typed;
      const char* box;  // nullptr: taken
      const char* quantity;
    } cases[] = {
        {"0", "Quantity should be greater than zero(0).", "1"},
        {"1.5", "You are only allowed to enter whole number for quantity.", "1"},
        {"41", "Stock is not enough for the quantity entered. Remaining stock is: 40", ""},
    };
    for (const auto& c : cases) {
      n.retype(QLatin1String(c.typed));
      EXPECT_EQ(shownBoxes(), QStringList{QLatin1String(c.box)}) << c.typed;
      EXPECT_EQ(n.cell(1, P::QUANTITY), c.quantity);
      EXPECT_EQ(n.editor(), QPoint(P::QUANTITY, 1));
    }
    n.retype("3");
    EXPECT_EQ(n.cell(1, P::AMOUNT), "255");
    n.retype("");
    n.retype("X");
    EXPECT_EQ(shownBoxes(), QStringList{"Invalid entry. Please enter <Y> STAT and <N> Non STAT."});
    EXPECT_EQ(n.cell(1, P::STAT), "N");
    EXPECT_EQ(n.editor(), QPoint(P::STAT, 1));
    n.retype("y");
    EXPECT_EQ(n.cell(1, P::STAT), "Y");
    EXPECT_EQ(n.editor(), QPoint(P::CODE, 2));
  });
}

// The dosage presets the quantity from its frequency, tested against the
// row's own item, not the one the drug object looked up last.
TEST_F(PharmacyEntryWindow, TheDosageIsTestedAgainstTheRowsOwnItem) {
  hospital("AllowZeroOnHand", 1);
  conn().execute("UPDATE INVENTORY..tbInvStock SET OnHand = 2 WHERE ItemID = ?", {demo::kTypedMedicine});
  picker().picks << demo::kInStockDrug;  // 50 in stock
  entry([](PharmacyNurse& n) {
    n.request("VIT", "OD", "1");
    n.retype(demo::kTypedMedicine);
    n.retype("TID");
    EXPECT_EQ(shownBoxes(),
              QStringList{"There is no enough stock left for PARACETAMOL 100MG/ML DROPS. Remaining stock is "
                          "2. The system can't process the specified item."});
    EXPECT_EQ(n.cells(2, {P::DOSAGE, P::QUANTITY}), QStringList({"", ""}));
    EXPECT_EQ(n.editor(), QPoint(P::DOSAGE, 2));
    n.retype("BID");
    EXPECT_EQ(n.cells(2, {P::DOSAGE, P::QUANTITY}), QStringList({"BID", "2"}));
    // Back on the vitamin K's row, with the drops held: its own 50 count.
    n.w.mshflexEntry->setCurrentCell(1, P::DOSAGE);
    n.retype("TID");
    EXPECT_EQ(shownBoxes(), QStringList{});
    EXPECT_EQ(n.cells(1, {P::DOSAGE, P::QUANTITY}), QStringList({"TID", "3"}));
  });
}

class PharmacySave : public PharmacyEntryWindow {
 protected:
  // Two complete rows and their save, as the nurse makes it.
  void twoRows(PharmacyNurse& n) {
    picker().picks << "M0005";
    n.request(demo::kTypedMedicine, "OD", "2");
    n.retype("AMI");
    n.retype("BID");
    n.retype("");  // the dosage's 2
    n.retype("after feeding");
    if (n.w.mshflexEntry->Col() == P::STAT) n.retype("Y");
  }
  static void save(PharmacyNurse& n) {
    queueRequestingDoctor(QStringLiteral("D002"));
    queueRevalidationAs("NURSE");
    n.click(frmPHEntry::kSave);
  }
};

// One save: each complete row one request, all with the save's time and
// the chart patient's type whatever another lookup left in gPatientType.
TEST_F(PharmacySave, EachCompleteRowIsOneRequestOfTheSave) {
  entry([this](PharmacyNurse& n) {
    twoRows(n);
    gPatientType = QStringLiteral("O");  // another patient's, left behind
    save(n);
  });
  const db::Recordset rs = requests();
  ASSERT_EQ(rs.RecordCount(), 2);
  const struct {
    const char* field;
    QVariant first, second;
  } expected[] = {
      {"HospNum", "26-0001", "26-0001"},
      {"PatientType", "I", "I"},
      {"ItemID", "10021", "M0005"},
      {"Amount", 170.0, 480.0},
      {"Quantity", 2.0, 2.0},
      {"Dosage", "OD", "BID"},
      {"DoctorID", "D002", "D002"},
      {"Spare1", " ", " "},
      {"UserID", "NURSE", "NURSE"},
      {"Remarks", "", "AFTER FEEDING"},
      {"Description", "PARACETAMOL 100MG/ML DROPS", "AMIKACIN 100MG/2ML VIAL"},
      {"StationID", gStationID, gStationID},
      {"Stat", "N", "Y"},
      {"Spare2", "0", "0"},
      {"SpecimenID", "0", "0"},
      {"TransplantID", "0", "0"},
      {"DialysisID", "0", "0"},
      {"AMPickup", 0, 0},
  };
  for (const auto& e : expected) {
    const QString field = QLatin1String(e.field);
    if (e.first.typeId() == QMetaType::Double) {
      EXPECT_EQ(rs.at(0, field).toDouble(), e.first.toDouble()) << e.field;
      EXPECT_EQ(rs.at(1, field).toDouble(), e.second.toDouble()) << e.field;
    } else {
      EXPECT_EQ(rs.at(0, field).toString(), e.first.toString()) << e.field;
      EXPECT_EQ(rs.at(1, field).toString(), e.second.toString()) << e.field;
    }
  }
  EXPECT_EQ(rs.at(0, QString("RequestDate")).toString(), rs.at(1, QString("RequestDate")).toString());
  EXPECT_TRUE(rs.at(0, QString("DoctorName")).toString().contains("LIM"));
  EXPECT_EQ(notes(), 0);
}

// The form printed after the save shows this save's rows and no others.
TEST_F(PharmacySave, TheRequestFormPrintsThisSavesRows) {
  ward("PrintPHCSRequest", 1);
  QStringList values;
  QString text;
  entry([&](PharmacyNurse& n) {
    EXPECT_EQ(n.w.cmdMedOption[frmPHEntry::kSave]->text(), "Save/&Print");
    twoRows(n);
    ui::Modal::onNext("frmReportMedicationsheet", [&](QWidget& w) {
      auto& viewer = static_cast<frmReportMedicationsheet&>(w);
      for (int i = 0; i < viewer.report()->parameterFieldCount(); ++i) values << viewer.report()->valueText(i);
      text = viewer.report()->document(sqlConnection()).text();
    });
    save(n);
  });
  ASSERT_EQ(values.size(), 13);
  EXPECT_EQ(values[0], "ORIGINAL COPY");
  EXPECT_EQ(values[8], "PH");
  EXPECT_EQ(values[9], "2612001");
  EXPECT_EQ(values[10], "NURSE");
  EXPECT_EQ(values[12], "");
  EXPECT_TRUE(text.contains("PARACETAMOL 100MG/ML DROPS")) << text.toStdString();
  EXPECT_TRUE(text.contains("AMIKACIN 100MG/2ML VIAL"));
  // An earlier request of the admission is not this save's.
  EXPECT_FALSE(text.contains("VITAMIN K 1MG/0.5ML AMPULE"));
}

// A row without an amount is named: No keeps everything; Yes sends the
// complete rows and keeps the window open with the other.
TEST_F(PharmacySave, AnIncompleteRowIsNamedAndKeptBothWays) {
  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    entry([&](PharmacyNurse& n) {
      n.request(demo::kTypedMedicine, "OD", "2");
      picker().picks << demo::kGeneric;
      gBygeneric = true;
      n.request("PHY", "OD", "1");
      gBygeneric = false;
      n.w.mshflexEntry->setTextMatrix(2, P::AMOUNT, QString());  // an amount that never came
      ui::MessageBox::setNextAnswer(answer);
      if (answer == ui::Answer::Yes) {
        queueRequestingDoctor(QStringLiteral("D002"));
        queueRevalidationAs("NURSE");
      }
      n.click(frmPHEntry::kSave);
      const QStringList shown = shownBoxes();
      ASSERT_FALSE(shown.isEmpty());
      EXPECT_TRUE(shown.first().contains("PHYTOMENADIONE(VITAMINS)")) << shown.first().toStdString();
      EXPECT_TRUE(n.w.isVisible());
      EXPECT_EQ(n.cell(answer == ui::Answer::Yes ? 1 : 2, P::CODE), "G001");
      EXPECT_EQ(n.rows(), answer == ui::Answer::Yes ? 2 : 3);
    });
    EXPECT_EQ(requests().RecordCount(), answer == ui::Answer::Yes ? 1 : 0);
  }
}

// A failure at any statement of the save leaves nothing stored, the rows
// in the window and the window's own message.
TEST_F(PharmacySave, AFailureAnywhereInTheSaveStoresNothingAndKeepsTheRows) {
  gStatBypass = true;
  const SaveSweep sweep = sweepSave(
      conn(), [] {},
      [&](const ArmFault& arm) {
        gSupervisorID = QStringLiteral("SUPER");  // each run's bypass sign-in
        entry([&](PharmacyNurse& n) {
          twoRows(n);
          queueRequestingDoctor(QStringLiteral("D002"));
          // The checks before are reads; the sweep starts with the save's
          // own statements, once the nurse is re-validated.
          const demo::User& nurse = demo::user("NURSE");
          ui::Modal::onNext("frmTransaction_UserValidation", [&](QWidget& w) {
            typeInto(w, "txtUserID", nurse.code);
            typeInto(w, "txtAccessCode", nurse.accessCode);
            pressEnter(w, "txtAccessCode");
            arm();
          });
          n.click(frmPHEntry::kSave);
          if (conn().failurePending()) return;
          if (n.w.isVisible()) {
            EXPECT_EQ(n.cell(1, P::CODE), demo::kTypedMedicine);
            EXPECT_EQ(n.cell(2, P::CODE), "M0005");
          }
        });
      },
      [&](int n) {
        const QStringList shown = shownBoxes();
        ASSERT_FALSE(shown.isEmpty()) << n;
        EXPECT_TRUE(shown.last().startsWith("Error While Saving Pharmacy Requests  ")) << shown.last().toStdString();
      });
  gStatBypass = false;
  EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
  EXPECT_EQ(requests().RecordCount(), 2);
  EXPECT_EQ(notes(), 2);
}

// Billing's notes go out only while the window runs under the STAT bypass,
// whatever supervisor an earlier approval left; the bypass lets its
// supervisor go when the window closes.
TEST_F(PharmacySave, BypassNotesOnlyUnderTheBypassAndTheSupervisorGoesWithTheWindow) {
  gSupervisorID = QStringLiteral("SUPER");  // left by a price approval
  entry([this](PharmacyNurse& n) {
    twoRows(n);
    save(n);
  });
  EXPECT_EQ(requests().RecordCount(), 2);
  EXPECT_EQ(notes(), 0);

  gStatBypass = true;
  conn().execute("DELETE FROM STATION..tbNurseCommunicationFile WHERE IDNum = '2612001' AND RevenueID = 'PH'");
  entry([this](PharmacyNurse& n) {
    twoRows(n);
    EXPECT_EQ(n.cell(1, P::STAT), "Y");
    save(n);
  });
  gStatBypass = false;
  const db::Recordset rs = conn().query(
      "SELECT ItemID, Amount, Quantity, SupervisorID, RefNum, Remarks FROM BILLING..tbBillAdjustInfo "
      "WHERE RevenueID = 'PH' ORDER BY AdjustID");
  const db::Recordset sent = requests();
  ASSERT_EQ(rs.RecordCount(), 2);
  ASSERT_EQ(sent.RecordCount(), 2);
  EXPECT_EQ(rs.at(0, QString("ItemID")).toString(), "10021");
  EXPECT_EQ(rs.at(0, QString("Amount")).toDouble(), 170);
  EXPECT_EQ(rs.at(0, QString("Quantity")).toDouble(), 2);
  EXPECT_EQ(rs.at(0, QString("SupervisorID")).toString(), "SUPER");
  EXPECT_EQ(rs.at(0, QString("RefNum")).toString(), sent.at(0, QString("RequestNum")).toString());
  EXPECT_EQ(rs.at(1, QString("RefNum")).toString(), sent.at(1, QString("RequestNum")).toString());
  EXPECT_TRUE(
      rs.at(0, QString("Remarks")).toString().endsWith(" Note: By pass Cash Basis Condition For STAT Request."));
  EXPECT_EQ(gSupervisorID, "");
}

// The save's refusals leave everything in the window.
TEST_F(PharmacySave, TheChecksBeforeTheSaveRefuseInOrder) {
  entry([](PharmacyNurse& n) {
    n.click(frmPHEntry::kSave);
    EXPECT_EQ(shownBoxes(), QStringList{"Please enter medicines to request."});
    n.retype(demo::kTypedMedicine);
    n.click(frmPHEntry::kSave);
    EXPECT_EQ(shownBoxes(), QStringList{"Please provide dosage for PARACETAMOL 100MG/ML DROPS."});
    // Refused re-validation, then No: nothing saved.
    n.retype("OD");
    n.retype("1");
    queueRequestingDoctor(QStringLiteral("D002"));
    queueRevalidationCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    n.click(frmPHEntry::kSave);
    EXPECT_EQ(shownBoxes(), QStringList{"Entered request(s) will not be saved! \r\nDo you want to save and send the "
                                        "request(s)?"});
    EXPECT_TRUE(n.w.isVisible());
  });
  EXPECT_EQ(requests().RecordCount(), 0);
}

// Delete asks about a row with entries, renumbers and counts down; F3 is
// Delete.
TEST_F(PharmacyEntryWindow, DeleteAsksAndRenumbers) {
  hospital("Bygeneric", 1);
  entry([](PharmacyNurse& n) {
    n.press(Qt::Key_F3);
    EXPECT_EQ(shownBoxes(), QStringList{"Row cannot be deleted because there are no entries yet."});
    n.request(demo::kTypedMedicine, "OD", "1");
    n.request(demo::kTypedGeneric, "OD", "1");
    EXPECT_EQ(n.rows(), 3);
    n.press(Qt::Key_Up);
    n.press(Qt::Key_Up);
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    n.press(Qt::Key_F3);
    EXPECT_EQ(shownBoxes(), QStringList{"Are you sure to delete PARACETAMOL 100MG/ML DROPS?"});
    EXPECT_EQ(n.rows(), 2);
    EXPECT_EQ(n.cell(1, P::CODE), demo::kTypedGeneric);
    EXPECT_EQ(n.cell(1, P::Number), "1");
    EXPECT_EQ(n.w.entry->RowCounter(), 2);
  });
}

}  // namespace
