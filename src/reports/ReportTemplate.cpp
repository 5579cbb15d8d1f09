#include "reports/ReportTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace reports {
namespace {

[[noreturn]] void malformed(const QString& path, int lineNo, const QString& what) {
  throw Error(QStringLiteral("The report file %1 is not valid (line %2): %3")
                  .arg(QFileInfo(path).fileName())
                  .arg(lineNo)
                  .arg(what));
}

// "name: value" -> {name, value}; both trimmed.
bool keyValue(const QString& line, QString& key, QString& value) {
  const qsizetype colon = line.indexOf(QLatin1Char(':'));
  if (colon <= 0) return false;
  key = line.left(colon).trimmed().toLower();
  value = line.mid(colon + 1).trimmed();
  return true;
}

FieldKind kindOf(const QString& text, bool& ok) {
  ok = true;
  const QString k = text.trimmed().toLower();
  if (k == QLatin1String("text")) return FieldKind::Text;
  if (k == QLatin1String("date")) return FieldKind::Date;
  if (k == QLatin1String("number")) return FieldKind::Number;
  if (k == QLatin1String("boolean") || k == QLatin1String("yesno")) return FieldKind::Boolean;
  ok = false;
  return FieldKind::Text;
}

// "Caption | {expr} | width | align | flags"
bool parseColumn(const QString& spec, Column& c) {
  const QStringList parts = spec.split(QLatin1Char('|'));
  if (parts.size() < 2) return false;
  c.caption = parts[0].trimmed();
  c.expr = parts[1].trimmed();
  if (parts.size() > 2 && !parts[2].trimmed().isEmpty()) {
    bool ok = false;
    c.width = parts[2].trimmed().toDouble(&ok);
    if (!ok || c.width <= 0) return false;
  }
  if (parts.size() > 3) {
    const QString a = parts[3].trimmed().toLower();
    if (a == QLatin1String("right"))
      c.align = Qt::AlignRight;
    else if (a == QLatin1String("center"))
      c.align = Qt::AlignHCenter;
    else if (!a.isEmpty() && a != QLatin1String("left"))
      return false;
  }
  for (qsizetype i = 4; i < parts.size(); ++i) {
    const QString flag = parts[i].trimmed();
    if (flag.compare(QLatin1String("sum"), Qt::CaseInsensitive) == 0) {
      c.sum = true;
    } else if (flag.startsWith(QLatin1String("if ?"), Qt::CaseInsensitive)) {
      c.onlyIf = flag.mid(4).trimmed();
    } else if (!flag.isEmpty()) {
      return false;
    }
  }
  return true;
}

void dropTrailingBlanks(QStringList& lines) {
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
}

const QRegularExpression& blockRe() {
  static const QRegularExpression re(QStringLiteral("^\\[\\s*([A-Za-z]+)(?:\\s+([^\\]]+?))?\\s*\\]$"));
  return re;
}

// Reads a template a line at a time. A "[kind name]" line starts a block;
// each kind of block has its own start and its own reading of the lines
// that follow, up to the next block.
class Parser {
 public:
  explicit Parser(const QString& path) { t_.path = path; }
  Parser(const Parser&) = delete;  // body_ points into t_
  Parser& operator=(const Parser&) = delete;

  void read(int lineNo, QString line);
  Template finish();

 private:
  enum class Block { None, Report, Parameters, Query, Lines, Table, Graph, Subreport };

  [[noreturn]] void fail(const QString& what) const { malformed(t_.path, lineNo_, what); }

  void startBlock(const QString& kind, const QString& arg);
  void startReport();
  void startSubreport(const QString& name);
  void startQuery(const QString& name);
  void startSection(const QString& kind, const QString& arg);
  void finishBlock();

  void readSetting(const QString& trimmed);
  void readParameter(const QString& trimmed);
  void readLine(const QString& trimmed);
  void readTableSetting(const QString& trimmed);
  void readGraphSetting(const QString& trimmed);

  void check(const Body& b) const;

  Template t_;
  Body* body_ = &t_.main;
  Block block_ = Block::None;
  Query* query_ = nullptr;
  Section* section_ = nullptr;
  int lineNo_ = 0;
};

void Parser::read(int lineNo, QString line) {
  lineNo_ = lineNo;
  if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  const QString trimmed = line.trimmed();
  if (block_ != Block::Query && trimmed.startsWith(QLatin1Char('#'))) return;

  if (const QRegularExpressionMatch m = blockRe().match(trimmed); m.hasMatch()) {
    finishBlock();
    startBlock(m.captured(1).toLower(), m.captured(2).trimmed());
    return;
  }

  switch (block_) {
    case Block::None:
      if (!trimmed.isEmpty()) fail(QStringLiteral("text outside a block"));
      break;
    case Block::Report:
    case Block::Subreport:
      readSetting(trimmed);
      break;
    case Block::Parameters:
      readParameter(trimmed);
      break;
    case Block::Query:
      query_->sql += line + QLatin1Char('\n');
      break;
    case Block::Lines:
      readLine(trimmed);
      break;
    case Block::Table:
      readTableSetting(trimmed);
      break;
    case Block::Graph:
      readGraphSetting(trimmed);
      break;
  }
}

void Parser::startBlock(const QString& kind, const QString& arg) {
  if (kind == QLatin1String("report")) {
    startReport();
  } else if (kind == QLatin1String("subreport")) {
    startSubreport(arg);
  } else if (kind == QLatin1String("parameters")) {
    block_ = Block::Parameters;
  } else if (kind == QLatin1String("query")) {
    startQuery(arg);
  } else if (kind == QLatin1String("header") || kind == QLatin1String("text") || kind == QLatin1String("record") ||
             kind == QLatin1String("table") || kind == QLatin1String("graph")) {
    startSection(kind, arg);
  } else {
    fail(QStringLiteral("unknown block [%1]").arg(kind));
  }
}

void Parser::startReport() {
  if (body_ != &t_.main) fail(QStringLiteral("[report] inside a subreport"));
  block_ = Block::Report;
}

void Parser::startSubreport(const QString& name) {
  if (name.isEmpty()) fail(QStringLiteral("a subreport needs a name"));
  t_.subreports.append(Body{});
  body_ = &t_.subreports.last();
  body_->name = name;
  block_ = Block::Subreport;
}

void Parser::startQuery(const QString& name) {
  if (name.isEmpty()) fail(QStringLiteral("a query needs a name"));
  body_->queries.append(Query{name, {}});
  query_ = &body_->queries.last();
  block_ = Block::Query;
}

// [header], [text], [record Query], [table Query] and [graph Query].
void Parser::startSection(const QString& kind, const QString& arg) {
  Section s;
  s.kind = kind == QLatin1String("header")   ? Section::Kind::Header
           : kind == QLatin1String("text")   ? Section::Kind::Text
           : kind == QLatin1String("record") ? Section::Kind::Record
           : kind == QLatin1String("table")  ? Section::Kind::Table
                                             : Section::Kind::Graph;
  if (s.kind == Section::Kind::Record) {
    s.query = arg;  // a form without a query prints parameter fields only
  } else if (s.kind == Section::Kind::Table || s.kind == Section::Kind::Graph) {
    if (arg.isEmpty()) fail(QStringLiteral("[%1] needs the name of its query").arg(kind));
    s.query = arg;
  }
  body_->sections.append(s);
  section_ = &body_->sections.last();
  block_ = s.kind == Section::Kind::Table ? Block::Table : s.kind == Section::Kind::Graph ? Block::Graph : Block::Lines;
}

void Parser::finishBlock() {
  if (query_) query_->sql = query_->sql.trimmed();
  if (section_) dropTrailingBlanks(section_->lines);
  query_ = nullptr;
  section_ = nullptr;
}

// [report] and [subreport]: "title:", and for the report only "records:"
// and "orientation:".
void Parser::readSetting(const QString& trimmed) {
  if (trimmed.isEmpty()) return;
  QString key, value;
  if (!keyValue(trimmed, key, value)) fail(QStringLiteral("expected name: value"));
  if (key == QLatin1String("title"))
    body_->title = value;
  else if (key == QLatin1String("records") && block_ == Block::Report)
    body_->records = value;
  else if (key == QLatin1String("orientation") && block_ == Block::Report)
    t_.landscape = value.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0;
  else
    fail(QStringLiteral("unknown setting ") + key);
}

void Parser::readParameter(const QString& trimmed) {
  if (trimmed.isEmpty()) return;
  QString key, value;
  if (!keyValue(trimmed, key, value)) fail(QStringLiteral("expected Name: kind"));
  bool ok = false;
  const FieldKind kind = kindOf(value, ok);
  if (!ok) fail(QStringLiteral("unknown parameter kind ") + value);
  body_->parameters.append(ParameterField{trimmed.left(trimmed.indexOf(QLatin1Char(':'))).trimmed(), kind});
}

// [header], [text] and [record]: the lines as written, without the blank
// ones before the first.
void Parser::readLine(const QString& trimmed) {
  if (section_->lines.isEmpty() && trimmed.isEmpty()) return;
  section_->lines.append(trimmed);
}

void Parser::readTableSetting(const QString& trimmed) {
  if (trimmed.isEmpty()) return;
  QString key, value;
  if (!keyValue(trimmed, key, value)) fail(QStringLiteral("expected name: value"));
  if (key == QLatin1String("group")) {
    section_->group = value;
  } else if (key == QLatin1String("count")) {
    section_->count = value;
  } else if (key == QLatin1String("column")) {
    Column c;
    if (!parseColumn(value, c)) fail(QStringLiteral("bad column ") + value);
    section_->columns.append(c);
  } else {
    fail(QStringLiteral("unknown table setting ") + key);
  }
}

// "caption:", and the axes "x:" and "y:" and the "band:" as
// "Caption | {expr}" or "{expr}" alone.
void Parser::readGraphSetting(const QString& trimmed) {
  if (trimmed.isEmpty()) return;
  QString key, value;
  if (!keyValue(trimmed, key, value)) fail(QStringLiteral("expected name: value"));
  auto axis = [&](Axis& a) {
    const qsizetype bar = value.indexOf(QLatin1Char('|'));
    a.caption = bar < 0 ? QString() : value.left(bar).trimmed();
    a.expr = bar < 0 ? value : value.mid(bar + 1).trimmed();
    if (a.expr.isEmpty()) fail(QStringLiteral("the axis %1 prints nothing").arg(key));
  };
  if (key == QLatin1String("caption"))
    section_->caption = value;
  else if (key == QLatin1String("band"))
    axis(section_->band);
  else if (key == QLatin1String("x"))
    axis(section_->x);
  else if (key == QLatin1String("y"))
    axis(section_->y);
  else
    fail(QStringLiteral("unknown graph setting ") + key);
}

// Every query a body names exists, every table has columns and every graph
// both axes.
void Parser::check(const Body& b) const {
  auto named = [&](const QString& name) {
    return std::any_of(b.queries.begin(), b.queries.end(),
                       [&](const Query& q) { return q.name.compare(name, Qt::CaseInsensitive) == 0; });
  };
  if (!b.records.isEmpty() && !named(b.records))
    malformed(t_.path, 0, QStringLiteral("records: no query named ") + b.records);
  for (const Section& s : b.sections) {
    if (s.query.isEmpty()) continue;
    if (!named(s.query)) malformed(t_.path, 0, QStringLiteral("no query named ") + s.query);
    if (s.kind == Section::Kind::Table && s.columns.isEmpty())
      malformed(t_.path, 0, QStringLiteral("the table of ") + s.query + QStringLiteral(" has no columns"));
    if (s.kind == Section::Kind::Graph && (s.x.expr.isEmpty() || s.y.expr.isEmpty()))
      malformed(t_.path, 0, QStringLiteral("the graph of ") + s.query + QStringLiteral(" needs x: and y:"));
  }
}

Template Parser::finish() {
  finishBlock();
  check(t_.main);
  for (const Body& b : t_.subreports) check(b);
  return std::move(t_);
}

}  // namespace

namespace {

// A found file's bytes; throws Error when it is missing or unreadable.
QByteArray readTemplateFile(const QString& path, QString& found) {
  found = resolveFilePath(path);
  if (found.isEmpty()) throw Error(QStringLiteral("The report file could not be found: ") + path);
  QFile file(found);
  if (!file.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("The report file could not be read: ") + found);
  return file.readAll();
}

}  // namespace

Template Template::load(const QString& path) {
  QString found;
  const QByteArray bytes = readTemplateFile(path, found);
  return parse(QString::fromUtf8(bytes), found);
}

// A window opens the same few reports again and again; each open read the
// file and parsed it anew. The file is still read each time (it may have
// been changed), and parsed only when it reads otherwise than before.
// Templates are never changed once parsed; the windows open reports on
// their one thread.
std::shared_ptr<const Template> Template::loadShared(const QString& path) {
  struct Parsed {
    QByteArray bytes;
    std::shared_ptr<const Template> tpl;
  };
  static QHash<QString, Parsed> parsed;
  QString found;
  QByteArray bytes = readTemplateFile(path, found);
  const auto kept = parsed.constFind(found);
  if (kept != parsed.cend() && kept->bytes == bytes) return kept->tpl;
  auto tpl = std::make_shared<const Template>(parse(QString::fromUtf8(bytes), found));
  if (parsed.size() >= 256) parsed.clear();  // a bound on files that are no longer opened
  parsed.insert(found, Parsed{std::move(bytes), tpl});
  return tpl;
}

Template Template::parse(const QString& text, const QString& path) {
  Parser parser(path);
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int n = 0; n < lines.size(); ++n) parser.read(n + 1, lines[n]);
  return parser.finish();
}

namespace {

// Walks from the first component of `p` that exists, matching each further
// component without regard to case.
QString matchWithoutCase(const QString& p) {
  const bool absolute = p.startsWith(QLatin1Char('/'));
  const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
  for (int i = 0; i < parts.size(); ++i) {
    const QString exact = QDir(current).filePath(parts[i]);
    if (QFileInfo::exists(exact)) {
      current = exact;
      continue;
    }
    const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const auto match = std::find_if(entries.begin(), entries.end(),
                                    [&](const QString& e) { return e.compare(parts[i], Qt::CaseInsensitive) == 0; });
    if (match == entries.end()) return QString();
    current = QDir(current).filePath(*match);
  }
  return QFileInfo(current).isFile() ? QDir::cleanPath(current) : QString();
}

}  // namespace

QString resolveFilePath(const QString& path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  p = QDir::cleanPath(p);
  if (QFileInfo(p).isFile()) return p;

  // The windows name their reports in the old program's letter case
  // ("\Reports\Diet_List.Rpt" in a folder "reports"), so every open would
  // list the folders on its way again. A match found is kept for as long as
  // its file is there; one gone is looked for anew. The windows open their
  // reports on the one thread of the windows.
  static QHash<QString, QString> found;
  const auto kept = found.constFind(p);
  if (kept != found.cend()) {
    if (QFileInfo(*kept).isFile()) return *kept;
    found.erase(kept);
  }
  QString match = matchWithoutCase(p);
  if (!match.isEmpty()) {
    if (found.size() >= 1024) found.clear();  // a bound on paths that were never reports
    found.insert(p, match);
  }
  return match;
}

}  // namespace reports
