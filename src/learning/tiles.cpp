// SPDX-License-Identifier: MIT
#include "learning/tiles.h"

#include "app/main_window.h"
#include "sound/sound_names.h"

#include <array>

namespace kids::learning {

namespace {

// Shows the item a tile picks. On the letter screens that is a letter card, the large caption and
// the word captions. Numbers 1 to 10 get a picture card and a small sum, and numbers 11 to 30 hide
// the canvas and show a large sum instead. Every path fills the word captions from a tag and plays
// the tile recording chosen by the current voice option. selectItem records the current item
// before it picks a path from the screen.
constexpr int kLetters = 26;
constexpr int kNumbers = 30;

struct CaptionSizes {
  double english;
  double chinese;
};

/// Point sizes of EnglishWord and ChineseWord, so that long words fit.
CaptionSizes letterSizes(int letter) {
  switch (letter) {
    // Indices count from 0, so 20 is the twenty-first letter.
    case 20: return {30, 36};                   // "Umbrella"
    case 16: case 19: case 21: return {36, 24};  // "羽毛笔", "玩具熊", "小提琴"
    default: return {36, 36};
  }
}

CaptionSizes numberSizes(int index) {
  // For example, index 12 (the number 13) gets 28 points for both captions.
  if (index < 10) return {36, 36};
  if (index < 20) return {28, 28};
  return {21, 23};
}

/// The small sum under the numerals 2 to 10.
constexpr std::array<const char*, 10> kSmallSums = {
    "", "1+1=2", "2+1=3", "2+2=4", "2+3=5", "3+3=6", "4+3=7", "4+4=8", "5+4=9", "5+5=10"};

/// The large sum for the numbers 11 to 30: 10+1=11 ... 20+10=30.
QString largeSum(int index) {
  // Index 14 gives 10+5=15, index 19 gives 10+10=20 and index 29 gives 20+10=30.
  const int base = index < 20 ? 10 : 20;
  return QStringLiteral("%1+%2=%3").arg(base).arg(index + 1 - base).arg(index + 1);
}

/// Sets the English and Chinese word captions from a tag "Word 词".
void showWords(ElementModel& model, const QString& tag, CaptionSizes sizes) {
  Element& english = model.at(EnglishWord);
  Element& chinese = model.at(ChineseWord);
  english.font.points = sizes.english;
  chinese.font.points = sizes.chinese;
  // With no space, indexOf gives -1, so left(-1) and mid(0) both return the whole tag and the two
  // captions match.
  const qsizetype space = tag.indexOf(QLatin1Char(' '));
  english.caption = tag.left(space);
  chinese.caption = tag.mid(space + 1);
}

void showLetter(MainWindow& form, int index) {
  ElementModel& model = form.model;
  model.hide(SmallSum);
  Element& card = model.at(LetterCard, index);
  // Every chosen card is moved to card 0's position but keeps its own size.
  const Rect& home = model.at(LetterCard, 0).rect;
  card.rect.left = home.left;
  card.rect.top = home.top;
  card.visible = true;
  model.bringToFront(LetterCard, index);
  model.givePicture({Canvas, 0}, card.id);

  const QString tag = card.tag;
  // For index 23 the tag's first character is not used.
  const QString letter = index == 23 ? QStringLiteral("X") : tag.left(1);  // the X card shows a box
  QString caption;
  switch (form.state.screen) {
    case SmallLettersScreen: caption = letter.toLower(); break;
    case CapitalsScreen: caption = letter; break;
    // For example, "B" becomes "Bb".
    default: caption = letter + letter.toLower(); break;  // pairs, and the initials screen
  }
  model.at(LargeCaption).caption = caption;
  model.bringToFront(LargeCaption);
  showWords(model, tag, letterSizes(index));
  // A recording plays only when letterTile yields a name for this voice option and letter.
  if (auto cue = sounds::letterTile(form.state.letterVoice, caption.left(1))) form.PlayCue(*cue);
}

void showSmallNumber(MainWindow& form, int index) {
  ElementModel& model = form.model;
  Element& card = model.at(NumberCard, index);
  // Unlike the letter path, this copies the whole rectangle, size included, from letter card 0.
  const Rect home = model.at(LetterCard, 0).rect;
  card.rect = home;
  // The canvas is shown again because showSum hides it.
  model.show(Canvas);
  model.givePicture({Canvas, 0}, card.id);
  showWords(model, card.tag, numberSizes(index));
  card.visible = true;
  model.bringToFront(NumberCard, index);
  model.at(LargeCaption).caption = QString::number(index + 1);
  model.bringToFront(LargeCaption);
  // The number 1 has no sum, so the empty first entry is never shown.
  if (index == 0) {
    model.hide(SmallSum);
  } else {
    model.show(SmallSum);
    model.bringToFront(SmallSum);
    // Index 1 gives "1+1=2" and index 9 gives "5+5=10".
    model.at(SmallSum).caption = QString::fromLatin1(kSmallSums[index]);
  }
  form.PlayCue(sounds::numberTile(form.state.numberVoice, index + 1));
}

void showSum(MainWindow& form, int index) {
  ElementModel& model = form.model;
  model.hide(SmallSum);
  model.hide(Canvas);
  model.bringToFront(SumPanel);
  model.bringToFront(LargeSum);
  // Both are raised on every call but shown only when the panel was hidden.
  if (!model.at(SumPanel).visible) {
    model.show(SumPanel);
    model.show(LargeSum);
  }
  model.at(LargeSum).caption = largeSum(index);
  // The words come from the tile's own tag, since these numbers use no picture card.
  showWords(model, model.at(TileHotspot, index).tag, numberSizes(index));
  form.PlayCue(sounds::numberTile(form.state.numberVoice, index + 1));
}

}  // namespace

void selectItem(MainWindow& form, std::int16_t index) {
  const int mode = form.state.screen;
  // On the number screen, indices from 30 upward are ignored. On other screens an index is
  // recorded as the current item even when nothing is then shown, for example a letter index of 26
  // or more.
  if (index < 0 || (mode == NumbersScreen && index >= kNumbers)) return;
  form.state.currentItem = index;
  const bool letterScreen = mode == InitialsScreen || mode == SmallLettersScreen || mode == CapitalsScreen ||
                            mode == PairsScreen;
  if (letterScreen && index < kLetters) {
    showLetter(form, index);
  } else if (mode == NumbersScreen) {
    if (index < 10) showSmallNumber(form, index);
    else showSum(form, index);
  }
}

void connectTiles(EventRouter& events) {
  // Every tile click goes through selectItem with the tile's index.
  events.onClick(TileHotspot, [](MainWindow& form, std::int16_t index) { selectItem(form, index); });
}

}  // namespace kids::learning
