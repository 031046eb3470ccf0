// SPDX-License-Identifier: MIT
// Tile clicks on the letter and number screens: what is shown and what is asked to be heard.
#include "support/rig.h"

#include "learning/tiles.h"

#include <gtest/gtest.h>

namespace kids {
namespace {

using learning::selectItem;

// One tile selection: the screen, the two voice settings, the index, the three expected captions,
// the two word font sizes and the cue.
struct TileCase {
  const char* name;
  int mode;
  int letterVoice;
  int numberVoice;
  int index;
  const char* label1;
  const char* label2;
  const char* label3;
  double size2;
  double size3;
  const char* cue;  // "" = silent
};

void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

class TileTable : public testing::TestWithParam<TileCase> {};

TEST_P(TileTable, ShowsAndSpeaksTheItem) {
  const TileCase& c = GetParam();
  test::Rig rig;
  // Screen and voices are written straight into the state, and selectItem is called without any
  // click.
  rig.form.state.screen = c.mode;
  rig.form.state.letterVoice = c.letterVoice;
  rig.form.state.numberVoice = c.numberVoice;
  selectItem(rig.form, static_cast<std::int16_t>(c.index));
  const ElementModel& m = rig.form.model;
  EXPECT_EQ(rig.form.state.currentItem, c.index);
  EXPECT_EQ(m.at(LargeCaption).caption, QString::fromUtf8(c.label1));
  EXPECT_EQ(m.at(EnglishWord).caption, QString::fromUtf8(c.label2));
  EXPECT_EQ(m.at(ChineseWord).caption, QString::fromUtf8(c.label3));
  EXPECT_EQ(m.at(EnglishWord).font.points, c.size2);
  EXPECT_EQ(m.at(ChineseWord).font.points, c.size3);
  // An empty cue string, tested by its first character, means that no cue is expected.
  const QStringList expected = *c.cue ? QStringList{QString::fromUtf8(c.cue)} : QStringList{};
  EXPECT_EQ(rig.takeCues(), expected);
}

// Letter voice 1 plays Basic_, 2 Word_, 3 Han_ and 4 Sentence_, while 0 and 5 are silent; number
// voice 2 plays Han_, and 1 or any other value, e.g. 7, plays Basic_. Screens 4 and 0 show letter
// pairs with the capital's cue. Longer words get smaller fonts, e.g. Umbrella 30 and Twenty-seven
// 21. Blank tile 27 and the finals screen leave all three captions at their starting values, and
// numbers 14 and 27 leave the large caption at A.
INSTANTIATE_TEST_SUITE_P(
    Tiles, TileTable,
    testing::Values(
        TileCase{"SmallA", 1, 1, 2, 0, "a", "Apple", "苹果", 36, 36, "/Alphabets/Basic_a.wav"},
        TileCase{"SmallB", 1, 1, 2, 1, "b", "Boat", "船", 36, 36, "/Alphabets/Basic_b.wav"},
        TileCase{"CapitalXWord", 3, 2, 2, 23, "X", "Box", "盒子", 36, 36, "/Alphabets/Word_X.wav"},
        TileCase{"CapitalVChinese", 3, 3, 2, 21, "V", "Violin", "小提琴", 36, 24, "/Alphabets/Han_V.wav"},
        TileCase{"CapitalWSentence", 3, 4, 2, 22, "W", "Watch", "表", 36, 36, "/Alphabets/Sentence_W.wav"},
        TileCase{"PairZ", 4, 1, 2, 25, "Zz", "Zebra", "斑马", 36, 36, "/Alphabets/Basic_Z.wav"},
        TileCase{"PairUmbrella", 4, 1, 2, 20, "Uu", "Umbrella", "雨伞", 30, 36, "/Alphabets/Basic_U.wav"},
        TileCase{"InitialsScreenShowsPairs", 0, 1, 2, 16, "Qq", "Quill", "羽毛笔", 36, 24, "/Alphabets/Basic_Q.wav"},
        TileCase{"VoiceOutOfRangeIsSilent", 3, 5, 2, 1, "B", "Boat", "船", 36, 36, ""},
        TileCase{"VoiceZeroIsSilent", 3, 0, 2, 1, "B", "Boat", "船", 36, 36, ""},
        TileCase{"NumberFiveChinese", 2, 1, 2, 4, "5", "Five", "五", 36, 36, "/Numbers/Han_5.wav"},
        TileCase{"NumberOneEnglish", 2, 1, 1, 0, "1", "One", "一", 36, 36, "/Numbers/Basic_1.wav"},
        TileCase{"NumberAnyOtherOptionIsEnglish", 2, 1, 7, 2, "3", "Three", "三", 36, 36, "/Numbers/Basic_3.wav"},
        TileCase{"Fourteen", 2, 1, 2, 13, "A", "Fourteen", "十四", 28, 28, "/Numbers/Han_14.wav"},
        TileCase{"TwentySeven", 2, 1, 1, 26, "A", "Twenty-seven", "二十七", 21, 23, "/Numbers/Basic_27.wav"},
        TileCase{"BlankLetterTile", 1, 1, 2, 27, "A", "Apple", "苹果", 36, 36, ""},
        TileCase{"FinalsScreenShowsNothing", 5, 1, 2, 3, "A", "Apple", "苹果", 36, 36, ""}),
    [](const testing::TestParamInfo<TileCase>& info) { return std::string(info.param.name); });

TEST(Tiles, LetterCardMovesOntoTheCardRectangleInFront) {
  test::Rig rig;
  rig.form.state.screen = 3;
  const std::uint32_t serial = rig.form.model.at(Canvas).pictureSerial;
  selectItem(rig.form, 7);
  const ElementModel& m = rig.form.model;
  const Element& card = m.at(LetterCard, 7);
  EXPECT_TRUE(card.visible);
  // The card moves to the same spot, (720, 1120), that the pinyin pictures use.
  EXPECT_EQ(card.rect.left, 720);
  EXPECT_EQ(card.rect.top, 1120);
  EXPECT_EQ(m.at(Canvas).picture, card.picture);
  EXPECT_GT(m.at(Canvas).pictureSerial, serial);  // strokes are dropped
  // Card 7 is raised over the other cards, e.g. card 25, while the large caption stays above the
  // card.
  EXPECT_TRUE(m.isAbove({LetterCard, 7}, {LetterCard, 25}));
  EXPECT_TRUE(m.isAbove({LargeCaption, 0}, {LetterCard, 7}));
}

TEST(Tiles, SmallSumsFollowTheNumeral) {
  test::Rig rig;
  rig.form.state.screen = 2;
  const ElementModel& m = rig.form.model;
  selectItem(rig.form, 4);
  EXPECT_TRUE(m.at(SmallSum).visible);
  // Index 4 is number 5, shown as the sum 2+3=5; index 9 gives 5+5=10.
  EXPECT_EQ(m.at(SmallSum).caption, "2+3=5");
  // Number cards take the place of the letter cards, at letter card 0's rectangle.
  EXPECT_EQ(m.at(NumberCard, 4).rect, m.at(LetterCard, 0).rect);
  EXPECT_EQ(m.at(Canvas).picture, m.at(NumberCard, 4).picture);
  selectItem(rig.form, 0);
  EXPECT_EQ(m.at(LargeCaption).caption, "1");
  // Number 1 has no small sum, so the sum is hidden.
  EXPECT_FALSE(m.at(SmallSum).visible);
  selectItem(rig.form, 9);
  EXPECT_EQ(m.at(SmallSum).caption, "5+5=10");
}

TEST(Tiles, LargeSumReplacesCardAndNumeralUntilASmallNumberReturns) {
  test::Rig rig;
  rig.form.state.screen = 2;
  const ElementModel& m = rig.form.model;
  selectItem(rig.form, 13);
  // From index 13, number 14, the canvas is hidden and a large sum shows tens and the rest, e.g.
  // index 26 gives 20+7=27 and index 29 gives 20+10=30.
  EXPECT_FALSE(m.at(Canvas).visible);
  EXPECT_TRUE(m.at(SumPanel).visible);
  EXPECT_TRUE(m.at(LargeSum).visible);
  EXPECT_EQ(m.at(LargeSum).caption, "10+4=14");
  selectItem(rig.form, 26);
  EXPECT_EQ(m.at(LargeSum).caption, "20+7=27");
  selectItem(rig.form, 29);
  EXPECT_EQ(m.at(LargeSum).caption, "20+10=30");

  // Back to a small number: the canvas, the numeral and the small sum return, 2+1=3 for number 3.
  selectItem(rig.form, 2);
  EXPECT_TRUE(m.at(Canvas).visible);
  EXPECT_EQ(m.at(LargeCaption).caption, "3");
  EXPECT_EQ(m.at(SmallSum).caption, "2+1=3");
  EXPECT_TRUE(m.at(SumPanel).visible);  // covered, not hidden, until the screen changes
  // The numeral is raised above the large sum still lying under it.
  EXPECT_TRUE(m.isAbove({LargeCaption, 0}, {LargeSum, 0}));
}

TEST(Tiles, IndicesWithoutAnItemChangeNothing) {
  test::Rig rig;
  rig.form.state.screen = 2;
  selectItem(rig.form, 4);
  rig.takeCues();
  // Below 0, and from 30 up to the int16 maximum 32767, there is no item on a screen of 30
  // numbers.
  for (int index : {-1, -66, 30, 31, 32767}) {
    selectItem(rig.form, static_cast<std::int16_t>(index));
    EXPECT_EQ(rig.form.state.currentItem, 4) << index;
  }
  EXPECT_TRUE(rig.takeCues().isEmpty());
  rig.form.state.screen = 1;
  // On the small letters, -1 is ignored as well.
  selectItem(rig.form, -1);
  EXPECT_EQ(rig.form.state.currentItem, 4);
}

}  // namespace
}  // namespace kids
