// SPDX-License-Identifier: MIT
// Palette presses pick the pen colour and paint mode; canvas movements become segments.
#include "support/recording_canvas.h"
#include "support/rig.h"

#include "drawing/paint_mode.h"
#include "drawing/palette.h"
#include "drawing/strokes.h"

#include <gtest/gtest.h>

namespace kids {
namespace {

using test::Segment;
constexpr ElementId kCanvas{Canvas, 0};

/// A main window core whose strokes are recorded.
struct DrawRig : test::Rig {
  test::RecordingCanvas surface;
  // The form sends its segments through this pointer to the rig's own recording surface, so tests
  // can compare exact segments.
  DrawRig() { form.canvasSurface = &surface; }
  void press(MouseButton b, double x, double y) { form.mouseDown(kCanvas, b, x, y); }
  void move(MouseButton b, double x, double y) { form.mouseMove(kCanvas, b, x, y); }
  void release(MouseButton b, double x, double y) { form.mouseUp(kCanvas, b, x, y); }
};

struct FlowerCase {
  int index;
  Rgb rgb;
};

TEST(Palette, EveryButtonPicksTheTagsColourAndTurnsPaintModeOn) {
  const FlowerCase cases[] = {
      {0, {255, 0, 0}},     {1, {255, 0, 0}},       {2, {0, 107, 0}},       {9, {0, 0, 255}},
      {14, {107, 0, 107}},  {19, {0, 156, 156}},    {21, {0, 156, 156}},    {22, {0, 0, 0}},
      {25, {255, 255, 255}}, {26, {156, 231, 156}}, {34, {255, 156, 156}},
  };
  for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    for (const FlowerCase& c : cases) {
      DrawRig rig;
      rig.form.mouseDown({PaletteFlower, static_cast<std::int16_t>(c.index)}, button, 10, 10);
      // Colours pack red into the low byte, then green, then blue. For example, {0, 107, 0}
      // becomes 0x006B00 and magenta becomes 0xFF00FF.
      const std::uint32_t expected = c.rgb.r | c.rgb.g << 8 | c.rgb.b << 16;
      EXPECT_EQ(rig.form.state.penColour, expected) << "flower " << c.index;
      // toRgb must undo that packing exactly.
      EXPECT_EQ(drawing::toRgb(rig.form.state.penColour), c.rgb) << "flower " << c.index;
      EXPECT_TRUE(drawing::paintModeOn(rig.form));
      // Picking a colour is silent, whichever button presses it.
      EXPECT_TRUE(rig.takeCues().isEmpty());
    }
  }
}

TEST(Palette, EveryFlowerShowsTheSwatchPointer) {
  test::Rig rig;
  // All 35 flowers, indices 0 to 34, show the swatch pointer.
  for (int i = 0; i < 35; ++i) EXPECT_EQ(rig.form.model.at(PaletteFlower, i).pointer, Pointer::Swatch);
}

TEST(Strokes, NearestTwipTakesHalvesToTheEvenNeighbour) {
  // Halves go to the even neighbour (2.5 to 2, 3.5 to 4, -0.5 to 0). Other values go to the
  // nearest whole twip.
  const std::pair<double, int> cases[] = {{2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},
                                          {1.5, 2},   {0.49, 0},  {0.51, 1},  {14.999, 15}, {-0.5, 0},
                                          {1234.5, 1234}, {1235.5, 1236}, {7.0, 7}};
  for (auto [twips, expected] : cases) EXPECT_EQ(drawing::nearestTwip(twips), expected) << twips;
}

TEST(Strokes, SegmentsChainFromTheLastMovementInThePenOfTheMoment) {
  DrawRig rig;
  // A move with no button only records the rounded point: 100.4 becomes 100 and 200.6 becomes 201.
  rig.move(MouseButton::None, 100.4, 200.6);  // hovering: remembered, not drawn
  EXPECT_TRUE(rig.surface.segments.empty());
  EXPECT_EQ(rig.form.state.lastX, 100);
  EXPECT_EQ(rig.form.state.lastY, 201);

  // The first segment starts from the last recorded movement (100, 201), not from the press.
  rig.press(MouseButton::Left, 150, 250);  // the press point is not used
  EXPECT_TRUE(rig.form.state.stroking);
  rig.move(MouseButton::Left, 300, 400);
  // Width and colour are read when each segment is drawn. The first segment keeps the defaults,
  // width 10 in black; later ones use width 3 in magenta.
  rig.form.state.penWidth = 3;
  rig.form.mouseDown({PaletteFlower, 17}, MouseButton::Left, 0, 0);  // magenta, mid-stroke
  rig.move(MouseButton::Left, 310.5, 402.5);
  // This segment starts from the rounded previous point, 310.5 to 310 and 402.5 to 402, while its
  // end keeps the fractions.
  rig.move(MouseButton::Left, 311.5, 403.5);
  rig.release(MouseButton::Left, 311.5, 403.5);
  // After release, a move draws nothing but still updates lastX.
  rig.move(MouseButton::None, 500, 500);

  const Rgb black{0, 0, 0}, magenta{255, 0, 255};
  const std::vector<Segment> expected = {
      {100, 201, 300, 400, 10, black},
      {300, 400, 310.5, 402.5, 3, magenta},
      {310, 402, 311.5, 403.5, 3, magenta},
  };
  EXPECT_EQ(rig.surface.segments, expected);
  EXPECT_FALSE(rig.form.state.stroking);
  EXPECT_EQ(rig.form.state.lastX, 500);
}

TEST(Strokes, PressAndReleaseInPlaceLeaveNoMark) {
  DrawRig rig;
  rig.move(MouseButton::None, 90, 90);
  rig.press(MouseButton::Left, 90, 90);
  // Without a movement between press and release, no segment is produced.
  rig.release(MouseButton::Left, 90, 90);
  EXPECT_TRUE(rig.surface.segments.empty());
}

TEST(Strokes, ShortMovementLeavesADotAsWideAsThePen) {
  DrawRig rig;
  rig.form.state.penWidth = 15;
  rig.move(MouseButton::None, 45, 45);
  rig.press(MouseButton::Left, 45, 45);
  // Even a fifth of a twip of movement yields a full segment with pen width 15.
  rig.move(MouseButton::Left, 45.2, 45.2);
  ASSERT_EQ(rig.surface.segments.size(), 1u);
  EXPECT_EQ(rig.surface.segments[0], (Segment{45, 45, 45.2, 45.2, 15, {0, 0, 0}}));
}

TEST(Strokes, NonLeftPressEndsPaintModeAndStillDraws) {
  for (MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
    DrawRig rig;
    rig.form.mouseDown({PaletteFlower, 9}, MouseButton::Left, 0, 0);
    ASSERT_TRUE(drawing::paintModeOn(rig.form));
    // A right or middle press ends paint mode, but the stroke still goes on in the blue pen.
    rig.press(button, 0, 0);
    EXPECT_FALSE(drawing::paintModeOn(rig.form));
    rig.move(button, 60, 75);
    ASSERT_EQ(rig.surface.segments.size(), 1u);
    EXPECT_EQ(rig.surface.segments[0].colour, (Rgb{0, 0, 255}));
    rig.release(button, 60, 75);
    EXPECT_FALSE(rig.form.state.stroking);
  }
}

TEST(Strokes, LeftPressKeepsPaintModeAndOnlyThePaletteTurnsItOn) {
  DrawRig rig;
  rig.press(MouseButton::Left, 0, 0);
  EXPECT_FALSE(drawing::paintModeOn(rig.form));
  // Only a palette press turns paint mode on, with any button; a left press on the canvas merely
  // keeps it.
  rig.form.mouseDown({PaletteFlower, 3}, MouseButton::Right, 0, 0);
  rig.press(MouseButton::Left, 0, 0);
  EXPECT_TRUE(drawing::paintModeOn(rig.form));
  drawing::endPaintMode(rig.form);
  EXPECT_FALSE(drawing::paintModeOn(rig.form));
}

TEST(Strokes, WithoutASurfaceTheStateStillFollowsThePointer) {
  test::Rig rig;
  rig.form.mouseDown(kCanvas, MouseButton::Left, 0, 0);
  // With no surface, moves still round into lastX and lastY: 20.5 becomes 20 and 21.5 becomes 22.
  rig.form.mouseMove(kCanvas, MouseButton::Left, 20.5, 21.5);
  EXPECT_EQ(rig.form.state.lastX, 20);
  EXPECT_EQ(rig.form.state.lastY, 22);
}

}  // namespace
}  // namespace kids
