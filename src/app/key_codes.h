// SPDX-License-Identifier: MIT
// Qt key events to the main window's key codes.
#pragma once

class QKeyEvent;

namespace kids {

/// Letters give 65 to 90 whatever Shift and Caps Lock say, main-keyboard digits 48 to 57,
/// keypad digits 96 to 105; keys the program has no use for give -1.
int keyCodeOf(const QKeyEvent& event);

}  // namespace kids
