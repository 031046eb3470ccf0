// SPDX-License-Identifier: MIT
#include "app/toolbar_screens.h"

#include "app/element_arrays.h"
#include "app/form1.h"

#include <array>

namespace kids::toolbar {

namespace {

constexpr int kFinals = 24;
constexpr int kInitials = 23;

void setCaption(ElementModel& m, Group label, const char* text) { m.at(label).caption = QString::fromUtf8(text); }

/// Removes the sorting board, the help index, the typing race and the sum panel.
void resetOverlays(Form1& form) {
  ElementModel& m = form.model;
  hideRange(m, Label7, 0, 25);
  for (Group g : {Label9, Image10, Image11, Image12, Image13, Image14, Image15, Image16}) m.hide(g);
  hideAll(m, Image17);
  hideAll(m, Label12);
  m.show(Picture1);
  form.timers.setEnabled(TimerId::Timer3, false);
  m.hide(Label10);
  m.at(Label10).caption.clear();
  form.state.key_Game = false;
  form.state.key_ABC = 0;
  form.state.gameTime = 0;
  m.hide(Label4);
  m.hide(Label5);
}

void smallLetters(Form1& form) {
  ElementModel& m = form.model;
  form.state.CurrentItem = -1;
  for (int i = 0; i < kInitials; ++i) {
    m.hide(Image27, i);
    m.hide(Image28, i);
    m.hide(Image29, i);
  }
  m.hide(Image26);
  m.hide(Label14);
  m.hide(Image24);
  for (int i = 0; i < kFinals; ++i) {
    m.hide(Image25, i);
    m.hide(Image21, i);
    m.hide(Image22, i);
  }
  m.show(Label2);
  m.show(Label3);
  setCaption(m, Label2, "Apple");
  setCaption(m, Label3, "苹果");
  setCaption(m, Label1, "a");
  m.givePicture({Picture1, 0}, {Image2, 0});
  m.show(Image3);
  m.show(Picture1);
  m.hide(Image4);
  m.hide(Image7);
}

void numbers(Form1& form) {
  ElementModel& m = form.model;
  form.state.CurrentItem = -1;
  m.show(Image4);
  m.hide(Image3);
  m.hide(Image7);
  m.givePicture({Picture1, 0}, {Image6, 0});
  setCaption(m, Label1, "1");
  setCaption(m, Label2, "One");
  setCaption(m, Label3, "一");
}

void capitalLetters(Form1& form) {
  ElementModel& m = form.model;
  form.state.CurrentItem = -1;
  m.show(Image2, 0);
  m.bringToFront(Image2, 0);
  m.givePicture({Picture1, 0}, {Image2, 0});
  m.show(Label1);
  setCaption(m, Label1, "A");
  setCaption(m, Label2, "Apple");
  setCaption(m, Label3, "苹果");
  m.hide(Label6);
  m.at(Label6).caption.clear();
  m.hide(Image3);
  m.hide(Image4);
  m.hide(Image7);
}

void letterPairs(Form1& form) {
  ElementModel& m = form.model;
  form.state.CurrentItem = -1;
  setCaption(m, Label1, "Aa");
  setCaption(m, Label2, "Apple");
  setCaption(m, Label3, "苹果");
  m.show(Image7);
  m.hide(Image3);
  m.hide(Image4);
}

void pinyinFinals(Form1& form) {
  ElementModel& m = form.model;
  form.state.CurrentItem = -1;
  m.show(Label14);
  setCaption(m, Label14, "啊ā(1声)");
  m.hide(Label2);
  m.hide(Label3);
  m.show(Image21, 0);
  m.show(Image22, 0);
  m.bringToFront(Image22, 0);
  m.show(Image24);
  showRange(m, Image25, 0, kFinals - 1);
  m.givePicture({Picture1, 0}, {Image21, 0});
}

/// Built while ContentMode holds 6; the screen's own value, 0, is stored at the very end.
/// The finals hotspots stay as they are: the initials chart covers them.
void pinyinInitials(Form1& form) {
  ElementModel& m = form.model;
  form.state.CurrentItem = -1;
  m.show(Label14);
  setCaption(m, Label14, "笔bǐ(3声)");
  m.hide(Label2);
  m.hide(Label3);
  m.hide(Image21, 0);
  m.hide(Image22, 0);
  m.at(Image28, 0).rect.left = m.at(Image21, 0).rect.left;
  m.at(Image29, 0).rect.left = m.at(Image22, 0).rect.left;
  m.at(Image28, 0).rect.top = m.at(Image21, 0).rect.top;
  m.at(Image29, 0).rect.top = m.at(Image22, 0).rect.top;
  m.show(Image28, 0);
  m.show(Image29, 0);
  m.bringToFront(Image29, 0);
  m.hide(Image24);
  m.show(Image26);
  showRange(m, Image27, 0, kInitials - 1);
  m.givePicture({Picture1, 0}, {Image28, 0});
  form.state.ContentMode = 0;
}

/// The screen builders by the value ContentMode has just been advanced to.
constexpr std::array<void (*)(Form1&), 7> kScreens = {
    nullptr, smallLetters, numbers, capitalLetters, letterPairs, pinyinFinals, pinyinInitials};

}  // namespace

void nextScreen(Form1& form) {
  resetOverlays(form);
  std::int32_t& mode = form.state.ContentMode;
  if (mode == 6) mode = 0;
  mode = mode + 1;
  // A value outside the cycle (none is ever stored) starts the cycle again.
  if (mode < 1 || mode > 6) mode = 1;
  kScreens[static_cast<std::size_t>(mode)](form);
}

}  // namespace kids::toolbar
