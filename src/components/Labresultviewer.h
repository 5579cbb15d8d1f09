#pragma once

#include <QString>
#include <functional>

#include "db/Recordset.h"

namespace db {
class Connection;
}

// The laboratory result viewer. The caller sets the members it has and
// calls Show_Results, which returns when the viewer is done:
// - a ready Recordset (the main window's inquiry): the rows are shown as
//   they are, and the recordset is used up by the call;
// - otherwise the admission's results (IDNumber) of the charge slip
//   (CSNumber) or of one request within it (RequestNum), each narrowing
//   only when given. ViewMode 0 shows them in the viewer window, which can
//   print them; AutoPrint prints them at once, without waiting for the
//   nurse (ViewMode 1 with AutoPrint prints and shows nothing).
// Members the caller does not set keep what an earlier caller gave.
class Labresultviewer {
 public:
  db::Connection* sqlConnection = nullptr;  // the shared connection, not owned
  QString CSNumber;
  QString RequestNum;
  bool AutoPrint = false;
  qint16 ViewMode = 0;
  QString HospitalNumber;
  QString IDNumber;
  QString RoomNumber;
  QString Patientname;
  QString Age;
  QString Sex;
  QString Status;
  QString UserID;
  QString StationID;
  db::Recordset Recordset;

  // Shows (frmLabResultViewer, modal) and prints as the members say;
  // returns when the viewer is closed. Database and print errors reach the
  // caller.
  void Show_Results();

  // The results Show_Results finds for the members (no ready Recordset).
  db::Recordset Results() const;

  // How a result is printed: the report layer is the program's, so the
  // program hands it over at start-up (results/LabResultPrinting.cpp).
  // Without one, printing is refused with an error.
  using Printer = std::function<void(const Labresultviewer&)>;
  static void setPrinter(Printer printer);
  void Print() const;

  // What else the viewer takes from the program at start-up: whether the
  // signed-in user may print results now (the viewer offers Print only
  // then; without the answer it offers none), and a stored date as the
  // ward's lists show it (without it, as stored).
  using PrintRight = std::function<bool()>;
  using DateText = std::function<QString(const db::Value&)>;
  static void setPrintRight(PrintRight mayPrint);
  static void setDateText(DateText dateText);
};
