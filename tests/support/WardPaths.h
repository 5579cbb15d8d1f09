#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

#include "db/Connection.h"
#include "support/WardHistory.h"

// What the ward runs all day against the shared database: the main
// window's polls, the patient list and the searches, the newborn request
// and discharge lists, the chart's lists of one admission. Each runs as
// the program's own caller runs it, with the arguments that caller sends,
// on the signed-in user's connection (gCurrentUser, station TAVO), the one
// passed in. A new poll, search or list joins the table when it is
// written, so that the plan test and the history benchmark see it.
struct WardPath {
  QString name;
  // Finds the same rows on a hospital of 200 admissions as on one of
  // 20,000: it reads the ward now, not the history.
  bool sameRows;
  // Runs the path; answers how many rows it found.
  std::function<int(db::Connection&)> run;
};

// The paths with the keys of the generated ward; `now` is the server
// clock the ward was generated at.
std::vector<WardPath> wardPaths(const WardFacts& facts, const QDateTime& now);
