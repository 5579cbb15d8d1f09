#include "reports/ReportTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

}  // namespace

Template Template::load(const QString& path) {
  const QString found = resolveFilePath(path);
  if (found.isEmpty()) throw Error(QStringLiteral("The report file could not be found: ") + path);
  QFile file(found);
  if (!file.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("The report file could not be read: ") + found);
  return parse(QString::fromUtf8(file.readAll()), found);
}

Template Template::parse(const QString& text, const QString& path) {
  static const QRegularExpression blockRe(QStringLiteral("^\\[\\s*([A-Za-z]+)(?:\\s+([^\\]]+?))?\\s*\\]$"));
  Template t;
  t.path = path;
  Body* body = &t.main;
  enum class Block { None, Report, Parameters, Query, Lines, Table, Subreport } block = Block::None;
  Query* query = nullptr;
  Section* section = nullptr;

  auto finishBlock = [&] {
    if (query) query->sql = query->sql.trimmed();
    if (section) dropTrailingBlanks(section->lines);
    query = nullptr;
    section = nullptr;
  };

  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int n = 0; n < lines.size(); ++n) {
    QString line = lines[n];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString trimmed = line.trimmed();
    if (block != Block::Query && trimmed.startsWith(QLatin1Char('#'))) continue;

    if (const QRegularExpressionMatch m = blockRe.match(trimmed); m.hasMatch()) {
      finishBlock();
      const QString kind = m.captured(1).toLower();
      const QString arg = m.captured(2).trimmed();
      if (kind == QLatin1String("report")) {
        if (body != &t.main) malformed(path, n + 1, QStringLiteral("[report] inside a subreport"));
        block = Block::Report;
      } else if (kind == QLatin1String("subreport")) {
        if (arg.isEmpty()) malformed(path, n + 1, QStringLiteral("a subreport needs a name"));
        t.subreports.append(Body{});
        body = &t.subreports.last();
        body->name = arg;
        block = Block::Subreport;
      } else if (kind == QLatin1String("parameters")) {
        block = Block::Parameters;
      } else if (kind == QLatin1String("query")) {
        if (arg.isEmpty()) malformed(path, n + 1, QStringLiteral("a query needs a name"));
        body->queries.append(Query{arg, {}});
        query = &body->queries.last();
        block = Block::Query;
      } else if (kind == QLatin1String("header") || kind == QLatin1String("text") || kind == QLatin1String("record") ||
                 kind == QLatin1String("table")) {
        Section s;
        s.kind = kind == QLatin1String("header")   ? Section::Kind::Header
                 : kind == QLatin1String("text")   ? Section::Kind::Text
                 : kind == QLatin1String("record") ? Section::Kind::Record
                                                   : Section::Kind::Table;
        if (s.kind == Section::Kind::Record) {
          s.query = arg;  // a form without a query prints parameter fields only
        } else if (s.kind == Section::Kind::Table) {
          if (arg.isEmpty()) malformed(path, n + 1, QStringLiteral("[%1] needs the name of its query").arg(kind));
          s.query = arg;
        }
        body->sections.append(s);
        section = &body->sections.last();
        block = s.kind == Section::Kind::Table ? Block::Table : Block::Lines;
      } else {
        malformed(path, n + 1, QStringLiteral("unknown block [%1]").arg(kind));
      }
      continue;
    }

    QString key, value;
    switch (block) {
      case Block::None:
        if (!trimmed.isEmpty()) malformed(path, n + 1, QStringLiteral("text outside a block"));
        break;
      case Block::Report:
      case Block::Subreport:
        if (trimmed.isEmpty()) break;
        if (!keyValue(trimmed, key, value)) malformed(path, n + 1, QStringLiteral("expected name: value"));
        if (key == QLatin1String("title"))
          body->title = value;
        else if (key == QLatin1String("records") && block == Block::Report)
          body->records = value;
        else if (key == QLatin1String("orientation") && block == Block::Report)
          t.landscape = value.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0;
        else
          malformed(path, n + 1, QStringLiteral("unknown setting ") + key);
        break;
      case Block::Parameters: {
        if (trimmed.isEmpty()) break;
        if (!keyValue(trimmed, key, value)) malformed(path, n + 1, QStringLiteral("expected Name: kind"));
        bool ok = false;
        const FieldKind kind = kindOf(value, ok);
        if (!ok) malformed(path, n + 1, QStringLiteral("unknown parameter kind ") + value);
        body->parameters.append(ParameterField{trimmed.left(trimmed.indexOf(QLatin1Char(':'))).trimmed(), kind});
        break;
      }
      case Block::Query:
        query->sql += line + QLatin1Char('\n');
        break;
      case Block::Lines:
        if (section->lines.isEmpty() && trimmed.isEmpty()) break;
        section->lines.append(trimmed);
        break;
      case Block::Table: {
        if (trimmed.isEmpty()) break;
        if (!keyValue(trimmed, key, value)) malformed(path, n + 1, QStringLiteral("expected name: value"));
        if (key == QLatin1String("group")) {
          section->group = value;
        } else if (key == QLatin1String("count")) {
          section->count = value;
        } else if (key == QLatin1String("column")) {
          Column c;
          if (!parseColumn(value, c)) malformed(path, n + 1, QStringLiteral("bad column ") + value);
          section->columns.append(c);
        } else {
          malformed(path, n + 1, QStringLiteral("unknown table setting ") + key);
        }
        break;
      }
    }
  }
  finishBlock();

  auto checkBody = [&](const Body& b) {
    if (!b.records.isEmpty() && std::none_of(b.queries.begin(), b.queries.end(), [&](const Query& q) {
          return q.name.compare(b.records, Qt::CaseInsensitive) == 0;
        }))
      malformed(path, 0, QStringLiteral("records: no query named ") + b.records);
    for (const Section& s : b.sections) {
      if (s.query.isEmpty()) continue;
      const bool known = std::any_of(b.queries.begin(), b.queries.end(),
                                     [&](const Query& q) { return q.name.compare(s.query, Qt::CaseInsensitive) == 0; });
      if (!known) malformed(path, 0, QStringLiteral("no query named ") + s.query);
      if (s.kind == Section::Kind::Table && s.columns.isEmpty())
        malformed(path, 0, QStringLiteral("the table of ") + s.query + QStringLiteral(" has no columns"));
    }
  };
  checkBody(t.main);
  for (const Body& b : t.subreports) checkBody(b);
  return t;
}

QString resolveFilePath(const QString& path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  p = QDir::cleanPath(p);
  if (QFileInfo(p).isFile()) return p;

  // Walk from the first component that exists, matching each further
  // component without regard to case.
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

}  // namespace reports
