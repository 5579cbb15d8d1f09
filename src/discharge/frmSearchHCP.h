#pragma once

#include <QString>
#include <optional>

#include "ui/Form.h"

class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// One of the station's plan texts, as a pick copies it into a sheet's plan.
struct HomeCarePlanText {
  QString code, description, activityLevel, dietInstruction, treatment, whatToObserve, consideration;
};

// "Search Home Care Plan": the station's active plan texts whose
// description starts with the sheet's search text, searched once as the
// window opens; a double-click (or Enter on a row) picks, "Cancel" leaves.
class frmSearchHCP : public ui::Form {
  Q_OBJECT

 public:
  explicit frmSearchHCP(QWidget* parent = nullptr);

  // Shows the window modally on the search text; the picked plan text, or
  // nothing when the nurse cancelled.
  static std::optional<HomeCarePlanText> ask(const QString& searchText);

  QLineEdit* txtSearchStr;
  ui::FlexGrid* grdDispWindow;
  QPushButton* cmdCancel;

  void SearchInterpretations(const QString& searchText);

 private:
  void Pick();
  std::optional<HomeCarePlanText> picked_;
};
