// SPDX-License-Identifier: MIT
#include "app/toolbar_screens.h"

#include "app/element_arrays.h"
#include "app/main_window.h"

#include <array>

namespace kids::toolbar {

namespace {

// The finals chart has 24 items and the initials chart 23; each count limits the hotspot, picture
// and card loops for its chart.
constexpr int kFinals = 24;
constexpr int kInitials = 23;

// Captions are given as UTF-8 literals, so the Chinese text is converted to QString here.
void setCaption(ElementModel& m, Group label, const char* text) { m.at(label).caption = QString::fromUtf8(text); }

/// Removes the sorting board, the help index, the typing race and the sum panel.
void resetOverlays(MainWindow& form) {
  // nextScreen runs this before each screen builder, so a new screen never starts with the help
  // index, the sorting board or a running typing race.
  ElementModel& m = form.model;
  hideRange(m, RaceTile, 0, 25);
  for (Group g : {SortingClockDisplay, RaceBoard, StripCover, ShuffleButton, SetLeftArrow, SetRightArrow,
                  RaceLeaderboardButton, HelpIndex})
    m.hide(g);
  hideAll(m, HelpTopicLit);
  hideAll(m, HelpTopicSensor);
  // Canvas is shown again because opening help or the sorting board hides it.
  m.show(Canvas);
  form.timers.setEnabled(TimerId::TypingClock, false);
  m.hide(TypingClockDisplay);
  m.at(TypingClockDisplay).caption.clear();
  form.state.typingRaceOn = false;
  form.state.expectedKey = 0;
  // Unlike stopTypingRace, this also clears the clock's caption and sets raceClock back to 0.
  form.state.raceClock = 0;
  m.hide(SumPanel);
  m.hide(LargeSum);
}

// This screen comes right after the initials screen in the cycle, so both pinyin charts, their
// items and the example syllable are hidden and the words shown again.
void smallLetters(MainWindow& form) {
  ElementModel& m = form.model;
  // Every builder sets currentItem to -1, so no item of the previous screen stays selected.
  form.state.currentItem = -1;
  for (int i = 0; i < kInitials; ++i) {
    m.hide(InitialHotspot, i);
    m.hide(InitialPicture, i);
    m.hide(InitialCard, i);
  }
  m.hide(InitialsChart);
  m.hide(PinyinExample);
  m.hide(FinalsChart);
  for (int i = 0; i < kFinals; ++i) {
    m.hide(FinalHotspot, i);
    m.hide(FinalPicture, i);
    m.hide(FinalCard, i);
  }
  m.show(EnglishWord);
  m.show(ChineseWord);
  setCaption(m, EnglishWord, "Apple");
  setCaption(m, ChineseWord, "苹果");
  setCaption(m, LargeCaption, "a");
  // The canvas takes the picture of LetterCard 0, the first item of the screen.
  m.givePicture({Canvas, 0}, {LetterCard, 0});
  m.show(SmallLetterBoard);
  m.show(Canvas);
  m.hide(NumberBoard);
  m.hide(LetterPairBoard);
}

// Only the boards, the canvas picture and the captions change; elements left from the small
// letters screen stay as they are.
void numbers(MainWindow& form) {
  ElementModel& m = form.model;
  form.state.currentItem = -1;
  m.show(NumberBoard);
  m.hide(SmallLetterBoard);
  m.hide(LetterPairBoard);
  m.givePicture({Canvas, 0}, {NumberCard, 0});
  setCaption(m, LargeCaption, "1");
  setCaption(m, EnglishWord, "One");
  setCaption(m, ChineseWord, "一");
}

void capitalLetters(MainWindow& form) {
  ElementModel& m = form.model;
  form.state.currentItem = -1;
  m.show(LetterCard, 0);
  m.bringToFront(LetterCard, 0);
  m.givePicture({Canvas, 0}, {LetterCard, 0});
  m.show(LargeCaption);
  setCaption(m, LargeCaption, "A");
  setCaption(m, EnglishWord, "Apple");
  setCaption(m, ChineseWord, "苹果");
  // SmallSum is hidden and its caption cleared so no sum text is left on this screen.
  m.hide(SmallSum);
  m.at(SmallSum).caption.clear();
  m.hide(SmallLetterBoard);
  m.hide(NumberBoard);
  m.hide(LetterPairBoard);
}

// No givePicture here: the canvas keeps the picture the capitals screen gave it.
void letterPairs(MainWindow& form) {
  ElementModel& m = form.model;
  form.state.currentItem = -1;
  setCaption(m, LargeCaption, "Aa");
  setCaption(m, EnglishWord, "Apple");
  setCaption(m, ChineseWord, "苹果");
  m.show(LetterPairBoard);
  m.hide(SmallLetterBoard);
  m.hide(NumberBoard);
}

/// A pinyin chart shows no item yet: the example syllable in place of the English and Chinese words.
void showPinyinExample(MainWindow& form, const char* example) {
  // Both pinyin screens use this, so neither one has a selected item when it opens.
  ElementModel& m = form.model;
  form.state.currentItem = -1;
  m.show(PinyinExample);
  setCaption(m, PinyinExample, example);
  m.hide(EnglishWord);
  m.hide(ChineseWord);
}

void pinyinFinals(MainWindow& form) {
  ElementModel& m = form.model;
  showPinyinExample(form, "啊ā(1声)");
  m.show(FinalPicture, 0);
  m.show(FinalCard, 0);
  m.bringToFront(FinalCard, 0);
  m.show(FinalsChart);
  // All 24 finals hotspots become active together with the chart.
  showRange(m, FinalHotspot, 0, kFinals - 1);
  m.givePicture({Canvas, 0}, {FinalPicture, 0});
}

/// Built while screen holds 6; the screen's own value, 0, is stored at the very end.
/// The finals hotspots stay as they are: the initials chart covers them.
void pinyinInitials(MainWindow& form) {
  ElementModel& m = form.model;
  showPinyinExample(form, "笔bǐ(3声)");
  m.hide(FinalPicture, 0);
  m.hide(FinalCard, 0);
  // The first initial's picture and card move to where the first final's stood, so they take the
  // same place on screen.
  m.at(InitialPicture, 0).rect.left = m.at(FinalPicture, 0).rect.left;
  m.at(InitialCard, 0).rect.left = m.at(FinalCard, 0).rect.left;
  m.at(InitialPicture, 0).rect.top = m.at(FinalPicture, 0).rect.top;
  m.at(InitialCard, 0).rect.top = m.at(FinalCard, 0).rect.top;
  m.show(InitialPicture, 0);
  m.show(InitialCard, 0);
  m.bringToFront(InitialCard, 0);
  m.hide(FinalsChart);
  m.show(InitialsChart);
  showRange(m, InitialHotspot, 0, kInitials - 1);
  m.givePicture({Canvas, 0}, {InitialPicture, 0});
  // nextScreen turns 6 into 0 and then steps to 1, and 0 also steps to 1, so storing 0 here does
  // not change which screen comes next.
  form.state.screen = InitialsScreen;
}

/// The screen builders by the value screen has just been advanced to.
constexpr std::array<void (*)(MainWindow&), 7> kScreens = {
    nullptr, smallLetters, numbers, capitalLetters, letterPairs, pinyinFinals, pinyinInitials};

}  // namespace

// Example: screen 5 becomes 6 and builds the initials screen, which stores 0; the next press makes
// 0 into 1 and builds small letters again.
void nextScreen(MainWindow& form) {
  resetOverlays(form);
  std::int32_t& mode = form.state.screen;
  if (mode == 6) mode = 0;
  mode = mode + 1;
  // A value outside the cycle (none is ever stored) starts the cycle again.
  if (mode < 1 || mode > 6) mode = 1;
  // The clamp to 1 to 6 means the empty entry at index 0 is never called.
  kScreens[static_cast<std::size_t>(mode)](form);
}

}  // namespace kids::toolbar
