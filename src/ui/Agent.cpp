#include "ui/Agent.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <stdexcept>

#include "ui/Controls.h"

namespace ui {

AgentCharacter::AgentCharacter(const QString& name, const QString& file, QWidget* host)
    : QFrame(host), name_(name), file_(file) {
  setObjectName(QStringLiteral("Agent1_") + name);
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 225));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  lblName_ = make<QLabel>(this, QStringLiteral("lblName"), name.left(1).toUpper() + name.mid(1));
  QFont bold = lblName_->font();
  bold.setBold(true);
  lblName_->setFont(bold);
  lblSpeech_ = make<QLabel>(this, QStringLiteral("lblSpeech"));
  lblSpeech_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->addWidget(lblName_);
  layout->addWidget(lblSpeech_);
  setFixedWidth(260);
  hide();
}

QString AgentCharacter::balloonText() const {
  return speech_.join(QString());
}

void AgentCharacter::place() {
  QWidget* host = parentWidget();
  if (!host) return;
  adjustSize();
  // Above the status bar, clear of the window's right edge.
  move(host->width() - width() - 16, host->height() - height() - 40);
  raise();
}

void AgentCharacter::Show() {
  requests_.append(QStringLiteral("Show"));
  place();
  show();
}

void AgentCharacter::Hide() {
  requests_.append(QStringLiteral("Hide"));
  hide();
}

void AgentCharacter::Stop() {
  requests_.append(QStringLiteral("Stop"));
  speech_.clear();
  lblSpeech_->clear();
}

void AgentCharacter::Play(const QString& animation) {
  requests_.append(QStringLiteral("Play ") + animation);
  lastAnimation_ = animation;
  speech_.clear();
  lblSpeech_->clear();
}

void AgentCharacter::Speak(const QString& text) {
  requests_.append(QStringLiteral("Speak ") + text);
  speech_.append(text);
  lblSpeech_->setText(balloonText());
  if (isShown()) place();
}

void AgentCharacter::setLanguageID(int id) {
  requests_.append(QStringLiteral("LanguageID %1").arg(id));
  languageId_ = id;
}

void AgentCharacter::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  emit doubleClicked(name_);
}

Agent::Agent(QWidget* host) : QObject(host), host_(host) {
  setObjectName(QStringLiteral("Agent1"));
}

AgentCharacter* Agent::find(const QString& name) const {
  for (const QPointer<AgentCharacter>& c : characters_)
    if (c && c->Name().compare(name, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

AgentCharacter& Agent::Load(const QString& name, const QString& file) {
  Unload(name);
  auto* c = new AgentCharacter(name, file, host_);
  connect(c, &AgentCharacter::doubleClicked, this, &Agent::DblClick);
  characters_.append(c);
  return *c;
}

void Agent::Unload(const QString& name) {
  AgentCharacter* c = find(name);
  if (!c) return;
  characters_.removeAll(c);
  c->hide();
  c->deleteLater();
}

AgentCharacter& Agent::Characters(const QString& name) const {
  if (AgentCharacter* c = find(name)) return *c;
  throw std::runtime_error("The character \"" + name.toStdString() + "\" is not loaded.");
}

}  // namespace ui
