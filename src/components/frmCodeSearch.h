#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "components/clsCodeSearch.h"
#include "db/Recordset.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// The picker window of the code search component: one listing narrowed by
// the text in its search box. Enter in the box searches again for a text
// typed since the list was filled, else picks the highlighted (or only)
// row; a double click, Enter on the list or "Select" picks the current row;
// Escape or "Cancel" closes it without a pick. Shown modally by clsCodeSearch only,
// through ask.
class frmCodeSearch : public ui::Form {
  Q_OBJECT

 public:
  using Search = std::function<db::Recordset(const QString& text)>;

  // The picked row among the rows of the last search.
  struct Pick {
    db::Recordset records;
    int row = -1;
  };

  explicit frmCodeSearch(QWidget* parent = nullptr);

  // Shows the listing (as setListing) and returns the pick; nothing when
  // the window was closed without one.
  static std::optional<Pick> ask(const QString& caption, const QList<clsCodeSearch::Column>& columns, Search search,
                                 const QString& text, const db::Recordset& rows);

  // The listing to show: its caption and columns, how to search it again,
  // and the text and rows of the first search.
  void setListing(const QString& caption, const QList<clsCodeSearch::Column>& columns, Search search,
                  const QString& text, const db::Recordset& rows);

  // True only when the window was closed by a pick.
  bool Valid() const { return valid_; }
  // The rows of the last search and the index of the picked one.
  const db::Recordset& Records() const { return rows_; }
  int PickedRow() const { return picked_; }

  QLabel* lblCaption;
  QLineEdit* txtSearch;
  ui::FlexGrid* grdList;
  QPushButton* cmdSelect;
  QPushButton* cmdCancel;

 signals:
  void picked(const frmCodeSearch::Pick& pick);

 protected:
  void Form_Activate() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;

 private:
  void Fill(const db::Recordset& rows);
  void SearchAgain();
  void cmdSelect_Click();
  void cmdCancel_Click();

  QList<clsCodeSearch::Column> columns_;
  Search search_;
  db::Recordset rows_;
  QString searched_;  // the text the list was filled for
  bool valid_ = false;
  int picked_ = -1;
};
