/*
 * Shows and prints laboratory results. Show_Results either takes the caller's ready Recordset and
 * shows it as it came, or reads the results through GetLabResults and rewrites their dates with
 * the program's date hook. Read results may be printed and are shown only when ViewMode is 0. The
 * printer, the print right and the date text are three process-wide std::function hooks set
 * through static setters. The window shows the patient fields that are not empty and offers Print
 * only for read results the right allows.
 */
#include "components/Labresultviewer.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "components/modLabResultViewer.h"
#include "db/Connection.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Form.h"
#include "ui/Guard.h"

namespace {

Labresultviewer::Printer& printer() {
  static Labresultviewer::Printer p;
  return p;
}

Labresultviewer::PrintRight& printRight() {
  static Labresultviewer::PrintRight r;
  return r;
}

Labresultviewer::DateText& dateText() {
  static Labresultviewer::DateText t;
  return t;
}

bool mayPrint() {
  // An unset hook counts as no right, so no Print button is offered.
  return printRight() && printRight()();
}

// The results the viewer read itself, their dates as the ward's other
// lists show them; a caller's ready list is shown as it came.
db::Recordset withWardDates(db::Recordset rows) {
  const int col = rows.fieldIndex(QLatin1StringView("Result Date"));
  // Without a "Result Date" column or a date hook, the rows pass through unchanged.
  if (col < 0 || !dateText()) return rows;
  for (int r = 0; r < rows.RecordCount(); ++r) rows.setValue(r, col, db::Value(dateText()(rows.at(r, col))));
  return rows;
}

class frmLabResultViewer : public ui::Form {
 public:
  // printable: the results of a request or charge slip, which the viewer
  // can print for a user who may print results; a ready list of exams is
  // only shown.
  frmLabResultViewer(const Labresultviewer& viewer, const db::Recordset& rows, bool printable) {
    setObjectName(QStringLiteral("frmLabResultViewer"));
    setCaption(QStringLiteral("Laboratory Results"));
    QStringList header;
    // Empty parts are dropped and the rest are trimmed and joined with two spaces.
    for (const QString& part : {viewer.Patientname.trimmed(), viewer.HospitalNumber, viewer.IDNumber, viewer.RoomNumber,
                                viewer.CSNumber.trimmed()})
      if (!part.trimmed().isEmpty()) header << part.trimmed();
    auto* patient = ui::make<QLabel>(this, QStringLiteral("lblPatient"), header.join(QStringLiteral("  ")));
    auto* grid = ui::make<ui::FlexGrid>(this, QStringLiteral("grdResults"));
    grid->setTabKeyNavigation(false);  // Tab leaves the grid for the buttons
    auto* close = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    close->setDefault(true);
    setCancelButton(close);
    connect(close, &QPushButton::clicked, this, [this] { Unload(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (printable && mayPrint()) {
      auto* print = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
      // The lambda holds the viewer by reference; this holds because Show_Results deletes the
      // window before it returns.
      ui::connectGuarded(print, &QPushButton::clicked, this, [&viewer] { viewer.Print(); });
      buttons->addWidget(print);
    }
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(patient);
    layout->addWidget(grid);
    layout->addLayout(buttons);
    resize(700, 400);
    grid->load(rows);
  }
};

}  // namespace

void Labresultviewer::setPrinter(Printer p) {
  printer() = std::move(p);
}

void Labresultviewer::setPrintRight(PrintRight mayPrint) {
  printRight() = std::move(mayPrint);
}

void Labresultviewer::setDateText(DateText text) {
  dateText() = std::move(text);
}

void Labresultviewer::Print() const {
  if (!printer()) throw db::Error(QStringLiteral("The laboratory result viewer has no printer."));
  printer()(*this);
}

db::Recordset Labresultviewer::Results() const {
  if (!sqlConnection) throw db::Error(QStringLiteral("The laboratory result viewer has no connection."));
  return GetLabResults(*sqlConnection, IDNumber, CSNumber, RequestNum);
}

void Labresultviewer::Show_Results() {
  // exchange empties the member, so a later call cannot reuse this list; no fields means no ready
  // list was given.
  db::Recordset ready = std::exchange(Recordset, db::Recordset());
  const bool printable = ready.FieldCount() == 0;
  const db::Recordset rows = printable ? withWardDates(Results()) : std::move(ready);
  // Printing comes before the ViewMode check, so AutoPrint with ViewMode 1 prints and then returns
  // without a window.
  if (printable && AutoPrint) Print();
  if (printable && ViewMode != 0) return;
  // QPointer becomes null if the window is destroyed during showModal, and deleting null does
  // nothing, so the window is freed once.
  QPointer<frmLabResultViewer> window = new frmLabResultViewer(*this, rows, printable);
  window->showModal();
  delete window.data();
}
