// SPDX-License-Identifier: MIT
// Routes the main window's mouse and key events to the handlers of each subsystem.
#pragma once

#include "app/element.h"
#include "app/timers.h"

#include <array>
#include <cstdint>
#include <functional>

namespace kids {

class Form1;

// The values are distinct powers of two (1, 2, 4).
enum class MouseButton : int { None = 0, Left = 1, Right = 2, Middle = 4 };

// Holds one handler slot per group for each kind of event. Registering again replaces the previous
// handler, and an event whose slot is empty does nothing.
class EventRouter {
 public:
  using Click = std::function<void(Form1&, std::int16_t index)>;
  /// x and y are twips relative to the element's own top-left corner.
  using Mouse = std::function<void(Form1&, std::int16_t index, MouseButton button, double x, double y)>;
  using Key = std::function<void(Form1&, int keyCode)>;

  void onClick(Group group, Click handler) { click_[group] = std::move(handler); }
  void onMouseDown(Group group, Mouse handler) { down_[group] = std::move(handler); }
  void onMouseMove(Group group, Mouse handler) { move_[group] = std::move(handler); }
  void onMouseUp(Group group, Mouse handler) { up_[group] = std::move(handler); }
  void onKeyDown(Key handler) { key_ = std::move(handler); }
  void onTimer(TimerId timer, std::function<void(Form1&)> handler) { timer_[static_cast<int>(timer)] = std::move(handler); }

  // id.group indexes the table directly, so it must be below GroupCount. The handler receives only
  // the index, since the slot already fixes the group.
  void click(Form1& form, ElementId id) const { if (click_[id.group]) click_[id.group](form, id.index); }
  void mouseDown(Form1& form, ElementId id, MouseButton b, double x, double y) const { call(down_, form, id, b, x, y); }
  void mouseMove(Form1& form, ElementId id, MouseButton b, double x, double y) const { call(move_, form, id, b, x, y); }
  void mouseUp(Form1& form, ElementId id, MouseButton b, double x, double y) const { call(up_, form, id, b, x, y); }
  void keyDown(Form1& form, int keyCode) const { if (key_) key_(form, keyCode); }
  // The timer id is cast to an array index, so it must be below kTimerCount.
  void tick(Form1& form, TimerId timer) const {
    if (const auto& handler = timer_[static_cast<int>(timer)]) handler(form);
  }

 private:
  using MouseTable = std::array<Mouse, GroupCount>;
  static void call(const MouseTable& table, Form1& form, ElementId id, MouseButton b, double x, double y) {
    if (table[id.group]) table[id.group](form, id.index, b, x, y);
  }

  std::array<Click, GroupCount> click_;
  MouseTable down_, move_, up_;
  Key key_;
  std::array<std::function<void(Form1&)>, kTimerCount> timer_;
};

}  // namespace kids
