// "Verified Results" as a nurse uses it: which tabs open, what the lists
// show, Print Tagged and Print All on each tab, the laboratory's viewer at
// client site DUJ and elsewhere, what a failure in the middle leaves, and
// the main window's poll agreeing with the four lists.
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include "components/Labresultviewer.h"
#include "db/Connection.h"
#include "hospitaldb/Codes.h"
#include "hospitaldb/DemoHospital.h"
#include "reports/ReportTest.h"
#include "results/LabResultPrinting.h"
#include "results/frmAutoPrint.h"
#include "results/modResultQueries.h"
#include "ui/FlexGrid.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

const char* const kTables[] = {"LABORATORY..tbLabResult", "RADIOLOGY..tbXRResult", "RADIOLOGY..tbCTResult",
                               "RADIOLOGY..tbUlResult"};

// What the laboratory's viewer was given at one call, and what the window
// showed at that moment.
struct ViewerCall {
  QString requestNum, idNumber, csNumber;
  bool autoPrint = false;
  int viewMode = -1;
  QString status;
  int progress = -1;
  bool statusShown = false;
};

class VerifiedResultsPrinting : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gLabResultViewer = std::make_unique<Labresultviewer>();
  }
  void TearDown() override {
    conn().setStatementObserver({});
    installLabResultPrinting();
    gLabResultViewer.reset();
    ReportTest::TearDown();
  }

  // The demo's results waiting to be printed wait again.
  void restoreDemoWaiting() {
    conn().execute(
        QStringLiteral("UPDATE LABORATORY..tbLabResult SET PrintedDate = NULL "
                       "WHERE RequestNum IN ('L-5001', 'L-5002', 'L-5003')"));
    for (int i = 1; i < 4; ++i)
      conn().execute(QStringLiteral("UPDATE %1 SET PrintedDate = NULL WHERE RequestNum IN (?, ?, ?, ?)")
                         .arg(QLatin1String(kTables[i])),
                     {hospitaldb::demo::kVerifiedXray, hospitaldb::demo::kVerifiedXrayWithoutReading,
                      hospitaldb::demo::kVerifiedCT, hospitaldb::demo::kVerifiedUltrasound});
  }
  // Leaves waiting only the departments asked for (laboratory, X-ray, CT,
  // ultrasound): the others' results are printed.
  void onlyWaiting(std::array<bool, 4> waiting) {
    for (int i = 0; i < 4; ++i)
      if (!waiting[i])
        conn().execute(QStringLiteral("UPDATE %1 SET PrintedDate = '2026-12-12 09:00:00' WHERE PrintedDate IS NULL")
                           .arg(QLatin1String(kTables[i])));
  }
  int waiting(int department) {
    return conn()
        .query(QStringLiteral("SELECT COUNT(DISTINCT RequestNum) AS n FROM %1 "
                              "WHERE PrintedDate IS NULL AND VerifiedBy IS NOT NULL")
                   .arg(QLatin1String(kTables[department])))
        .firstValue(QStringLiteral("n"))
        .toInt();
  }

  // The viewer prints through this instead of the report: each call is
  // recorded with the tab's status and progress at that moment.
  std::vector<ViewerCall>& recordViewerCalls(frmAutoPrint*& window, int failAt = 0) {
    calls_.clear();
    Labresultviewer::setPrinter([this, &window, failAt](const Labresultviewer& v) {
      ViewerCall c;
      c.requestNum = v.RequestNum;
      c.idNumber = v.IDNumber;
      c.csNumber = v.CSNumber;
      c.autoPrint = v.AutoPrint;
      c.viewMode = v.ViewMode;
      if (window) {
        c.status = window->lblStatus->text();
        c.progress = window->pbarPrint->value();
        c.statusShown = window->lblStatus->isVisible() && window->pbarPrint->isVisible();
      }
      calls_.push_back(c);
      if (static_cast<int>(calls_.size()) == failAt) throw db::Error(QStringLiteral("The printer is out of paper."));
    });
    return calls_;
  }

  static void open(ui::ModalScript script) {
    ui::Modal::onNext("frmAutoPrint", std::move(script));
    ui::Forms::get<frmAutoPrint>().showModal();
  }

  static void clickRow(ui::FlexGrid& grid, int row) {
    grid.scrollTo(grid.model()->index(row, 1));
    const QRect cell = grid.visualRect(grid.model()->index(row, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  }

  static QList<bool> enabledTabs(frmAutoPrint& w) {
    QList<bool> enabled;
    for (int i = 0; i < 4; ++i) enabled << w.tabViewResults->isTabEnabled(i);
    return enabled;
  }

  std::vector<ViewerCall> calls_;
};

// The window as it opens: the captions, every Print Tagged off, status
// and progress hidden; the tabs with results enabled and the first of
// them selected, or, when nothing waits, the message and no window.
TEST_F(VerifiedResultsPrinting, OpensOnTheTabsThatHaveResults) {
  struct Case {
    std::array<bool, 4> waiting;
    int selected;
  };
  const Case cases[] = {
      {{true, true, true, true}, 0},   {{false, false, true, false}, 2}, {{true, false, false, true}, 0},
      {{false, true, false, true}, 1}, {{false, false, false, true}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.waiting));
    restoreDemoWaiting();
    onlyWaiting(c.waiting);
    bool shown = false;
    open([&](QWidget& widget) {
      shown = true;
      auto& w = static_cast<frmAutoPrint&>(widget);
      EXPECT_EQ(enabledTabs(w), QList<bool>(c.waiting.begin(), c.waiting.end()));
      EXPECT_EQ(w.tabViewResults->currentIndex(), c.selected);
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Verified Results"));
      const QStringList tabs = {"Laboratory", "Xray", "CT-Scan", "Ultrasound"};
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.tabViewResults->tabText(i), tabs[i]);
        EXPECT_EQ(w.fraResults[i]->title(),
                  i == 0 ? QStringLiteral("Patients with Results") : QStringLiteral("List of Patients With Results"));
      }
      for (QPushButton* b : {w.cmdPrint, w.cmdPrintTag, w.cmdPrintCT, w.cmdPrintUltra}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_EQ(b->text(), QStringLiteral("&Print Tagged"));
      }
      for (QPushButton* b : {w.cmdAll, w.cmdXrayPrintAll, w.cmdPrintAllCT, w.cmdPrintAllUltra})
        EXPECT_EQ(b->text(), QStringLiteral("Print &All"));
      for (QPushButton* b : {w.cmdClose, w.cmdXrayExit, w.cmdCTExit, w.cmdUltraExit})
        EXPECT_EQ(b->text(), QStringLiteral("&Close"));
      for (QWidget* hidden : std::initializer_list<QWidget*>{w.lblStatus, w.lblXray, w.lblCT, w.lblUltra, w.pbarPrint,
                                                             w.pbarXray, w.pbarCT, w.pbarUltra})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
      clickButton(w, c.selected == 0   ? "cmdClose"
                     : c.selected == 1 ? "cmdXrayExit"
                     : c.selected == 2 ? "cmdCTExit"
                                       : "cmdUltraExit");
      EXPECT_TRUE(w.isHidden());
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  }

  onlyWaiting({false, false, false, false});
  ui::Forms::get<frmAutoPrint>().showModal();
  EXPECT_EQ(ui::Modal::shownLog().count(QStringLiteral("frmAutoPrint")), qsizetype(std::size(cases)))
      << "the last opening never showed";
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last().text, QStringLiteral("No results are available for printing."));
  EXPECT_EQ(ui::MessageBox::last().title, QStringLiteral("Notification"));
  EXPECT_EQ(ui::Forms::find<frmAutoPrint>(), nullptr);
}

// The lists' result dates (and the radiology lists' transaction dates):
// the first 19 characters as month/day/year and a 12-hour time, whatever
// fraction follows; an empty cell stays empty.
TEST_F(VerifiedResultsPrinting, ResultDatesShowAsTheWardReadsThem) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"2026-12-11 04:00:00", "12/11/2026 04:00:00 AM"},
      {"2026-12-11 16:05:09.873", "12/11/2026 04:05:09 PM"},
      {"2026-12-11T00:30:00.5", "12/11/2026 12:30:00 AM"},
      {"", ""},
      {"not a date", "not a date"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatAutoPrintDate(QLatin1String(c.stored)), QLatin1String(c.shown));

  conn().execute(
      QStringLiteral("UPDATE LABORATORY..tbLabResult SET ResultDate = '2026-12-10 18:45:30.120' "
                     "WHERE RequestNum = 'L-5003'"));
  conn().execute(QStringLiteral("UPDATE RADIOLOGY..tbXRResult SET ResultDate = NULL WHERE RequestNum = ?"),
                 {hospitaldb::demo::kVerifiedXray});
  open([this](QWidget& widget) {
    auto& w = static_cast<frmAutoPrint&>(widget);
    EXPECT_EQ(w.grdResults->TextMatrix(1, 3), QStringLiteral("12/10/2026 06:45:30 PM"));
    // The radiology lists' transaction dates too.
    const ui::FlexGrid& xray = *w.mshflexRadiology[0];
    for (int r = 1; r < xray.Rows(); ++r) {
      const QString stored =
          conn()
              .query("SELECT TransDate FROM RADIOLOGY..tbXRResult WHERE RequestNum = ?", {xray.TextMatrix(r, 5)})
              .first()["TransDate"]
              .toString();
      EXPECT_FALSE(stored.isEmpty());
      EXPECT_EQ(xray.TextMatrix(r, 4), FormatAutoPrintDate(stored)) << stored.toStdString();
    }
    EXPECT_EQ(w.grdResults->TextMatrix(1, 5), QStringLiteral("L-5003"));
    QStringList xrayDates;
    for (int r = 1; r < w.mshflexRadiology[0]->Rows(); ++r) xrayDates << w.mshflexRadiology[0]->TextMatrix(r, 3);
    EXPECT_EQ(xrayDates, QStringList({"", ""})) << "read results without a date";
    w.Unload();
  });
}

// Laboratory Print All over the three waiting requests, at client site
// DUJ and elsewhere: each row in turn is shown in the status label and
// the progress bar, given to the viewer to print at once and marked; then
// the lists are read again.
TEST_F(VerifiedResultsPrinting, LaboratoryPrintAllPrintsEveryRowOnceAndMarksIt) {
  for (const char* site : {codes::site::kDUJ, ""}) {
    SCOPED_TRACE(site);
    gClientName = QLatin1String(site);
    conn().execute(
        QStringLiteral("UPDATE LABORATORY..tbLabResult SET PrintedDate = NULL WHERE VerifiedBy <> '' "
                       "AND RequestNum IN ('L-5001', 'L-5002', 'L-5003')"));
    frmAutoPrint* window = nullptr;
    const std::vector<ViewerCall>& calls = recordViewerCalls(window);
    open([&](QWidget& widget) {
      window = static_cast<frmAutoPrint*>(&widget);
      ASSERT_EQ(window->grdResults->Rows(), 4);
      clickButton(*window, "cmdAll");
      EXPECT_FALSE(window->isHidden());
      EXPECT_FALSE(window->tabViewResults->isTabEnabled(frmAutoPrint::kLaboratory)) << "read again: none left";
      EXPECT_EQ(window->tabViewResults->currentIndex(), frmAutoPrint::kXray);
      EXPECT_EQ(window->pbarPrint->maximum(), 3);
      EXPECT_TRUE(window->lblStatus->isHidden());
      EXPECT_TRUE(window->pbarPrint->isHidden());
      EXPECT_FALSE(window->cmdPrint->isEnabled()) << "Print All leaves Print Tagged as it was";
      window->Unload();
    });
    ASSERT_EQ(calls.size(), 3u);
    const QStringList requests = {"L-5003", "L-5001", "L-5002"};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(calls[i].requestNum, requests[i]);
      EXPECT_TRUE(calls[i].autoPrint);
      EXPECT_EQ(calls[i].viewMode, 1);
      EXPECT_EQ(calls[i].progress, i + 1);
      EXPECT_TRUE(calls[i].statusShown);
      EXPECT_TRUE(calls[i].status.startsWith(QStringLiteral("  Printing :  "))) << calls[i].status.toStdString();
      EXPECT_TRUE(calls[i].status.endsWith(QStringLiteral(" result."))) << calls[i].status.toStdString();
    }
    EXPECT_EQ(waiting(0), 0);
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  }
}

// One laboratory result by Print Tagged: at client site DUJ the viewer
// shows it first (the nurse prints from there); elsewhere it goes to the
// printer at once. The request number is trimmed for the viewer and the
// mark, the admission and charge-slip numbers are passed as the list holds
// them. The result is marked, Print Tagged goes off and the lists are read
// again.
TEST_F(VerifiedResultsPrinting, LaboratoryPrintTaggedViewsFirstAtDujOnly) {
  for (const char* site : {codes::site::kDUJ, "GAX", ""}) {
    SCOPED_TRACE(site);
    gClientName = QLatin1String(site);
    const bool duj = gClientName == QLatin1String(codes::site::kDUJ);
    conn().execute(QStringLiteral("UPDATE LABORATORY..tbLabResult SET PrintedDate = NULL WHERE RequestNum = 'L-5003'"));
    reports::clearPrintedReports();
    ui::MessageBox::clearShown();
    if (duj)
      ui::Modal::onNext("frmLabResultViewer", [](QWidget& viewer) {
        auto* grid = child<ui::FlexGrid>(viewer, "grdResults");
        ASSERT_EQ(grid->Rows(), 2) << "the request's one result";
        EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("TOTAL BILIRUBIN"));
        clickButton(viewer, "cmdPrint");
        clickButton(viewer, "cmdClose");
      });
    QString viewerGot;
    open([&](QWidget& widget) {
      auto& w = static_cast<frmAutoPrint&>(widget);
      ASSERT_EQ(w.grdResults->TextMatrix(1, 5), QStringLiteral("L-5003"));
      clickRow(*w.grdResults, 1);
      EXPECT_TRUE(w.cmdPrint->isEnabled());
      w.grdResults->setTextMatrix(1, 4, QStringLiteral("C2002  "));
      w.grdResults->setTextMatrix(1, 5, QStringLiteral("  L-5003  "));
      w.grdResults->setTextMatrix(1, 6, QStringLiteral("2612002  "));
      clickButton(w, "cmdPrint");
      const Labresultviewer& v = *gLabResultViewer;
      EXPECT_EQ(v.RequestNum, QStringLiteral("L-5003"));
      EXPECT_EQ(v.IDNumber, QStringLiteral("2612002  "));
      EXPECT_EQ(v.CSNumber, QStringLiteral("C2002  "));
      EXPECT_EQ(v.UserID, QStringLiteral("NURSE"));
      EXPECT_EQ(v.sqlConnection, &conn());
      EXPECT_EQ(v.AutoPrint, !duj);
      EXPECT_EQ(v.ViewMode, duj ? 0 : 1);
      EXPECT_FALSE(w.cmdPrint->isEnabled());
      EXPECT_NE(w.grdResults->TextMatrix(1, 5), QStringLiteral("L-5003")) << "read again";
      w.Unload();
    });
    EXPECT_EQ(waiting(0), 2) << "L-5003 marked, the others wait";
    ASSERT_EQ(reports::printedReports().size(), 1);
    EXPECT_EQ(reports::printedReports().first().fileName, QStringLiteral("LabResult.Rpt"));
    EXPECT_TRUE(reports::printedReports().first().text.contains(QStringLiteral("TOTAL BILIRUBIN")));
    EXPECT_FALSE(reports::printedReports().first().text.contains(QStringLiteral("HEMOGLOBIN"))) << "one request";
    EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
  }
}

// Print Tagged of the only X-ray: the X-ray list alone is read again, its
// tab goes off, the other tabs stay as they were and the window stays
// open. Print Tagged of the only laboratory result with nothing else
// waiting: every list is read again, the nurse is told and the window
// closes.
TEST_F(VerifiedResultsPrinting, PrintTaggedOfTheLastRowOfATab) {
  onlyWaiting({true, true, true, false});
  conn().execute(QStringLiteral("UPDATE RADIOLOGY..tbXRResult SET PrintedDate = '2026-12-12 09:00:00' "
                                "WHERE RequestNum = ?"),
                 {hospitaldb::demo::kVerifiedXrayWithoutReading});
  open([&](QWidget& widget) {
    auto& w = static_cast<frmAutoPrint&>(widget);
    w.tabViewResults->setCurrentIndex(frmAutoPrint::kXray);
    ASSERT_EQ(w.mshflexRadiology[0]->Rows(), 2);
    // Another workstation prints the laboratory's results meanwhile: this
    // window does not read them again.
    conn().execute(QStringLiteral("UPDATE LABORATORY..tbLabResult SET PrintedDate = '2026-12-12 09:00:00'"));
    clickRow(*w.mshflexRadiology[0], 1);
    clickButton(w, "cmdPrintTag");
    EXPECT_EQ(enabledTabs(w), QList<bool>({true, false, true, false}));
    EXPECT_TRUE(w.tabViewResults->isTabEnabled(w.tabViewResults->currentIndex())) << "a tab with results shows";
    EXPECT_EQ(w.grdResults->Rows(), 4) << "the laboratory list as it was";
    EXPECT_FALSE(w.cmdPrintTag->isEnabled());
    EXPECT_FALSE(w.isHidden());
    w.Unload();
  });
  ASSERT_EQ(reports::printedReports().size(), 1);
  EXPECT_EQ(reports::printedReports().first().fileName, QStringLiteral("RadioResult.Rpt"));
  EXPECT_EQ(waiting(1), 0);

  onlyWaiting({false, false, false, false});
  conn().execute(QStringLiteral("UPDATE LABORATORY..tbLabResult SET PrintedDate = NULL WHERE RequestNum = 'L-5003'"));
  gClientName.clear();  // a site where a single result goes straight to the printer
  frmAutoPrint* window = nullptr;
  recordViewerCalls(window);
  open([&](QWidget& widget) {
    auto& w = static_cast<frmAutoPrint&>(widget);
    clickRow(*w.grdResults, 1);
    clickButton(w, "cmdPrint");
    EXPECT_TRUE(w.isHidden()) << "nothing left: the window closed";
  });
  EXPECT_EQ(calls_.size(), 1u);
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_EQ(ui::MessageBox::last().text, QStringLiteral("No results are available for printing."));
  EXPECT_EQ(waiting(0), 0);
}

// A failure in the middle of Print All. On the laboratory tab the run ends
// there: the rows before it are marked, the failing one and those after
// it are not. On a radiology tab the failing result is reported and the
// run goes on. Either way the pointer is normal again, the status and
// progress are hidden and the lists are read again.
TEST_F(VerifiedResultsPrinting, PrintAllWithAFailureInTheMiddle) {
  frmAutoPrint* window = nullptr;
  recordViewerCalls(window, 2);
  open([&](QWidget& widget) {
    window = static_cast<frmAutoPrint*>(&widget);
    clickButton(*window, "cmdAll");
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor) << "the normal pointer";
    EXPECT_TRUE(window->lblStatus->isHidden());
    EXPECT_TRUE(window->pbarPrint->isHidden());
    ASSERT_EQ(window->grdResults->Rows(), 3) << "read again: the two not printed";
    EXPECT_EQ(window->grdResults->TextMatrix(1, 5), QStringLiteral("L-5001"));
    EXPECT_EQ(window->grdResults->TextMatrix(2, 5), QStringLiteral("L-5002"));
    window->Unload();
  });
  EXPECT_EQ(calls_.size(), 2u) << "the run ended at the failure";
  EXPECT_EQ(waiting(0), 2);
  ASSERT_EQ(ui::MessageBox::shown().size(), 1);
  EXPECT_TRUE(ui::MessageBox::last().text.startsWith(QStringLiteral("The printer is out of paper.")));

  // Three X-rays: one with no reading, one whose staging fails, one that
  // prints.
  ui::MessageBox::clearShown();
  conn().execute(QStringLiteral("UPDATE RADIOLOGY..tbXRResult SET PrintedDate = NULL WHERE RequestNum = 'X-7001'"));
  conn().setStatementObserver([](const QString& sql, const db::Params& params) {
    if (sql.contains(QLatin1String("INSERT INTO RADIOLOGY..tbRadioResult")) && params.size() > 7 &&
        params[7].toString() == QLatin1String("2612003"))
      throw db::Error(QStringLiteral("The radiology print table is locked."));
  });
  open([&](QWidget& widget) {
    auto& w = static_cast<frmAutoPrint&>(widget);
    w.tabViewResults->setCurrentIndex(frmAutoPrint::kXray);
    ASSERT_EQ(w.mshflexRadiology[0]->Rows(), 4);
    clickButton(w, "cmdXrayPrintAll");
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(w.lblXray->isHidden());
    EXPECT_TRUE(w.pbarXray->isHidden());
    EXPECT_EQ(w.pbarXray->maximum(), 3);
    ASSERT_EQ(w.mshflexRadiology[0]->Rows(), 2) << "the failed one is left";
    EXPECT_EQ(w.mshflexRadiology[0]->TextMatrix(1, 5), QStringLiteral("X-7001"));
    w.Unload();
  });
  ASSERT_EQ(ui::MessageBox::shown().size(), 2);
  EXPECT_TRUE(ui::MessageBox::shown()[0].text.contains(QLatin1String(hospitaldb::demo::kVerifiedXrayWithoutReading)));
  EXPECT_TRUE(ui::MessageBox::shown()[1].text.startsWith(QStringLiteral("The radiology print table is locked.")));
  ASSERT_EQ(reports::printedReports().size(), 1);
  EXPECT_TRUE(reports::printedReports().first().text.contains(QStringLiteral("The baby's lungs are clear.")));
  EXPECT_EQ(waiting(1), 1);
}

// The station's list of results to print, and the main window's poll that
// asks only whether it has a row, find rows exactly when one of the four
// lists has some, for the ward's station only; a printed mark takes a
// result off both.
TEST_F(VerifiedResultsPrinting, ThePollAgreesWithTheLists) {
  const auto lists = [](const QString& station) {
    int rows = GetLabAutoPrint(station).RecordCount();
    for (int type = 1; type <= 3; ++type) rows += GetRadiologyAutoPrint(station, type).RecordCount();
    return rows;
  };
  const auto agree = [&](const char* state) {
    SCOPED_TRACE(state);
    for (const QString& station : {QStringLiteral("TAV"), QStringLiteral("TAVO")}) {
      SCOPED_TRACE(station.toStdString());
      const bool listed = lists(station) > 0;
      EXPECT_EQ(!conn().call(QStringLiteral("STATION..sp_Nurse_Get_ResultsAutoPrint"), {station}).empty(), listed);
      EXPECT_EQ(AnyResultsToPrint(station), listed);
    }
  };
  agree("the demo");
  EXPECT_GT(lists(QStringLiteral("TAV")), 0);

  onlyWaiting({false, false, false, false});
  agree("everything printed");
  EXPECT_EQ(lists(QStringLiteral("TAV")), 0);

  conn().execute(QStringLiteral("UPDATE RADIOLOGY..tbCTResult SET PrintedDate = NULL, VerifiedBy = NULL"));
  conn().execute(QStringLiteral("UPDATE RADIOLOGY..tbUlResult SET PrintedDate = NULL, VerifiedBy = '  '"));
  agree("results not verified");
  EXPECT_EQ(lists(QStringLiteral("TAV")), 0);

  conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'NB-201' WHERE IdNum = '2612002'"));
  conn().execute(QStringLiteral("UPDATE LABORATORY..tbLabResult SET PrintedDate = NULL WHERE RequestNum = 'L-5003'"));
  conn().execute(QStringLiteral("UPDATE RADIOLOGY..tbXRResult SET PrintedDate = NULL WHERE RequestNum = ?"),
                 {hospitaldb::demo::kVerifiedXray});
  agree("a baby of the other station");
  EXPECT_EQ(lists(QStringLiteral("TAVO")), 2);

  for (int type = 1; type <= 3; ++type)
    for (const db::Row r : GetRadiologyAutoPrint(QStringLiteral("TAVO"), type))
      MarkResultPrinted(r[4].toString(), type == 1   ? QStringLiteral("XR")
                                         : type == 2 ? QStringLiteral("CT")
                                                     : QStringLiteral("US"));
  for (const db::Row r : GetLabAutoPrint(QStringLiteral("TAVO")))
    MarkResultPrinted(r[4].toString(), QStringLiteral("LB"));
  agree("marked");
  EXPECT_EQ(lists(QStringLiteral("TAVO")), 0);
}

}  // namespace
