#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
namespace ui {
class EntryGrid;
class FlexGrid;
}  // namespace ui

// The entry windows (Post Charges, the cash and clinical assessments,
// Receivable Update) and what they share: the patient's header in boxes
// named as the chart's, the station in lblDeptCode, the departments the
// window may charge in lvwDepartments (code, name), the entry grid and the
// handlers every one of them runs the same way. What the chart's charge
// and assessment doors hand their window: the header and the departments.
// Such a window keeps the admission whose rows are entered and not yet
// saved in EnteredFor (empty when none), so that a door never hands it
// another patient while those rows wait.
class ChargeEntryForm : public ui::Form {
  Q_OBJECT
  Q_PROPERTY(QString EnteredFor READ EnteredFor WRITE setEnteredFor)

 public:
  // The sixteen header boxes, in the order the doors copy them.
  static const QStringList& HeaderBoxes();

  // Where the entry windows differ in the handlers they share.
  struct EntryWindowRules {
    // A chart door hands the window its patient, so EnteredFor follows the
    // rows entered. The receivable window chooses its own patient: no
    // door asks it, and its EnteredFor stays empty.
    bool handedByDoor = true;
  };

  // The window lays the header and the lists out itself, in a body it
  // puts in front of the stretch of the window's layout
  // (insertLayout(0, body)), which keeps the body at the top.
  ChargeEntryForm(const QString& name, const QString& caption, EntryWindowRules rules, QWidget* parent = nullptr);

  // The columns of the posted list the charge and receivable windows show,
  // as List_All_NURCharges gives them.
  enum PostedColumn {
    kPostedDept = 1,
    kPostedItem,
    kPostedDescription,
    kPostedQuantity,
    kPostedAmount,
    kPostedSlip,
    kPostedDate,
    kPostedUser,
    kPostedLocation,
    kPostedUserName,
    kPostedPackage,
    kPostedDosage,
  };
  // What names one posted line in every reload of the list: a reversal
  // under the same slip differs in its quantity and time.
  static QList<int> PostedLineKey() {
    return {kPostedDept, kPostedItem, kPostedQuantity, kPostedSlip, kPostedDate, kPostedLocation};
  }

  QString EnteredFor() const { return enteredFor_; }
  void setEnteredFor(const QString& idNum) { enteredFor_ = idNum; }

  QLineEdit* txtId;        // the admission the window charges
  QLineEdit* txtPno;       // its hospital number
  QLineEdit* txtRoom;      // its room
  QWidget* patientHeader;  // the sixteen boxes with their labels
  QLabel* lblDeptCode;
  QTreeWidget* lvwDepartments;
  ui::FlexGrid* mshflexEntry = nullptr;  // the entry grid, which the window makes and lays out
  ui::EntryGrid* entry = nullptr;        // its editor and rules, which the window makes

 protected:
  // F3 deletes the current row at once wherever the focus is, without the
  // Delete button's question; the editor and the grid take their own F3.
  void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) override;
  // The apostrophe never reaches a box of the window.
  void Form_KeyPress(QWidget* control, int& keyAscii) override;

  // The header as the entry windows show it: their captions, read and not
  // typed (Tab passes it over), and the departments list display only.
  void SetUpEntryHeader();
  // "Department Codes": the departments list, as tall as the header, over
  // the station.
  QGroupBox* MakeDepartmentsFrame();
  // The codes of lvwDepartments, which the entry grid's department column
  // takes.
  QStringList DepartmentCodes() const;
  // F3 in the editor or the grid is the grid's own: once its row is gone,
  // whether the window still holds an entry is told again.
  void FollowRowDeletions();
  // EnteredFor follows whether any row holds an entry; a window no door
  // hands its patient keeps it empty.
  void RefreshEnteredFor();
  // Enter on a line of the list acts on it as a double-click does.
  void ActOnEnter(ui::FlexGrid* list, std::function<void()> act);
  // The CDF button: the patient's fund window.
  static void OpenFund();
  // A department typed over another on a row that names an item (its
  // description as the question shows it): the nurse says whether the
  // item goes. Yes empties the item's cells (itemFrom to itemTo); No puts
  // the old code back and hides the editor, and answers false.
  bool ConfirmDepartmentChange(int deptCol, const QString& old, const QString& typed, const QString& description,
                               int itemFrom, int itemTo);
  // The Delete button on the current row: a row without entries is
  // refused, one with entries goes (the only row is blanked) once the
  // nurse says so, and the rows are numbered again. True when it went.
  bool DeleteCurrentRow(int descriptionCol);
  // The header's labels, in the order of HeaderBoxes().
  void setHeaderCaptions(const QStringList& captions);
  // A header box's text by the box's name; empty for a name not there.
  QString header(const char* box) const;

  // The patient's account as the charge slip prints it.
  struct SlipAccount {
    QString membership, company, admType;
  };
  // The charge slip's 16 values: the number, the patient as the header
  // shows it, the time twice, the doctor, the users and the copy marker.
  QVariantList ChargeSlipValues(const QString& slip, const QString& at, const SlipAccount& account,
                                const QString& userName, const QString& postedBy, const QString& nurse,
                                const QString& copy) const;

  // The entry grid's current row: a cell, its change, and the current
  // column, for the window's entry rules.
  QString cell(int col) const;
  void setCell(int col, const QString& text);
  void emptyCells(int from, int to);
  void setCurrentColumn(int col);

 private:
  EntryWindowRules rules_;
  QString enteredFor_;
  QList<QLabel*> headerLabels_;
};
