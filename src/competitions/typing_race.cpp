// SPDX-License-Identifier: MIT
#include "competitions/typing_race.h"

#include "app/main_window.h"
#include "competitions/finish_flow.h"
#include "learning/tiles.h"

#include <cstdint>

namespace kids::competitions {

namespace {

constexpr int kKeyA = 65;
constexpr int kKeyZ = 90;
constexpr int kKey1 = 49;
constexpr int kKey9 = 57;
constexpr std::int32_t kClockLimit = 999999;

bool letterScreen(int mode) { return mode == SmallLettersScreen || mode == CapitalsScreen || mode == PairsScreen; }

void select(MainWindow& form, int index) { learning::selectItem(form, static_cast<std::int16_t>(index)); }

/// Outside a race a key picks an item: a digit the number 1 to 9 on the number screen,
/// any key its letter elsewhere (keys below "A" give a negative index, which picks nothing).
void learningSide(MainWindow& form, int key) {
  const MainWindowState& s = form.state;
  if (key >= kKey1 && key <= kKey9 && s.screen == NumbersScreen) select(form, key - kKey1);
  else if (s.expectedKey == 0 && s.screen != NumbersScreen) select(form, key - kKeyA);
}

void endRace(MainWindow& form) {
  form.model.hide(TypingClockDisplay);
  form.state.typingRaceOn = false;
  form.timers.setEnabled(TimerId::TypingClock, false);
  form.state.expectedKey = 0;
  form.state.leaderboard = LetterTyping;
  finishFlow(form, LetterTyping, form.state.raceClock);
}

/// A running race takes the expected letter with a tick and anything else with a cross.
/// Outside a race the hidden display is left alone, so a new race does not open on a stale cross.
void raceSide(MainWindow& form, int key) {
  MainWindowState& s = form.state;
  if (s.expectedKey == 0) return;
  Element& display = form.model.at(TypingClockDisplay);
  if (key != s.expectedKey) {
    display.caption = QStringLiteral("×");
    return;
  }
  display.caption = QStringLiteral("√");
  ++s.expectedKey;
  if (key >= kKeyA && key <= kKeyZ && letterScreen(s.screen)) select(form, key - kKeyA);
  if (s.expectedKey == kKeyZ + 1) endRace(form);
}

}  // namespace

void keyPressed(MainWindow& form, int keyCode) {
  learningSide(form, keyCode);
  raceSide(form, keyCode);
}

void tickTypingClock(MainWindow& form) {
  std::int32_t& clock = form.state.raceClock;
  clock = clock >= kClockLimit ? 0 : clock + 1;
  form.model.at(TypingClockDisplay).caption = QString::number(clock) + QStringLiteral("秒");
}

void connectTypingRace(EventRouter& events) {
  events.onKeyDown(keyPressed);
  events.onTimer(TimerId::TypingClock, tickTypingClock);
}

}  // namespace kids::competitions
