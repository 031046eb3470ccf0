// SPDX-License-Identifier: MIT
// Captions and pictures of the content area: which recording each one plays on each screen.
#include "learning/caption_speech.h"

#include "app/main_window.h"
#include "drawing/paint_mode.h"
#include "drawing/strokes.h"
#include "sound/sound_names.h"

#include <array>
#include <utility>

namespace kids::learning {

namespace {

/// What a sound name is built from, read at the moment of the click.
enum class Part {
  Caption,  ///< the whole large caption: "B", "b", "Bb", "7"
  Letter,   ///< its first character
  Number,   ///< the current item's number, currentItem + 1
  Pinyin,   ///< the pinyin part of the chart item shown last
};

using NameOf = QString (*)(const QString&);

struct Cue {
  NameOf name;
  Part part;
};

/// One row per speaking element: its cue on the number screen, the initials screen, any other screen.
struct CueRow {
  Cue number, initials, other;
};

enum Speaker { FromLargeCaption, FromEnglishWord, FromChineseWord, FromCanvas, FromLetterCard, FromNumberCard };

QString englishNumber(const QString& n) { return sounds::numberEnglish(n.toInt()); }
QString chineseNumber(const QString& n) { return sounds::numberHan(n.toInt()); }

constexpr Cue kName{sounds::letterName, Part::Caption};
constexpr Cue kWord{sounds::letterWord, Part::Letter};
constexpr Cue kHan{sounds::letterHan, Part::Letter};
constexpr Cue kLetterSentence{sounds::letterSentence, Part::Caption};
constexpr Cue kNumberSentence{sounds::numberSentence, Part::Caption};

// The voice options govern the tiles only; every caption and picture keeps its own recording.
constexpr std::array<CueRow, 6> kCues = {{
    /* LargeCaption */ {kName, kName, kName},
    /* EnglishWord  */ {{englishNumber, Part::Number}, kWord, kWord},
    /* ChineseWord  */ {{chineseNumber, Part::Number}, kHan, kHan},
    /* Canvas       */ {kNumberSentence, {sounds::pinyin, Part::Pinyin}, kLetterSentence},
    /* LetterCard   */ {kLetterSentence, kLetterSentence, kLetterSentence},
    /* NumberCard   */ {kNumberSentence, kNumberSentence, kNumberSentence},
}};

QString itemPart(const MainWindow& form, Part part) {
  const QString& caption = form.model.at(LargeCaption).caption;
  switch (part) {
    case Part::Caption: return caption;
    case Part::Letter: return caption.left(1);
    case Part::Number: return QString::number(form.state.currentItem + 1);
    case Part::Pinyin: return form.state.lastPinyinSound;
  }
  return {};
}

void speak(MainWindow& form, Speaker speaker) {
  const CueRow& row = kCues[speaker];
  const int mode = form.state.screen;
  const Cue& cue = mode == NumbersScreen ? row.number : mode == InitialsScreen ? row.initials : row.other;
  form.PlayCue(cue.name(itemPart(form, cue.part)));
}

/// Right after switching to the number screen it shows "1" with nothing chosen yet:
/// the word captions then speak the number 1, and it stays chosen.
void chooseFirstNumberIfNone(MainWindow& form) {
  if (form.state.screen == NumbersScreen && form.state.currentItem == -1) form.state.currentItem = 0;
}

/// A left press in paint mode gives the caption the pen colour; any other button ends paint mode.
void paintPress(MainWindow& form, Group caption, MouseButton button) {
  if (button != MouseButton::Left) {
    drawing::endPaintMode(form);
  } else if (drawing::paintModeOn(form)) {
    form.model.at(caption).foreColor = drawing::toRgb(form.state.penColour);
  }
}

}  // namespace

void speakLargeCaption(MainWindow& form) { speak(form, FromLargeCaption); }

void speakEnglishWord(MainWindow& form) {
  chooseFirstNumberIfNone(form);
  speak(form, FromEnglishWord);
}

void speakChineseWord(MainWindow& form) {
  chooseFirstNumberIfNone(form);
  speak(form, FromChineseWord);
}

void speakCanvas(MainWindow& form) { speak(form, FromCanvas); }
void speakLetterCard(MainWindow& form, std::int16_t) { speak(form, FromLetterCard); }
void speakNumberCard(MainWindow& form, std::int16_t) { speak(form, FromNumberCard); }

void pressLargeCaption(MainWindow& form, MouseButton button) { paintPress(form, LargeCaption, button); }
void pressEnglishWord(MainWindow& form, MouseButton button) { paintPress(form, EnglishWord, button); }
void pressChineseWord(MainWindow& form, MouseButton button) { paintPress(form, ChineseWord, button); }
void pressSumPanel(MainWindow& form, MouseButton button) { paintPress(form, SumPanel, button); }
void pressLargeSum(MainWindow& form, MouseButton button) { paintPress(form, LargeSum, button); }
void pressSmallSum(MainWindow& form, MouseButton button) { paintPress(form, SmallSum, button); }

void connectCaptionSpeech(EventRouter& events) {
  using Press = void (*)(MainWindow&, MouseButton);
  const std::array<std::pair<Group, Press>, 6> presses = {{
      {LargeCaption, pressLargeCaption}, {EnglishWord, pressEnglishWord}, {ChineseWord, pressChineseWord},
      {SumPanel, pressSumPanel}, {LargeSum, pressLargeSum}, {SmallSum, pressSmallSum}}};
  for (auto [label, press] : presses) {
    events.onMouseDown(label, [press](MainWindow& form, std::int16_t, MouseButton button, double, double) {
      press(form, button);
    });
  }
  events.onClick(LargeCaption, [](MainWindow& form, std::int16_t) { speakLargeCaption(form); });
  events.onClick(EnglishWord, [](MainWindow& form, std::int16_t) { speakEnglishWord(form); });
  events.onClick(ChineseWord, [](MainWindow& form, std::int16_t) { speakChineseWord(form); });
  events.onClick(Canvas, [](MainWindow& form, std::int16_t) { speakCanvas(form); });
  events.onClick(LetterCard, speakLetterCard);
  events.onClick(NumberCard, speakNumberCard);
}

}  // namespace kids::learning
