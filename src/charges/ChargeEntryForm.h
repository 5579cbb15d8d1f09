#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QTreeWidget;
namespace ui {
class FlexGrid;
}

// What the chart's charge and assessment doors hand their window: the
// patient's header in boxes named as the chart's, the station in
// lblDeptCode and the departments the window may charge in lvwDepartments
// (code, name). The window keeps the admission whose rows are entered and
// not yet saved in EnteredFor (empty when none), so that a door never
// hands it another patient while those rows wait.
class ChargeEntryForm : public ui::Form {
  Q_OBJECT
  Q_PROPERTY(QString EnteredFor READ EnteredFor WRITE setEnteredFor)

 public:
  // The sixteen header boxes, in the order the doors copy them.
  static const QStringList& HeaderBoxes();

  // The window lays the header and the lists out itself, in a body it
  // puts in front of the stretch of the window's layout
  // (insertLayout(0, body)), which keeps the body at the top.
  ChargeEntryForm(const QString& name, const QString& caption, QWidget* parent = nullptr);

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

 protected:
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
  QString enteredFor_;
  QList<QLabel*> headerLabels_;
};
