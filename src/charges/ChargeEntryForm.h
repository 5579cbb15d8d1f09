#pragma once

#include <QString>
#include <QStringList>

#include "core/PlaceholderForm.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

// What the chart's charge and assessment doors hand their window: the
// patient's header in boxes named as the chart's, the station in
// lblDeptCode and the departments the window may charge in lvwDepartments
// (code, name). The window keeps the admission whose rows are entered and
// not yet saved in EnteredFor (empty when none), so that a door never
// hands it another patient while those rows wait.
class ChargeEntryForm : public PlaceholderForm {
  Q_OBJECT
  Q_PROPERTY(QString EnteredFor READ EnteredFor WRITE setEnteredFor)

 public:
  // The sixteen header boxes, in the order the doors copy them.
  static const QStringList& HeaderBoxes();

  ChargeEntryForm(const QString& name, const QString& caption, const QString& what, QWidget* parent = nullptr);

  QString EnteredFor() const { return enteredFor_; }
  void setEnteredFor(const QString& idNum) { enteredFor_ = idNum; }

  QLabel* lblDeptCode;
  QTreeWidget* lvwDepartments;

 private:
  QString enteredFor_;
};
