#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "ui/Blinker.h"

class QTimer;
class mdiOrMenu;
namespace db {
class Error;
}
namespace ui {
class AgentCharacter;
}

// The main window's pollers. They watch the shared database for work other
// departments leave for the ward and show it on the window's four hidden
// blinking toolbar buttons and through its two assistant characters
// ("genie": discharges; "merlin": discharge notices), and keep the status
// bar's server clock. The timers are the window's (its shutdown stops
// them); the window starts them at start-up as its site and setup say.
//
// The genie the nurse puts away (a click, Esc) keeps quiet until the list
// of patients ready for discharge changes; the button blinks all the same.
//
// A poll's failure is shown once and again only after that poll has worked.
// A server that cannot be reached is one plain box for all the pollers
// together and a note in the status bar while it lasts: the pollers go on
// asking at their intervals without a word, and the note goes as soon as
// one of them is answered.
class MainPollers : public QObject {
  Q_OBJECT

 public:
  // One poll's account of its failures.
  struct Gate {
    bool failing = false;
  };

  // Made once the window has its notice buttons, status bar and characters.
  explicit MainPollers(mdiOrMenu& window);

  // Runs one poll, or a refresh that repeats by itself as a poll does.
  void Poll(Gate& gate, const std::function<void()>& body);
  // Whether the last poll found the server unreachable.
  bool ServerUnreachable() const { return unreachable_; }
  // The status bar's note while the server cannot be reached.
  static QString UnreachableNote();

  void tmrServerTime_Timer();
  void tmrChkDischarge_Timer();
  void tmrDischarge_Timer();
  void tmrChkClaimSlip_Timer();
  void tmrClaimSlip_Timer();
  void tmrDCRInstructions_Timer();
  void tmrDCRInsMeds_Timer();
  void tmrComm_Timer();
  void tmrButton_Timer();
  void tmrNotice_Timer();

  void ShowServerClock();
  void AnnounceDischargeNotice();
  ui::AgentCharacter& Character(const char* name) const;
  // A character that is not loaded is not shown: there is nothing to stop.
  void StopAndHide(const char* name);

  QTimer* tmrServerTime;
  QTimer* tmrChkDischarge;
  QTimer* tmrDischarge;
  QTimer* tmrChkClaimSlip;
  QTimer* tmrClaimSlip;
  QTimer* tmrDCRInstructions;
  QTimer* tmrDCRInsMeds;
  QTimer* tmrComm;
  QTimer* tmrButton;
  QTimer* tmrNotice;
  QTimer* tmrMerlin;

 private:
  void Unreachable(const db::Error& error);
  void Answered();
  void CharacterPutAway(const QString& name);

  mdiOrMenu& window_;
  QColor instructionsFace_;  // the instruction-sheet button's own colour
  ui::Blinker dischargeBlink_;
  ui::Blinker claimSlipBlink_;
  ui::Blinker resultsBlink_;
  Gate clockGate_;
  Gate dischargeGate_;
  Gate claimSlipGate_;
  Gate instructionsGate_;
  Gate resultsGate_;
  Gate noticeGate_;
  QStringList readyForDischarge_;            // the admissions of the last discharge poll
  std::optional<QStringList> genieAwayFor_;  // the list the nurse put the genie away at
  bool unreachable_ = false;
  bool telling_ = false;  // the unreachable box is open
};
