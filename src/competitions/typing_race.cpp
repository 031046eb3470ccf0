// SPDX-License-Identifier: MIT
#include "competitions/typing_race.h"

#include "app/form1.h"
#include "competitions/finish_flow.h"
#include "learning/tiles.h"

#include <cstdint>

namespace kids::competitions {

namespace {

constexpr int kKeyA = 65;
constexpr int kKeyZ = 90;
constexpr int kKey1 = 49;
constexpr int kKey9 = 57;
constexpr int kNumberScreen = 2;
constexpr std::int32_t kClockLimit = 999999;
constexpr int kTypingBoard = 3;

bool letterScreen(int mode) { return mode == 1 || mode == 3 || mode == 4; }

void select(Form1& form, int index) { learning::Image1_Click(form, static_cast<std::int16_t>(index)); }

/// Outside a race a key picks an item: a digit the number 1 to 9 on the number screen,
/// any key its letter elsewhere (keys below "A" give a negative index, which picks nothing).
void learningSide(Form1& form, int key) {
  const Form1State& s = form.state;
  if (key >= kKey1 && key <= kKey9 && s.ContentMode == kNumberScreen) select(form, key - kKey1);
  else if (s.key_ABC == 0 && s.ContentMode != kNumberScreen) select(form, key - kKeyA);
}

void endRace(Form1& form) {
  form.model.hide(Label10);
  form.state.key_Game = false;
  form.timers.setEnabled(TimerId::Timer3, false);
  form.state.key_ABC = 0;
  form.state.WhichGame = kTypingBoard;
  finishFlow(form, kTypingBoard, form.state.gameTime);
}

/// A running race takes the expected letter with a tick and anything else with a cross.
/// Outside a race the hidden display is left alone, so a new race does not open on a stale cross.
void raceSide(Form1& form, int key) {
  Form1State& s = form.state;
  if (s.key_ABC == 0) return;
  Element& display = form.model.at(Label10);
  if (key != s.key_ABC) {
    display.caption = QStringLiteral("×");
    return;
  }
  display.caption = QStringLiteral("√");
  ++s.key_ABC;
  if (key >= kKeyA && key <= kKeyZ && letterScreen(s.ContentMode)) select(form, key - kKeyA);
  if (s.key_ABC == kKeyZ + 1) endRace(form);
}

}  // namespace

void Picture1_KeyDown(Form1& form, int KeyCode) {
  learningSide(form, KeyCode);
  raceSide(form, KeyCode);
}

void Timer3_Timer(Form1& form) {
  std::int32_t& clock = form.state.gameTime;
  clock = clock >= kClockLimit ? 0 : clock + 1;
  form.model.at(Label10).caption = QString::number(clock) + QStringLiteral("秒");
}

void connectTypingRace(EventRouter& events) {
  events.onKeyDown(Picture1_KeyDown);
  events.onTimer(TimerId::Timer3, Timer3_Timer);
}

}  // namespace kids::competitions
