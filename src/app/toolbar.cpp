// SPDX-License-Identifier: MIT
#include "app/toolbar.h"

#include "app/element_arrays.h"
#include "app/form1.h"
#include "app/toolbar_screens.h"

namespace kids::toolbar {

namespace {

constexpr int kButtons = 6;

/// Every button first leaves an open help page.
void leaveHelpPage(ElementModel& m) {
  hideAll(m, Image18);
  m.hide(Label13);
  m.hide(Image20);
}

/// Stops the typing race without touching its clock's time.
void stopTypingRace(Form1& form) {
  form.timers.setEnabled(TimerId::Timer3, false);
  form.model.hide(Label10);
  form.state.key_Game = false;
  form.state.key_ABC = 0;
}

/// Hides the help index with its captions and hotspots.
void hideHelpIndex(ElementModel& m) {
  m.hide(Image11);
  m.hide(Image16);
  hideAll(m, Image17);
  hideAll(m, Label12);
}

/// Lifts the toolbar above the overlay just laid out, button by button.
void liftToolbar(ElementModel& m) {
  for (int i = 0; i < kButtons; ++i) {
    m.bringToFront(Image5, i);
    m.bringToFront(Image19, i);
    m.bringToFront(Image23, i);
  }
}

void openOptions(Form1& form) {
  stopTypingRace(form);
  form.windows.openModal(FormId::Options);
}

void openHelp(Form1& form) {
  ElementModel& m = form.model;
  stopTypingRace(form);
  m.at(Image16).rect.left = m.at(Image10).rect.left;
  m.at(Image16).rect.top = m.at(Image10).rect.top;
  m.bringToFront(Image16);
  m.show(Image16);
  for (int i = 0; i <= m.lastIndex(Image17); ++i)
    if (m.find(Image17, i)) m.bringToFront(Image17, i);
  for (int i = 0; i <= m.lastIndex(Label12); ++i) {
    if (!m.find(Label12, i)) continue;
    m.show(Label12, i);
    m.bringToFront(Label12, i);
  }
  m.hide(Picture1);
  m.show(Image11);  // not brought to front: what lies above the strip keeps showing
  liftToolbar(m);
}

/// The typing race runs on the letter screens only.
bool isLetterScreen(int mode) { return mode == 1 || mode == 3 || mode == 4; }

void startTypingRace(Form1& form) {
  ElementModel& m = form.model;
  if (!isLetterScreen(form.state.ContentMode)) {
    form.windows.messageBox(QStringLiteral("此比赛只针对字母！"));
    return;
  }
  hideHelpIndex(m);
  m.show(Image3);
  m.show(Picture1);
  m.hide(Image4);
  m.hide(Image7);
  for (Group g : {Image10, Image11, Image12, Image13, Image14, Image15}) m.hide(g);
  hideRange(m, Label7, 0, 25);
  m.hide(Label9);
  // Only the typing clock may advance gameTime during this race.
  form.timers.setEnabled(TimerId::Timer1, false);
  form.state.gameTime = 0;
  form.windows.openModal(FormId::TypingStart);
  form.timers.setEnabled(TimerId::Timer3, true);
  m.show(Label10);
  form.state.key_Game = true;
  form.state.key_ABC = 65;
}

void openSortingBoard(Form1& form) {
  ElementModel& m = form.model;
  form.state.WhichGame = 1;
  hideHelpIndex(m);
  stopTypingRace(form);
  m.hide(Picture1);
  for (Group g : {Image10, Image11, Image12, Image13, Image14, Image15}) m.show(g);
  for (Group g : {Image11, Image10, Image12, Image13, Image14, Image15}) m.bringToFront(g);
  liftToolbar(m);
  for (int i = 0; i <= 25; ++i) {
    m.show(Label7, i);
    m.bringToFront(Label7, i);
  }
  m.show(Label9);
  m.bringToFront(Label9);
  hideRange(m, Image9, 0, 3);
  form.state.ContentMode = 5;
}

}  // namespace

void Image23_MouseMove(Form1& form, std::int16_t Index) {
  if (Index < 0 || Index >= kButtons) return;
  hideRange(form.model, Image19, 0, kButtons - 1);
  form.model.show(Image19, Index);
}

void Image23_Click(Form1& form, std::int16_t Index) {
  if (Index < 0 || Index >= kButtons) return;
  leaveHelpPage(form.model);
  switch (Index) {
    case 0: nextScreen(form); break;
    case 1: openOptions(form); break;
    case 2: openHelp(form); break;
    case 3: form.windows.closeProgram(); break;
    case 4: startTypingRace(form); break;
    case 5: openSortingBoard(form); break;
  }
}

void connectToolbar(EventRouter& events) {
  events.onClick(Image23, [](Form1& form, std::int16_t index) { Image23_Click(form, index); });
  events.onMouseMove(Image23, [](Form1& form, std::int16_t index, MouseButton, double, double) {
    Image23_MouseMove(form, index);
  });
}

}  // namespace kids::toolbar
