#pragma once

#include <QStringList>
#include <array>

#include "ui/Form.h"

class QComboBox;
class QLabel;
class QPushButton;

// "Locations": the picker of the inventory locations the ward's revenues
// stock from. Shown modally; afterwards gInventoryLocationID and
// gInventoryLocationName hold the chosen location, both empty when the
// picker was cancelled or closed. "Select" works only once a location of
// the list is chosen. The arrows go along the list, Enter selects, Esc
// cancels.
class frmLocation : public ui::Form {
  Q_OBJECT

 public:
  static constexpr int kCancel = 0;
  static constexpr int kSelect = 1;

  explicit frmLocation(QWidget* parent = nullptr);

  QLabel* lblSelectLocation;
  QComboBox* cboLocation;
  std::array<QPushButton*, 2> cmdCommand;

 protected:
  void Form_Load() override;

 private:
  void LoadLocations();
  void FitToContents();
  // The list position of the location shown in the box; -1 when the box
  // holds no location of the list.
  int ChosenLocation() const;
  void cboLocation_Change();
  void cmdCommand_Click(int index);

  QStringList locationIds_;
  QStringList locationNames_;
};
