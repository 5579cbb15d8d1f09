#include <gtest/gtest.h>

#include <QDateEdit>

#include "ReportTest.h"
#include "reports/frmReport.h"
#include "reports/frmReportDate.h"
#include "ui/Forms.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

class ReportDialogs : public ReportTest {
 protected:
  // Shows the date-range dialog with a script and returns the answer.
  QStringList askRange(const ui::ModalScript& script) {
    gReportDateFrom = QStringLiteral("stale");
    gReportDateTo = QStringLiteral("stale");
    ui::Modal::onNext("frmReport", script);
    frmReport& dialog = ui::Forms::get<frmReport>();
    dialog.setCaption(QStringLiteral("Enter Report Date for Audit Report"));
    dialog.showModal();
    return {gReportDateFrom, gReportDateTo};
  }
};

void setRange(QWidget& w, QDate from, QDate to) {
  child<QDateEdit>(w, "dtpFrom")->setDate(from);
  child<QDateEdit>(w, "dtpTo")->setDate(to);
}

TEST_F(ReportDialogs, DateRangeAnswersAcceptedRangesAndNothingOtherwise) {
  struct Case {
    QDate from, to;
    const char* button;
    QStringList answer;
  };
  const Case cases[] = {
      {{2026, 12, 1}, {2026, 12, 12}, "cmdOption_0", {"12/01/2026", "12/12/2026"}},
      {{2026, 12, 12}, {2026, 12, 12}, "cmdOption_0", {"12/12/2026", "12/12/2026"}},  // From equal to To
      {{2026, 12, 1}, {2026, 12, 12}, "cmdOption_1", {"", ""}},                       // Close
  };
  for (const Case& c : cases) {
    QString caption;
    EXPECT_EQ(askRange([&](QWidget& w) {
                caption = w.windowTitle();
                setRange(w, c.from, c.to);
                clickButton(w, c.button);
              }),
              c.answer);
    EXPECT_EQ(caption, QStringLiteral("Enter Report Date for Audit Report"));
  }
  // Closed by its close box: nothing either.
  EXPECT_EQ(askRange([](QWidget&) {}), (QStringList{"", ""}));
}

TEST_F(ReportDialogs, FromAfterToIsRefusedAndTheDialogStaysOpen) {
  bool stillOpen = false;
  const QStringList answer = askRange([&](QWidget& w) {
    setRange(w, {2026, 12, 10}, {2026, 12, 9});
    clickButton(w, "cmdOption_0");
    stillOpen = w.isVisible();
    EXPECT_TRUE(gReportDateFrom.isEmpty());
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(answer, (QStringList{"", ""}));
  EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{QStringLiteral("Invalid dates."), QStringLiteral("Notification"),
                                                      ui::Icon::Information}));
}

TEST_F(ReportDialogs, NoDateAfterTheServersTodayCanBePicked) {
  conn().clock().set(QDateTime(QDate(2026, 12, 20), QTime(8, 0)));
  GetServerDateTime();
  QDate maximum, picked, shown;
  askRange([&](QWidget& w) {
    auto* to = child<QDateEdit>(w, "dtpTo");
    shown = to->date();
    maximum = to->maximumDate();
    to->setDate(QDate(2026, 12, 25));
    picked = to->date();
  });
  EXPECT_EQ(shown, QDate(2026, 12, 20));
  EXPECT_EQ(maximum, QDate(2026, 12, 20));
  EXPECT_EQ(picked, QDate(2026, 12, 20));
}

TEST_F(ReportDialogs, SingleDateShowsItsModeButAnswersTheFullDate) {
  struct Case {
    int mode;
    const char* format;
  };
  const Case cases[] = {{1, "MM/yyyy"}, {2, "yyyy"}, {3, "yyyy-MM"}, {0, "MM/dd/yyyy"}, {7, "MM/dd/yyyy"}};
  for (const Case& c : cases) {
    QString format;
    ui::Modal::onNext("frmReportDate", [&](QWidget& w) {
      format = child<QDateEdit>(w, "dtpDate")->displayFormat();
      clickButton(w, "cmdOption_0");
    });
    frmReportDate& dialog = ui::Forms::get<frmReportDate>();
    dialog.setMode(c.mode);
    dialog.showModal();
    EXPECT_EQ(format, QLatin1String(c.format)) << c.mode;
    EXPECT_EQ(gReportDateFrom, QStringLiteral("12/12/2026")) << c.mode;
    EXPECT_EQ(gReportDateTo, gReportDateFrom);
  }
  ui::Modal::onNext("frmReportDate", [](QWidget& w) { clickButton(w, "cmdOption_1"); });
  ui::Forms::get<frmReportDate>().showModal();
  EXPECT_TRUE(gReportDateFrom.isEmpty());
  EXPECT_TRUE(gReportDateTo.isEmpty());
}

}  // namespace
