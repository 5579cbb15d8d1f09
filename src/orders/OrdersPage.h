#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class frmFinal;

namespace ui {
class CheckList;
class FlexGrid;
}  // namespace ui

// The chart's orders tab, the orders' own page: the catalogs with a tick
// box per entry, the orders grid and the hidden grid of the laboratory
// profiles' members, Save and Delete. The orders subsystem builds it for
// each chart (installOrdersPage), lays out its grids and fills its lists.
class OrdersPage : public QWidget {
  Q_OBJECT

 public:
  OrdersPage();

  // The orders page of a chart; a chart made without the orders has none
  // (std::logic_error).
  static OrdersPage& of(const frmFinal& chart);

  // True when the orders grid holds orders not yet sent.
  bool HasUnsentOrders() const;

  ui::FlexGrid* mshflexOrders;       // the orders, one row per order after the heading
  ui::FlexGrid* mshflexProfileList;  // member exams of the laboratory profiles ordered
  // The catalogs: sorted lists with a tick box per entry.
  ui::CheckList* lstListLaboratory;
  ui::CheckList* lstListXray;
  ui::CheckList* lstListUltra;
  ui::CheckList* lstListOthers;  // the other departments
  QPushButton* cmdLabMore;       // "Search Laboratory Exams"
  QPushButton* cmdXrayMore;      // "Search Xray Exams"
  QPushButton* cmdUltraMore;     // "Search Ultrasound Exams"
  QPushButton* cmdSave;          // "&Save"
  QPushButton* cmdDelete;        // "&Delete"
  // The exam a catalog tick is working on: the clicked entry's whole text,
  // its exam code, and whether that code is already in the orders grid.
  QString SelectedExamText;
  QString SelectedExamCode;
  bool ItemInOrders = false;
  // Set by the save's room check when the patient is no longer in the
  // room the chart shows.
  bool PatientMoved = false;
};

// Has every chart built with its orders page (and its unsent orders told
// to the chart's exit).
void installOrdersPage();
