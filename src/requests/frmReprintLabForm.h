#pragma once

#include <QString>
#include <array>

#include "ui/Form.h"

class QPushButton;
namespace ui {
class FlexGrid;
}

// "List of Requested Laboratory Exams - <patient>": the admission's
// laboratory requests from the station, and the reprint of the laboratory
// request form of the chosen request's print group. The caller sets PxName
// (the caption names the patient) and SetIDNum (the admission whose
// requests are listed; setting it lists them) and shows it modally.
// cmdOption 0 "&Reprint" re-validates the nurse and prints the group's
// form again in the modal report window; 1 "&Close". The window stays open
// for further reprints.
class frmReprintLabForm : public ui::Form {
  Q_OBJECT

 public:
  // The list's columns; 0, 8, 9 and 10 are hidden working columns.
  enum Column {
    kCode = 1,
    kDescription,
    kRequestDate,
    kRequestedBy,
    kSection,
    kType,
    kSpecimen,
    kRequestNum,
    kPrintGroup,
    kChargeslip,
    kRemarks,
    kColumns
  };

  explicit frmReprintLabForm(QWidget* parent = nullptr);

  void setPxName(const QString& name);
  void setSetIDNum(const QString& idNum);

  ui::FlexGrid* mshflexLabList;
  std::array<QPushButton*, 2> cmdOption{};

 private:
  void LoadRequests();
  void cmdOption_Click(int index);
  void Reprint();

  QString pxName_;
  QString idNum_;
};
