// SPDX-License-Identifier: MIT
// Which element receives the mouse: the topmost visible one, the canvas above all.
#include "support/rig.h"

#include "app/form1_catalogue.h"

#include <gtest/gtest.h>

namespace kids {
namespace {

/// The centre of an element's rectangle, in twips.
std::pair<int, int> centre(const ElementModel& m, Group g, int i = 0) {
  const Rect& r = m.at(g, i).rect;
  return {r.left + r.width / 2, r.top + r.height / 2};
}

std::optional<ElementId> hitAtCentre(const ElementModel& m, Group g, int i = 0) {
  auto [x, y] = centre(m, g, i);
  return m.hitTest(x, y);
}

TEST(HitTesting, TransparentHotspotsReceiveClicksOverThePictureBelow) {
  test::Rig rig;
  const ElementModel& m = rig.form.model;
  struct Case { Group group; int index; } cases[] = {{Image23, 0}, {Image23, 5}, {Image1, 0}, {Image1, 29}, {Image8, 0}, {Image8, 34}};
  for (const auto& c : cases)
    EXPECT_EQ(hitAtCentre(m, c.group, c.index), (ElementId{c.group, static_cast<std::int16_t>(c.index)}))
        << elementName({c.group, static_cast<std::int16_t>(c.index)}).toStdString();
}

TEST(HitTesting, ChartHotspotsLieAboveTheirChart) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  m.show(Image24);
  for (int i = 0; i < 24; ++i) m.show(Image25, i);
  EXPECT_EQ(hitAtCentre(m, Image25, 7), (ElementId{Image25, 7}));
}

TEST(HitTesting, CanvasLiesAboveEverythingBroughtToFront) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  m.show(Image2, 5);
  m.bringToFront(Image2, 5);
  EXPECT_EQ(hitAtCentre(m, Image2, 5), (ElementId{Picture1, 0}));
  m.hide(Picture1);
  EXPECT_EQ(hitAtCentre(m, Image2, 5), (ElementId{Image2, 5}));
}

TEST(HitTesting, InitialsChartCoversTheFinalsHotspotsLeftVisible) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  for (int i = 0; i < 24; ++i) m.show(Image25, i);
  m.show(Image26);
  // Final 22 is a wide tile whose right part no initials hotspot covers.
  const Rect& wide = m.at(Image25, 22).rect;
  EXPECT_EQ(m.hitTest(wide.left + wide.width - 20, wide.top + 300), (ElementId{Image26, 0}));
  m.show(Image27, 20);
  EXPECT_EQ(hitAtCentre(m, Image27, 20), (ElementId{Image27, 20}));
}

TEST(HitTesting, HiddenElementsReceiveNothing) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  m.hide(Image1, 3);
  // Under the hidden hotspot lies only the board, a picture without a handler.
  EXPECT_EQ(hitAtCentre(m, Image1, 3), (ElementId{Image3, 0}));
  m.hide(Image3);
  EXPECT_EQ(hitAtCentre(m, Image1, 3), std::nullopt);
}

TEST(HitTesting, BringToFrontChangesOnlyThatElementsPlace) {
  ElementModel m = form1::makeCatalogue();
  EXPECT_TRUE(m.isAbove({Image1, 0}, {Image3, 0}));
  EXPECT_TRUE(m.isAbove({Image26, 0}, {Image25, 0}));
  EXPECT_TRUE(m.isAbove({Image9, 0}, {Label8, 0}));
  EXPECT_TRUE(m.isAbove({Label13, 0}, {Image20, 0}));
  EXPECT_TRUE(m.isAbove({Image11, 0}, {Image23, 0}));
  const auto before = m.stackingOrder();
  m.bringToFront(Image3);
  EXPECT_TRUE(m.isAbove({Image3, 0}, {Image2, 25}));
  EXPECT_EQ(m.stackingOrder().size(), before.size());
  EXPECT_EQ(m.stackPosition({Image17, 7}), 0);  // the lowest stays the lowest
}

}  // namespace
}  // namespace kids
