// SPDX-License-Identifier: MIT
// The main window right after start-up: state, visible elements and their captions.
#include "support/rig.h"

#include "app/catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace kids {
namespace {

// A fresh Rig is the program just after start: nothing has been chosen yet, so currentItem is -1,
// and no cue has played, so takeCues comes back empty.
TEST(MainWindowStartup, StateAfterStartup) {
  test::Rig rig;
  const MainWindowState& s = rig.form.state;
  EXPECT_EQ(s.penWidth, 10);
  EXPECT_EQ(s.numberVoice, 2);
  EXPECT_EQ(s.letterVoice, 1);
  EXPECT_EQ(s.screen, 1);
  EXPECT_EQ(s.currentItem, -1);
  EXPECT_EQ(s.leaderboard, 0);
  EXPECT_FALSE(s.typingRaceOn);
  EXPECT_FALSE(s.paintMode);
  // These are the four timers the random-event walk ticks; each one must start switched off, so no
  // clock runs before a race or a presentation begins.
  for (auto t : {TimerId::RaceClock, TimerId::Presentation, TimerId::TypingClock, TimerId::TargetCue})
    EXPECT_FALSE(rig.form.timers.enabled(t));
  EXPECT_TRUE(rig.takeCues().isEmpty());
}

TEST(MainWindowStartup, CanvasCoversTheCardRectangle) {
  test::Rig rig;
  // Rect is in twips at 15 per pixel: 720, 1120, 3900 and 2625 become the pixel rectangle (48, 75,
  // 260, 175) that the main-window test reads from the canvas widget.
  EXPECT_EQ(rig.form.model.at(Canvas).rect, (Rect{720, 1120, 3900, 2625}));
  // The canvas starts with the first letter card's picture, so the card for A shows beneath it.
  EXPECT_EQ(rig.form.model.at(Canvas).picture, rig.form.model.at(LetterCard, 0).picture);
}

TEST(MainWindowStartup, CaptionsShowTheCapitalAWithTheSmallLetterBoard) {
  test::Rig rig;
  const ElementModel& m = rig.form.model;
  EXPECT_EQ(m.at(LargeCaption).caption, "A");
  EXPECT_EQ(m.at(EnglishWord).caption, "Apple");
  EXPECT_EQ(m.at(ChineseWord).caption, QString::fromUtf8("苹果"));
}

TEST(MainWindowStartup, ExactlyTheStartupElementsAreVisible) {
  test::Rig rig;
  std::set<QString> expected;
  // expect adds the names of indices 0 to count-1 of a group. Comparing sets of names, rather than
  // counts, shows the exact element that is missing or stray when the test fails.
  auto expect = [&](Group group, int count) {
    for (int i = 0; i < count; ++i) expected.insert(elementName({group, static_cast<std::int16_t>(i)}));
  };
  for (Group single : {LargeCaption, EnglishWord, ChineseWord, Canvas, LetterCard, SmallLetterBoard}) expect(single, 1);
  expect(ToolbarFace, 6);
  expect(ToolbarButton, 6);
  expect(TileHotspot, 30);
  expect(PaletteFlower, 35);
  expect(PresentationSensor, 4);

  // Every visible element is collected by name, so the equality fails on an extra visible element
  // as well as on a missing one.
  std::set<QString> visible;
  for (const Element& e : rig.form.model.elements())
    if (e.visible) visible.insert(elementName(e.id));
  EXPECT_EQ(visible, expected);
}

// The catalogue is built directly, without a Rig, so these are its values before start-up changes
// anything. Indices count from zero, so TileHotspot 26 carries the twenty-seventh number.
TEST(MainWindowCatalogue, TagsAndTooltipsAreOnTheirElements) {
  const ElementModel m = catalogue::makeCatalogue();
  EXPECT_EQ(m.at(LetterCard, 23).tag, QString::fromUtf8("Box 盒子"));
  EXPECT_EQ(m.at(NumberCard, 9).tag, QString::fromUtf8("Ten 十"));
  EXPECT_EQ(m.at(TileHotspot, 26).tag, QString::fromUtf8("Twenty-seven 二十七"));
  EXPECT_TRUE(m.at(TileHotspot, 9).tag.isEmpty());
  EXPECT_EQ(m.at(FinalHotspot, 19).tag, QString::fromUtf8("u2n1 jǖn 军 1"));
  EXPECT_EQ(m.at(InitialCard, 15).tag, QString::fromUtf8("ch 床 chuáng 2"));
  EXPECT_EQ(m.at(PaletteFlower, 21).tag, "000156156");
  EXPECT_EQ(m.at(ToolbarButton, 5).tooltip, QString::fromUtf8("字母数字排序比赛"));
  EXPECT_EQ(m.at(PresentationButton, 2).tooltip, QString::fromUtf8("后退"));
  EXPECT_EQ(m.at(PaletteFlower, 0).pointer, Pointer::Swatch);
  // Arrays with gaps: the help topics are 0 to 4 and 7, the pages 0 to 4 and 6.
  EXPECT_EQ(m.find(HelpTopicSensor, 5), nullptr);
  // find is used for the gaps because it gives nullptr for an index with no element.
  EXPECT_NE(m.find(HelpTopicSensor, 7), nullptr);
  EXPECT_EQ(m.find(HelpTopicPage, 5), nullptr);
  EXPECT_NE(m.find(HelpTopicPage, 6), nullptr);
}

}  // namespace
}  // namespace kids
