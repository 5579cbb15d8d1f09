#pragma once

#include <QObject>
#include <QString>

// Tells the windows that show where the ward's patients are (the patient
// list, an open chart) that a save has just moved an admission: a room
// transfer, a discharge, a kept room given up. Each reads what it shows
// again, so that the nurse sees the move as soon as it is stored.
// The saves belong to a later subsystem than the windows, which therefore
// only hear of a move here. One instance, for the whole program.
class AdmissionMoves : public QObject {
  Q_OBJECT

 public:
  static AdmissionMoves& notifier();

 signals:
  // The admission's number, trimmed.
  void moved(const QString& idNum);
};

// Called by a save that moved the admission, once it is stored. A window
// that cannot read itself again says so through its own error box.
void AnnounceAdmissionMoved(const QString& idNum);
