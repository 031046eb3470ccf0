// SPDX-License-Identifier: MIT
// Routes the main window's mouse and key events to the handlers of each subsystem.
#pragma once

#include "app/element.h"
#include "app/timers.h"

#include <array>
#include <cstdint>
#include <functional>

namespace kids {

class MainWindow;

// Each button is its own bit value, with None as 0.
enum class MouseButton : int { None = 0, Left = 1, Right = 2, Middle = 4 };

// Holds at most one handler per group for each of click, press, move and release, one for keys and
// one per timer. Registering again replaces the earlier handler, and an event with none registered
// is dropped. Handlers get only the index; the group is implied by the table they sit in.
class EventRouter {
 public:
  using Click = std::function<void(MainWindow&, std::int16_t index)>;
  /// x and y are twips relative to the element's own top-left corner.
  using Mouse = std::function<void(MainWindow&, std::int16_t index, MouseButton button, double x, double y)>;
  using Key = std::function<void(MainWindow&, int keyCode)>;

  void onClick(Group group, Click handler) { click_[group] = std::move(handler); }
  void onMouseDown(Group group, Mouse handler) { down_[group] = std::move(handler); }
  void onMouseMove(Group group, Mouse handler) { move_[group] = std::move(handler); }
  void onMouseUp(Group group, Mouse handler) { up_[group] = std::move(handler); }
  void onKeyDown(Key handler) { key_ = std::move(handler); }
  // Indexed by the timer's integer value, which must lie below kTimerCount.
  void onTimer(TimerId timer, std::function<void(MainWindow&)> handler) {
    timer_[static_cast<int>(timer)] = std::move(handler);
  }

  // The empty check matters, because calling an empty std::function throws std::bad_function_call.
  void click(MainWindow& form, ElementId id) const { if (click_[id.group]) click_[id.group](form, id.index); }
  void mouseDown(MainWindow& form, ElementId id, MouseButton b, double x, double y) const {
    call(down_, form, id, b, x, y);
  }
  void mouseMove(MainWindow& form, ElementId id, MouseButton b, double x, double y) const {
    call(move_, form, id, b, x, y);
  }
  void mouseUp(MainWindow& form, ElementId id, MouseButton b, double x, double y) const {
    call(up_, form, id, b, x, y);
  }
  void keyDown(MainWindow& form, int keyCode) const { if (key_) key_(form, keyCode); }
  void tick(MainWindow& form, TimerId timer) const {
    if (const auto& handler = timer_[static_cast<int>(timer)]) handler(form);
  }

 private:
  using MouseTable = std::array<Mouse, GroupCount>;
  // Shared by the press, move and release tables, which differ only in which table is looked up.
  static void call(const MouseTable& table, MainWindow& form, ElementId id, MouseButton b, double x, double y) {
    if (table[id.group]) table[id.group](form, id.index, b, x, y);
  }

  std::array<Click, GroupCount> click_;
  MouseTable down_, move_, up_;
  Key key_;
  std::array<std::function<void(MainWindow&)>, kTimerCount> timer_;
};

}  // namespace kids
