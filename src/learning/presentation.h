// SPDX-License-Identifier: MIT
// Automatic presentation: the four oval buttons step through the items of the current screen.
#pragma once

#include <cstdint>

namespace kids {
class Form1;
class EventRouter;
}

namespace kids::learning {

/// Button Index: 3 forward, 2 back, 1 automatic (Timer2 on), 0 stop (Timer2 off).
void Image9_Click(Form1& form, std::int16_t Index);
/// One tick of the automatic presentation: a step forward.
void Timer2_Timer(Form1& form);

/// Shows the next item of the current screen, from the last one back to the first.
void stepForward(Form1& form);
/// Shows the previous item, from the first (or from none) back to the last.
void stepBack(Form1& form);

/// Registers the buttons' and the timer's handlers.
void connectPresentation(EventRouter& events);

}  // namespace kids::learning
