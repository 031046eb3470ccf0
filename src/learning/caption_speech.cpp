// SPDX-License-Identifier: MIT
// Captions and pictures of the content area: which recording each one plays on each screen.
#include "learning/caption_speech.h"

#include "app/form1.h"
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
  Number,   ///< the current item's number, CurrentItem + 1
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

enum Speaker { Caption1, EnglishWord, ChineseWord, Canvas, LetterPicture, NumberPicture };

QString englishNumber(const QString& n) { return sounds::numberEnglish(n.toInt()); }
QString chineseNumber(const QString& n) { return sounds::numberHan(n.toInt()); }

constexpr Cue kName{sounds::letterName, Part::Caption};
constexpr Cue kWord{sounds::letterWord, Part::Letter};
constexpr Cue kHan{sounds::letterHan, Part::Letter};
constexpr Cue kLetterSentence{sounds::letterSentence, Part::Caption};
constexpr Cue kNumberSentence{sounds::numberSentence, Part::Caption};

// The voice options govern the tiles only; every caption and picture keeps its own recording.
constexpr std::array<CueRow, 6> kCues = {{
    /* Label1   */ {kName, kName, kName},
    /* Label2   */ {{englishNumber, Part::Number}, kWord, kWord},
    /* Label3   */ {{chineseNumber, Part::Number}, kHan, kHan},
    /* Picture1 */ {kNumberSentence, {sounds::pinyin, Part::Pinyin}, kLetterSentence},
    /* Image2   */ {kLetterSentence, kLetterSentence, kLetterSentence},
    /* Image6   */ {kNumberSentence, kNumberSentence, kNumberSentence},
}};

constexpr int kNumberScreen = 2;
constexpr int kInitialsScreen = 0;

QString itemPart(const Form1& form, Part part) {
  const QString& caption = form.model.at(Label1).caption;
  switch (part) {
    case Part::Caption: return caption;
    case Part::Letter: return caption.left(1);
    case Part::Number: return QString::number(form.state.CurrentItem + 1);
    case Part::Pinyin: return form.state.PinyinSoundName;
  }
  return {};
}

void speak(Form1& form, Speaker speaker) {
  const CueRow& row = kCues[speaker];
  const int mode = form.state.ContentMode;
  const Cue& cue = mode == kNumberScreen ? row.number : mode == kInitialsScreen ? row.initials : row.other;
  form.PlayCue(cue.name(itemPart(form, cue.part)));
}

/// Right after switching to the number screen it shows "1" with nothing chosen yet:
/// the word captions then speak the number 1, and it stays chosen.
void chooseFirstNumberIfNone(Form1& form) {
  if (form.state.ContentMode == kNumberScreen && form.state.CurrentItem == -1) form.state.CurrentItem = 0;
}

/// A left press in paint mode gives the caption the pen colour; any other button ends paint mode.
void paintPress(Form1& form, Group caption, MouseButton button) {
  if (button != MouseButton::Left) {
    drawing::endPaintMode(form);
  } else if (drawing::paintModeOn(form)) {
    form.model.at(caption).foreColor = drawing::toRgb(form.state.PenColor);
  }
}

}  // namespace

void Label1_Click(Form1& form) { speak(form, Caption1); }

void Label2_Click(Form1& form) {
  chooseFirstNumberIfNone(form);
  speak(form, EnglishWord);
}

void Label3_Click(Form1& form) {
  chooseFirstNumberIfNone(form);
  speak(form, ChineseWord);
}

void Picture1_Click(Form1& form) { speak(form, Canvas); }
void Image2_Click(Form1& form, std::int16_t) { speak(form, LetterPicture); }
void Image6_Click(Form1& form, std::int16_t) { speak(form, NumberPicture); }

void Label1_MouseDown(Form1& form, MouseButton Button) { paintPress(form, Label1, Button); }
void Label2_MouseDown(Form1& form, MouseButton Button) { paintPress(form, Label2, Button); }
void Label3_MouseDown(Form1& form, MouseButton Button) { paintPress(form, Label3, Button); }
void Label4_MouseDown(Form1& form, MouseButton Button) { paintPress(form, Label4, Button); }
void Label5_MouseDown(Form1& form, MouseButton Button) { paintPress(form, Label5, Button); }
void Label6_MouseDown(Form1& form, MouseButton Button) { paintPress(form, Label6, Button); }

void connectCaptionSpeech(EventRouter& events) {
  using Press = void (*)(Form1&, MouseButton);
  const std::array<std::pair<Group, Press>, 6> presses = {{
      {Label1, Label1_MouseDown}, {Label2, Label2_MouseDown}, {Label3, Label3_MouseDown},
      {Label4, Label4_MouseDown}, {Label5, Label5_MouseDown}, {Label6, Label6_MouseDown}}};
  for (auto [label, press] : presses) {
    events.onMouseDown(label, [press](Form1& form, std::int16_t, MouseButton button, double, double) {
      press(form, button);
    });
  }
  events.onClick(Label1, [](Form1& form, std::int16_t) { Label1_Click(form); });
  events.onClick(Label2, [](Form1& form, std::int16_t) { Label2_Click(form); });
  events.onClick(Label3, [](Form1& form, std::int16_t) { Label3_Click(form); });
  events.onClick(Picture1, [](Form1& form, std::int16_t) { Picture1_Click(form); });
  events.onClick(Image2, Image2_Click);
  events.onClick(Image6, Image6_Click);
}

}  // namespace kids::learning
