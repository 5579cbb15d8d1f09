#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/ErrorLog.h"
#include "support/HospitalTest.h"

namespace {

class ErrorLogTest : public HospitalTest {
 protected:
  void SetUp() override {
    HospitalTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    openErrorLog(dir.path());
  }
  void TearDown() override {
    closeErrorLog();
    HospitalTest::TearDown();
  }
  QString read(const QString& name = "nursery.log") {
    QFile f(QDir(dir.path()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  QTemporaryDir dir;
};

TEST_F(ErrorLogTest, ALineCarriesTheUserTheStatementAndTheMessage) {
  logError("no such table: tbNote\nsecond line", "SELECT *\n  FROM STATION..tbNote WHERE IdNum = ?");
  const QString log = read();
  EXPECT_TRUE(log.contains("user=NURSE")) << log.toStdString();
  EXPECT_TRUE(log.contains("statement=[SELECT * FROM STATION..tbNote WHERE IdNum = ?]")) << log.toStdString();
  EXPECT_TRUE(log.contains("error=no such table: tbNote second line")) << log.toStdString();
  EXPECT_EQ(log.count('\n'), 1) << "one line per error";
  EXPECT_EQ(QFile::permissions(errorLogPath()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0)
      << "the log names patients' admissions: owner only";
}

TEST_F(ErrorLogTest, AFullLogIsRotatedKeepingThreeOlderFiles) {
  const QString filler(2000, 'x');
  for (int i = 0; i < 2200; ++i) logError(filler);
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("nursery.log.1")));
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("nursery.log.3")));
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("nursery.log.4")));
  EXPECT_LE(QFileInfo(errorLogPath()).size(), 1024 * 1024 + 4096);
}

}  // namespace
