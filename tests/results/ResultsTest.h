#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include "chart/ChartTest.h"
#include "core/Globals.h"
#include "hospitaldb/DemoHospital.h"
#include "reports/Report.h"
#include "reports/ReportOutput.h"
#include "reports/frmReportViewer.h"
#include "results/ResultHooks.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"

// The chart with the results plugged in, the demo hospital's name and
// address, and the report templates of the source tree.
class ResultsChart : public Chart {
 protected:
  void SetUp() override {
    Chart::SetUp();
    installResultHooks();
    gCompany = QString::fromLatin1(hospitaldb::demo::kCompany);
    gAddress1 = QString::fromLatin1(hospitaldb::demo::kAddress);
    reports::setProgramFolder(QStringLiteral(NURSERY_SOURCE_DIR));
  }
  void TearDown() override {
    reports::setProgramFolder(QString());
    Chart::TearDown();
  }

  // The texts of a list's column, row 1 on.
  static QStringList column(ui::FlexGrid* g, int col) {
    QStringList texts;
    for (int r = 1; r < g->Rows(); ++r) texts << g->TextMatrix(r, col);
    return texts;
  }
  // A click on a row of a list, as the nurse's mouse makes it.
  static void clickRow(ui::FlexGrid* g, int row) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 2)).center());
  }
};

// The report viewer windows open now, oldest first.
inline QList<frmReportViewer*> viewers() {
  QList<frmReportViewer*> list;
  for (QWidget* w : ui::Forms::loaded())
    if (auto* v = qobject_cast<frmReportViewer*>(w)) list.append(v);
  return list;
}

// A report's parameter values as it prints them, one per field.
inline QStringList values(const reports::Report& report) {
  QStringList out;
  for (int i = 0; i < report.parameterFieldCount(); ++i) out << report.valueText(i);
  return out;
}

// The one box shown is the common error box with the description in it.
inline bool notified(const QString& description = QString()) {
  const QList<ui::ShownMessage> shown = ui::MessageBox::shown();
  return shown.size() == 1 && shown[0].title == "Notification" && shown[0].text.contains(description) &&
         shown[0].text.endsWith("\r\n\r\nPlease notify your IT department.");
}
