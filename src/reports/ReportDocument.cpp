#include "reports/ReportDocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <tuple>

#include "reports/ReportTemplate.h"

namespace reports {
namespace {

// Fonts in points; they are sized in pixels of a 72-dpi page so that the
// same layout paints at any device resolution once the painter is scaled.
enum FontId { kHospital, kHeader, kTitle, kBody, kBodyBold, kTable, kTableBold, kFooter, kFontCount };

const QFont& font(int id) {
  static const std::array<QFont, kFontCount> fonts = [] {
    auto make = [](int px, bool bold, bool italic = false) {
      QFont f(QStringLiteral("DejaVu Sans"));
      f.setPixelSize(px);
      f.setBold(bold);
      f.setItalic(italic);
      return f;
    };
    return std::array<QFont, kFontCount>{make(13, true), make(9, false), make(11, true), make(9, false),
                                         make(9, true),  make(8, false), make(8, true),  make(7, false, true)};
  }();
  return fonts[static_cast<size_t>(id)];
}

const QFontMetricsF& metrics(int id) {
  static const std::array<QFontMetricsF, kFontCount> m = [] {
    return std::array<QFontMetricsF, kFontCount>{QFontMetricsF(font(kHospital)),  QFontMetricsF(font(kHeader)),
                                                 QFontMetricsF(font(kTitle)),     QFontMetricsF(font(kBody)),
                                                 QFontMetricsF(font(kBodyBold)),  QFontMetricsF(font(kTable)),
                                                 QFontMetricsF(font(kTableBold)), QFontMetricsF(font(kFooter))};
  }();
  return m[static_cast<size_t>(id)];
}

// A line's height in each font, asked of the font once.
double lineHeight(int id) {
  static const std::array<double, kFontCount> heights = [] {
    std::array<double, kFontCount> h{};
    for (int f = 0; f < kFontCount; ++f) h[static_cast<size_t>(f)] = metrics(f).height();
    return h;
  }();
  return heights[static_cast<size_t>(id)];
}

constexpr double kMargin = 36;
constexpr double kFooterSpace = 28;
constexpr double kCellPad = 2;
constexpr double kPlotHeight = 240;

// Whether texts of printable ASCII that differ only in their digits are as
// wide in the font: every digit is as wide as "0", and no digit is kerned
// against a digit or any other printable ASCII character. Found once for
// each font, as its metrics are.
bool digitsInterchangeable(int fontId) {
  static std::array<std::optional<bool>, kFontCount> known;
  std::optional<bool>& answer = known[static_cast<size_t>(fontId)];
  if (answer) return *answer;
  const QFontMetricsF& m = metrics(fontId);
  const auto width = [&m](QChar a, QChar b) {
    const QChar pair[] = {a, b};
    return m.horizontalAdvance(QString(pair, 2));
  };
  const double zero = m.horizontalAdvance(QLatin1Char('0'));
  answer = true;
  for (char d = '0'; d <= '9' && *answer; ++d) {
    const QChar digit = QLatin1Char(d);
    if (m.horizontalAdvance(digit) != zero) answer = false;
    for (char c = ' '; c <= '~' && *answer; ++c) {
      const QChar other = QLatin1Char(c);
      const double apart = zero + m.horizontalAdvance(other);
      if (width(digit, other) != apart || width(other, digit) != apart) answer = false;
    }
  }
  return *answer;
}

// The text whose width a text has: with interchangeable digits, every
// digit of a printable ASCII text reads as "0", so that the dates, times
// and numbers of a column are measured once for each shape.
QString widthKey(int fontId, const QString& text) {
  bool digits = false;
  for (const QChar c : text) {
    if (c.unicode() < ' ' || c.unicode() > '~') return text;
    digits = digits || (c >= u'1' && c <= u'9');
  }
  if (!digits || !digitsInterchangeable(fontId)) return text;
  QString key = text;
  for (QChar& c : key)
    if (c >= u'1' && c <= u'9') c = QLatin1Char('0');
  return key;
}

// What the layouts measure, each text once. A table repeats its texts (the
// same remarks, user and workstation on many rows), and every measure
// shapes the text anew: a column's width and each cell's height measured
// the same texts of thousands of rows two and three times. The fonts are
// the document's own and never change, so the measures are kept from one
// layout to the next: a report viewed again measures none of its texts
// again. The layouts run on the one thread of the windows.
class Measures {
 public:
  // A long report's many different texts may pass it; they are measured
  // again after.
  static constexpr qsizetype kKept = 16384;

  // A text's width on one line, and whether it breaks its line itself.
  struct Shape {
    double advance = 0;
    bool breaks = false;
  };

  static Measures& kept() {
    static auto* const measures = new Measures();  // never freed: the fonts outlive every layout
    return *measures;
  }

  Shape shape(int fontId, const QString& text) {
    QHash<QString, Shape>& known = shapes_[static_cast<size_t>(fontId)];
    if (known.size() > kKept) known.clear();
    auto found = known.constFind(text);
    if (found != known.cend()) return *found;
    const QString key = widthKey(fontId, text);
    auto measured = known.constFind(key);
    if (measured == known.cend())
      measured = known.insert(key, Shape{metrics(fontId).horizontalAdvance(key), breaksLine(key)});
    const Shape s{measured->advance, breaksLine(text)};
    known.insert(text, s);
    return s;
  }

  double advance(int fontId, const QString& text) { return shape(fontId, text).advance; }

  // A text that stays on one line (no line break of its own, no wider than
  // the width) is one line high; only a longer one is laid out to count
  // its lines.
  double height(int fontId, double width, int flags, const QString& text) {
    if (text.isEmpty()) return lineHeight(fontId);
    return height(fontId, width, flags, text, shape(fontId, text));
  }

  // The same, for a text whose shape in the font was measured before.
  double height(int fontId, double width, int flags, const QString& text, Shape shape) {
    if (text.isEmpty() || (!shape.breaks && shape.advance <= width)) return lineHeight(fontId);
    const auto key = std::make_tuple(fontId, width, flags, text);
    if (heights_.size() > size_t(kKept)) heights_.clear();
    auto found = heights_.find(key);
    if (found == heights_.end())
      found =
          heights_
              .emplace(key,
                       metrics(fontId).boundingRect(QRectF(0, 0, width, 1e6), flags | Qt::TextWordWrap, text).height())
              .first;
    return found->second;
  }

 private:
  static bool breaksLine(const QString& text) {
    for (const QChar c : text)
      if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
        return true;
    return false;
  }

  std::array<QHash<QString, Shape>, kFontCount> shapes_;
  std::map<std::tuple<int, double, int, QString>, double> heights_;
};

bool hasCells(const Block::Row& row) {
  return row.kind == Block::Row::Kind::Data || row.kind == Block::Row::Kind::Total;
}

int cellFont(const Block::Row& row) {
  return row.kind == Block::Row::Kind::Total ? kTableBold : kTable;
}

// The shape of each data and total cell of a table in its row's font,
// row by row, a row's `columns` cells after the row before's (none for the
// rows of no cells): measured once, for the columns' widths and then for
// the rows' heights.
QList<Measures::Shape> cellShapes(Measures& m, const Block& t, int columns) {
  QList<Measures::Shape> shapes(t.rows.size() * columns);
  Measures::Shape* at = shapes.data();
  for (const Block::Row& row : t.rows) {
    if (hasCells(row))
      for (int c = 0; c < columns; ++c) at[c] = m.shape(cellFont(row), row.cells.value(c));
    at += columns;
  }
  return shapes;
}

// The width a column's texts take on one line: its data and total cells
// whole, its caption by its longest word (a caption may wrap between words).
double oneLineWidth(Measures& m, const Block& t, const QList<Measures::Shape>& shapes, int c) {
  const int columns = static_cast<int>(t.widths.size());
  double w = 0;
  for (const QString& word : t.captions.value(c).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    w = std::max(w, m.advance(kTableBold, word));
  for (int r = 0; r < t.rows.size(); ++r)
    if (hasCells(t.rows[r])) w = std::max(w, shapes[r * columns + c].advance);
  return std::ceil(w) + 2 * kCellPad + 1;
}

// The columns share the width as the template's widths say, except that a
// column of short texts (dates and times, codes, amounts) is widened to
// keep each of them on one line; the room comes from the columns that wrap
// anyway (names, descriptions). When the short columns alone need more than
// the page, the template's shares stand.
QList<double> columnWidths(Measures& m, const Block& t, const QList<Measures::Shape>& shapes, double available) {
  const int n = static_cast<int>(t.widths.size());
  double totalShare = 0;
  for (double w : t.widths) totalShare += w;
  QList<double> widths(n, 0.0);
  if (n == 0 || totalShare <= 0) return widths;
  for (int c = 0; c < n; ++c) widths[c] = available * t.widths[c] / totalShare;

  // A text this wide or less is short: kept on one line.
  const double shortLimit = available / 4;
  QList<double> need(n);
  for (int c = 0; c < n; ++c) need[c] = oneLineWidth(m, t, shapes, c);
  QList<bool> fixed(n, false);
  for (bool changed = true; changed;) {
    changed = false;
    double fixedWidth = 0, freeShare = 0;
    for (int c = 0; c < n; ++c) {
      if (!fixed[c] && need[c] > widths[c] && need[c] <= shortLimit) {
        fixed[c] = true;
        changed = true;
      }
      if (fixed[c])
        fixedWidth += need[c];
      else
        freeShare += t.widths[c];
    }
    if (!changed) break;
    if (fixedWidth > available) {
      for (int c = 0; c < n; ++c) widths[c] = available * t.widths[c] / totalShare;
      return widths;
    }
    if (freeShare <= 0) {  // every column is short: the room left goes to all
      for (int c = 0; c < n; ++c) widths[c] = need[c] + (available - fixedWidth) * t.widths[c] / totalShare;
      return widths;
    }
    for (int c = 0; c < n; ++c) widths[c] = fixed[c] ? need[c] : (available - fixedWidth) * t.widths[c] / freeShare;
  }
  return widths;
}

// Lays the blocks out page by page. Every page is counted and every group
// found, but only the pages from `from` on, before `to`, are written: their
// items, rules, plots and lines appended to `pages`, which holds the pages
// before `from` already.
class Layout {
 public:
  Layout(QSizeF page, int from, int to, std::deque<Document::Page>& pages, QList<Document::Group>& groups)
      : size_(page), from_(from), to_(to), pages_(pages), groups_(groups) {
    newPage();
  }

  int pageCount() const { return count_; }

  double width() const { return size_.width() - 2 * kMargin; }

  void lines(const QStringList& lines, int firstFont, int otherFont, int align, double after) {
    for (int i = 0; i < lines.size(); ++i) {
      const int f = i == 0 ? firstFont : otherFont;
      const double h = m_.height(f, width(), align, lines[i]);
      fit(h);
      add(QRectF(kMargin, y_, width(), h), lines[i], f, align);
      line(lines[i]);
      y_ += h;
    }
    y_ += after;
  }

  void record(const QList<QPair<QString, QString>>& pairs) {
    const double labelW = width() * 0.3;
    for (const auto& [label, value] : pairs) {
      if (label.isEmpty()) {
        const double h = m_.height(kBody, width(), Qt::AlignLeft, value);
        fit(h);
        add(QRectF(kMargin, y_, width(), h), value, kBody, Qt::AlignLeft);
        line(value);
        y_ += h + 1;
        continue;
      }
      const double h = std::max(m_.height(kBodyBold, labelW - 6, Qt::AlignLeft, label),
                                m_.height(kBody, width() - labelW, Qt::AlignLeft, value));
      fit(h);
      add(QRectF(kMargin, y_, labelW - 6, h), label, kBodyBold, Qt::AlignLeft);
      add(QRectF(kMargin + labelW, y_, width() - labelW, h), value, kBody, Qt::AlignLeft);
      if (written()) line(label + QLatin1Char('\t') + value);
      y_ += h + 1;
    }
    y_ += 6;
  }

  void table(const Block& t) {
    xs_.clear();
    shapes_ = cellShapes(m_, t, static_cast<int>(t.widths.size()));
    ws_ = columnWidths(m_, t, shapes_, width());
    double x = kMargin;
    for (double w : ws_) {
      xs_.append(x);
      x += w;
    }
    table_ = &t;
    columnHeads();
    for (int r = 0; r < t.rows.size(); ++r) {
      const Block::Row& row = t.rows[r];
      switch (row.kind) {
        case Block::Row::Kind::Group: {
          const QString label = row.cells.value(0);
          const double h = m_.height(kTableBold, width(), Qt::AlignLeft, label) + 2 * kCellPad + 3;
          // A group label never stands alone at the foot of a page.
          fit(h + lineHeight(kTable) + 2 * kCellPad);
          y_ += 3;
          add(QRectF(kMargin, y_ + kCellPad, width(), h - 2 * kCellPad - 3), label, kTableBold, Qt::AlignLeft);
          line(label);
          groups_.append(Document::Group{label, count_ - 1});
          y_ += h - 3;
          break;
        }
        case Block::Row::Kind::Count: {
          const QString text = row.cells.value(0);
          const double h = m_.height(kTableBold, width(), Qt::AlignLeft, text) + 2 * kCellPad;
          fit(h);
          add(QRectF(kMargin, y_ + kCellPad, width(), h - 2 * kCellPad), text, kTableBold, Qt::AlignLeft);
          line(text);
          y_ += h + 2;
          break;
        }
        case Block::Row::Kind::Data:
        case Block::Row::Kind::Total:
          cells(row.cells, cellFont(row), row.kind == Block::Row::Kind::Total,
                shapes_.constData() + r * t.widths.size());
          break;
      }
    }
    table_ = nullptr;
    y_ += 8;
  }

  // The caption, the plot's box (painted from the block when the page is),
  // the band and the notes under it. The page's text lists the points, so
  // that what the graph shows can be read too.
  void graph(const Block& g, int blockIndex) {
    if (!g.lines.isEmpty()) lines({g.lines.first()}, kBodyBold, kBodyBold, Qt::AlignLeft, 4);
    if (!g.points.isEmpty()) {
      fit(kPlotHeight);
      if (written()) {
        page().plots.append(Document::Plot{QRectF(kMargin, y_, width(), kPlotHeight), blockIndex});
        line(g.captions.join(QLatin1Char('\t')));
        for (const GraphPoint& p : g.points) line(p.xText + QLatin1Char('\t') + p.yText);
      }
      y_ += kPlotHeight + 4;
      if (g.band)
        lines({QStringLiteral("Shaded: ") + g.band->caption + QStringLiteral(" ") + g.band->text}, kTable, kTable,
              Qt::AlignLeft, 0);
    }
    if (!g.notes.isEmpty()) lines(g.notes, kBody, kBody, Qt::AlignLeft, 0);
    y_ += 10;
  }

  void finish(const QString& footer) {
    const int n = count_;
    for (int i = from_; i < n && i < to_; ++i) {
      const double y = size_.height() - kFooterSpace + 8;
      const QString pageNo = QStringLiteral("Page %1 of %2").arg(i + 1).arg(n);
      Document::Page& p = pages_[i];
      p.rules.append(QLineF(kMargin, y - 3, size_.width() - kMargin, y - 3));
      p.items.append({QRectF(kMargin, y, width() * 0.7, 12), footer, kFooter, Qt::AlignLeft});
      p.items.append({QRectF(kMargin + width() * 0.7, y, width() * 0.3, 12), pageNo, kFooter, Qt::AlignRight});
      p.lines.append(pageNo);
    }
  }

 private:
  // Whether the page being laid out is one to write.
  bool written() const { return count_ > from_ && count_ <= to_; }
  Document::Page& page() { return pages_.back(); }
  double bottom() const { return size_.height() - kFooterSpace; }

  void newPage() {
    ++count_;
    if (written()) pages_.emplace_back();
    y_ = kMargin;
  }

  void line(const QString& text) {
    if (written()) page().lines.append(text);
  }
  void rule(const QLineF& r) {
    if (written()) page().rules.append(r);
  }

  // Starts a new page when h does not fit below the current position; a
  // table goes on with its column heads.
  void fit(double h) {
    if (y_ + h <= bottom() || y_ <= kMargin) return;
    newPage();
    if (table_) columnHeads();
  }

  void add(const QRectF& r, const QString& text, int f, int flags) {
    if (written()) page().items.append({r, text, f, flags});
  }

  void columnHeads() {
    const Block& t = *table_;
    double h = 0;
    for (int c = 0; c < t.captions.size(); ++c)
      h = std::max(h, m_.height(kTableBold, ws_[c] - 2 * kCellPad, int(t.aligns[c]), t.captions[c]));
    h += 2 * kCellPad;
    if (y_ + h + lineHeight(kTable) > bottom() && y_ > kMargin) newPage();
    for (int c = 0; c < t.captions.size(); ++c)
      add(QRectF(xs_[c] + kCellPad, y_ + kCellPad, ws_[c] - 2 * kCellPad, h - 2 * kCellPad), t.captions[c], kTableBold,
          int(t.aligns[c]) | Qt::TextWordWrap);
    if (written()) line(t.captions.join(QLatin1Char('\t')));
    y_ += h;
    rule(QLineF(kMargin, y_, kMargin + width(), y_));
    y_ += 1;
  }

  // A row of cells; `shapes` are their texts' shapes in the font.
  void cells(const QStringList& texts, int f, bool ruleAbove, const Measures::Shape* shapes) {
    const Block& t = *table_;
    double h = 0;
    for (int c = 0; c < texts.size() && c < ws_.size(); ++c)
      h = std::max(h, m_.height(f, ws_[c] - 2 * kCellPad, int(t.aligns[c]), texts[c], shapes[c]));
    h += 2 * kCellPad;
    fit(h + (ruleAbove ? 2 : 0));
    if (ruleAbove) {
      rule(QLineF(kMargin, y_ + 1, kMargin + width(), y_ + 1));
      y_ += 2;
    }
    if (written()) {
      for (int c = 0; c < texts.size() && c < ws_.size(); ++c)
        if (!texts[c].isEmpty())
          add(QRectF(xs_[c] + kCellPad, y_ + kCellPad, ws_[c] - 2 * kCellPad, h - 2 * kCellPad), texts[c], f,
              int(t.aligns[c]) | Qt::TextWordWrap);
      line(texts.join(QLatin1Char('\t')));
    }
    y_ += h;
  }

  QSizeF size_;
  const int from_;
  const int to_;
  std::deque<Document::Page>& pages_;
  QList<Document::Group>& groups_;
  int count_ = 0;  // the pages begun
  double y_ = kMargin;
  const Block* table_ = nullptr;
  Measures& m_ = Measures::kept();
  QList<double> xs_;
  QList<double> ws_;
  QList<Measures::Shape> shapes_;  // the table's cells', as cellShapes gives them
};

}  // namespace

// The first page is written at once, the others when one of them is first
// asked for: a report is mostly viewed from its first page, and a long one
// was written whole to show one page. The pages are counted and the groups
// found at once all the same.
Document::Document(QList<Block> blocks, bool landscape, const QString& footer)
    : blocks_(std::move(blocks)), landscape_(landscape), footer_(footer) {
  pageCount_ = layout(0, 1, groups_);
}

QSizeF Document::pageSize() const {
  return landscape_ ? QSizeF(792, 612) : QSizeF(612, 792);
}

const Document::Page& Document::page(int i) const {
  if (i >= static_cast<int>(pages_.size())) writeEveryPage();
  return pages_.at(static_cast<size_t>(i));
}

// The pages not yet written, laid out again from the top; the ones
// written stay where they are, so a page already handed out stays valid.
void Document::writeEveryPage() const {
  const int written = static_cast<int>(pages_.size());
  if (written >= pageCount_) return;
  QList<Group> again;
  layout(written, pageCount_, again);
}

int Document::layout(int from, int to, QList<Group>& groups) const {
  Layout l(pageSize(), from, to, pages_, groups);
  for (int i = 0; i < blocks_.size(); ++i) {
    const Block& b = blocks_[i];
    switch (b.kind) {
      case Block::Kind::Header:
        l.lines(b.lines, kHospital, kHeader, Qt::AlignHCenter, 8);
        break;
      case Block::Kind::Title:
        l.lines(b.lines, kTitle, kHeader, Qt::AlignHCenter, 10);
        break;
      case Block::Kind::Text:
        l.lines(b.lines, kBody, kBody, Qt::AlignLeft, 6);
        break;
      case Block::Kind::Record:
        l.record(b.pairs);
        break;
      case Block::Kind::Table:
        l.table(b);
        break;
      case Block::Kind::Graph:
        l.graph(b, i);
        break;
    }
  }
  l.finish(footer_);
  return l.pageCount();
}

int Document::lineCount(const Item& item) {
  if (item.text.isEmpty()) return 1;
  const QRectF r =
      metrics(item.font).boundingRect(QRectF(0, 0, item.rect.width(), 1e6), item.flags | Qt::TextWordWrap, item.text);
  return std::max(1, qRound(r.height() / metrics(item.font).lineSpacing()));
}

QString Document::text() const {
  writeEveryPage();
  QStringList all;
  for (const Page& p : pages_) all.append(p.lines.join(QLatin1Char('\n')));
  return all.join(QStringLiteral("\n\f\n"));
}

void Document::paintPage(QPainter& painter, int index) const {
  const Page& p = page(index);
  painter.save();
  painter.setPen(Qt::black);
  for (const QLineF& r : p.rules) painter.drawLine(r);
  for (const Item& item : p.items) {
    painter.setFont(font(item.font));
    painter.drawText(item.rect, item.flags | Qt::TextWordWrap, item.text);
  }
  for (const Plot& plot : p.plots) paintGraph(painter, plot.rect, blocks_.at(plot.block));
  painter.restore();
}

namespace {

// A step of 1, 2 or 5 times a power of ten that cuts the span into about
// `parts` pieces.
double niceStep(double span, int parts) {
  const double raw = span / parts;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * power >= raw) return m * power;
  return 10 * power;
}

QString tickText(double value, double step) {
  const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  return QString::number(value, 'f', decimals);
}

}  // namespace

// The points joined in time order over whole days (a column a day, its
// date under it), the y axis in round steps, the band shaded behind them;
// a point outside the band is marked red.
void Document::paintGraph(QPainter& painter, const QRectF& rect, const Block& graph) const {
  if (graph.points.isEmpty()) return;
  const QRectF area = rect.adjusted(44, 6, -10, -30);

  double low = graph.points.first().y, high = low;
  for (const GraphPoint& p : graph.points) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  if (graph.band) {
    low = std::min(low, graph.band->low);
    high = std::max(high, graph.band->high);
  }
  if (high - low < 1e-9) {
    const double pad = std::max(1.0, std::abs(high) * 0.1);
    low -= pad;
    high += pad;
  }
  const double step = niceStep(high - low, 5);
  low = std::floor(low / step) * step;
  high = std::ceil(high / step) * step;
  auto yAt = [&](double v) { return area.bottom() - (v - low) / (high - low) * area.height(); };

  const QDate firstDay = graph.points.first().x.date();
  const qint64 days = std::max<qint64>(1, firstDay.daysTo(graph.points.last().x.date()) + 1);
  const QDateTime start(firstDay, QTime(0, 0));
  const double msecs = double(days) * 86400000.0;
  auto xAt = [&](const QDateTime& t) { return area.left() + start.msecsTo(t) / msecs * area.width(); };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  if (graph.band) {
    const QRectF shade(area.left(), yAt(graph.band->high), area.width(), yAt(graph.band->low) - yAt(graph.band->high));
    painter.fillRect(shade, QColor(214, 238, 214));
  }
  painter.setFont(font(kFooter));
  painter.setPen(QPen(QColor(210, 210, 210), 0.5));
  for (double v = low; v <= high + step / 2; v += step) {
    painter.drawLine(QLineF(area.left(), yAt(v), area.right(), yAt(v)));
    painter.save();
    painter.setPen(Qt::black);
    painter.drawText(QRectF(rect.left(), yAt(v) - 6, 40, 12), Qt::AlignRight | Qt::AlignVCenter, tickText(v, step));
    painter.restore();
  }
  const qint64 every = (days + 11) / 12;  // at most a dozen dates under the axis
  const double dayWidth = area.width() / double(days);
  for (qint64 d = 0; d < days; ++d) {
    const double x = area.left() + d * dayWidth;
    painter.drawLine(QLineF(x, area.top(), x, area.bottom()));
    if (d % every != 0) continue;
    painter.save();
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x, area.bottom() + 3, dayWidth * every, 12), Qt::AlignHCenter | Qt::AlignTop,
                     firstDay.addDays(d).toString(QStringLiteral("MM/dd/yy")));
    painter.restore();
  }
  painter.setPen(QPen(Qt::black, 0.8));
  painter.drawLine(QLineF(area.bottomLeft(), area.bottomRight()));
  painter.drawLine(QLineF(area.bottomLeft(), area.topLeft()));

  QPolygonF line;
  for (const GraphPoint& p : graph.points) line.append(QPointF(xAt(p.x), yAt(p.y)));
  painter.setPen(QPen(QColor(20, 60, 160), 1.5));
  painter.drawPolyline(line);
  const bool labelled = graph.points.size() <= 31;
  for (int i = 0; i < graph.points.size(); ++i) {
    const GraphPoint& p = graph.points[i];
    const bool outside = graph.band && (p.y < graph.band->low || p.y > graph.band->high);
    const QColor colour = outside ? QColor(200, 30, 30) : QColor(20, 60, 160);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(line[i], 2.6, 2.6);
    if (!labelled) continue;
    painter.setPen(colour);
    painter.drawText(QRectF(line[i].x() - 30, line[i].y() - 14, 60, 10), Qt::AlignHCenter | Qt::AlignBottom, p.yText);
  }
  painter.restore();
}

void Document::paintAll(QPagedPaintDevice& device) const {
  QPainter painter;
  if (!painter.begin(&device)) throw Error(QStringLiteral("The report could not be printed."));
  const double sx = device.logicalDpiX() / 72.0;
  const double sy = device.logicalDpiY() / 72.0;
  for (int i = 0; i < pageCount(); ++i) {
    if (i > 0 && !device.newPage()) throw Error(QStringLiteral("The report could not be printed."));
    painter.save();
    painter.scale(sx, sy);
    paintPage(painter, i);
    painter.restore();
  }
  painter.end();
}

void Document::writePdf(const QString& path, const QString& title) const {
  QPdfWriter writer(path);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Nursery"));
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter),
                                   landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  paintAll(writer);
}

}  // namespace reports
