// SPDX-License-Identifier: MIT
// Captions and pictures speak their own recording on each screen, whatever the voice options.
#include "support/rig.h"

#include "learning/tiles.h"

#include <gtest/gtest.h>

namespace kids {
namespace {

/// The six speaking elements, clicked in this order through the main window's event routing.
const ElementId kSpeakers[] = {{LargeCaption, 0}, {EnglishWord, 0}, {ChineseWord, 0},
                               {Canvas, 0},       {LetterCard, 3},  {NumberCard, 3}};

struct ScreenCase {
  const char* name;
  int mode;
  int tile;              // tile clicked before, -1 = none
  // tile -1 means no item is selected before the clicks.
  const char* label1;    // caption the screen change left, nullptr = as the tile left it
  const char* pinyin;    // lastPinyinSound
  const char* cues[6];   // LargeCaption, EnglishWord, ChineseWord, Canvas, LetterCard, NumberCard
};

// This makes gtest print only the case name, not the raw fields.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class CaptionCues : public testing::TestWithParam<ScreenCase> {};

TEST_P(CaptionCues, EachElementPlaysItsOwnRecording) {
  const ScreenCase& c = GetParam();
  test::Rig rig;
  // Voice options must not matter to captions and pictures.
  rig.form.state.numberVoice = 1;
  rig.form.state.letterVoice = 3;
  rig.form.state.screen = c.mode;
  rig.form.state.lastPinyinSound = QString::fromUtf8(c.pinyin);
  if (c.tile >= 0) learning::selectItem(rig.form, static_cast<std::int16_t>(c.tile));
  if (c.label1) rig.form.model.at(LargeCaption).caption = QString::fromUtf8(c.label1);
  // This discards the cues from selectItem, so each click below is checked against its own single
  // recording.
  rig.takeCues();

  for (int i = 0; i < 6; ++i) {
    rig.form.click(kSpeakers[i]);
    EXPECT_EQ(rig.takeCues(), QStringList{QString::fromUtf8(c.cues[i])}) << elementName(kSpeakers[i]).toStdString();
  }
}

// LargeCaption always plays Alphabets/Basic_ followed by its caption. On screen 2, the word
// captions follow the item, so item 24 plays "25" while the numeral shows "1". On screen 0, the
// canvas plays /pinyin/ followed by lastPinyinSound, so an empty one gives "/pinyin/.wav". On
// screen 5, the canvas plays the letter sentence even when a pinyin sound is set.
INSTANTIATE_TEST_SUITE_P(
    Screens, CaptionCues,
    testing::Values(
        ScreenCase{"CapitalAfterB", 3, 1, nullptr, "",
                   {"/Alphabets/Basic_B.wav", "/Alphabets/Word_B.wav", "/Alphabets/Han_B.wav",
                    "/Alphabets/Sentence_B.wav", "/Alphabets/Sentence_B.wav", "/Numbers/Sentence_B.wav"}},
        ScreenCase{"SmallAfterB", 1, 1, nullptr, "",
                   {"/Alphabets/Basic_b.wav", "/Alphabets/Word_b.wav", "/Alphabets/Han_b.wav",
                    "/Alphabets/Sentence_b.wav", "/Alphabets/Sentence_b.wav", "/Numbers/Sentence_b.wav"}},
        ScreenCase{"PairsAfterZ", 4, 25, nullptr, "",
                   {"/Alphabets/Basic_Zz.wav", "/Alphabets/Word_Z.wav", "/Alphabets/Han_Z.wav",
                    "/Alphabets/Sentence_Zz.wav", "/Alphabets/Sentence_Zz.wav", "/Numbers/Sentence_Zz.wav"}},
        ScreenCase{"NumbersRightAfterSwitching", 2, -1, "1", "",
                   {"/Alphabets/Basic_1.wav", "/Numbers/Basic_1.wav", "/Numbers/Han_1.wav",
                    "/Numbers/Sentence_1.wav", "/Alphabets/Sentence_1.wav", "/Numbers/Sentence_1.wav"}},
        ScreenCase{"NumbersAfterSeven", 2, 6, nullptr, "",
                   {"/Alphabets/Basic_7.wav", "/Numbers/Basic_7.wav", "/Numbers/Han_7.wav",
                    "/Numbers/Sentence_7.wav", "/Alphabets/Sentence_7.wav", "/Numbers/Sentence_7.wav"}},
        // 11 to 30 leave the numeral alone; the word captions follow the item, not the numeral.
        ScreenCase{"NumbersAfterTwentyFive", 2, 24, "1", "",
                   {"/Alphabets/Basic_1.wav", "/Numbers/Basic_25.wav", "/Numbers/Han_25.wav",
                    "/Numbers/Sentence_1.wav", "/Alphabets/Sentence_1.wav", "/Numbers/Sentence_1.wav"}},
        ScreenCase{"InitialsAfterZh", 0, -1, "A", "zh",
                   {"/Alphabets/Basic_A.wav", "/Alphabets/Word_A.wav", "/Alphabets/Han_A.wav", "/pinyin/zh.wav",
                    "/Alphabets/Sentence_A.wav", "/Numbers/Sentence_A.wav"}},
        ScreenCase{"InitialsBeforeAnyChartItem", 0, -1, "A", "",
                   {"/Alphabets/Basic_A.wav", "/Alphabets/Word_A.wav", "/Alphabets/Han_A.wav", "/pinyin/.wav",
                    "/Alphabets/Sentence_A.wav", "/Numbers/Sentence_A.wav"}},
        ScreenCase{"FinalsCanvasSpeaksTheLetterSentence", 5, -1, "a", "ong1",
                   {"/Alphabets/Basic_a.wav", "/Alphabets/Word_a.wav", "/Alphabets/Han_a.wav",
                    "/Alphabets/Sentence_a.wav", "/Alphabets/Sentence_a.wav", "/Numbers/Sentence_a.wav"}}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST(CaptionSpeech, OnlyTheWordCaptionsOnTheNumberScreenChooseTheFirstNumber) {
  // after is the item the click leaves. Only the English and Chinese words on screen 2 pick item
  // 0; every other click leaves the -1 the rig starts with.
  struct Case { int mode; ElementId clicked; int after; } cases[] = {
      {2, {EnglishWord, 0}, 0}, {2, {ChineseWord, 0}, 0},
      {2, {LargeCaption, 0}, -1}, {2, {Canvas, 0}, -1}, {2, {NumberCard, 0}, -1},
      {3, {EnglishWord, 0}, -1}, {1, {ChineseWord, 0}, -1}};
  for (const Case& c : cases) {
    test::Rig rig;
    rig.form.state.screen = c.mode;
    rig.form.click(c.clicked);
    EXPECT_EQ(rig.form.state.currentItem, c.after) << c.mode << " " << elementName(c.clicked).toStdString();
  }
}

TEST(CaptionSpeech, TheNumberChosenStaysChosen) {
  test::Rig rig;
  rig.form.state.screen = 2;
  rig.form.click({ChineseWord, 0});
  rig.form.click({EnglishWord, 0});
  EXPECT_EQ(rig.form.state.currentItem, 0);
  // Each word plays its own number recording, Han for Chinese and Basic for English.
  EXPECT_EQ(rig.takeCues(), (QStringList{"/Numbers/Han_1.wav", "/Numbers/Basic_1.wav"}));
}

/// Paint mode on with the red pen, by a press on the first flower.
void pickRedPen(MainWindow& form) {
  // Flower 0 is red, and a press on it turns paint mode on.
  form.mouseDown({PaletteFlower, 0}, MouseButton::Left, 0, 0);
  ASSERT_TRUE(form.state.paintMode);
}

constexpr Rgb kRed{255, 0, 0};

TEST(CaptionPaint, ALeftPressInPaintModeGivesEveryCaptionThePenColour) {
  for (Group caption : {LargeCaption, EnglishWord, ChineseWord, SumPanel, LargeSum, SmallSum}) {
    test::Rig rig;
    pickRedPen(rig.form);
    const Rgb before = rig.form.model.at(caption).foreColor;
    // The caption must start in another colour, so the check proves a change.
    ASSERT_NE(before, kRed);
    rig.form.mouseDown({caption, 0}, MouseButton::Left, 0, 0);
    EXPECT_EQ(rig.form.model.at(caption).foreColor, kRed) << elementName({caption, 0}).toStdString();
    // Recolouring keeps paint mode on, so the next press can paint again.
    EXPECT_TRUE(rig.form.state.paintMode);
  }
}

TEST(CaptionPaint, AnyOtherButtonLeavesTheColourAndEndsPaintMode) {
  for (MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
    test::Rig rig;
    pickRedPen(rig.form);
    const Rgb before = rig.form.model.at(ChineseWord).foreColor;
    rig.form.mouseDown({ChineseWord, 0}, button, 0, 0);
    EXPECT_EQ(rig.form.model.at(ChineseWord).foreColor, before);
    // A right or middle press leaves the colour alone and ends paint mode.
    EXPECT_FALSE(rig.form.state.paintMode);
  }
}

TEST(CaptionPaint, ALeftPressOutsidePaintModeChangesNothing) {
  test::Rig rig;
  // 0x0000ff is red in the packing (red in the low byte), but without a flower press paint mode is
  // off.
  rig.form.state.penColour = 0x0000ff;  // red, but no flower pressed
  const Rgb before = rig.form.model.at(ChineseWord).foreColor;
  rig.form.mouseDown({ChineseWord, 0}, MouseButton::Left, 0, 0);
  EXPECT_EQ(rig.form.model.at(ChineseWord).foreColor, before);
  EXPECT_FALSE(rig.form.state.paintMode);
}

TEST(CaptionPaint, AClickInPaintModeRecoloursAndSpeaksAndTheColourOutlastsTheNextItem) {
  test::Rig rig;
  MainWindow& form = rig.form;
  form.state.screen = 3;
  pickRedPen(form);
  form.mouseDown({LargeCaption, 0}, MouseButton::Left, 0, 0);
  form.mouseUp({LargeCaption, 0}, MouseButton::Left, 0, 0);
  // The click after recolouring still speaks the caption's letter.
  form.click({LargeCaption, 0});
  EXPECT_EQ(rig.takeCues(), QStringList{"/Alphabets/Basic_A.wav"});
  learning::selectItem(form, 1);
  EXPECT_EQ(form.model.at(LargeCaption).caption, "B");
  // Selecting the next item changes the text but keeps the painted colour.
  EXPECT_EQ(form.model.at(LargeCaption).foreColor, kRed);
}

}  // namespace
}  // namespace kids
