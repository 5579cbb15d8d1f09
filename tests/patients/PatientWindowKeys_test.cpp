// The keyboard of the small patient-record windows and the newborn lists,
// one table over the windows: Tab goes round the controls in reading order,
// Esc closes the window without writing anything, Enter is the window's
// default button.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "patients/NewbornCommands.h"
#include "patients/PatientRecordCommands.h"
#include "patients/PatientRecordTest.h"
#include "patients/frmSearchCurrentPatients.h"
#include "support/KeyWalk.h"
#include "support/RealBoxes.h"
#include "support/UiTest.h"

namespace {

class PatientWindowKeys : public PatientRecordTest {
 protected:
  // Everything a window could have written: a closed window writes nothing.
  QString written() {
    QStringList counts;
    for (const char* table : {"STATION..tbStationLogs", "STATION..tbNurseDietOrder", "PATIENT_DATA..tbPatientHistory",
                              "STATION..tbNursing_Settings", "STATION..tbNewBornRegistration"})
      counts << QString::number(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))));
    counts << value("SELECT IFNULL(Precautions, '') FROM PATIENT_DATA..tbPatientHistory WHERE IdNum = '2612001'");
    counts << value("SELECT isAllowNewBornEntry FROM STATION..tbNursing_Settings");
    return counts.join('|');
  }
};

struct Window {
  const char* name;
  std::function<void()> open;               // opens it as the nurse does; the script is queued first
  std::function<void(QWidget&)> prepare;    // before the round, where the window needs it
  QStringList tabRound;                     // from the control that has the focus then
  std::function<void(QWidget&)> beforeEsc;  // some typing to be thrown away
};

TEST_F(PatientWindowKeys, EachWindowTabsRoundInReadingOrderAndEscClosesItWritingNothing) {
  const auto fromChart = [this](void (*command)()) {
    return [this, command] {
      openChart("2612001");
      command();
    };
  };
  const Window windows[] = {
      {"frmInfo",
       [this] {
         choosePatient("2612003");
         menu("mnuInfo")->trigger();
       },
       nullptr,
       {"cmdClose"},
       nullptr},
      {"frmPrecautions",
       fromChart(&OpenPrecautions),
       nullptr,
       {"txtPrecautions", "cmdBtn_1", "cmdBtn_0"},
       [](QWidget& w) {
         clickButton(w, "cmdBtn_1");  // Edit
         typeKeys(w, "isolate");
       }},
      {"frmPostDiet",
       fromChart(&OpenPostDiet),
       nullptr,
       {"txtNewDiet", "cmdSearchDiet", "txtRemarks", "chkExtraMeal", "chkCouncel", "Command1_0", "Command1_1"},
       [](QWidget& w) { typeKeys(w, "npo"); }},
      {"frmCheckData",
       fromChart(&OpenCheckData),
       nullptr,
       {"txtEntry_0", "txtEntry_1", "txtDiet_0", "cmdDiet", "cmdOption_0", "cmdOption_1"},
       [](QWidget& w) { typeKeys(w, "sepsis"); }},
      {"frmSettings",
       [this] {
         queueRevalidationAs("SUPER");
         menu("mnuPSettings")->trigger();
       },
       nullptr,
       {"chkNewBornEntry", "chkBdayServerDateTime", "cmdSave", "cmdClose"},
       [](QWidget& w) { child<QCheckBox>(w, "chkNewBornEntry")->click(); }},
      {"frmXray",
       [this] {
         choosePatient("2612003");
         ShowXrayInquiry();
       },
       nullptr,
       {"mshflexXray", "txtXrayInterp", "cmdOption_1"},
       nullptr},
      {"frmPatientIndex",
       [this] { menu("mnuLogbook")->trigger(); },
       [](QWidget& w) {
         typeKeys(w, "26-0001");  // an empty number keeps the focus in its box
         press(w, Qt::Key_Return);
       },
       {"grdAdmissionList", "cmdRefresh", "cmdClose", "txtHospNum", "txtPatientName", "txtAddress_0", "txtAddress_1",
        "txtAddress_2", "txtBirthDate", "txtAge", "txtBloodType", "txtSex", "txtFileNumber", "qt_tabwidget_tabbar"},
       nullptr},
      {"frmNewBornRequests",
       [] { OpenNewBornRequests(); },
       nullptr,
       {"txtSearch", "Option1", "cmdSearch", "Command1", "Command2", "dtDate", "cmdSearchBydate", "lvwAdmRequests",
        "cmdRevoke", "cmdClose"},
       [](QWidget& w) { typeKeys(w, "santos"); }},
      {"frmSearchCurrentPatients",
       [] {
         auto& search = ui::Forms::get<frmSearchCurrentPatients>();
         search.setSearchKey("GAR");
         search.showModal();
       },
       nullptr,
       {"txtSearch_0", "Command1", "MSHFlexList"},
       nullptr},
  };
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    const QString before = written();
    ui::Modal::onNext(window.name, [&](QWidget& w) {
      QPointer<QWidget> guard(&w);
      makeActive(w);
      if (window.prepare) window.prepare(w);
      EXPECT_EQ(tabRound(w), window.tabRound);
      if (window.beforeEsc) window.beforeEsc(w);
      press(w, Qt::Key_Escape);
      EXPECT_TRUE(!guard || w.isHidden()) << "Esc closes the window";
    });
    window.open();
    EXPECT_EQ(written(), before);
    ui::Forms::reset();
    ui::MessageBox::clearShown();
  }
}

// Enter on a box without a meaning of its own is the window's default
// button: it saves, searches or closes as that button does.
TEST_F(PatientWindowKeys, EnterIsTheDefaultButtonOfEachWindow) {
  choosePatient("2612003");
  ui::Modal::onNext("frmInfo", [](QWidget& w) {
    makeActive(w);
    press(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden()) << "Enter closes the information";
  });
  menu("mnuInfo")->trigger();

  queueRevalidationAs("SUPER");
  ui::Modal::onNext("frmSettings", [](QWidget& w) {
    makeActive(w);
    const bool before = child<QCheckBox>(w, "chkNewBornEntry")->isChecked();
    press(w, Qt::Key_Space);  // the first box, which has the focus
    EXPECT_NE(child<QCheckBox>(w, "chkNewBornEntry")->isChecked(), before);
    press(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
  });
  const QString allowedBefore = value("SELECT isAllowNewBornEntry FROM STATION..tbNursing_Settings");
  menu("mnuPSettings")->trigger();
  EXPECT_EQ(ui::MessageBox::last().text, "Program Settings successfully updated.");
  EXPECT_NE(value("SELECT isAllowNewBornEntry FROM STATION..tbNursing_Settings"), allowedBefore);

  frmFinal& chart = openChart("2612001");
  ui::Modal::onNext("frmCheckData", [](QWidget& w) {
    makeActive(w);
    child<QLineEdit>(w, "txtEntry_0")->selectAll();
    typeKeys(w, "NEONATAL SEPSIS");
    press(w, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden()) << "saved and closed";
  });
  OpenCheckData();
  EXPECT_EQ(child<QLineEdit>(chart, "txtADMDiagnosis")->text(), "NEONATAL SEPSIS");

  ui::MessageBox::clearShown();
  ui::Modal::onNext("frmNewBornRequests", [](QWidget& w) {
    makeActive(w);
    tabTo(w, "dtDate");
    press(w, Qt::Key_Return);  // the date picked is searched by date
    EXPECT_FALSE(w.isHidden());
  });
  OpenNewBornRequests();
  EXPECT_NE(ui::MessageBox::last().text, "Please enter search key to filter results.")
      << "Enter on the date searches by that date, not by the empty name";
}

// Esc closes these windows at once; on a message box their own checks show,
// Esc (or Enter) answers the box only, and the window stays with what was
// typed.
TEST_F(PatientWindowKeys, EscOrEnterOnTheirRealBoxesLeavesTheWindowsOpenWithWhatWasTyped) {
  for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
    SCOPED_TRACE(key);
    {
      RealMessageBoxes boxes;
      ui::Modal::onNext("frmPatientIndex", [&](QWidget& w) {
        makeActive(w);
        typeKeys(w, "26-0006");
        boxes.pressOnNext(key);
        press(w, Qt::Key_Return);
        EXPECT_EQ(boxes.answered(), QStringList{"This patient has no operating procedure record on file."});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(child<QLineEdit>(w, "txtPatientName")->text(), "AQUINO, BABY BOY, REYES");
        clickButton(w, "cmdClose");
      });
      menu("mnuLogbook")->trigger();
    }
    {
      RealMessageBoxes boxes;
      ui::Modal::onNext("frmNewBornRequests", [&](QWidget& w) {
        makeActive(w);
        boxes.pressOnNext(key);
        press(w, Qt::Key_Return);  // no search key yet
        EXPECT_EQ(boxes.answered(), QStringList{"Please enter search key to filter results."});
        EXPECT_TRUE(w.isVisible());
        typeKeys(w, "santos");
        EXPECT_EQ(child<QLineEdit>(w, "txtSearch")->text(), "santos");
        clickButton(w, "cmdClose");
      });
      OpenNewBornRequests();
    }
    openChart("2612001");
    {
      RealMessageBoxes boxes;
      ui::Modal::onNext("frmPrecautions", [&](QWidget& w) {
        makeActive(w);
        press(w, Qt::Key_Return);  // Edit
        typeKeys(w, "isolate");
        tabTo(w, "cmdBtn_1");
        boxes.pressOnNext(key);
        if (key == Qt::Key_Return) queueRevalidationCancel();  // Enter is Yes; the nurse then backs out
        press(w, Qt::Key_Return);                              // Save
        EXPECT_EQ(boxes.answered(), QStringList{"You are about to save the changes made. Do you want to continue?"});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(child<QPushButton>(w, "cmdBtn_1")->text(), "Save") << "still editing";
        EXPECT_TRUE(child<QPlainTextEdit>(w, "txtPrecautions")->toPlainText().contains("ISOLATE", Qt::CaseInsensitive));
        clickButton(w, "cmdBtn_0");
      });
      OpenPrecautions();
    }
    EXPECT_EQ(stationLog(), QStringList{}) << "nothing was saved";
    ui::Forms::reset();
  }
}

// The precautions open over the chart, not in the screen's corner.
TEST_F(PatientWindowKeys, PrecautionsOpenCentredOverTheChart) {
  openChart("2612001");
  ui::Modal::onNext("frmPrecautions", [](QWidget& w) {
    const QRect area = w.screen()->availableGeometry();
    EXPECT_GT(w.frameGeometry().left(), area.left() + 20);
    EXPECT_GT(w.frameGeometry().top(), area.top() + 20);
    EXPECT_TRUE(area.contains(w.frameGeometry()));
  });
  OpenPrecautions();
}

}  // namespace
