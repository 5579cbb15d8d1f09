#pragma once

#include <optional>

#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class clsAdmission;
class frmFinal;

namespace ui {
class CheckList;
}

// An exam picker: a department's active exams as a sorted list with a tick
// box each, opened modally from the chart's other-departments list. A tick
// orders the exam for the chart's patient (the pending and processed-today
// checks, at client site ZUV the restriction of cash-basis patients, the
// order details, the price) as one row of the chart's orders grid; an
// untick takes that row out again. Nothing is written to the database: the
// chart's save sends the rows. Close unticks the department's entry in the
// chart's list and hides the picker, which keeps its ticks until the chart
// refills its list. The seven departments' pickers differ only in their
// configuration; each is a window type of its own, as the program keeps one
// window per type.
class frmExamPicker : public ui::Form {
  Q_OBJECT

 public:
  enum class Price {
    None,        // the row goes without AMOUNT, and gRequestAmount is left alone
    RateLetter,  // rate F from the department's catalog for a patient priced at F, else the room class's price
    RoomClass,   // always the room class's price
  };
  struct Config {
    const char* window = nullptr;
    const char* caption = nullptr;
    const char* department = nullptr;
    const char* list = nullptr;  // also the LIST column of the rows the picker adds
    const char* departmentBox = nullptr;
    const char* closeButton = nullptr;
    Price price = Price::None;
    bool statAnswer = false;        // false: the STAT column stays empty
    bool requestingDoctor = false;  // the dialog's requesting doctor goes into the row
    // The admission's cash-basis flag for the department when, at client
    // site ZUV, the picker refuses the exams its catalog restricts; null
    // where it does not.
    std::optional<bool> (clsAdmission::*cashBasisFlag)() const = nullptr;
    bool closeBox = false;  // the title bar's close box (it closes as the Close button does)
  };

  const Config& config() const { return config_; }

  ui::CheckList* lstList;  // named as the department's list
  QLineEdit* txtDept;      // the chart's entry of the department, put there before the picker is shown
  QPushButton* cmdExit;    // "&Close"

 protected:
  frmExamPicker(const Config& config, QWidget* parent);
  // Closing the shown picker any other way (its close box, Esc) closes it
  // as the Close button does; it is never unloaded while shown.
  void Form_Unload(bool& cancel) override;

 private:
  void lstList_Click();
  void cmdExit_Click();
  // The row of the current item in the orders grid: 0 when there is none.
  int FindExamInOrders(frmFinal& chart) const;
  void IsExamInOrders(frmFinal& chart);
  void RemoveExamFromOrders(frmFinal& chart);
  void UntickCurrentItem();
  QString ExamPrice(frmFinal& chart, const QString& department, const QString& code) const;

  const Config& config_;
  QString currentItem_;          // the whole text of the item last clicked
  bool alreadyOrdered_ = false;  // the orders grid holds a row of the current item
};

// The seven pickers, one type each.
class frmAudio : public frmExamPicker {
  Q_OBJECT
 public:
  explicit frmAudio(QWidget* parent = nullptr);
};
class frmCTfile : public frmExamPicker {
  Q_OBJECT
 public:
  explicit frmCTfile(QWidget* parent = nullptr);
};
class frmHeart : public frmExamPicker {
  Q_OBJECT
 public:
  explicit frmHeart(QWidget* parent = nullptr);
};
class frmNuclear : public frmExamPicker {
  Q_OBJECT
 public:
  explicit frmNuclear(QWidget* parent = nullptr);
};
class frmPTFile : public frmExamPicker {
  Q_OBJECT
 public:
  explicit frmPTFile(QWidget* parent = nullptr);
};
class frmRTfile : public frmExamPicker {
  Q_OBJECT
 public:
  explicit frmRTfile(QWidget* parent = nullptr);
};
class frmNeuRoExams : public frmExamPicker {
  Q_OBJECT
 public:
  explicit frmNeuRoExams(QWidget* parent = nullptr);
};

// Registers the seven pickers with ui::WindowRegistry (shown modally) and
// hands their lists to the chart's orders tab, which fills them.
void registerExamPickers();
