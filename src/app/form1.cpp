// SPDX-License-Identifier: MIT
#include "app/form1.h"

#include "app/form1_catalogue.h"
#include "app/hover_help.h"
#include "competitions/sorting_race.h"
#include "competitions/typing_race.h"
#include "app/toolbar.h"
#include "drawing/palette.h"
#include "drawing/strokes.h"
#include "learning/caption_speech.h"
#include "learning/pinyin_chart.h"
#include "learning/presentation.h"
#include "learning/tiles.h"

namespace kids {

Form1::Form1(CuePlayer& cue, Windows& windowSeam)
    : model(form1::makeCatalogue()), windows(windowSeam), cue_(cue) {
  learning::connectTiles(events_);
  learning::connectCaptionSpeech(events_);
  connectHoverHelp(events_);
  competitions::connectSortingRace(events_);
  competitions::connectTypingRace(events_);
  learning::connectPresentation(events_);
  toolbar::connectToolbar(events_);
  learning::connectPinyinChart(events_);
  drawing::connectPalette(events_);
  drawing::connectStrokes(events_);
}

void Form1::Form_Load() {
  state.Draw_width = 10;
  // The canvas moves onto the card rectangle: left, then top, then height, then width.
  Element& canvas = model.at(Picture1);
  const Rect& card = model.at(Image2, 0).rect;
  canvas.rect.left = card.left;
  canvas.rect.top = card.top;
  canvas.rect.height = card.height;
  canvas.rect.width = card.width;
  state.Option1_Number = 2;
  state.Option2_Abc = 1;
  model.show(Image3);
  model.hide(Image4);
  model.hide(Image7);
  state.ContentMode = 1;
  state.CurrentItem = -1;
}

}  // namespace kids
