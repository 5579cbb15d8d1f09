/*
 * Shows every message and question box through one shared State, either as a real modal
 * QMessageBox or, in test mode, answered from a queue of preset answers. show records each message
 * in State::shown before choosing the path, so tests can read back boxes shown either way. The
 * Buttons value decides the answers offered through answersOf, whose order also gives meaning to
 * the 1-based defaultButton; both paths fall back to that default answer.
 */
#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QtDebug>

namespace ui {
namespace {

// Held in one function-local static, so the test flag, the queued answers and the shown log are
// shared by every call in the process until clearShown or setTestMode changes them.
struct State {
  bool testMode = false;
  QQueue<Answer> answers;
  QList<ShownMessage> shown;
};

State& state() {
  static State s;
  return s;
}

QMessageBox::StandardButton standardButton(Answer a) {
  switch (a) {
    case Answer::OK:
      return QMessageBox::Ok;
    case Answer::Cancel:
      return QMessageBox::Cancel;
    case Answer::Abort:
      return QMessageBox::Abort;
    case Answer::Retry:
      return QMessageBox::Retry;
    case Answer::Ignore:
      return QMessageBox::Ignore;
    case Answer::Yes:
      return QMessageBox::Yes;
    case Answer::No:
      return QMessageBox::No;
  }
  return QMessageBox::NoButton;
}

QMessageBox::Icon messageIcon(Icon icon) {
  switch (icon) {
    case Icon::None:
      return QMessageBox::NoIcon;
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Critical:
      return QMessageBox::Critical;
    case Icon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// defaultButton counts from 1 in answersOf order: YesNoCancel with 2 gives No, while 0 or 4 fall
// outside the three answers and give the first, Yes.
Answer defaultAnswer(const ShownMessage& m) {
  const QList<Answer> answers = MessageBox::answersOf(m.buttons);
  const int i = m.defaultButton - 1;
  return i >= 0 && i < answers.size() ? answers[i] : answers.first();
}

// An empty queue answers with the default button. A queued answer the box does not offer is only
// warned about and is still returned, so the caller sees it.
Answer answerInTest(const ShownMessage& m) {
  if (state().answers.isEmpty()) return defaultAnswer(m);
  const Answer a = state().answers.dequeue();
  if (!MessageBox::answersOf(m.buttons).contains(a))
    qWarning() << "MessageBox: queued answer" << int(a) << "is not a button of the box" << m.text;
  return a;
}

Answer answerOfRealBox(const ShownMessage& m) {
  // On the heap and guarded: should the window under the box go away while
  // the box is open, the box goes with it instead of being freed twice.
  QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
  QPointer<QMessageBox> box = new QMessageBox(messageIcon(m.icon), m.title, m.text, QMessageBox::NoButton, owner);
  const QList<Answer> answers = MessageBox::answersOf(m.buttons);
  for (Answer a : answers) box->addButton(standardButton(a));
  box->setDefaultButton(standardButton(defaultAnswer(m)));
  // Esc answers as the box's Cancel (or No, or its only button) would.
  const Answer escape = answers.contains(Answer::Cancel) ? Answer::Cancel
                        : answers.contains(Answer::No)   ? Answer::No
                                                         : answers.last();
  box->setEscapeButton(standardButton(escape));
  // With standard buttons, exec returns the clicked button's code, which is matched back to its
  // Answer. A code matching no button, as when the box closes another way, counts as the escape
  // answer.
  const int clicked = box->exec();
  delete box.data();
  for (Answer a : answers)
    if (standardButton(a) == clicked) return a;
  return escape;
}

}  // namespace

// Falls back to OK alone for a value outside the enum, so callers such as defaultAnswer always get
// a non-empty list.
QList<Answer> MessageBox::answersOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::OKOnly:
      return {Answer::OK};
    case Buttons::OKCancel:
      return {Answer::OK, Answer::Cancel};
    case Buttons::AbortRetryIgnore:
      return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel:
      return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo:
      return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel:
      return {Answer::Retry, Answer::Cancel};
  }
  return {Answer::OK};
}

Answer MessageBox::show(const QString& text, Buttons buttons, Icon icon, const QString& title, int defaultButton) {
  const ShownMessage m{text, title, icon, buttons, defaultButton};
  state().shown.append(m);
  return state().testMode ? answerInTest(m) : answerOfRealBox(m);
}

void MessageBox::information(const QString& text, const QString& title) {
  show(text, Buttons::OKOnly, Icon::Information, title);
}

void MessageBox::exclamation(const QString& text, const QString& title) {
  show(text, Buttons::OKOnly, Icon::Exclamation, title);
}

void MessageBox::critical(const QString& text, const QString& title) {
  show(text, Buttons::OKOnly, Icon::Critical, title);
}

Answer MessageBox::question(const QString& text, Buttons buttons, const QString& title, int defaultButton) {
  return show(text, buttons, Icon::Question, title, defaultButton);
}

void MessageBox::setTestMode(bool on) {
  state().testMode = on;
}
bool MessageBox::testMode() {
  return state().testMode;
}
void MessageBox::setNextAnswer(Answer a) {
  state().answers.enqueue(a);
}
const QList<ShownMessage>& MessageBox::shown() {
  return state().shown;
}
ShownMessage MessageBox::last() {
  return state().shown.isEmpty() ? ShownMessage{} : state().shown.last();
}
int MessageBox::pendingAnswers() {
  return int(state().answers.size());
}

// Also drops the queued answers, so answers left over from one test cannot answer another test's
// boxes.
void MessageBox::clearShown() {
  state().shown.clear();
  state().answers.clear();
}

}  // namespace ui
