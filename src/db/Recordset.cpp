/*
 * Reads the cells of a recordset that keeps every value in one row-major vector, by position or by
 * case-blind field name. Row is a handle of recordset and row index whose lookups all end in
 * Recordset::at. at checks the bounds and throws the same db::Error wording as a read past the
 * end. An unknown name throws the "Item cannot be found" error instead.
 */
#include "db/Recordset.h"

#include "db/Error.h"

namespace db {

const Value& Row::operator[](int col) const {
  return rs_->at(index_, col);
}
const Value& Row::operator[](const QString& name) const {
  return rs_->at(index_, name);
}

// Field names are ASCII: names of another length never match, which
// spares comparing most of them.
int Recordset::fieldIndex(const QString& name) const {
  for (int i = 0; i < names_.size(); ++i)
    if (names_[i].size() == name.size() && names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int Recordset::fieldIndex(QLatin1StringView name) const {
  for (int i = 0; i < names_.size(); ++i)
    if (names_[i].size() == name.size() && names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

const Value& Row::operator[](const char* name) const {
  const QLatin1StringView key(name);
  const int col = rs_->fieldIndex(key);
  // Without a match, the name goes through the QString overload, which only fails again and throws
  // the missing-field error naming it.
  return col < 0 ? (*this)[QString(key)] : (*rs_).at(index_, col);
}

const Value& Recordset::at(int row, int col) const {
  if (row < 0 || row >= RecordCount() || col < 0 || col >= cols())
    throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
  // Cell (row, col) sits at row × columns + col: with three fields, row 2 column 1 is element 7.
  return values_[static_cast<size_t>(row) * static_cast<size_t>(cols()) + static_cast<size_t>(col)];
}

namespace {
Error noSuchField(const QString& name) {
  return Error(QStringLiteral("Item cannot be found in the collection corresponding to the "
                              "requested name or ordinal: %1")
                   .arg(name));
}
}  // namespace

const Value& Recordset::at(int row, const QString& name) const {
  const int col = fieldIndex(name);
  if (col < 0) throw noSuchField(name);
  return at(row, col);
}

int Recordset::field(QLatin1StringView name) const {
  const int col = fieldIndex(name);
  if (col < 0) throw noSuchField(QString(name));
  return col;
}

Row Recordset::first() const {
  if (empty()) throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
  return Row(this, 0);
}

Value Recordset::firstValue(const QString& name) const {
  // Only an empty result gives NULL; a row without the named field still throws.
  if (empty()) return Value();
  return at(0, name);
}

void Recordset::addRow(std::vector<Value> row) {
  // Missing cells become default (NULL) Values and any cells beyond the field count are dropped.
  // This keeps the vector a whole number of rows, which RecordCount relies on when it divides by
  // the columns.
  row.resize(static_cast<size_t>(cols()));
  for (auto& v : row) values_.push_back(std::move(v));
}

}  // namespace db
