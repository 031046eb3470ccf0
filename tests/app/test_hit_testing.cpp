// SPDX-License-Identifier: MIT
// Which element receives the mouse: the topmost visible one, the canvas above all.
#include "support/rig.h"

#include "app/catalogue.h"

#include <gtest/gtest.h>

namespace kids {
namespace {

/// The centre of an element's rectangle, in twips.
std::pair<int, int> centre(const ElementModel& m, Group g, int i = 0) {
  // Integer division rounds down: a rect at left 2360 that is 615 wide gives x 2360 + 307 = 2667.
  const Rect& r = m.at(g, i).rect;
  return {r.left + r.width / 2, r.top + r.height / 2};
}

// Empty when no visible element covers the centre.
std::optional<ElementId> hitAtCentre(const ElementModel& m, Group g, int i = 0) {
  auto [x, y] = centre(m, g, i);
  return m.hitTest(x, y);
}

TEST(HitTesting, TransparentHotspotsReceiveClicksOverThePictureBelow) {
  test::Rig rig;
  const ElementModel& m = rig.form.model;
  struct Case {
    Group group;
    int index;
  } cases[] = {{ToolbarButton, 0}, {ToolbarButton, 5}, {TileHotspot, 0},
               {TileHotspot, 29},  {PaletteFlower, 0}, {PaletteFlower, 34}};
  // Each hotspot must win over the picture it lies on, from the first to the last index of its
  // array.
  for (const auto& c : cases)
    EXPECT_EQ(hitAtCentre(m, c.group, c.index), (ElementId{c.group, static_cast<std::int16_t>(c.index)}))
        << elementName({c.group, static_cast<std::int16_t>(c.index)}).toStdString();
}

TEST(HitTesting, ChartHotspotsLieAboveTheirChart) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  // The chart and its hotspots start hidden, and hidden elements take no hits, so both are shown
  // first.
  m.show(FinalsChart);
  for (int i = 0; i < 24; ++i) m.show(FinalHotspot, i);
  EXPECT_EQ(hitAtCentre(m, FinalHotspot, 7), (ElementId{FinalHotspot, 7}));
}

TEST(HitTesting, CanvasLiesAboveEverythingBroughtToFront) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  m.show(LetterCard, 5);
  m.bringToFront(LetterCard, 5);
  // Bringing the card to the front still leaves it below the canvas; only hiding the canvas lets
  // the card take the point.
  EXPECT_EQ(hitAtCentre(m, LetterCard, 5), (ElementId{Canvas, 0}));
  m.hide(Canvas);
  EXPECT_EQ(hitAtCentre(m, LetterCard, 5), (ElementId{LetterCard, 5}));
}

TEST(HitTesting, InitialsChartCoversTheFinalsHotspotsLeftVisible) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  for (int i = 0; i < 24; ++i) m.show(FinalHotspot, i);
  m.show(InitialsChart);
  // Final 22 is a wide tile whose right part no initials hotspot covers.
  const Rect& wide = m.at(FinalHotspot, 22).rect;
  // 20 twips inside the right edge and 300 below the top: the initials chart covers this spot, and
  // no initials hotspot is shown there yet.
  EXPECT_EQ(m.hitTest(wide.left + wide.width - 20, wide.top + 300), (ElementId{InitialsChart, 0}));
  m.show(InitialHotspot, 20);
  EXPECT_EQ(hitAtCentre(m, InitialHotspot, 20), (ElementId{InitialHotspot, 20}));
}

TEST(HitTesting, HiddenElementsReceiveNothing) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  m.hide(TileHotspot, 3);
  // Under the hidden hotspot lies only the board, a picture without a handler.
  EXPECT_EQ(hitAtCentre(m, TileHotspot, 3), (ElementId{SmallLetterBoard, 0}));
  m.hide(SmallLetterBoard);
  // With both hidden, no visible element is left at that point.
  EXPECT_EQ(hitAtCentre(m, TileHotspot, 3), std::nullopt);
}

TEST(HitTesting, BringToFrontChangesOnlyThatElementsPlace) {
  ElementModel m = catalogue::makeCatalogue();
  EXPECT_TRUE(m.isAbove({TileHotspot, 0}, {SmallLetterBoard, 0}));
  EXPECT_TRUE(m.isAbove({InitialsChart, 0}, {FinalHotspot, 0}));
  EXPECT_TRUE(m.isAbove({PresentationButton, 0}, {PresentationSensor, 0}));
  EXPECT_TRUE(m.isAbove({BackArrowSensor, 0}, {BackArrowLit, 0}));
  EXPECT_TRUE(m.isAbove({StripCover, 0}, {ToolbarButton, 0}));
  // Taken before the move, to show that bringToFront neither adds nor drops an entry.
  const auto before = m.stackingOrder();
  m.bringToFront(SmallLetterBoard);
  EXPECT_TRUE(m.isAbove({SmallLetterBoard, 0}, {LetterCard, 25}));
  EXPECT_EQ(m.stackingOrder().size(), before.size());
  // Position 0 is the bottom of the stack; moving another element to the top leaves it there.
  EXPECT_EQ(m.stackPosition({HelpTopicLit, 7}), 0);  // the lowest stays the lowest
}

}  // namespace
}  // namespace kids
