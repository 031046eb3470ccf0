// SPDX-License-Identifier: MIT
// Automatic presentation: stepping through the items of the current screen, by hand or by its timer.
#include "learning/presentation.h"

#include "app/main_window.h"
#include "learning/pinyin_chart.h"
#include "learning/tiles.h"

#include <array>

namespace kids::learning {

namespace {

using Show = void (*)(MainWindow&, std::int16_t);

/// The items a screen steps through. The cycle ends at `last`; the board may hold items
/// beyond it (the numbers 27 to 30), which a step still moves through once a tile chose one.
struct Cycle {
  int mode;     ///< the screen's number (as `screen` holds it), -1 = any other screen
  Show show;    ///< shows and speaks one item, as a click on it would
  int last;     ///< last index of the cycle
  int highest;  ///< highest index that names an item at all
};

constexpr std::array<Cycle, 4> kCycles = {{
    {InitialsScreen, selectInitial, 22, 22},  // initials
    {FinalsScreen, selectFinal, 23, 23},  // finals
    {NumbersScreen, selectItem, 25, 29},   // numbers 1 to 26; 27 to 30 only after a click on their tile
    {-1, selectItem, 25, 25},  // the three letter screens
}};

const Cycle& cycleOf(int mode) {
  for (const Cycle& cycle : kCycles)
    if (cycle.mode == mode) return cycle;
  return kCycles.back();
}

}  // namespace

void stepForward(MainWindow& form) {
  const Cycle& cycle = cycleOf(form.state.screen);
  std::int32_t& item = form.state.currentItem;
  // Past the last item, or on a blank tile, a step would ask for an item that does not exist:
  // the cycle starts again instead.
  if (item == cycle.last || item >= cycle.highest) {
    item = 0;
    cycle.show(form, 0);
  } else {
    cycle.show(form, static_cast<std::int16_t>(item < 0 ? 0 : item + 1));
  }
}

void stepBack(MainWindow& form) {
  const Cycle& cycle = cycleOf(form.state.screen);
  std::int32_t& item = form.state.currentItem;
  if (item <= 0 || item - 1 > cycle.highest) {
    item = cycle.last;
    cycle.show(form, static_cast<std::int16_t>(cycle.last));
  } else {
    cycle.show(form, static_cast<std::int16_t>(item - 1));
  }
}

void pressPresentationButton(MainWindow& form, std::int16_t index) {
  switch (index) {
    case 3: stepForward(form); break;
    case 2: stepBack(form); break;
    case 1: form.timers.setEnabled(TimerId::Presentation, true); break;
    case 0: form.timers.setEnabled(TimerId::Presentation, false); break;
    default: break;
  }
}

void tickPresentation(MainWindow& form) { stepForward(form); }

void connectPresentation(EventRouter& events) {
  events.onClick(PresentationButton, pressPresentationButton);
  events.onTimer(TimerId::Presentation, tickPresentation);
}

}  // namespace kids::learning
