// SPDX-License-Identifier: MIT
#include "app/toolbar.h"

#include "app/element_arrays.h"
#include "app/main_window.h"
#include "app/toolbar_screens.h"

namespace kids::toolbar {

namespace {

// The toolbar has six buttons, 0 to 5; hover and press ignore any index outside that range, and
// liftToolbar raises exactly that many.
constexpr int kButtons = 6;

/// Every button first leaves an open help page.
void leaveHelpPage(ElementModel& m) {
  // pressToolbarButton calls this before running any button, so every button, even close, first
  // clears the open topic page and its back arrow.
  hideAll(m, HelpTopicPage);
  m.hide(BackArrowSensor);
  m.hide(BackArrowLit);
}

/// Stops the typing race without touching its clock's time.
void stopTypingRace(MainWindow& form) {
  // Only the typing race's own state is reset here; raceClock keeps its value, and the typing
  // clock's caption is hidden but not cleared.
  form.timers.setEnabled(TimerId::TypingClock, false);
  form.model.hide(TypingClockDisplay);
  form.state.typingRaceOn = false;
  form.state.expectedKey = 0;
}

/// Hides the help index with its captions and hotspots.
void hideHelpIndex(ElementModel& m) {
  m.hide(StripCover);
  m.hide(HelpIndex);
  hideAll(m, HelpTopicLit);
  hideAll(m, HelpTopicSensor);
}

/// Lifts the toolbar above the overlay just laid out, button by button.
void liftToolbar(ElementModel& m) {
  // For each button the face is raised first, then its highlight, then the hotspot, so the hotspot
  // ends on top and still receives clicks and hovers.
  for (int i = 0; i < kButtons; ++i) {
    m.bringToFront(ToolbarFace, i);
    m.bringToFront(ToolbarLit, i);
    m.bringToFront(ToolbarButton, i);
  }
}

void openOptions(MainWindow& form) {
  stopTypingRace(form);
  form.windows.openModal(WindowId::Options);
}

void openHelp(MainWindow& form) {
  ElementModel& m = form.model;
  stopTypingRace(form);
  // The help index takes the race board's top-left corner, so it opens where the sorting board
  // would stand.
  m.at(HelpIndex).rect.left = m.at(RaceBoard).rect.left;
  m.at(HelpIndex).rect.top = m.at(RaceBoard).rect.top;
  m.bringToFront(HelpIndex);
  m.show(HelpIndex);
  // Topic indices up to lastIndex may be absent, so find guards each one; the lit captions are
  // only raised here, not shown.
  for (int i = 0; i <= m.lastIndex(HelpTopicLit); ++i)
    if (m.find(HelpTopicLit, i)) m.bringToFront(HelpTopicLit, i);
  // Topic hotspots are both shown and raised, so each topic can be pointed at as soon as the index
  // opens.
  for (int i = 0; i <= m.lastIndex(HelpTopicSensor); ++i) {
    if (!m.find(HelpTopicSensor, i)) continue;
    m.show(HelpTopicSensor, i);
    m.bringToFront(HelpTopicSensor, i);
  }
  m.hide(Canvas);
  m.show(StripCover);  // not brought to front: what lies above the strip keeps showing
  // The toolbar is raised last so it stays clickable above the index and topics just brought
  // forward.
  liftToolbar(m);
}

/// The typing race runs on the letter screens only.
bool isLetterScreen(int mode) { return mode == SmallLettersScreen || mode == CapitalsScreen || mode == PairsScreen; }

void startTypingRace(MainWindow& form) {
  ElementModel& m = form.model;
  // On any other screen only the message appears; nothing is hidden and no clock changes.
  if (!isLetterScreen(form.state.screen)) {
    form.windows.messageBox(QStringLiteral("此比赛只针对字母！"));
    return;
  }
  hideHelpIndex(m);
  m.show(SmallLetterBoard);
  m.show(Canvas);
  m.hide(NumberBoard);
  m.hide(LetterPairBoard);
  for (Group g : {RaceBoard, StripCover, ShuffleButton, SetLeftArrow, SetRightArrow, RaceLeaderboardButton}) m.hide(g);
  // Race tiles 0 to 25 (26 tiles) belong to the sorting board, which this race replaces.
  hideRange(m, RaceTile, 0, 25);
  m.hide(SortingClockDisplay);
  // Only the typing clock may advance raceClock during this race.
  form.timers.setEnabled(TimerId::RaceClock, false);
  form.state.raceClock = 0;
  // openModal returns only once the start window has closed, so the typing clock starts after the
  // child dismisses it, from a raceClock of 0.
  form.windows.openModal(WindowId::TypingStart);
  form.timers.setEnabled(TimerId::TypingClock, true);
  m.show(TypingClockDisplay);
  form.state.typingRaceOn = true;
  form.state.expectedKey = 65;
}

void openSortingBoard(MainWindow& form) {
  ElementModel& m = form.model;
  // Marks number sorting as the active race, so later steps know which leaderboard this board
  // belongs to.
  form.state.leaderboard = NumberSorting;
  hideHelpIndex(m);
  stopTypingRace(form);
  m.hide(Canvas);
  for (Group g : {RaceBoard, StripCover, ShuffleButton, SetLeftArrow, SetRightArrow, RaceLeaderboardButton}) m.show(g);
  // Raising StripCover first leaves the board and its controls above it; the toolbar, then tiles 0
  // to 25 and the clock, are raised after and end on top.
  for (Group g : {StripCover, RaceBoard, ShuffleButton, SetLeftArrow, SetRightArrow, RaceLeaderboardButton})
    m.bringToFront(g);
  liftToolbar(m);
  for (int i = 0; i <= 25; ++i) {
    m.show(RaceTile, i);
    m.bringToFront(RaceTile, i);
  }
  m.show(SortingClockDisplay);
  m.bringToFront(SortingClockDisplay);
  hideRange(m, PresentationButton, 0, 3);
  // The board becomes the current screen, so isLetterScreen now refuses the typing race until the
  // next screen is chosen.
  form.state.screen = FinalsScreen;
}

}  // namespace

void hoverToolbarButton(MainWindow& form, std::int16_t index) {
  // The index comes from the hotspot array, and anything outside 0 to 5 is dropped before it can
  // reach ToolbarLit.
  if (index < 0 || index >= kButtons) return;
  // All six highlights are hidden first, so at most one is lit at a time.
  hideRange(form.model, ToolbarLit, 0, kButtons - 1);
  form.model.show(ToolbarLit, index);
}

void pressToolbarButton(MainWindow& form, std::int16_t index) {
  if (index < 0 || index >= kButtons) return;
  // This runs for every valid index, before the switch picks the action.
  leaveHelpPage(form.model);
  switch (index) {
    case 0: nextScreen(form); break;
    case 1: openOptions(form); break;
    case 2: openHelp(form); break;
    case 3: form.windows.closeProgram(); break;
    case 4: startTypingRace(form); break;
    case 5: openSortingBoard(form); break;
  }
}

void connectToolbar(EventRouter& events) {
  // Both handlers pass on only the hotspot's index; the mouse button and coordinates are ignored.
  events.onClick(ToolbarButton, [](MainWindow& form, std::int16_t index) { pressToolbarButton(form, index); });
  events.onMouseMove(ToolbarButton, [](MainWindow& form, std::int16_t index, MouseButton, double, double) {
    hoverToolbarButton(form, index);
  });
}

}  // namespace kids::toolbar
