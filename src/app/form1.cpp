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

#include <utility>

namespace kids {

// Each connect call registers its subsystem's handlers in events_; a later registration for the
// same group and event replaces an earlier one, so this order decides which wins.
Form1::Form1(CuePlayer& cue, Windows& windowSeam)
    : model(form1::makeCatalogue()), windows(windowSeam), recorder(cue, windowSeam), cue_(cue) {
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

// While recording, cues go through the recording code instead of straight to the cue player.
void Form1::PlayCue(const QString& soundName) {
  if (recording.on) recording::playCue(*this, soundName);
  else cue_.PlayCue(soundName);
}

void Form1::click(ElementId id, MouseButton button) {
  // A pending swallow drops exactly one click and is cleared by it; outside recording only left
  // clicks reach the handlers.
  if (std::exchange(recording.swallowing, false)) return;
  if (!recording.on) {
    if (button == MouseButton::Left) events_.click(*this, id);
    return;
  }
  // A left click on the toolbar leaves recording mode first, then acts as usual; other buttons
  // there do nothing.
  if (recording::isToolbar(id)) {
    if (button != MouseButton::Left) return;
    recording::leave(*this);
    events_.click(*this, id);
    return;
  }
  using Route = RecordingMode::Route;
  // Handlers read the route while they run: left records, right restores, middle does neither. It
  // is reset to None afterwards so no later click sees it.
  recording.route = button == MouseButton::Left ? Route::Record : button == MouseButton::Right ? Route::Restore : Route::None;
  events_.click(*this, id);
  recording.route = Route::None;
}

// In recording mode presses, drags and releases go no further than ending a take: what they do
// elsewhere (paint mode, colours, strokes) speaks nothing. Hovering works as always.
void Form1::mouseDown(ElementId id, MouseButton b, double x, double y) {
  // Each new press starts with swallowing cleared.
  recording.swallowing = false;
  if (recording.on) recording::press(*this, b);
  else events_.mouseDown(*this, id, b, x, y);
}

void Form1::mouseMove(ElementId id, MouseButton b, double x, double y) {
  // Drags with a button held are dropped while recording or swallowing, but bare hovering always
  // passes and ends any swallow.
  if (b != MouseButton::None && (recording.on || recording.swallowing)) return;
  recording.swallowing = false;
  events_.mouseMove(*this, id, b, x, y);
}

void Form1::mouseUp(ElementId id, MouseButton b, double x, double y) {
  if (recording.on || recording.swallowing) return;
  events_.mouseUp(*this, id, b, x, y);
}

void Form1::keyDown(int keyCode) {
  if (recording.on) recording::keyDown(*this, keyCode);
  else events_.keyDown(*this, keyCode);
}

void Form1::tick(TimerId timer) {
  // The recording clock goes straight to the recording code, never through events_.
  if (timer == TimerId::RecordingClock) recording::tick(*this);
  else events_.tick(*this, timer);
}

void Form1::setSoundInput(SoundInput* input) {
  recorder.setInput(input);
  // A null input only detaches the recorder; otherwise losing it runs recording::inputLost, then
  // changedByDevice if one is set.
  if (!input) return;
  input->onLost = [this] {
    recording::inputLost(*this);
    if (changedByDevice) changedByDevice();
  };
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
