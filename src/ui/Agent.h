#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;

namespace ui {

// One animated assistant character ("genie", "merlin") of the main window:
// a small balloon in the window's lower right corner with the character's
// name and what it says. Requests are taken at once and never waited for,
// as the old characters queued them and played them on their own.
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

  bool isShown() const { return !isHidden(); }
  QString balloonText() const;
  QString lastAnimation() const { return lastAnimation_; }
  // Every request in order: "Show", "Hide", "Stop", "Play announce",
  // "Speak <text>", "LanguageID 1033".
  QStringList requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }

 signals:
  void doubleClicked(const QString& name);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void place();

  QString name_;
  QString file_;
  QLabel* lblName_;
  QLabel* lblSpeech_;
  QStringList speech_;
  QString lastAnimation_;
  QStringList requests_;
  int languageId_ = 0;
};

// The Agent control of the main window: holds the loaded characters by name
// (letter case ignored, as the old control did) and reports a double click
// on any of them with the character's name.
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

 private:
  QWidget* host_;
  QList<QPointer<AgentCharacter>> characters_;
};

}  // namespace ui
