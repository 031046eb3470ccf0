// SPDX-License-Identifier: MIT
// The main window's core: its elements, its shared state, its timers and its seams.
#pragma once

#include "app/element_model.h"
#include "app/form1_events.h"
#include "app/form1_state.h"
#include "app/timers.h"
#include "app/windows.h"
#include "sound/play_cue.h"

namespace kids {

class CanvasSurface;

class Form1 {
 public:
  /// Builds the catalogue and connects every subsystem's handlers; does not run start-up.
  Form1(CuePlayer& cue, Windows& windows);

  /// The start-up step, run once before the window is first shown.
  void Form_Load();
  void PlayCue(const QString& soundName) { cue_.PlayCue(soundName); }
  /// The program's own folder: recordings and leaderboard files live here.
  const QString& mediaFolder() const { return cue_.mediaFolder(); }
  /// Where the leaderboard files are read and written: the media folder unless set otherwise.
  const QString& leaderboardFolder() const { return leaderboardFolder_.isEmpty() ? mediaFolder() : leaderboardFolder_; }
  void setLeaderboardFolder(QString folder) { leaderboardFolder_ = std::move(folder); }

  // Events from the view, already hit-tested; each runs the handler of the element, if any.
  void click(ElementId id) { events_.click(*this, id); }
  void mouseDown(ElementId id, MouseButton b, double x, double y) { events_.mouseDown(*this, id, b, x, y); }
  void mouseMove(ElementId id, MouseButton b, double x, double y) { events_.mouseMove(*this, id, b, x, y); }
  void mouseUp(ElementId id, MouseButton b, double x, double y) { events_.mouseUp(*this, id, b, x, y); }
  void keyDown(int keyCode) { events_.keyDown(*this, keyCode); }
  /// One tick of an enabled timer.
  void tick(TimerId timer) { events_.tick(*this, timer); }

  ElementModel model;
  Form1State state;
  TimerBank timers;
  Windows& windows;
  /// Where strokes are painted; set by the view, none without a display.
  CanvasSurface* canvasSurface = nullptr;

 private:
  CuePlayer& cue_;
  QString leaderboardFolder_;
  EventRouter events_;
};

}  // namespace kids
