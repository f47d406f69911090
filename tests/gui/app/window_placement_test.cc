#include "gui/app/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace app {
namespace {

constexpr int STEP = CASCADE_STEP;

TEST(WindowPlacement, FrameIsCascadedWhollyInsideTheArea) {
  const QRect screen(0, 0, 1920, 1200);
  struct Case {
    const char* name;
    QSize frame;
    QRect anchor;
    QRect available;
    QRect expected;
  };
  const Case cases[] = {
      {"OneStepOnFromTheLast",
       {400, 300},
       {100, 100, 500, 500},
       screen,
       {100 + STEP, 100 + STEP, 400, 300}},
      {"FitsExactlyAtTheBottomRight",
       {400, 300},
       {1520 - STEP, 900 - STEP, 10, 10},
       screen,
       {1520, 900, 400, 300}},
      // A main window centred on the screen: a step on, the window's bottom
      // rows would stand below the screen's edge.
      {"PastTheBottomStartsAtTheTop",
       {1000, 679},
       {460, 506, 1000, 188},
       screen,
       {0, 0, 1000, 679}},
      {"PastTheRightStartsAtTheLeft", {600, 300}, {1400, 100, 500, 500}, screen, {0, 0, 600, 300}},
      {"LargerThanTheAreaGetsItsSize", {2500, 1400}, {100, 100, 500, 500}, screen, screen},
      {"TallerThanTheAreaGetsItsHeight",
       {600, 1400},
       {100, 100, 500, 500},
       screen,
       {0, 0, 600, 1200}},
      // A second screen to the right, below a panel 40 pixels high.
      {"AreaAwayFromTheOrigin",
       {400, 300},
       {100, 100, 500, 500},
       {1920, 40, 1280, 984},
       {1920, 40, 400, 300}},
      {"StepWithinAnAreaAwayFromTheOrigin",
       {400, 300},
       {2000, 100, 500, 500},
       {1920, 40, 1280, 984},
       {2000 + STEP, 100 + STEP, 400, 300}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cascaded_frame(c.frame, c.anchor, c.available), c.expected) << c.name;
  }
}

// A real window larger than the screen is moved and shrunk onto it.
TEST(WindowPlacement, ShownWindowLargerThanTheScreenGetsTheScreensSize) {
  QWidget window;
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  window.resize(available.size() + QSize(500, 400));
  window.show();
  place_window(window, QRect(available.topLeft(), QSize(10, 10)), available);
  EXPECT_EQ(window.frameGeometry(), available);
}

}  // namespace
}  // namespace app
