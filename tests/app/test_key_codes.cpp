// SPDX-License-Identifier: MIT
// Key codes come from the key pressed, not from the character it types: Shift changes nothing,
// the keypad keeps its own digits, and every key of use has a code the typing race answers.
#include "support/rig.h"

#include "app/main_window_view.h"
#include "app/key_codes.h"
#include "app/toolbar.h"

#include "support/shown_main_window.h"
#include "support/widget_test.h"

#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace kids {
namespace {

struct KeyCase {
  const char* what;
  const char* platform;
  quint32 keycode;  ///< the X keycode of the key pressed; 0 where the platform gives none
  int key;
  Qt::KeyboardModifiers modifiers;
  int expected;
};

constexpr auto kNoMod = Qt::NoModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kKeypad = Qt::KeypadModifier;

const KeyCase kKeyCases[] = {
    // On X11: the key's place.
    {"a", "xcb", 38, Qt::Key_A, kNoMod, 65},
    {"Shift+a", "xcb", 38, Qt::Key_A, kShift, 65},
    {"2", "xcb", 11, Qt::Key_2, kNoMod, 50},
    {"Shift+2", "xcb", 11, Qt::Key_At, kShift, 50},
    {"Shift+0", "xcb", 19, Qt::Key_ParenRight, kShift, 48},
    {"keypad 1", "xcb", 87, Qt::Key_1, kKeypad, 97},
    {"keypad 1 without Num Lock", "xcb", 87, Qt::Key_End, kKeypad, 97},
    {"keypad 0", "xcb", 90, Qt::Key_0, kKeypad, 96},
    {"keypad +", "xcb", 86, Qt::Key_Plus, kKeypad, 107},
    {"keypad Enter", "xcb", 104, Qt::Key_Enter, kKeypad, 13},
    {"Esc", "xcb", 9, Qt::Key_Escape, kNoMod, 27},
    {"Tab", "xcb", 23, Qt::Key_Tab, kNoMod, 9},
    {"Shift+Tab", "xcb", 23, Qt::Key_Backtab, kShift, 9},
    {"Backspace", "xcb", 22, Qt::Key_Backspace, kNoMod, 8},
    {"Enter", "xcb", 36, Qt::Key_Return, kNoMod, 13},
    {"Space", "xcb", 65, Qt::Key_Space, kNoMod, 32},
    {"Left", "xcb", 113, Qt::Key_Left, kNoMod, 37},
    {"Down", "xcb", 116, Qt::Key_Down, kNoMod, 40},
    {"F1", "xcb", 67, Qt::Key_F1, kNoMod, 112},
    {"F12", "xcb", 96, Qt::Key_F12, kNoMod, 123},
    {";", "xcb", 47, Qt::Key_Semicolon, kNoMod, 186},
    {"Shift+; (:)", "xcb", 47, Qt::Key_Colon, kShift, 186},
    {",", "xcb", 59, Qt::Key_Comma, kNoMod, 188},
    {"Shift+/ (?)", "xcb", 61, Qt::Key_Question, kShift, 191},
    {"[", "xcb", 34, Qt::Key_BracketLeft, kNoMod, 219},
    {"'", "xcb", 48, Qt::Key_Apostrophe, kNoMod, 222},
    {"Shift alone", "xcb", 50, Qt::Key_Shift, kShift, -1},
    {"Caps Lock alone", "xcb", 66, Qt::Key_CapsLock, kNoMod, -1},
    {"A on a French keyboard (Q's place)", "xcb", 24, Qt::Key_A, kNoMod, 65},
    {"Cyrillic letter on A's place", "xcb", 38, 0x0444, kNoMod, 65},
    {"2 on Wayland", "wayland", 11, Qt::Key_At, kShift, 50},
    // Without keycodes: Qt's key, a shifted symbol counting as its US key.
    {"Shift+2 offscreen", "offscreen", 0, Qt::Key_At, kShift, 50},
    {"keypad 1 offscreen", "offscreen", 0, Qt::Key_1, kKeypad, 97},
    {"main 1 offscreen", "offscreen", 0, Qt::Key_1, kNoMod, 49},
    {"Shift+a offscreen", "offscreen", 0, Qt::Key_A, kShift, 65},
    {"Esc offscreen", "offscreen", 0, Qt::Key_Escape, kNoMod, 27},
    {"F5 offscreen", "offscreen", 0, Qt::Key_F5, kNoMod, 116},
    {"Shift+. (>) offscreen", "offscreen", 0, Qt::Key_Greater, kShift, 190},
    {"Ctrl alone offscreen", "offscreen", 0, Qt::Key_Control, Qt::ControlModifier, -1},
    {"a keycode X11 does not know", "xcb", 250, Qt::Key_Minus, kNoMod, 189},
};

TEST(KeyCodes, ComeFromTheKeyNotFromWhatItTypes) {
  for (const KeyCase& c : kKeyCases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.keycode, 0, 0);
    EXPECT_EQ(keyCodeOf(event, QString::fromLatin1(c.platform)), c.expected) << c.what;
  }
}

class KeysOnTheWindow : public test::WidgetTest {};

// Through the real window: Shift+2 picks the number 2, and keys that type no letter still get
// their answer in a race.
TEST_F(KeysOnTheWindow, ShiftedDigitsPickNumbersAndEveryKeyIsAnsweredInARace) {
  test::Rig rig;
  test::ShownMainWindow shown(rig.form);
  ASSERT_TRUE(shown.exposed);
  MainWindowView& view = shown.view;
  QWindow* window = view.windowHandle();

  toolbar::pressToolbarButton(rig.form, 0);  // the number screen
  view.sync();
  rig.takeCues();
  QTest::keyClick(window, Qt::Key_At, Qt::ShiftModifier);
  EXPECT_EQ(rig.form.state.currentItem, 1);
  EXPECT_EQ(rig.takeCues(), QStringList{"/Numbers/Han_2.wav"});

  rig.form.state.expectedKey = 'A';  // a race, expecting "A"
  rig.form.state.typingRaceOn = true;
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_F1, Qt::Key_Comma}) {
    rig.form.model.at(TypingClockDisplay).caption.clear();
    QTest::keyClick(window, key);
    EXPECT_EQ(rig.form.model.at(TypingClockDisplay).caption, "×") << key;
  }
  EXPECT_EQ(rig.form.state.expectedKey, 'A');
}

}  // namespace
}  // namespace kids
