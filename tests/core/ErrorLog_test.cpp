/*
 * Tests check that failures are written to a log file inside a temporary directory: SetUp opens
 * the log there after the base fixture, and TearDown closes it before the base tears down. Each
 * test causes an error in one way: logError directly, a throwing guarded slot, ShowError with a
 * box already open, a failing sort, or a failing settings load. It then reads the log back as
 * UTF-8 text and looks for the user, window, statement and error fields of the new line.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>

#include "core/ErrorLog.h"
#include "core/modSettings.h"
#include "core/modShared.h"
#include "db/Error.h"
#include "support/HospitalTest.h"
#include "ui/Form.h"
#include "ui/Guard.h"
#include "ui/ListViewSort.h"
#include "ui/MessageBox.h"
#include "ui/Modal.h"

namespace {

class ErrorLogTest : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    // The log must be open before any test code runs, since every path below writes to it.
    openErrorLog(dir.path());
  }
  void TearDown() override {
    // The log is closed before the base tears down; the directory is removed only later, with the
    // fixture.
    closeErrorLog();
    HospitalTest::TearDown();
  }
  // A log that does not exist reads as empty text, so counting its newlines gives zero.
  QString read(const QString& name = "nursery.log") {
    QFile f(QDir(dir.path()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  QTemporaryDir dir;
};

TEST_F(ErrorLogTest, ALineCarriesTheUserTheStatementAndTheMessage) {
  // A message and a statement spread over several lines must still give one line. For example,
  // "SELECT *\n  FROM" is logged as "SELECT * FROM", with the break and the indentation collapsed
  // to one blank.
  logError("no such table: tbNote\nsecond line", "SELECT *\n  FROM STATION..tbNote WHERE IdNum = ?");
  const QString log = read();
  EXPECT_TRUE(log.contains("user=NURSE")) << log.toStdString();
  EXPECT_TRUE(log.contains("statement=[SELECT * FROM STATION..tbNote WHERE IdNum = ?]")) << log.toStdString();
  EXPECT_TRUE(log.contains("error=no such table: tbNote second line")) << log.toStdString();
  EXPECT_EQ(log.count('\n'), 1) << "one line per error";
  // The group and other read bits must both be clear on the log file.
  EXPECT_EQ(QFile::permissions(errorLogPath()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0)
      << "the log names patients' admissions: owner only";
}

TEST_F(ErrorLogTest, EveryErrorBoxShownIsLoggedWithTheFailingStatement) {
  QPushButton button;
  // The slot throws a db::Error; the guarded connection catches it, shows a box and logs it with
  // the statement it carries.
  ui::connectGuarded(&button, &QPushButton::clicked, &button,
                     [] { throw db::Error("database is locked", "UPDATE STATION..tbPatient2 SET DietID = ?"); });
  button.click();
  // ShowError with plain text gives the second box and a line with no statement.
  ShowError(QStringLiteral("Cannot open the report."));
  ASSERT_EQ(ui::MessageBox::shown().size(), 2);
  // SkipEmptyParts drops the empty piece after the final newline, so the list holds only real
  // lines.
  const QStringList lines = read().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].contains("statement=[UPDATE STATION..tbPatient2 SET DietID = ?] error=database is locked"))
      << lines[0].toStdString();
  EXPECT_TRUE(lines[1].endsWith("error=Cannot open the report.")) << lines[1].toStdString();
}

// A box already in front (a question, a notice) is not the window that
// failed: the line names the window under it.
TEST_F(ErrorLogTest, TheLineNamesTheWindowThatFailedNotABoxAlreadyOpen) {
  // The form has no parent; it is deleted when its close unloads it.
  auto* window = new ui::Form;  // deleted later, as its close unloads it
  window->setObjectName("frmBroken");
  // The script runs while frmBroken is modal, opens a notice on top of it, and only then reports
  // the error.
  ui::Modal::onNext("frmBroken", [](QWidget& w) {
    QMessageBox notice(QMessageBox::Information, "Notification", "Saving the notes.", QMessageBox::Ok, &w);
    notice.open();
    // Confirms the notice really is in front, so the window recorded is not simply the active
    // modal.
    ASSERT_EQ(QApplication::activeModalWidget(), &notice);
    ShowError(db::Error("database is locked", "UPDATE STATION..tbNurseNotes SET Notes = ?"));
    notice.close();
  });
  window->showModal();
  const QString log = read();
  EXPECT_TRUE(log.contains(" window=frmBroken statement=[UPDATE STATION..tbNurseNotes SET Notes = ?]"))
      << log.toStdString();
}

// Errors a window shows in a box of its own and errors a load lets pass
// quietly leave their line too.
TEST_F(ErrorLogTest, OwnBoxesAndQuietlyPassedLoadErrorsAreLogged) {
  QTreeWidget list;
  list.setColumnCount(2);
  // The second column holds a number and a word, so sorting it as numbers fails on the word.
  for (const char* cell : {"10", "ten"}) (new QTreeWidgetItem(&list))->setText(1, QLatin1String(cell));
  struct Case {
    const char* what;
    std::function<void()> fail;
    int boxes;
    const char* line;
  } cases[] = {
      {"the sort routine's box", [&] { ui::SortListViewColumn(list, 2, 0, ui::kSortNumber); }, 1,
       "error=ERROR IN SORT ROUTINE: 13 Type mismatch"},
      {"the settings load",
       [&] {
         // The first statement run after this fails with "Injected failure"; LoadSettings shows no
         // box (0 below) but still writes a line.
         conn().failStatement(1);
         LoadSettings();
       },
       0, "statement=[Select * from PATIENT_DATA..tbHospitalInfo] error=Injected failure"},
  };
  for (const Case& c : cases) {
    // Counting lines first lets each case prove it added exactly one.
    const qsizetype before = read().count('\n');
    // Emptying the list of shown boxes lets each case count only its own.
    ui::MessageBox::clearShown();
    c.fail();
    EXPECT_EQ(ui::MessageBox::shown().size(), c.boxes) << c.what;
    const QStringList lines = read().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), before + 1) << c.what;
    EXPECT_TRUE(lines.last().contains(QLatin1String(c.line))) << c.what << ": " << lines.last().toStdString();
  }
}

TEST_F(ErrorLogTest, AFullLogIsRotatedKeepingThreeOlderFiles) {
  const QString filler(2000, 'x');
  // 2200 lines of 2000 characters come to over four megabytes, enough to rotate several times. The
  // checks then expect files .1 through .3 and no .4, with the current file no larger than 1 MiB
  // plus 4096 bytes.
  for (int i = 0; i < 2200; ++i) logError(filler);
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("nursery.log.1")));
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("nursery.log.3")));
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("nursery.log.4")));
  EXPECT_LE(QFileInfo(errorLogPath()).size(), 1024 * 1024 + 4096);
}

}  // namespace
