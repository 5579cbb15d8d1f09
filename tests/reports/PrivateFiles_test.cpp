/*
 * Checks that what the program creates while running under a umask of 022 stays readable only by
 * its owner: the data folders, databases, journals, spool and log. The fixture sets that umask in
 * SetUp and restores the saved one in TearDown, after closing the error log. The second test
 * checks the other side: a folder that already exists keeps its own rights, and the log warns
 * about it exactly once across two opens.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ReportTest.h"
#include "core/ErrorLog.h"
#include "db/Connection.h"
#include "hospitaldb/HospitalDb.h"
#include "reports/ReportOutput.h"
#include "reports/modReport.h"

namespace {

// The rights of a file or folder, as ls shows them in octal.
int rights(const QString& path) {
  struct stat st {};
  // A failed stat gives -1, so a missing file fails the comparison instead of passing it.
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  // The mask drops the file-type bits and keeps the permission, setuid, setgid and sticky bits.
  return int(st.st_mode & 07777);
}

// Everything the program makes while it runs under a umask that would let
// every account read it.
class PrivateFiles : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    ASSERT_TRUE(root.isValid());
    // Under 022, new files would be 0644 and new folders 0755 unless the program sets their rights
    // itself, so any 0600 or 0700 found later comes from the program.
    previous = ::umask(022);
  }
  void TearDown() override {
    closeErrorLog();
    ::umask(previous);
    ReportTest::TearDown();
  }
  QString readLog(const QString& folder) {
    QFile f(QDir(folder).filePath("nursery.log"));
    // An unreadable log gives an empty string, so the count below sees 0 and the contains check
    // fails.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  QTemporaryDir root;
  mode_t previous = 0;
};

TEST_F(PrivateFiles, ANewDataFolderItsDatabasesJournalsSpoolAndLogAreTheOwnersOnly) {
  // Both "ward" and "data" are created here, so the test checks the rights of each one.
  const QString folder = root.filePath("ward/data");   // two folders new
  auto conn = hospitaldb::openDatabase(folder, true);  // the demo is one save
  openErrorLog(folder);
  logError("a line");

  // A journal exists while a save is open.
  conn->beginTrans();
  conn->execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('x')");
  // Journals are looked for while the transaction is still open; the rollback afterwards discards
  // the inserted row.
  const QStringList journals = QDir(folder).entryList({"*-journal"}, QDir::Files);
  EXPECT_FALSE(journals.isEmpty());
  for (const QString& j : journals) EXPECT_EQ(rights(QDir(folder).filePath(j)), 0600) << j.toStdString();
  conn->rollbackTrans();

  // Without a printer a print goes to spool/ beside the database.
  reports::setSpoolFolder(QString());
  QFile t(root.filePath("Hello.rpt"));
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write("[text]\nhello\n");
  t.close();
  OpenReport(root.path() + "\\Hello.rpt", {});
  const reports::PrintedReport printed = reports::PrintReport(*gReport, *conn);
  // The skip happens before any folder or file rights are checked, so on a machine with a printer
  // this test checks only the journals.
  if (!printed.spooled) GTEST_SKIP() << "this workstation has a printer";

  EXPECT_EQ(rights(root.filePath("ward")), 0700);
  EXPECT_EQ(rights(folder), 0700);
  EXPECT_EQ(rights(QDir(folder).filePath("spool")), 0700);
  const QStringList databases = QDir(folder).entryList({"*.db"}, QDir::Files);
  EXPECT_EQ(databases.size(), 11);
  QStringList files = databases;
  files << "nursery.log"
        << "spool/" + QFileInfo(printed.destination).fileName();
  for (const QString& f : files) {
    SCOPED_TRACE(f.toStdString());
    EXPECT_EQ(rights(QDir(folder).filePath(f)), 0600);
  }
}

TEST_F(PrivateFiles, AFolderTheHospitalOpenedIsLeftAsItIsAndToldOnce) {
  const QString folder = root.filePath("shared");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
  // Run 0 passes true and run 1 passes false, so the second open finds the databases the first one
  // made, and the log is opened twice on the same folder.
  for (int run = 0; run < 2; ++run) {
    auto conn = hospitaldb::openDatabase(folder, run == 0);
    openErrorLog(folder);
  }
  EXPECT_EQ(rights(folder), 0755);
  EXPECT_EQ(rights(QDir(folder).filePath("nursery.db")), 0600) << "the files it makes are still the owner's";
  const QString log = readLog(folder);
  // Exactly one warning over both runs, not one per open.
  EXPECT_EQ(log.count("warning="), 1) << log.toStdString();
  EXPECT_TRUE(log.contains("warning=The folder " + QDir::toNativeSeparators(QDir(folder).absolutePath())))
      << log.toStdString();
}

}  // namespace
