// SPDX-License-Identifier: MIT
// Strokes on the real canvas widget (offscreen): the pen colour lands where the mouse went, and
// nowhere else, and stays through any repaint until the canvas gets a new picture.
#include "support/rig.h"

#include "app/canvas_widget.h"
#include "app/main_window_view.h"
#include "app/picture_store.h"
#include "app/toolbar.h"

#include "support/widget_test.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace kids {
namespace {

const QColor kMagenta(255, 0, 255);  // flower 17

class CanvasStroke : public test::WidgetTest {
 protected:
  void SetUp() override {
    view_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
  }
  void TearDown() override {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }

  /// The pointer moving over the canvas with no button held (the canvas tracks the mouse).
  void hover(QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas(), &move);
  }
  /// A press on a flower of the window's palette, at the centre of its hit rectangle.
  void pressFlower(int index, Qt::MouseButton button) {
    const Rect& r = rig_.form.model.at(PaletteFlower, index).rect;
    const QPoint centre((r.left + r.width / 2) / 15, (r.top + r.height / 2) / 15);
    QTest::mousePress(&view_, button, {}, centre);
    QTest::mouseRelease(&view_, button, {}, centre);
  }
  /// A left-button stroke along a straight line, the pointer arriving at its start first.
  void stroke(QPoint from, QPoint to) {
    hover(from);
    QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas(), to);
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
  }
  CanvasWidget* canvas() { return view_.canvas(); }
  QImage shot() { return canvas()->grab().toImage(); }

  test::Rig rig_;
  PictureStore pictures_;
  MainWindowView view_{rig_.form, pictures_};
};

TEST_F(CanvasStroke, DrawsInThePenColourOnlyAlongTheStroke) {
  pressFlower(17, Qt::RightButton);
  EXPECT_EQ(rig_.form.state.penColour, 0xFF00FFu);
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);  // the paint pointer, everywhere
  rig_.form.state.penWidth = 15;

  const QImage before = shot();
  for (QPoint p : {QPoint(120, 80), QPoint(120, 86), QPoint(120, 100), QPoint(30, 80), QPoint(230, 80)})
    ASSERT_NE(before.pixelColor(p), kMagenta) << p.x() << "," << p.y();

  hover({40, 80});
  QTest::mousePress(canvas(), Qt::LeftButton, {}, {40, 80});
  QTest::mouseMove(canvas(), {120, 80});
  QTest::mouseMove(canvas(), {200, 80});
  QTest::mouseRelease(canvas(), Qt::LeftButton, {}, {200, 80});
  QTest::mouseMove(canvas(), {200, 160});  // released: no more ink

  const QImage after = shot();
  EXPECT_EQ(after.pixelColor(120, 80), kMagenta);
  EXPECT_EQ(after.pixelColor(40, 80), kMagenta);   // from where the pointer last moved
  EXPECT_EQ(after.pixelColor(120, 86), kMagenta);  // 15 px wide: 7 below the middle
  EXPECT_EQ(after.pixelColor(204, 80), kMagenta);  // the round end
  EXPECT_NE(after.pixelColor(120, 100), kMagenta);
  EXPECT_NE(after.pixelColor(30, 80), kMagenta);
  EXPECT_NE(after.pixelColor(230, 80), kMagenta);
  EXPECT_NE(after.pixelColor(200, 130), kMagenta);
  EXPECT_EQ(after.pixelColor(10, 160), before.pixelColor(10, 160));
  EXPECT_TRUE(QGuiApplication::overrideCursor() != nullptr);
}

TEST_F(CanvasStroke, StrokeGoesOnOutsideTheCanvasClippedAndEndsWhereverReleased) {
  pressFlower(9, Qt::LeftButton);  // blue
  const QColor blue(0, 0, 255);
  hover({230, 100});
  QTest::mousePress(canvas(), Qt::LeftButton, {}, {230, 100});
  QTest::mouseMove(canvas(), {330, 100});  // past the right edge (260 px wide)
  QTest::mouseRelease(canvas(), Qt::LeftButton, {}, {330, 100});
  const QImage after = shot();
  EXPECT_EQ(after.size(), QSize(260, 175));
  EXPECT_EQ(after.pixelColor(255, 100), blue);
  EXPECT_FALSE(rig_.form.state.stroking);
}

TEST_F(CanvasStroke, RightPressDrawsAndEndsPaintMode) {
  pressFlower(2, Qt::LeftButton);
  ASSERT_TRUE(rig_.form.state.paintMode);
  hover({50, 50});
  QTest::mousePress(canvas(), Qt::RightButton, {}, {50, 50});
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QTest::mouseMove(canvas(), {90, 50});
  QTest::mouseRelease(canvas(), Qt::RightButton, {}, {90, 50});
  EXPECT_EQ(shot().pixelColor(70, 50), QColor(0, 107, 0));
}

TEST_F(CanvasStroke, TheDrawingSurvivesAWindowPassingOverIt) {
  pressFlower(17, Qt::LeftButton);
  stroke({40, 80}, {200, 80});

  QWidget passing;
  passing.setGeometry(QRect(canvas()->mapToGlobal(QPoint(0, 0)), canvas()->size()));
  passing.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&passing));
  passing.hide();
  canvas()->repaint();  // everything under the window is painted afresh
  EXPECT_EQ(shot().pixelColor(120, 80), kMagenta);
}

TEST_F(CanvasStroke, ANewPictureWipesTheStrokes) {
  pressFlower(17, Qt::LeftButton);
  stroke({40, 80}, {200, 80});
  ASSERT_EQ(shot().pixelColor(120, 80), kMagenta);

  toolbar::pressToolbarButton(rig_.form, 0);  // the number screen: the canvas shows the card of 1
  view_.sync();
  EXPECT_NE(shot().pixelColor(120, 80), kMagenta);
}

// Every width of the pen shows its own colour: each pixel of a stroke is the pen's colour or
// left as it was (no blended edges), the middle of the stroke is the pen's colour, and a straight
// stroke is exactly as many pixels across as the pen is wide.
TEST_F(CanvasStroke, EveryWidthShowsThePenColourAndNoBlend) {
  struct Direction {
    const char* name;
    QPoint from, to;
    QPoint across;  ///< one pixel step across the stroke; none for a slanted one
  };
  const Direction directions[] = {{"horizontal", {100, 87}, {160, 87}, {0, 1}},
                                  {"vertical", {130, 57}, {130, 117}, {1, 0}},
                                  {"slanted", {100, 57}, {160, 117}, {}}};
  const QPoint middle(130, 87);
  const QImage before = shot();
  for (int width = 1; width <= 15; ++width) {
    for (const Direction& d : directions) {
      SCOPED_TRACE(testing::Message() << d.name << " width " << width);
      ++rig_.form.model.at(Canvas).pictureSerial;  // a fresh canvas
      view_.sync();
      canvas()->drawSegment(d.from, d.to, width, kMagenta);
      const QImage after = shot();
      EXPECT_EQ(after.pixelColor(middle), kMagenta);
      int blended = 0;
      for (int y = 40; y < 135; ++y)
        for (int x = 80; x < 180; ++x)
          blended += after.pixel(x, y) != before.pixel(x, y) && after.pixelColor(x, y) != kMagenta;
      EXPECT_EQ(blended, 0);
      if (d.across.isNull()) continue;
      int across = 0;
      for (int step = -20; step <= 20; ++step) {
        const QPoint p = middle + step * d.across;
        ASSERT_NE(before.pixelColor(p), kMagenta);
        across += after.pixelColor(p) == kMagenta;
      }
      EXPECT_EQ(across, width);
    }
  }
}

}  // namespace
}  // namespace kids
