#include "app/Pollers.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/mdiOrMenu.h"
#include "charges/modChargeQueries.h"
#include "core/ErrorLog.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/modCoreQueries.h"
#include "core/modShared.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "discharge/modDischargeQueries.h"
#include "results/modResultQueries.h"
#include "ui/Agent.h"
#include "ui/Controls.h"

namespace {

// The instruction-sheet button blinks between this and its own colour.
const QColor kInstructionsBlink(192, 255, 255);

// Minutes from one time to another counted as minute boundaries crossed,
// so that seconds do not matter (09:10:59 to 09:30:00 is 20).
qint64 minuteBoundaries(const QDateTime& from, const QDateTime& to) {
  const auto minute = [](const QDateTime& t) { return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute())); };
  return minute(from).secsTo(minute(to)) / 60;
}

// The status-bar panel that stretches between the user's name and the
// clock: free for the note.
constexpr int kNotePanel = 3;

}  // namespace

MainPollers::MainPollers(mdiOrMenu& window)
    : QObject(&window),
      window_(window),
      instructionsFace_(ui::backColor(*window.cmdDCRInstructionsMedicationSheet)),
      dischargeBlink_(window.cmdDischarge, ui::Blinker::kRed),
      claimSlipBlink_(window.cmdClaimSlip, ui::Blinker::kGreen),
      resultsBlink_(window.cmdCommunication, ui::Blinker::kYellow) {
  setObjectName(QStringLiteral("Pollers"));
  struct TimerDef {
    QTimer** timer;
    const char* name;
    int interval;
    void (MainPollers::*tick)();
  };
  const TimerDef timers[] = {
      {&tmrServerTime, "tmrServerTime", 30000, &MainPollers::tmrServerTime_Timer},
      {&tmrChkDischarge, "tmrChkDischarge", 10000, &MainPollers::tmrChkDischarge_Timer},
      {&tmrDischarge, "tmrDischarge", ui::Blinker::kIntervalMs, &MainPollers::tmrDischarge_Timer},
      {&tmrChkClaimSlip, "tmrChkClaimSlip", 10000, &MainPollers::tmrChkClaimSlip_Timer},
      {&tmrClaimSlip, "tmrClaimSlip", ui::Blinker::kIntervalMs, &MainPollers::tmrClaimSlip_Timer},
      {&tmrDCRInstructions, "tmrDCRInstructions", 10000, &MainPollers::tmrDCRInstructions_Timer},
      {&tmrDCRInsMeds, "tmrDCRInsMeds", 500, &MainPollers::tmrDCRInsMeds_Timer},
      {&tmrComm, "tmrComm", 5000, &MainPollers::tmrComm_Timer},
      {&tmrButton, "tmrButton", ui::Blinker::kIntervalMs, &MainPollers::tmrButton_Timer},
      {&tmrNotice, "tmrNotice", 60000, &MainPollers::tmrNotice_Timer},
      {&tmrMerlin, "tmrMerlin", 15000, nullptr},
  };
  for (const TimerDef& s : timers) {
    auto* t = ui::make<QTimer>(&window, QString::fromLatin1(s.name));
    t->setInterval(s.interval);
    if (s.tick) connect(t, &QTimer::timeout, this, s.tick);
    *s.timer = t;
  }
  connect(window.Agent1, &ui::Agent::PutAway, this, &MainPollers::CharacterPutAway);
}

QString MainPollers::UnreachableNote() {
  return QStringLiteral("Cannot reach the hospital database server; trying again");
}

void MainPollers::Poll(Gate& gate, const std::function<void()>& body) {
  try {
    body();
    gate.failing = false;
    Answered();
  } catch (const std::exception& e) {
    if (const auto* dbError = dynamic_cast<const db::Error*>(&e); dbError && dbError->isServerUnreachable()) {
      Unreachable(*dbError);
      return;
    }
    Answered();  // the failure is the poll's own: the server did answer
    if (gate.failing) return;
    gate.failing = true;  // before the box: the timer fires again while it is open
    ShowError(e);
  }
}

// The first poll to find the server gone says so; the others, and the same
// ones at their next turns, only try again. The note is set before the box,
// whose wait lets the timers fire.
void MainPollers::Unreachable(const db::Error& error) {
  if (unreachable_) return;
  unreachable_ = true;
  window_.StbEr[kNotePanel]->setText(UnreachableNote());
  if (telling_) return;  // gone again before the nurse closed the first box
  telling_ = true;
  ShowError(error);
  telling_ = false;
}

void MainPollers::Answered() {
  if (!unreachable_) return;
  unreachable_ = false;
  window_.StbEr[kNotePanel]->clear();
  window_.ShowServerName();  // after a failover, another server answers
  logError(QStringLiteral("The hospital database server answers again."));
}

void MainPollers::tmrServerTime_Timer() {
  Poll(clockGate_, [this] {
    GetServerDateTime();
    ShowServerClock();
  });
}

void MainPollers::ShowServerClock() {
  window_.StbEr[5]->setText(FormatTime12(gServerTime));
  window_.StbEr[6]->setText(FormatDate(gServerTime));
}

ui::AgentCharacter& MainPollers::Character(const char* name) const {
  return window_.Agent1->Characters(QString::fromLatin1(name));
}

void MainPollers::StopAndHide(const char* name) {
  if (ui::AgentCharacter* c = window_.Agent1->find(QString::fromLatin1(name))) {
    c->Stop();
    c->Hide();
  }
}

void MainPollers::CharacterPutAway(const QString& name) {
  if (name.compare(QLatin1String("genie"), Qt::CaseInsensitive) == 0) genieAwayFor_ = readyForDischarge_;
}

void MainPollers::tmrChkDischarge_Timer() {
  Poll(dischargeGate_, [this] {
    const db::Recordset rs = GetPatientsReadyForDischarge(gStationID);
    readyForDischarge_.clear();
    for (int row = 0; row < rs.RecordCount(); ++row) readyForDischarge_ << rs.at(row, 0).toString().trimmed();
    readyForDischarge_.sort(Qt::CaseInsensitive);
    if (genieAwayFor_ && *genieAwayFor_ != readyForDischarge_) genieAwayFor_.reset();
    if (rs.empty()) {
      StopAndHide("genie");
      // Nobody is waiting any more: the button goes, as the other polls'.
      window_.cmdDischarge->hide();
      tmrDischarge->stop();
      return;
    }
    window_.cmdDischarge->show();
    tmrDischarge->start();
    KeepServerDateTime(rs.at(0, QStringLiteral("Tdate")));
    const db::Value goodUpTo = rs.at(0, QStringLiteral("Good Up To"));
    if (goodUpTo.isNull()) return;
    const QDateTime since = goodUpTo.toDateTime();
    if (!since.isValid())
      throw db::Error(QStringLiteral("Type mismatch: \"Good Up To\" is not a date: ") + goodUpTo.toString());
    if (minuteBoundaries(since, gServerTime) < mdiOrMenu::kGenieMinutes) return;
    if (genieAwayFor_) return;  // put away by the nurse for this very list
    ui::AgentCharacter& genie = Character("genie");
    genie.Show();
    genie.setLanguageID(1033);
    genie.Play(QStringLiteral("announce"));
    genie.Speak(QStringLiteral("There are available patients ready to be discharge."));
    genie.Speak(QStringLiteral(" Double click me to view the list."));
  });
}

void MainPollers::tmrDischarge_Timer() {
  dischargeBlink_.tick();
}

void MainPollers::tmrChkClaimSlip_Timer() {
  Poll(claimSlipGate_, [this] {
    const bool rows = AnyClaimSlipsToPrint(gStationID);
    window_.cmdClaimSlip->setVisible(rows);
    if (rows)
      tmrClaimSlip->start();
    else
      tmrClaimSlip->stop();
  });
}

void MainPollers::tmrClaimSlip_Timer() {
  claimSlipBlink_.tick();
}

void MainPollers::tmrDCRInstructions_Timer() {
  Poll(instructionsGate_, [this] {
    const bool rows = AnyPatientsForDischargeSheet(gStationID);
    window_.cmdDCRInstructionsMedicationSheet->setVisible(rows);
    window_.cmdDCRInstructionsMedicationSheet->setEnabled(rows);
    if (rows)
      tmrDCRInsMeds->start();
    else
      tmrDCRInsMeds->stop();
  });
}

void MainPollers::tmrDCRInsMeds_Timer() {
  QPushButton& button = *window_.cmdDCRInstructionsMedicationSheet;
  const QColor now = ui::backColor(button);
  if (now == instructionsFace_)
    ui::setBackColor(button, kInstructionsBlink);
  else if (now == kInstructionsBlink)
    ui::setBackColor(button, instructionsFace_);
}

void MainPollers::tmrComm_Timer() {
  Poll(resultsGate_, [this] {
    const bool rows = AnyResultsToPrint(gStationID);
    window_.cmdCommunication->setVisible(rows);
    if (rows)
      tmrButton->start();
    else
      tmrButton->stop();
  });
}

void MainPollers::tmrButton_Timer() {
  resultsBlink_.tick(!window_.cmdCommunication->isHidden());
}

void MainPollers::tmrNotice_Timer() {
  tmrNotice->stop();
  Poll(noticeGate_, [this] {
    if (AnyOpenDischargeNotice())
      AnnounceDischargeNotice();
    else
      StopAndHide("merlin");
  });
  // One failed count must not end the notices for the rest of the run.
  if (!window_.isShutDown()) tmrNotice->start();
}

void MainPollers::AnnounceDischargeNotice() {
  ui::AgentCharacter& merlin = Character("merlin");
  merlin.Show();
  merlin.Play(QStringLiteral("announce"));
  merlin.Speak(QStringLiteral("You have discharge notice."));
}
