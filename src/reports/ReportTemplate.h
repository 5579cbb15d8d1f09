#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <memory>
#include <stdexcept>

// The report templates: small text files in the program's reports folder,
// one per report file name the windows open. docs/architecture.md describes
// the format; this is its parsed form.
namespace reports {

// A report that cannot be opened, filled or output. The text is what the
// nurse sees in the error box.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

enum class FieldKind { Text, Date, Number, Boolean };

struct ParameterField {
  QString name;
  FieldKind kind = FieldKind::Text;
};

// One column of a table: a caption, the text printed in each row (with
// {Field} and {?Parameter} placeholders), its share of the width and its
// alignment. `sum` columns get group and report totals; a column with
// `onlyIf` set prints only when that yes/no parameter is true.
struct Column {
  QString caption;
  QString expr;
  double width = 1;
  Qt::Alignment align = Qt::AlignLeft;
  bool sum = false;
  QString onlyIf;
};

// A graph's axis: the caption the spreadsheet heads its column with and
// the text each row gives (a date and time on x, a number on y).
struct Axis {
  QString caption;
  QString expr;
};

struct Section {
  enum class Kind { Header, Text, Record, Table, Graph };
  Kind kind = Kind::Text;
  QString query;      // Record, Table and Graph: the query whose rows it prints
  QStringList lines;  // Header, Text and Record
  QString group;      // Table: rows with the same value of this text form a group
  QString count;      // Table: caption of the row counts printed under each group and the table
  QList<Column> columns;
  // Graph: one point per row, x a date and time, y a number; the caption
  // and the band ("low - high", e.g. a normal range) read from the rows.
  QString caption;
  Axis x;
  Axis y;
  Axis band;
};

struct Query {
  QString name;
  QString sql;
};

// The main report or one of its subreports.
struct Body {
  QString name;
  QString title;
  // The query whose row the report is about (a patient, an admission): when
  // it finds none the report has nothing to print. Empty: always printed.
  QString records;
  QList<ParameterField> parameters;
  QList<Query> queries;
  QList<Section> sections;
};

struct Template {
  QString path;  // the file it was read from
  bool landscape = false;
  Body main;
  QList<Body> subreports;

  // Reads and parses a template file; throws Error when it is missing or
  // malformed.
  static Template load(const QString& path);
  // The same, shared: a file that reads as it did when it was last parsed
  // gives the template parsed then.
  static std::shared_ptr<const Template> loadShared(const QString& path);
  static Template parse(const QString& text, const QString& path);
};

// The path of an existing file that matches `path` without regard to letter
// case or to the direction of its separators ("\Reports\Diet_List.Rpt");
// empty when there is none.
QString resolveFilePath(const QString& path);

}  // namespace reports
