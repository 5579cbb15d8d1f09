// The case-rate order's diagnosis grid as a nurse codes it: ICD-10 codes
// typed or searched, the posted procedures beside them, a saved order
// shown as it was left, the right-click tags and the totals they make.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/WindowList.h"
#include "components/ICDCodeSearch.h"
#include "components/frmICDCodeSearch.h"
#include "dischargeorder/CaseRateChart.h"
#include "dischargeorder/frmCustomMessage.h"
#include "dischargeorder/frmHBPSCaseRate.h"
#include "dischargeorder/frmSpecificDiagnosis.h"
#include "hospitaldb/DemoHospital.h"
#include "hospitaldb/Subsystems.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"
#include "ui/WindowRegistry.h"

namespace {

namespace demo = hospitaldb::demo;
using Tag = frmHBPSCaseRate::CaseRateTag;

using CodedAdmission = CaseRateAdmission;
// kPosted has two procedures posted, kStoredSet has a saved diagnosis set, and kUncoded has
// nothing saved or posted. Each test picks the admission whose data its checks rely on.
const CodedAdmission kPosted{"26-0001", demo::kCaseRateDoctorsPatient};  // two procedures posted
const CodedAdmission kStoredSet{"26-0002", demo::kCaseRateFeesPatient};  // a saved set
const CodedAdmission kUncoded{"26-0006", demo::kDoctorsPatient};         // nothing saved or posted

class CaseRateDiagnoses : public CodedCaseRateChart {
 public:
  // The script gets the window already cast to the case-rate form. The window is unloaded right
  // after, so the modal script returns and no window outlives the test.
  void openCoded(const CodedAdmission& a, const std::function<void(frmHBPSCaseRate&)>& script) {
    openCaseRate(a, [&](QWidget& w) {
      script(static_cast<frmHBPSCaseRate&>(w));
      ui::Forms::unload(&w);
    });
  }
};

// A row as "ICD|RVS|description|units|case rate|HF|PF".
QString diagnosisRow(const ui::FlexGrid& g, int r) {
  QStringList cells;
  // Columns 1 to 7 only. Column 0 holds the row's final description and column 8 the operation
  // date, and neither is part of the row string.
  for (int c = 1; c <= 7; ++c) cells << g.TextMatrix(r, c);
  return cells.join('|');
}

// Clicks the code cell of a row and types into its entry box.
void typeCode(frmHBPSCaseRate& o, int row, const QString& keys) {
  // The code cell is made current and the grid's Click is emitted, which opens the entry box over
  // it. selectAll makes the first typed key replace what the box held. Keys are sent one at a
  // time, so per-key handling runs; the first key over a coded row empties that row.
  o.mshflxICD->setCurrentCell(row, 1);
  emit o.mshflxICD->Click();
  ASSERT_TRUE(o.txtDiagEntry->isVisible());
  o.txtDiagEntry->selectAll();
  for (const QChar ch : keys) QTest::keyClick(o.txtDiagEntry, ch.toLatin1());
}

void pressEnter(frmHBPSCaseRate& o) {
  QTest::keyClick(o.txtDiagEntry, Qt::Key_Return);
}

// The message window's text, when it is shown next.
void expectCustomMessage(QString* text) {
  // The pointer is captured by value, so the caller's QString must still exist when the window
  // opens. A test that expects no window leaves it empty.
  ui::Modal::onNext(QStringLiteral("frmCustomMessage"),
                    [text](QWidget& w) { *text = static_cast<frmCustomMessage&>(w).txtMessage->toPlainText(); });
}

TEST_F(CaseRateDiagnoses, CodesAreTypedOrSearchedIntoTheGrid) {
  struct Case {
    const char* why;
    const char* typed;             // nullptr: the search button of the row
    const char* searched;          // the keyword typed into the search, nullptr: none opens
    const char* finalDescription;  // the description dialog's answer, "" cancels, nullptr: none opens
    const char* message;           // the message window's text, nullptr: none
    QString row;                   // the row afterwards
  };
  // The cases share one window and one row counter in order. Row 3 refuses "a0" and the duplicate
  // P22.1 before "jaund" fills it. Row 4 is left empty by the cancelled dialog and then filled
  // through its search button.
  const Case cases[] = {
      {"a code without a package", "p22.1", nullptr, nullptr, nullptr,
       "P22.1||TRANSIENT TACHYPNOEA OF NEWBORN||No case rate.||"},
      {"a package with one description", "z38.0", nullptr, nullptr, nullptr,
       "Z38.0||SINGLETON, BORN IN HOSPITAL||NEWBORN CARE PACKAGE|1,750|"},
      {"two letters are too few", "a0", nullptr, nullptr,
       "Please enter at least three characters for the search keyword.", "||||||"},
      {"a code another row holds", "p22.1", nullptr, nullptr,
       "P22.1 is already selected. Please double-check the code.", "||||||"},
      {"a keyword searched, then a description picked", "jaund", "jaund", "BREAST MILK JAUNDICE", nullptr,
       "P59.9||BREAST MILK JAUNDICE||NEONATAL JAUNDICE|5,600|2,400"},
      {"the description dialog cancelled", "p36.9", nullptr, "", nullptr, "||||||"},
      {"the search button with an empty keyword", nullptr, "sepsis", "EARLY ONSET NEONATAL SEPSIS", nullptr,
       "P36.9||EARLY ONSET NEONATAL SEPSIS||NEONATAL SEPSIS|8,190|3,510"},
  };
  openCoded(kUncoded, [&](frmHBPSCaseRate& o) {
    ui::FlexGrid& g = *o.mshflxICD;
    // Ten rows are the heading plus nine data rows. There are nine search buttons, one per data
    // row.
    EXPECT_EQ(g.Rows(), 10);
    ASSERT_EQ(o.cmdICDSearch.size(), 9);
    EXPECT_EQ(o.lblCase1->text(), "Attending Doctor:");
    int row = 1;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.why);
      ui::MessageBox::clearShown();
      QString message;
      if (c.message) expectCustomMessage(&message);
      if (c.searched) {
        ui::Modal::onNext(QStringLiteral("frmICDCodeSearch"), [&c](QWidget& w) {
          auto& search = static_cast<frmICDCodeSearch&>(w);
          // A typed code reaches the search already upper-cased. A search started from the button
          // arrives empty.
          EXPECT_EQ(search.txtCode->text(), c.typed ? QString(c.typed).toUpper() : QString());
          search.txtCode->setText(c.searched);
          search.cmdSearch->click();
          search.grdCodes->setCurrentCell(1, 0);
          search.cmdOk->click();
        });
      }
      if (c.finalDescription) {
        ui::Modal::onNext(QStringLiteral("frmSpecificDiagnosis"), [&c](QWidget& w) {
          auto& d = static_cast<frmSpecificDiagnosis&>(w);
          if (QString(c.finalDescription).isEmpty()) {
            d.cmdCancel->click();
            return;
          }
          d.txtFinal->setText(c.finalDescription);
          d.cmdOk->click();
        });
      }
      if (c.typed) {
        typeCode(o, row, c.typed);
        pressEnter(o);
      } else {
        // The view is scrolled to the top so that button row-1 sits beside row. Once the grid
        // scrolls, a button searches whichever row it is shown beside.
        o.mshflxICD->scrollToTop();
        o.cmdICDSearch[row - 1]->click();
      }
      EXPECT_EQ(message, c.message ? QString(c.message) : QString());
      EXPECT_EQ(diagnosisRow(g, row), c.row);
      // No scripts pending means every window a case expected did open. The checks after it also
      // require that no plain message box appeared.
      EXPECT_EQ(ui::Modal::pendingScripts(), 0);
      EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
      EXPECT_TRUE(g.isEnabled());
      const bool written = !g.TextMatrix(row, 1).isEmpty();
      // The entry box stays open only after a typed code that was refused, keeping the nurse's
      // text in it. An empty row never advances the counter, so the next case retries it.
      EXPECT_EQ(o.txtDiagEntry->isVisible(), c.typed && !written) << "a refused entry keeps the nurse's text";
      if (written) ++row;
    }
    // Package colours: blue with one, red without.
    EXPECT_EQ(g.CellForeColor(1, 5), QColor(255, 0, 0));
    EXPECT_EQ(g.CellForeColor(2, 5), QColor(0, 0, 255));

    // Retyping over a coded row empties it at the first key.
    typeCode(o, 2, "p");
    EXPECT_EQ(diagnosisRow(g, 2), "||||||");
    EXPECT_EQ(g.TextMatrix(2, 0), "");
    // The same code again in its own row is taken.
    typeCode(o, 1, "");
    o.txtDiagEntry->setText("P22.1");
    pressEnter(o);
    EXPECT_EQ(g.TextMatrix(1, 1), "P22.1");
  });
}

TEST_F(CaseRateDiagnoses, FillingTheLastRowAddsOneAndScrolls) {
  openCoded(kUncoded, [](frmHBPSCaseRate& o) {
    ui::FlexGrid& g = *o.mshflxICD;
    // Rows 1 to 8 are filled directly, which leaves row 9, the last of the nine, to be coded.
    // Coding it adds row 10 (Rows becomes 11), and coding row 10 adds row 11.
    for (int r = 1; r <= 8; ++r) g.setTextMatrix(r, 1, QStringLiteral("X%1").arg(r));
    typeCode(o, 9, "p22.1");
    pressEnter(o);
    EXPECT_EQ(g.Rows(), 11);
    EXPECT_GT(g.rowAt(0), 0) << "scrolled down towards the new row";
    typeCode(o, 10, "z38.0");
    pressEnter(o);
    EXPECT_EQ(g.Rows(), 12);
    typeCode(o, 10, "p07.3");
    pressEnter(o);
    EXPECT_EQ(g.Rows(), 12) << "recoding the row adds none";
    EXPECT_EQ(g.TextMatrix(10, 1), "P07.3");

    // Scrolled, a search button searches the row shown beside it.
    const int beside = g.ShownRowAt(o.cmdICDSearch[0]->geometry().center().y() - g.viewport()->y());
    ASSERT_GT(beside, 1);
    int searchedRow = -1;
    ui::Modal::onNext(QStringLiteral("frmICDCodeSearch"), [&](QWidget& w) {
      searchedRow = g.Row();
      static_cast<frmICDCodeSearch&>(w).cmdClose->click();
    });
    o.cmdICDSearch[0]->click();
    EXPECT_EQ(searchedRow, beside);
  });
}

TEST_F(CaseRateDiagnoses, AFailingEntryIsToldAndLeavesTheGridAsItWas) {
  openCoded(kStoredSet, [this](frmHBPSCaseRate& o) {
    ui::FlexGrid& g = *o.mshflxICD;
    const QString before = diagnosisRow(g, 5);
    typeCode(o, 5, "p07.3");
    // The inline comment says the second statement from here is the package lookup. That lookup
    // fails after the code itself is found.
    conn().failStatement(2);  // the code is found, its package lookup fails
    pressEnter(o);
    ASSERT_EQ(ui::MessageBox::shown().size(), 1);
    EXPECT_EQ(diagnosisRow(g, 5), before);
    EXPECT_EQ(o.CaseRateTagOfRow(1), Tag::First);
    EXPECT_TRUE(o.isVisible());
    EXPECT_TRUE(g.isEnabled());
    // A second Enter with the same text succeeds, so the failed entry left the box and the row
    // usable.
    pressEnter(o);
    EXPECT_EQ(g.TextMatrix(5, 1), "P07.3") << "the window goes on working";
  });
}

TEST_F(CaseRateDiagnoses, ASavedOrderIsShownAsItWasLeft) {
  openCoded(kStoredSet, [](frmHBPSCaseRate& o) {
    const ui::FlexGrid& g = *o.mshflxICD;
    EXPECT_EQ(g.Cols(), 9);
    EXPECT_EQ(g.TextMatrix(0, 1), "ICD");
    EXPECT_EQ(g.TextMatrix(0, 2), "RVS Code");
    EXPECT_EQ(g.TextMatrix(0, 8), "Operation Date");
    EXPECT_EQ(g.Rows(), 10);
    // Row 1 holds the first case rate (green) with the package's own fees 8,190 and 3,510. Row 2
    // holds the second (cyan) at 2,800 and 1,200, against the 5,600 and 2,400 the same package
    // gives as a first.
    EXPECT_EQ(diagnosisRow(g, 1), "P36.9||LATE ONSET NEONATAL SEPSIS||NEONATAL SEPSIS|8,190|3,510");
    // The second case rate's fees are the package's second ones.
    EXPECT_EQ(diagnosisRow(g, 2), "P59.9||BREAST MILK JAUNDICE||NEONATAL JAUNDICE|2,800|1,200");
    EXPECT_EQ(diagnosisRow(g, 3), "P22.1||TRANSIENT TACHYPNOEA OF NEWBORN||No case rate.||");
    EXPECT_EQ(g.TextMatrix(1, 0), "LATE ONSET NEONATAL SEPSIS");
    EXPECT_EQ(g.CellForeColor(3, 5), QColor(255, 0, 0));
    EXPECT_EQ(o.CaseRateTagOfRow(1), Tag::First);
    EXPECT_EQ(o.CaseRateTagOfRow(2), Tag::Second);
    EXPECT_EQ(o.CaseRateTagOfRow(3), Tag::NeverSet);
    EXPECT_EQ(g.CellBackColor(1, 3), QColor(192, 255, 192));
    EXPECT_EQ(g.CellBackColor(2, 3), QColor(192, 255, 255));
    EXPECT_EQ(o.lblCase1->text(), "Case Rate 1 Doctor:");
    EXPECT_TRUE(o.flxCaseRate2Dr->isEnabled());
    // HF is 8,190 + 2,800 = 10,990 and PF is 3,510 + 1,200 = 4,710. The untagged row 3 adds
    // nothing.
    EXPECT_EQ(o.lblHF->text(), "10,990");
    EXPECT_EQ(o.lblPF->text(), "4,710");
    EXPECT_EQ(o.FirstCaseRatePF, 3510);
    EXPECT_EQ(o.SecondCaseRatePF, 1200);
  });
}

TEST_F(CaseRateDiagnoses, PostedProceduresJoinTheGridOnceWithTheirSavedLines) {
  const QString id = QString::fromLatin1(kPosted.idNum);
  // A diagnosis saved with the circumcision as its procedure and the first
  // case rate; one whose procedure is no longer posted; a code with an
  // apostrophe, which the lookups take as a value; the exchange
  // transfusion saved on its own under the nurse's wording.
  conn().execute(
      "INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER, PRIMARYDIAGNOSIS) "
      "VALUES (?, 'P22.1', 1, '1'), (?, 'P59.9', 2, '0'), (?, 'X''01', 3, '0')",
      {id, id, id});
  // Case type 1 is saved on the first line, 2 on the second, and empty on the third. The second
  // line names RVS 99999, which is not posted, so its diagnosis comes back untagged.
  conn().execute(
      "INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDESCRIPTION, RVSDESCRIPTION) "
      "VALUES (?, '1', '54150', 'P22.1', 'TTN', 'CIRCUMCISION, CLAMP'), "
      "(?, '2', '99999', 'P59.9', '', ''), (?, '', '36450', '', '', 'DOUBLE VOLUME EXCHANGE TRANSFUSION')",
      {id, id, id});
  openCoded(kPosted, [](frmHBPSCaseRate& o) {
    const ui::FlexGrid& rvs = *o.flxRVS;
    EXPECT_EQ(rvs.Cols(), 7);
    EXPECT_EQ(rvs.TextMatrix(0, 0), "RVS Code");
    EXPECT_EQ(rvs.TextMatrix(0, 5), "Professional Fee");
    EXPECT_EQ(rvs.TextMatrix(1, 0), "54150");
    EXPECT_EQ(rvs.TextMatrix(2, 0), "36450");

    const ui::FlexGrid& g = *o.mshflxICD;
    EXPECT_EQ(g.Cols(), 9);
    EXPECT_EQ(g.TextMatrix(0, 3), "Description/Diagnosis");
    // The posted circumcision fills the RVS cells of its saved diagnosis. Column 0 keeps the saved
    // ICD description, TTN.
    EXPECT_EQ(diagnosisRow(g, 1), "P22.1|54150|CIRCUMCISION, CLAMP|12|CIRCUMCISION|-3,000|3,000");
    EXPECT_EQ(g.TextMatrix(1, 0), "TTN");
    EXPECT_EQ(o.CaseRateTagOfRow(1), Tag::First);
    EXPECT_EQ(diagnosisRow(g, 2), "P59.9||NEONATAL JAUNDICE, UNSPECIFIED||NEONATAL JAUNDICE|5,600|2,400")
        << "a line whose procedure is gone brings back neither it nor its tag";
    EXPECT_EQ(o.CaseRateTagOfRow(2), Tag::NeverSet);
    // The apostrophe is shown unchanged and no lookup fails on it. The code simply has no package.
    EXPECT_EQ(diagnosisRow(g, 3), "X'01||||No case rate.||");
    // The other posted procedure, with the fees charged for it and the
    // description it was saved with.
    EXPECT_EQ(diagnosisRow(g, 4), "|36450|DOUBLE VOLUME EXCHANGE TRANSFUSION|40.5||12,250|");
    EXPECT_EQ(g.CellForeColor(4, 5), QColor(255, 0, 0));
    EXPECT_EQ(g.TextMatrix(5, 2), "") << "the circumcision is not added again";
    EXPECT_EQ(o.lblCase1->text(), "Case Rate 1 Doctor:");
  });
}

TEST_F(CaseRateDiagnoses, ProceduresFillRowsAddedWhenEveryRowIsCoded) {
  const QString id = QString::fromLatin1(kPosted.idNum);
  // Ten diagnoses take rows 1 to 10, more than the nine the grid starts with. The two posted
  // procedures then need rows added for them.
  for (int i = 1; i <= 10; ++i)
    conn().execute("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER) VALUES (?, ?, ?)",
                   {id, QStringLiteral("Q%1").arg(i), i});
  openCoded(kPosted, [](frmHBPSCaseRate& o) {
    const ui::FlexGrid& g = *o.mshflxICD;
    EXPECT_EQ(g.TextMatrix(10, 1), "Q10");
    EXPECT_EQ(g.TextMatrix(11, 2), "54150");
    EXPECT_EQ(g.TextMatrix(12, 2), "36450");
    EXPECT_EQ(g.Rows(), 14) << "an empty row is left last";
    EXPECT_EQ(g.TextMatrix(13, 1) + g.TextMatrix(13, 2), "");
  });
}

// Codes i to n of the posted admission: each a diagnosis with a case rate
// and a procedure posted with a package; by turns the diagnosis saved with
// its procedure as a second case rate, saved untagged beside the
// procedure's own second case rate, or not saved with a line.
void codeDiagnosesAndProcedures(db::Connection& c, int from, int to) {
  // For each i, the code is Qi.0 and the RVS is 81000+i. Odd i use package P001 and even i use
  // P003, so i=7 gives Q7.0, 81007 and P001. By i%3, a diagnosis is saved with its procedure as a
  // second case rate (0), saved untagged beside the procedure's own second-case-rate line (1), or
  // not saved with a line (2).
  const QString id = QString::fromLatin1(kPosted.idNum);
  for (int i = from; i < to; ++i) {
    const QString icd = QStringLiteral("Q%1.0").arg(i);
    const QString rvs = QString::number(81000 + i);
    const QString package = i % 2 ? QStringLiteral("P001") : QStringLiteral("P003");
    c.execute("INSERT INTO BUILD_FILE..tbICDDiagMain (Code, Description) VALUES (?, ?)",
              {icd, QStringLiteral("Diagnosis %1").arg(i)});
    c.execute(
        "INSERT INTO MEDICARE..tbMed_MedicalCaseRates (ICDCode, PackageID, Description, Status) "
        "VALUES (?, ?, ?, '1')",
        {icd, package, QStringLiteral("Case rate %1").arg(i)});
    c.execute("INSERT INTO PATIENT_DATA..TBPATIENTDIAGNOSIS (IDNUM, DIAGNOSISID, ORDERNUMBER) VALUES (?, ?, ?)",
              {id, icd, i + 1});
    c.execute("INSERT INTO MEDICARE..tbMedRVS (node_key, Description, Unit) VALUES (?, ?, 10)",
              {rvs, QStringLiteral("Procedure %1").arg(i)});
    c.execute("INSERT INTO MEDICARE..tbMed_Procedures (RVSCode, PackageID, Description) VALUES (?, ?, ?)",
              {rvs, package, QStringLiteral("Procedure %1").arg(i)});
    c.execute(
        "INSERT INTO BILLING..tbBillDailyBill (IdNum, RefNum, RevenueID, ItemID, Description, Quantity, "
        "Amount, TransDate, UserID, StationID) VALUES (?, ?, 'DR', ?, ?, 1, 2500, ?, 'NURSE', 'TAVO')",
        {id, QStringLiteral("OR%1").arg(i), rvs, QStringLiteral("PROCEDURE %1").arg(i),
         QStringLiteral("2026-12-12 %1:00:00").arg(i % 24, 2, 10, QLatin1Char('0'))});
    const char* saveLine =
        "INSERT INTO STATION..tbPxICDRVS (IDNUM, CASETYPE, RVS, ICD, ICDDESCRIPTION, RVSDESCRIPTION) "
        "VALUES (?, ?, ?, ?, '', '')";
    if (i % 3 == 0) c.execute(saveLine, {id, "2", rvs, icd});
    if (i % 3 == 1) {
      c.execute(saveLine, {id, "", "", icd});
      c.execute(saveLine, {id, "2", rvs, ""});
    }
  }
}

TEST_F(CaseRateDiagnoses, RestoringMoreRowsRunsNoMoreStatements) {
  // The statements the window runs from the click until it is shown, and
  // the rows of its diagnosis grid holding a code.
  const auto open = [this](QStringList* codedRows) {
    Chart::open(kPosted.hospNum, kPosted.idNum);
    int statements = 0;
    int seen = -1;
    ui::Modal::onNext(QStringLiteral("frmHBPSCaseRate"), [&](QWidget& w) {
      seen = statements;
      conn().setStatementObserver({});
      const ui::FlexGrid& g = *static_cast<frmHBPSCaseRate&>(w).mshflxICD;
      codedRows->clear();
      for (int r = 1; r < g.Rows(); ++r)
        if (!(g.TextMatrix(r, 1) + g.TextMatrix(r, 2)).isEmpty()) *codedRows << diagnosisRow(g, r);
      ui::Forms::unload(&w);
    });
    conn().setStatementObserver([&statements](const QString&, const db::Params&) { ++statements; });
    ui::WindowRegistry::show(QStringLiteral("frmHBPSCaseRate"));
    conn().setStatementObserver({});
    return seen;
  };
  // For i from 0 to 5, only 0 and 3 have i%3==0, so two diagnoses sit beside their procedures. The
  // other four procedures get rows of their own, and the demo's two make 6 + 4 + 2 = 12.
  codeDiagnosesAndProcedures(conn(), 0, 6);
  QStringList rows;
  const int six = open(&rows);
  // Six diagnoses, two of them beside their procedure, and the other
  // procedures posted in rows of their own (the demo's two among them).
  ASSERT_EQ(rows.size(), 6 + 4 + 2);
  // A diagnosis with its procedure as the second case rate: the
  // procedure's package's second fees; one without a saved line; a
  // procedure of its own saved as the second case rate.
  EXPECT_EQ(rows[0], "Q0.0|81000|PROCEDURE 0|10|NEONATAL JAUNDICE|2,800|1,200");
  EXPECT_EQ(rows[2], "Q2.0||CASE RATE 2||NEONATAL JAUNDICE|5,600|2,400");
  EXPECT_EQ(rows[8], "|81001|PROCEDURE 1|10|NEONATAL SEPSIS|8,190|3,510");
  codeDiagnosesAndProcedures(conn(), 6, 12);
  const int twelve = open(&rows);
  // Codes 0 to 11 give four beside their procedures (0, 3, 6 and 9) and eight procedures on their
  // own: 12 + 8 + 2 = 22.
  EXPECT_EQ(rows.size(), 12 + 8 + 2);
  EXPECT_GT(six, 0);
  // An unchanged count for twice the rows shows the restore does not add statements per row.
  EXPECT_EQ(twelve, six) << "a statement for each restored row";
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

// Right-clicks a row and answers its menu (nullptr: dismissed); the
// items shown, as "1 2 U E R".
QString rightClick(frmHBPSCaseRate& o, int row, const char* item) {
  // The menu script lists the visible actions without their "mnu" prefix and triggers the named
  // item if one is given.
  QString shown = QStringLiteral("no menu");
  ui::Modal::onNext(QStringLiteral("mnuPop"), [&](QWidget& w) {
    auto& menu = static_cast<QMenu&>(w);
    QStringList items;
    for (QAction* a : menu.actions())
      if (a->isVisible()) items << a->objectName().mid(3);
    shown = items.join(' ');
    if (item) menu.findChild<QAction*>(QLatin1String(item))->trigger();
  });
  // A click reaches a row in view only, never one under the headings.
  const QModelIndex at = o.mshflxICD->model()->index(row, 3);
  // The cell is scrolled into view first, because a click position is taken from the visual
  // rectangle of a row in view. If no menu opened, the pending script is cleared so it cannot
  // answer a later menu.
  o.mshflxICD->scrollTo(at);
  emit o.mshflxICD->customContextMenuRequested(o.mshflxICD->visualRect(at).center());
  if (shown == QLatin1String("no menu")) ui::Modal::clear();
  return shown;
}

TEST_F(CaseRateDiagnoses, TheMenuOffersWhatARowAllows) {
  openCoded(kStoredSet, [](frmHBPSCaseRate& o) {
    EXPECT_EQ(rightClick(o, 1, nullptr), "Case1 Case2 Untag Edit");
    // Row 3 has no case rate, so it offers only Untag and Edit. Once untagged it turns white, and
    // a white row offers Edit alone.
    EXPECT_EQ(rightClick(o, 3, nullptr), "Untag Edit") << "no case rate; never coloured, so it may be untagged";
    EXPECT_EQ(rightClick(o, 3, "mnuUntag"), "Untag Edit");
    EXPECT_EQ(o.CaseRateTagOfRow(3), Tag::Untagged);
    EXPECT_EQ(o.mshflxICD->CellBackColor(3, 1), QColor(255, 255, 255));
    EXPECT_EQ(rightClick(o, 3, nullptr), "Edit") << "a white row offers no Untag";
    EXPECT_EQ(rightClick(o, 6, nullptr), "no menu") << "an empty row";
    o.txtDiagEntry->show();
    EXPECT_EQ(rightClick(o, 0, nullptr), "no menu") << "the headings";
    // A right-click on the headings opens no menu but hides an open entry box.
    EXPECT_FALSE(o.txtDiagEntry->isVisible());
    // Dismissed: the totals again, column 1 current.
    o.lblPF->clear();
    rightClick(o, 1, nullptr);
    EXPECT_EQ(o.lblPF->text(), "4,710");
    EXPECT_EQ(o.mshflxICD->Col(), 1);
  });
}

TEST_F(CaseRateDiagnoses, TagsMoveByTheMenu) {
  struct Case {
    const char* why;
    int row;
    const char* item;
    Tag row1, row2, row4;
    const char* case1Caption;
    bool case2Enabled;
    QString hf, pf;
    int firstPF, secondPF;
    const char* message;
  };
  // Each case opens the saved set afresh, with row 1 First, row 2 Second and row 4 never coloured.
  // In the last case row 4 (1,750 HF, no PF) becomes First beside the Second at 2,800 and 1,200.
  // That gives HF 1,750 + 2,800 = 4,550 and PF 1,200.
  const Case cases[] = {
      {"the first moved to the second's row", 2, "mnuCase1", Tag::Untagged, Tag::First, Tag::Untagged,
       "Case Rate1 Doctor:", false, "5,600", "2,400", 2400, 0, nullptr},
      {"the first made second", 1, "mnuCase2", Tag::Second, Tag::Untagged, Tag::Untagged, "Attending Doctor:", true,
       "8,190", "3,510", 0, 3510, nullptr},
      {"the second untagged", 2, "mnuUntag", Tag::First, Tag::Untagged, Tag::NeverSet, "Case Rate 1 Doctor:", false,
       "8,190", "3,510", 3510, 0, nullptr},
      {"the first untagged", 1, "mnuUntag", Tag::Untagged, Tag::Second, Tag::NeverSet, "Attending Doctor:", true,
       "2,800", "1,200", 0, 1200, nullptr},
      {"a package that refuses a second case rate", 4, "mnuCase2", Tag::First, Tag::Second, Tag::NeverSet,
       "Case Rate 1 Doctor:", true, "10,990", "4,710", 3510, 1200,
       "Case rate NEWBORN CARE PACKAGE is not allowed for PHIC Second Case Rate."},
      {"a never-coloured row tagged first", 4, "mnuCase1", Tag::Untagged, Tag::Second, Tag::First,
       "Case Rate1 Doctor:", true, "4,550", "1,200", 0, 1200, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    openCoded(kStoredSet, [&](frmHBPSCaseRate& o) {
      // The doctor grids are given amounts before each click: 3,510 for the first case rate's
      // doctor, and D004 with 1,200 for the second.
      o.flxCaseRate1Dr->setTextMatrix(1, 2, "3,510");
      o.flxCaseRate2Dr->setTextMatrix(1, 0, "D004");
      o.flxCaseRate2Dr->setTextMatrix(1, 2, "1,200");
      QString message;
      if (c.message) expectCustomMessage(&message);
      rightClick(o, c.row, c.item);
      EXPECT_EQ(message, c.message ? QString(c.message) : QString());
      EXPECT_EQ(o.CaseRateTagOfRow(1), c.row1);
      EXPECT_EQ(o.CaseRateTagOfRow(2), c.row2);
      EXPECT_EQ(o.CaseRateTagOfRow(4), c.row4);
      EXPECT_EQ(o.lblCase1->text(), c.case1Caption);
      EXPECT_EQ(o.flxCaseRate2Dr->isEnabled(), c.case2Enabled);
      EXPECT_EQ(o.lblHF->text(), c.hf);
      EXPECT_EQ(o.lblPF->text(), c.pf);
      EXPECT_EQ(o.FirstCaseRatePF, c.firstPF);
      EXPECT_EQ(o.SecondCaseRatePF, c.secondPF);
      EXPECT_EQ(o.mshflxICD->Col(), 1);
      // The first doctor's amount goes when the first tag moves or goes.
      const bool firstKept = c.row1 == Tag::First;
      EXPECT_EQ(o.flxCaseRate1Dr->TextMatrix(1, 2), firstKept ? "3,510" : "");
      const bool secondKept = c.row2 == Tag::Second && QString(c.item) != "mnuCase2";
      // The second doctor's amount survives only when row 2 keeps its Second tag through a click
      // other than Case2, or when the package refused the move. The doctor code is kept in every
      // case.
      EXPECT_EQ(o.flxCaseRate2Dr->TextMatrix(1, 2), secondKept || c.message ? "1,200" : "");
      EXPECT_EQ(o.flxCaseRate2Dr->TextMatrix(1, 0), "D004") << "the doctor stays";
    });
  }
}

TEST_F(CaseRateDiagnoses, TotalsRoundTheTaggedFeesHalfToEven) {
  openCoded(kStoredSet, [](frmHBPSCaseRate& o) {
    ui::FlexGrid& g = *o.mshflxICD;
    // PF of the tagged rows is 2,500.5 and 1,201.5. Rounding half to even gives 2,500 and 1,202,
    // so PF shows 3,702. Row 3's 9,999 is untagged and left out.
    g.setTextMatrix(1, 6, "0.5");
    g.setTextMatrix(1, 7, "2,500.5");
    g.setTextMatrix(2, 6, "");
    g.setTextMatrix(2, 7, "1,201.5");
    g.setTextMatrix(3, 7, "9,999");  // untagged: not counted
    o.ShowFeeTotals();
    EXPECT_EQ(o.FirstCaseRatePF, 2500);
    EXPECT_EQ(o.SecondCaseRatePF, 1202);
    EXPECT_EQ(o.lblPF->text(), "3,702");
    EXPECT_EQ(o.lblHF->text(), "1");
    // Showing the totals leaves the grid's current row on its last row.
    EXPECT_EQ(g.Row(), g.Rows() - 1);
    // No tag: empty captions.
    rightClick(o, 1, "mnuUntag");
    rightClick(o, 2, "mnuUntag");
    EXPECT_EQ(o.lblHF->text(), "");
    EXPECT_EQ(o.lblPF->text(), "");
    EXPECT_EQ(o.FirstCaseRatePF + o.SecondCaseRatePF, 0);
  });
}

TEST_F(CaseRateDiagnoses, RetypingTheFirstCaseRateRowDropsItsTag) {
  openCoded(kStoredSet, [](frmHBPSCaseRate& o) {
    o.flxCaseRate1Dr->setTextMatrix(1, 2, "3,510");
    // One key over the first case rate row empties it and drops its tag. The first doctor's amount
    // is cleared too. PF falls to the second case rate's 1,200 alone.
    typeCode(o, 1, "z");
    EXPECT_EQ(diagnosisRow(*o.mshflxICD, 1), "||||||");
    EXPECT_EQ(o.CaseRateTagOfRow(1), Tag::Untagged);
    EXPECT_EQ(o.lblCase1->text(), "Attending Doctor:");
    EXPECT_EQ(o.flxCaseRate1Dr->TextMatrix(1, 2), "");
    EXPECT_EQ(o.lblPF->text(), "1,200");
    EXPECT_EQ(o.FirstCaseRatePF, 0);
    EXPECT_EQ(o.mshflxICD->Row(), 1);
  });
}

TEST_F(CaseRateDiagnoses, TheKeyboardReachesTheEntryTheSearchAndTheMenu) {
  openCoded(kStoredSet, [](frmHBPSCaseRate& o) {
    ui::FlexGrid& g = *o.mshflxICD;
    g.setFocus();
    g.setCurrentCell(5, 1);
    QTest::keyClick(&g, Qt::Key_F2);
    ASSERT_TRUE(o.txtDiagEntry->isVisible());
    // Enter on the empty box opens the search; a keyword is taken
    // literally, so "P3_" finds no code.
    QStringList found;
    // "P3_" is searched literally and matches nothing, so a box is shown and "none" is recorded.
    // "P3" lists P36.9 first, and Enter on the result grid takes it.
    ui::Modal::onNext(QStringLiteral("frmICDCodeSearch"), [&found](QWidget& w) {
      auto& search = static_cast<frmICDCodeSearch&>(w);
      for (const char* keyword : {"P3_", "P3"}) {
        ui::MessageBox::clearShown();
        search.txtCode->setText(keyword);
        QTest::keyClick(search.txtCode, Qt::Key_Return);
        found << (ui::MessageBox::shown().isEmpty() ? search.grdCodes->TextMatrix(1, 0) : QStringLiteral("none"));
      }
      QTest::keyClick(search.grdCodes, Qt::Key_Return);
    });
    QString message;
    expectCustomMessage(&message);
    pressEnter(o);
    EXPECT_EQ(found, (QStringList{"none", "P36.9"}));
    // P36.9 already holds row 1, so it is refused with the message and row 5 stays empty.
    EXPECT_EQ(message, "P36.9 is already selected. Please double-check the code.");
    EXPECT_EQ(g.TextMatrix(5, 1), "");

    QString shown;
    ui::Modal::onNext(QStringLiteral("mnuPop"), [&shown](QWidget& w) {
      for (QAction* a : static_cast<QMenu&>(w).actions())
        if (a->isVisible()) shown += a->objectName() + ' ';
    });
    g.setFocus();
    g.setCurrentCell(2, 3);
    // Shift+F10 on a tagged row opens the same menu a right-click does, showing all four items.
    QTest::keyClick(&g, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(shown, "mnuCase1 mnuCase2 mnuUntag mnuEdit ");
  });
}

}  // namespace
