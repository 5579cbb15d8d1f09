#pragma once

#include <QDateTime>
#include <QLineF>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <Qt>
#include <deque>
#include <optional>

class QPainter;
class QPagedPaintDevice;

namespace reports {

// One point of a graph: when, and the number measured then, with the texts
// they were read from.
struct GraphPoint {
  QDateTime x;
  double y = 0;
  QString xText;
  QString yText;
};

// A band drawn behind a graph's line, e.g. a normal range.
struct GraphBand {
  double low = 0;
  double high = 0;
  QString text;     // as the rows wrote it
  QString caption;  // what it stands for ("Normal range")
};

// What a report prints, filled from its rows but not yet on pages.
struct Block {
  enum class Kind { Header, Title, Text, Record, Table, Graph };
  struct Row {
    enum class Kind { Data, Group, Total, Count };
    Kind kind = Kind::Data;
    QStringList cells;  // Group and Count rows: one cell, the whole width
  };

  Kind kind = Kind::Text;
  QStringList lines;                     // Header, Title, Text
  QList<QPair<QString, QString>> pairs;  // Record: label and value; an empty label spans the line
  // Table
  QStringList captions;
  QList<double> widths;
  QList<Qt::Alignment> aligns;
  QList<Row> rows;
  // Graph: lines holds its caption, captions its axes' (x, y) for the
  // spreadsheet; notes say what was left out, or that nothing is drawn.
  QList<GraphPoint> points;
  std::optional<GraphBand> band;
  QStringList notes;
};

// A report filled and laid out on pages of the US letter size, in points
// (1/72 inch). The same pages go to the viewers, the PDF and the printer,
// so what the nurse sees is what prints.
class Document {
 public:
  struct Item {
    QRectF rect;
    QString text;
    int font = 0;
    int flags = 0;
  };
  // Where a graph block is drawn on a page.
  struct Plot {
    QRectF rect;
    int block = 0;
  };
  struct Page {
    QList<Item> items;
    QList<QLineF> rules;
    QList<Plot> plots;
    QStringList lines;  // the page's text in reading order, cells joined by tabs
  };
  struct Group {
    QString label;
    int page = 0;  // 0-based
  };

  Document() = default;
  Document(QList<Block> blocks, bool landscape, const QString& footer);

  const QList<Block>& blocks() const { return blocks_; }
  bool landscape() const { return landscape_; }
  QSizeF pageSize() const;
  int pageCount() const { return pageCount_; }
  const Page& page(int i) const;
  const QList<Group>& groups() const { return groups_; }

  // Every page's text, pages separated by a form feed line.
  QString text() const;
  // How many lines an item's text takes in its box when painted.
  static int lineCount(const Item& item);

  // Paints one page; the painter's units are points.
  void paintPage(QPainter& painter, int page) const;
  // Writes every page to a PDF file; throws reports::Error when it cannot.
  void writePdf(const QString& path, const QString& title) const;
  // Paints every page on a printer or other paged device set up by the
  // caller; throws reports::Error when the device cannot be painted on.
  void paintAll(QPagedPaintDevice& device) const;

 private:
  // Lays every page out, writing pages [from, to) after those written;
  // answers the number of pages and finds the groups.
  int layout(int from, int to, QList<Group>& groups) const;
  void writeEveryPage() const;
  void paintGraph(QPainter& painter, const QRectF& rect, const Block& graph) const;

  QList<Block> blocks_;
  bool landscape_ = false;
  QString footer_;
  int pageCount_ = 0;
  mutable std::deque<Page> pages_;  // those written so far, from the first
  QList<Group> groups_;
};

}  // namespace reports
