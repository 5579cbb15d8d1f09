#pragma once

#include <QString>
#include <array>

#include "ui/Form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmFinal;

namespace ui {
class EntryGrid;
class FlexGrid;
}  // namespace ui

// The one-department request entry: the nurse types the exams of one
// department into a grid instead of ticking them one by one. Enter on a
// code looks the exam up in the department's catalog, prices it, refuses a
// duplicate, an exam already ordered, pending or processed today, and asks
// the order details; QTY takes a quantity up to the exam's maximum, STAT Y
// or N. Nothing reaches the chart until Accept: then every row with a code
// becomes one order of the chart's orders grid, the laboratory profiles'
// members go to the chart's profile list, and the chart's orders that an
// entered profile covers leave it. Exit (or the close box) hands nothing
// over. The window writes nothing to the database.
//
// Its opener sets the Caption (which loads it), the department box txtDept
// and Department, in that order, then shows it modally.
class frmRequest : public ui::Form {
  Q_OBJECT
  Q_PROPERTY(QString Department READ Department WRITE setDepartment)

 public:
  explicit frmRequest(QWidget* parent = nullptr);

  QString Department() const { return department_; }
  void setDepartment(const QString& code) { department_ = code; }

  static constexpr int kAccept = 0;
  static constexpr int kExit = 1;
  static constexpr int kDelete = 2;

  QFrame* fraEntry;
  ui::FlexGrid* mshflexEntry;
  QLineEdit* txtEntry;
  QGroupBox* fraMessage;  // "Message"
  QLabel* lblMessage;
  std::array<QPushButton*, 3> cmdOption{};  // (0) "&Accept", (1) "&Exit", (2) "&Delete"
  QLineEdit* txtDept;                       // hidden: the department the rows go under
  ui::FlexGrid* mshflexProfileList;         // hidden: the members of the profiles entered
  ui::EntryGrid* entry;

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

 private:
  void cmdOption_Click(int index);
  void Accept();
  void DeleteCurrentRow();
  void txtEntry_Enter(int col, const QString& text);
  // Enter on CODE: true when the row was filled and the editor moves on.
  bool EnterCode(const QString& text);
  bool EnterQuantity(const QString& text);
  void setQuantity(const QString& text);  // and the amount it makes
  bool QuantityFits(const QString& text);
  void EnterStat(const QString& text);

  bool IsExamInOrders(const QString& code) const;
  bool IsRestrictedForCashBasis(const QString& department, const QString& code);
  void CopyProfileList(frmFinal& chart);
  // Every cell of the row emptied, and the members of a profile it held
  // dropped from the profile list.
  void EmptyRow(int row);
  QString cell(int col) const;
  void setCell(int col, const QString& text);

  QString department_;
};
