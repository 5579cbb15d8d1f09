// Handlers connected the guarded way: whatever they throw reaches the
// program's error box instead of Qt's event dispatch, and they get the
// signal's values as a plain connection would give them.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QSpinBox>
#include <stdexcept>

#include "db/Error.h"
#include "support/UiTest.h"
#include "ui/Guard.h"
#include "ui/MessageBox.h"

namespace {

// Holds the slots used below. failing throws db::Error, whose first argument is the text the error
// box is expected to show.
class Receiver : public QObject {
 public:
  void failing() { throw db::Error("no such table: tbMissing", "SELECT * FROM STATION..tbMissing"); }
  void takesValue(int v) { got = v; }
  void takesNothing() { ++calls; }
  int got = -1;
  int calls = 0;
};

class GuardTest : public UiTest {};

TEST_F(GuardTest, AnErrorLeavingAHandlerIsShownInTheErrorBoxAndGoesNoFurther) {
  QPushButton button;
  Receiver r;
  ui::connectGuarded(&button, &QPushButton::clicked, &r, &Receiver::failing);
  ui::connectGuarded(&button, &QPushButton::clicked, &r, [] { throw std::runtime_error("plain failure"); });
  // A value that is not an exception is also caught, and the box then shows a generic text.
  ui::connectGuarded(&button, &QPushButton::clicked, &r, [] { throw 42; });
  EXPECT_NO_THROW(button.click());
  // All three handlers ran, and each produced its own box, so one throwing handler did not stop
  // the later ones.
  ASSERT_EQ(ui::MessageBox::shown().size(), 3);
  EXPECT_EQ(ui::MessageBox::shown()[0].text, "no such table: tbMissing\r\n\r\nPlease notify your IT department.");
  EXPECT_EQ(ui::MessageBox::shown()[1].text, "plain failure\r\n\r\nPlease notify your IT department.");
  EXPECT_EQ(ui::MessageBox::shown()[2].text, "Unknown error\r\n\r\nPlease notify your IT department.");
}

TEST_F(GuardTest, HandlersTakeNoneOrTheLeadingValuesOfTheSignal) {
  QSpinBox box;
  Receiver r;
  int fromLambda = -1;
  ui::connectGuarded(&box, &QSpinBox::valueChanged, &r, &Receiver::takesValue);
  // valueChanged passes an int, but this slot takes nothing. It is still connected and is called
  // with no arguments.
  ui::connectGuarded(&box, &QSpinBox::valueChanged, &r, &Receiver::takesNothing);
  ui::connectGuarded(&box, &QSpinBox::valueChanged, &r, [&](int v) { fromLambda = v; });
  box.setValue(7);
  EXPECT_EQ(r.got, 7);
  EXPECT_EQ(r.calls, 1);
  EXPECT_EQ(fromLambda, 7);
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

TEST_F(GuardTest, AConnectionEndsWithItsReceiver) {
  QPushButton button;
  auto* r = new Receiver;
  ui::connectGuarded(&button, &QPushButton::clicked, r, &Receiver::failing);
  // Deleting the receiver ends the connection, so the click calls nothing and no box appears.
  delete r;
  button.click();
  EXPECT_TRUE(ui::MessageBox::shown().isEmpty());
}

}  // namespace
