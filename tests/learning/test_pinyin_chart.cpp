// SPDX-License-Identifier: MIT
// The pinyin charts: a cell shows its pictures and caption and speaks; the caption speaks again.
#include "support/rig.h"

#include "app/toolbar.h"
#include "learning/pinyin_chart.h"

#include <gtest/gtest.h>

namespace kids {
namespace {

using learning::selectFinal;
using learning::selectInitial;
using learning::speakPinyinExample;

// Builds the id of element i in group g, the first element by default; the index is cast to
// std::int16_t before it goes into the braces.
ElementId id(Group g, int i = 0) { return {g, static_cast<std::int16_t>(i)}; }

/// A rig switched by the toolbar to the finals (5) or initials (0) screen.
struct ChartRig : test::Rig {
  // Presses toolbar button 0 until state.screen equals mode, so the chart is reached the way a
  // user reaches it; the loop ends only if that button's cycle passes through mode.
  explicit ChartRig(int mode) {
    while (form.state.screen != mode) toolbar::pressToolbarButton(form, 0);
  }
  /// A click on a cell as the window delivers it: hit-tested at the cell's centre.
  void clickCell(Group hotspot, int i) {
    const Rect& r = form.model.at(hotspot, i).rect;
    // Hit-tests the centre with integer halves, e.g. left 720 and width 300 give x 870, so
    // whatever lies on top at that point is what gets clicked.
    const auto under = form.model.hitTest(r.left + r.width / 2, r.top + r.height / 2);
    // ASSERT_EQ returns only from clickCell, not from the test, so a failed hit test skips the
    // click while the caller's later checks still run.
    ASSERT_EQ(under, id(hotspot, i));
    form.click(*under);
  }
};

// One chart cell: the screen (5 finals, 0 initials), its index, the expected caption, the cue from
// clicking the cell, the cue from clicking the caption afterwards, and the value lastPinyinSound
// takes.
struct CellCase {
  const char* name;
  int mode;
  int index;
  const char* caption;
  const char* cue;
  const char* captionCue;
  const char* soundName;
};

// Lets gtest show a failing parameter by its name instead of the struct's bytes.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class CellTable : public testing::TestWithParam<CellCase> {};

TEST_P(CellTable, ShowsSpeaksAndSpeaksAgainFromTheCaption) {
  const CellCase& c = GetParam();
  ChartRig rig(c.mode);
  const bool finals = c.mode == 5;
  const Group hotspot = finals ? FinalHotspot : InitialHotspot;
  const Group left = finals ? FinalPicture : InitialPicture;
  const Group right = finals ? FinalCard : InitialCard;
  const ElementModel& m = rig.form.model;
  // Read before the click so the later EXPECT_GT can tell that the canvas picture was set again.
  const std::uint32_t serial = m.at(Canvas).pictureSerial;

  rig.clickCell(hotspot, c.index);
  EXPECT_EQ(rig.form.state.currentItem, c.index);
  EXPECT_EQ(m.at(PinyinExample).caption, QString::fromUtf8(c.caption));
  EXPECT_EQ(rig.takeCues(), QStringList{c.cue});
  EXPECT_EQ(rig.form.state.lastPinyinSound, c.soundName);
  EXPECT_EQ(m.at(Canvas).picture, m.at(left, c.index).picture);
  EXPECT_GT(m.at(Canvas).pictureSerial, serial);  // a drawing on the canvas goes
  EXPECT_TRUE(m.at(left, c.index).visible);
  EXPECT_TRUE(m.at(right, c.index).visible);
  // Both panes land at fixed spots whatever the index: the picture at (720, 1120), the card at
  // (4570, 1120).
  EXPECT_EQ(m.at(left, c.index).rect.left, 720);
  EXPECT_EQ(m.at(left, c.index).rect.top, 1120);
  EXPECT_EQ(m.at(right, c.index).rect.left, 4570);
  EXPECT_EQ(m.at(right, c.index).rect.top, 1120);
  const Rect& pane = m.at(right, c.index).rect;
  // A point 300 units inside the card's corner must hit the card itself, so nothing lies over it
  // there.
  EXPECT_EQ(m.hitTest(pane.left + 300, pane.top + 300), id(right, c.index));

  rig.form.click(id(PinyinExample));
  // For finals the caption cue is the index plus one, e.g. index 13 gives /pinyin/14.wav; for
  // initials it is the initial's own file, e.g. zh.wav.
  EXPECT_EQ(rig.takeCues(), QStringList{c.captionCue});
  EXPECT_EQ(rig.form.state.currentItem, c.index);
}

// For finals the cell cue's file is soundName plus .wav (FinalU2: u21.wav, u21), while initials
// store just the initial (InitialB: b1.wav, b); the lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Pinyin, CellTable,
    testing::Values(
        CellCase{"FinalA", 5, 0, "啊ā(1声)", "/pinyin/a1.wav", "/pinyin/1.wav", "a1"},
        CellCase{"FinalU2", 5, 5, "驴lǘ(2声)", "/pinyin/u21.wav", "/pinyin/6.wav", "u21"},
        CellCase{"FinalUe", 5, 13, "雀qüè(4声)", "/pinyin/ue1.wav", "/pinyin/14.wav", "ue1"},
        CellCase{"FinalU2n", 5, 19, "军jǖn(1声)", "/pinyin/u2n1.wav", "/pinyin/20.wav", "u2n1"},
        CellCase{"FinalOngWideTile", 5, 23, "龙lóng(2声)", "/pinyin/ong1.wav", "/pinyin/24.wav", "ong1"},
        CellCase{"InitialB", 0, 0, "笔bǐ(3声)", "/pinyin/b1.wav", "/pinyin/b.wav", "b"},
        CellCase{"InitialZh", 0, 14, "智zhì(4声)", "/pinyin/zh1.wav", "/pinyin/zh.wav", "zh"},
        CellCase{"InitialCh", 0, 15, "床chuáng(2声)", "/pinyin/ch1.wav", "/pinyin/ch.wav", "ch"},
        CellCase{"InitialW", 0, 22, "王wáng(2声)", "/pinyin/w1.wav", "/pinyin/w.wav", "w"}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST(PinyinChart, CaptionRightAfterTheScreenChangeSpeaksTheFirstItem) {
  for (auto [mode, cue] : {std::pair{5, "/pinyin/1.wav"}, std::pair{0, "/pinyin/b.wav"}}) {
    ChartRig rig(mode);
    // A value no step here would write, so the final check can show that it is left alone.
    rig.form.state.lastPinyinSound = QStringLiteral("ao1");
    // Changing screens leaves no item selected; the caption then speaks item 0 and selects it.
    ASSERT_EQ(rig.form.state.currentItem, -1);
    speakPinyinExample(rig.form);
    EXPECT_EQ(rig.takeCues(), QStringList{cue});
    EXPECT_EQ(rig.form.state.currentItem, 0);
    EXPECT_EQ(rig.form.state.lastPinyinSound, "ao1");  // only chart clicks set it
  }
}

TEST(PinyinChart, SecondCellHidesTheFirstAndLeavesTheOtherChartAlone) {
  for (int mode : {5, 0}) {
    ChartRig rig(mode);
    ElementModel& m = rig.form.model;
    const bool finals = mode == 5;
    const Group left = finals ? FinalPicture : InitialPicture;
    const Group right = finals ? FinalCard : InitialCard;
    const Group other = finals ? InitialPicture : FinalPicture;
    // Both selectors share one signature, so the conditional yields a single function pointer.
    auto cell = finals ? selectFinal : selectInitial;
    // An item of the other chart is shown first, to prove that selecting on this chart leaves it
    // visible.
    m.show(other, 9);
    cell(rig.form, 3);
    cell(rig.form, 7);
    // The card group is read at every index of the picture group, so it must have at least as many
    // elements.
    for (int k = 0; k <= m.lastIndex(left); ++k) {
      EXPECT_EQ(m.at(left, k).visible, k == 7) << "mode " << mode << " picture " << k;
      EXPECT_EQ(m.at(right, k).visible, k == 7) << "mode " << mode << " card " << k;
    }
    EXPECT_TRUE(m.at(other, 9).visible);
  }
}

TEST(PinyinChart, EveryCellHidesTheWordCaptions) {
  test::Rig rig;
  ElementModel& m = rig.form.model;
  for (auto cell : {selectFinal, selectInitial}) {
    // Re-shown on each pass so the second selector starts from the same state as the first.
    m.show(EnglishWord);
    m.show(ChineseWord);
    cell(rig.form, 2);
    EXPECT_FALSE(m.at(EnglishWord).visible);
    EXPECT_FALSE(m.at(ChineseWord).visible);
  }
}

TEST(PinyinChart, IndicesOutsideTheChartAreIgnored) {
  ChartRig rig(0);
  MainWindow& form = rig.form;
  // Gives a known state, currentItem 4 and lastPinyinSound d with its caption; the cue it queues
  // is then drained.
  selectInitial(form, 4);
  rig.takeCues();
  const QString caption = form.model.at(PinyinExample).caption;
  using Cell = void (*)(MainWindow&, std::int16_t);
  // Each case lies just past an end: finals end at 23, so 24; initials end at 22, so 23; plus
  // negative indices.
  for (auto [cell, index] : {std::pair<Cell, int>{selectFinal, 24}, std::pair<Cell, int>{selectFinal, -1},
                             std::pair<Cell, int>{selectInitial, 23}, std::pair<Cell, int>{selectInitial, -3}}) {
    cell(form, static_cast<std::int16_t>(index));
    EXPECT_EQ(form.state.currentItem, 4);
    EXPECT_EQ(form.state.lastPinyinSound, "d");
    EXPECT_EQ(form.model.at(PinyinExample).caption, caption);
    EXPECT_TRUE(form.model.at(InitialPicture, 4).visible);
  }
  EXPECT_TRUE(rig.takeCues().isEmpty());

  // The typing race can leave currentItem past the initials; the caption then stays silent.
  form.state.currentItem = 23;
  // 23 is one past the last initial, 22, so the caption has no item to speak.
  speakPinyinExample(form);
  EXPECT_TRUE(rig.takeCues().isEmpty());
}

TEST(PinyinChart, CaptionIsSilentOffThePinyinScreens) {
  test::Rig rig;
  for (int mode : {1, 2, 3, 4}) {
    // The screen is set directly, not through the toolbar, so only the caption's own screen check
    // is exercised.
    rig.form.state.screen = mode;
    speakPinyinExample(rig.form);
  }
  EXPECT_TRUE(rig.takeCues().isEmpty());
}

}  // namespace
}  // namespace kids
