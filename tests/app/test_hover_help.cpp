// SPDX-License-Identifier: MIT
// Lit pictures over hot areas, and the help index with its pages and back arrow.
#include "support/rig.h"

#include <gtest/gtest.h>

namespace kids {
namespace {

std::pair<int, int> centre(const ElementModel& m, Group g, int i = 0) {
  const Rect& r = m.at(g, i).rect;
  return {r.left + r.width / 2, r.top + r.height / 2};
}

/// Moves the pointer to a point, as the window does: the topmost element there hears it.
std::optional<ElementId> moveTo(Form1& form, int x, int y) {
  const std::optional<ElementId> under = form.model.hitTest(x, y);
  if (under) {
    const Rect& r = form.model.at(*under).rect;
    form.mouseMove(*under, MouseButton::None, x - r.left, y - r.top);
  }
  return under;
}

std::optional<ElementId> moveOnto(Form1& form, Group g, int i = 0) {
  auto [x, y] = centre(form.model, g, i);
  return moveTo(form, x, y);
}

/// A left click at a point, as the window does it: press, release and click on the topmost element.
std::optional<ElementId> clickAt(Form1& form, int x, int y) {
  const std::optional<ElementId> under = form.model.hitTest(x, y);
  if (under) {
    form.mouseDown(*under, MouseButton::Left, 0, 0);
    form.mouseUp(*under, MouseButton::Left, 0, 0);
    form.click(*under);
  }
  return under;
}

std::vector<int> visibleIndices(const ElementModel& m, Group g) {
  std::vector<int> shown;
  for (int i = 0; i <= m.lastIndex(g); ++i)
    if (const Element* e = m.find(g, i); e && e->visible) shown.push_back(i);
  return shown;
}

TEST(PresentationHover, TheHighlightFollowsThePointerAndStaysWhenItLeavesTheRow) {
  test::Rig rig;
  Form1& form = rig.form;
  EXPECT_TRUE(visibleIndices(form.model, Image9).empty());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(moveOnto(form, Label8, i), (ElementId{Label8, static_cast<std::int16_t>(i)}));
    EXPECT_EQ(visibleIndices(form.model, Image9), std::vector<int>{i});
  }
  moveOnto(form, Label1);
  EXPECT_EQ(visibleIndices(form.model, Image9), std::vector<int>{3});
  // Sliding back lights the button entered, even though the lit faces now cover the sensors' middles.
  moveTo(form, 4570, 900);  // the left edge of sensor 0, outside lit face 0
  EXPECT_EQ(visibleIndices(form.model, Image9), std::vector<int>{0});
}

TEST(PresentationHover, AButtonTakesClicksOnlyOnceItsHotAreaWasEntered) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  auto [x, y] = centre(m, Label8, 2);
  EXPECT_EQ(m.hitTest(x, y), (ElementId{Label8, 2}));
  moveTo(rig.form, x, y);
  EXPECT_EQ(m.hitTest(x, y), (ElementId{Image9, 2}));
}

TEST(HelpPages, EveryTopicOpensItsPageOverTheIndex) {
  const std::pair<int, int> topicPage[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 6}};
  for (Group clicked : {Label12, Image17}) {
    for (auto [topic, page] : topicPage) {
      test::Rig rig;
      ElementModel& m = rig.form.model;
      m.at(Image16).rect.left = 720;
      m.at(Image16).rect.top = 695;
      rig.form.click({clicked, static_cast<std::int16_t>(topic)});
      const Element& shown = m.at(Image18, page);
      EXPECT_EQ(visibleIndices(m, Image18), std::vector<int>{page}) << topic;
      EXPECT_EQ(shown.rect, (Rect{720, 695, 7770, 5430})) << topic;
      EXPECT_TRUE(m.at(Label13).visible);
      EXPECT_TRUE(m.isAbove({Label13, 0}, shown.id));
      EXPECT_TRUE(m.isAbove(shown.id, {Image16, 0}));
    }
  }
}

}  // namespace
}  // namespace kids
