/*
 * Checks that MessageBox answers each box from a queue of answers set ahead with setNextAnswer,
 * first in first out, and otherwise with the answer of its default button. It also checks that
 * every box is recorded with its text, title, icon, buttons and default, which shown() and last()
 * read back. Both the record and the queue are shared across calls, and clearShown empties them
 * together.
 */
#include "ui/MessageBox.h"

#include "support/UiTest.h"

using ui::Answer;
using ui::Buttons;
using ui::Icon;
using ui::MessageBox;
using ui::ShownMessage;

namespace {

class MessageBoxTest : public UiTest {};

// One row of the parameterised test. defaultButton counts from 1 within the button set, so
// OKCancel with 2 means Cancel.
struct DefaultCase {
  Buttons buttons;
  int defaultButton;
  Answer expected;
};

// gtest calls this to name a failing row, with the button set printed as its number.
void PrintTo(const DefaultCase& c, std::ostream* os) {
  *os << "buttons " << int(c.buttons) << " default " << c.defaultButton;
}

class MessageBoxDefaultTest : public UiTest, public ::testing::WithParamInterface<DefaultCase> {};

// Nothing is queued here, so the answer comes from the default button alone. For example,
// AbortRetryIgnore with default 2 gives Retry.
TEST_P(MessageBoxDefaultTest, ABoxWithNoQueuedAnswerGivesItsDefaultButton) {
  const DefaultCase c = GetParam();
  EXPECT_EQ(MessageBox::show("Save?", c.buttons, Icon::Question, "Confirmation", c.defaultButton), c.expected);
}

// The last row traces the wrap: YesNo has two buttons, so default 3 falls back to button 1 and
// gives Yes.
INSTANTIATE_TEST_SUITE_P(
    EveryButtonSet, MessageBoxDefaultTest,
    ::testing::Values(DefaultCase{Buttons::OKOnly, 1, Answer::OK}, DefaultCase{Buttons::OKCancel, 1, Answer::OK},
                      DefaultCase{Buttons::OKCancel, 2, Answer::Cancel},
                      DefaultCase{Buttons::AbortRetryIgnore, 2, Answer::Retry},
                      DefaultCase{Buttons::AbortRetryIgnore, 3, Answer::Ignore},
                      DefaultCase{Buttons::YesNoCancel, 3, Answer::Cancel}, DefaultCase{Buttons::YesNo, 1, Answer::Yes},
                      DefaultCase{Buttons::YesNo, 2, Answer::No}, DefaultCase{Buttons::RetryCancel, 2, Answer::Cancel},
                      // a button number past the last one means the first
                      DefaultCase{Buttons::YesNo, 3, Answer::Yes}));

// Two answers are queued and taken oldest first. Once the queue is empty, the third question falls
// back to its default: 2 on YesNo gives No.
TEST_F(MessageBoxTest, QueuedAnswersAreGivenFirstInFirstOut) {
  MessageBox::setNextAnswer(Answer::No);
  MessageBox::setNextAnswer(Answer::Yes);
  EXPECT_EQ(MessageBox::pendingAnswers(), 2);

  EXPECT_EQ(MessageBox::question("Discharge the patient?"), Answer::No);
  EXPECT_EQ(MessageBox::question("Print the slip?"), Answer::Yes);
  EXPECT_EQ(MessageBox::question("Try again?", Buttons::YesNo, "Notification", 2), Answer::No);  // the default
  EXPECT_EQ(MessageBox::pendingAnswers(), 0);
}

TEST_F(MessageBoxTest, EveryBoxIsRecordedAsShown) {
  MessageBox::information("Record saved.");
  MessageBox::exclamation("Please enter the room.", "Warning");
  MessageBox::critical("Error While saving.");
  MessageBox::question("Cancel the request?", Buttons::YesNoCancel, "Confirmation", 2);

  // The short helpers record "Notification" as the title when none is given, OKOnly as the buttons
  // and 1 as the default. Only the question call records its own buttons and default.
  const QList<ShownMessage> expected{
      {"Record saved.", "Notification", Icon::Information, Buttons::OKOnly, 1},
      {"Please enter the room.", "Warning", Icon::Exclamation, Buttons::OKOnly, 1},
      {"Error While saving.", "Notification", Icon::Critical, Buttons::OKOnly, 1},
      {"Cancel the request?", "Confirmation", Icon::Question, Buttons::YesNoCancel, 2},
  };
  EXPECT_EQ(MessageBox::shown(), expected);
  EXPECT_EQ(MessageBox::last(), expected.last());
}

// With nothing shown, last() gives a default-built ShownMessage rather than failing.
TEST_F(MessageBoxTest, NothingShownGivesAnEmptyLastMessage) {
  EXPECT_TRUE(MessageBox::shown().isEmpty());
  EXPECT_EQ(MessageBox::last(), ShownMessage{});
  EXPECT_TRUE(MessageBox::last().text.isEmpty());
}

TEST_F(MessageBoxTest, ClearShownAlsoDropsQueuedAnswers) {
  MessageBox::information("Saved.");
  MessageBox::setNextAnswer(Answer::No);
  MessageBox::clearShown();
  EXPECT_TRUE(MessageBox::shown().isEmpty());
  EXPECT_EQ(MessageBox::pendingAnswers(), 0);
  // A plain question with nothing queued answers Yes. This shows the queued No was dropped along
  // with the record.
  EXPECT_EQ(MessageBox::question("Save?"), Answer::Yes);
}

}  // namespace
