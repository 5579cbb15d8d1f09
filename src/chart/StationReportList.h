#pragma once

#include <QColor>
#include <QImage>
#include <QList>

class frmFinal;
namespace ui {
class FlexGrid;
}

// The pictures of the station's reports list (imgListReports), numbered
// from 1 as the list's positions use them, each drawn on white, the list's
// mask colour.
class ReportImageList {
 public:
  ReportImageList();
  int Count() const { return int(images_.size()); }
  // Image `index` (1 to Count()); a null picture for any other index.
  QImage ListImage(int index) const;
  // Image `under` with image `over` drawn on it; the mask colour of `over`
  // lets `under` show through. Null when either image is missing.
  QImage Overlay(int under, int over) const;
  static QColor MaskColor() { return Qt::white; }

 private:
  QList<QImage> images_;
};
const ReportImageList& imgListReports();

// The picture of row `row` (1 and up) of the reports list: it belongs to
// the position, whatever report the row holds. Rows 1, 2 and 5 take their
// own image, row 3 images 3 and 4 overlaid, row 4 images 6 and 5, rows 6
// and up image row + 1; null where the image list has none.
QImage ReportRowPicture(int row);

// The station's reports on the chart's tab 1: the list the hospital keeps
// (an empty list leaves the grid disabled), and the report a double click
// on a row opens. A database or report error reaches the caller, whose
// guard shows it with ShowError.
void Load_ReportList(ui::FlexGrid& mshflexReports);
void mshflexReports_DblClick(frmFinal& chart);
