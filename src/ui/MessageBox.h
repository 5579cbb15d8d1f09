#pragma once

#include <QList>
#include <QString>

namespace ui {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { OKOnly, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
// The old platform's answer codes, kept so that ported comparisons read the same.
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct ShownMessage {
  QString text;
  QString title;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::OKOnly;
  int defaultButton = 1;

  bool operator==(const ShownMessage&) const = default;
};

// The one service for every message, question and error box of the program.
// Tests switch it to test mode (the shared test main does), queue the answers
// the nurse would give with setNextAnswer() and read back what was shown.
class MessageBox {
 public:
  // defaultButton is 1, 2 or 3 (first, second, third button), as the old
  // platform counted them; a number past the last button means the first.
  static Answer show(const QString& text, Buttons buttons = Buttons::OKOnly, Icon icon = Icon::None,
                     const QString& title = QStringLiteral("Notification"), int defaultButton = 1);
  static void information(const QString& text, const QString& title = QStringLiteral("Notification"));
  static void exclamation(const QString& text, const QString& title = QStringLiteral("Notification"));
  static void critical(const QString& text, const QString& title = QStringLiteral("Notification"));
  // Shown with the question icon.
  static Answer question(const QString& text, Buttons buttons = Buttons::YesNo,
                         const QString& title = QStringLiteral("Notification"), int defaultButton = 1);

  // The answers a box offers, in the order its buttons are shown.
  static QList<Answer> answersOf(Buttons buttons);

  // Test seam. In test mode no real box is ever shown: a box takes the next
  // queued answer, or its default button's answer when none is queued.
  static void setTestMode(bool on);
  static bool testMode();
  static void setNextAnswer(Answer a);        // first queued, first used
  static const QList<ShownMessage>& shown();  // every box shown since clearShown(), test or real
  static ShownMessage last();                 // an empty ShownMessage when none was shown
  static void clearShown();                   // also drops the queued answers
  static int pendingAnswers();
};

}  // namespace ui
