// SPDX-License-Identifier: MIT
// Qt key events to the main window's key codes.
#pragma once

#include <QStringView>

class QKeyEvent;

namespace kids {

/// The code of a key press, the same with or without Shift and Caps Lock:
/// - letters 65 to 90, as the keyboard layout names the key;
/// - every other key by its place on the keyboard: main-row digits 48 to 57 (Shift+2 is 50),
///   keypad digits 96 to 105 whatever Num Lock says, and the usual codes of Windows keyboards
///   for Esc 27, Tab 9, Backspace 8, Enter 13, Space 32, arrows 37 to 40, F1 to F12 112 to 123,
///   punctuation 186 to 192 and 219 to 222, keypad operators 106 to 111;
/// - -1 for modifiers pressed alone (Shift, Ctrl, Alt, Caps Lock): they type nothing.
/// On X11 and Wayland the place comes from the event's keycode; elsewhere from Qt's key, a
/// shifted symbol counting as the key that types it on a US keyboard.
int keyCodeOf(const QKeyEvent& event, QStringView platform);
/// The same on the platform the program runs on.
int keyCodeOf(const QKeyEvent& event);

}  // namespace kids
