#pragma once

#include <QString>
#include <optional>

#include "ui/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the meals dialog hands back.
struct MealEntry {
  double amount = 0;
  QString remarks;
};

// "Additional Amount (Doctors' Meals)" of a meal row: the amount and
// remarks, shown as the row holds them; OK hands them back, "Clear" empties
// them. An amount that is not a number reads as the number it starts with.
class frmMeals : public ui::Form {
  Q_OBJECT

 public:
  explicit frmMeals(QWidget* parent = nullptr);

  QString Procedure;  // the row's description
  QString Remarks;
  double Amount = 0;

  // Nothing when closed without OK.
  static std::optional<MealEntry> ask(const QString& procedure, const QString& remarks, double amount);

  QLabel* lblProcedure;
  QLineEdit* txtAmount;
  QLineEdit* txtRemarks;
  QCheckBox* chkClear;
  QPushButton* cmdOK;

 signals:
  void accepted(const MealEntry& meal);

 protected:
  void Form_Activate() override;

 private:
  void chkClear_Click();
  void cmdOK_Click();

  bool opened_ = false;
};
