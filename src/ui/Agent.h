#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QLabel;
class QTimer;

namespace ui {

// One animated assistant character ("genie", "merlin") of the main window:
// a small balloon with the character's name and what it says. Requests are
// taken at once and never waited for, as the old characters queued them and
// played them on their own.
//
// The balloon never covers a control of the window the nurse works in (the
// main window's active child window), a window shown over the main window (a
// dialog, a message box, a menu) or the main window's own bars: it stands in
// the lower right corner of the main window's area when that is clear, else
// in the free part of the toolbar, else in the clear spot of the area
// nearest that corner, and waits out of sight while there is none. A click
// on it (one that does not become a double click) or Esc in the main window
// puts it away (PutAway).
class AgentCharacter : public QFrame {
  Q_OBJECT

 public:
  AgentCharacter(const QString& name, const QString& file, QWidget* host);

  QString Name() const { return name_; }
  QString file() const { return file_; }

  void Show();
  void Hide();
  // Cancels what the character is doing and what it has queued: the balloon
  // is emptied; the character stays shown or hidden.
  void Stop();
  // Starts an animation ("announce"); a new announcement starts a new
  // balloon text.
  void Play(const QString& animation);
  void Speak(const QString& text);
  int LanguageID() const { return languageId_; }
  void setLanguageID(int id);
  // The nurse has put the balloon away: it stops and hides and says so
  // (putAway), so that whoever made it speak can hold it back.
  void PutAway();

  // Shown by Show and neither hidden nor put away since; while no clear spot
  // is found the balloon itself waits out of sight.
  bool isShown() const { return shown_; }
  QString balloonText() const;
  QString lastAnimation() const { return lastAnimation_; }
  // Every request in order: "Show", "Hide", "Stop", "Play announce",
  // "Speak <text>", "LanguageID 1033".
  QStringList requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }

  // Finds the balloon its spot again (the windows around it changed).
  void Place();

 signals:
  void doubleClicked(const QString& name);
  void putAway(const QString& name);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // The balloon's size at this width, its layout set to the name above the
  // words or beside them.
  QSize shape(int width, bool sideBySide);

  QString name_;
  QString file_;
  QLabel* lblName_;
  QLabel* lblSpeech_;
  QBoxLayout* box_;
  QTimer* click_;  // a click puts the balloon away unless a double click follows
  QStringList speech_;
  QString lastAnimation_;
  QStringList requests_;
  int languageId_ = 0;
  bool shown_ = false;
  bool doubleClicking_ = false;
};

// The Agent control of the main window: holds the loaded characters by name
// (letter case ignored, as the old control did) and reports a double click
// on any of them with the character's name, and a character the nurse put
// away. It keeps the shown balloons clear of the windows as they open,
// close, move and change, and Esc pressed in the main window puts them
// away.
class Agent : public QObject {
  Q_OBJECT

 public:
  explicit Agent(QWidget* host);

  // Loads (or loads again) the character under its name from its file.
  AgentCharacter& Load(const QString& name, const QString& file);
  void Unload(const QString& name);
  // The loaded character; throws std::runtime_error when it is not loaded.
  AgentCharacter& Characters(const QString& name) const;
  AgentCharacter* find(const QString& name) const;
  bool isLoaded(const QString& name) const { return find(name) != nullptr; }

 signals:
  void DblClick(const QString& characterName);
  void PutAway(const QString& characterName);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool anyShown() const;
  void PlaceLater();

  QWidget* host_;
  QList<QPointer<AgentCharacter>> characters_;
  bool placing_ = false;  // a placement is queued
};

}  // namespace ui
