// SPDX-License-Identifier: MIT
#include "app/main_window.h"

#include "app/catalogue.h"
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

// The catalogue builds the model first; the body then fills the event router, subsystem by
// subsystem, so every event forwarded below reaches its handlers through these registrations.
MainWindow::MainWindow(CuePlayer& cue, Windows& windowSeam)
    : model(catalogue::makeCatalogue()), windows(windowSeam), recorder(cue, windowSeam), cue_(cue) {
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

void MainWindow::PlayCue(const QString& soundName) {
  // In recording mode the sound is not played: recording::playCue gets it, and the route set by
  // click() decides what happens to it.
  if (recording.on) recording::playCue(*this, soundName);
  else cue_.PlayCue(soundName);
}

void MainWindow::click(ElementId id, MouseButton button) {
  // When swallowing is set, this one click is dropped, and std::exchange clears the flag in the
  // same step so the next click goes through.
  if (std::exchange(recording.swallowing, false)) return;
  if (!recording.on) {
    // Outside recording mode only the left button reaches the handlers; right and middle clicks do
    // nothing.
    if (button == MouseButton::Left) events_.click(*this, id);
    return;
  }
  // Toolbar clicks leave recording mode first and then run as usual; any button but the left is
  // ignored on the toolbar.
  if (recording::isToolbar(id)) {
    if (button != MouseButton::Left) return;
    recording::leave(*this);
    events_.click(*this, id);
    return;
  }
  using Route = RecordingMode::Route;
  // Left records and right restores; the middle button gives None. The route is reset right after
  // the handler, so cues played later from ticks or keys carry no route.
  recording.route = button == MouseButton::Left ? Route::Record : button == MouseButton::Right ? Route::Restore : Route::None;
  events_.click(*this, id);
  recording.route = Route::None;
}

// In recording mode presses, drags and releases go no further than ending a take: what they do
// elsewhere (paint mode, colours, strokes) speaks nothing. Hovering works as always.
void MainWindow::mouseDown(ElementId id, MouseButton b, double x, double y) {
  // Each press starts with the flag cleared, so a flag left over from an earlier press cannot drop
  // this press's click.
  recording.swallowing = false;
  if (recording.on) recording::press(*this, b);
  else events_.mouseDown(*this, id, b, x, y);
}

void MainWindow::mouseMove(ElementId id, MouseButton b, double x, double y) {
  // Moves with a button held are dropped while recording or swallowing. A plain hover passes and
  // clears the flag.
  if (b != MouseButton::None && (recording.on || recording.swallowing)) return;
  recording.swallowing = false;
  events_.mouseMove(*this, id, b, x, y);
}

void MainWindow::mouseUp(ElementId id, MouseButton b, double x, double y) {
  // The release is dropped, but the view still calls click() after it, and that call clears the
  // flag.
  if (recording.on || recording.swallowing) return;
  events_.mouseUp(*this, id, b, x, y);
}

void MainWindow::keyDown(int keyCode) {
  if (recording.on) recording::keyDown(*this, keyCode);
  else events_.keyDown(*this, keyCode);
}

void MainWindow::tick(TimerId timer) {
  // The recording clock is always routed to the recording module, whatever the mode; every other
  // timer goes to the router.
  if (timer == TimerId::RecordingClock) recording::tick(*this);
  else events_.tick(*this, timer);
}

void MainWindow::setSoundInput(SoundInput* input) {
  recorder.setInput(input);
  // A null input means there is no microphone, so no loss handler is installed.
  if (!input) return;
  input->onLost = [this] {
    recording::inputLost(*this);
    // Checked because main() calls this before the view exists, and only the view's constructor
    // sets changedByDevice.
    if (changedByDevice) changedByDevice();
  };
}

void MainWindow::start() {
  state.penWidth = 10;
  // The canvas moves onto the card rectangle: left, then top, then height, then width.
  Element& canvas = model.at(Canvas);
  // The canvas takes the first letter card's rectangle, so strokes land over that card.
  const Rect& card = model.at(LetterCard, 0).rect;
  canvas.rect.left = card.left;
  canvas.rect.top = card.top;
  canvas.rect.height = card.height;
  canvas.rect.width = card.width;
  state.numberVoice = ChineseNumbers;
  state.letterVoice = LetterNames;
  model.show(SmallLetterBoard);
  model.hide(NumberBoard);
  model.hide(LetterPairBoard);
  // With the small-letters screen current, the toolbar's next step is the numbers screen.
  state.screen = SmallLettersScreen;
  state.currentItem = -1;
}

}  // namespace kids
