// SPDX-License-Identifier: MIT
// Recording mode of the main window: a click on anything that speaks records the parent's
// voice for exactly the sound that click would have played; a right click gives the prepared
// recording back.
#pragma once

#include "app/element.h"
#include "app/event_router.h"

#include <QString>

#include <cstdint>

namespace kids {

class MainWindow;

struct RecordingMode {
  /// What a sound asked for by the click being handled does instead of playing.
  enum class Route : std::uint8_t { None, Record, Restore };

  bool on = false;
  Route route = Route::None;
  /// The press that ended a take: its release and click do nothing more.
  bool swallowing = false;
  /// RecordingClock ticks of the take under way.
  int takeTicks = 0;
  /// Counts every change the banner shows, so the view repaints it only then.
  std::uint64_t revision = 0;
};

namespace recording {

/// The banner over the bottom row of flowers, which speak nothing, and its button (twips).
inline constexpr Rect kBanner{60, 6195, 9060, 600};
inline constexpr Rect kStatusArea{120, 6195, 1200, 600};
inline constexpr Rect kTextArea{1320, 6195, 6060, 600};
inline constexpr Rect kRestoreAllButton{7440, 6270, 1620, 450};
/// What to do, as the banner says it.
QString bannerText();
QString restoreAllCaption();
/// "● 3 秒" while a take is under way, empty otherwise.
QString status(const MainWindow& form);

/// The options window's "录我的声音": recording mode on, or a note that there is no microphone.
void enter(MainWindow& form);
/// Esc or a toolbar button: recording mode off; a take under way is dropped.
void leave(MainWindow& form);
/// A press on the banner (twips of the window): ends a take under way, or presses its button.
void bannerPress(MainWindow& form, int x, int y, MouseButton button);
/// "全部恢复原声", after the parent confirms.
void restoreAll(MainWindow& form);

// The main window's events while recording mode is on (see MainWindow).
void playCue(MainWindow& form, const QString& soundName);
/// A press in recording mode: during a take a left one ends it, and its release and click do
/// nothing more.
void press(MainWindow& form, MouseButton button);
void keyDown(MainWindow& form, int keyCode);
void tick(MainWindow& form);
/// The device ended the take by itself: kept as if stopped.
void inputLost(MainWindow& form);
/// Toolbar buttons leave recording mode and then do their own job.
bool isToolbar(ElementId id);

}  // namespace recording
}  // namespace kids
