/*
 * Turns a report template into a printable document. Parameter values are checked and stored, each
 * body's queries run read-only with those values bound, and sections become header, text, record,
 * table and graph blocks. Template text holds {name:fmt} for a row's field, {?name:fmt} for a
 * parameter and {#name:fmt} for a report field. expand() fills these one match at a time, while
 * RowText parses a table column once for all its rows. document() fills the main body and then
 * each subreport into one block list and caches the result; a new parameter value or hospital text
 * drops the cache.
 */
#include "reports/Report.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/Format.h"
#include "db/Connection.h"
#include "ui/RtfText.h"

namespace reports {

// A row of a query result that field placeholders read from; a null rs means there is no row, so
// field placeholders print empty.
struct Report::RowRef {
  const db::Recordset* rs = nullptr;
  int index = -1;
};

namespace {

const QRegularExpression& placeholderRe() {
  // Group 1 is the sigil (none, ? or #), group 2 the name and group 3 the optional format. For
  // example, "{?From:date}" gives "?", "From" and "date". Braces not in this shape stay as literal
  // text.
  static const QRegularExpression re(QStringLiteral("\\{([?#]?)([A-Za-z_][A-Za-z0-9_]*)(?::([A-Za-z0-9]+))?\\}"));
  return re;
}

// The kind's word in the invalid-value message.
QString kindName(FieldKind k) {
  switch (k) {
    case FieldKind::Text:
      return QStringLiteral("text");
    case FieldKind::Date:
      return QStringLiteral("date");
    case FieldKind::Number:
      return QStringLiteral("number");
    case FieldKind::Boolean:
      return QStringLiteral("yes/no");
  }
  return {};
}

// Accepts a real bool, or the texts true/1/-1/y/yes and false/0/n/no in any case and with
// surrounding spaces. Anything else is no yes/no at all, so a parameter check can reject it.
std::optional<bool> toYesNo(const QVariant& v) {
  if (v.typeId() == QMetaType::Bool) return v.toBool();
  const QString t = v.toString().trimmed().toLower();
  if (t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("y") ||
      t == QLatin1String("yes"))
    return true;
  if (t == QLatin1String("false") || t == QLatin1String("0") || t == QLatin1String("n") || t == QLatin1String("no"))
    return false;
  return std::nullopt;
}

// Thousands separators are removed first, so "1,234.50" reads as 1234.5; an empty or non-numeric
// text gives nothing.
std::optional<double> toNumber(const QString& text) {
  QString t = text.trimmed();
  t.remove(QLatin1Char(','));
  bool ok = false;
  const double d = t.toDouble(&ok);
  if (!ok) return std::nullopt;
  return d;
}

// Formats compare case-insensitively. An unknown format, or a text the format cannot read, prints
// unchanged.
QString formatText(const QString& text, const QString& fmt) {
  if (fmt.isEmpty()) return text;
  const QString f = fmt.toLower();
  if (f == QLatin1String("upper")) return text.toUpper();
  // Rich text as a reader sees it (a department's interpretation is RTF).
  if (f == QLatin1String("rtf")) return ui::rtfToPlainText(text);
  if (f == QLatin1String("datetime")) {
    // The ward's stored dates take the grids' way, which reads the stored
    // shape without parsing it; it answers the same text for any date it
    // reads, and nothing for what it does not (the "no date" of the server
    // included), which then takes the general way below.
    const QString shown = FormatStoredDateTime(db::Value(text));
    if (!shown.isEmpty()) return shown;
  }
  if (f == QLatin1String("date") || f == QLatin1String("datetime") || f == QLatin1String("time") ||
      f == QLatin1String("month")) {
    // A text not in the server's shape is tried as a report date, at midnight.
    QDateTime dt = db::parseDateTime(text);
    if (!dt.isValid()) {
      const QDate d = parseReportDate(text);
      if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
    }
    if (!dt.isValid()) return text;
    if (f == QLatin1String("date")) return FormatDate(dt);
    if (f == QLatin1String("datetime")) return FormatDateTime(dt);
    // The month name is always English, whatever the system locale.
    if (f == QLatin1String("month")) return QLocale(QLocale::English).toString(dt.date(), QStringLiteral("MMMM yyyy"));
    return FormatTime12(dt);
  }
  if (f == QLatin1String("money") || f == QLatin1String("int") || f == QLatin1String("number") ||
      f == QLatin1String("decimal")) {
    // An empty cell stays empty rather than going through the number check.
    if (text.trimmed().isEmpty()) return text;
    const std::optional<double> d = toNumber(text);
    if (!d) return text;
    if (f == QLatin1String("money")) return FormatMoney(*d);
    // qRound64 rounds halves away from zero: 2.5 prints 3 and -2.5 prints -3.
    if (f == QLatin1String("int")) return QString::number(qRound64(*d));
    if (f == QLatin1String("decimal")) return QString::number(*d, 'f', 2);
    // Up to twelve significant digits with no trailing zeros, so 1234.50 prints as 1234.5.
    return QString::number(*d, 'g', 12);
  }
  return text;
}

QString fieldText(const db::Value& v) {
  // A real value always reaches the format with two decimals, so 3.1 becomes "3.10"; other types
  // pass as their text.
  if (v.type() == db::Value::Type::Real) return QString::number(v.toDouble(), 'f', 2);
  return v.toString();
}

// A column's total prints in the format of the column's own numbers.
QString totalText(const QString& expr, double sum) {
  // The column's text is searched for ":money}", ":decimal}" and ":int}" in that order, and the
  // sum goes through the same formatText, passed with six decimals. A column with none of these
  // prints the sum with up to twelve significant digits.
  for (const char* fmt : {"money", "decimal", "int"})
    if (expr.contains(QLatin1Char(':') + QLatin1String(fmt) + QLatin1Char('}'), Qt::CaseInsensitive))
      return formatText(QString::number(sum, 'f', 6), QLatin1String(fmt));
  return QString::number(sum, 'g', 12);
}

bool isSelect(const QString& sql) {
  QString s = sql.trimmed();
  // Leading "--" comment lines are skipped, so a commented query is still recognized. A comment
  // with no newline after it leaves nothing, which is not a select.
  while (s.startsWith(QLatin1String("--"))) {
    const qsizetype nl = s.indexOf(QLatin1Char('\n'));
    s = nl < 0 ? QString() : s.mid(nl + 1).trimmed();
  }
  // Only the first word is checked; read() also runs the statement read-only.
  return s.startsWith(QLatin1String("select"), Qt::CaseInsensitive) ||
         s.startsWith(QLatin1String("with"), Qt::CaseInsensitive);
}

}  // namespace

// Tries the slash and dash date shapes first, then the server's date-time shape, then AM/PM
// date-times, and last a bare "yyyy-MM" read as the first of that month. An empty or unreadable
// text gives an invalid date.
QDate parseReportDate(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  for (const char* f : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd", "yyyy/MM/dd"}) {
    const QDate d = QDate::fromString(t, QLatin1String(f));
    if (d.isValid()) return d;
  }
  const QDateTime dt = db::parseDateTime(t);
  if (dt.isValid()) return dt.date();
  for (const char* f : {"MM/dd/yyyy hh:mm:ss AP", "MM/dd/yyyy h:mm:ss AP", "M/d/yyyy h:mm:ss AP"}) {
    const QDateTime d = QLocale(QLocale::English).toDateTime(t, QLatin1String(f));
    if (d.isValid()) return d.date();
  }
  const QDate month = QDate::fromString(t + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
  return month;
}

// Unlike toNumber, this takes no thousands separators and refuses infinity or NaN, so every drawn
// point has a finite y.
std::optional<double> graphNumber(const QString& text) {
  bool ok = false;
  const double d = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(d)) return std::nullopt;
  return d;
}

// "3.5 - 5.0" gives the band 3.5 to 5.0, labelled with the trimmed text. A reversed range, a
// single number or anything else gives nothing; the caption is left for the graph section to set.
std::optional<GraphBand> graphBand(const QString& text) {
  static const QRegularExpression re(
      QStringLiteral("^\\s*([-+]?\\d+(?:\\.\\d+)?)\\s*-\\s*([-+]?\\d+(?:\\.\\d+)?)\\s*$"));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const double low = m.captured(1).toDouble();
  const double high = m.captured(2).toDouble();
  if (low > high) return std::nullopt;
  return GraphBand{low, high, text.trimmed(), QString()};
}

// Tries the server's shape, then AM/PM date-times with or without seconds, then any report date at
// midnight. Empty or unreadable text gives an invalid time, which leaves its row undrawn.
QDateTime graphTime(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  QDateTime dt = db::parseDateTime(t);
  if (dt.isValid()) return dt;
  for (const char* f : {"MM/dd/yyyy hh:mm:ss AP", "MM/dd/yyyy hh:mm AP", "MM/dd/yyyy h:mm:ss AP"}) {
    dt = QLocale(QLocale::English).toDateTime(t, QLatin1String(f));
    if (dt.isValid()) return dt;
  }
  const QDate d = parseReportDate(t);
  return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

Report::Report(std::shared_ptr<const Template> tpl, const Body& body, Report* parent)
    : template_(std::move(tpl)), body_(body), parent_(parent), path_(template_->path) {
  // Sized to the body's parameters and queries, so the index lookups through at() stay in range.
  values_.resize(body_.parameters.size());
  logOns_.resize(body_.queries.size());
  // Only the top report builds the template's subreports. Each subreport shares the template and
  // points back here, so it has none of its own and special() reads the hospital texts through its
  // parent.
  if (!parent_)
    for (const Body& sub : template_->subreports)
      subreports_.push_back(std::unique_ptr<Report>(new Report(template_, sub, this)));
}

Report::~Report() = default;

std::shared_ptr<Report> Report::open(const QString& filePath) {
  auto tpl = Template::loadShared(filePath);
  // A top report, with no parent, built on the template's main body.
  return std::shared_ptr<Report>(new Report(tpl, tpl->main, nullptr));
}

std::shared_ptr<Report> Report::empty() {
  // A report on a default-constructed template and its main body.
  auto tpl = std::make_shared<const Template>();
  return std::shared_ptr<Report>(new Report(tpl, tpl->main, nullptr));
}

QString Report::fileName() const {
  return QFileInfo(path_).fileName();
}

QString Report::title() const {
  return expand(body_.title, nullptr);
}

void Report::setHospitalName(const QString& text) {
  // The hospital texts print in the cached document's header, so the cache is dropped and rebuilt
  // on the next document().
  hospitalName_ = text;
  document_.reset();
}

void Report::setHospitalAddress(const QString& text) {
  hospitalAddress_ = text;
  document_.reset();
}

void Report::setTableLogOnInfo(int table, const LogOnInfo& info) {
  // at() throws for a table index outside the body's queries.
  logOns_.at(static_cast<size_t>(table)) = info;
}

std::optional<Report::LogOnInfo> Report::tableLogOnInfo(int table) const {
  return logOns_.at(static_cast<size_t>(table));
}

int Report::parameterIndex(const QString& name) const {
  // Names match case-insensitively and the first match wins; -1 when none matches, which each
  // caller turns into its own error.
  for (int i = 0; i < parameterFieldCount(); ++i)
    if (body_.parameters[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void Report::addCurrentValue(int i, const QVariant& value) {
  const ParameterField& field = body_.parameters.at(i);
  bool ok = true;
  // A null value is a value all the same: the field prints empty and its
  // queries read NULL.
  if (!value.isValid()) {
    // An invalid QVariant is stored with no kind check.
    values_.at(static_cast<size_t>(i)) = value;
    document_.reset();
    return;
  }
  switch (field.kind) {
    case FieldKind::Text:
      ok = value.isNull() || value.canConvert<QString>();
      break;
    case FieldKind::Date:
      // A date field accepts a QDate, a QDateTime, or any text parseReportDate reads.
      ok = value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime ||
           parseReportDate(value.toString()).isValid();
      break;
    case FieldKind::Number:
      // A bool counts as a number (1 or 0 in converted()); otherwise the text must read as a
      // number, with commas allowed.
      ok = value.typeId() == QMetaType::Bool || toNumber(value.toString()).has_value();
      break;
    case FieldKind::Boolean:
      ok = toYesNo(value).has_value();
      break;
  }
  // A rejected value leaves the previous value and the cached document as they were.
  if (!ok)
    throw Error(QStringLiteral("The value \"%1\" is not a valid %2 for the parameter field %3 of %4.")
                    .arg(value.toString(), kindName(field.kind), field.name, fileName()));
  values_.at(static_cast<size_t>(i)) = value;
  // Every value feeds both printed text and query parameters, so the document is rebuilt on the
  // next document().
  document_.reset();
}

// Turns the stored value into the field's kind. The dereferences below hold for values that passed
// addCurrentValue, which tests the same conversions.
QVariant Report::converted(int i) const {
  if (!hasValue(i)) return {};
  const QVariant v = value(i);
  if (!v.isValid()) return {};
  switch (body_.parameters[i].kind) {
    case FieldKind::Text:
      // A bool given to a text field reads "True" or "False".
      if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      return v.toString();
    case FieldKind::Date:
      if (v.typeId() == QMetaType::QDate) return v.toDate();
      if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
      return parseReportDate(v.toString());
    case FieldKind::Number:
      if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1.0 : 0.0;
      return *toNumber(v.toString());
    case FieldKind::Boolean:
      return *toYesNo(v);
  }
  return {};
}

// A date prints in FormatDate's form, a number with up to twelve significant digits (0.10 prints
// 0.1), and a yes/no as True or False; no value prints empty.
QString Report::valueText(int i) const {
  const QVariant v = converted(i);
  if (!v.isValid()) return {};
  switch (body_.parameters[i].kind) {
    case FieldKind::Date:
      return FormatDate(v.toDate());
    case FieldKind::Boolean:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldKind::Number:
      return QString::number(v.toDouble(), 'g', 12);
    case FieldKind::Text:
      return v.toString();
  }
  return {};
}

Report& Report::subreport(const QString& name) {
  // Names match case-insensitively. An unknown name throws, as does any call on a subreport, which
  // has no subreports of its own.
  for (auto& s : subreports_)
    if (s->name().compare(name, Qt::CaseInsensitive) == 0) return *s;
  throw Error(QStringLiteral("The report %1 has no subreport named %2.").arg(fileName(), name));
}

QStringList Report::subreportNames() const {
  QStringList names;
  for (const auto& s : subreports_) names.append(s->name());
  return names;
}

QString Report::special(const QString& name) const {
  // A subreport answers from its parent, so the hospital texts and the print date set on the top
  // report serve both.
  const Report& top = parent_ ? *parent_ : *this;
  if (name.compare(QLatin1String("HospitalName"), Qt::CaseInsensitive) == 0) return top.hospitalName_;
  if (name.compare(QLatin1String("HospitalAddress"), Qt::CaseInsensitive) == 0) return top.hospitalAddress_;
  if (name.compare(QLatin1String("PrintDate"), Qt::CaseInsensitive) == 0) return top.printDate_;
  throw Error(QStringLiteral("The report %1 prints an unknown report field #%2.").arg(fileName(), name));
}

// Copies the literal text between matches and replaces each placeholder: {?p} with the parameter's
// text, {#f} with a report field, {f} with the row's field. Each value then goes through its
// format. An unknown parameter or report field throws, and so does an unknown column when a row is
// given.
QString Report::expand(const QString& text, const RowRef* row) const {
  QString out;
  qsizetype last = 0;
  auto it = placeholderRe().globalMatch(text);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    out += text.mid(last, m.capturedStart() - last);
    last = m.capturedEnd();
    const QString sigil = m.captured(1);
    const QString name = m.captured(2);
    const QString fmt = m.captured(3);
    QString value;
    if (sigil == QLatin1String("?")) {
      const int i = parameterIndex(name);
      if (i < 0)
        throw Error(QStringLiteral("The report %1 prints an unknown parameter field %2.").arg(fileName(), name));
      value = valueText(i);
    } else if (sigil == QLatin1String("#")) {
      value = special(name);
    } else {
      if (!row || !row->rs) {
        value.clear();  // a form whose query found no row prints its labels only
      } else {
        const int col = row->rs->fieldIndex(name);
        if (col < 0) throw Error(QStringLiteral("The report %1 prints an unknown field %2.").arg(fileName(), name));
        value = fieldText(row->rs->at(row->index, col));
      }
    }
    // Every value, empty ones included, goes through the format; the number formats leave an empty
    // text empty.
    out += formatText(value, fmt);
  }
  out += text.mid(last);
  return out;
}

// A text a table prints on every row (a column, a group heading), its
// placeholders found once: the parameters and the report's own fields are
// the same on every row, and a row's field is read by its column. The same
// text as expand() gives, and the same errors, in the same order; a table
// of thousands of rows no longer matches and looks up each cell anew.
class Report::RowText {
 public:
  // Matches placeholders in the same order as expand(). Parameters and report fields are printed
  // now and kept as literal text, while row fields become column pieces. Unknown names therefore
  // throw here, before any row is read.
  RowText(const Report& report, const QString& text, const db::Recordset& rs) : rs_(rs) {
    qsizetype last = 0;
    auto it = placeholderRe().globalMatch(text);
    while (it.hasNext()) {
      const QRegularExpressionMatch m = it.next();
      literal(text.mid(last, m.capturedStart() - last));
      last = m.capturedEnd();
      const QString sigil = m.captured(1);
      const QString name = m.captured(2);
      const QString fmt = m.captured(3);
      if (sigil.isEmpty()) {
        const int col = rs.fieldIndex(name);
        if (col < 0)
          throw Error(QStringLiteral("The report %1 prints an unknown field %2.").arg(report.fileName(), name));
        // The datetime flag is worked out once so text() does not compare format names for every
        // cell.
        pieces_.append(Piece{QString(), col, fmt, fmt.compare(QLatin1String("datetime"), Qt::CaseInsensitive) == 0});
      } else if (sigil == QLatin1String("?")) {
        const int i = report.parameterIndex(name);
        if (i < 0)
          throw Error(
              QStringLiteral("The report %1 prints an unknown parameter field %2.").arg(report.fileName(), name));
        literal(formatText(report.valueText(i), fmt));
      } else {
        literal(formatText(report.special(name), fmt));
      }
    }
    literal(text.mid(last));
  }

  QString operator()(int row) const {
    // A one-piece text, such as a plain column, returns its piece without building a new string.
    if (pieces_.size() == 1) return text(pieces_.first(), row);
    QString out;
    for (const Piece& p : pieces_) out += text(p, row);
    return out;
  }

 private:
  struct Piece {
    QString text;  // printed as it stands where column < 0
    int column = -1;
    QString fmt;
    bool dateTime = false;  // fmt is "datetime"
  };

  QString text(const Piece& p, int row) const {
    if (p.column < 0) return p.text;
    const db::Value& v = rs_.at(row, p.column);
    // A stored date and time is read from the row's own text, as the
    // format would read it after turning the text into a value again.
    if (p.dateTime && v.type() == db::Value::Type::Text) {
      QString shown = FormatStoredDateTime(v);
      // A stored text that FormatStoredDateTime cannot read falls back to the general formatting
      // below.
      if (!shown.isEmpty()) return shown;
    }
    return formatText(fieldText(v), p.fmt);
  }

  // Adjacent literals merge into one piece, so "{?A} - {?B}" becomes a single constant piece;
  // empty text adds nothing.
  void literal(const QString& text) {
    if (text.isEmpty()) return;
    if (!pieces_.isEmpty() && pieces_.last().column < 0)
      pieces_.last().text += text;
    else
      pieces_.append(Piece{text, -1, QString(), false});
  }

  // Refers to a result held in the filler's cache, which outlives every RowText built in addTable.
  const db::Recordset& rs_;
  QList<Piece> pieces_;
};

// Fills one body (the main report or a subreport) into blocks, a block per
// section. Each query runs once per fill, however many sections print it.
class Report::Filler {
 public:
  Filler(Report& report, db::Connection& conn, QList<Block>& blocks) : r_(report), conn_(conn), blocks_(blocks) {}

  void run(bool withHeader);

 private:
  const db::Recordset& rows(const QString& queryName);
  db::Recordset read(const Query& q);
  void addHospitalHeader();
  void addTitleOnce();
  void addLines(const Section& s);
  void addRecord(const Section& s);
  void addTable(const Section& s);
  void addGraph(const Section& s);
  QList<Column> printedColumns(const Section& s) const;

  Report& r_;
  db::Connection& conn_;
  QList<Block>& blocks_;
  // Results are keyed by lowercased query name, so each query runs once per fill however many
  // sections read it.
  QHash<QString, db::Recordset> results_;
  // The title is added at most once, after the first header or text section or at the start when
  // the body has no header.
  bool titled_ = false;
};

namespace {

// The rows of one table as printed: group headings and data rows, and under
// each group and under the table their totals and counts.
class TableRows {
 public:
  // anySum_ decides whether total rows print at all; the sums hold one slot per printed column.
  TableRows(Block& block, const QList<Column>& cols, const QString& countCaption)
      : b_(block),
        cols_(cols),
        count_(countCaption),
        anySum_(std::any_of(cols.begin(), cols.end(), [](const Column& c) { return c.sum; })),
        groupSums_(cols.size(), 0.0),
        allSums_(cols.size(), 0.0) {}

  // A heading where the group's text changes, after the previous group's
  // totals.
  void group(const QString& g) {
    // Rows with the same group text in a row stay under one heading; the same text seen again
    // after a different one opens a second heading.
    if (inGroup_ && g == currentGroup_) return;
    closeGroup();
    b_.rows.append(Block::Row{Block::Row::Kind::Group, {g}});
    currentGroup_ = g;
    inGroup_ = true;
  }

  void add(Block::Row data) {
    for (int c = 0; c < cols_.size(); ++c) {
      if (!cols_[c].sum) continue;
      // A cell that is no number adds 0, so a blank cell in a summed column leaves the total
      // unchanged.
      const double d = toNumber(data.cells[c]).value_or(0.0);
      groupSums_[c] += d;
      allSums_[c] += d;
    }
    b_.rows.append(std::move(data));
    ++groupCount_;
  }

  void finish(int recordCount, bool grouped) {
    // An empty result prints one "No records found." line and no totals or counts.
    if (recordCount == 0) {
      b_.rows.append(Block::Row{Block::Row::Kind::Count, {QStringLiteral("No records found.")}});
      return;
    }
    // Two groups of 2 and 3 rows with count caption "Patients" print: heading, rows, Subtotal,
    // "Patients: 2", heading, rows, Subtotal, "Patients: 3", then Total and "Total Patients: 5".
    // Subtotal and Total rows appear only when some column sums.
    closeGroup();
    if (anySum_) b_.rows.append(totalRow(allSums_, QStringLiteral("Total")));
    if (count_.isEmpty()) return;
    const QString caption = grouped ? QStringLiteral("Total ") + count_ : count_;
    b_.rows.append(
        Block::Row{Block::Row::Kind::Count, {caption + QStringLiteral(": ") + QString::number(recordCount)}});
  }

 private:
  void closeGroup() {
    if (!inGroup_) return;
    if (anySum_) b_.rows.append(totalRow(groupSums_, QStringLiteral("Subtotal")));
    if (!count_.isEmpty())
      b_.rows.append(
          Block::Row{Block::Row::Kind::Count, {count_ + QStringLiteral(": ") + QString::number(groupCount_)}});
    // The group's sums and count restart, while allSums_ keeps running for the final total.
    groupSums_.fill(0.0);
    groupCount_ = 0;
  }

  Block::Row totalRow(const QList<double>& sums, const QString& label) const {
    Block::Row r{Block::Row::Kind::Total, {}};
    for (int c = 0; c < cols_.size(); ++c) {
      // The label goes in the first column only when that column has no sum; a summed first column
      // shows its total and no label.
      if (cols_[c].sum)
        r.cells.append(totalText(cols_[c].expr, sums[c]));
      else
        r.cells.append(c == 0 ? label : QString());
    }
    return r;
  }

  Block& b_;
  const QList<Column>& cols_;
  const QString count_;
  const bool anySum_;
  QList<double> groupSums_;
  QList<double> allSums_;
  int groupCount_ = 0;
  QString currentGroup_;
  bool inGroup_ = false;
};

}  // namespace

void Report::Filler::run(bool withHeader) {
  const Body& body = r_.body_;
  // The records query decides hasRecords(). It runs here even when no section prints it, and its
  // rows stay cached for any section that does.
  if (!body.records.isEmpty()) r_.noRecords_ = rows(body.records).empty();

  // Without a header of its own a report opens with the hospital's name and
  // address (a subreport with nothing) and its title; with one, the title
  // follows the header.
  const bool hasHeader = std::any_of(body.sections.begin(), body.sections.end(),
                                     [](const Section& s) { return s.kind == Section::Kind::Header; });
  if (!hasHeader) {
    // withHeader is false for subreports, so the hospital name and address print once, atop the
    // main report.
    if (withHeader) addHospitalHeader();
    addTitleOnce();
  }

  for (const Section& s : body.sections) {
    switch (s.kind) {
      case Section::Kind::Header:
      case Section::Kind::Text:
        addLines(s);
        break;
      case Section::Kind::Record:
        addRecord(s);
        break;
      case Section::Kind::Table:
        addTable(s);
        break;
      case Section::Kind::Graph:
        addGraph(s);
        break;
    }
  }
  addTitleOnce();
}

// The lowercased key lets "Items" and "items" share one result; among queries with the same name,
// the last one declared is used.
const db::Recordset& Report::Filler::rows(const QString& queryName) {
  const QString key = queryName.toLower();
  auto found = results_.find(key);
  if (found != results_.end()) return *found;
  const Query* q = nullptr;
  for (const Query& candidate : r_.body_.queries)
    if (candidate.name.compare(queryName, Qt::CaseInsensitive) == 0) q = &candidate;
  return *results_.emplace(key, read(*q));  // the rows moved in, not copied
}

db::Recordset Report::Filler::read(const Query& q) {
  // The first-word check refuses an obvious write before any value is bound; the read-only call
  // below checks the statement itself.
  if (!isSelect(q.sql)) throw Error(QStringLiteral("The report %1 may only read its data.").arg(r_.fileName()));
  // Parameter fields become bound values; nothing of a value reaches the
  // statement text.
  db::Params params;
  QString sql;
  qsizetype last = 0;
  auto it = placeholderRe().globalMatch(q.sql);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    // Only {?param} placeholders become "?"; a {field} or {#field} in the SQL is copied as literal
    // text.
    if (m.captured(1) != QLatin1String("?")) continue;
    const int i = r_.parameterIndex(m.captured(2));
    if (i < 0)
      throw Error(
          QStringLiteral("The report %1 reads an unknown parameter field %2.").arg(r_.fileName(), m.captured(2)));
    sql += q.sql.mid(last, m.capturedStart() - last) + QLatin1Char('?');
    last = m.capturedEnd();
    // The value is bound in its kind rather than as printed text, so dates bind as dates and no
    // value binds as NULL.
    QVariant v = r_.converted(i);
    // {?Date:nextday}: the day after, so "up to and including the date"
    // reads as "before the next day" on either engine.
    if (m.captured(3).compare(QLatin1String("nextday"), Qt::CaseInsensitive) == 0 && v.typeId() == QMetaType::QDate)
      v = v.toDate().addDays(1);
    // Values bind in order of appearance, one per placeholder, so a parameter used twice binds
    // twice.
    params.push_back(db::Value::fromVariant(v));
  }
  sql += q.sql.mid(last);
  // The template is text from outside the program: one statement, and one
  // that only reads, whatever its first word says.
  try {
    return conn_.queryReadOnly(sql, params);
  } catch (const db::WriteRefused&) {
    throw Error(QStringLiteral("The report %1 may only read its data.").arg(r_.fileName()));
  }
}

void Report::Filler::addHospitalHeader() {
  Block header;
  header.kind = Block::Kind::Header;
  // Both lines are trimmed and blank ones skipped; with both blank no header block is added.
  for (const QString& line : {r_.hospitalName_, r_.hospitalAddress_})
    if (!line.trimmed().isEmpty()) header.lines.append(line.trimmed());
  if (!header.lines.isEmpty()) blocks_.append(header);
}

void Report::Filler::addTitleOnce() {
  if (titled_) return;
  titled_ = true;
  // title() expands the body's title, so parameter placeholders in it print their values.
  const QString t = r_.title();
  if (t.trimmed().isEmpty()) return;
  Block title;
  title.kind = Block::Kind::Title;
  title.lines = QStringList{t};
  blocks_.append(title);
}

// [header] and [text]: the lines, placeholders filled.
void Report::Filler::addLines(const Section& s) {
  Block b;
  b.kind = s.kind == Section::Kind::Header ? Block::Kind::Header : Block::Kind::Text;
  // Header and text lines have no row, so a {field} placeholder in them prints empty.
  for (const QString& line : s.lines) b.lines.append(r_.expand(line, nullptr));
  blocks_.append(b);
  // The title follows the first header or text section in block order.
  addTitleOnce();
}

// [record]: "Label | value" pairs from the query's first row.
void Report::Filler::addRecord(const Section& s) {
  const db::Recordset* rs = s.query.isEmpty() ? nullptr : &rows(s.query);
  // With no query or an empty result the row is null, so values print empty while labels still
  // print; only the first row is ever shown.
  const RowRef row{rs && !rs->empty() ? rs : nullptr, 0};
  Block b;
  b.kind = Block::Kind::Record;
  for (const QString& line : s.lines) {
    // The text before the first "|" is the label and the rest is the value, each trimmed; a line
    // with no bar is a value with an empty label.
    const qsizetype bar = line.indexOf(QLatin1Char('|'));
    if (bar < 0)
      b.pairs.append({QString(), r_.expand(line, &row)});
    else
      b.pairs.append({r_.expand(line.left(bar).trimmed(), &row), r_.expand(line.mid(bar + 1).trimmed(), &row)});
  }
  blocks_.append(b);
}

// A column shown only if a yes/no parameter is true drops out when it is
// false.
QList<Column> Report::Filler::printedColumns(const Section& s) const {
  QList<Column> cols;
  for (const Column& c : s.columns) {
    if (!c.onlyIf.isEmpty()) {
      const int i = r_.parameterIndex(c.onlyIf);
      if (i < 0) throw Error(QStringLiteral("The report %1 has no parameter field %2.").arg(r_.fileName(), c.onlyIf));
      // An onlyIf parameter with no value converts to an invalid QVariant, whose toBool() is
      // false, so the column drops.
      if (!r_.converted(i).toBool()) continue;
    }
    cols.append(c);
  }
  return cols;
}

// [table]: a row per record of the query, grouped and totalled as the
// template says.
void Report::Filler::addTable(const Section& s) {
  const db::Recordset& rs = rows(s.query);
  const QList<Column> cols = printedColumns(s);
  Block b;
  b.kind = Block::Kind::Table;
  for (const Column& c : cols) {
    b.captions.append(c.caption);
    b.widths.append(c.width);
    b.aligns.append(c.align);
  }
  TableRows table(b, cols, s.count);
  // Room for the data rows plus a few heading, subtotal and count rows; this is a reserve, not a
  // limit.
  b.rows.reserve(rs.RecordCount() + 8);
  if (rs.RecordCount() > 0) {
    std::optional<RowText> group;
    // Column and group texts are parsed only when rows exist, so with an empty result their
    // unknown fields raise no error.
    if (!s.group.isEmpty()) group.emplace(r_, s.group, rs);
    std::vector<RowText> cells;
    cells.reserve(static_cast<size_t>(cols.size()));
    for (const Column& c : cols) cells.emplace_back(r_, c.expr, rs);
    for (int r = 0; r < rs.RecordCount(); ++r) {
      if (group) table.group((*group)(r));
      Block::Row data{Block::Row::Kind::Data, {}};
      data.cells.reserve(cols.size());
      for (const RowText& cell : cells) data.cells.append(cell(r));
      table.add(std::move(data));
    }
  }
  // grouped changes the final count's caption to "Total " followed by the count caption.
  table.finish(rs.RecordCount(), !s.group.isEmpty());
  blocks_.append(b);
}

// [graph]: a point per row whose y is a number and x a time, in time
// order; the rows whose value is no number are named under the graph, and
// a graph without a single number says it has nothing to draw. The band is
// the first row's that reads as "low - high".
void Report::Filler::addGraph(const Section& s) {
  const db::Recordset& rs = rows(s.query);
  Block b;
  b.kind = Block::Kind::Graph;
  // The axis captions default to "Date" and "Value".
  b.captions = QStringList{s.x.caption.isEmpty() ? QStringLiteral("Date") : s.x.caption,
                           s.y.caption.isEmpty() ? QStringLiteral("Value") : s.y.caption};
  // The caption names what the rows are about: without a row it has nothing
  // to name.
  const RowRef first{&rs, 0};
  const QString caption = rs.empty() ? QString() : r_.expand(s.caption, &first).trimmed();
  if (!caption.isEmpty()) b.lines.append(caption);
  QStringList notDrawn;
  for (int r = 0; r < rs.RecordCount(); ++r) {
    const RowRef row{&rs, r};
    const QString yText = r_.expand(s.y.expr, &row).trimmed();
    if (yText.isEmpty()) continue;  // no value at all: nothing to leave out
    const QDateTime x = graphTime(r_.expand(s.x.expr, &row));
    const std::optional<double> y = graphNumber(yText);
    // A row that has a value but no readable time, or a value that is no number, is named under
    // the graph by its value text.
    if (!x.isValid() || !y) {
      notDrawn.append(yText);
      continue;
    }
    // The point keeps the value's text, e.g. "7.20", beside the parsed 7.2, and its time in
    // FormatDateTime's form.
    b.points.append(GraphPoint{x, *y, FormatDateTime(x), yText});
    // Each drawn row is tried in turn until one's band text reads as "low - high"; rows left
    // undrawn are never consulted.
    if (!b.band && !s.band.expr.isEmpty()) {
      b.band = graphBand(r_.expand(s.band.expr, &row));
      if (b.band) b.band->caption = s.band.caption.isEmpty() ? QStringLiteral("Range") : s.band.caption;
    }
  }
  // stable_sort keeps rows with equal times in query order.
  std::stable_sort(b.points.begin(), b.points.end(),
                   [](const GraphPoint& a, const GraphPoint& c) { return a.x < c.x; });
  if (b.points.isEmpty())
    b.notes.append(QStringLiteral("Nothing to draw: no result is a number."));
  else if (!notDrawn.isEmpty())
    b.notes.append(QStringLiteral("Not drawn, not a number: ") + notDrawn.join(QStringLiteral("; ")));
  blocks_.append(b);
}

void Report::fill(db::Connection& conn, QList<Block>& blocks, bool withHeader) {
  // A new Filler per body, so each body's query cache starts empty and a subreport runs its own
  // body's queries.
  Filler(*this, conn, blocks).run(withHeader);
}

bool Report::hasRecords(db::Connection& conn) {
  // Building the document is what runs the records query; a cached document answers from the flag
  // its fill set.
  document(conn);
  return !noRecords_;
}

const Document& Report::document(db::Connection& conn) {
  // printDate_ is taken once per build from the connection's clock and handed to each subreport,
  // so every part shows the same time.
  if (document_) return *document_;
  noRecords_ = false;
  printDate_ = FormatDateTime(conn.clock().now());
  QList<Block> blocks;
  fill(conn, blocks, true);
  for (auto& sub : subreports_) {
    sub->printDate_ = printDate_;
    // Subreports append after the main report's blocks, in template order, without the hospital
    // header.
    sub->fill(conn, blocks, false);
  }
  QString footer = title().trimmed();
  // The footer names the report by its title, or by its file name when the title is blank,
  // followed by the print time.
  if (footer.isEmpty()) footer = fileName();
  footer += QStringLiteral("    Printed ") + printDate_;
  document_ = std::make_unique<Document>(std::move(blocks), template_->landscape, footer);
  return *document_;
}

}  // namespace reports
