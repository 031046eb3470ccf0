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
std::optional<ElementId> moveTo(MainWindow& form, int x, int y) {
  const std::optional<ElementId> under = form.model.hitTest(x, y);
  if (under) {
    const Rect& r = form.model.at(*under).rect;
    form.mouseMove(*under, MouseButton::None, x - r.left, y - r.top);
  }
  return under;
}

std::optional<ElementId> moveOnto(MainWindow& form, Group g, int i = 0) {
  auto [x, y] = centre(form.model, g, i);
  return moveTo(form, x, y);
}

/// A left click at a point, as the window does it: press, release and click on the topmost element.
std::optional<ElementId> clickAt(MainWindow& form, int x, int y) {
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
  MainWindow& form = rig.form;
  EXPECT_TRUE(visibleIndices(form.model, PresentationButton).empty());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(moveOnto(form, PresentationSensor, i), (ElementId{PresentationSensor, static_cast<std::int16_t>(i)}));
    EXPECT_EQ(visibleIndices(form.model, PresentationButton), std::vector<int>{i});
  }
  moveOnto(form, LargeCaption);
  EXPECT_EQ(visibleIndices(form.model, PresentationButton), std::vector<int>{3});
  // Sliding back lights the button entered, even though the lit faces now cover the sensors' middles.
  moveTo(form, 4570, 900);  // the left edge of sensor 0, outside lit face 0
  EXPECT_EQ(visibleIndices(form.model, PresentationButton), std::vector<int>{0});
}

TEST(PresentationHover, AButtonTakesClicksOnlyOnceItsHotAreaWasEntered) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  auto [x, y] = centre(m, PresentationSensor, 2);
  EXPECT_EQ(m.hitTest(x, y), (ElementId{PresentationSensor, 2}));
  moveTo(rig.form, x, y);
  EXPECT_EQ(m.hitTest(x, y), (ElementId{PresentationButton, 2}));
}

TEST(HelpPages, EveryTopicOpensItsPageOverTheIndex) {
  const std::pair<int, int> topicPage[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 6}};
  for (Group clicked : {HelpTopicSensor, HelpTopicLit}) {
    for (auto [topic, page] : topicPage) {
      test::Rig rig;
      ElementModel& m = rig.form.model;
      m.at(HelpIndex).rect.left = 720;
      m.at(HelpIndex).rect.top = 695;
      rig.form.click({clicked, static_cast<std::int16_t>(topic)});
      const Element& shown = m.at(HelpTopicPage, page);
      EXPECT_EQ(visibleIndices(m, HelpTopicPage), std::vector<int>{page}) << topic;
      EXPECT_EQ(shown.rect, (Rect{720, 695, 7770, 5430})) << topic;
      EXPECT_TRUE(m.at(BackArrowSensor).visible);
      EXPECT_TRUE(m.isAbove({BackArrowSensor, 0}, shown.id));
      EXPECT_TRUE(m.isAbove(shown.id, {HelpIndex, 0}));
    }
  }
}

TEST(HelpWalk, TopicsLightUpOpenTheirPagesAndTheArrowLeadsBack) {
  test::Rig rig;
  MainWindow& form = rig.form;
  ElementModel& m = form.model;
  form.click({ToolbarButton, 2});  // the toolbar's help button
  ASSERT_TRUE(m.at(HelpIndex).visible);

  // Sliding along the topics lights one caption at a time; a lit caption takes the clicks.
  EXPECT_EQ(moveOnto(form, HelpTopicSensor, 1), (ElementId{HelpTopicSensor, 1}));
  EXPECT_EQ(visibleIndices(m, HelpTopicLit), std::vector<int>{1});
  auto [x1, y1] = centre(m, HelpTopicSensor, 1);
  EXPECT_EQ(m.hitTest(x1, y1), (ElementId{HelpTopicLit, 1}));
  moveOnto(form, HelpTopicSensor, 0);
  EXPECT_EQ(visibleIndices(m, HelpTopicLit), std::vector<int>{0});
  // Off the topics onto the index picture: all out.
  EXPECT_EQ(moveTo(form, 1500, 1500), (ElementId{HelpIndex, 0}));
  EXPECT_TRUE(visibleIndices(m, HelpTopicLit).empty());

  // The sixth topic opens page 6, laid exactly over the index.
  moveOnto(form, HelpTopicSensor, 7);
  EXPECT_EQ(clickAt(form, centre(m, HelpTopicLit, 7).first, centre(m, HelpTopicLit, 7).second),
            (ElementId{HelpTopicLit, 7}));
  EXPECT_EQ(visibleIndices(m, HelpTopicPage), std::vector<int>{6});
  EXPECT_EQ(m.at(HelpTopicPage, 6).rect, m.at(HelpIndex).rect);

  // The back arrow turns red under the pointer and green again over the page.
  auto [ax, ay] = centre(m, BackArrowSensor);
  EXPECT_EQ(moveTo(form, ax, ay), (ElementId{BackArrowSensor, 0}));
  EXPECT_TRUE(m.at(BackArrowLit).visible);
  EXPECT_EQ(moveTo(form, 3000, 3000), (ElementId{HelpTopicPage, 6}));
  EXPECT_FALSE(m.at(BackArrowLit).visible);

  // Back: the page and the arrow go, the index shows, the caption of the topic just read stays lit.
  moveTo(form, ax, ay);
  EXPECT_EQ(clickAt(form, ax, ay), (ElementId{BackArrowLit, 0}));
  EXPECT_TRUE(visibleIndices(m, HelpTopicPage).empty());
  EXPECT_FALSE(m.at(BackArrowLit).visible);
  EXPECT_FALSE(m.at(BackArrowSensor).visible);
  EXPECT_EQ(visibleIndices(m, HelpTopicLit), std::vector<int>{7});
  EXPECT_EQ(moveTo(form, 1500, 1500), (ElementId{HelpIndex, 0}));
}

TEST(HelpWalk, TheUncoveredEdgeOfAHotAreaOpensTheSamePageAsItsLitCaption) {
  test::Rig rig;
  MainWindow& form = rig.form;
  form.click({ToolbarButton, 2});
  moveOnto(form, HelpTopicSensor, 7);
  // The hot area reaches further right than the lit caption above it.
  EXPECT_EQ(clickAt(form, 8250, 5000), (ElementId{HelpTopicSensor, 7}));
  EXPECT_EQ(visibleIndices(form.model, HelpTopicPage), std::vector<int>{6});
}

}  // namespace
}  // namespace kids
