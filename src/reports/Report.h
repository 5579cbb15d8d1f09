#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "reports/ReportDocument.h"
#include "reports/ReportTemplate.h"

namespace db {
class Connection;
}

namespace reports {

// One opened report file (or one subreport of it): its parameter fields and
// their values, the two report texts, the log-on recorded for each of its
// tables, and, once filled, its pages. The open report gReport is shared:
// a viewer keeps its own reference, so replacing gReport leaves it alone.
class Report {
 public:
  ~Report();
  // The log-on given to one table (one query) of the report. The embedded
  // database needs none; it is kept so that the hand-off can be checked.
  struct LogOnInfo {
    QString server;
    QVariant database;
    QVariant user;
    QVariant password;
  };

  // Opens a report file (found without regard to letter case); throws
  // reports::Error when it is missing or not a valid template.
  static std::shared_ptr<Report> open(const QString& filePath);
  // An empty report of no file: no parameters, tables or sections, as the
  // engine makes one to show when none was opened.
  static std::shared_ptr<Report> empty();

  QString filePath() const { return path_; }
  QString fileName() const;
  bool isSubreport() const { return parent_ != nullptr; }
  QString name() const { return body_.name; }
  // The title as the template states it, placeholders filled.
  QString title() const;

  // The report's two texts: the hospital's name and address.
  QString hospitalName() const { return hospitalName_; }
  void setHospitalName(const QString& text);
  QString hospitalAddress() const { return hospitalAddress_; }
  void setHospitalAddress(const QString& text);

  // The tables of the report: one per query, in the template's order.
  int tableCount() const { return static_cast<int>(body_.queries.size()); }
  QString tableName(int i) const { return body_.queries.at(i).name; }
  void setTableLogOnInfo(int table, const LogOnInfo& info);
  std::optional<LogOnInfo> tableLogOnInfo(int table) const;

  int parameterFieldCount() const { return static_cast<int>(body_.parameters.size()); }
  const ParameterField& parameterField(int i) const { return body_.parameters.at(i); }
  bool hasValue(int i) const { return values_.at(i).has_value(); }
  // The value as it was given; invalid when none was given.
  QVariant value(int i) const { return values_.at(i).value_or(QVariant()); }
  // The value as the report prints it ("" when none was given).
  QString valueText(int i) const;
  // Gives parameter field i its current value. A value the field cannot
  // take (a date field given a text that is no date) throws reports::Error.
  void addCurrentValue(int i, const QVariant& value);

  // A subreport by the name the report file gives it; throws when there is
  // none of that name.
  Report& subreport(const QString& name);
  QStringList subreportNames() const;

  // Whether printing asks the nurse first; a direct print switches it off.
  bool printPrompt() const { return printPrompt_; }
  void setPrintPrompt(bool on) { printPrompt_ = on; }

  // Fills the report from the database and lays it out, once; later calls
  // give the same pages. Subreports print after the main report's own
  // sections. Throws db::Error or reports::Error.
  const Document& document(db::Connection& conn);
  bool isFilled() const { return document_ != nullptr; }
  // False when the report's records query (the template's "records:")
  // finds no row: the admission or patient it is about is not there, and
  // the report has nothing to print. Fills the report when it is not yet.
  bool hasRecords(db::Connection& conn);

 private:
  Report(std::shared_ptr<const Template> tpl, const Body& body, Report* parent);

  struct RowRef;
  class Filler;
  class RowText;
  QString expand(const QString& text, const RowRef* row) const;
  QVariant converted(int i) const;
  int parameterIndex(const QString& name) const;
  QString special(const QString& name) const;
  void fill(db::Connection& conn, QList<Block>& blocks, bool withHeader);

  std::shared_ptr<const Template> template_;
  Body body_;
  Report* parent_ = nullptr;
  QString path_;
  QString hospitalName_;
  QString hospitalAddress_;
  QString printDate_;
  std::vector<std::optional<QVariant>> values_;
  std::vector<std::optional<LogOnInfo>> logOns_;
  std::vector<std::unique_ptr<Report>> subreports_;
  bool printPrompt_ = true;
  std::unique_ptr<Document> document_;
  bool noRecords_ = false;
};

// A date as the windows pass it: "mm/dd/yyyy" (the short date form),
// ISO "yyyy-MM-dd" with or without a time, "yyyy/MM/dd", or "yyyy-MM" for
// the first of that month. Invalid when the text is none of these.
QDate parseReportDate(const QString& text);

// A number as a graph takes it: the whole text, blanks around it aside
// ("15.1", "-2"); "Positive", "< 0.5" or "15.1, 12.9" are none.
std::optional<double> graphNumber(const QString& text);
// A range written "low - high" ("1.0 - 12.0"); none for any other text.
std::optional<GraphBand> graphBand(const QString& text);
// A graph's point in time: a stored date and time, a printed one
// ("12/09/2026 03:30:00 PM") or a date alone (its midnight).
QDateTime graphTime(const QString& text);

}  // namespace reports
