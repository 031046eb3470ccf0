// SPDX-License-Identifier: MIT
// The timers of the main window, as enable flags; the view runs the real clocks.
#pragma once

#include <array>
#include <functional>

namespace kids {

/// The main window's clocks, by what they time.
enum class TimerId {
  RaceClock,       ///< the sorting race's clock, every tenth of a second
  Presentation,    ///< the automatic presentation, every 1.5 seconds
  TypingClock,     ///< the typing race's clock, every second
  TargetCue,       ///< the next target's cue after a right click, once
  RecordingClock,  ///< counts the seconds of a take of the parent's voice
};
inline constexpr int kTimerCount = 5;

class TimerBank {
 public:
  /// Interval in milliseconds.
  static constexpr int interval(TimerId id) {
    constexpr std::array<int, kTimerCount> ms = {100, 1500, 1000, 100, 100};
    return ms[static_cast<int>(id)];
  }

  bool enabled(TimerId id) const { return enabled_[static_cast<int>(id)]; }
  /// Enables or disables a timer; the observer hears of every real change at once,
  /// so a modal window opened later in the same handler already sees the clock stopped.
  void setEnabled(TimerId id, bool on) {
    bool& flag = enabled_[static_cast<int>(id)];
    if (flag == on) return;
    flag = on;
    if (observer_) observer_(id, on);
  }
  void setObserver(std::function<void(TimerId, bool)> observer) { observer_ = std::move(observer); }

 private:
  std::array<bool, kTimerCount> enabled_{};
  std::function<void(TimerId, bool)> observer_;
};

}  // namespace kids
