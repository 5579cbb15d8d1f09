/*
 * Sorts the top-level rows of a QTreeWidget by one column as case-insensitive text, as numbers or
 * as dates. Each kind turns the column into one key per row. Reorder then stable-sorts the row
 * positions by those keys and re-adds the same items in that order. Remember records the column
 * and direction in the header's sort indicator.
 */
#include "ui/ListViewSort.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QStringList>
#include <QTreeWidget>
#include <algorithm>
#include <numeric>
#include <vector>

#include "ui/ErrorBox.h"
#include "ui/NoRedraw.h"

namespace ui {
namespace {

struct SortError {
  int number;
  QString description;
};

void showSortError(int number, const QString& description, const std::exception* cause) {
  showErrorBox(QStringLiteral("ERROR IN SORT ROUTINE:") + QStringLiteral("\r\n") + QString::number(number) +
                   QLatin1Char('\t') + description,
               cause, QGuiApplication::applicationDisplayName(), Icon::None);
}

// The date and time forms the windows show and the database stores.
const QStringList kDateTimeForms = {
    QStringLiteral("M/d/yyyy h:mm:ss AP"), QStringLiteral("M/d/yyyy h:mm AP"),    QStringLiteral("M/d/yyyy H:mm:ss"),
    QStringLiteral("M/d/yyyy H:mm"),       QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
    QStringLiteral("yyyy-MM-dd HH:mm"),    QStringLiteral("yyyy MM dd HH:mm:ss"),
};
const QStringList kDateForms = {QStringLiteral("M/d/yyyy"), QStringLiteral("yyyy-MM-dd"), QStringLiteral("MMM d, yyyy"),
                                QStringLiteral("MMMM d, yyyy")};

// Tries every date-and-time form before any date-only form under the C locale and returns the
// first match. A date alone becomes midnight, and blank or unmatched text gives an invalid
// QDateTime.
QDateTime ReadDate(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  const QLocale c = QLocale::c();
  for (const QString& form : kDateTimeForms)
    if (const QDateTime dt = c.toDateTime(t, form); dt.isValid()) return dt;
  for (const QString& form : kDateForms)
    if (const QDate d = c.toDate(t, form); d.isValid()) return d.startOfDay();
  return {};
}

// Reads with the C locale, so the decimal point is '.' whatever the user's locale: " 3.5 " gives
// 3.5, a blank cell gives 0, and "abc" throws SortError 13.
double ReadNumber(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return 0;
  bool ok = false;
  const double value = QLocale::c().toDouble(t, &ok);
  if (!ok) throw SortError{13, QStringLiteral("Type mismatch")};
  return value;
}

QString CellText(const QTreeWidgetItem& item, int key) {
  return item.text(key);
}

// Puts the rows in the order of `before` (a strict weak order on the row
// positions), keeping the current and the selected rows.
template <class Less>
void Reorder(QTreeWidget& list, Less before) {
  const int n = list.topLevelItemCount();
  std::vector<int> order(size_t(n), 0);
  std::iota(order.begin(), order.end(), 0);
  // Sorting positions rather than items lets the comparator index the precomputed keys, and
  // stable_sort keeps rows with equal keys in their old relative order.
  std::stable_sort(order.begin(), order.end(), before);

  QList<QTreeWidgetItem*> rows;
  rows.reserve(n);
  for (int i : order) rows.append(list.topLevelItem(i));
  // Removing the rows from the tree loses the current item and the selection, so both are captured
  // before takeChildren and set again once the same items are back.
  QTreeWidgetItem* current = list.currentItem();
  const QList<QTreeWidgetItem*> selected = list.selectedItems();
  const NoRedraw noRedraw(&list);
  list.invisibleRootItem()->takeChildren();
  list.addTopLevelItems(rows);
  if (current) list.setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
  for (QTreeWidgetItem* row : selected) row->setSelected(true);
}

// Order 0 forces ascending and 1 forces descending; any other value keeps the direction the header
// already shows.
Qt::SortOrder Remember(QTreeWidget& list, int order, int key) {
  Qt::SortOrder sortOrder = list.header()->sortIndicatorOrder();
  if (order == 0) sortOrder = Qt::AscendingOrder;
  if (order == 1) sortOrder = Qt::DescendingOrder;
  list.header()->setSortIndicator(key, sortOrder);
  return sortOrder;
}

// Sorts by a text per row, without regard to letter case.
void SortByTexts(QTreeWidget& list, const QStringList& texts, Qt::SortOrder order) {
  Reorder(list, [&](int a, int b) {
    const int cmp = QString::compare(texts[a], texts[b], Qt::CaseInsensitive);
    return order == Qt::AscendingOrder ? cmp < 0 : cmp > 0;
  });
}

QStringList TextsOf(const QTreeWidget& list, int key) {
  QStringList texts;
  for (int i = 0; i < list.topLevelItemCount(); ++i) texts.append(CellText(*list.topLevelItem(i), key));
  return texts;
}

}  // namespace

void SetListViewSort(QTreeWidget& list, int order, qint16 key) {
  const Qt::SortOrder sortOrder = Remember(list, order, key);
  SortByTexts(list, TextsOf(list, key), sortOrder);
}

bool SortListViewColumn(QTreeWidget& list, qint16 column, int order, int kind) {
  // Columns count from 1 for the item text, keys from 0: column 3 becomes key 2, and column 0 or
  // below is clamped to key 0.
  const int key = qMax(0, column - 1);
  try {
    switch (kind) {
      case kSortText:
        SetListViewSort(list, order, qint16(key));
        return true;
      case kSortNumber: {
        // Every cell is read before a row moves, so a bad cell leaves the
        // list as it was.
        std::vector<double> values;
        for (const QString& text : TextsOf(list, key)) values.push_back(ReadNumber(text));
        const Qt::SortOrder sortOrder = Remember(list, order, key);
        Reorder(list, [&](int a, int b) {
          return sortOrder == Qt::AscendingOrder ? values[size_t(a)] < values[size_t(b)]
                                                 : values[size_t(a)] > values[size_t(b)];
        });
        return true;
      }
      case kSortDate: {
        // A date sorts by its year-first form; a text that is no date sorts
        // as itself among them.
        QStringList keys = TextsOf(list, key);
        // Dates become year-first with zero-padded fields, so text order equals time order. A text
        // starting with a letter then sorts after every date when ascending, since digits compare
        // below letters.
        for (QString& text : keys)
          if (const QDateTime dt = ReadDate(text); dt.isValid())
            text = dt.toString(QStringLiteral("yyyy MM dd HH:mm:ss"));
        SortByTexts(list, keys, Remember(list, order, key));
        return true;
      }
      // An unknown kind leaves the rows and the sort indicator untouched but still reports
      // success.
      default:
        return true;
    }
  } catch (const SortError& e) {
    // Only the number kind throws SortError; its number and description are shown with no
    // exception attached.
    showSortError(e.number, e.description, nullptr);
    return false;
  } catch (const std::exception& e) {
    showSortError(0, errorMessage(e), &e);
    return false;
  }
}

}  // namespace ui
