#pragma once

#include <QStringList>
#include <array>
#include <optional>

#include "ui/Form.h"

class QComboBox;
class QLabel;
class QPushButton;

// "Locations": the picker of the inventory locations the ward's revenues
// stock from. Shown modally (see ask); it answers its caller, and leaves the
// chosen location in gInventoryLocationID and gInventoryLocationName, both
// empty when the picker was cancelled or closed. "Select" works only once a
// location of the list is chosen. The arrows go along the list, Enter
// selects, Esc cancels.
class frmLocation : public ui::Form {
  Q_OBJECT

 public:
  static constexpr int kCancel = 0;
  static constexpr int kSelect = 1;

  struct Location {
    QString id;
    QString name;
  };

  explicit frmLocation(QWidget* parent = nullptr);

  // Shows the picker; the location selected, or nothing when it was
  // cancelled or closed.
  static std::optional<Location> ask();

  QLabel* lblSelectLocation;
  QComboBox* cboLocation;
  std::array<QPushButton*, 2> cmdCommand;

 signals:
  void selected(const frmLocation::Location& location);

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
