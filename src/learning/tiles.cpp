// SPDX-License-Identifier: MIT
#include "learning/tiles.h"

#include "app/form1.h"
#include "sound/sound_names.h"

#include <array>

namespace kids::learning {

namespace {

constexpr int kLetters = 26;
constexpr int kNumbers = 30;

struct CaptionSizes {
  double english;
  double chinese;
};

/// Point sizes of Label2 and Label3, so that long words fit.
CaptionSizes letterSizes(int letter) {
  switch (letter) {
    case 20: return {30, 36};                   // "Umbrella"
    case 16: case 19: case 21: return {36, 24};  // "羽毛笔", "玩具熊", "小提琴"
    default: return {36, 36};
  }
}

CaptionSizes numberSizes(int index) {
  if (index < 10) return {36, 36};
  if (index < 20) return {28, 28};
  return {21, 23};
}

/// The small sum under the numerals 2 to 10.
constexpr std::array<const char*, 10> kSmallSums = {
    "", "1+1=2", "2+1=3", "2+2=4", "2+3=5", "3+3=6", "4+3=7", "4+4=8", "5+4=9", "5+5=10"};

/// The large sum for the numbers 11 to 30: 10+1=11 ... 20+10=30.
QString largeSum(int index) {
  const int base = index < 20 ? 10 : 20;
  return QStringLiteral("%1+%2=%3").arg(base).arg(index + 1 - base).arg(index + 1);
}

/// Sets the English and Chinese word captions from a tag "Word 词".
void showWords(ElementModel& model, const QString& tag, CaptionSizes sizes) {
  Element& english = model.at(Label2);
  Element& chinese = model.at(Label3);
  english.font.points = sizes.english;
  chinese.font.points = sizes.chinese;
  const qsizetype space = tag.indexOf(QLatin1Char(' '));
  english.caption = tag.left(space);
  chinese.caption = tag.mid(space + 1);
}

void showLetter(Form1& form, int index) {
  ElementModel& model = form.model;
  model.hide(Label6);
  Element& card = model.at(Image2, index);
  const Rect& home = model.at(Image2, 0).rect;
  card.rect.left = home.left;
  card.rect.top = home.top;
  card.visible = true;
  model.bringToFront(Image2, index);
  model.givePicture({Picture1, 0}, card.id);

  const QString tag = card.tag;
  const QString letter = index == 23 ? QStringLiteral("X") : tag.left(1);  // the X card shows a box
  QString caption;
  switch (form.state.ContentMode) {
    case 1: caption = letter.toLower(); break;
    case 3: caption = letter; break;
    default: caption = letter + letter.toLower(); break;  // pairs, and the initials screen
  }
  model.at(Label1).caption = caption;
  model.bringToFront(Label1);
  showWords(model, tag, letterSizes(index));
  if (auto cue = sounds::letterTile(form.state.Option2_Abc, caption.left(1))) form.PlayCue(*cue);
}

void showSmallNumber(Form1& form, int index) {
  ElementModel& model = form.model;
  Element& card = model.at(Image6, index);
  const Rect home = model.at(Image2, 0).rect;
  card.rect = home;
  model.show(Picture1);
  model.givePicture({Picture1, 0}, card.id);
  showWords(model, card.tag, numberSizes(index));
  card.visible = true;
  model.bringToFront(Image6, index);
  model.at(Label1).caption = QString::number(index + 1);
  model.bringToFront(Label1);
  if (index == 0) {
    model.hide(Label6);
  } else {
    model.show(Label6);
    model.bringToFront(Label6);
    model.at(Label6).caption = QString::fromLatin1(kSmallSums[index]);
  }
  form.PlayCue(sounds::numberTile(form.state.Option1_Number, index + 1));
}

void showSum(Form1& form, int index) {
  ElementModel& model = form.model;
  model.hide(Label6);
  model.hide(Picture1);
  model.bringToFront(Label4);
  model.bringToFront(Label5);
  if (!model.at(Label4).visible) {
    model.show(Label4);
    model.show(Label5);
  }
  model.at(Label5).caption = largeSum(index);
  showWords(model, model.at(Image1, index).tag, numberSizes(index));
  form.PlayCue(sounds::numberTile(form.state.Option1_Number, index + 1));
}

}  // namespace

void Image1_Click(Form1& form, std::int16_t Index) {
  const int mode = form.state.ContentMode;
  if (Index < 0 || (mode == 2 && Index >= kNumbers)) return;
  form.state.CurrentItem = Index;
  const bool letterScreen = mode == 0 || mode == 1 || mode == 3 || mode == 4;
  if (letterScreen && Index < kLetters) {
    showLetter(form, Index);
  } else if (mode == 2) {
    if (Index < 10) showSmallNumber(form, Index);
    else showSum(form, Index);
  }
}

void connectTiles(EventRouter& events) {
  events.onClick(Image1, [](Form1& form, std::int16_t index) { Image1_Click(form, index); });
}

}  // namespace kids::learning
