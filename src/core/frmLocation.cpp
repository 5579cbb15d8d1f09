/*
 * Builds the modal inventory-location picker and refills it on each load. The ids and names are
 * kept in two lists parallel to the combo box's items, so a position in the box is also a position
 * in both lists. ChosenLocation maps the shown text back to that position; it decides both whether
 * Select is enabled and what Select stores. Form_Load clears the two globals first, and only
 * Select writes them again before emitting selected and unloading.
 */
#include "core/frmLocation.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/modCoreQueries.h"
#include "ui/AskModal.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Guard.h"
#include "ui/WindowPlacement.h"

frmLocation::frmLocation(QWidget* parent) : ui::Form(parent) {
  setObjectName(QStringLiteral("frmLocation"));
  setCaption(QStringLiteral("Locations"));

  lblSelectLocation = ui::make<QLabel>(this, QStringLiteral("lblSelectLocation"), QStringLiteral("Select Location"));
  cboLocation = ui::make<QComboBox>(this, QStringLiteral("cboLocation"));
  // Typing helps the nurse reach a name, but NoInsert keeps typed text out of the list so items
  // stay aligned with locationIds_.
  cboLocation->setEditable(true);
  cboLocation->setInsertPolicy(QComboBox::NoInsert);
  cmdCommand[kCancel] =
      ui::makeElement<QPushButton>(this, QStringLiteral("cmdCommand"), kCancel, QStringLiteral("Cancel"));
  cmdCommand[kSelect] =
      ui::makeElement<QPushButton>(this, QStringLiteral("cmdCommand"), kSelect, QStringLiteral("Select"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdCommand[kSelect]);
  buttons->addWidget(cmdCommand[kCancel]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblSelectLocation);
  layout->addWidget(cboLocation);
  layout->addLayout(buttons);
  cmdCommand[kSelect]->setDefault(true);  // Enter picks the location shown
  setCancelButton(cmdCommand[kCancel]);
  FitToContents();

  setTabOrder(cboLocation, cmdCommand[kSelect]);
  setTabOrder(cmdCommand[kSelect], cmdCommand[kCancel]);

  connect(cboLocation, &QComboBox::currentTextChanged, this, &frmLocation::cboLocation_Change);
  for (int i = 0; i < int(cmdCommand.size()); ++i)
    ui::connectGuarded(cmdCommand[i], &QPushButton::clicked, this, [this, i] { cmdCommand_Click(i); });
}

std::optional<frmLocation::Location> frmLocation::ask() {
  return ui::askModal<Location>(ui::Forms::get<frmLocation>(), &frmLocation::selected);
}

void frmLocation::Form_Load() {
  // Only "Select" answers; any other way out leaves no earlier answer behind.
  gInventoryLocationID.clear();
  gInventoryLocationName.clear();
  // A list that cannot be read is shown as an error; the picker still opens.
  ui::guarded([this] { LoadLocations(); });
  // Runs even when loading failed, so an empty box leaves Select disabled.
  cboLocation_Change();
}

void frmLocation::LoadLocations() {
  locationIds_.clear();
  locationNames_.clear();
  cboLocation->clear();
  const db::Recordset rs = GetInventoryLocations();
  for (const db::Row r : rs) {
    locationIds_.append(r["LocationID"].toString());
    locationNames_.append(r["LocationName"].toString());
    cboLocation->addItem(r["LocationName"].toString());
  }
  // Refitted after filling because the width depends on the names; the constructor's call saw an
  // empty box.
  FitToContents();
}

// Wide enough for the longest location name and the caption.
void frmLocation::FitToContents() {
  int widest = 0;
  for (int i = 0; i < cboLocation->count(); ++i)
    widest = qMax(widest, cboLocation->fontMetrics().horizontalAdvance(cboLocation->itemText(i)));
  // Example: a longest name of 300 pixels asks for 348, unless the largest client width less 24 is
  // smaller.
  cboLocation->setMinimumWidth(qMin(widest + 48, ui::largestClientSize(this).width() - 24));
  // At least 340 by 130, grown to the layout's hint and to the title bar's width so the caption
  // fits.
  setFixedSize(QSize(340, 130).expandedTo(sizeHint()).expandedTo(QSize(ui::titleBarWidth(*this), 0)));
}

int frmLocation::ChosenLocation() const {
  const QString shown = cboLocation->currentText();
  const int current = cboLocation->currentIndex();
  // The current index counts only while its item text still equals what is shown; after typing it
  // may still point at an earlier item.
  if (current >= 0 && current < locationIds_.size() && cboLocation->itemText(current) == shown) return current;
  // MatchFixedString is a whole-text match without regard to case, so "pharmacy" finds "Pharmacy".
  const int typed = cboLocation->findText(shown, Qt::MatchFixedString);
  return typed >= 0 && typed < locationIds_.size() ? typed : -1;
}

void frmLocation::cboLocation_Change() {
  cmdCommand[kSelect]->setEnabled(ChosenLocation() >= 0);
}

void frmLocation::cmdCommand_Click(int index) {
  if (index == kSelect) {
    const int chosen = ChosenLocation();
    // A text matching no location leaves the picker open.
    if (chosen < 0) return;
    // The globals are set before the signal, so a slot on selected already sees them.
    gInventoryLocationID = locationIds_[chosen];
    gInventoryLocationName = locationNames_[chosen];
    emit selected({gInventoryLocationID, gInventoryLocationName});
  } else {
    gInventoryLocationID.clear();
    gInventoryLocationName.clear();
  }
  Unload();
}
