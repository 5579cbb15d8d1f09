#include <QMap>
#include <QPushButton>
#include <functional>
#include <iterator>

#include "components/Labresultviewer.h"
#include "core/Globals.h"
#include "support/HospitalTest.h"
#include "ui/FlexGrid.h"
#include "ui/Modal.h"

namespace {

const QString kIdNum = QStringLiteral("2699001");

// The laboratory result viewer on an admission of the test's own results,
// as the chart's view button opens it.
class LabResultViewer : public HospitalTest {
 protected:
  void addResult(const QString& exam, const db::Value& resultDate) {
    conn().execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResult (IdNum, RequestNum, SectionID, ExamName, "
                                  "Result, ResultDate, VerifiedBy) VALUES (?, 'L-9001', 'HE', ?, '12', ?, 'MEDTECH')"),
                   {kIdNum, exam, resultDate});
  }

  // Shows the viewer; the script sees it before it is closed.
  void show(const std::function<void(QWidget&)>& look) {
    ui::Modal::onNext(QStringLiteral("frmLabResultViewer"), [look](QWidget& w) {
      look(w);
      clickButton(w, "cmdClose");
    });
    Labresultviewer viewer;
    viewer.sqlConnection = &conn();
    viewer.IDNumber = kIdNum;
    viewer.Show_Results();
  }
};

// Print is offered only to a user who may print results (the result windows
// set the right before they open the viewer).
TEST_F(LabResultViewer, OffersPrintOnlyToAUserWhoMayPrintResults) {
  addResult(QStringLiteral("HEMOGLOBIN"), QStringLiteral("2026-12-11 06:00:00"));
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    gAllowReportPrint = allowed;
    bool offered = !allowed;
    show([&offered](QWidget& w) {
      auto* print = w.findChild<QPushButton*>(QStringLiteral("cmdPrint"));
      offered = print && print->isVisibleTo(&w) && print->isEnabled();
    });
    EXPECT_EQ(offered, allowed);
  }
}

// "Result Date" reads as every other list of the ward shows a stored date;
// the server's "no date" and a missing date show blank.
TEST_F(LabResultViewer, ShowsTheResultDateInTheWardsFormat) {
  const struct {
    const char* exam;
    db::Value stored;
    const char* shown;
  } cases[] = {
      {"HEMOGLOBIN", QStringLiteral("2026-12-11 06:05:09"), "12/11/2026 06:05:09 AM"},
      {"HEMATOCRIT", QStringLiteral("2026-12-11 14:30:00"), "12/11/2026 02:30:00 PM"},
      {"PLATELET COUNT", QStringLiteral("1900-01-01 00:00:00"), ""},
      {"WBC COUNT", db::Value(), ""},
  };
  for (const auto& k : cases) addResult(QLatin1String(k.exam), k.stored);

  QMap<QString, QString> shown;
  show([&shown](QWidget& w) {
    auto* grid = child<ui::FlexGrid>(w, "grdResults");
    int exam = -1, date = -1;
    for (int c = 0; c < grid->Cols(); ++c) {
      if (grid->TextMatrix(0, c) == QLatin1String("Exam")) exam = c;
      if (grid->TextMatrix(0, c) == QLatin1String("Result Date")) date = c;
    }
    ASSERT_GE(exam, 0);
    ASSERT_GE(date, 0);
    for (int r = 1; r < grid->Rows(); ++r) shown[grid->TextMatrix(r, exam)] = grid->TextMatrix(r, date);
  });
  ASSERT_EQ(shown.size(), int(std::size(cases)));
  for (const auto& k : cases) EXPECT_EQ(shown.value(QLatin1String(k.exam)), QLatin1String(k.shown)) << k.exam;
}

}  // namespace
