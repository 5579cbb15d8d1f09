#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include "core/Globals.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/DemoHospital.h"
#include "orders/OrderGlobals.h"
#include "orders/OrderHooks.h"
#include "pharmacy/PharmacyEntryTest.h"
#include "pharmacy/RequestForm.h"
#include "pharmacy/frmPharmacyRequest.h"
#include "pharmacy/frmReportMedicationsheet.h"
#include "pharmacy/frmRequestReprint.h"
#include "pharmacy/modPharmacyQueries.h"
#include "receivables/frmReturn.h"
#include "reports/Report.h"
#include "reports/ReportDocument.h"
#include "support/KeyWalk.h"
#include "support/Revalidate.h"

namespace {

namespace demo = hospitaldb::demo;
using Menu = frmPharmacyRequest;

const QString kBypassQuestion = QStringLiteral(
    "Note: You can by pass the cash basis condition if the request is really a 'STAT'.\n\r"
    "Provided that you will enter the reason for the STAT request and a Supervisor Log-in.\n\r\n\r"
    "Do you want to proceed?");

class PharmacyMenu : public PharmacyEntryTest {
 protected:
  void SetUp() override {
    PharmacyEntryTest::SetUp();
    installOrderHooks();
  }

  // The menu of the revenue for the admission, as the chart's button opens
  // it, shown while `nurse` acts on it; closed by its Close unless the
  // nurse closed it.
  void menu(const char* idNum, const char* revenue, const std::function<void(Menu&)>& nurse) {
    openChart(idNum);
    ui::Modal::onNext("frmPharmacyRequest", [&nurse](QWidget& w) {
      Menu& m = dynamic_cast<Menu&>(w);
      nurse(m);
      if (m.isVisible()) m.cmdRequest[Menu::kClose]->click();
    });
    LoadLaterWindow(QStringLiteral("frmPharmacyRequest")).setProperty("SetRevenue", QString::fromLatin1(revenue));
    ShowLaterWindow(QStringLiteral("frmPharmacyRequest"));
  }

  // Runs `act` where the pharmacy's request entry is expected to open (it
  // is closed at once) or not (an opening fails the test as unscripted);
  // answers whether it opened.
  static bool entryOpens(bool expected, const std::function<void()>& act) {
    bool opened = false;
    if (expected)
      ui::Modal::onNext("frmPHEntry", [&opened](QWidget& w) {
        opened = true;
        dynamic_cast<ui::Form&>(w).Unload();
      });
    act();
    return opened;
  }
};

// The title, button 3's caption and the place of Reprint follow the
// revenue and the printing setting; the transcription entry never shows.
TEST_F(PharmacyMenu, TitleCaptionAndLayoutFollowTheRevenueAndThePrintingSetting) {
  const struct {
    const char* revenue;
    bool printing;
    const char* title;
    const char* returned;
  } cases[] = {
      {"PH", true, "Pharmacy Menu", "Post &Returned Medicines"},
      {"PH", false, "Pharmacy Menu", "Post &Returned Medicines"},
      {"CS", true, "Supplies Menu", "Post &Returned Supplies"},
      {"XX", false, "Supplies Menu", "Post &Returned Supplies"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.revenue) + (c.printing ? " printing" : ""));
    ward("PrintPHCSRequest", int(c.printing));
    menu("2612001", c.revenue, [&](Menu& m) {
      EXPECT_EQ(m.lblPharmacy->text(), c.title);
      EXPECT_EQ(m.cmdRequest[Menu::kPostReturned]->text(), c.returned);
      EXPECT_FALSE(m.cmdRequest[Menu::kTranscription]->isVisible());
      EXPECT_FALSE(m.cmdRequest[Menu::kTranscription]->isEnabled());
      QSet<QChar> keys;  // every door shown answers an Alt key of its own
      for (const QPushButton* b : m.cmdRequest) {
        if (!b->isVisible()) continue;
        const QString text = b->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString();
        EXPECT_FALSE(keys.contains(text.at(at + 1).toLower())) << text.toStdString();
        keys.insert(text.at(at + 1).toLower());
      }
      EXPECT_EQ(m.cmdRequest[Menu::kReprint]->isVisible(), c.printing);
      const int close = m.cmdRequest[Menu::kClose]->y();
      if (c.printing) {
        EXPECT_LT(m.cmdRequest[Menu::kReprint]->y(), close) << "Reprint above Close";
      }
      EXPECT_GT(close, m.cmdRequest[Menu::kPostReturned]->y());
    });
  }
}

// By keyboard alone: the nurse starts on Charge Request Entry, Tab goes
// down the buttons as they stand, Enter presses one and Esc closes.
TEST_F(PharmacyMenu, WorksByKeyboardAlone) {
  hospital("IsAllowPostReturnMedicinesInNursery", 1);
  ward("PrintPHCSRequest", 1);
  bool closed = false;
  menu("2612001", "PH", [&](Menu& m) {
    EXPECT_EQ(focused(m), m.cmdRequest[Menu::kChargeRequest]);
    const Menu::Button order[] = {Menu::kPostReturned, Menu::kReprint, Menu::kClose};
    for (const Menu::Button b : order) {
      pressKey(m, Qt::Key_Tab);
      EXPECT_EQ(focused(m), m.cmdRequest[b]) << b;
    }
    pressKey(m, Qt::Key_Tab);
    pressKey(m, Qt::Key_Tab);
    ui::Modal::onNext("frmReturn", [](QWidget& w) { dynamic_cast<ui::Form&>(w).Unload(); });
    pressKey(m, Qt::Key_Return);
    EXPECT_TRUE(ui::Modal::shownLog().contains("frmReturn"));
    pressKey(m, Qt::Key_Escape);
    closed = !m.isVisible();
  });
  EXPECT_TRUE(closed);
}

// Post Returned … is enabled by the hospital's setting, and for central
// supply also while request forms print; read again at every activation.
TEST_F(PharmacyMenu, PostReturnedIsEnabledBySettingsReadAtEachActivation) {
  const struct {
    const char* revenue;
    bool allowReturns, printing, enabled;
  } cases[] = {
      {"PH", false, false, false}, {"PH", false, true, false}, {"PH", true, false, true},
      {"CS", false, false, false}, {"CS", false, true, true},  {"CS", true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.revenue) + " " + std::to_string(c.allowReturns) + std::to_string(c.printing));
    hospital("IsAllowPostReturnMedicinesInNursery", int(c.allowReturns));
    ward("PrintPHCSRequest", int(c.printing));
    menu("2612001", c.revenue, [&](Menu& m) { EXPECT_EQ(m.cmdRequest[Menu::kPostReturned]->isEnabled(), c.enabled); });
  }

  // Changed while the menu is open: the return from a window it opened
  // shows the change; the layout stays as loaded.
  hospital("IsAllowPostReturnMedicinesInNursery", 0);
  ward("PrintPHCSRequest", 1);
  menu("2612001", "PH", [&](Menu& m) {
    EXPECT_FALSE(m.cmdRequest[Menu::kPostReturned]->isEnabled());
    conn().execute("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowPostReturnMedicinesInNursery = 1");
    conn().execute("UPDATE STATION..tbNursing_Settings SET PrintPHCSRequest = 0");
    ui::Modal::onNext("frmRequestReprint", [](QWidget& w) { dynamic_cast<ui::Form&>(w).Unload(); });
    m.cmdRequest[Menu::kReprint]->click();
    QApplication::processEvents();
    EXPECT_TRUE(m.cmdRequest[Menu::kPostReturned]->isEnabled());
    EXPECT_TRUE(m.cmdRequest[Menu::kReprint]->isVisible());
  });
}

// The pharmacy's Charge Request Entry runs the gate's pharmacy door on the
// demo's patients: each refusal alone, in the gate's order, and the entry
// only where the gate lets it.
TEST_F(PharmacyMenu, ChargeRequestEntryRefusesOnTheGatesDemoPatients) {
  const QString cashBasis = QStringLiteral(
      "The patient's account has been placed under cash basis for ( Pharmacy Charges ) by the Billing Officer. "
      "Please advise the patient/watcher to see the Billing staff immediately for further instructions.");
  const struct {
    const char* name;
    const char* idNum;
    const char* site;
    bool noticeRule;  // no requests after a final discharge order
    QStringList boxes;
    bool opens;
  } cases[] = {
      {"open account", "2612001", "DUJ", false, {}, true},
      {"closed account",
       demo::kAccountClosedPatient,
       "DUJ",
       false,
       {"The patient's account has already been closed. "},
       false},
      {"final discharge order, the rule off", demo::kFinalDischargeOrderPatient, "DUJ", false, {}, true},
      {"cleared by the pharmacy",
       demo::kPharmacyClearedPatient,
       "DUJ",
       false,
       {"Patient is already cleared by (Pharmacy Department). If you have requests to make, notify the Billing staff "
        "immediately for further instructions."},
       false},
      {"final discharge order",
       demo::kFinalDischargeOrderPatient,
       "DUJ",
       true,
       {"Final discharge order was already sent for "},
       false},
      {"cash basis", demo::kCashBasisPatient, "DUJ", false, {cashBasis}, false},
      {"cash basis at ZUV", demo::kCashBasisPatient, "ZUV", false, {cashBasis}, true},
  };
  hospital("IsAllowByPassClinicalDepartmentCashBasis", 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hospital("ClientName", QString::fromLatin1(c.site));
    ward("NoRequestingAfterFinalNotice", int(c.noticeRule));
    chart_ = nullptr;
    ui::Forms::UnloadAllForms();
    menu(c.idNum, "PH", [&](Menu& m) {
      ui::MessageBox::clearShown();
      EXPECT_EQ(entryOpens(c.opens, [&] { m.cmdRequest[Menu::kChargeRequest]->click(); }), c.opens);
      const QStringList shown = shownBoxes();
      ASSERT_EQ(shown.size(), c.boxes.size()) << shown.join('|').toStdString();
      for (int i = 0; i < shown.size(); ++i) EXPECT_TRUE(shown[i].startsWith(c.boxes[i])) << shown[i].toStdString();
      EXPECT_TRUE(m.isVisible()) << "the menu stays";
    });
  }
}

// A cash-basis hold passed with a supervisor: the entry runs under the
// bypass with the supervisor as the validated user, who stays after; a
// supervisor dialog closed, then No, opens nothing and keeps the user.
TEST_F(PharmacyMenu, CashBasisHoldIsPassedWithASupervisorOrNotAtAll) {
  hospital("IsAllowByPassClinicalDepartmentCashBasis", 1);
  menu(demo::kCashBasisPatient, "PH", [&](Menu& m) {
    gValidatedUserID = QStringLiteral("NURSE");
    ui::MessageBox::setNextAnswer(ui::Answer::OK);
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueSupervisorCancel();
    ui::MessageBox::setNextAnswer(ui::Answer::No);
    entryOpens(false, [&] { m.cmdRequest[Menu::kChargeRequest]->click(); });
    EXPECT_FALSE(gStatBypass);
    EXPECT_EQ(gValidatedUserID, "NURSE");

    ui::MessageBox::clearShown();
    ui::MessageBox::setNextAnswer(ui::Answer::OK);
    ui::MessageBox::setNextAnswer(ui::Answer::Yes);
    queueSupervisorApprovalAs("SUPER");
    bool underBypass = false;
    ui::Modal::onNext("frmPHEntry", [&underBypass](QWidget& w) {
      underBypass = gStatBypass;
      dynamic_cast<ui::Form&>(w).Unload();
    });
    m.cmdRequest[Menu::kChargeRequest]->click();
    EXPECT_TRUE(underBypass);
    EXPECT_FALSE(gStatBypass);
    EXPECT_EQ(gValidatedUserID, demo::user("SUPER").code);
    const QStringList shown = shownBoxes();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], kBypassQuestion);
  });
}

// Central supply's Charge Request Entry is the chart's supplies request;
// Post Returned … opens the returns window with its members; Reprint the
// reprint of the menu's revenue.
TEST_F(PharmacyMenu, TheOtherDoorsOpenTheirWindowsWithTheirMembers) {
  hospital("IsAllowPostReturnMedicinesInNursery", 1);
  ward("PrintPHCSRequest", 1);
  for (const char* revenue : {"PH", "CS"}) {
    SCOPED_TRACE(revenue);
    const bool pharmacy = QLatin1String(revenue) == QLatin1String("PH");
    menu("2612001", revenue, [&](Menu& m) {
      ui::Modal::onNext("frmReturn", [&](QWidget& w) {
        const auto& r = dynamic_cast<frmReturn&>(w);
        EXPECT_EQ(r.isCSRMode(), !pharmacy);
        EXPECT_EQ(r.PatientID(), "2612001");
        EXPECT_EQ(r.ReturnOrAdjustment(), 1);
        dynamic_cast<ui::Form&>(w).Unload();
      });
      m.cmdRequest[Menu::kPostReturned]->click();
      ui::Modal::onNext("frmRequestReprint", [&](QWidget& w) {
        EXPECT_EQ(dynamic_cast<frmRequestReprint&>(w).RevenueID(), QString::fromLatin1(revenue));
        dynamic_cast<ui::Form&>(w).Unload();
      });
      m.cmdRequest[Menu::kReprint]->click();
      if (!pharmacy) {
        bool supplies = false;
        ui::Modal::onNext("frmCSREntry", [&supplies](QWidget& w) {
          supplies = true;
          dynamic_cast<ui::Form&>(w).Unload();
        });
        m.cmdRequest[Menu::kChargeRequest]->click();
        EXPECT_TRUE(supplies);
      }
    });
    EXPECT_EQ(ui::Modal::shownLog().contains("frmPHEntry"), false);
  }
}

class RequestReprint : public PharmacyMenu {
 protected:
  // The reprint of the revenue for the admission, shown while `nurse`
  // acts on it.
  void reprint(const char* idNum, const char* revenue, const std::function<void(frmRequestReprint&)>& nurse) {
    openChart(idNum);
    ui::Modal::onNext("frmRequestReprint", [&nurse](QWidget& w) {
      auto& r = dynamic_cast<frmRequestReprint&>(w);
      nurse(r);
      if (r.isVisible()) r.cmdClose->click();
    });
    LoadLaterWindow(QStringLiteral("frmRequestReprint")).setProperty("RevenueID", QString::fromLatin1(revenue));
    ShowLaterWindow(QStringLiteral("frmRequestReprint"));
  }
  static QStringList column(const ui::FlexGrid& grid, int col) {
    QStringList texts;
    for (int r = 1; r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
    return texts;
  }
};

// One save is one transaction, whoever else saved in the same minute:
// the demo's two saves of the nurse thirty seconds apart stay two, with
// their own item counts and items; the clerk's is a third.
TEST_F(RequestReprint, ListsOneTransactionPerSaveWithItsItems) {
  reprint(demo::kRequestLogPatient, "PH", [&](frmRequestReprint& w) {
    const ui::FlexGrid& list = *w.mshPerTransaction;
    EXPECT_EQ(column(list, frmRequestReprint::kNurse), (QStringList{"NURSE", "NURSE", "CLERK"}));
    EXPECT_EQ(column(list, frmRequestReprint::kItems), (QStringList{"2", "1", "3"}));
    EXPECT_EQ(column(list, frmRequestReprint::kRequested).first(), "12/10/2026 08:15:20 AM");
    EXPECT_EQ(list.ColWidth(frmRequestReprint::kRequestNum), 0) << "the request number hidden";
    EXPECT_GT(w.mshDetailed->ColWidth(frmRequestReprint::kFrequency), 0);
    const QStringList codes[] = {{"M0004", "M0007"}, {"M0006"}, {"M0001", "M0004", "M0006"}};
    for (int r = 1; r <= 3; ++r) {
      w.mshPerTransaction->setCurrentCell(r, frmRequestReprint::kRequested);
      EXPECT_EQ(column(*w.mshDetailed, frmRequestReprint::kCode), codes[r - 1]) << r;
      EXPECT_EQ(column(*w.mshDetailed, frmRequestReprint::kCode).size(),
                list.TextMatrix(r, frmRequestReprint::kItems).toInt());
    }
  });
  // Central supply's list: its own saves, no frequency in sight.
  reprint(demo::kRequestLogPatient, "CS", [&](frmRequestReprint& w) {
    EXPECT_EQ(column(*w.mshPerTransaction, frmRequestReprint::kItems), QStringList{"1"});
    EXPECT_EQ(w.mshDetailed->ColWidth(frmRequestReprint::kFrequency), 0);
  });
}

// Reprint asks for a transaction first, then the user; nothing prints when
// either is missing. Printed, the duplicate names the reprinting user and
// carries the transaction's lines, as the first print of that save did.
TEST_F(RequestReprint, ReprintsAsADuplicateAfterTheRevalidation) {
  const QString pleaseSelect = QStringLiteral("Please select request transaction to reprint.");
  reprint(demo::kRequestLogPatient, "CS", [&](frmRequestReprint& w) {
    w.cmdPrint->click();
    EXPECT_EQ(shownBoxes(), QStringList{pleaseSelect});
    EXPECT_FALSE(ui::Modal::shownLog().contains("frmTransaction_UserValidation"));
  });
  reprint(demo::kRequestLogPatient, "PH", [&](frmRequestReprint& w) {
    w.mshPerTransaction->setCurrentCell(1, frmRequestReprint::kRequested);
    queueRevalidationCancel();
    w.cmdPrint->click();
    EXPECT_FALSE(ui::Modal::shownLog().contains("frmReportMedicationsheet")) << "nothing printed without a user";

    queueRevalidationAs("CLERK");
    QString caption;
    QStringList values;
    QString text;
    ui::Modal::onNext("frmReportMedicationsheet", [&](QWidget& viewer) {
      caption = viewer.windowTitle();
      auto& sheet = static_cast<frmReportMedicationsheet&>(viewer);
      for (int i = 0; i < sheet.report()->parameterFieldCount(); ++i) values << sheet.report()->valueText(i);
      text = sheet.report()->document(conn()).text();
    });
    const QString requestNum = w.mshPerTransaction->TextMatrix(1, frmRequestReprint::kRequestNum);
    w.cmdPrint->click();
    EXPECT_EQ(caption, "PHARMACY REQUEST FORM");
    ASSERT_EQ(values.size(), 13);
    EXPECT_EQ(values[0], "DUPLICATE COPY");
    EXPECT_EQ(values[8], "PH");
    EXPECT_EQ(values[9], demo::kRequestLogPatient);
    EXPECT_EQ(values[10], demo::user("CLERK").code);
    EXPECT_EQ(values[12], requestNum);
    EXPECT_TRUE(text.contains("CHLORAMPHENICOL") && text.contains("VITAMIN K 10MG")) << text.toStdString();
    EXPECT_FALSE(text.contains("PROBIOTIC")) << "the other save's line";
  });
}

// The lines of a printed form that name an item.
QStringList itemLines(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (line.contains(QLatin1String("PARACETAMOL")) || line.contains(QLatin1String("AMIKACIN"))) lines << line;
  return lines;
}

// From the menu: a request sent and its form printed, then reprinted as a
// duplicate carrying the same lines.
TEST_F(RequestReprint, ASavedRequestReprintsWithTheSameLines) {
  ward("PrintPHCSRequest", 1);
  ward("NoRequestingAfterFinalNotice", 0);
  const auto printed = [](QString& copy, QString& text) {
    ui::Modal::onNext("frmReportMedicationsheet", [&copy, &text](QWidget& w) {
      auto& sheet = static_cast<frmReportMedicationsheet&>(w);
      copy = sheet.report()->valueText(0);
      text = sheet.report()->document(sqlConnection()).text();
    });
  };
  QString firstCopy, first, againCopy, again;
  menu("2612001", "PH", [&](Menu& m) {
    ui::Modal::onNext("frmPHEntry", [&](QWidget& w) {
      PharmacyNurse n{dynamic_cast<frmPHEntry&>(w)};
      picker().picks << "M0005";
      n.request(demo::kTypedMedicine, "OD", "2");
      n.request("AMI", "BID", "");
      queueRequestingDoctor(QStringLiteral("D002"));
      queueRevalidationAs("NURSE");
      printed(firstCopy, first);
      n.click(frmPHEntry::kSave);
    });
    m.cmdRequest[Menu::kChargeRequest]->click();
    ui::Modal::onNext("frmRequestReprint", [&](QWidget& w) {
      auto& r = dynamic_cast<frmRequestReprint&>(w);
      r.mshPerTransaction->setCurrentCell(r.mshPerTransaction->Rows() - 1, frmRequestReprint::kRequested);
      EXPECT_EQ(r.mshPerTransaction->TextMatrix(r.mshPerTransaction->Rows() - 1, frmRequestReprint::kItems), "2");
      queueRevalidationAs("NURSE");
      printed(againCopy, again);
      r.cmdPrint->click();
      r.cmdClose->click();
    });
    m.cmdRequest[Menu::kReprint]->click();
  });
  EXPECT_EQ(firstCopy, "ORIGINAL COPY");
  EXPECT_EQ(againCopy, "DUPLICATE COPY");
  EXPECT_EQ(itemLines(first).size(), 2) << first.toStdString();
  EXPECT_EQ(itemLines(again), itemLines(first));
}

// The first print and the reprint come from one builder: the same values
// but the copy, the revenue, the flag and the request number.
TEST(RequestFormValues, FirstPrintAndReprintDifferOnlyWhereTheyShould) {
  ChartHeader h;
  h.patientName = "REYES, BABY GIRL";
  h.hospNum = "26-0002";
  h.age = "2D";
  h.sex = "F";
  h.account = "26-0002";
  h.room = "NB-201";
  h.idNum = "2612002";
  const QVariantList first = RequestFormValues(h, {"PH", "NURSE", "ANA CRUZ", false, QString()});
  EXPECT_EQ(first, (QVariantList{"ORIGINAL COPY", "REYES, BABY GIRL", "26-0002", "2D/F", "", "26-0002", "NB-201",
                                 "ANA CRUZ", "PH", "2612002", "NURSE", false, ""}));
  const QVariantList again = RequestFormValues(h, {"CS", "CLERK", "BEN SY", true, "77"});
  EXPECT_EQ(again, (QVariantList{"DUPLICATE COPY", "REYES, BABY GIRL", "26-0002", "2D/F", "", "26-0002", "NB-201",
                                 "BEN SY", "CS", "2612002", "CLERK", true, "77"}));
}

}  // namespace
