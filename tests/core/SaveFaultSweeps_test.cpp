// The user-rights save, swept: saved again and again with its first,
// second … statement failing until a run passes them all. After each failed
// run the rights are as they were, no transaction is open, the error box
// (and never the success message) was shown, and the editor keeps the user
// and the ticks for another try.
#include <QListWidget>
#include <QPushButton>

#include "app/Startup.h"
#include "core/frmUserRights.h"
#include "support/HospitalTest.h"
#include "support/SaveSweep.h"
#include "ui/FlexGrid.h"
#include "ui/Forms.h"
#include "ui/Modal.h"

namespace {

class UserRightsSaveSweep : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    AfterSignIn();
  }
  QString signInUser() const override { return QStringLiteral("ADMIN"); }
  QString signInCode() const override { return QStringLiteral("admin123"); }

  QString stored(const QString& employee) {
    const db::Recordset rs = conn().query(
        "SELECT EmployeeRights || '|' || ChangedBy FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {employee});
    return rs.empty() ? QStringLiteral("<no row>") : rs.at(0, 0).toString();
  }

  // The codes ticked, in list order.
  static QStringList ticked(QWidget& w) {
    auto* list = child<QListWidget>(w, "lstRights");
    QStringList codes;
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->checkState() == Qt::Checked) codes << list->item(i)->text().right(2).trimmed();
    return codes;
  }
};

TEST_F(UserRightsSaveSweep, SaveTheTickedRights) {
  struct Case {
    const char* what;
    QString employee;
    bool withoutRow;  // the user has no rights row yet
    QString saved;
  } cases[] = {
      {"a user's rights changed", "CLERK", false, "|3|10|22|ADMIN"},
      {"a user with no rights row yet", "CLERK", true, "|22|ADMIN"},
  };
  const QString updated = "User rights successfully updated.";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.withoutRow) conn().execute("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?", {c.employee});
    const QStringList before = c.withoutRow ? QStringList{} : QStringList{"3", "10"};
    SaveSweep sweep;
    ui::Modal::onNext("frmUserRights", [&](QWidget& w) {
      typeInto(w, "txtEmployeeID", c.employee);
      pressEnter(w, "txtEmployeeID");
      auto* grid = child<ui::FlexGrid>(w, "grdUsers");
      ASSERT_EQ(grid->TextMatrix(1, 1), c.employee);
      grid->setRow(1);
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
      ASSERT_EQ(ticked(w), before);
      auto* list = child<QListWidget>(w, "lstRights");
      for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().right(2).trimmed() == "22") list->item(i)->setCheckState(Qt::Checked);
      const QStringList chosen = ticked(w);
      sweep = sweepSaveButton(
          conn(), w, "cmdSave",
          [&] {
            EXPECT_EQ(ticked(w), chosen);
            EXPECT_TRUE(child<QPushButton>(w, "cmdSave")->isEnabled());
          },
          [&] { return boxShown(updated); });
      EXPECT_TRUE(w.isHidden());
    });
    ui::Forms::get<frmUserRights>().showModal();
    EXPECT_TRUE(sweep.result.failures.isEmpty()) << sweepFailures(sweep);
    EXPECT_GE(sweep.result.statements, 2) << "the procedure and its row";
    EXPECT_EQ(sweep.failedAfterReport, 0);
    EXPECT_EQ(stored(c.employee), c.saved);
    EXPECT_EQ(ui::MessageBox::last(), (ui::ShownMessage{updated, "Notification", ui::Icon::Information}));
  }
}

}  // namespace
