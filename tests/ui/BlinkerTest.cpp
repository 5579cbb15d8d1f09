/*
 * Checks ui::Blinker on a plain button: the colours one cycle of ticks paints, a tick that
 * advances without painting, a restart that gives the face back, and a blinker whose button is
 * deleted first.
 */
#include "ui/Blinker.h"

#include <QPushButton>

#include "support/UiTest.h"

namespace {

class BlinkerTest : public UiTest {
 protected:
  QPushButton button;
  // Read before any blinker touches the button, this is the colour a restart must give back.
  QColor face = ui::backColor(button);
};

// Six shades there and back: each colour twice in a cycle of twelve, the
// darkest two in the middle, and the cycle starts again where it began.
TEST_F(BlinkerTest, ACycleGoesThroughTheShadesThereAndBack) {
  ui::Blinker blink(&button, ui::Blinker::kYellow);
  QList<QColor> painted;
  // 2*kSteps ticks are compared with two copies of the twelve-colour cycle, so the test passes
  // only when kSteps is twelve.
  for (int i = 0; i < 2 * ui::Blinker::kSteps; ++i) {
    blink.tick();
    painted << ui::backColor(button);
  }
  const QList<QColor> cycle = {{255, 255, 192}, {255, 255, 128}, {255, 255, 0},   {192, 192, 0},
                               {128, 128, 0},   {64, 64, 0},     {64, 64, 0},     {128, 128, 0},
                               {192, 192, 0},   {255, 255, 0},   {255, 255, 128}, {255, 255, 192}};
  EXPECT_EQ(painted, cycle + cycle);
}

TEST_F(BlinkerTest, AStepNotPaintedStillPassesAndARestartGivesTheFaceBack) {
  ui::Blinker blink(&button, ui::Blinker::kGreen);
  blink.tick();
  // tick(false) moves to the second step but leaves the first step's colour, and the next tick
  // paints the third step's.
  blink.tick(false);
  EXPECT_EQ(ui::backColor(button), QColor(0, 64, 0)) << "the second step was not painted";
  blink.tick();
  EXPECT_EQ(ui::backColor(button), QColor(0, 192, 0));

  blink.restart();
  EXPECT_EQ(blink.step(), 0);
  EXPECT_EQ(ui::backColor(button), face);
  blink.tick();
  EXPECT_EQ(ui::backColor(button), QColor(0, 64, 0));
}

TEST_F(BlinkerTest, ABlinkerOutlivesItsButton) {
  auto* gone = new QPushButton;
  ui::Blinker blink(gone, ui::Blinker::kRed);
  delete gone;
  blink.tick();
  blink.restart();
  EXPECT_EQ(blink.step(), 0);
}

}  // namespace
