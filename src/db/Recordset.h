#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "db/Value.h"

namespace db {

class Recordset;

// A view of one row of a recordset; fields by position or by name.
class Row {
 public:
  Row(const Recordset* rs, int index) : rs_(rs), index_(index) {}
  const Value& operator[](int col) const;
  const Value& operator[](const QString& name) const;
  // A name written in the code: found without making a string of it.
  const Value& operator[](const char* name) const;
  int index() const { return index_; }

 private:
  const Recordset* rs_;
  int index_;
};

// The rows of one result, held in memory with their NULLs. Field names are
// found without regard to letter case, as the shared server's are.
class Recordset {
 public:
  Recordset() = default;
  explicit Recordset(QStringList fieldNames) : names_(std::move(fieldNames)) {}

  int RecordCount() const { return cols() == 0 ? 0 : static_cast<int>(values_.size() / cols()); }
  bool empty() const { return RecordCount() == 0; }
  int FieldCount() const { return cols(); }
  QString FieldName(int i) const { return names_.value(i); }
  const QStringList& FieldNames() const { return names_; }
  int fieldIndex(const QString& name) const;  // -1 when there is no such field
  int fieldIndex(QLatin1StringView name) const;
  bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
  // The named field's number, for a loop over many rows; throws db::Error
  // when there is no such field, as reading it by name does.
  int field(QLatin1StringView name) const;

  const Value& at(int row, int col) const;
  const Value& at(int row, const QString& name) const;
  Row row(int i) const { return Row(this, i); }
  // The first row; throws db::Error when there is none (as reading past the
  // end of a result does).
  Row first() const;
  // The named field of the first row, or NULL when there is no row.
  Value firstValue(const QString& name) const;

  // Building (the connection and the stored procedures fill recordsets).
  void setFieldNames(QStringList names) { names_ = std::move(names); }
  void reserveRows(int n) { values_.reserve(static_cast<size_t>(n) * static_cast<size_t>(cols())); }
  void appendValue(Value v) { values_.push_back(std::move(v)); }
  // Builds the cell in place (the fast path of the step loop).
  template <class T>
  void emplaceValue(T&& v) {
    values_.emplace_back(std::forward<T>(v));
  }
  void addRow(std::vector<Value> row);
  // Replaces one cell (a caller turning stored values into shown ones).
  void setValue(int row, int col, Value v) { const_cast<Value&>(at(row, col)) = std::move(v); }

  class const_iterator {
   public:
    const_iterator(const Recordset* rs, int i) : rs_(rs), i_(i) {}
    Row operator*() const { return Row(rs_, i_); }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

   private:
    const Recordset* rs_;
    int i_;
  };
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, RecordCount()); }

 private:
  int cols() const { return static_cast<int>(names_.size()); }
  QStringList names_;
  std::vector<Value> values_;
};

}  // namespace db
