#pragma once

#include <QString>
#include <QStringList>

// A PostgreSQL cluster of the test's own, which the test may stop and start
// again under the program's connections, as the hospital's server is
// stopped. It is made with this machine's server programs in a new
// temporary folder and listens on a Unix socket there only; run as root,
// the server runs as the "postgres" user.
class OwnServer {
 public:
  // Why no cluster is made here: the tests do not run on the server
  // (NURSERY_TEST_SERVER unset) or the server programs are missing. Empty
  // when one can be.
  static QString unavailable();

  // The test program's one cluster, made and started on first use (making
  // one takes seconds), stopped and removed when the program ends. A test
  // finds it running and leaves it running.
  static OwnServer& shared();

  // Made and started; throws std::runtime_error when it cannot be.
  OwnServer();
  // Stopped and removed.
  ~OwnServer();
  OwnServer(const OwnServer&) = delete;
  OwnServer& operator=(const OwnServer&) = delete;

  // The connection text for one of its databases.
  QString conninfo(const QString& database) const;
  // A new empty database.
  void createDatabase(const QString& name) const;
  // At once, as an administrator's `pg_ctl -m immediate stop`: sessions are
  // cut without a word to their clients.
  void stop();
  // Does nothing while it runs.
  void start();

 private:
  void run(const QString& program, const QStringList& arguments) const;

  QString bin_;
  QString dir_;
  bool running_ = false;
};
