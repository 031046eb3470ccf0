// SPDX-License-Identifier: MIT
// Automatic presentation: the four oval buttons step through the items of the current screen.
#pragma once

#include <cstdint>

namespace kids {
class MainWindow;
class EventRouter;
}

namespace kids::learning {

/// button index: 3 forward, 2 back, 1 automatic (its timer on), 0 stop (its timer off).
void pressPresentationButton(MainWindow& form, std::int16_t index);
/// One tick of the automatic presentation: a step forward.
void tickPresentation(MainWindow& form);

/// Shows the next item of the current screen, from the last one back to the first.
void stepForward(MainWindow& form);
/// Shows the previous item, from the first (or from none) back to the last.
void stepBack(MainWindow& form);

/// Registers the buttons' and the timer's handlers.
void connectPresentation(EventRouter& events);

}  // namespace kids::learning
