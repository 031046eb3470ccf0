// SPDX-License-Identifier: MIT
// The main window's core: its elements, its shared state, its timers and its seams.
#pragma once

#include "app/element_model.h"
#include "app/event_router.h"
#include "app/main_window_state.h"
#include "app/recording_mode.h"
#include "app/timers.h"
#include "app/windows.h"
#include "sound/play_cue.h"
#include "sound/voice_recorder.h"

#include <functional>

namespace kids {

class CanvasSurface;

class MainWindow {
 public:
  /// Builds the catalogue and connects every subsystem's handlers; does not run start-up.
  MainWindow(CuePlayer& cue, Windows& windows);

  /// The start-up step, run once before the window is first shown.
  void start();
  /// Plays a sound; in recording mode the click that asks for it records or restores it instead.
  void PlayCue(const QString& soundName);
  /// The program's own folder: recordings and leaderboard files live here.
  const QString& mediaFolder() const { return cue_.mediaFolder(); }
  /// Where the leaderboard files are read and written: the media folder unless set otherwise.
  const QString& leaderboardFolder() const { return leaderboardFolder_.isEmpty() ? mediaFolder() : leaderboardFolder_; }
  void setLeaderboardFolder(QString folder) { leaderboardFolder_ = std::move(folder); }

  // Events from the view, already hit-tested; each runs the handler of the element, if any.
  /// A click: pressed and released on the element. Only recording mode has a use for the right button.
  void click(ElementId id, MouseButton button = MouseButton::Left);
  void mouseDown(ElementId id, MouseButton b, double x, double y);
  void mouseMove(ElementId id, MouseButton b, double x, double y);
  void mouseUp(ElementId id, MouseButton b, double x, double y);
  void keyDown(int keyCode);
  /// One tick of an enabled timer.
  void tick(TimerId timer);

  /// The microphone; none means there is none. Its losses end a take as if stopped.
  void setSoundInput(SoundInput* input);

  ElementModel model;
  MainWindowState state;
  TimerBank timers;
  Windows& windows;
  /// Where strokes are painted; set by the view, none without a display.
  CanvasSurface* canvasSurface = nullptr;
  /// Told after a change that came from a device rather than an event; set by the view.
  std::function<void()> changedByDevice;
  /// Takes of the parent's voice, and recording mode's state.
  VoiceRecorder recorder;
  RecordingMode recording;

 private:
  CuePlayer& cue_;
  QString leaderboardFolder_;
  EventRouter events_;
};

}  // namespace kids
